#pragma once
// A browser page of the web module, TframeBrowser: a title bar with the page's name, address and
// title, a status bar, and the page view in between. A child window of the main window's panel; the
// page list and the engine page are the main window's.

#include <winsock2.h>
#include <windows.h>

#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "common/mmtimer.h"
#include "ui/form_win.h"
#include "webmodule/engine/seitenansicht_win.h"
#include "webmodule/ladezustand.h"
#include "webmodule/scrollstellen.h"
#include "webmodule/seitenliste.h"
#include "webmodule/web_befehle.h"

namespace tx::webmodule {

class Seite;
struct Dokument;
struct SeitenEreignis;

// What a page needs of the main window.
class SeitenHalter {
public:
    virtual ~SeitenHalter() = default;
    // Runs a handler of the page as an operation of the main window: a page closed meanwhile is
    // destroyed only after it. Failures end the handler quietly.
    virtual void AlsVorgang(const std::function<void()>& handler) = 0;
    // The pending reply waits no longer.
    virtual void ErgebnisFreigeben() = 0;
    // Closes the page once the running handlers are done.
    virtual void SeiteSchliessen(SeitenId id) = 0;
    virtual void SeiteAktivieren(SeitenId id) = 0;
    // The status text and the element under the mouse, for the inspector.
    virtual void StatusText(SeitenId id, const std::wstring& text) = 0;
    virtual void MausElement(SeitenId id, const TElemente& element) = 0;
};

class TframeBrowser : public ui::Form {
public:
    TframeBrowser(SeitenId id, SeitenHalter& halter);
    ~TframeBrowser() override;

    // The control table, for whoever looks for a control by its id.
    static std::span<const ui::ControlSpec> Steuerelemente();

    // Creates the page hidden as a child of `eltern`.
    bool Erzeugen(HWND eltern);
    SeitenId Id() const { return id_; }

    // The engine page shown here; nullptr while the browser does not run.
    Seite* Web() const { return web_; }
    void WebSetzen(Seite* web);
    SeitenAnsicht& Ansicht() { return ansicht_; }

    std::wstring Name() const { return Text(L"lablName"); }
    void NameSetzen(const std::wstring& name);
    // The active page shows its gradients and white labels; the others neither.
    void AktivAnzeigen(bool aktiv);
    bool AktivAngezeigt() const { return aktiv_; }
    // Progress bar and time-out label, shown while the page loads.
    void LadenAnzeigen(bool laedt);
    void Platzieren(const Rechteck& r);
    // Shows or hides the title bar and the status bar; the view takes the rest.
    void LeistenZeigen(bool info, bool status);

    // The page's load state; the reply waits for its AllesGeladen.
    TLadeZustand Laden{common::SystemClock()};
    bool AllesGeladen() const { return Laden.AllesGeladen; }
    // Out of the page list: its handlers stop, its load test is not armed again.
    bool Geschlossen = false;

    // Starts following the page's loading afresh (BrowserOeffnen).
    void LadenStarten();
    // An event of the engine page shown here.
    void SeitenEreignisVerarbeiten(const SeitenEreignis& e);
    // The page's stop operation was carried out.
    void WebStop();
    // The HTML of the bodies and the links of all documents, top document first; a failure ends the
    // collection and reaches the caller, the text gathered so far stays.
    void HTMLSammeln();
    void LinksSammeln();
    // Snapshots of every element of every document into ElementListe, top document first, and the
    // bodies' HTML into HTMLText; a failing document ends the work with the list read so far and
    // reaches the caller, ElementAnzahl then stays as it was.
    void ElementeAktualisieren();
    // Reloads the page and scrolls its elements back to where they were.
    void NeuLadenMitScrollPos();

    std::wstring HTMLText;
    std::wstring LinksText;
    std::vector<TElemente> ElementListe;
    int ElementAnzahl = 0;
    int Tag = 0;  // 1 once the page's content was completely loaded

protected:
    void FormCreate() override;
    bool HandleMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) override;
    HBRUSH ControlColours(const std::wstring& name, HDC dc) override;
    bool ControlMouse(const std::wstring& name, UINT msg, WPARAM wp, LPARAM lp) override;

private:
    // Handlers.
    void timerProgressTestTimer();
    void WebRQ_OnAllComplete();
    void panlInfoClick();
    void panlInfoResize();
    void imgeCloseClick();
    void editURLKeyPress(wchar_t taste);
    void WebStatusTextChange(const std::wstring& text);
    void WebClick();
    void WebProgressChange();
    void Bindung(const SeitenEreignis& e);
    static LRESULT AdressFeldProc(const ui::ProcMessage& m);

    void AnsichtPlatzieren();
    HBRUSH Pinsel(COLORREF farbe);
    // The colour of a gradient panel under the middle of one of its controls.
    COLORREF FarbeUnter(const std::wstring& panel, const std::wstring& control) const;

    SeitenId id_;
    SeitenHalter& halter_;
    LadeEreignisse ladeEreignisse_{Laden};
    common::TMMTimer timerProgressTest_;
    bool schliesstSich_ = false;
    int ladeBeginne_ = 0;  // starts of loading of the page's own document
    std::wstring status_;
    Seite* web_ = nullptr;
    SeitenAnsicht ansicht_;
    bool aktiv_ = false;
    ui::Font nameSchrift_;
    ui::Font urlSchrift_;
    std::map<COLORREF, HBRUSH> pinsel_;
};

// The positions of the elements scrolled away from 0 in the given documents of the page.
std::vector<ScrollStelle> ScrollStellenMerken(Seite& s, const std::vector<Dokument>& dokumente);
// Scrolls the elements again where their document and element positions exist in `dokumente`.
void ScrollStellenSetzen(Seite& s, const std::vector<Dokument>& dokumente, const std::vector<ScrollStelle>& stellen);

}  // namespace tx::webmodule
