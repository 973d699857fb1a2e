#pragma once
// The web module's main window, TformMainSitorra: it holds the pages in its panel, takes the macro's
// requests, runs them one after the other, answers each, and ends with its browser.
//
// Requests, timer ticks and menu commands are operations; an operation may wait (for the browser, for
// a page) and meanwhile serve messages, so others may run inside its wait. Runs never nest: a request
// waits until the running one has been answered. Pages and the window itself are destroyed only when
// no operation is under way; until then a closed page is out of the list, hidden, and looked up by id.

#include <winsock2.h>
#include <windows.h>

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "common/mmtimer.h"
#include "ui/form_win.h"
#include "webmodule/antwort.h"
#include "webmodule/befehlslauf.h"
#include "webmodule/engine/seite_win.h"
#include "webmodule/framebrowser_win.h"
#include "webmodule/modulstart.h"
#include "webmodule/seitendialoge_win.h"
#include "webmodule/seitenliste.h"

namespace tx::webmodule {

class Browser;
class Seite;
struct SeitenEreignis;
class TframeBrowser;

inline constexpr wchar_t kHauptKlasse[] = L"TformMainSitorra";
inline constexpr wchar_t kHauptTitel[] = L"Tavolex II - KXBrowser";

// The commands of MenuMain; the page entries of "&Browser" follow from kMenueSeiten on.
enum MenueId : UINT {
    kMenueEinzeln = 101,
    kMenueNebeneinander,
    kMenueUntereinander,
    kMenueKacheln,
    kMenueNeu,
    kMenueSchliessen,
    kMenueTools,
    kMenueZoom,
    kMenueZurueck,
    kMenueVor,
    kMenueStopp,
    kMenueAktualisieren,
    kMenueSeiten = 1000,
};

class TformMainSitorra : public ui::Form, private WebKontext, private AntwortUmgebung, private SeitenHalter {
public:
    TformMainSitorra(const StartArgumente& start, const std::wstring& programmOrdner);
    ~TformMainSitorra() override;

    // Shows the window as the module starts: minimised, in front.
    void Anzeigen();
    // F12 released anywhere in the module.
    void F12Losgelassen();

    // Seams for the windows of the inspector and the commands of the command interpreter.
    std::function<void()> werkzeugeZeigen;          // "&Tools"
    std::function<void()> zoomZeigen;               // "Zoom"
    std::function<void()> eigenschaftenUmschalten;  // F12: the inspector's live display
    std::function<void(TframeBrowser& seite, const std::wstring& befehl)> dialogZeigen;
    // The status text of a page (the address of the link under the mouse), and the element under the
    // mouse in the active page while the live display is on.
    std::function<void(TframeBrowser& seite, const std::wstring& text)> statusZeigen;
    std::function<void(const TElemente& element)> mausElementZeigen;
    // Switches the reports of the element under the mouse on or off in every document of every page.
    void MausMeldungenSchalten(bool an);
    // The page's view moved or was zoomed: its reports take the new place, while they are on.
    void MausLageErneuern(SeitenId id);

    // Runs `handler` as an operation of the window, as a tool window's button does: pages closed
    // meanwhile go only after it. Its failures reach the caller.
    void AlsOperation(const std::function<void()>& handler);
    // The active page; nullptr when there is none.
    TframeBrowser* AktiverFrame() const { return FrameVon(liste_.AktiveSeite()); }

    // The page list, the pages and the operations on them.
    const TSeitenListe& SeitenListe() const { return liste_; }
    TframeBrowser* FrameVon(SeitenId id) const;
    int BrowserOeffnen(const std::wstring& name) override;
    void BrowserSchliessen(int index) override;
    void BrowserAktivieren(int index, bool erzwingen);
    void BrowserNachVorne(int index);
    void AnordnungAnwenden(int anordnung) override;
    int Anordnung() override { return anordnung_; }
    Browser* Engine() const { return browser_.get(); }
    const std::wstring& ArbeitsOrdner() const { return arbeitsOrdner_; }

protected:
    void FormCreate() override;
    void FormClose(ui::CloseAction& action) override;
    bool HandleMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) override;

private:
    // An operation; when the last one ends, closed pages are destroyed and a close asked for
    // meanwhile is carried out.
    class Vorgang {
    public:
        explicit Vorgang(TformMainSitorra& f) : f_(f) { ++f_.tiefe_; }
        ~Vorgang() { f_.VorgangEnde(); }
        Vorgang(const Vorgang&) = delete;
        Vorgang& operator=(const Vorgang&) = delete;

    private:
        TformMainSitorra& f_;
    };
    void VorgangEnde();

    // Handlers.
    void timerPrgStartTimer();
    void timerBefehlsListeTimer();
    void timerErgebnisTimer();
    void timerProgrammEndeTimer();
    void timerHaltTimer();
    void timerMakroFensterTimer();
    void itemMainEinzelnClick();
    void itemMainNebeneinanderClick();
    void itemMainUntereinanderClick();
    void itemMainKachelnClick();
    void itemMainNeuClick();
    void itemMainSchliessenClick();
    void itemMainBrowserClick();
    void BrowserMenueEintragClick(UINT id);
    void MenueBefehl(UINT id);

    // The client size of the window when it is restored from its minimised state.
    SIZE WiederhergestellteGroesse() const;
    void MenueAufbauen();
    void AnordnungSetzen(int anordnung);
    void Anordnen();
    void NaechsteAnfrage();
    void NaechsterDialog();
    void SeiteVerbinden(TframeBrowser& frame, Seite* seite);
    void SeitenEreignisVerarbeiten(SeitenId id, const SeitenEreignis& e);
    // The documents of the page report the element under the mouse, while the reports are on.
    void MausMeldungenAn(SeitenId id);
    void SeiteMausMeldungen(SeitenId id, bool an);
    void NeuesFenster();
    void SeiteZu(SeitenId id);
    Seite* AktiveWebSeite() const;
    HWND MakroFenster() const;

    // WebKontext
    bool BrowserBereit() override;
    TSeitenListe& Seiten() override { return liste_; }
    void ZoomSetzen(SeitenId seite, int prozent) override;
    void Navigieren(SeitenId seite, const std::wstring& adresse) override;
    std::wstring AdressText(SeitenId seite) override;
    void CacheLeeren() override;
    void Warten(int64_t ms) override;
    void ModulBeenden(bool stoppMeldung) override;
    int64_t& RestWarten() override { return sender_.Ergebnis().RestWarten; }
    void ErgebnisVorbereiten(SeitenId seite, const std::wstring& befehl, const std::wstring& ergebnis,
                             const std::wstring& variable) override;
    std::optional<std::wstring> ElementAbfragen(SeitenId seite, const ElementSuchDaten& kriterien,
                                                const std::wstring& eigenschaft) override;
    bool ElementAnpassen(SeitenId seite, const ElementSuchDaten& kriterien, ElementAktion aktion,
                         const std::wstring& wert) override;
    std::wstring TextLesen(SeitenId seite, Inhalt was) override;
    int Zoom(SeitenId seite) override;
    void SeiteAusfuehren(SeitenId seite, Aktion aktion) override;
    void AuswahlErsetzen(SeitenId seite, const std::wstring& text, bool html) override;
    std::wstring BildSpeichern(SeitenId seite) override;
    void Herunterladen(SeitenId seite, const std::wstring& adresse, const std::wstring& datei) override;
    void Optionen(SeitenId seite, bool bilder, bool medien, bool cache) override;
    void FokusSetzen(SeitenId seite, FokusZiel ziel) override;
    void FensterGroesse(const GroessenPlan& plan) override;
    std::wstring WortBei(SeitenId seite, int x, int y) override;
    Seite& WebVon(SeitenId seite) const;

    // SeitenHalter
    void AlsVorgang(const std::function<void()>& handler) override;
    void ErgebnisFreigeben() override;
    void SeiteSchliessen(SeitenId id) override;
    void SeiteAktivieren(SeitenId id) override;
    void StatusText(SeitenId id, const std::wstring& text) override;
    void MausElement(SeitenId id, const TElemente& element) override;

    // AntwortUmgebung
    SeitenStand Stand(SeitenId seite) override;
    void Senden(const std::wstring& text) override;
    void Abgeschickt() override;
    void DialogZeigen(SeitenId seite, const std::wstring& befehl) override;
    void TimeOutZeigen(SeitenId seite, const std::wstring& text) override;
    void TickPlanen() override;

    // Start.
    std::wstring makroDatei_;
    int32_t makroFenster_;
    std::wstring programmOrdner_, arbeitsOrdner_;
    UINT ankuendigung_ = 0;

    // Engine first: the pages' views go before it.
    std::unique_ptr<Browser> browser_;
    std::wstring browserGrund_;  // why the browser does not run
    TSeitenListe liste_;
    std::map<SeitenId, std::unique_ptr<TframeBrowser>> frames_;
    std::vector<std::unique_ptr<TframeBrowser>> abgelegt_;  // closed, destroyed after the operations
    int anordnung_ = Kacheln;
    SIZE maximiertGroesse_{0, 0};  // the client size of the window when it was last maximised
    // The state the last Web_Größe asked for (Normal or Maximiert), held against the display's late
    // answers under Wine (see HandleMessage); Bleibt for none.
    GroessenPlan::Zustand verlangterZustand_ = GroessenPlan::Zustand::Bleibt;
    DWORD verlangtSeit_ = 0;  // when it was asked for
    // How long after a Web_Größe the display's late answers are declined: a busy machine's window manager
    // took a few seconds to catch up.
    static constexpr DWORD kVerspaeteteAntworten = 15000;
    // Windows a site opened, taken on as pages once the running handler is done: the target and its
    // opener's; their events wait meanwhile.
    std::deque<std::pair<std::string, std::string>> neueFenster_;
    std::map<std::string, std::vector<SeitenEreignis>> wartendeEreignisse_;
    Seite* uebernehmen_ = nullptr;  // the target BrowserOeffnen takes instead of making one
    bool mausMeldungen_ = false;
    std::set<SeitenId> mausLageOffen_;  // pages whose reports are to take their view's new place

    std::deque<std::wstring> anfragen_;
    std::wstring BefehlsText;  // the request being run
    AntwortSender sender_;
    bool gestartet_ = false;  // requests run once the start-up is done
    bool laeuft_ = false;

    int tiefe_ = 0;
    bool aufraeumen_ = false;
    bool schliessenAngefordert_ = false;
    bool endeGeplant_ = false;  // a run ended the module
    bool stoppMeldung_ = true;
    bool ende_ = false;  // the window is closing

    DruckEinrichtung druck_;                                 // Page Setup's settings, for every print
    std::deque<std::pair<SeitenId, std::wstring>> dialoge_;  // asked for by commands, not shown yet

    HMENU menue_ = nullptr;
    HMENU browserMenue_ = nullptr;

    common::TMMTimer timerPrgStart_, timerErgebnis_, timerProgrammEnde_, timerHalt_, timerMakroFenster_;
};

}  // namespace tx::webmodule
