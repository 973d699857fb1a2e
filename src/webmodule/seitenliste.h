#pragma once
// The pages of the web module as a list: names, the active page, lookups, and how the four
// arrangements lay the pages out in the main window's panel. The windows themselves are the glue's.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tx::webmodule {

// A page's id: never reused while the module runs; 0 names no page.
using SeitenId = uint64_t;

struct SeitenEintrag {
    SeitenId id = 0;
    std::wstring name;
};

class TSeitenListe {
public:
    int Anzahl() const { return static_cast<int>(seiten_.size()); }
    // The active page, -1 while the list is empty.
    int AktiverIndex() const { return aktiv_; }
    SeitenId AktiveSeite() const { return aktiv_ >= 0 ? seiten_[static_cast<size_t>(aktiv_)].id : 0; }
    // Pages created since the start, named or not.
    int BrowserZaehler() const { return zaehler_; }
    const std::vector<SeitenEintrag>& Eintraege() const { return seiten_; }
    SeitenId IdVon(int index) const;

    // Appends a new page named `name`, or "Browser " + (BrowserZaehler + 1) when it is empty; the new
    // page becomes the active one. Its index.
    int Anhaengen(const std::wstring& name);
    // Removes the page at `index` and moves the active index as a closed page moves it: to the page
    // that followed the closed active one (to the one before it when it was the last), one down when
    // the active page lay after the closed one. The new active index; -1 and nothing changed for an
    // index outside the list.
    int Entfernen(int index);
    // Makes the page at `index` the active one; nothing for an index outside the list.
    void Aktivieren(int index);
    void NameSetzen(int index, const std::wstring& name);

    // The first page whose name equals `name` exactly, case included; -1 when none.
    int BrowserIndex(std::wstring_view name) const;
    // The first page whose name equals `name` without regard to case; 0 when none.
    SeitenId WebVonName(std::wstring_view name) const;
    int BrowserIndexVonWeb(SeitenId id) const;

private:
    std::vector<SeitenEintrag> seiten_;
    int aktiv_ = -1;
    int zaehler_ = 0;
    SeitenId naechsteId_ = 1;
};

// The name of a page that a site opens from the page `oeffner`: its name + "." + the smallest n >= 1
// that no page has as its exact name.
std::wstring FensterName(const TSeitenListe& liste, const std::wstring& oeffner);

// Arrangements of the pages.
enum TAnordnung : int { Einzeln = 0, Nebeneinander = 1, Untereinander = 2, Kacheln = 3 };

// "Einzeln", "Nebeneinander", "Untereinander" or "Kacheln"; empty for any other value.
std::wstring AnordnungsName(int anordnung);
// The arrangement of exactly that name, nothing for any other text.
std::optional<int> AnordnungVonName(std::wstring_view name);

struct Rechteck {
    int x = 0, y = 0, breite = 0, hoehe = 0;
    bool operator==(const Rechteck&) const = default;
};

// One step of laying out: the page at `index` is brought to the front and placed at `platz`.
struct PlatzSchritt {
    int index = 0;
    Rechteck platz;
    bool operator==(const PlatzSchritt&) const = default;
};

// The steps of an arrangement for `anzahl` pages in a panel of breite × hoehe, in the order they are
// carried out (the last page brought to the front lies on top). Einzeln ends by bringing the active
// page to the front once more. Empty for no page or an unknown arrangement.
std::vector<PlatzSchritt> AnordnungBerechnen(int anordnung, int breite, int hoehe, int anzahl, int aktiv);

}  // namespace tx::webmodule
