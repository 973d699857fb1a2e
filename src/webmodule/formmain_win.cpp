#include "webmodule/formmain_win.h"

#include "common/notation.h"
#include "common/protokolltext.h"
#include "common/protokolltext_win.h"
#include "common/datumzeit.h"
#include "common/uhr.h"
#include "common/zahlen.h"
#include "webmodule/engine/browser_win.h"
#include "webmodule/engine/browserprozess_win.h"
#include "webmodule/engine/maschinen_warten_win.h"
#include "webmodule/engine/seite_win.h"
#include "webmodule/framebrowser_win.h"
#include "webmodule/web_befehle_win.h"

namespace tx::webmodule {

namespace {

constexpr UINT WM_KX_BEFEHL = WM_APP + 31;   // runs the next request
constexpr UINT WM_KX_FENSTER = WM_APP + 32;  // takes on the windows sites opened
constexpr UINT WM_KX_DIALOG = WM_APP + 33;   // shows the next dialog a command asked for
constexpr UINT WM_KX_ZU = WM_APP + 34;       // wParam: a page that is to close
constexpr UINT WM_KX_MAUS = WM_APP + 35;     // wParam: a page whose documents report the mouse
constexpr int kBreite = 479, kHoehe = 347;
constexpr int64_t kSeiteWegFrist = 5000;  // a closed page's target goes within it

const ui::ControlSpec kControls[] = {
    {ui::Kind::Panel, L"panlBrowser", {0, 0, kBreite, kHoehe}, L"", ui::AnchorAll},
};

ui::FormStyle HauptStil() {
    ui::FormStyle s;
    s.clientWidth = kBreite;
    s.clientHeight = kHoehe;
    s.style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
    s.exStyle = WS_EX_APPWINDOW;
    return s;
}

void Einmalig(common::TMMTimer& t, unsigned ms, std::function<void()> handler, bool periodisch = false) {
    t.SetInterval(ms);
    t.SetResolution(1);
    t.SetPeriodic(periodisch);
    t.OnTimer = [h = std::move(handler)](common::TMMTimer&, unsigned) {
        try {
            h();
        } catch (...) {
        }
    };
}

}  // namespace

TformMainSitorra::TformMainSitorra(const StartArgumente& start, const std::wstring& programmOrdner)
    : ui::Form(kHauptKlasse, kHauptTitel, HauptStil(), kControls),
      makroDatei_(start.makroDatei),
      makroFenster_(start.makroFenster),
      programmOrdner_(programmOrdner),
      arbeitsOrdner_(ArbeitsOrdnerVon(programmOrdner)),
      sender_(*this) {
    SetMainForm(true);
    Einmalig(timerPrgStart_, 50, [this] { timerPrgStartTimer(); });
    Einmalig(timerErgebnis_, static_cast<unsigned>(AntwortSender::kTakt), [this] { timerErgebnisTimer(); });
    Einmalig(timerProgrammEnde_, 10, [this] { timerProgrammEndeTimer(); });
    Einmalig(timerHalt_, 1000, [this] { timerHaltTimer(); });
    Einmalig(
        timerMakroFenster_, 1000, [this] { timerMakroFensterTimer(); }, true);
    dialogZeigen = [this](TframeBrowser& frame, const std::wstring& befehl) {
        SeitenDialogZeigen(
            Handle(),
            [this, id = frame.Id()]() -> Seite* {
                const TframeBrowser* f = FrameVon(id);
                return f && f->Web() && !f->Web()->Weg() ? f->Web() : nullptr;
            },
            befehl, druck_);
    };
}

TformMainSitorra::~TformMainSitorra() {
    abgelegt_.clear();
    frames_.clear();
    browser_.reset();
}

HWND TformMainSitorra::MakroFenster() const { return reinterpret_cast<HWND>(static_cast<intptr_t>(makroFenster_)); }

// ---- start and end ----------------------------------------------------------------------------

void TformMainSitorra::FormCreate() {
    anordnung_ = Kacheln;
    MenueAufbauen();
    // The announcement does not wait for the browser: the macro goes on meanwhile, and its first
    // request waits in the queue until the start-up is done.
    ankuendigung_ = RegisterWindowMessageW(L"KXWeb_Initialisierung");
    timerPrgStart_.SetEnabled(true);
    timerMakroFenster_.SetEnabled(true);
    Vorgang v(*this);
    browser_ = std::make_unique<Browser>(OptionenAusIni(programmOrdner_ + L"KXBrowser.ini"));
    browser_->beiVerlust = [this](const std::wstring& grund) {
        browserGrund_ = grund;
        for (auto& [id, f] : frames_) {
            f->SetText(L"lablStatus", grund);
            f->WebStop();
        }
    };
    browser_->beiNeuerSeite = [this](Seite& neu, Seite*) {
        // Only windows a page opened: the browser may report a page the module made itself before
        // it has answered that it made it.
        if (neu.OeffnerId().empty()) return;
        // Taken on outside the browser's event; what the new page reports until then waits.
        neueFenster_.emplace_back(neu.ZielId(), neu.OeffnerId());
        neu.beiEreignis = [this, ziel = neu.ZielId()](const SeitenEreignis& e) {
            wartendeEreignisse_[ziel].push_back(e);
        };
        PostMessageW(Handle(), WM_KX_FENSTER, 0, 0);
    };
    if (!browser_->Starten()) browserGrund_ = browser_->Grund();
    BrowserOeffnen(L"");
    gestartet_ = true;
    NaechsteAnfrage();
}

void TformMainSitorra::Anzeigen() {
    ShowWindow(Handle(), SW_SHOWMINIMIZED);
    SetForegroundWindow(Handle());
}

void TformMainSitorra::timerPrgStartTimer() {
    SendMessageW(MakroFenster(), ankuendigung_, reinterpret_cast<WPARAM>(Handle()), 0);
}

void TformMainSitorra::timerMakroFensterTimer() {
    // The macro is gone (the main program ended or crashed): the module closes as a user closes it.
    if (!ende_ && !IsWindow(MakroFenster())) PostMessageW(Handle(), WM_CLOSE, 0, 0);
}

void TformMainSitorra::timerProgrammEndeTimer() {
    timerHalt_.SetEnabled(true);
    Close();
}

void TformMainSitorra::timerHaltTimer() { TerminateProcess(GetCurrentProcess(), 0); }

void TformMainSitorra::ModulBeenden(bool stoppMeldung) {
    endeGeplant_ = true;
    stoppMeldung_ = stoppMeldung;
    timerProgrammEnde_.SetEnabled(true);
}

void TformMainSitorra::FormClose(ui::CloseAction& action) {
    if (ende_) {
        action = ui::CloseAction::None;
        return;
    }
    if (tiefe_ > 0) {
        // Inside an operation's wait: closed once the operations are done; an open dialog of a page
        // is one of them.
        schliessenAngefordert_ = true;
        SeitenDialogeSchliessen();
        action = ui::CloseAction::None;
        return;
    }
    ende_ = true;
    Vorgang v(*this);
    timerPrgStart_.SetEnabled(false);
    timerErgebnis_.SetEnabled(false);
    timerMakroFenster_.SetEnabled(false);
    if (stoppMeldung_ && IsWindow(MakroFenster()))
        common::CopyDataSenden(MakroFenster(), nullptr, common::kProtokollKennung,
                               L"KXWiedergabe_Stoppen\r\n" + makroDatei_);
    if (browser_) browser_->Beenden();
    for (auto& [id, f] : frames_) abgelegt_.push_back(std::move(f));
    frames_.clear();
    liste_ = TSeitenListe();
    action = ui::CloseAction::Free;
}

void TformMainSitorra::VorgangEnde() {
    if (--tiefe_ > 0 || aufraeumen_) return;
    aufraeumen_ = true;
    ++tiefe_;  // destroying is an operation too: the engine may wait
    while (!abgelegt_.empty()) {
        std::unique_ptr<TframeBrowser> f = std::move(abgelegt_.back());
        abgelegt_.pop_back();
        Seite* s = f->Web();
        f->WebSetzen(nullptr);
        f.reset();
        if (s && browser_) browser_->SeiteFreigeben(s);
    }
    --tiefe_;
    aufraeumen_ = false;
    if (schliessenAngefordert_ && !ende_) {
        schliessenAngefordert_ = false;
        PostMessageW(Handle(), WM_CLOSE, 0, 0);
    }
}

// ---- messages ---------------------------------------------------------------------------------

bool TformMainSitorra::HandleMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
    switch (msg) {
        case WM_COPYDATA: {
            // Read within cbData; other ids are not ours.
            const auto* daten = reinterpret_cast<const COPYDATASTRUCT*>(lp);
            result = 0;
            if (daten && daten->dwData == common::kProtokollKennung && !ende_) {
                anfragen_.push_back(common::CopyDataTextLesen(daten));
                NaechsteAnfrage();
            }
            return true;
        }
        case WM_KX_BEFEHL: timerBefehlsListeTimer(); return true;
        case WM_KX_FENSTER: NeuesFenster(); return true;
        case WM_KX_ZU: SeiteZu(static_cast<SeitenId>(wp)); return true;
        case WM_KX_MAUS: MausMeldungenAn(static_cast<SeitenId>(wp)); return true;
        case WM_EXITSIZEMOVE:
        case WM_MOVE:
            // The views moved with the window.
            for (int i = 0; i < liste_.Anzahl(); ++i) MausLageErneuern(liste_.IdVon(i));
            return false;
        case WM_KX_DIALOG: NaechsterDialog(); return true;
        case WM_COMMAND:
            if (lp == 0 && HIWORD(wp) == 0) {
                MenueBefehl(LOWORD(wp));
                return true;
            }
            return false;
        case WM_INITMENUPOPUP:
            if (reinterpret_cast<HMENU>(wp) == browserMenue_) itemMainBrowserClick();
            return false;
        case WM_ENTERMENULOOP:
        case WM_ENTERSIZEMOVE:
            // The user takes the window over.
            verlangterZustand_ = GroessenPlan::Zustand::Bleibt;
            return false;
        case WM_SYSCOMMAND: {
            // Under Wine a managed window learns the window manager's state anew with every report of
            // its place. On a busy machine the manager may still be answering earlier changes when
            // Web_Größe has set the window's state: such a report names the old state, and Wine turns
            // it into a restore or maximise (without a point, as no click makes) that would undo the
            // state the macro asked for and leave the manager with it too. The manager takes on the
            // asked state after those reports, so they are declined while they can still come: for a
            // while after the change, so that the manager's own buttons act again after it.
            const UINT befehl = static_cast<UINT>(wp & 0xFFF0);
            const bool verspaetet =
                lp == 0 && GetTickCount() - verlangtSeit_ < kVerspaeteteAntworten &&
                ((befehl == SC_RESTORE && verlangterZustand_ == GroessenPlan::Zustand::Maximiert &&
                             IsZoomed(Handle())) ||
                            (befehl == SC_MAXIMIZE && verlangterZustand_ == GroessenPlan::Zustand::Normal &&
                             !IsZoomed(Handle()) && !IsIconic(Handle())));
            if (!verspaetet) return false;
            result = 0;
            return true;
        }
        case WM_SIZE: {
            // The panel fills the client area; the pages follow it. A minimised window keeps its pages
            // at the size they have when it is restored, so a macro sees the same page either way.
            SIZE groesse{LOWORD(lp), HIWORD(lp)};
            if (wp == SIZE_MINIMIZED) {
                groesse = WiederhergestellteGroesse();
            } else if (wp == SIZE_MAXIMIZED) {
                maximiertGroesse_ = groesse;
            }
            if (groesse.cx > 0 && groesse.cy > 0) {
                MoveWindow(Control(L"panlBrowser"), 0, 0, groesse.cx, groesse.cy, TRUE);
                Vorgang v(*this);
                AnordnungAnwenden(anordnung_);
            }
            // Minimised, the layer's anchors would shrink the panel to nothing.
            return wp == SIZE_MINIMIZED;
        }
        default: return false;
    }
}

SIZE TformMainSitorra::WiederhergestellteGroesse() const {
    WINDOWPLACEMENT platz{};
    platz.length = sizeof platz;
    if (!GetWindowPlacement(Handle(), &platz)) return {0, 0};
    if (platz.flags & WPF_RESTORETOMAXIMIZED) return maximiertGroesse_;
    RECT rahmen{0, 0, 0, 0};
    AdjustWindowRectEx(&rahmen, static_cast<DWORD>(GetWindowLongPtrW(Handle(), GWL_STYLE)),
                       GetMenu(Handle()) != nullptr, static_cast<DWORD>(GetWindowLongPtrW(Handle(), GWL_EXSTYLE)));
    const RECT& n = platz.rcNormalPosition;
    return {(n.right - n.left) - (rahmen.right - rahmen.left), (n.bottom - n.top) - (rahmen.bottom - rahmen.top)};
}

// ---- requests and replies ---------------------------------------------------------------------

void TformMainSitorra::NaechsteAnfrage() {
    if (!anfragen_.empty()) PostMessageW(Handle(), WM_KX_BEFEHL, 0, 0);
}

void TformMainSitorra::timerBefehlsListeTimer() {
    if (!gestartet_ || laeuft_ || sender_.Offen() || ende_ || endeGeplant_ || anfragen_.empty()) return;
    Vorgang v(*this);
    laeuft_ = true;
    BefehlsText = std::move(anfragen_.front());
    anfragen_.pop_front();
    try {
        BefehlAusfuehren(BefehlsText, static_cast<WebKontext&>(*this));
    } catch (...) {
    }
    laeuft_ = false;
    if (!sender_.Offen()) NaechsteAnfrage();
}

void TformMainSitorra::ErgebnisVorbereiten(SeitenId seite, const std::wstring& befehl, const std::wstring& ergebnis,
                                           const std::wstring& variable) {
    // A run that ends the module with the stop message sends nothing: the module is gone first.
    if (endeGeplant_ && stoppMeldung_) return;
    sender_.Vorbereiten(seite, befehl, ergebnis, variable);
}

void TformMainSitorra::timerErgebnisTimer() {
    Vorgang v(*this);
    sender_.Tick();
}

SeitenStand TformMainSitorra::Stand(SeitenId seite) {
    const TframeBrowser* f = FrameVon(seite);
    if (!f) return SeitenStand::Weg;
    return f->AllesGeladen() ? SeitenStand::Geladen : SeitenStand::Laedt;
}

void TformMainSitorra::Senden(const std::wstring& text) {
    common::CopyDataSenden(MakroFenster(), nullptr, common::kProtokollKennung, text);
}

void TformMainSitorra::Abgeschickt() { NaechsteAnfrage(); }

void TformMainSitorra::DialogZeigen(SeitenId seite, const std::wstring& befehl) {
    // Shown once the run that answered is over: the macro's next requests run while it is open.
    dialoge_.emplace_back(seite, befehl);
    PostMessageW(Handle(), WM_KX_DIALOG, 0, 0);
}

void TformMainSitorra::NaechsterDialog() {
    if (dialoge_.empty() || ende_) return;
    const auto [seite, befehl] = std::move(dialoge_.front());
    dialoge_.pop_front();
    Vorgang v(*this);
    if (TframeBrowser* f = FrameVon(seite); f && dialogZeigen) {
        try {
            dialogZeigen(*f, befehl);
        } catch (...) {
            // a dialog that fails is ignored
        }
    }
}

void TformMainSitorra::TimeOutZeigen(SeitenId seite, const std::wstring& text) {
    if (TframeBrowser* f = FrameVon(seite)) f->SetText(L"lablTimeOut", text);
}

void TformMainSitorra::TickPlanen() { timerErgebnis_.SetEnabled(true); }

// ---- what a run does --------------------------------------------------------------------------

bool TformMainSitorra::BrowserBereit() { return browser_ && browser_->Zustand() == BrowserZustand::Bereit; }

Seite& TformMainSitorra::WebVon(SeitenId seite) const {
    TframeBrowser* f = FrameVon(seite);
    if (!f || !f->Web() || f->Web()->Weg()) throw BefehlsFehler{};
    return *f->Web();
}

void TformMainSitorra::ZoomSetzen(SeitenId seite, int prozent) {
    WebVon(seite).ZoomSetzen(prozent);
    MausLageErneuern(seite);
}

void TformMainSitorra::Navigieren(SeitenId seite, const std::wstring& adresse) {
    // A path of Windows is a file of the host for the browser.
    const std::wstring url =
        AdresseVon(adresse, [](const std::wstring& pfad) { return DateiUrl(UnterWine() ? UnixPfad(pfad) : pfad); });
    // Not awaited: a slow server would hold the module until it answers, and Web_Stopp could not
    // stop it. A site that cannot be reached loads the browser's error page.
    WebVon(seite).NavigationStarten(url);
}

std::wstring TformMainSitorra::AdressText(SeitenId seite) {
    const TframeBrowser* f = FrameVon(seite);
    if (!f) throw BefehlsFehler{};
    return f->Text(L"editURL");
}

void TformMainSitorra::CacheLeeren() {
    if (!browser_ || !browser_->CacheLeeren()) throw BefehlsFehler{};
}

void TformMainSitorra::Warten(int64_t ms) {
    common::MillisekundenWarten(ms, [this] { return ende_; });
}

std::optional<std::wstring> TformMainSitorra::ElementAbfragen(SeitenId seite, const ElementSuchDaten& kriterien,
                                                              const std::wstring& eigenschaft) {
    return ElementLesen(WebVon(seite), kriterien, eigenschaft);
}

bool TformMainSitorra::ElementAnpassen(SeitenId seite, const ElementSuchDaten& kriterien, ElementAktion aktion,
                                       const std::wstring& wert) {
    return ElementAktionAusfuehren(WebVon(seite), kriterien, aktion, wert);
}

std::wstring TformMainSitorra::TextLesen(SeitenId seite, Inhalt was) {
    if (was == Inhalt::Status) {
        const TframeBrowser* f = FrameVon(seite);
        if (!f) throw BefehlsFehler{};
        return f->Text(L"lablStatus");
    }
    if (was == Inhalt::HTML || was == Inhalt::Links) {
        TframeBrowser* f = FrameVon(seite);
        if (!f) throw BefehlsFehler{};
        if (was == Inhalt::HTML) {
            f->HTMLSammeln();
            return f->HTMLText;
        }
        f->LinksSammeln();
        return f->LinksText;
    }
    return SeitenText(WebVon(seite), was);
}

int TformMainSitorra::Zoom(SeitenId seite) { return WebVon(seite).GeschriebenerZoom(); }

void TformMainSitorra::SeiteAusfuehren(SeitenId seite, Aktion aktion) {
    SeitenAktion(WebVon(seite), aktion);
    if (aktion == Aktion::Stopp)
        if (TframeBrowser* f = FrameVon(seite)) f->WebStop();
}

void TformMainSitorra::AuswahlErsetzen(SeitenId seite, const std::wstring& text, bool html) {
    SeitenAuswahlErsetzen(WebVon(seite), text, html);
}

std::wstring TformMainSitorra::BildSpeichern(SeitenId seite) {
    const std::optional<std::string> bmp = SeitenBildAlsBmp(WebVon(seite));
    if (!bmp) throw BefehlsFehler{};
    // Named once the picture is there; the work folder is made when it is missing.
    CreateDirectoryW(arbeitsOrdner_.c_str(), nullptr);
    const std::wstring datei =
        WebBildDatei(arbeitsOrdner_, common::UhrzeitText(common::LokaleZeitJetzt().Uhrzeit()),
                     [](const std::wstring& d) { return GetFileAttributesW(d.c_str()) != INVALID_FILE_ATTRIBUTES; });
    if (!NeueDateiSchreiben(datei, *bmp)) throw BefehlsFehler{};
    return datei;
}

void TformMainSitorra::Herunterladen(SeitenId seite, const std::wstring& adresse, const std::wstring& datei) {
    if (!browser_) throw BefehlsFehler{};
    browser_->Herunterladen(WebVon(seite), adresse, datei);
}

void TformMainSitorra::Optionen(SeitenId seite, bool bilder, bool medien, bool cache) {
    Seite& s = WebVon(seite);
    s.Blockieren(!bilder, !medien);
    WebVon(seite).CacheAus(!cache);
}

std::wstring TformMainSitorra::WortBei(SeitenId seite, int x, int y) {
    TframeBrowser* f = FrameVon(seite);
    if (!f) throw BefehlsFehler{};
    POINT p{x, y};
    ScreenToClient(f->Ansicht().Handle(), &p);
    Seite& s = WebVon(seite);
    const Punkt css = AnsichtZuCss({static_cast<double>(p.x), static_cast<double>(p.y)}, s.Zoom());
    return SeitenWortBei(s, css.x, css.y);
}

void TformMainSitorra::FensterGroesse(const GroessenPlan& plan) {
    HWND h = Handle();
    for (auto& [id, f] : frames_) f->LeistenZeigen(plan.adresse, plan.status);
    if (HMENU menue = plan.menue ? menue_ : nullptr; GetMenu(h) != menue) SetMenu(h, menue);
    constexpr LONG_PTR kRahmen = WS_CAPTION | WS_THICKFRAME | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
    const LONG_PTR stil = GetWindowLongPtrW(h, GWL_STYLE);
    const LONG_PTR neuerStil = plan.rahmen ? (stil | kRahmen) : (stil & ~kRahmen);
    if (neuerStil != stil) SetWindowLongPtrW(h, GWL_STYLE, neuerStil);
    int befehl = -1;
    switch (plan.zustand) {
        case GroessenPlan::Zustand::Minimiert:
            if (!IsIconic(h)) befehl = SW_MINIMIZE;
            break;
        case GroessenPlan::Zustand::Normal:
            if (IsIconic(h) || IsZoomed(h)) befehl = SW_RESTORE;
            break;
        case GroessenPlan::Zustand::Maximiert:
            if (!IsZoomed(h)) befehl = SW_MAXIMIZE;
            break;
        case GroessenPlan::Zustand::Bleibt: break;
    }
    // Held for a while, until the next Web_Größe, or until the user moves, sizes or opens the menu of the
    // window.
    if (plan.zustand != GroessenPlan::Zustand::Bleibt)
        verlangterZustand_ = UnterWine() && plan.zustand != GroessenPlan::Zustand::Minimiert
                                 ? plan.zustand
                                 : GroessenPlan::Zustand::Bleibt;
    verlangtSeit_ = GetTickCount();
    // A new state takes the new border along in its one change of the window's place. A border changed
    // on its own before would be answered by the display only after the state had changed: without a
    // window manager Wine takes that late answer for a window that is no longer maximised and restores
    // it.
    if (befehl >= 0)
        ShowWindow(h, befehl);
    else if (neuerStil != stil)
        SetWindowPos(h, nullptr, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    if (plan.vorne) SetForegroundWindow(h);
}

void TformMainSitorra::FokusSetzen(SeitenId seite, FokusZiel ziel) {
    TframeBrowser* f = FrameVon(seite);
    if (!f) throw BefehlsFehler{};
    switch (ziel) {
        case FokusZiel::Browser: {
            const int i = liste_.BrowserIndexVonWeb(seite);
            BrowserNachVorne(i);
            BrowserAktivieren(i, true);
            if (!(f = FrameVon(seite))) throw BefehlsFehler{};
            [[fallthrough]];
        }
        case FokusZiel::Dokument: SetFocus(f->Ansicht().Handle()); return;
        case FokusZiel::Body: SeitenFokusAufBody(WebVon(seite)); return;
        case FokusZiel::Parent: SetFocus(f->Handle()); return;
    }
}

// ---- pages ------------------------------------------------------------------------------------

TframeBrowser* TformMainSitorra::FrameVon(SeitenId id) const {
    auto it = frames_.find(id);
    return it != frames_.end() ? it->second.get() : nullptr;
}

int TformMainSitorra::BrowserOeffnen(const std::wstring& name) {
    Vorgang v(*this);
    int i = liste_.BrowserIndex(name);
    if (i == -1) {
        i = liste_.Anhaengen(name);
        const SeitenId id = liste_.IdVon(i);
        auto neu = std::make_unique<TframeBrowser>(id, static_cast<SeitenHalter&>(*this));
        TframeBrowser& f = *neu;
        frames_[id] = std::move(neu);
        HWND panel = Control(L"panlBrowser");
        f.Erzeugen(panel);
        f.NameSetzen(liste_.Eintraege()[static_cast<size_t>(i)].name);
        RECT r{};
        GetClientRect(panel, &r);
        f.Platzieren({0, 0, r.right, r.bottom});
        ShowWindow(f.Handle(), SW_SHOWNA);
        if (Seite* s = std::exchange(uebernehmen_, nullptr)) {
            SeiteVerbinden(f, s);
        } else if (BrowserBereit()) {
            Seite* s = browser_->NeueSeite(std::max(1L, r.right), std::max(1L, r.bottom - 36));
            if (TframeBrowser* jetzt = FrameVon(id)) {
                if (s)
                    SeiteVerbinden(*jetzt, s);
                else
                    jetzt->SetText(L"lablStatus", L"Seite nicht angelegt: " + browser_->Grund());
            } else if (s) {
                browser_->SeiteFreigeben(s);  // closed while it was being made
            }
        } else {
            f.SetText(L"lablStatus", browserGrund_.empty() ? std::wstring(L"Browser beendet") : browserGrund_);
        }
        if (TframeBrowser* jetzt = FrameVon(id)) SetFocus(jetzt->Control(L"editURL"));
        i = liste_.BrowserIndexVonWeb(id);
        if (i >= 0) BrowserAktivieren(i, true);
    }
    const SeitenId id = liste_.IdVon(i);
    if (TframeBrowser* f = FrameVon(id); f && f->Web() && !f->Web()->Weg() && browser_)
        f->Web()->UserAgent(NutzerAgent(browser_->UserAgent()));
    if (TframeBrowser* f = FrameVon(id)) {
        f->HTMLText.clear();
        f->LinksText.clear();
        f->ElementListe.clear();
        f->ElementAnzahl = 0;
        f->LadenStarten();
    }
    return liste_.BrowserIndexVonWeb(id);
}

void TformMainSitorra::SeiteVerbinden(TframeBrowser& frame, Seite* seite) {
    frame.WebSetzen(seite);
    const SeitenId id = frame.Id();
    seite->beiEreignis = [this, id](const SeitenEreignis& e) { SeitenEreignisVerarbeiten(id, e); };
    // What a site's new window reported before it became a page, in order.
    auto warten = wartendeEreignisse_.extract(seite->ZielId());
    if (!warten.empty())
        for (const SeitenEreignis& e : warten.mapped()) SeitenEreignisVerarbeiten(id, e);
    if (mausMeldungen_) {
        const JsonWert lage = SeitenLage(*seite);
        for (const Dokument& d : seite->Dokumente()) seite->Aufrufen(d, "kx.mausAn", {true, lage});
    }
}

void TformMainSitorra::SeitenEreignisVerarbeiten(SeitenId id, const SeitenEreignis& e) {
    if (TframeBrowser* f = FrameVon(id)) f->SeitenEreignisVerarbeiten(e);
    // A document loaded meanwhile reports the element under the mouse too; switched on once this
    // event is done.
    if (e.art == SeitenEreignis::Art::Geladen) MausLageErneuern(id);
}

void TformMainSitorra::MausLageErneuern(SeitenId id) {
    // Once per page until it is done: a window dragged moves many times.
    if (mausMeldungen_ && !ende_ && mausLageOffen_.insert(id).second)
        PostMessageW(Handle(), WM_KX_MAUS, static_cast<WPARAM>(id), 0);
}

void TformMainSitorra::MausMeldungenAn(SeitenId id) {
    mausLageOffen_.erase(id);
    if (!mausMeldungen_ || ende_) return;
    Vorgang v(*this);
    SeiteMausMeldungen(id, true);
}

void TformMainSitorra::SeiteMausMeldungen(SeitenId id, bool an) {
    TframeBrowser* f = FrameVon(id);
    if (!f || !f->Web() || f->Web()->Weg()) return;
    Seite* s = f->Web();
    const JsonWert lage = SeitenLage(*s);
    for (const Dokument& d : s->Dokumente()) {
        if (!FrameVon(id)) break;
        s->Aufrufen(d, "kx.mausAn", {an, lage});
    }
}

void TformMainSitorra::NeuesFenster() {
    if (neueFenster_.empty() || ende_) return;
    const auto [ziel, oeffnerZiel] = neueFenster_.front();
    neueFenster_.pop_front();
    if (!neueFenster_.empty()) PostMessageW(Handle(), WM_KX_FENSTER, 0, 0);
    Vorgang v(*this);
    Seite* s = browser_ ? browser_->SeiteVon(ziel) : nullptr;
    for (const auto& [id, f] : frames_)
        if (f->Web() == s) s = nullptr;  // a page of ours already shows it
    if (!s) {
        wartendeEreignisse_.erase(ziel);
        return;
    }
    // Named after the page that opened it; a window without a page of ours behind it gets a page's
    // usual name.
    std::wstring name;
    for (const auto& [id, f] : frames_)
        if (f->Web() && f->Web()->ZielId() == oeffnerZiel && !oeffnerZiel.empty())
            name = FensterName(liste_, f->Name());
    uebernehmen_ = s;
    try {
        BrowserOeffnen(name);
    } catch (...) {
    }
    if (uebernehmen_ == s) {
        // Not taken on (a page of that name existed): the window goes.
        uebernehmen_ = nullptr;
        wartendeEreignisse_.erase(ziel);
        browser_->SeiteFreigeben(s);
        return;
    }
    AnordnungAnwenden(anordnung_);
}

void TformMainSitorra::SeiteZu(SeitenId id) {
    if (ende_) return;
    Vorgang v(*this);
    const int i = liste_.BrowserIndexVonWeb(id);
    if (i >= 0) BrowserSchliessen(i);
}

void TformMainSitorra::MausMeldungenSchalten(bool an) {
    Vorgang v(*this);
    mausMeldungen_ = an;
    for (int i = 0; i < liste_.Anzahl(); ++i) SeiteMausMeldungen(liste_.IdVon(i), an);
}

// ---- what pages need of the window --------------------------------------------------------------

void TformMainSitorra::AlsVorgang(const std::function<void()>& handler) {
    if (ende_) return;
    Vorgang v(*this);
    try {
        handler();
    } catch (...) {
    }
}

void TformMainSitorra::AlsOperation(const std::function<void()>& handler) {
    if (ende_) return;
    Vorgang v(*this);
    handler();
}

void TformMainSitorra::ErgebnisFreigeben() { sender_.Ergebnis().RestWarten = 0; }

void TformMainSitorra::SeiteSchliessen(SeitenId id) { PostMessageW(Handle(), WM_KX_ZU, static_cast<WPARAM>(id), 0); }

void TformMainSitorra::SeiteAktivieren(SeitenId id) {
    const int i = liste_.BrowserIndexVonWeb(id);
    if (i >= 0) BrowserAktivieren(i, false);
}

void TformMainSitorra::StatusText(SeitenId id, const std::wstring& text) {
    if (TframeBrowser* f = FrameVon(id); f && statusZeigen) statusZeigen(*f, text);
}

void TformMainSitorra::MausElement(SeitenId id, const TElemente& element) {
    if (id == liste_.AktiveSeite() && mausElementZeigen) mausElementZeigen(element);
}

void TformMainSitorra::BrowserSchliessen(int index) {
    if (index < 0 || index >= liste_.Anzahl()) return;
    Vorgang v(*this);
    const SeitenId id = liste_.IdVon(index);
    if (const TframeBrowser* f = FrameVon(id); f && f->Geschlossen) return;  // already closing
    if (liste_.Anzahl() == 1) BrowserOeffnen(L"");
    TframeBrowser* f = FrameVon(id);
    if (!f || f->Geschlossen) return;
    f->Geschlossen = true;
    ShowWindow(f->Handle(), SW_HIDE);
    if (Seite* s = f->Web(); s && !s->Weg()) {
        s->Stoppen();
        s->Schliessen();
        MaschinenWarten(kSeiteWegFrist, [s] { return s->Weg(); });
    }
    const int j = liste_.BrowserIndexVonWeb(id);
    if (j < 0) return;  // closed meanwhile
    const int aktiv = liste_.Entfernen(j);
    abgelegt_.push_back(std::move(frames_[id]));
    frames_.erase(id);
    if (aktiv >= 0) BrowserAktivieren(aktiv, false);
    AnordnungAnwenden(anordnung_);
}

void TformMainSitorra::BrowserAktivieren(int index, bool erzwingen) {
    if (index < 0 || index >= liste_.Anzahl()) return;
    const TframeBrowser* f = FrameVon(liste_.IdVon(index));
    if (index == liste_.AktiverIndex() && f && f->AktivAngezeigt() && !erzwingen) return;
    liste_.Aktivieren(index);
    for (int j = 0; j < liste_.Anzahl(); ++j)
        if (TframeBrowser* s = FrameVon(liste_.IdVon(j))) s->AktivAnzeigen(j == index);
}

void TformMainSitorra::BrowserNachVorne(int index) {
    TframeBrowser* f = FrameVon(liste_.IdVon(index));
    if (!f) return;
    SetWindowPos(f->Handle(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    SetFocus(f->Ansicht().Handle());
}

Seite* TformMainSitorra::AktiveWebSeite() const {
    const TframeBrowser* f = FrameVon(liste_.AktiveSeite());
    return f && f->Web() && !f->Web()->Weg() ? f->Web() : nullptr;
}

// ---- arrangements -----------------------------------------------------------------------------

void TformMainSitorra::AnordnungAnwenden(int anordnung) {
    switch (anordnung) {
        case Einzeln: itemMainEinzelnClick(); break;
        case Nebeneinander: itemMainNebeneinanderClick(); break;
        case Untereinander: itemMainUntereinanderClick(); break;
        case Kacheln: itemMainKachelnClick(); break;
        default: break;
    }
    // The views have new places.
    for (int i = 0; i < liste_.Anzahl(); ++i) MausLageErneuern(liste_.IdVon(i));
}

void TformMainSitorra::itemMainEinzelnClick() { AnordnungSetzen(Einzeln); }
void TformMainSitorra::itemMainNebeneinanderClick() { AnordnungSetzen(Nebeneinander); }
void TformMainSitorra::itemMainUntereinanderClick() { AnordnungSetzen(Untereinander); }
void TformMainSitorra::itemMainKachelnClick() { AnordnungSetzen(Kacheln); }

void TformMainSitorra::AnordnungSetzen(int anordnung) {
    anordnung_ = anordnung;
    const UINT ids[] = {kMenueEinzeln, kMenueNebeneinander, kMenueUntereinander, kMenueKacheln};
    for (int a = 0; a < 4; ++a)
        CheckMenuItem(browserMenue_, ids[a], MF_BYCOMMAND | (a == anordnung ? MF_CHECKED : MF_UNCHECKED));
    Anordnen();
}

void TformMainSitorra::Anordnen() {
    RECT r{};
    GetClientRect(Control(L"panlBrowser"), &r);
    if (r.right <= 0 || r.bottom <= 0) return;
    for (const PlatzSchritt& s :
         AnordnungBerechnen(anordnung_, r.right, r.bottom, liste_.Anzahl(), liste_.AktiverIndex()))
        if (TframeBrowser* f = FrameVon(liste_.IdVon(s.index))) f->Platzieren(s.platz);
}

// ---- menu -------------------------------------------------------------------------------------

void TformMainSitorra::MenueAufbauen() {
    menue_ = CreateMenu();
    browserMenue_ = CreatePopupMenu();
    AppendMenuW(browserMenue_, MF_STRING, kMenueEinzeln, L"Einzeln");
    AppendMenuW(browserMenue_, MF_STRING, kMenueNebeneinander, L"Nebeneinander");
    AppendMenuW(browserMenue_, MF_STRING, kMenueUntereinander, L"Untereinander");
    AppendMenuW(browserMenue_, MF_STRING | MF_CHECKED, kMenueKacheln, L"Kacheln");
    AppendMenuW(browserMenue_, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(browserMenue_, MF_STRING, kMenueNeu, L"Neu");
    AppendMenuW(browserMenue_, MF_STRING, kMenueSchliessen, L"Schlie\u00DFen");
    AppendMenuW(browserMenue_, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(menue_, MF_POPUP, reinterpret_cast<UINT_PTR>(browserMenue_), L"&Browser");
    AppendMenuW(menue_, MF_STRING, kMenueTools, L"&Tools");
    AppendMenuW(menue_, MF_STRING, kMenueZoom, L"Zoom");
    AppendMenuW(menue_, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(menue_, MF_STRING, kMenueZurueck, L"<-- Zur\u00FCck");
    AppendMenuW(menue_, MF_STRING, kMenueVor, L"Vor -->");
    AppendMenuW(menue_, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(menue_, MF_STRING, kMenueStopp, L"Stopp");
    AppendMenuW(menue_, MF_STRING, kMenueAktualisieren, L"Aktualisieren");
    SetMenu(Handle(), menue_);
    // The client area keeps its designed size with the menu; the window stands in the screen's middle.
    RECT r{0, 0, kBreite, kHoehe};
    AdjustWindowRectEx(&r, static_cast<DWORD>(GetWindowLongPtrW(Handle(), GWL_STYLE)), TRUE,
                       static_cast<DWORD>(GetWindowLongPtrW(Handle(), GWL_EXSTYLE)));
    const int w = r.right - r.left, h = r.bottom - r.top;
    SetWindowPos(Handle(), nullptr, (GetSystemMetrics(SM_CXSCREEN) - w) / 2, (GetSystemMetrics(SM_CYSCREEN) - h) / 2, w,
                 h, SWP_NOZORDER | SWP_NOACTIVATE);
}

void TformMainSitorra::itemMainBrowserClick() {
    while (GetMenuItemCount(browserMenue_) > 8) DeleteMenu(browserMenue_, 8, MF_BYPOSITION);
    for (int j = 0; j < liste_.Anzahl(); ++j)
        AppendMenuW(browserMenue_, MF_STRING | (j == liste_.AktiverIndex() ? MF_CHECKED : MF_UNCHECKED),
                    kMenueSeiten + static_cast<UINT>(j), liste_.Eintraege()[static_cast<size_t>(j)].name.c_str());
}

void TformMainSitorra::BrowserMenueEintragClick(UINT id) {
    wchar_t text[512] = {};
    if (GetMenuStringW(browserMenue_, id, text, 512, MF_BYCOMMAND) <= 0) return;
    const int i = liste_.BrowserIndex(text);
    if (i >= 0) BrowserNachVorne(i);
}

void TformMainSitorra::itemMainNeuClick() {
    BrowserOeffnen(L"");
    AnordnungAnwenden(anordnung_);
}

void TformMainSitorra::itemMainSchliessenClick() { BrowserSchliessen(liste_.AktiverIndex()); }

void TformMainSitorra::MenueBefehl(UINT id) {
    if (ende_) return;
    Vorgang v(*this);
    try {
        switch (id) {
            case kMenueEinzeln: itemMainEinzelnClick(); break;
            case kMenueNebeneinander: itemMainNebeneinanderClick(); break;
            case kMenueUntereinander: itemMainUntereinanderClick(); break;
            case kMenueKacheln: itemMainKachelnClick(); break;
            case kMenueNeu: itemMainNeuClick(); break;
            case kMenueSchliessen: itemMainSchliessenClick(); break;
            case kMenueTools:
                if (werkzeugeZeigen) werkzeugeZeigen();
                break;
            case kMenueZoom:
                if (zoomZeigen) zoomZeigen();
                break;
            case kMenueZurueck:
                if (Seite* s = AktiveWebSeite()) s->Zurueck();
                break;
            case kMenueVor:
                if (Seite* s = AktiveWebSeite()) s->Vor();
                break;
            case kMenueStopp:
                if (Seite* s = AktiveWebSeite()) {
                    s->Stoppen();
                    if (TframeBrowser* f = FrameVon(liste_.AktiveSeite())) f->WebStop();
                }
                break;
            case kMenueAktualisieren:
                if (Seite* s = AktiveWebSeite()) s->Neuladen();
                break;
            default:
                if (id >= kMenueSeiten) BrowserMenueEintragClick(id);
                break;
        }
    } catch (...) {
    }
}

void TformMainSitorra::F12Losgelassen() {
    if (eigenschaftenUmschalten) eigenschaftenUmschalten();
}

}  // namespace tx::webmodule
