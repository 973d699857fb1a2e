/*
 * Pins down the rules a macro message follows: how command text becomes a MeldungsBefehl, how
 * element properties are read and written by key, what plan an element's action yields, and how
 * stored values turn into texts, colours, picture bounds and tab order. Most tests run a local
 * table of cases through one function and compare the results. The property tests share a fixture
 * whose callbacks log element indices instead of touching controls, so the log has to be cleared
 * before a new expectation starts from zero. No window is created here.
 */
#include "designer/makromeldung.h"

#include <gtest/gtest.h>


namespace tx::designer {

namespace {

using common::TElementArray;
using common::TMeldungsElement;
using A = MeldungsBefehlArt;

// The two characters stand for a line break inside a one-line text; the cases below expect them to
// come out as "\r\n" or to separate list entries.
const std::wstring U = L"\u00AC\u00A4";  // ¬¤

TEST(MeldungsBefehl, CommandsAndTheirLines) {
    // Fields a row leaves out are empty strings and nullopt, and they are compared too:
    // {L"Einblenden", A::Einblenden} also demands that no variable and no position were read.
    struct Fall {
        std::wstring Text;
        A Art;
        std::wstring Element, Schluessel, Wert, Variable;
        std::optional<int32_t> Links, Oben;
    };
    // The command word must match in case, and "\r\n", "\n" and "\r" all end a line. A position is
    // read up to the first number that fails: "x", "20" gives neither coordinate, although 20
    // would convert, while "12", "zwanzig" still gives Links = 12. A missing line turns the
    // element commands into Keiner, whereas surplus text after "Ausblenden" is ignored.
    const Fall faelle[] = {
        {L"Einblenden\r\n\u00B7e\u00B7", A::Einblenden, L"", L"", L"", L"\u00B7e\u00B7"},
        {L"Einblenden", A::Einblenden},
        {L"Einblenden\r\n", A::Einblenden},
        {L"einblenden", A::Keiner},
        {L"Ausblenden\r\negal", A::Ausblenden},
        {L"Schlie\u00DFen", A::Schliessen},
        {L"Position\r\n10\r\n-20", A::Position, L"", L"", L"", L"", 10, -20},
        {L"Position\nx\n20", A::Position},
        {L"Position\r12\rzwanzig", A::Position, L"", L"", L"", L"", 12},
        {L"Element_Anpassen\r\nEdit1\r\nText\r\neins" + U + L"zwei", A::ElementAnpassen, L"Edit1", L"Text",
         L"eins\r\nzwei"},
        // An empty value arrives with three lines and a third line break: it empties the text.
        {L"Element_Anpassen\r\nEdit1\r\nText\r\n", A::ElementAnpassen, L"Edit1", L"Text", L""},
        {L"Element_Anpassen\nEdit1\nText\nx\r\n", A::ElementAnpassen, L"Edit1", L"Text", L"x"},
        {L"Element_Anpassen\r\nEdit1\r\nText", A::Keiner},
        {L"Element_Abfragen\r\nCheckBox1\r\nChecked\r\n\u00B7c\u00B7", A::ElementAbfragen, L"CheckBox1", L"Checked",
         L"", L"\u00B7c\u00B7"},
        {L"Element_Abfragen\r\nCheckBox1\r\nChecked\r\n", A::Keiner},
        {L"", A::Keiner},
        {L"Irgendwas\r\n1\r\n2\r\n3", A::Keiner},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::PrintToString(f.Text));
        const MeldungsBefehl b = MeldungsBefehlLesen(f.Text);
        EXPECT_EQ(b.Art, f.Art);
        EXPECT_EQ(b.Element, f.Element);
        EXPECT_EQ(b.Schluessel, f.Schluessel);
        EXPECT_EQ(b.Wert, f.Wert);
        EXPECT_EQ(b.Variable, f.Variable);
        // Comparing the optionals keeps "no number given" apart from a coordinate of 0.
        EXPECT_EQ(b.Links, f.Links);
        EXPECT_EQ(b.Oben, f.Oben);
    }
}

class Eigenschaften : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so changes to the records do not carry over.
    // Index 1 is the check box and index 2 the picture; the logs are checked against these
    // indices, and X = 5 and "a.bmp" are the old values later expectations start from.
    Eigenschaften() {
        elemente.resize(3);
        elemente[0].Name = L"Frage";
        elemente[0].Klasse = L"TformMakroMeldung";
        elemente[1].Name = L"CheckBox1";
        elemente[1].Klasse = L"TCheckBox";
        elemente[1].X = 5;
        elemente[2].Name = L"Image1";
        elemente[2].Klasse = L"TImagePanel";
        elemente[2].Datei = L"a.bmp";
    }
    // The callback receives the index of the element whose record is to be applied to its control.
    // Logging it shows both whether a write got that far and how often.
    bool Schreiben(const std::wstring& e, const std::wstring& k, const std::wstring& w) {
        return EigenschaftSchreiben(elemente, e, k, w, [this](size_t i) { angewandt.push_back(i); });
    }
    std::wstring Lesen(const std::wstring& e, const std::wstring& k) {
        return EigenschaftLesen(elemente, e, k, [this](size_t i) { aufgefrischt.push_back(i); });
    }
    TElementArray elemente;
    // Indices are appended in call order with repeats kept, so the vectors count calls as well as
    // naming elements.
    std::vector<size_t> angewandt, aufgefrischt;
};

TEST_F(Eigenschaften, ReadingRefreshesAndGivesTheTextForm) {
    struct Fall {
        std::wstring Element, Schluessel, Wert;
    };
    // Keys and element names must match exactly: "objekt", "Farbe " with its trailing blank and
    // "checkbox1" all give the empty text. The first six rows name an existing element and refresh
    // it even when the key is unknown; the last two find no element, so eight reads leave six log
    // entries.
    const Fall faelle[] = {
        {L"CheckBox1", L"X", L"5"},          {L"CheckBox1", L"Checked", L"Nein"},
        {L"CheckBox1", L"Objekt", L"CheckBox1"}, {L"CheckBox1", L"Klasse", L"TCheckBox"},
        {L"CheckBox1", L"objekt", L""},      {L"CheckBox1", L"Farbe ", L""},
        {L"checkbox1", L"X", L""},           {L"Fehlt", L"Objekt", L""},
    };
    for (const Fall& f : faelle) EXPECT_EQ(Lesen(f.Element, f.Schluessel), f.Wert) << f.Element << f.Schluessel;
    // Refreshed once per read of an existing element, before reading.
    EXPECT_EQ(aufgefrischt, (std::vector<size_t>{1, 1, 1, 1, 1, 1}));
    // Renamed after the log was compared, because the read below adds another entry to it.
    elemente[1].Name = L"Doppelt";
    elemente[2].Name = L"Doppelt";
    EXPECT_EQ(Lesen(L"Doppelt", L"Klasse"), L"TCheckBox") << "the first record of a name counts";
}

TEST_F(Eigenschaften, WritingConvertsAndApplies) {
    EXPECT_TRUE(Schreiben(L"CheckBox1", L"Checked", L"Wahr"));
    EXPECT_TRUE(elemente[1].Checked);
    EXPECT_TRUE(Schreiben(L"CheckBox1", L"Checked", L"0"));
    EXPECT_FALSE(elemente[1].Checked);
    // A number other than 0 counts as true; the record was false just before, so the change is
    // visible.
    EXPECT_TRUE(Schreiben(L"CheckBox1", L"Checked", L"7"));
    EXPECT_TRUE(elemente[1].Checked);
    EXPECT_EQ(angewandt, (std::vector<size_t>{1, 1, 1}));

    // A boolean that is no truth word changes neither record nor control.
    angewandt.clear();
    // A copy of the whole record, so that a change to any compared field would show, not just one
    // to Checked.
    const TMeldungsElement vorher = elemente[1];
    EXPECT_FALSE(Schreiben(L"CheckBox1", L"Checked", L"vielleicht"));
    EXPECT_EQ(elemente[1], vorher);
    EXPECT_TRUE(angewandt.empty());

    // An integer that does not convert keeps the old value; the record is applied again.
    EXPECT_TRUE(Schreiben(L"CheckBox1", L"X", L"links"));
    EXPECT_EQ(elemente[1].X, 5);
    EXPECT_EQ(angewandt, (std::vector<size_t>{1}));

    // Name, Klasse, unknown keys and elements change nothing.
    angewandt.clear();
    EXPECT_FALSE(Schreiben(L"CheckBox1", L"Name", L"Neu"));
    EXPECT_FALSE(Schreiben(L"CheckBox1", L"Klasse", L"TButton"));
    // "Objekt" can be read and gives the element's name, but it cannot be written.
    EXPECT_FALSE(Schreiben(L"CheckBox1", L"Objekt", L"x"));
    EXPECT_FALSE(Schreiben(L"Fehlt", L"Text", L"x"));
    EXPECT_TRUE(angewandt.empty());
    EXPECT_EQ(elemente[1].Name, L"CheckBox1");

    // The picture comes from a variable or from a file, never both.
    EXPECT_TRUE(Schreiben(L"Image1", L"BildVariable", L"\u00B7b\u00B7"));
    // The fixture had set "a.bmp", so an empty Datei shows that writing the variable cleared it;
    // the next write clears the variable in turn.
    EXPECT_EQ(elemente[2].Datei, L"");
    EXPECT_TRUE(Schreiben(L"Image1", L"Datei", L"c.bmp"));
    EXPECT_EQ(elemente[2].BildVariable, L"");
    EXPECT_EQ(elemente[2].Datei, L"c.bmp");

    // A text value with line breaks (from "¬¤" in the command) is kept as it is.
    EXPECT_TRUE(Schreiben(L"CheckBox1", L"Text", L"a\r\nb"));
    EXPECT_EQ(elemente[1].Text, L"a\r\nb");
}

TEST(MeldungsWerte, QueriedTextsAndItemsHoldRealLineBreaks) {
    EXPECT_EQ(AbfrageWert(L"Text", L"a" + U + L"b"), L"a\r\nb");
    EXPECT_EQ(AbfrageWert(L"Items", L"a" + U + L"b"), L"a\r\nb");
    // Under the key "Variable" the two characters are left as they are.
    EXPECT_EQ(AbfrageWert(L"Variable", L"a" + U + L"b"), L"a" + U + L"b");

    using V = std::vector<std::wstring>;
    EXPECT_EQ(ListenEintraege(L"a" + U + L"b" + U + L"c"), (V{L"a", L"b", L"c"}));
    // "\r\n" counts as one break: no empty entry appears between x and y.
    EXPECT_EQ(ListenEintraege(L"x\r\ny\nz" + U + L"w"), (V{L"x", L"y", L"z", L"w"}));
    // An empty text has no entries at all, while a leading separator, as in the next case, yields
    // an empty first entry.
    EXPECT_EQ(ListenEintraege(L""), V{});
    EXPECT_EQ(ListenEintraege(U + L"b"), (V{L"", L"b"}));
}

TEST(MeldungsAktion, PlansPerAction) {
    // Fills each possible source with a different value, so the planned Wert tells which one was
    // used: "El" is the name, "b" the item at index 1, "bild.png" the file.
    const auto element = [](std::wstring klasse, std::wstring aktion) {
        TMeldungsElement e;
        e.Name = L"El";
        e.Klasse = std::move(klasse);
        e.Aktion = std::move(aktion);
        e.Variable = L"\u00B7v\u00B7";
        e.Text = L"a" + U + L"b";
        e.Items = L"a" + U + L"b" + U + L"c";
        e.ItemIndex = 1;
        e.Datei = L"bild.png";
        return e;
    };
    // Omitted fields must come back empty. "Makro fortsetzen" therefore has to leave Variable
    // empty although the element carries one.
    struct Fall {
        std::wstring Klasse, Aktion;
        ElementAktion Erwartet;
        std::wstring Variable, Wert;
        bool Bild = false;
    };
    // The variable handed in by the caller. Closing the message stores the element's name in it;
    // the other storing actions use the element's own variable.
    const std::wstring ev = L"\u00B7e\u00B7";
    const Fall faelle[] = {
        {L"TButton", L"Meldung schlie\u00DFen", ElementAktion::MeldungSchliessen, ev, L"El"},
        {L"TButton", L"Makro fortsetzen", ElementAktion::MakroFortsetzen},
        {L"TButton", L"Makro beenden", ElementAktion::MakroBeenden},
        {L"TButton", L"Tavolex beenden", ElementAktion::TavolexBeenden},
        {L"TButton", L"Makro aus Variable starten", ElementAktion::MakroAusVariable, L"\u00B7v\u00B7"},
        {L"TButton", L"Datei aus Variable starten", ElementAktion::DateiAusVariable, L"\u00B7v\u00B7"},
        {L"TEdit", L"Elementname in Variable speichern", ElementAktion::ElementnameSpeichern, L"\u00B7v\u00B7", L"El"},
        {L"TListBox", L"Daten in Variable speichern", ElementAktion::DatenSpeichern, L"\u00B7v\u00B7", L"b"},
        {L"TImagePanel", L"Daten in Variable speichern", ElementAktion::DatenSpeichern, L"\u00B7v\u00B7", L"bild.png",
         true},
        // A two-line memo stores its lines, not the one-line form.
        {L"TMemo", L"Daten in Variable speichern", ElementAktion::DatenSpeichern, L"\u00B7v\u00B7", L"a\r\nb"},
        {L"TButton", L"", ElementAktion::Keine},
        {L"TButton", L"meldung schlie\u00DFen", ElementAktion::Keine},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::PrintToString(f.Aktion));
        const AktionsPlan p = AktionPlanen(element(f.Klasse, f.Aktion), ev);
        EXPECT_EQ(p.Aktion, f.Erwartet);
        EXPECT_EQ(p.Variable, f.Variable);
        EXPECT_EQ(p.Wert, f.Wert);
        EXPECT_EQ(p.BildAusDatei, f.Bild);
    }
    // A list box without a selection, or with one past its items, stores the empty text.
    for (int32_t index : {-1, 3, 1000}) {
        TMeldungsElement e = element(L"TListBox", L"Daten in Variable speichern");
        // The items have indices 0 to 2, so 3 is the first one past the end.
        e.ItemIndex = index;
        EXPECT_EQ(AktionPlanen(e, ev).Wert, L"") << index;
    }
}

TEST(MeldungsWerte, WertAusVariable) {
    // The caller's lookup: one variable, found without regard to case.
    const auto suchen = [](const std::wstring& name) -> std::optional<std::wstring> {
        // The value comes wrapped in its own marks, so the expected "Wert" shows that they are
        // removed after the lookup.
        if (name == L"\u00B7a\u00B7" || name == L"\u00B7A\u00B7") return L"\u2039Wert\u203A";
        return std::nullopt;
    };
    struct Fall {
        std::wstring Text, Wert;
    };
    // One outer pair of ‹ › is removed, so ‹‹x›› keeps its inner pair, and « » directly inside it
    // goes as well. An opening « without its partner is also dropped. The word "leer" between «
    // and » means the empty text rather than the word itself.
    const Fall faelle[] = {
        {L"\u00ABleer\u00BB", L""},
        {L"\u00B7a\u00B7", L"Wert"},
        {L"\u2039\u2039x\u203A\u203A", L"\u2039x\u203A"},
        {L"\u2039\u00ABx\u00BB\u203A", L"x"},
        {L"\u00ABx", L"x"},
        {L"frei", L"frei"},
    };
    for (const Fall& f : faelle) EXPECT_EQ(WertAusVariable(f.Text, suchen), f.Wert) << f.Text.size();
}

TEST(MeldungsWerte, TransparencyAndColours) {
    struct Fall {
        int32_t Wert;
        bool Ein;
        int Alpha;
    };
    // Alpha is 255 minus the low byte of the value: 300 has the low byte 44, which gives 211. For
    // -1 the low byte is 255 and alpha becomes 0, yet Ein stays false, as it does for 0.
    for (const Fall& f : {Fall{0, false, 255}, Fall{255, true, 0}, Fall{300, true, 211}, Fall{20, true, 235},
                          Fall{-1, false, 0}}) {
        const Durchsicht d = DurchsichtAus(f.Wert);
        EXPECT_EQ(d.Ein, f.Ein) << f.Wert;
        EXPECT_EQ(d.Alpha, f.Alpha) << f.Wert;
    }
    EXPECT_EQ(FarbSchluesselAus(-1), std::nullopt);
    // Zero is a usable colour key; -1 is what stands for none.
    EXPECT_EQ(FarbSchluesselAus(0), 0u);
    EXPECT_EQ(FarbSchluesselAus(0x00FF00), 0x00FF00u);

    // As 32 bits this is 0xFF00000F: the top byte marks a system colour and the low part, 15, is
    // its index.
    const FarbWert knopf = FarbWertAus(-16777201);  // button face
    EXPECT_TRUE(knopf.System);
    EXPECT_EQ(knopf.SystemIndex, 15);
    const FarbWert rot = FarbWertAus(255);
    EXPECT_FALSE(rot.System);
    EXPECT_EQ(rot.Rgb, 255u);
    // The top byte is dropped and the lower 24 bits remain as the colour.
    EXPECT_EQ(FarbWertAus(0x02123456).Rgb, 0x123456u);
}

TEST(MeldungsWerte, PicturePlacement) {
    // B and H are the picture's width and height. With stretched and proportional, 40 x 10 could
    // grow by 2.5 across and 5 down; the smaller factor wins and gives 100 x 25. Proportional 100
    // x 400 shrinks by 8 to a width of 12.5, cut to 12, and centring puts it at (100 - 12) / 2 =
    // 44. Centring a larger picture gives negative offsets, and an empty picture, having no ratio,
    // takes the whole field in the stretched case.
    struct Fall {
        int B, H;
        bool Zentriert, Gestreckt, Proportional;
        ui::Bounds Erwartet;
    };
    // Field 100 x 50.
    const Fall faelle[] = {
        {40, 20, false, false, false, {0, 0, 40, 20}},
        {40, 20, true, false, false, {30, 15, 40, 20}},
        {40, 20, false, true, false, {0, 0, 100, 50}},
        {40, 20, false, false, true, {0, 0, 40, 20}},      // proportional alone does not enlarge
        {40, 10, false, true, true, {0, 0, 100, 25}},      // with stretched it does, keeping the ratio
        {40, 40, true, true, true, {25, 0, 50, 50}},
        {400, 100, false, false, true, {0, 0, 100, 25}},   // a larger picture shrinks
        {100, 400, true, false, true, {44, 0, 12, 50}},
        {400, 100, true, false, false, {-150, -25, 400, 100}},
        {0, 0, false, true, true, {0, 0, 100, 50}},
    };
    for (const Fall& f : faelle) {
        const ui::Bounds b = BildPlatz(f.B, f.H, 100, 50, f.Zentriert, f.Gestreckt, f.Proportional);
        // Compared as vectors, a mismatch prints all four numbers at once.
        EXPECT_EQ((std::vector<int>{b.x, b.y, b.w, b.h}),
                  (std::vector<int>{f.Erwartet.x, f.Erwartet.y, f.Erwartet.w, f.Erwartet.h}))
            << f.B << "x" << f.H << " " << f.Zentriert << f.Gestreckt << f.Proportional;
    }
}

TEST(MeldungsWerte, TabOrder) {
    struct Fall {
        size_t Element;
        int32_t Index;
        std::vector<size_t> Erwartet;
    };
    // The element is taken out first and then inserted at the index among the rest: moving 1 to 2
    // leaves 2, 3, 4 and gives 2, 3, 1, 4. An index past the end means last, a negative one means
    // first, and an element not in the row changes nothing.
    const Fall faelle[] = {
        {4, 0, {4, 1, 2, 3}}, {1, 2, {2, 3, 1, 4}}, {2, 99, {1, 3, 4, 2}},
        {3, -5, {3, 1, 2, 4}}, {9, 0, {1, 2, 3, 4}},
    };
    for (const Fall& f : faelle) {
        // Rebuilt for each case because TabIndexSetzen changes the row in place.
        std::vector<size_t> reihe = {1, 2, 3, 4};
        TabIndexSetzen(reihe, f.Element, f.Index);
        EXPECT_EQ(reihe, f.Erwartet) << f.Element << " to " << f.Index;
    }
}

TEST(MeldungsWerte, PositionWords) {
    EXPECT_EQ(AusrichtungAus(L"F\u00FCllend"), ui::Align::Client);
    EXPECT_EQ(AusrichtungAus(L"Oben"), ui::Align::Top);
    // The words are matched with their case, and an unknown or empty word gives nullopt rather
    // than Align::None.
    EXPECT_EQ(AusrichtungAus(L"oben"), std::nullopt);
    EXPECT_EQ(AusrichtungAus(L""), std::nullopt);
    // Each alignment must survive the way to its word and back. For None this means that it has a
    // word of its own, since the empty text gives nullopt.
    for (ui::Align a : {ui::Align::None, ui::Align::Top, ui::Align::Bottom, ui::Align::Left, ui::Align::Right,
                        ui::Align::Client})
        EXPECT_EQ(AusrichtungAus(PositionsWort(a)), a);
}

}  // namespace

}  // namespace tx::designer
