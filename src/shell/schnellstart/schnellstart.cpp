/*
 * Keeps the quick-start collection in step with its file and with the bar on screen, and starts
 * the links in it. Lines read from a file become entries, SchnellStartModellBauen turns these into
 * categories and buttons and notes in each entry where it is shown, and later lookups go through
 * these noted places. After a button is moved the places have to be updated with
 * SchnellStartEintragVerschoben before SchnellStartEintraegeUebernehmen rebuilds the list from the
 * model, otherwise entries are matched to the wrong buttons. The remaining functions work out
 * size, position, hotkeys and start texts from the same entries.
 */
#include "shell/schnellstart/schnellstart.h"

#include <algorithm>

#include "common/deutsch.h"
#include "common/textdatei.h"
#include "common/zahlen.h"
#include "interpreter/kern/platform.h"
#include "interpreter/kern/wiedergabe.h"
#include "interpreter/system/dateipfad.h"
#include "interpreter/system/startzeile.h"

namespace tx::shell {

using namespace tx::common;
using interpreter::Prg;

namespace {

// Lines of one entry after its header line.
constexpr size_t kEintragZeilen = 12;

int32_t Zahl(const std::wstring& text, int32_t vorgabe) { return GanzzahlLesen(text).value_or(vorgabe); }

// The program's truth words are tried first, then a number, where 0 is false and 2 or -1 is true.
// Nothing is returned for other text, which lets SchnellStartLesen reject the file instead of
// guessing.
std::optional<bool> Wahrheit(const std::wstring& text) {
    const auto& prg = Prg();
    for (const auto& w : prg.WahrWoerter)
        if (GleichOhneGrossKlein(w, text)) return true;
    for (const auto& w : prg.FalschWoerter)
        if (GleichOhneGrossKlein(w, text)) return false;
    if (const auto n = GanzzahlLesen(text)) return *n != 0;
    return std::nullopt;
}

// Writes the first word of each list, which Wahrheit accepts again as long as the lists still
// contain it. Both lists must have at least one word.
std::wstring Wort(bool wert) { return wert ? Prg().WahrWoerter[0] : Prg().FalschWoerter[0]; }

std::wstring Kopf(size_t i) { return L"[" + std::to_wstring(i) + L"]"; }

// The first line from `ab` on that is the header of entry i.
std::optional<size_t> KopfSuchen(const std::vector<std::wstring>& zeilen, size_t ab, size_t i) {
    const std::wstring kopf = Kopf(i);
    for (size_t l = ab; l < zeilen.size(); ++l)
        if (GleichOhneGrossKlein(zeilen[l], kopf)) return l;
    return std::nullopt;
}

}  // namespace

// Kategorie and Button are left out because they only say where the bar shows the entry; building
// the model does not make an entry differ from its stored copy.
bool TSchnellStartEintrag::operator==(const TSchnellStartEintrag& o) const {
    return Bezeichnung == o.Bezeichnung && Verknuepfung == o.Verknuepfung && HotKey.Bezeichnung == o.HotKey.Bezeichnung &&
           HotKey.Code == o.HotKey.Code && HotKey.Shift == o.HotKey.Shift && HotKey.Strg == o.HotKey.Strg &&
           HotKey.Alt == o.HotKey.Alt && Farbe1 == o.Farbe1 && Farbe2 == o.Farbe2 && SchriftFarbe == o.SchriftFarbe &&
           IsKategorie == o.IsKategorie && Eingeklappt == o.Eingeklappt;
}

TSchnellStart& SchnellStart() {
    static TSchnellStart s;
    return s;
}

std::optional<TSchnellStart> SchnellStartLesen(const std::vector<std::wstring>& zeilen) {
    if (zeilen.size() < 6) return std::nullopt;
    TSchnellStart s;
    // An unreadable width becomes 200, a readable but small one such as 10 becomes 25.
    s.Breite = std::max(Zahl(zeilen[0], 200), 25);
    s.Hoehe = Zahl(zeilen[1], 0);
    // Heights under 50 are not raised but switched to automatic, so a stored 30 becomes 0.
    if (s.Hoehe < 50) s.Hoehe = 0;
    s.HoeheMin = std::max(Zahl(zeilen[2], 50), 50);
    s.HoeheMax = std::max(Zahl(zeilen[3], 800), 50);
    // Font size and transparency are kept as stored; SchnellStartSchriftGroesse and
    // SchnellStartAlpha limit them when they are applied.
    s.SchriftGroesse = Zahl(zeilen[4], 10);
    s.Transparenz = Zahl(zeilen[5], 0);

    // Each header is looked for after the entry before it, so that a caption or a link that reads like
    // a header is never taken for one.
    size_t ab = 6;
    // Entries are numbered from 0 without gaps, and the first missing number ends the reading:
    // with [0], [1] and [3] only two entries are taken.
    for (size_t i = 0;; ++i) {
        const auto kopf = KopfSuchen(zeilen, ab, i);
        if (!kopf) break;
        const size_t l = *kopf;
        // The subtraction cannot wrap because l is a valid index. A header at index 6 needs at
        // least 19 lines in total: 19 - 6 - 1 = 12.
        if (zeilen.size() - l - 1 < kEintragZeilen) return std::nullopt;
        const auto z = [&](size_t n) -> const std::wstring& { return zeilen[l + n]; };
        TSchnellStartEintrag e;
        e.Bezeichnung = z(1);
        e.Verknuepfung = z(2);
        e.HotKey.Bezeichnung = z(3);
        // An unreadable key code becomes -2, which SchnellStartHotkeyEintrag never matches because
        // it requires a code above 0.
        e.HotKey.Code = Zahl(z(4), -2);
        const auto shift = Wahrheit(z(5)), strg = Wahrheit(z(6)), alt = Wahrheit(z(7));
        e.Farbe1 = Zahl(z(8), kSchnellStartFarbe1);
        e.Farbe2 = Zahl(z(9), kSchnellStartFarbe2);
        e.SchriftFarbe = Zahl(z(10), kSchnellStartSchriftFarbe);
        const auto kategorie = Wahrheit(z(11)), eingeklappt = Wahrheit(z(12));
        // Numbers fall back to defaults, but one unreadable truth word discards the whole
        // collection, including the entries already read.
        if (!shift || !strg || !alt || !kategorie || !eingeklappt) return std::nullopt;
        e.HotKey.Shift = *shift;
        e.HotKey.Strg = *strg;
        e.HotKey.Alt = *alt;
        e.IsKategorie = *kategorie;
        e.Eingeklappt = *eingeklappt;
        s.Eintraege.push_back(std::move(e));
        // Continues behind the twelve lines of this entry: a header at 6 moves the search to 19.
        // Extra lines before the next header are skipped.
        ab = l + 1 + kEintragZeilen;
    }
    return s;
}

std::vector<std::wstring> SchnellStartZeilen(const TSchnellStart& s) {
    std::vector<std::wstring> z;
    // Six settings lines, then thirteen per entry: the header and its twelve values. The order
    // below has to match the positions z(1) to z(12) in SchnellStartLesen, and a new line also
    // changes kEintragZeilen.
    z.reserve(6 + s.Eintraege.size() * 13);
    for (int32_t n : {s.Breite, s.Hoehe, s.HoeheMin, s.HoeheMax, s.SchriftGroesse, s.Transparenz})
        z.push_back(std::to_wstring(n));
    for (size_t i = 0; i < s.Eintraege.size(); ++i) {
        const TSchnellStartEintrag& e = s.Eintraege[i];
        z.push_back(Kopf(i));
        z.push_back(e.Bezeichnung);
        z.push_back(e.Verknuepfung);
        z.push_back(e.HotKey.Bezeichnung);
        z.push_back(std::to_wstring(e.HotKey.Code));
        z.push_back(Wort(e.HotKey.Shift));
        z.push_back(Wort(e.HotKey.Strg));
        z.push_back(Wort(e.HotKey.Alt));
        z.push_back(std::to_wstring(e.Farbe1));
        z.push_back(std::to_wstring(e.Farbe2));
        z.push_back(std::to_wstring(e.SchriftFarbe));
        z.push_back(Wort(e.IsKategorie));
        z.push_back(Wort(e.Eingeklappt));
    }
    return z;
}

LadeErgebnis SchnellStartLaden(TSchnellStart& s, const std::wstring& datei) {
    if (datei.empty()) {
        TSchnellStart neu;
        // The defaults replace everything else, so the file name is carried over by hand.
        neu.SammlungsDatei = s.SammlungsDatei;
        s = std::move(neu);
        return LadeErgebnis::Vorgaben;
    }
    // The trial opening separates a file that cannot be opened, reported as Fehlt, from one that
    // opens but cannot be read or understood, reported as Fehler.
    std::ifstream probe;
    if (!DateiZumLesenOeffnen(datei, probe)) return LadeErgebnis::Fehlt;
    probe.close();
    const auto zeilen = TextDateiZeilenLesen(datei);
    if (!zeilen) return LadeErgebnis::Fehler;
    auto gelesen = SchnellStartLesen(*zeilen);
    if (!gelesen) return LadeErgebnis::Fehler;
    // SchnellStartLesen leaves the file name empty, so it is set before the whole collection is
    // replaced.
    gelesen->SammlungsDatei = datei;
    s = std::move(*gelesen);
    return LadeErgebnis::Geladen;
}

// The collection itself is not changed, so after saving under a new name the caller has to set
// SammlungsDatei.
bool SchnellStartSpeichern(const TSchnellStart& s, const std::wstring& datei) {
    return TextDateiSchreiben(datei, ZeilenVerbinden(SchnellStartZeilen(s)));
}

void SchnellStartModellBauen(TSchnellStart& s, ui::CategoryButtonsModel& modell) {
    modell.Clear();
    int kategorie = -1;
    for (TSchnellStartEintrag& e : s.Eintraege) {
        // Places from an earlier build are cleared first, because an entry not shown this time
        // would otherwise still be found at its old place. The entries button, category, button,
        // button get (-1,-1), (0,-1), (0,0) and (0,1).
        e.Kategorie = e.Button = -1;
        if (e.IsKategorie) {
            ui::Category c;
            c.caption = e.Bezeichnung;
            c.colour = static_cast<ui::Colour>(e.Farbe1);
            c.gradientColour = static_cast<ui::Colour>(e.Farbe2);
            c.textColour = static_cast<ui::Colour>(e.SchriftFarbe);
            c.collapsed = e.Eingeklappt != 0;
            kategorie = modell.AddCategory(c);
            e.Kategorie = kategorie;
        } else if (kategorie >= 0) {
            ui::CategoryButton b;
            b.caption = e.Bezeichnung;
            b.hint = e.Verknuepfung;
            e.Button = modell.AddButton(kategorie, b);
            e.Kategorie = kategorie;
        }
    }
}

// Builds a new list in three layers: unshown entries first, then each category of the model,
// followed directly by its buttons. That order is what lets SchnellStartModellBauen assign the
// buttons to the same categories again. An entry whose noted place the model lacks is not carried
// over.
void SchnellStartEintraegeUebernehmen(TSchnellStart& s, const ui::CategoryButtonsModel& modell) {
    std::vector<TSchnellStartEintrag> neu;
    for (const TSchnellStartEintrag& e : s.Eintraege)
        if (e.Kategorie < 0) neu.push_back(e);
    for (int c = 0; c < modell.CategoryCount(); ++c) {
        const int k = SchnellStartEintragIndex(s, {c, -1});
        // A category without an entry is passed over together with its buttons.
        if (k < 0) continue;
        neu.push_back(s.Eintraege[static_cast<size_t>(k)]);
        neu.back().IsKategorie = 1;
        neu.back().Eingeklappt = modell.CategoryAt(c)->collapsed ? 1 : 0;
        const int anzahl = static_cast<int>(modell.CategoryAt(c)->buttons.size());
        for (int b = 0; b < anzahl; ++b) {
            const int i = SchnellStartEintragIndex(s, {c, b});
            if (i < 0) continue;
            neu.push_back(s.Eintraege[static_cast<size_t>(i)]);
            neu.back().IsKategorie = 0;
        }
    }
    s.Eintraege = std::move(neu);
}

int SchnellStartEintragIndex(const TSchnellStart& s, ui::HitResult platz) {
    // Unshown entries hold -1 as category, so without this test a hit outside the bar would find
    // one of them.
    if (platz.category < 0) return -1;
    for (size_t i = 0; i < s.Eintraege.size(); ++i) {
        const TSchnellStartEintrag& e = s.Eintraege[i];
        if (e.Kategorie == platz.category && e.Button == std::max(platz.button, -1)) return static_cast<int>(i);
    }
    return -1;
}

void SchnellStartEintragVerschoben(TSchnellStart& s, ui::HitResult von, ui::HitResult nach) {
    const int bewegt = SchnellStartEintragIndex(s, von);
    if (bewegt < 0 || !nach.IsButton()) return;
    // Closes the gap at the old place, then opens one at the new place, so the target counts as an
    // index after the removal. Moving button 1 to 3 among four turns 2 into 1 and 3 into 2. Moving
    // 3 to 1 turns 1 into 2 and 2 into 3. The moved entry may be shifted along too, which does no
    // harm because its place is set last.
    for (TSchnellStartEintrag& e : s.Eintraege)
        if (e.Kategorie == von.category && e.Button > von.button) --e.Button;
    for (TSchnellStartEintrag& e : s.Eintraege)
        if (e.Kategorie == nach.category && e.Button >= nach.button) ++e.Button;
    s.Eintraege[static_cast<size_t>(bewegt)].Kategorie = nach.category;
    s.Eintraege[static_cast<size_t>(bewegt)].Button = nach.button;
}

SchnellStartGroesse SchnellStartHoeheAnpassen(TSchnellStart& s, const ui::CategoryButtonsModel& modell,
                                              int titelHoehe) {
    SchnellStartGroesse g;
    // A width of zero or less returns to 200, while 1 to 24 is raised to 25. The corrected value
    // is stored in the collection as well.
    if (s.Breite <= 0) s.Breite = 200;
    if (s.Breite < 25) s.Breite = 25;
    g.Breite = s.Breite;
    const int kategorien = modell.CategoryCount();
    // 64 bits: the settings come from a file and may be as large as 32 bits allow.
    long long h = s.Hoehe;
    // Only a height of zero or less is calculated; a positive one skips the minimum and maximum.
    // With a title of 20, headers of 18 and two collapsed categories this gives 26 + 21 + 21 + 6 =
    // 74, if the limits allow it.
    if (h <= 0) {
        h = titelHoehe + 6;
        for (int c = 0; c < kategorien; ++c)
            h += modell.CategoryAt(c)->collapsed ? modell.metrics.headerHeight + 3 : modell.CategoryHeight(c);
        if (kategorien > 0) h += 6;
        if (s.HoeheMin <= 0) s.HoeheMin = 25;
        if (s.HoeheMax <= 0) s.HoeheMax = 800;
        h = std::max<long long>(h, s.HoeheMin);
        // The maximum is applied last and therefore wins over a larger minimum.
        h = std::min<long long>(h, s.HoeheMax);
    }
    h = std::max<long long>(h, titelHoehe + 6);
    // These corrections also apply to a fixed height and come after the limits: 300 with three
    // categories and a button as last entry ends at 298.
    if (!s.Eintraege.empty()) {
        if (s.Eintraege.back().IsKategorie) h += 3;
        h -= kategorien - 1;
    }
    g.Hoehe = static_cast<int>(std::clamp<long long>(h, 0, 1 << 30));
    return g;
}

void SchnellStartPlatz(int x, int y, bool zentriert, int breite, int hoehe, const SchnellStartFlaeche& desktop,
                       int& links, int& oben) {
    if (zentriert) {
        links = x - breite / 2;
        oben = y - hoehe / 2;
    } else {
        links = x;
        oben = y;
    }
    // Right and bottom are corrected before left and top, so a bar larger than the desktop keeps
    // its upper left corner visible. On a desktop from 0 to 1000 a width of 1200 first gives -200,
    // then 0.
    if (links + breite > desktop.Rechts) links = desktop.Rechts - breite;
    if (links < desktop.Links) links = desktop.Links;
    if (oben + hoehe > desktop.Unten) oben = desktop.Unten - hoehe;
    if (oben < desktop.Oben) oben = desktop.Oben;
}

int SchnellStartSchriftGroesse(int32_t gespeichert) { return std::clamp<int32_t>(gespeichert, 6, 72); }

// The cap keeps the bar from vanishing: 50 gives 205, and 500 gives 55 just as 200 does.
int SchnellStartAlpha(int32_t transparenz) {
    if (transparenz <= 0) return 255;
    return 255 - std::min<int32_t>(transparenz, 200);
}

// Categories are not skipped, so a position in the result is also the index in Eintraege.
std::vector<BelegbarerHotkey> SchnellStartHotkeys(const TSchnellStart& s) {
    std::vector<BelegbarerHotkey> v;
    v.reserve(s.Eintraege.size());
    for (const TSchnellStartEintrag& e : s.Eintraege)
        v.push_back({e.Bezeichnung, e.HotKey.Code, e.HotKey.Shift != 0, e.HotKey.Strg != 0, e.HotKey.Alt != 0});
    return v;
}

std::array<BelegbarerHotkey, 12> ProgrammHotkeysBelegbar() {
    std::array<BelegbarerHotkey, 12> p{};
    const interpreter::THotKeys& h = Prg().HotKeys;
    for (int i = 0; i < 12; ++i)
        p[static_cast<size_t>(i)] = {h[i].Bezeichnung, h[i].Code, h[i].Shift != 0, h[i].Strg != 0, h[i].Alt != 0};
    return p;
}

int SchnellStartHotkeyEintrag(const TSchnellStart& s, int code, bool shift, bool strg, bool alt) {
    for (size_t i = 0; i < s.Eintraege.size(); ++i) {
        const interpreter::THotKey& h = s.Eintraege[i].HotKey;
        // The stored flags are bytes and are compared as zero or not zero. If two entries share a
        // combination, the earlier one is returned.
        if (h.Code > 0 && h.Code == code && (h.Shift != 0) == shift && (h.Strg != 0) == strg && (h.Alt != 0) == alt)
            return static_cast<int>(i);
    }
    return -1;
}

bool SammlungsNameGueltig(const std::wstring& name) {
    if (name.empty()) return false;
    if (name.find_first_of(L"\\/:*?\"<>|") != std::wstring::npos) return false;
    // Two dots are refused anywhere in the name, so "a..b" is invalid while "a.b" is allowed.
    return name.find(L"..") == std::wstring::npos;
}

std::wstring SammlungsName(const std::wstring& datei) {
    std::wstring name = interpreter::DateiNameOhneOrdner(datei);
    // Only the last extension is cut off: "Spiel.v2.sam" becomes "Spiel.v2".
    const size_t punkt = name.rfind(L'.');
    if (punkt != std::wstring::npos) name.erase(punkt);
    return name;
}

std::wstring SchnellStartStarttext(const interpreter::Dateisystem& fs, const std::wstring& programmOrdner,
                                   const std::wstring& verknuepfung) {
    const interpreter::StartTeile teile = interpreter::ProgrammTextZerlegen(verknuepfung);
    if (teile.programm.empty()) return std::wstring();
    std::wstring datei = teile.programm;
    if (!interpreter::IstWebAdresse(datei)) {
        // "Temp\" is appended directly, so programmOrdner must end with a backslash.
        datei = interpreter::DateiPfadAufloesen(fs, {programmOrdner, programmOrdner + L"Temp\\"}, datei, programmOrdner,
                                                true, false, std::wstring());
        if (datei.empty()) return std::wstring();
    }
    // The quotes keep a path with spaces separate from its parameters.
    std::wstring text = L"\"" + datei + L"\"";
    if (!teile.parameter.empty()) text += L" " + teile.parameter;
    return text;
}

std::wstring SchnellStartVerknuepfungStarten(interpreter::Platform& platform, const std::wstring& programmOrdner,
                                             const std::wstring& verknuepfung) {
    const interpreter::StartTeile teile = interpreter::ProgrammTextZerlegen(verknuepfung);
    if (teile.programm.empty()) return L"Die Verkn\u00FCpfung nennt keine Datei.";
    if (!interpreter::IstWebAdresse(teile.programm)) {
        // Resolved with the same arguments as in SchnellStartStarttext, so the type test looks at
        // the file that would be started.
        const std::wstring datei =
            interpreter::DateiPfadAufloesen(platform.Dateien(), {programmOrdner, programmOrdner + L"Temp\\"},
                                            teile.programm, programmOrdner, true, false, std::wstring());
        const std::wstring name = interpreter::DateiNameOhneOrdner(datei);
        const size_t punkt = name.rfind(L'.');
        // The dot is cut off before comparing, so Dateiendung is expected without one; upper and
        // lower case do not matter.
        const bool makro =
            punkt != std::wstring::npos && GleichOhneGrossKlein(name.substr(punkt + 1), Prg().Dateiendung);
        // No program of the system would open it: this program plays it.
        if (makro && platform.ZugeordnetesProgramm(datei).empty()) {
            // Checked here because this branch never reaches ProgrammStarten, which otherwise
            // supplies the reason.
            if (!platform.Dateien().DateiExistiert(datei)) return L"Die Datei wurde nicht gefunden.";
            interpreter::MakroStarten(datei, teile.parameter, false, false, L"");
            return std::wstring();
        }
    }
    std::wstring grund;
    // The return value is not used; the caller learns of a failure only through the text in grund.
    platform.ProgrammStarten(SchnellStartStarttext(platform.Dateien(), programmOrdner, verknuepfung), false, 0, nullptr,
                             &grund);
    return grund;
}

std::wstring SchnellStartFehlerText(const std::wstring& verknuepfung, const std::wstring& grund) {
    return L"Die Verkn\u00FCpfung konnte nicht gestartet werden:\r\n\r\n" + verknuepfung + L"\r\n\r\n" + grund;
}

}  // namespace tx::shell
