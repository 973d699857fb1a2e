// The rules of the help pages that need no window: the topic key of whatever lies under the mouse,
// the page files and their redirects, where a save goes, and the page writer (RTF).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tx::shell {

// ---- topic keys ------------------------------------------------------------------------------------

// What the key of one of the program's own controls is built from.
struct EigeneStelle {
    // The designed names from the form (its class name without the leading "T") down to the deepest
    // named control at the point; a label at the point is the last name.
    std::vector<std::wstring> namen;
    std::wstring formKlasse;             // the class of the top-level window
    bool designerMenueSichtbar = false;  // the editor shows its designer menu
    std::wstring webPanelKlasse;         // the nearest parent panel whose class holds "TframeWeb_"
    std::wstring webBefehl;              // that panel's current command ("Web_Größe" …)
};

// The topic key of a control of the program; nullopt over the context-help window itself.
std::optional<std::wstring> EigenerSchluessel(const EigeneStelle& stelle);

// The topic key of another program's window from its class and the classes of its owners or parents,
// child first: "Main" unless it is the web module's window.
std::wstring FremderSchluessel(const std::vector<std::wstring>& klassen);

// The name a form counts as in a key: its class name without the leading "T".
std::wstring FormSchluesselName(const std::wstring& klasse);

// ---- page files -----------------------------------------------------------------------------------

inline constexpr wchar_t kSeitenEndung[] = L".rtf";
// At most this much of a page file is read to look for its redirect line.
inline constexpr size_t kVerweisLeseGrenze = 4096;

// A page name that may stand in a redirect or in `editLink`: 1 to 64 characters of A–Z, a–z, 0–9,
// "_" and "-". Anything else could name a path outside the help folder.
bool GueltigerVerweis(std::wstring_view name);

// The redirect of a page file from its first bytes: the text after "Link=" on the first line.
struct VerweisZeile {
    bool istVerweis = false;  // the first line begins with "Link="
    std::wstring name;        // the name after it, only when valid
    bool gueltig = false;     // the name is a valid page name
};
VerweisZeile VerweisLesen(std::string_view anfang);

// The whole redirect file for a page name: one ASCII line with CRLF.
std::string VerweisDatei(const std::wstring& name);

// The file of a page name in the help folder (which ends with a backslash).
std::wstring SeitenDatei(const std::wstring& ordner, const std::wstring& seite);

// Where `HilfeSpeichern` puts the open page.
struct SpeicherZiel {
    enum Art {
        Keins,               // no target: the save dialog (never on the mouse path)
        Datei,               // save the document to `datei`
        Verweis,             // write the redirect to `datei`, then show the linked page
        UngueltigerVerweis,  // the link names no valid page: nothing is written
    } art = Keins;
    std::wstring datei;
};
struct SpeicherLage {
    bool aufKontextFenster = true;                // the editor sits on the context-help window
    std::wstring ordner;                          // the help folder
    std::wstring thema, seite, verweis, geladen;  // topic, page name, link, the file loaded last
};
// `verweisSeiteExistiert`: the link is valid and its page file exists.
SpeicherZiel SpeicherZielWaehlen(const SpeicherLage& lage, bool verweisSeiteExistiert);

// The same file name, as Windows compares names (letters without regard to case).
bool GleicheDatei(const std::wstring& a, const std::wstring& b);

// ---- paragraph commands ---------------------------------------------------------------------------

inline constexpr int kEinzugSchritt = 300;  // 20 pixels in twips
inline constexpr int kEinzugHoechstens = 3000;
// The start indent after "vergrößern" (+1) or "verkleinern" (-1), kept between 0 and 3000 twips.
int EinzugNach(int twips, int richtung);

// Alignment values of the frame: 0 left, 1 right, 2 centre, 3 justified.
enum Ausrichtung : int { AusrichtungLinks = 0, AusrichtungRechts = 1, AusrichtungMitte = 2, AusrichtungBlock = 3 };

// ---- the page writer --------------------------------------------------------------------------------

// Colours as 0x00BBGGRR.
struct RtfZeichen {
    std::wstring schrift = L"Tahoma";
    int halbpunkte = 16;  // size in half points
    bool fett = false, kursiv = false, unterstrichen = false;
    std::optional<uint32_t> farbe;        // none: automatic
    std::optional<uint32_t> hintergrund;  // none: no background
    bool operator==(const RtfZeichen&) const = default;
};

// A picture of a page as its RTF picture group carries it.
struct RtfBild {
    enum Art {
        Dib,  // a packed device-independent bitmap: header, colours, pixels ("\\dibitmap0")
        Emf,  // an enhanced metafile ("\\emfblip")
    } art = Dib;
    std::string daten;
    int breite = 0, hoehe = 0;          // pixels of a bitmap; 0.01 mm of a metafile's frame
    int zielBreite = 0, zielHoehe = 0;  // twips as shown
    bool operator==(const RtfBild&) const = default;
};

struct RtfLauf {
    std::wstring text;  // no paragraph marks; U+000B is a line break, U+0009 a tab
    RtfZeichen zeichen;
    std::optional<RtfBild> bild;  // a picture stands alone in its run; its text is not written
};

struct RtfAbsatz {
    int ausrichtung = AusrichtungLinks;
    int startEinzug = 0;  // twips: the first line's indent
    int versatz = 0;      // twips: the other lines' indent relative to the first
    int rahmenUnten = 0;  // twips; 0: no bottom border
    std::optional<uint32_t> rahmenFarbe;
    std::optional<uint32_t> hintergrund;  // "Zeilenfarbe": the paragraph's whole width
    std::vector<RtfLauf> laeufe;
    RtfZeichen marke;  // the character format of the paragraph mark
};

// The document as RTF. Every paragraph ends with its mark, the last one too: a reader takes the format
// of the document's final mark from it and makes no new paragraph of it.
std::string RtfSchreiben(const std::vector<RtfAbsatz>& absaetze);

// A document of nothing but the picture, to be put in where the caret stands.
std::string RtfBildDokument(const RtfBild& bild);

// For a reader that takes a bitmap's pixels 4 bytes behind its 40-byte header (Wine's): the RTF with 4
// bytes put in after the header of each such "\\dibitmap" picture, so that it reads them where they are.
std::string BitmapsVersetzen(std::string_view rtf);

// A bitmap from a packed DIB as other programs put it on the clipboard (any header from 40 bytes on):
// nullopt when its header, colours or pixels do not fit the bytes. Headers beyond the first 40 bytes
// are cut to those, as every reader knows them.
std::optional<RtfBild> DibBild(std::string_view dib);

}  // namespace tx::shell
