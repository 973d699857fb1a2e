#pragma once
// When a page's content is completely loaded. The page feeds its browser's events in as the control
// events of the old browser control (navigation started, navigated, document complete, progress,
// stop); a load test every 100 ms decides from them and from the page clock. TLadeZustand holds the
// flags and counters; LadeEreignisse turns the engine's page events into those control events.

#include <cstdint>
#include <string>

#include "common/uhr.h"

namespace tx::webmodule {

class TLadeZustand {
public:
    explicit TLadeZustand(common::Clock& uhr) : uhr_(uhr) {}

    // The page is (re)opened: ready, nothing in progress.
    void Zuruecksetzen();

    // WebBeforeNavigate2: any frame starts loading; `oben` when it is the page's own document.
    void WebBeforeNavigate2(bool oben);
    // WebNavigateComplete2: a frame has a new document.
    void WebNavigateComplete2();
    // WebDocumentComplete: a frame's document is loaded.
    void WebDocumentComplete();
    // WebProgressChange(progress, maximum).
    void WebProgressChange(int fortschritt, int maximum);
    // WebStop: the page's loading was stopped.
    void WebStop();

    // The load test of one tick: true when the page has just become completely loaded (the caller
    // then runs the completion). NachTest ends the tick unless the page closed itself meanwhile.
    bool Testen();
    void NachTest();

    // Whether the progress bar and the time-out label are to be seen.
    bool LadenSichtbar() const { return ladenSichtbar_; }
    void LadenVerbergen() { ladenSichtbar_ = false; }

    bool AllesGeladen = true;
    bool DokumentGeladen = false;
    int NavigationsZaehler = 0;
    int Fortschritt = 0;
    int FortschrittMax = 0;
    int VorFortschritt = 0;
    int VorFortschrittMax = 0;
    int64_t FortschrittZeit = 0;

private:
    common::Clock& uhr_;
    bool ladenSichtbar_ = false;
};

// Which of the engine's requests count for the progress: documents, style sheets, scripts, images,
// media and fonts. XHR, fetch, WebSocket and event streams do not: a polling page would never end.
bool AnfrageZaehlt(const std::wstring& typ);

// The engine's page events as control events of one page.
class LadeEreignisse {
public:
    explicit LadeEreignisse(TLadeZustand& zustand) : z_(zustand) {}

    void LadenBegonnen(bool oben);
    void Navigiert(bool oben, const std::wstring& url);
    void Geladen(bool oben);
    // A frame stopped loading (the browser's stop, not the page's stop operation).
    void Gestoppt(bool oben);
    void AnfrageBegonnen(bool oben, const std::wstring& typ);
    void AnfrageFertig(const std::wstring& typ);

    int Begonnen() const { return begonnen_; }
    int Fertig() const { return fertig_; }

private:
    void Melden();
    // Until the page goes anywhere but its first about:blank, its top document's events are held
    // back: that document is no navigation.
    bool Anfang(bool oben);

    TLadeZustand& z_;
    bool anfang_ = true;
    bool begonnenOffen_ = false;  // a top start of loading held back at the beginning
    // The top document loads: its own load counts as one open item of the progress (as does a
    // frame's), so that the progress never reads (0, 0) before the parser has asked for the
    // document's resources. Every event of loading is a progress report.
    bool obenLaedt_ = false;
    bool obenNavigiert_ = false;  // the top document was replaced since its start of loading
    int begonnen_ = 0, fertig_ = 0;
};

}  // namespace tx::webmodule
