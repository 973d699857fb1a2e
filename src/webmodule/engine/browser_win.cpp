/*
 * Runs a browser process and steers it over its DevTools connection: start, pages, calls,
 * downloads and shutdown. Starten brings up the process, reads the port it writes into its profile
 * folder, connects and switches on automatic attaching. From then on incoming text goes to
 * protokoll_, which matches answers to calls and passes browser-wide events to BrowserEreignis,
 * where attached targets become Seite objects. Screencast frames are decoded on a second thread,
 * which reports back by a message to a hidden window, so that the pages are touched on the
 * window's thread.
 */
#include "webmodule/engine/browser_win.h"

#include <algorithm>
#include <fstream>

#include "common/uhr.h"
#include "common/utf8.h"
#include "webmodule/engine/base64.h"
#include "webmodule/engine/maschinen_warten_win.h"
#include "webmodule/engine/portdatei.h"
#include "webmodule/engine/seite_win.h"
#include "webmodule/engine/seitenansicht_win.h"

namespace tx::webmodule {

namespace {

constexpr UINT kBildFertig = WM_APP + 2;
constexpr int64_t kErsterStoppFrist = 15000;  // ms a new page waits for its first document to stop loading
constexpr wchar_t kPostKlasse[] = L"TKXBrowserBildPost";

// Shares reading, writing and deleting, so the browser can still write or replace the file while
// it is open here. Reads at most 4096 bytes; a file that is still empty gives an empty string, not
// nullopt.
std::optional<std::string> DateiLesen(const std::wstring& pfad) {
    HANDLE h = CreateFileW(pfad.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                           OPEN_EXISTING, 0, nullptr);
    if (h == INVALID_HANDLE_VALUE) return std::nullopt;
    std::string inhalt(4096, '\0');
    DWORD n = 0;
    const BOOL ok = ReadFile(h, inhalt.data(), static_cast<DWORD>(inhalt.size()), &n, nullptr);
    CloseHandle(h);
    if (!ok) return std::nullopt;
    inhalt.resize(n);
    return inhalt;
}

// A file:// URL as a path of this system; empty for anything else.
std::wstring DateiPfadAusUrl(const std::wstring& url) {
    if (url.rfind(L"file://", 0) != 0) return L"";
    std::wstring rest = url.substr(7);
    // Drops the host but keeps the slash after it: "localhost/C:/x" becomes "/C:/x".
    if (rest.rfind(L"localhost/", 0) == 0) rest = rest.substr(9);
    std::string bytes;
    for (size_t i = 0; i < rest.size(); ++i) {
        // Escapes are collected as bytes and decoded as UTF-8 together at the end, because one
        // character can span several of them: %C3%A4 is a single letter. A '%' without two hex
        // digits after it stays as it is.
        if (rest[i] == L'%' && i + 2 < rest.size() && iswxdigit(rest[i + 1]) && iswxdigit(rest[i + 2])) {
            bytes.push_back(static_cast<char>(std::stoi(std::wstring(rest.substr(i + 1, 2)), nullptr, 16)));
            i += 2;
        } else {
            bytes += common::Utf8Kodieren(std::wstring(1, rest[i]));
        }
    }
    std::wstring pfad = common::Utf8Dekodieren(bytes);
    if (pfad.size() >= 3 && pfad[0] == L'/' && pfad[2] == L':') return pfad.substr(1);  // /C:/x
    if (!pfad.empty() && pfad[0] == L'/' && UnterWine()) return DosPfad(pfad);
    return pfad;
}

}  // namespace

// A missing file or key gives an empty string; for the profile folder Starten then takes the
// standard one.
BrowserOptionen OptionenAusIni(const std::wstring& iniDatei) {
    BrowserOptionen o;
    wchar_t puffer[MAX_PATH * 2];
    GetPrivateProfileStringW(L"Browser", L"Programm", L"", puffer, MAX_PATH * 2, iniDatei.c_str());
    o.programm = puffer;
    GetPrivateProfileStringW(L"Browser", L"Profilordner", L"", puffer, MAX_PATH * 2, iniDatei.c_str());
    o.profilOrdner = puffer;
    return o;
}

Browser::Browser(BrowserOptionen optionen) : optionen_(std::move(optionen)), zyklus_(common::SystemClock()) {
    WNDCLASSW wc{};
    wc.lpfnWndProc = PostProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = kPostKlasse;
    RegisterClassW(&wc);
    // A message-only window: it is not shown and exists to receive kBildFertig from the decoding
    // thread.
    postFenster_ = CreateWindowExW(0, kPostKlasse, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, wc.hInstance, nullptr);
    SetWindowLongPtrW(postFenster_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    verbindung_.beiNachricht = [this](std::string&& text) { protokoll_.Eingang(text); };
    verbindung_.beiVerlust = [this](const std::wstring& grund) { Verloren(grund); };
    // The empty session name stands for the browser itself; pages have their own sessions.
    protokoll_.ZielSetzen("", [this](const CdpEreignis& e) { BrowserEreignis(e); });
}

// The decoder posts to the window and the pages hold a reference to this browser, so both go
// before the window and the members. Clearing the user data makes PostProc ignore a message that
// still arrives.
Browser::~Browser() {
    Beenden();
    seiten_.clear();
    if (postFenster_) {
        SetWindowLongPtrW(postFenster_, GWLP_USERDATA, 0);
        DestroyWindow(postFenster_);
    }
}

// Common way out of a failed start: gives back process, connection and profile place, and returns
// false so that Starten can return it directly.
bool Browser::Fehlschlag(const std::wstring& grund) {
    zyklus_.Fehler(grund);
    prozess_.Beenden();
    verbindung_.Schliessen();
    platz_.Freigeben();
    return false;
}

// Blocks until the browser has answered or the start has failed. The steps depend on each other:
// the profile place gives the folder, the folder the port file, the file the port, and the port
// the connection. The limits come from zyklus_, which is asked again on each pass of the waiting
// loops.
bool Browser::Starten() {
    if (!zyklus_.Starten()) return false;
    const BrowserSuchErgebnis suche = BrowserSuchen(optionen_.programm);
    if (!suche.programm) {
        std::wstring orte;
        for (const auto& g : suche.gesucht) orte += (orte.empty() ? L"" : L", ") + g;
        return Fehlschlag(L"kein Browser gefunden (gesucht: " + orte + L")");
    }
    programm_ = *suche.programm;
    const std::wstring ordner = optionen_.profilOrdner.empty() ? StandardProfilOrdner() : optionen_.profilOrdner;
    if (!platz_.Belegen(ordner)) return Fehlschlag(L"kein freier Profilplatz in " + ordner);
    // The file outlives the browser; a stale one would name a port nobody listens on.
    const std::wstring portDatei = platz_.Ordner() + L"\\DevToolsActivePort";
    DeleteFileW(portDatei.c_str());
    std::wstring grund;
    if (!prozess_.Starten(programm_, platz_.Ordner(), grund)) return Fehlschlag(grund);

    std::optional<PortDatei> port;
    while (!port) {
        zyklus_.FristenPruefen();
        if (zyklus_.Ende()) return Fehlschlag(zyklus_.Grund());
        if (!prozess_.Laeuft()) return Fehlschlag(L"der Browser hat sich beendet");
        // The file may not exist yet or be half written; as long as no port can be read from it,
        // the loop tries again after 10 ms.
        if (auto inhalt = DateiLesen(portDatei)) port = PortDateiLesen(*inhalt);
        if (!port) MaschinenWarten(10, [] { return false; });
    }
    zyklus_.PortGelesen();
    for (;;) {
        zyklus_.FristenPruefen();
        if (zyklus_.Ende()) return Fehlschlag(zyklus_.Grund());
        // A connection once open is kept, and just the version question is repeated. The lower
        // bound of 1 keeps the call's limit positive when the remaining time is used up.
        if (verbindung_.Offen() || verbindung_.Oeffnen(port->port, port->pfad, zyklus_.Restzeit(), grund)) {
            const CdpAntwort v = Aufruf("Browser.getVersion", {}, "", std::max<int64_t>(zyklus_.Restzeit(), 1));
            if (v.ok) {
                version_ = v.ergebnis.Feld("product").AlsWText();
                userAgent_ = v.ergebnis.Feld("userAgent").AlsWText();
                break;
            }
        }
        MaschinenWarten(20, [] { return false; });
    }
    zyklus_.Geantwortet();
    verlustGemeldet_ = false;

    const CdpAntwort info = Aufruf("SystemInfo.getProcessInfo");
    for (size_t i = 0; info.ok && i < info.ergebnis.Feld("processInfo").Laenge(); ++i) {
        const JsonWert p = info.ergebnis.Feld("processInfo").Element(i);
        // The answer lists the helper processes too; the entry of type "browser" is the main one.
        if (p.FeldText("type") == "browser") prozessId_ = static_cast<unsigned long>(p.FeldZahl("id"));
    }
    // Notes the tabs the browser opened by itself. This has to come before Target.setAutoAttach,
    // which also attaches to existing targets; Angehaengt would otherwise make pages of them.
    const CdpAntwort ziele = Aufruf("Target.getTargets");
    for (size_t i = 0; ziele.ok && i < ziele.ergebnis.Feld("targetInfos").Laenge(); ++i) {
        const JsonWert t = ziele.ergebnis.Feld("targetInfos").Element(i);
        if (t.FeldText("type") == "page") anfangsTabs_.insert(t.FeldText("targetId"));
    }
    // Downloads started by a page are refused; Herunterladen fetches its files by its own way.
    Senden("Browser.setDownloadBehavior", JsonWert::Objekt({{"behavior", "deny"}}));
    Senden("Target.setDiscoverTargets", JsonWert::Objekt({{"discover", true}}));
    // New targets start paused, so a page can be set up before its first script runs; each
    // attached one has to be released again. With flatten, all sessions share this one connection
    // and are told apart by their session id.
    Aufruf("Target.setAutoAttach",
           JsonWert::Objekt({{"autoAttach", true}, {"waitForDebuggerOnStart", true}, {"flatten", true}}));
    DekodiererStarten();
    return true;
}

void Browser::Beenden() {
    if (zyklus_.Zustand() == BrowserZustand::Aus) return;
    // Asks the browser to close by itself first, which lets it put its profile in order. The wait
    // ends when the connection drops or the limit is reached.
    if (zyklus_.Schliessen()) {
        if (verbindung_.Offen()) {
            Senden("Browser.close");
            MaschinenWarten(kSchliessFrist, [&] {
                zyklus_.FristenPruefen();
                return !verbindung_.Offen() || zyklus_.Ende();
            });
        }
        zyklus_.Geschlossen();
    }
    // Whatever the browser did, its process goes with us.
    prozess_.Beenden();
    verbindung_.Schliessen();
    // Ends the calls still open, now that no answer can come, before the pages are told that they
    // are gone.
    protokoll_.AllesAbbrechen("Browser beendet");
    for (auto& s : seiten_)
        if (!s->weg_) s->WegMelden(L"Browser beendet");
    DekodiererBeenden();
    platz_.Freigeben();
}

// The state is read before Fehler is called on zyklus_. A loss in any state but Bereit is noted
// and ends the open calls, but neither tells the pages nor calls beiVerlust, so a connection that
// drops during a start is left to Starten.
void Browser::Verloren(const std::wstring& grund) {
    const bool lief = zyklus_.Zustand() == BrowserZustand::Bereit;
    zyklus_.Fehler(grund);
    protokoll_.AllesAbbrechen(common::Utf8Kodieren(grund));
    if (!lief) return;
    prozess_.Beenden();
    for (auto& s : seiten_)
        if (!s->weg_) s->WegMelden(grund);
    // One report per successful start: Starten resets the flag.
    if (!verlustGemeldet_) {
        verlustGemeldet_ = true;
        if (beiVerlust) beiVerlust(grund);
    }
}

// A list of one; front() is valid because Aufrufe returns as many answers as it got commands, also
// without a connection.
CdpAntwort Browser::Aufruf(std::string_view methode, const JsonWert& params, const std::string& sitzung,
                           int64_t frist) {
    return std::move(Aufrufe({{std::string(methode), params, sitzung}}, frist).front());
}

// Sends all commands before it waits, so several cost about one round trip together. Answers stand
// at the index of their command, whatever order they came in. Events are handled during the wait,
// so pages may appear or go away before this returns.
std::vector<CdpAntwort> Browser::Aufrufe(const std::vector<CdpBefehl>& befehle, int64_t frist) {
    std::vector<CdpAntwort> antworten(befehle.size());
    if (!verbindung_.Offen()) {
        for (auto& a : antworten) a = {false, {}, "keine Verbindung zum Browser"};
        return antworten;
    }
    std::vector<int64_t> ids;
    ids.reserve(befehle.size());
    for (const auto& b : befehle) {
        std::string text;
        ids.push_back(protokoll_.Befehl(b.methode, b.params, b.sitzung, common::MillisekundenZaehler(), text, {}, frist));
        verbindung_.Senden(text);
    }
    // Waits 50 ms longer than the calls' own limit, so that FristenPruefen can let them expire
    // within the wait: with a limit of 5000, the wait may last 5050.
    MaschinenWarten(frist + 50, [&] {
        protokoll_.FristenPruefen(common::MillisekundenZaehler());
        for (const int64_t id : ids)
            if (!protokoll_.Beantwortet(id)) return false;
        return true;
    });
    bool offen = false;
    for (size_t i = 0; i < ids.size(); ++i) {
        if (auto a = protokoll_.Nehmen(ids[i])) {
            antworten[i] = std::move(*a);
            // 0 marks an answer already taken, so the second pass below leaves it alone.
            ids[i] = 0;
        } else {
            offen = true;
        }
    }
    if (!offen) return antworten;
    protokoll_.FristenPruefen(INT64_MAX / 2);  // the wait ended otherwise (WM_QUIT); drop the calls
    for (size_t i = 0; i < ids.size(); ++i) {
        if (ids[i] == 0) continue;
        if (auto a = protokoll_.Nehmen(ids[i]))
            antworten[i] = std::move(*a);
        else
            antworten[i] = {false, {}, "keine Antwort"};
    }
    return antworten;
}

// For commands whose outcome does not matter: the empty callback receives the answer, and nobody
// waits for it. Without a connection the command is dropped.
void Browser::Senden(std::string_view methode, const JsonWert& params, const std::string& sitzung) {
    if (!verbindung_.Offen()) return;
    std::string text;
    protokoll_.Befehl(methode, params, sitzung, common::MillisekundenZaehler(), text, [](const CdpAntwort&) {});
    verbindung_.Senden(text);
}

// Does not make the Seite itself: the browser's attach event does so in Angehaengt, and this waits
// until the page with the returned id is in the list. Returns nullptr when the browser is not
// ready, refuses, or the page does not appear in time. The page stays owned by seiten_.
Seite* Browser::NeueSeite(int breite, int hoehe) {
    if (zyklus_.Zustand() != BrowserZustand::Bereit) return nullptr;
    const CdpAntwort a = Aufruf("Target.createTarget", JsonWert::Objekt({{"url", "about:blank"}}));
    if (!a.ok) return nullptr;
    const std::string id = a.ergebnis.FeldText("targetId");
    erwartet_ = id;
    MaschinenWarten(kAufrufFrist, [&] { return SeiteVon(id) != nullptr || zyklus_.Ende(); });
    erwartet_.clear();
    Seite* s = SeiteVon(id);
    if (!s) return nullptr;
    // A navigation sent while the new page's first document is still loading can race with it: the
    // browser then reports neither the navigated frame nor its load, and the navigation is lost. Its
    // first stop comes within milliseconds on an idle machine, but after several seconds on a busy
    // one; waiting for it is bounded all the same.
    MaschinenWarten(kErsterStoppFrist, [&] { return s->angehalten_ || s->weg_ || zyklus_.Ende(); });
    s->Ansicht(breite, hoehe);
    // The browser's own first tab is not needed once a page of ours exists.
    for (const auto& tab : anfangsTabs_) Senden("Target.closeTarget", JsonWert::Objekt({{"targetId", tab}}));
    anfangsTabs_.clear();
    return s;
}

Seite* Browser::SeiteVon(const std::string& zielId) const {
    for (const auto& s : seiten_)
        if (s->zielId_ == zielId) return s.get();
    return nullptr;
}

// A pointer that is not in the list is ignored without being followed. The page's sessions and
// frames are signed off first; the object leaves the list before it is destroyed at the end of the
// function, so its destructor does not run in the middle of erase.
void Browser::SeiteFreigeben(Seite* seite) {
    auto it = std::find_if(seiten_.begin(), seiten_.end(), [&](const auto& s) { return s.get() == seite; });
    if (it == seiten_.end()) return;
    if (!seite->weg_) seite->Schliessen();
    for (const auto& s : seite->sitzungen_) protokoll_.ZielEntfernen(s);
    post_.Entfernen(seite->nummer_);
    std::unique_ptr<Seite> weg = std::move(*it);
    seiten_.erase(it);
}

// A detached session ends a page when it is the page's main one; the session of an embedded frame
// does not match here.
void Browser::BrowserEreignis(const CdpEreignis& e) {
    if (e.methode == "Target.attachedToTarget") {
        Angehaengt(e);
    } else if (e.methode == "Target.targetDestroyed" || e.methode == "Target.targetCrashed") {
        if (Seite* s = SeiteVon(e.params.FeldText("targetId")))
            s->WegMelden(e.methode == "Target.targetCrashed" ? L"abgestürzt" : L"geschlossen");
    } else if (e.methode == "Target.detachedFromTarget") {
        for (auto& s : seiten_)
            if (s->sitzung_ == e.params.FeldText("sessionId")) s->WegMelden(L"geschlossen");
    }
}

// Sorts a newly attached target into one of three cases: a page directly under the browser becomes
// a Seite, an iframe is added to the page that owns the parent session, and the rest is merely
// released. e.sitzung is the parent session, empty for the browser itself.
void Browser::Angehaengt(const CdpEreignis& e) {
    const JsonWert info = e.params.Feld("targetInfo");
    const std::string sitzung = e.params.FeldText("sessionId");
    const std::string typ = info.FeldText("type");
    const std::string id = info.FeldText("targetId");
    if (typ == "page" && e.sitzung.empty() && !anfangsTabs_.count(id) && !SeiteVon(id)) {
        auto seite = std::make_unique<Seite>(*this, id, sitzung, naechsteNummer_++);
        seite->oeffnerId_ = info.FeldText("openerId");
        Seite* s = seite.get();
        // In the list before it is set up and announced, so that SeiteVon already finds it. The
        // raw pointer stays valid when the vector grows, because only the unique_ptr moves.
        seiten_.push_back(std::move(seite));
        s->Einrichten(sitzung, false);
        // A page that NeueSeite is waiting for is not announced. The second argument is null when
        // the opener is unknown.
        if (id != erwartet_ && beiNeuerSeite) beiNeuerSeite(*s, SeiteVon(s->oeffnerId_));
        return;
    }
    if (typ == "iframe" && !e.sitzung.empty()) {
        for (auto& s : seiten_)
            if (s->sitzungen_.count(e.sitzung)) {
                // A frame in its own process has its own session; the map leads from the frame's
                // id to it.
                s->frameSitzung_[id] = sitzung;
                s->Einrichten(sitzung, true);
                return;
            }
    }
    // Anything else (workers, the first tab) only must not stay paused.
    Senden("Runtime.runIfWaitingForDebugger", {}, sitzung);
    // Detached through the parent session, after it was released. The first tabs stay attached
    // until NeueSeite closes them.
    if (typ != "page") Senden("Target.detachFromTarget", JsonWert::Objekt({{"sessionId", sitzung}}), e.sitzung);
}

bool Browser::CacheLeeren() {
    // The cache belongs to the browser, so the session of any page will do; the first is taken.
    return Aufruf("Network.clearBrowserCache", {}, seiten_.empty() ? "" : seiten_.front()->sitzung_).ok;
}

// A file URL is copied directly, http and https go through the browser's network with the page's
// cookies, and other schemes are refused. The browser delivers the content as a stream, which is
// read piece by piece and has to be closed on each way out.
bool Browser::Herunterladen(Seite& seite, const std::wstring& url, const std::wstring& datei) {
    const std::wstring pfad = DateiPfadAusUrl(url);
    if (!pfad.empty()) return CopyFileW(pfad.c_str(), datei.c_str(), FALSE) != 0;
    if (url.rfind(L"http://", 0) != 0 && url.rfind(L"https://", 0) != 0) return false;
    const int64_t frist = optionen_.downloadFrist;
    const CdpAntwort a = Aufruf(
        "Network.loadNetworkResource",
        JsonWert::Objekt({{"frameId", seite.zielId_},
                          {"url", url},
                          {"options", JsonWert::Objekt({{"disableCache", false}, {"includeCredentials", true}})}}),
        seite.sitzung_, frist);
    const JsonWert quelle = a.ergebnis.Feld("resource");
    const std::string strom = quelle.FeldText("stream");
    if (!a.ok || !quelle.Feld("success").AlsBool() || strom.empty()) {
        // The reason is the protocol's error, else the network error's name; the HTTP status
        // stands in when that text is empty.
        letzterFehler_ = !a.ok ? common::Utf8Dekodieren(a.fehler) : quelle.Feld("netErrorName").AlsWText();
        if (letzterFehler_.empty()) letzterFehler_ = L"HTTP " + std::to_wstring(quelle.FeldZahl("httpStatusCode"));
        if (!strom.empty()) Senden("IO.close", JsonWert::Objekt({{"handle", strom}}), seite.sitzung_);
        return false;
    }
    // Into a file beside the target, renamed when complete, so a failure leaves nothing.
    const std::wstring teil = datei + L".kxteil";
    HANDLE h = CreateFileW(teil.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    bool ok = h != INVALID_HANDLE_VALUE;
    while (ok) {
        // Asks for up to 1 << 20 = 1048576 bytes at a time, so a large file is not held in memory
        // as a whole.
        const CdpAntwort stueck =
            Aufruf("IO.read", JsonWert::Objekt({{"handle", strom}, {"size", 1 << 20}}), seite.sitzung_, frist);
        if (!stueck.ok) {
            letzterFehler_ = common::Utf8Dekodieren(stueck.fehler);
            ok = false;
            break;
        }
        std::string daten = stueck.ergebnis.FeldText("data");
        if (stueck.ergebnis.Feld("base64Encoded").AlsBool()) {
            auto roh = Base64Dekodieren(daten);
            if (!roh) {
                ok = false;
                break;
            }
            daten = std::move(*roh);
        }
        DWORD geschrieben = 0;
        // A short write counts as a failure too, as on a full disk.
        if (!daten.empty() && (!WriteFile(h, daten.data(), static_cast<DWORD>(daten.size()), &geschrieben, nullptr) ||
                               geschrieben != daten.size()))
            ok = false;
        // Checked after writing, because the piece that reports the end can still carry data.
        if (stueck.ergebnis.Feld("eof").AlsBool()) break;
    }
    Senden("IO.close", JsonWert::Objekt({{"handle", strom}}), seite.sitzung_);
    // The file was opened without sharing, so it must be closed before it can be renamed or
    // deleted.
    if (h != INVALID_HANDLE_VALUE) CloseHandle(h);
    if (ok) ok = MoveFileExW(teil.c_str(), datei.c_str(), MOVEFILE_REPLACE_EXISTING) != 0;
    if (!ok) DeleteFileW(teil.c_str());
    return ok;
}

void Browser::DekodiererStarten() {
    if (dekodierer_.joinable()) return;
    HWND ziel = postFenster_;
    // Set before the thread starts, since the thread reads it without a lock. It captures the
    // window handle alone, and PostMessageW does not wait for the main thread.
    post_.beiFertig = [ziel](int seite) { PostMessageW(ziel, kBildFertig, static_cast<WPARAM>(seite), 0); };
    dekodierer_ = std::thread([this] {
        BildAuftrag auftrag;
        while (post_.Nehmen(auftrag)) {
            try {
                // The generation travels with the picture, so Ablegen can tell whether the view
                // has changed meanwhile.
                if (auto bild = AuftragDekodieren(auftrag))
                    post_.Ablegen(auftrag.seite, {auftrag.generation, std::move(*bild)});
            } catch (...) {
                // a frame that cannot be decoded is dropped
            }
        }
    });
}

// The order matters: the thread may be waiting in Nehmen, and join would not return without the
// wakeup from post_.
void Browser::DekodiererBeenden() {
    post_.Beenden();
    if (dekodierer_.joinable()) dekodierer_.join();
}

LRESULT CALLBACK Browser::PostProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == kBildFertig) {
        auto* b = reinterpret_cast<Browser*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
        // The message carries the page's number, not a pointer, so a page freed since then is
        // simply not found. A page without a view is skipped.
        if (b)
            for (auto& s : b->seiten_)
                if (s->nummer_ == static_cast<int>(wp) && s->ansicht_) s->ansicht_->BildAbholen();
        return 0;
    }
    return DefWindowProcW(hwnd, msg, wp, lp);
}

}  // namespace tx::webmodule
