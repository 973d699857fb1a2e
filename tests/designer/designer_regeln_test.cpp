#include "designer/designer_regeln.h"

#include <gtest/gtest.h>

#include <chrono>
#include <set>

#include "common/deutsch.h"

namespace tx::designer {
namespace {

using common::ElementArt;
using common::TElementArray;
using common::TMeldungsElement;

TMeldungsElement Rec(std::wstring name, std::wstring klasse, std::wstring kontainer = L"") {
    TMeldungsElement e;
    e.Name = std::move(name);
    e.Klasse = std::move(klasse);
    e.Kontainer = std::move(kontainer);
    return e;
}

TEST(DesignerNamen, ComponentNameRule) {
    struct Fall {
        const wchar_t* name;
        bool gueltig;
    } faelle[] = {{L"Button1", true}, {L"_x", true},  {L"a_1", true}, {L"a b", false},
                  {L"1x", false},     {L"", false},   {L"\u00E4x", false}, {L"x-y", false}};
    for (const Fall& f : faelle) EXPECT_EQ(KomponentenNameGueltig(f.name), f.gueltig) << f.name;
}

TEST(DesignerNamen, NewNameCountsClassAndSkipsTakenNames) {
    // The form's controls, live or hidden after a deletion, by their names.
    std::set<std::wstring> controls;
    auto vergeben = [&](std::wstring_view n) {
        for (const auto& c : controls)
            if (common::GleichOhneGrossKlein(c, n)) return true;
        return false;
    };
    TElementArray e{Rec(L"Start", std::wstring(kDesignerFormKlasse))};
    auto einfuegen = [&](ElementArt art) {
        std::wstring n = NeuerElementName(e, art, vergeben);
        controls.insert(n);
        e.push_back(Rec(n, std::wstring(DesignerKlasse(art))));
        return n;
    };
    EXPECT_EQ(einfuegen(ElementArt::Button), L"Button1");
    EXPECT_EQ(einfuegen(ElementArt::Button), L"Button2");
    // Button1 deleted: its record goes, its hidden control keeps the name.
    e.erase(e.begin() + 1);
    EXPECT_EQ(einfuegen(ElementArt::Button), L"Button3");

    EXPECT_EQ(einfuegen(ElementArt::Label), L"Label1");
    EXPECT_EQ(einfuegen(ElementArt::Label), L"Label2");
    EXPECT_EQ(einfuegen(ElementArt::Image), L"Image1");
    EXPECT_EQ(einfuegen(ElementArt::ComboBox), L"ComboBoxNeu1");
    EXPECT_EQ(einfuegen(ElementArt::RadioButton), L"RadioButton1");
    // A record written by hand as "TLabel" counts for Label too; case is ignored.
    e.push_back(Rec(L"x", L"tlabel"));
    EXPECT_EQ(einfuegen(ElementArt::Label), L"Label4");
}

TEST(DesignerNamen, NamesTheUserMayGive) {
    const TElementArray e{Rec(L"Start", std::wstring(kDesignerFormKlasse)), Rec(L"Button1", L"TButton")};
    const std::vector<std::wstring> andere{L"Abfrage", L"Ende"};
    struct Fall {
        const wchar_t* name;
        bool annehmbar;
    } faelle[] = {
        {L"Neu", true},       {L"a b", false},     {L"1x", false},  {L"", false},
        {L"Node3", false},    {L"node3", false},   {L"PopupDesigner", false}, {L"SaveDialog", false},
        {L"button1", false},  {L"START", false},
        // A name another message of the macro has: saving would overwrite that message.
        {L"abfrage", false},  {L"Ende", false},
    };
    for (const Fall& f : faelle) EXPECT_EQ(NameAnnehmbar(f.name, e, andere), f.annehmbar) << f.name;
}

TEST(DesignerNodes, PositionsOfControlAndForm) {
    // Just outside the control, none over it: not over a 75 x 13 label's first letter either.
    struct Fall {
        const char* fall;
        ui::Bounds b;
        std::array<Punkt, 8> erwartet;
    } const faelle[] = {
        {"amid its container",
         {10, 20, 100, 50},
         {{{5, 15}, {57, 15}, {110, 15}, {110, 42}, {110, 70}, {57, 70}, {5, 70}, {5, 42}}}},
        {"a new label",
         {30, 40, 75, 13},
         {{{25, 35}, {64, 35}, {105, 35}, {105, 43}, {105, 53}, {64, 53}, {25, 53}, {25, 43}}}},
        // At the container's edges the nodes stay in its client area, where they can be seen and grabbed.
        {"in the top-left corner",
         {0, 0, 100, 50},
         {{{0, 0}, {47, 0}, {100, 0}, {100, 22}, {100, 50}, {47, 50}, {0, 50}, {0, 22}}}},
        {"out at the bottom right",
         {350, 180, 100, 50},
         {{{345, 175}, {395, 175}, {395, 175}, {395, 195}, {395, 195}, {395, 195}, {345, 195}, {345, 195}}}},
    };
    for (const Fall& f : faelle) {
        const auto c = ControlNodes(f.b, 400, 200);
        EXPECT_EQ(c, f.erwartet) << f.fall;
        // With room around the control, no node covers a pixel of it.
        const bool raum = f.b.x >= 5 && f.b.y >= 5 && f.b.x + f.b.w <= 395 && f.b.y + f.b.h <= 195;
        for (const Punkt& p : c)
            EXPECT_FALSE(raum && p.x + 5 > f.b.x && p.x < f.b.x + f.b.w && p.y + 5 > f.b.y && p.y < f.b.y + f.b.h)
                << f.fall << ": a node over the control at " << p.x << "," << p.y;
    }

    const Punkt ecke = DesignerPosition(354, 0);
    EXPECT_EQ(ecke, (Punkt{374, 20}));
    const auto f = FormNodes(ecke, 400, 200);
    const std::array<Punkt, 8> form{{{364, 10}, {571, 10}, {779, 10}, {779, 117},
                                     {779, 225}, {571, 225}, {364, 225}, {364, 117}}};
    EXPECT_EQ(f, form);
}

TEST(DesignerNodes, DragBounds) {
    const ui::Bounds b{10, 20, 100, 50};
    struct Fall {
        int node, dx, dy;
        bool formular;
        ui::Bounds ergebnis;
    } faelle[] = {
        {3, -90, 0, false, b},                    // 10 wide: below 13, width kept
        {3, -87, 0, false, {10, 20, 13, 50}},     // exactly 13 is allowed
        {7, 87, 0, false, {97, 20, 13, 50}},      // left edge moves right
        {7, 88, 0, false, b},
        {0, 5, 7, false, {15, 27, 95, 43}},
        {5, 0, -38, false, b},                    // 12 high is refused
        {4, 30, 20, true, {10, 20, 130, 70}},     // the form's bottom-right node sizes it
        {0, 30, 20, true, b},                     // its top-left node does nothing
        {6, 30, 20, true, {10, 20, 100, 70}},     // bottom-left: only the bottom edge
        {2, 30, 20, true, {10, 20, 130, 50}},     // top-right: only the right edge
    };
    for (const Fall& f : faelle) {
        const ui::Bounds r = NodeGezogen(b, f.node, f.dx, f.dy, f.formular);
        EXPECT_TRUE(r.x == f.ergebnis.x && r.y == f.ergebnis.y && r.w == f.ergebnis.w &&
                    r.h == f.ergebnis.h)
            << "node " << f.node << " dx " << f.dx << " dy " << f.dy << ": " << r.x << "," << r.y << " " << r.w
            << "x" << r.h;
    }
    const ui::Bounds dreizehn = NodeGezogen(b, 5, 0, -37, false);
    EXPECT_EQ(dreizehn.h, 13);
}

TEST(DesignerZeilen, RowsPerClass) {
    const auto form = ZeilenSchluessel(ElementArt::Formular);
    ASSERT_EQ(form.size(), 34u);
    EXPECT_EQ(form.front(), L"Klasse");
    EXPECT_EQ(form[12], L"Text");
    EXPECT_EQ(form.back(), L"Aktion");
    // Every row names a key of the element text that means something for the class.
    for (int a = 0; a <= static_cast<int>(ElementArt::RadioButton); ++a) {
        const auto art = static_cast<ElementArt>(a);
        for (std::wstring_view k : ZeilenSchluessel(art)) {
            const common::ElementSchluessel* s = common::SchluesselSuchen(k);
            ASSERT_NE(s, nullptr) << std::wstring(k);
            if (k != L"Kontainer") EXPECT_TRUE(common::SchluesselGilt(*s, art)) << std::wstring(k) << " class " << a;
        }
    }
    const auto panel = ZeilenSchluessel(ElementArt::Panel);
    const std::vector<std::wstring_view> panelEnde(panel.end() - 8, panel.end() - 1);
    EXPECT_EQ(panelEnde, (std::vector<std::wstring_view>{L"SchriftDurchgestrichen", L"Farbe", L"KanteAussen",
                                                         L"KanteInnen", L"KantenBreite", L"TabIndex", L"Variable"}) );
    const auto label = ZeilenSchluessel(ElementArt::Label);
    EXPECT_EQ(std::count(label.begin(), label.end(), L"TabIndex"), 0);
    const auto combo = ZeilenSchluessel(ElementArt::ComboBox);
    EXPECT_EQ(combo[12], L"Text");
    EXPECT_EQ(combo[13], L"Items");
    EXPECT_EQ(combo[14], L"ItemIndex");
}

TEST(DesignerZeilen, EditorsAndAcceptCheck) {
    const TElementArray e{Rec(L"Start", std::wstring(kDesignerFormKlasse)), Rec(L"Panel1", L"TPanel", L"Start"),
                          Rec(L"Panel2", L"TPanel", L"Panel1"), Rec(L"Button1", L"TButton", L"Panel2"),
                          Rec(L"Edit1", L"TEdit", L"Start")};
    const std::vector<std::wstring> variablen{L"a", L"b"};
    auto pruefen = [&](std::wstring_view schluessel, size_t element, std::wstring_view wert) {
        const ZeilenEditor z = ZeilenEditorFuer(schluessel, e, element, variablen);
        return WertPruefen(z.Typ, z.Prop.pickList, wert);
    };
    struct Fall {
        const wchar_t* schluessel;
        size_t element;
        const wchar_t* wert;
        std::optional<std::wstring> ergebnis;
    } faelle[] = {
        {L"X", 3, L"12a", std::nullopt},
        {L"X", 3, L"-5", L"-5"},
        {L"Breite", 3, L"", std::nullopt},
        {L"SchriftFett", 3, L"ja", L"Ja"},
        {L"SchriftFett", 3, L"vielleicht", std::nullopt},
        // The list's spelling is stored, not the typed one.
        {L"Position", 3, L"f\u00FCllend", L"F\u00FCllend"},
        {L"Kontainer", 3, L"panel1", L"Panel1"},
        {L"Kontainer", 3, L"Nirgends", std::nullopt},
        {L"Kontainer", 3, L"Button1", std::nullopt},
        // An element inside the selected one: choosing it would make a cycle.
        {L"Kontainer", 1, L"Panel2", std::nullopt},
        {L"Kontainer", 1, L"Button1", std::nullopt},
        {L"Kontainer", 1, L"Edit1", L"Edit1"},
        {L"Variable", 3, L"", L""},
        {L"Variable", 3, L"B", L"b"},
        {L"Aktion", 3, L"makro beenden", L"Makro beenden"},
        {L"Text", 3, L"zwei\r\nZeilen", L"zwei\u00AC\u00A4Zeilen"},
        {L"Farbe", 3, L"255", L"255"},
        {L"Farbe", 3, L"rot", std::nullopt},
    };
    for (const Fall& f : faelle) EXPECT_EQ(pruefen(f.schluessel, f.element, f.wert), f.ergebnis) << f.schluessel << " " << f.wert;

    const ZeilenEditor klasse = ZeilenEditorFuer(L"Klasse", e, 3, variablen);
    EXPECT_FALSE(klasse.Waehlbar);
    const ZeilenEditor name = ZeilenEditorFuer(L"Name", e, 3, variablen);
    EXPECT_EQ(name.Prop.editStyle, ui::EditStyle::Ellipsis);
    EXPECT_TRUE(name.Prop.readOnly);
    EXPECT_EQ(ZeilenEditorFuer(L"Kontainer", e, 3, variablen).Prop.pickList,
              (std::vector<std::wstring>{L"Start", L"Panel1", L"Panel2", L"Edit1"}));
    EXPECT_EQ(ZeilenEditorFuer(L"BildVariable", e, 3, variablen).Prop.pickList, (std::vector<std::wstring>{L"", L"a", L"b"}));
    EXPECT_EQ(ZeilenEditorFuer(L"Unbekannt", e, 3, variablen).Typ, L"");
}

TEST(DesignerContainer, InsideAndDeletedWithContainer) {
    TElementArray e{Rec(L"Start", std::wstring(kDesignerFormKlasse)), Rec(L"Panel1", L"TPanel", L"Start"),
                    Rec(L"Button1", L"TButton", L"Panel1"), Rec(L"Panel2", L"TPanel", L"Panel1"),
                    Rec(L"Edit1", L"TEdit", L"Panel2"), Rec(L"Edit2", L"TEdit", L"Start")};
    EXPECT_TRUE(LiegtIn(e, L"Edit1", L"Panel1"));
    EXPECT_FALSE(LiegtIn(e, L"Edit2", L"Panel1"));
    EXPECT_FALSE(LiegtIn(e, L"Panel1", L"Panel1"));
    EXPECT_EQ(ElementMitInhalt(e, 1), (std::vector<size_t>{1, 2, 3, 4}));
    EXPECT_EQ(ElementMitInhalt(e, 5), (std::vector<size_t>{5}));
    // A cycle written into a file by hand ends the search instead of looping.
    e[1].Kontainer = L"Edit1";
    EXPECT_TRUE(LiegtIn(e, L"Edit1", L"Panel2"));
    EXPECT_FALSE(LiegtIn(e, L"Edit1", L"Edit2"));
}

std::wstring Block(const std::wstring& name, const std::wstring& klasse, const std::wstring& extra = L"") {
    return L"[<\"" + name + L"\"]\r\nName=" + name + L"\r\nKlasse=" + klasse + L"\r\n" + extra + L"[>\"" + name +
           L"\"]\r\n";
}

TEST(DesignerOeffnen, ReadsTheWholeTextDespiteDamage) {
    const std::wstring text = Block(L"Start", L"TformTavolexDesignerMeldung", L"X=abc\r\nBreite=400\r\n") +
                              Block(L"Button1", L"TButton", L"Y=zwei\r\nAnkerLinks=\r\nBreite=75\r\n") +
                              Block(L"Button1", L"TButton", L"Breite=80\r\n") +
                              Block(L"a b", L"TEdit", L"Breite=120\r\n") + Block(L"Node3", L"TLabelPanel") +
                              Block(L"Ende", L"TCheckBox", L"Checked=Ja\r\n");
    const GeleseneMeldung m = MeldungLesen(text);
    ASSERT_EQ(m.Elemente.size(), 6u);
    EXPECT_EQ(m.Elemente[0].Breite, 400);
    EXPECT_EQ(m.Elemente[0].X, 0);
    EXPECT_EQ(m.Elemente[1].Name, L"Button1");
    EXPECT_EQ(m.Elemente[1].Breite, 75);
    EXPECT_EQ(m.Elemente[2].Name, L"Button2");
    EXPECT_EQ(m.Elemente[2].Breite, 80);
    EXPECT_EQ(m.Elemente[3].Name, L"Edit1");
    EXPECT_EQ(m.Elemente[4].Name, L"Label1");
    EXPECT_EQ(m.Elemente[5].Name, L"Ende");
    EXPECT_TRUE(m.Elemente[5].Checked);
    // Three damaged values and three renamed elements.
    ASSERT_EQ(m.Fehler.size(), 6u);
    EXPECT_NE(m.Fehler[0].find(L"X=abc"), std::wstring::npos);
    EXPECT_NE(m.Fehler[0].find(L"Zeile 4"), std::wstring::npos);
    EXPECT_NE(m.Fehler[5].find(L"Label1"), std::wstring::npos);

    // An undamaged text reads without a line for the error window and writes back byte for byte.
    const GeleseneMeldung heil = MeldungLesen(common::ElementText(m.Elemente));
    EXPECT_TRUE(heil.Fehler.empty());
    EXPECT_EQ(common::ElementText(heil.Elemente), common::ElementText(m.Elemente));
}

// Names that repeat are numbered as new elements would be, in time in proportion to the elements: a
// form and 10,000 buttons all named "Button1" (a designer export written by hand) read within a second
// (the sanitizers' build is given ten). Names still to come are kept free, and labels are counted with
// records written as "TLabel".
#ifdef NDEBUG
constexpr long long kGleicheNamenMs = 1000;
#else
constexpr long long kGleicheNamenMs = 10000;
#endif

TEST(DesignerOeffnen, RepeatedNamesReadInTimeInProportion) {
    std::wstring text = Block(L"Meldung1", L"TformTavolexDesignerMeldung");
    for (int i = 0; i < 10000; ++i) text += Block(L"Button1", L"TButton");
    const auto start = std::chrono::steady_clock::now();
    const GeleseneMeldung m = MeldungLesen(text);
    const auto dauer = std::chrono::steady_clock::now() - start;
    EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(dauer).count(), kGleicheNamenMs);
    ASSERT_EQ(m.Elemente.size(), 10001u);
    std::set<std::wstring> namen;
    for (size_t i = 1; i < m.Elemente.size(); ++i) {
        EXPECT_EQ(m.Elemente[i].Name, L"Button" + std::to_wstring(i)) << i;
        namen.insert(m.Elemente[i].Name);
    }
    EXPECT_EQ(namen.size(), 10000u);
    EXPECT_EQ(m.Fehler.size(), 9999u);

    const GeleseneMeldung gemischt =
        MeldungLesen(Block(L"Start", L"TformTavolexDesignerMeldung") + Block(L"x", L"tlabel") +
                     Block(L"Label2", L"TLabelPanel") + Block(L"Label2", L"TLabelPanel") +
                     Block(L"BUTTON2", L"TButton") + Block(L"Button2", L"TButton") + Block(L"Button3", L"TButton"));
    std::vector<std::wstring> namen2;
    for (const TMeldungsElement& e : gemischt.Elemente) namen2.push_back(e.Name);
    // The second "Label2" counts the two label records before it: Label3. "Button2", taken by "BUTTON2",
    // counts one button before it: Button2 is taken, Button3 kept for the record after it, so Button4.
    EXPECT_EQ(namen2,
              (std::vector<std::wstring>{L"Start", L"x", L"Label2", L"Label3", L"BUTTON2", L"Button4", L"Button3"}));
}

}  // namespace
}  // namespace tx::designer
