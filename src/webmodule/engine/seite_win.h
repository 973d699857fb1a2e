#pragma once
// One page of the browser (a page target): navigation, its documents and their script world "kx",
// input, pictures and events. Created by Browser; a site's own windows become pages too.

#include <winsock2.h>
#include <windows.h>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "webmodule/engine/eingabe.h"
#include "webmodule/engine/json_wert.h"
#include "webmodule/engine/koordinaten.h"
#include "webmodule/engine/protokoll.h"

namespace tx::webmodule {

class Browser;
class SeitenAnsicht;

struct SeitenEreignis {
    enum class Art {
        LadenBegonnen,    // a frame starts loading
        Navigiert,        // a frame has a new document (url)
        Geladen,          // a frame's load event
        Gestoppt,         // a frame stopped loading
        AnfrageBegonnen,  // a request (url, typ)
        AnfrageFertig,    // a request finished or failed (url, typ)
        FensterOeffnen,   // the site opens a window (url)
        Dialog,           // alert, confirm or prompt, answered at once (typ, text)
        Bindung,          // the page script reported (text: its JSON)
        Weg               // the page is gone: closed by the site, crashed, or the browser lost (text)
    };
    Art art;
    std::string frame;
    bool oben = false;  // the page's top frame
    std::wstring url, typ, text;
};

// A document of the page: the top one or a frame's, with its "kx" world and its place in the top viewport.
struct Dokument {
    std::string frameId;
    std::string sitzung;  // the session the frame belongs to (its own for an out-of-process frame)
    int64_t kontext = 0;  // execution context of the world "kx" when the list was made; 0 while there is none
    Punkt versatz;        // CSS pixels from the top viewport's origin
    std::wstring url;
};

class Seite {
public:
    Seite(Browser& browser, std::string zielId, std::string sitzung, int nummer);
    ~Seite();
    Seite(const Seite&) = delete;
    Seite& operator=(const Seite&) = delete;

    const std::string& ZielId() const { return zielId_; }
    const std::string& Sitzung() const { return sitzung_; }
    int Nummer() const { return nummer_; }
    const std::string& OeffnerId() const { return oeffnerId_; }
    bool Weg() const { return weg_; }

    // Navigation; false with the browser's error text (e.g. net::ERR_CONNECTION_REFUSED). The browser
    // answers once the server has; NavigationStarten does not wait for that.
    bool Navigieren(const std::wstring& url, std::wstring* fehler = nullptr);
    void NavigationStarten(const std::wstring& url);
    bool Neuladen();
    bool Stoppen();
    // One step in the history; nothing (false) at its ends. The about:blank the page was made with is
    // not part of it.
    bool Zurueck();
    bool Vor();
    void Schliessen();
    // The top frame's URL (on an error page the one that could not be reached) and the title.
    std::wstring Url() const { return url_; }
    std::wstring Titel();

    // The viewport in view pixels and the zoom (10 to 1000 %): the page is laid out at
    // breite × 100 / zoom CSS pixels and drawn at the view's size.
    void Ansicht(int breite, int hoehe);
    int Breite() const { return breite_; }
    int Hoehe() const { return hoehe_; }
    // Sets the zoom within its range; the value given is kept as it was written.
    void ZoomSetzen(int prozent);
    // The zoom applied.
    int Zoom() const { return zoom_; }
    // The zoom last written, before it was brought into its range (100 at first).
    int GeschriebenerZoom() const { return zoomGeschrieben_; }
    bool UserAgent(const std::wstring& agent);
    bool Blockieren(bool bilder, bool medien);
    bool CacheAus(bool aus);

    // The documents depth first, each before its frames in frame-element order. Without `mitVersatz`
    // the frames' offsets stay 0 where the order does not need the frame elements (a frame without
    // sibling frames): for collecting what the documents hold, one round trip less per step.
    std::vector<Dokument> Dokumente(bool mitVersatz = true);
    Dokument ObersteDokument();
    // A script in a document's world "kx"; the value as JSON, nothing on an error (its text in `fehler`).
    std::optional<JsonWert> Auswerten(const Dokument& d, const std::string& ausdruck, std::wstring* fehler = nullptr);
    // The document has a world, still the one it had when the list was made (not replaced by a navigation).
    bool WeltBesteht(const Dokument& d) const;
    std::optional<JsonWert> Aufrufen(const Dokument& d, const std::string& funktion,
                                     const std::vector<JsonWert>& argumente, std::wstring* fehler = nullptr);
    // The same call in each of the documents, sent together; the values in the documents' order.
    std::vector<std::optional<JsonWert>> AufrufenInAllen(const std::vector<Dokument>& dokumente,
                                                         const std::string& funktion,
                                                         const std::vector<JsonWert>& argumente = {});
    // As AufrufenInAllen, with each document's own arguments.
    std::vector<std::optional<JsonWert>> AufrufenJeDokument(const std::vector<Dokument>& dokumente,
                                                            const std::string& funktion,
                                                            const std::vector<std::vector<JsonWert>>& argumente);

    // Input as the view forwards it (not awaited) or as a command gives it (awaited).
    void EingabeSenden(const EingabeEreignis& e);
    bool Eingabe(const EingabeEreignis& e);
    bool TextEinfuegen(const std::wstring& text);
    // An editing command: "selectAll", "unselect", "delete" ...
    bool Bearbeiten(const std::string& befehl);

    // Pictures: the viewport (as PNG or JPEG), the whole page at a scale (for printing), the page as MHTML.
    std::optional<std::string> Bildschirmfoto(const char* format = "png", int qualitaet = 100,
                                              int64_t frist = kAufrufFrist);
    std::optional<std::string> GanzeSeite(double skala = 1, const char* format = "png");
    std::optional<std::string> Mhtml();

    // A document point on the screen: through the view's position, with or without the frames' offsets.
    std::optional<BildschirmPunkt> SeiteZuBildschirm(const Dokument& d, Punkt punkt, bool mitFrames) const;

    std::function<void(const SeitenEreignis&)> beiEreignis;

    // For the view.
    void AnsichtSetzen(SeitenAnsicht* ansicht) { ansicht_ = ansicht; }
    SeitenAnsicht* AnsichtFenster() const { return ansicht_; }
    void ScreencastStarten(int breite, int hoehe);
    void ScreencastStoppen();
    uint64_t Generation() const { return generation_; }

private:
    friend class Browser;
    friend class SeitenAnsicht;
    void Einrichten(const std::string& sitzung, bool frame);
    void Ereignis(const CdpEreignis& e);
    void Melden(SeitenEreignis e);
    void WegMelden(const std::wstring& grund);
    void GeraetemasseSenden();
    void BlockierungSenden(const std::string& sitzung);
    std::optional<JsonWert> Ergebnis(const CdpAntwort& a, std::wstring* fehler);

    Browser& browser_;
    std::string zielId_, sitzung_, oeffnerId_;
    int nummer_;
    bool weg_ = false;
    bool angehalten_ = false;  // the top frame has stopped loading at least once
    std::wstring url_ = L"about:blank";
    // The address of the top frame's document request that no frameNavigated has confirmed yet. The
    // browser sometimes leaves that event out (seen right after a page was made); the load then stands
    // in for it.
    std::wstring offeneDokumentUrl_;
    std::wstring userAgent_;
    int breite_ = 800, hoehe_ = 600, zoom_ = 100, zoomGeschrieben_ = 100;
    bool bilderBlockiert_ = false, medienBlockiert_ = false;
    std::set<std::string> sitzungen_;  // the page's session and those of its out-of-process frames
    struct Kontext {
        int64_t id = 0;         // unique within its renderer process only
        std::string eindeutig;  // unique across processes
        std::string sitzung;
    };
    std::optional<Kontext> KontextVon(const std::string& frame, int64_t warten);
    std::map<std::string, Kontext> kontexte_;           // frame id -> context of "kx"
    std::map<std::string, std::string> kontextFrames_;  // unique context id -> frame id
    std::map<std::string, std::string> frameSitzung_;   // frame id -> session of an out-of-process frame
    std::map<std::string, std::string> anfrageTypen_;   // request id -> resource type
    std::set<std::string> domAn_;                       // sessions with the DOM domain enabled
    SeitenAnsicht* ansicht_ = nullptr;
    bool screencast_ = false;
    int castBreite_ = 0, castHoehe_ = 0;  // the size the screencast was started with
    uint64_t generation_ = 0;
};

}  // namespace tx::webmodule
