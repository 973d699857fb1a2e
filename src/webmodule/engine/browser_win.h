#pragma once
// The browser engine of the web module: one browser of the Chromium family, started headless with a
// profile of its own, spoken to over its DevTools protocol, and ended with the module. Pages are its
// page targets (Seite); the view (SeitenAnsicht) shows one of them in a window of ours.
//
// Everything runs on the thread that created the Browser. Calls wait for their answer while serving
// that thread's messages (MaschinenWarten), so window messages, timers and browser events go on
// meanwhile, and a handler may be entered again from inside a call.

#include <winsock2.h>
#include <windows.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "webmodule/engine/bildpost.h"
#include "webmodule/engine/browserprozess_win.h"
#include "webmodule/engine/lebenszyklus.h"
#include "webmodule/engine/protokoll.h"
#include "webmodule/engine/verbindung_win.h"

namespace tx::webmodule {

class Seite;

inline constexpr int64_t kDownloadFrist = 30000;  // a download gives up after so long without data

struct BrowserOptionen {
    std::wstring programm;      // empty: searched
    std::wstring profilOrdner;  // empty: StandardProfilOrdner()
    int64_t downloadFrist = kDownloadFrist;
};

// [Browser] Programm= and Profilordner= of an INI file (KXBrowser.ini beside the program); read only.
BrowserOptionen OptionenAusIni(const std::wstring& iniDatei);

class Browser {
public:
    explicit Browser(BrowserOptionen optionen = {});
    ~Browser();
    Browser(const Browser&) = delete;
    Browser& operator=(const Browser&) = delete;

    // Starts the browser and waits until it answers (at most 10 s). False with Grund() when it fails.
    bool Starten();
    BrowserZustand Zustand() const { return zyklus_.Zustand(); }
    std::wstring Grund() const { return zyklus_.Grund(); }
    const std::wstring& Version() const { return version_; }
    const std::wstring& UserAgent() const { return userAgent_; }
    const std::wstring& BrowserPfad() const { return programm_; }
    const std::wstring& ProfilOrdner() const { return platz_.Ordner(); }
    unsigned long ProzessId() const { return prozessId_; }
    // Closes the browser (Browser.close, at most 2 s) and makes sure its process ends.
    void Beenden();

    // A new page, ready for use; nullptr when the browser does not run or does not create it.
    Seite* NeueSeite(int breite = 800, int hoehe = 600);
    Seite* SeiteVon(const std::string& zielId) const;
    // Closes the page (when it still exists) and frees it; the pointer is invalid afterwards.
    void SeiteFreigeben(Seite* seite);
    const std::vector<std::unique_ptr<Seite>>& Seiten() const { return seiten_; }

    // A page the site opened (window.open, a link into a new window): the new page and its opener.
    std::function<void(Seite& neu, Seite* oeffner)> beiNeuerSeite;
    // The browser was lost (connection gone, process ended); called once.
    std::function<void(const std::wstring& grund)> beiVerlust;

    // Empties the browser's cache; cookies stay.
    bool CacheLeeren();
    // Fetches a URL into a file: http(s) through the browser with the page's cookies, file:// copied.
    // False (and no file) for anything else, a failed request, or no data within the download limit.
    bool Herunterladen(Seite& seite, const std::wstring& url, const std::wstring& datei);
    void DownloadFristSetzen(int64_t ms) { optionen_.downloadFrist = ms; }
    // Why the last download failed.
    const std::wstring& LetzterFehler() const { return letzterFehler_; }

    // The protocol, for the pages: a call waits for its answer; Senden does not.
    CdpAntwort Aufruf(std::string_view methode, const JsonWert& params = {}, const std::string& sitzung = "",
                      int64_t frist = kAufrufFrist);
    void Senden(std::string_view methode, const JsonWert& params = {}, const std::string& sitzung = "");
    // Several calls sent at once and waited for together; the answers in the calls' order.
    struct CdpBefehl {
        std::string methode;
        JsonWert params;
        std::string sitzung;
    };
    std::vector<CdpAntwort> Aufrufe(const std::vector<CdpBefehl>& befehle, int64_t frist = kAufrufFrist);
    CdpProtokoll& Protokoll() { return protokoll_; }
    BildPost& Bilder() { return post_; }

private:
    friend class Seite;
    bool Fehlschlag(const std::wstring& grund);
    void BrowserEreignis(const CdpEreignis& e);
    void Angehaengt(const CdpEreignis& e);  // Target.attachedToTarget, of the browser or of a page
    void Verloren(const std::wstring& grund);
    void DekodiererStarten();
    void DekodiererBeenden();
    static LRESULT CALLBACK PostProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);

    BrowserOptionen optionen_;
    Lebenszyklus zyklus_;
    CdpProtokoll protokoll_;
    CdpVerbindung verbindung_;
    BrowserProzess prozess_;
    ProfilPlatz platz_;
    std::wstring programm_, version_, userAgent_;
    unsigned long prozessId_ = 0;
    std::vector<std::unique_ptr<Seite>> seiten_;
    std::set<std::string> anfangsTabs_;  // the browser's own first tab, closed once a page of ours exists
    std::string erwartet_;               // target id NeueSeite waits for
    int naechsteNummer_ = 1;
    BildPost post_;
    std::thread dekodierer_;
    HWND postFenster_ = nullptr;
    bool verlustGemeldet_ = false;
    std::wstring letzterFehler_;
};

}  // namespace tx::webmodule
