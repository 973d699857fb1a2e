/*
 * Holds the logic of the tools windows without touching a window: it works on texts, numbers and
 * colour states that the forms read and show. The details part fills the rows and plans which of
 * them to apply. The tree part turns a flat window list into nodes in display order, and search,
 * marking and export rely on that order. The style part keeps one colour per label: Zuruecksetzen
 * comes first, then Klick followed by KombinationenAktualisieren, and StyleBerechnen last. The
 * sender part turns typed text into numbers.
 */
#include "shell/tools/tools_modell.h"

#include <unordered_map>
#include <unordered_set>

#include "common/deutsch.h"
#include "common/zahlen.h"
#include "interpreter/fenster/fenster_befehle_tabellen.h"

namespace tx::shell {

using namespace tx::interpreter;

// ---------------------------------------------------------------- details grid

const std::array<DetailZeile, kDetailZeilenAnzahl> kDetailZeilen = {{
    {L"Handle", FD_Handle, false, false},
    {L"Titel", FD_Titel, true, false},
    {L"Klasse", FD_Klasse, false, false},
    {L"Index", FD_Index, false, false},
    {L"Parent", FD_Parent, true, false},
    {L"ParentTitel", FD_ParentTitel, false, false},
    {L"ParentKlasse", FD_ParentKlasse, false, false},
    {L"ParentIndex", FD_ParentIndex, false, false},
    {L"X", FD_X, true, false},
    {L"Y", FD_Y, true, false},
    {L"Breite", FD_Breite, true, false},
    {L"Hoehe", FD_Hoehe, true, false},
    {L"Screen X", FD_Screen_X, false, false},
    {L"Screen Y", FD_Screen_Y, false, false},
    {L"Style", FD_Style, true, true},
    {L"ExStyle", FD_ExStyle, true, true},
    {L"Freigeschaltet", FD_Enabled, true, false},
    {L"Sichtbar", FD_Sichtbar, true, false},
    {L"Checked", FD_Checked, true, false},
    {L"ItemIndex", FD_ItemIndex, true, false},
    {L"ItemsCount", FD_ItemsCount, false, false},
    {L"Items", FD_Items, false, true},
    {L"Farbe", -1, false, false},
    {L"EingabeFokus", FD_EingabeFokus, true, false},
    {L"ImVorderGrund", FD_ImVordergrund, true, false},
    {L"ProzessID", FD_ProzessID, false, false},
    {L"ExeName", FD_ExeName, false, false},
    {L"Fenstergr\u00F6\u00DFe", FD_FensterGroesse, true, false},
    {L"Transparenz", -1, true, false},
    {L"Fensterform", -1, true, true},
    {L"Transp. Farbe", -1, true, false},
}};

DetailTexte ZeilenTexte(const TFensterDaten& daten, std::int32_t farbe) {
    DetailTexte t;
    for (int i = 0; i < kDetailZeilenAnzahl; ++i) {
        // Rows with eintrag -1 have no entry in daten and stay empty here; of these only the
        // colour row is filled, below the loop.
        const int e = kDetailZeilen[static_cast<std::size_t>(i)].eintrag;
        if (e >= 0) t[static_cast<std::size_t>(i)] = daten[e].Text;
    }
    t[kZeileFarbe] = std::to_wstring(farbe);
    return t;
}

std::uint32_t KontrastFarbe(std::int32_t farbe) {
    // A negative value is no colour, as with the inspector's starting value -1, and gets white.
    if (farbe < 0) return 0xFFFFFF;
    const std::uint32_t f = static_cast<std::uint32_t>(farbe);
    const std::uint32_t r = f & 0xFF, g = (f >> 8) & 0xFF, b = (f >> 16) & 0xFF;
    // The weights add up to 8, so 1024 is about half of the largest sum, 8 * 255 = 2040. Pure red
    // gives 510 and white text, pure green 1275 and black text; a grey of 128 gives exactly 1024
    // and still white.
    return 2 * r + 5 * g + b <= 1024 ? 0xFFFFFF : 0;
}

AnwendenPlan AnwendenPlanen(const DetailTexte& vorher, const DetailTexte& jetzt, bool alle, int zeile) {
    // The order in which rows are applied, also when many have changed. 16 to 19 are the rows
    // Freigeschaltet, Sichtbar, Checked and ItemIndex of kDetailZeilen.
    static constexpr int kReihenfolge[] = {
        kZeileTitel, kZeileParent, kZeileX, kZeileY, kZeileBreite, kZeileHoehe,       kZeileStyle,  kZeileExStyle,
        16,          17,           18,      19,      kZeileFokus,  kZeileVordergrund, kZeileGroesse};
    AnwendenPlan plan;
    const bool formZeile = zeile >= kZeileTransparenz && zeile <= kZeileTranspFarbe;
    // A single row is planned whether or not its text changed. A row outside kReihenfolge adds
    // nothing to zeilen, and one of the three shaping rows switches on both transparenz and
    // fensterform.
    if (!alle) {
        for (int r : kReihenfolge)
            if (r == zeile) plan.zeilen.push_back(r);
        plan.transparenz = plan.fensterform = formZeile;
        plan.rahmenFrage = zeile == kZeileFensterform || zeile == kZeileTranspFarbe;
        return plan;
    }
    for (int r : kReihenfolge)
        if (jetzt[static_cast<std::size_t>(r)] != vorher[static_cast<std::size_t>(r)]) plan.zeilen.push_back(r);
    // The shaping rows count when they are filled, not when they differ from vorher.
    plan.transparenz = !jetzt[kZeileTransparenz].empty() || !jetzt[kZeileTranspFarbe].empty();
    plan.fensterform = !jetzt[kZeileFensterform].empty();
    plan.rahmenFrage = plan.fensterform || !jetzt[kZeileTranspFarbe].empty();
    return plan;
}

// ---------------------------------------------------------------- window tree

namespace {
constexpr std::wstring_view kTrenner = L"  |  ";
}

// The handle has to stay in front: KnotenHandle reads it back from there. A node reads like "1234
// |  0  |  Button  |  2  |  OK", and a separator inside the title does no harm.
std::wstring KnotenText(const ListenFenster& f) {
    std::wstring t = f.handleText;
    for (const std::wstring* teil : {&f.parentText, &f.klasse, &f.index, &f.titel}) {
        t += kTrenner;
        t += *teil;
    }
    return t;
}

std::int32_t KnotenHandle(std::wstring_view text) {
    // Without a separator p is npos and the whole text is tried; a text that is no number gives 0.
    const std::size_t p = text.find(kTrenner);
    return common::GanzzahlLesen(text.substr(0, p)).value_or(0);
}

// Walks the windows depth first with its own stack, so deep nesting costs no call stack. A parent
// comes before its children, and siblings keep the order of the list. The list 10 (parent 0), 11
// (parent 10), 12 (parent 0) gives 10 at depth 0, 11 at depth 1 with parent index 0, and 12 at
// depth 0. A window whose chain of parents does not reach 0 is left out.
std::vector<BaumKnoten> FensterBaumBauen(const std::vector<ListenFenster>& liste,
                                         const std::function<void()>& schritt) {
    std::unordered_map<std::int32_t, std::vector<std::size_t>> kinder;
    for (std::size_t i = 0; i < liste.size(); ++i) kinder[liste[i].parent].push_back(i);

    std::vector<BaumKnoten> knoten;
    knoten.reserve(liste.size());
    std::unordered_set<std::int32_t> gesehen;
    struct Ebene {
        // Points into the map, which must not change while the walk runs.
        const std::vector<std::size_t>* kinder;
        std::size_t naechstes;
        int knoten;
    };
    std::vector<Ebene> stapel;
    const auto oben = kinder.find(0);
    if (oben == kinder.end()) return knoten;
    stapel.push_back({&oben->second, 0, -1});
    while (!stapel.empty()) {
        Ebene& e = stapel.back();
        if (e.naechstes >= e.kinder->size()) {
            stapel.pop_back();
            continue;
        }
        // Moves on before a child level is pushed: the push may move the stack's storage and leave
        // e dangling.
        const ListenFenster& f = liste[(*e.kinder)[e.naechstes++]];
        // A handle listed twice, or parents that form a ring, would otherwise give double nodes or
        // an endless walk.
        if (!gesehen.insert(f.handle).second) continue;
        const int eltern = e.knoten;
        knoten.push_back({KnotenText(f), f.handle, static_cast<int>(stapel.size()) - 1, eltern});
        if (schritt) schritt();
        const auto k = kinder.find(f.handle);
        // The window 0 heads the top level only.
        if (f.handle != 0 && k != kinder.end()) stapel.push_back({&k->second, 0, static_cast<int>(knoten.size()) - 1});
    }
    return knoten;
}

// suchposition carries the search from call to call. With hits at 1 and 3 of five nodes the calls
// return 1, 3, -1 and then 1 again. A hit on the last node leaves 5, which the next call turns
// into 0, so that search starts over without a -1 between. An empty suchtext matches each node.
int BaumSuchen(const std::vector<BaumKnoten>& knoten, const std::wstring& suchtext, int& suchposition) {
    const int anzahl = static_cast<int>(knoten.size());
    if (suchposition >= anzahl || suchposition < 0) suchposition = 0;
    const std::wstring gesucht = common::GrossSchreiben(suchtext);
    for (int i = suchposition; i < anzahl; ++i) {
        suchposition = i + 1;
        if (common::GrossSchreiben(knoten[static_cast<std::size_t>(i)].text).find(gesucht) != std::wstring::npos)
            return i;
    }
    suchposition = 0;
    return -1;
}

// Returns 0 for a window without a parent, otherwise the last ancestor before 0: for 30 under 20
// under 10 it returns 10. gesehen ends the climb when the parents form a ring.
std::int32_t ObersterVorfahr(std::int32_t fenster, const std::function<std::int32_t(std::int32_t)>& parentVon) {
    std::unordered_set<std::int32_t> gesehen{fenster};
    std::int32_t t = parentVon(fenster);
    while (t != 0 && gesehen.insert(t).second) {
        const std::int32_t p = parentVon(t);
        if (p == 0 || gesehen.count(p)) break;
        t = p;
    }
    return t;
}

MarkierenErgebnis Markieren(const std::vector<BaumKnoten>& knoten, std::int32_t aktuell, std::int32_t oberster) {
    MarkierenErgebnis e;
    for (std::size_t i = 0; i < knoten.size(); ++i) {
        // Tested before the hit, so a window that is its own topmost ancestor is put in aufklappen
        // too. In tree order the ancestor comes before its descendants, so stopping at the hit
        // does not miss it.
        if (oberster != 0 && knoten[i].handle == oberster) e.aufklappen.push_back(static_cast<int>(i));
        if (knoten[i].handle == aktuell) {
            e.treffer = static_cast<int>(i);
            break;
        }
    }
    return e;
}

std::wstring BaumAlsText(const std::vector<BaumKnoten>& knoten) {
    std::wstring t;
    for (const BaumKnoten& k : knoten) {
        t += k.text;
        t += L"\r\n";
    }
    return t;
}

// ---------------------------------------------------------------- style editor

namespace {
std::vector<StyleLabel> LabelsBauen() {
    const std::vector<common::FensterStil>& zeilen = common::FensterStile();
    std::vector<StyleLabel> labels;
    for (const common::FensterStil& z : zeilen) labels.push_back({z.Name, z.Wert, z.Gruppe, {}});
    // Members are named in the table and stored as indices. This runs after all labels exist, so a
    // member may stand after its combination; a name that matches no row is dropped.
    for (std::size_t i = 0; i < zeilen.size(); ++i)
        for (const wchar_t* m : zeilen[i].Mitglieder)
            for (std::size_t j = 0; j < zeilen.size(); ++j)
                if (std::wstring_view(zeilen[j].Name) == m) labels[i].mitglieder.push_back(static_cast<int>(j));
    return labels;
}

bool IstStyleGruppe(StyleGruppe g) { return g == StyleGruppe::Style || g == StyleGruppe::StyleKombination; }
bool IstKombination(StyleGruppe g) {
    return g == StyleGruppe::StyleKombination || g == StyleGruppe::ExStyleKombination;
}

// Grey has no opposite and stays grey.
LabelFarbe Gegenteil(LabelFarbe f) {
    return f == LabelFarbe::Gruen ? LabelFarbe::Rot : f == LabelFarbe::Rot ? LabelFarbe::Gruen : f;
}
LabelFarbe AusWahrheit(bool gruen) { return gruen ? LabelFarbe::Gruen : LabelFarbe::Rot; }

// The captions passed here have to exist in the style table: StyleAnzeigen uses the result as an
// index without testing for -1.
int L(std::wstring_view c) { return StyleLabelIndex(c); }
}  // namespace

const std::vector<StyleLabel>& StyleLabels() {
    static const std::vector<StyleLabel> labels = LabelsBauen();
    return labels;
}

int StyleLabelIndex(std::wstring_view caption) {
    const auto& labels = StyleLabels();
    for (std::size_t i = 0; i < labels.size(); ++i)
        if (caption == labels[i].caption) return static_cast<int>(i);
    return -1;
}

// Grey until Zuruecksetzen has read the input values.
StyleModell::StyleModell() { farben_.fill(LabelFarbe::Grau); }

void StyleModell::Zuruecksetzen() {
    farben_.fill(LabelFarbe::Rot);
    StyleErgebnis = StyleVorgabe;
    ExStyleErgebnis = ExStyleVorgabe;
    StyleAnzeigen();
}

void StyleModell::StyleAnzeigen() {
    const auto& labels = StyleLabels();
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const std::uint32_t wert = IstStyleGruppe(labels[i].gruppe) ? StyleErgebnis : ExStyleErgebnis;
        // A value of several bits needs all of them: with 0x00C00000 a style that has just
        // 0x00800000 gives red. A value of 0 always gives green, hence the separate line for
        // OVERLAPPED below.
        farben_[i] = AusWahrheit((wert & labels[i].wert) == labels[i].wert);
    }
    // OVERLAPPED (value 0) is clear only where a window is both a pop-up and a child.
    const std::uint32_t beide = 0x80000000u | 0x40000000u;
    farben_[static_cast<std::size_t>(L(L"OVERLAPPED"))] = AusWahrheit((StyleErgebnis & beide) != beide);
}

void StyleModell::StyleUmschalten(int label) { farben_[static_cast<std::size_t>(label)] = Gegenteil(Farbe(label)); }

void StyleModell::Klick(int label) {
    const StyleLabel& l = StyleLabels()[static_cast<std::size_t>(label)];
    // This flag cannot be switched, neither by a click nor as a member of a combination, and keeps
    // the colour it got from the input value.
    if (std::wstring_view(l.caption) == L"EX_NOPARENTNOTIFY") return;
    StyleUmschalten(label);
    // OVERLAPPED is the opposite of its members: those that now share its colour are switched, the
    // others stay.
    if (label == L(L"OVERLAPPED")) {
        for (int m : l.mitglieder)
            if (Farbe(m) == Farbe(label)) Klick(m);
        return;
    }
    if (!IstKombination(l.gruppe)) return;
    // The members follow the combination. One that already has the new colour is skipped, as a
    // click would turn it back; a member that is itself a combination takes its own members along.
    for (int m : l.mitglieder)
        if (Farbe(m) != Farbe(label)) Klick(m);
}

// The order matters, since later lines read what earlier ones set. Clearing BORDER turns CAPTION
// red, then OVERLAPPEDWINDOW and then TILEDWINDOW, all in one pass.
void StyleModell::KombinationenAktualisieren() {
    auto setze = [this](const wchar_t* c, bool gruen) { FarbeSetzen(L(c), AusWahrheit(gruen)); };
    auto g = [this](const wchar_t* c) { return Gruen(L(c)); };
    auto rot = [this](const wchar_t* c) { return Farbe(L(c)) == LabelFarbe::Rot; };
    setze(L"OVERLAPPED", rot(L"POPUP") && rot(L"CHILD"));
    setze(L"CAPTION", g(L"BORDER") && g(L"DLGFRAME"));
    setze(L"TILED", g(L"OVERLAPPED"));
    setze(L"ICONIC", g(L"MINIMIZE"));
    setze(L"SIZEBOX", g(L"THICKFRAME"));
    setze(L"OVERLAPPEDWINDOW", g(L"OVERLAPPED") && g(L"CAPTION") && g(L"SYSMENU") && g(L"THICKFRAME") &&
                                   g(L"MINIMIZEBOX") && g(L"MAXIMIZEBOX"));
    setze(L"TILEDWINDOW", g(L"OVERLAPPEDWINDOW"));
    setze(L"POPUPWINDOW", g(L"POPUP") && g(L"BORDER") && g(L"SYSMENU"));
    setze(L"CHILDWINDOW", g(L"CHILD"));
    setze(L"EX_OVERLAPPEDWINDOW", g(L"EX_WINDOWEDGE") && g(L"EX_CLIENTEDGE"));
    setze(L"EX_PALETTEWINDOW", g(L"EX_WINDOWEDGE") && g(L"EX_TOOLWINDOW") && g(L"EX_TOPMOST"));
}

// Needs combinations that agree with their flags, because a green one adds its bits as well: a
// CAPTION left green would bring back a BORDER bit just cleared.
void StyleModell::StyleBerechnen() {
    const auto& labels = StyleLabels();
    std::uint32_t alleStyle = 0, alleEx = 0, style = 0, ex = 0;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const bool s = IstStyleGruppe(labels[i].gruppe);
        (s ? alleStyle : alleEx) |= labels[i].wert;
        if (farben_[i] == LabelFarbe::Gruen) (s ? style : ex) |= labels[i].wert;
    }
    // Bits no label stands for (a control's own styles) stay as they came in.
    StyleErgebnis = (StyleVorgabe & ~alleStyle) | style;
    ExStyleErgebnis = (ExStyleVorgabe & ~alleEx) | ex;
}

// A caller that reads the results after a cancel finds its own input values.
void StyleModell::Abbrechen() {
    StyleErgebnis = StyleVorgabe;
    ExStyleErgebnis = ExStyleVorgabe;
}

// ---------------------------------------------------------------- message sender

std::optional<std::uint32_t> SenderNachrichtNummer(std::wstring_view text) {
    // Names go before numbers. An empty result tells the form to register the text as a message
    // name.
    if (const auto n = BenannteNachricht(text)) return n;
    if (const auto z = common::GanzzahlLesen(text)) return static_cast<std::uint32_t>(*z);
    return std::nullopt;
}

std::int32_t SenderParameter(std::wstring_view text) { return common::GanzzahlLesen(text).value_or(0); }

std::uint32_t LowHighParameter(std::wstring_view low, std::wstring_view high) {
    const auto l = static_cast<std::uint32_t>(SenderParameter(low));
    const auto h = static_cast<std::uint32_t>(SenderParameter(high));
    // Each half is cut to 16 bits, so a negative low word cannot spill into the high one: low 5
    // and high 2 give 0x00020005, low -1 and high 0 give 0x0000FFFF.
    return ((h & 0xFFFFu) << 16) | (l & 0xFFFFu);
}

std::wstring SenderErgebnisText(std::int64_t ergebnis) {
    // Shows the low 32 bits without a sign, so -1 reads 4294967295.
    return std::to_wstring(static_cast<std::uint32_t>(static_cast<std::uint64_t>(ergebnis)));
}

std::uint32_t SenderTimeOut(std::wstring_view text) {
    const auto z = common::GanzzahlLesen(text);
    // Only unreadable text falls back to 1500; a typed 0 stays 0.
    return z ? static_cast<std::uint32_t>(*z) : 1500u;
}

}  // namespace tx::shell
