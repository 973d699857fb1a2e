/*
 * Keeps the open pages in order with one of them active, and works out where each goes in the
 * window. Pages are addressed by index, which shifts when an earlier page closes, or by id, which
 * stays with the page; an id of 0 and an index of -1 mean none. AnordnungBerechnen uses no list
 * and only returns placement steps for the caller to carry out in order.
 */
#include "webmodule/seitenliste.h"

#include "common/deutsch.h"

namespace tx::webmodule {

SeitenId TSeitenListe::IdVon(int index) const {
    return index >= 0 && index < Anzahl() ? seiten_[static_cast<size_t>(index)].id : 0;
}

int TSeitenListe::Anhaengen(const std::wstring& name) {
    // Named pages count too, so the number in a default name can skip values. The new page becomes
    // the active one.
    ++zaehler_;
    seiten_.push_back({naechsteId_++, name.empty() ? L"Browser " + std::to_wstring(zaehler_) : name});
    aktiv_ = Anzahl() - 1;
    return aktiv_;
}

// Returns the new active index, or -1 for an invalid index or an emptied list. With four pages and
// 2 active, closing 2 keeps 2, now the former 3; closing 0 gives 1. Closing 3 while it is active
// gives 2.
int TSeitenListe::Entfernen(int index) {
    if (index < 0 || index >= Anzahl()) return -1;
    const int letzter = Anzahl() - 1;
    if (aktiv_ == index)
        aktiv_ = index < letzter ? index : index - 1;  // the follower moves into the closed page's place
    else if (aktiv_ > index)
        --aktiv_;
    seiten_.erase(seiten_.begin() + index);
    if (seiten_.empty()) aktiv_ = -1;
    return aktiv_;
}

void TSeitenListe::Aktivieren(int index) {
    if (index >= 0 && index < Anzahl()) aktiv_ = index;
}

void TSeitenListe::NameSetzen(int index, const std::wstring& name) {
    if (index >= 0 && index < Anzahl()) seiten_[static_cast<size_t>(index)].name = name;
}

// Takes the lowest free number: with "A.1" and "A.3" open, the next window of "A" is "A.2".
std::wstring FensterName(const TSeitenListe& liste, const std::wstring& oeffner) {
    for (int n = 1;; ++n) {
        std::wstring name = oeffner + L"." + std::to_wstring(n);
        if (liste.BrowserIndex(name) < 0) return name;
    }
}

// Compares case exactly, unlike WebVonName. The first of several equal names wins.
int TSeitenListe::BrowserIndex(std::wstring_view name) const {
    for (int i = 0; i < Anzahl(); ++i)
        if (seiten_[static_cast<size_t>(i)].name == name) return i;
    return -1;
}

SeitenId TSeitenListe::WebVonName(std::wstring_view name) const {
    const std::wstring gesucht = common::GrossSchreiben(name);
    for (const SeitenEintrag& s : seiten_)
        if (common::GrossSchreiben(s.name) == gesucht) return s.id;
    return 0;
}

int TSeitenListe::BrowserIndexVonWeb(SeitenId id) const {
    for (int i = 0; i < Anzahl(); ++i)
        if (id != 0 && seiten_[static_cast<size_t>(i)].id == id) return i;
    return -1;
}

namespace {

constexpr const wchar_t* kAnordnungen[] = {L"Einzeln", L"Nebeneinander", L"Untereinander", L"Kacheln"};

// The smallest c with c × c ≥ n.
int WurzelAufgerundet(int n) {
    // For n = 5 the result is 3, since 2 × 2 is too small.
    int c = 0;
    while (c * c < n) ++c;
    return c;
}

}  // namespace

std::wstring AnordnungsName(int anordnung) { return anordnung >= 0 && anordnung < 4 ? kAnordnungen[anordnung] : L""; }

std::optional<int> AnordnungVonName(std::wstring_view name) {
    for (int a = 0; a < 4; ++a)
        if (name == kAnordnungen[a]) return a;
    return std::nullopt;
}

// Integer division leaves any remainder unused at the right or lower edge. Without pages there are
// no steps, which also avoids dividing by 0.
std::vector<PlatzSchritt> AnordnungBerechnen(int anordnung, int breite, int hoehe, int anzahl, int aktiv) {
    std::vector<PlatzSchritt> schritte;
    if (anzahl <= 0) return schritte;
    switch (anordnung) {
        case Einzeln:
            for (int j = anzahl - 1; j >= 0; --j) schritte.push_back({j, {0, 0, breite, hoehe}});
            // The active page gets a second step, so it is the last one placed.
            if (aktiv >= 0 && aktiv < anzahl) schritte.push_back({aktiv, {0, 0, breite, hoehe}});
            break;
        case Nebeneinander: {
            const int w = breite / anzahl;
            for (int j = anzahl - 1; j >= 0; --j) schritte.push_back({j, {w * j, 0, w, hoehe}});
            break;
        }
        case Untereinander: {
            const int h = hoehe / anzahl;
            for (int j = anzahl - 1; j >= 0; --j) schritte.push_back({j, {0, h * j, breite, h}});
            break;
        }
        case Kacheln: {
            int zeilen, spalten;
            // The longer side gets more tiles. Five pages in 1200 by 800 make 3 columns and 2 rows
            // of 400 by 400, with page 4 at (400, 400); in 800 by 1200 they make 3 rows and 2
            // columns.
            if (breite < hoehe) {
                zeilen = WurzelAufgerundet(anzahl);
                spalten = (anzahl + zeilen - 1) / zeilen;
            } else {
                spalten = WurzelAufgerundet(anzahl);
                zeilen = (anzahl + spalten - 1) / spalten;
            }
            const int w = breite / spalten, h = hoehe / zeilen;
            for (int j = 0; j < anzahl; ++j) schritte.push_back({j, {w * (j % spalten), h * (j / spalten), w, h}});
            break;
        }
        default: break;
    }
    return schritte;
}

}  // namespace tx::webmodule
