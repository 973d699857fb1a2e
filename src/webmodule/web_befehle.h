#pragma once
// What the web command interpreter reads from a request's arguments without a browser: yes/no, the
// element criteria and actions, the address of Web_Öffnen and the file of Web_Bild.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tx::webmodule {

// Exactly "Ja" is yes.
bool JaNein(const std::wstring& text);

// One element criterion in use: its value and its two flags.
struct ElementKriterium {
    std::wstring wert;
    bool gross = false;  // case-sensitive
    bool ganz = false;   // complete match
    bool operator==(const ElementKriterium&) const = default;
};

inline constexpr size_t kKriterienAnzahl = 25;
// The 25 criteria in the order of the protocol; nothing for a criterion not in use.
using ElementSuchDaten = std::array<std::optional<ElementKriterium>, kKriterienAnzahl>;

// The names of the criteria, which are also the names of the properties a query reads.
const std::array<const wchar_t*, kKriterienAnzahl>& KriterienNamen();

// The criteria from the arguments A2 to A26 (`argumente[0]` is A2), with the flags of A28 and A29: an
// empty argument leaves its criterion unused, "«leer»" stands for the empty text.
ElementSuchDaten KriterienLesen(const std::vector<std::wstring>& argumente, const std::wstring& gross,
                                const std::wstring& ganz);

// One entry of an element's option list.
struct TItem {
    std::wstring Wert, Text;
    bool operator==(const TItem&) const = default;
};

// A snapshot of an element: its document, its 25 values as text (nothing where a read failed) and
// its option list.
inline constexpr size_t kSchnappschussWerte = 25;
struct TElemente {
    std::string Frame;
    std::array<std::optional<std::wstring>, kSchnappschussWerte> Werte;
    std::vector<TItem> Items;
};
// The names of a snapshot's values, in their order (Form … Count, IsReady).
const std::array<const wchar_t*, kSchnappschussWerte>& SchnappschussNamen();

// The new value of Web_Element_Anpassen: "«leer»" stands for the empty text.
std::wstring NeuerWert(const std::wstring& a30);

// The element actions in the order they are applied.
enum class ElementAktion { Value, Index, Fokus, ScrollIntoView, HScrollPos, VScrollPos, Checked, Klick, Event };
// The action that A27 names, compared exactly; nothing for any other text.
std::optional<ElementAktion> ElementAktionVon(const std::wstring& a27);
// The action's key for the page script.
const char* AktionsSchluessel(ElementAktion a);

// What Web_Größe does with the main window and its pages.
struct GroessenPlan {
    enum class Zustand { Bleibt, Minimiert, Normal, Maximiert } zustand = Zustand::Bleibt;
    bool rahmen = false;   // a sizeable border, else none
    bool menue = false;    // the main window's menu
    bool adresse = false;  // each page's title bar
    bool status = false;   // each page's status bar
    bool vorne = false;    // the window is brought to the front
    bool operator==(const GroessenPlan&) const = default;
};
// From A1 size, A2 border, A3 menu, A4 address bar, A5 status bar.
GroessenPlan GroessePlanen(const std::wstring& groesse, const std::wstring& rahmen, const std::wstring& menue,
                           const std::wstring& adresse, const std::wstring& status);

// The address Web_Öffnen and the address field load: a file path becomes a file URL through
// `dateiUrl`; a text without a scheme gets "http://"; anything else stays as it is.
std::wstring AdresseVon(const std::wstring& eingabe, const std::function<std::wstring(const std::wstring&)>& dateiUrl);

// A file URL for a path of the host (/tmp/a b.html) or of Windows (C:\a\b.html): backslashes become
// slashes, and what a URL path cannot hold is written as UTF-8 with "%".
std::wstring DateiUrl(const std::wstring& pfad);

// The file of Web_Bild in `ordner` (with its trailing backslash): the time "hh:nn:ss" without its
// colons as a number, counted up while a file of that number exists.
std::wstring WebBildDatei(const std::wstring& ordner, const std::wstring& uhrzeit,
                          const std::function<bool(const std::wstring&)>& existiert);

// Printing cuts the page's full rendering into pages: strips of the picture, top to bottom.
struct DruckStreifen {
    int oben = 0, hoehe = 0;
    bool operator==(const DruckStreifen&) const = default;
};
// The strips of a picture `bildHoehe` pixels high when a page takes `seitenHoehe` of them; an empty
// picture still gives one (empty) page.
std::vector<DruckStreifen> DruckSeitenTeilen(int bildHoehe, int seitenHoehe);
// The footer of a printed page: "Seite p von P".
std::wstring SeitenZaehler(int seite, int seiten);
// The file name the Save-As dialog proposes for a page title: what a file name cannot hold becomes
// "_", and a title with nothing left gives "Webseite".
std::wstring DateinameAusTitel(const std::wstring& titel);

}  // namespace tx::webmodule
