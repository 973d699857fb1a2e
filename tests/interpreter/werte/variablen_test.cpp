// The variable store of a running macro and the window-data entries.
#include <gtest/gtest.h>

#include <functional>

#include "interpreter/befehle/befehle.h"
#include "interpreter/kern/makrothread.h"
#include "interpreter/werte/variablen.h"

namespace tx::interpreter {

namespace {

// Sets the fields directly, without a decoder. Pixel must hold exactly width times height entries
// to match the size.
Pixelbild EinfarbigesBild(int b, int h, uint32_t farbe) {
    Pixelbild bild;
    bild.Breite = b;
    bild.Hoehe = h;
    bild.Pixel.assign(static_cast<size_t>(b * h), farbe);
    return bild;
}

// Gives each test a new macro thread with four declared variables at index 0 to 3. The first two
// names differ only in letter case, which lets the tests show that a lookup settles on the earlier
// one. Since googletest builds the fixture anew for each test, no change carries over.
class Speicher : public ::testing::Test {
protected:
    // Must be declared before the thread, which is constructed from it and has to be destroyed
    // first.
    TMakroDaten daten;
    TMakroThread t{daten};

    void SetUp() override {
        for (const wchar_t* n :
             {L"\u00B7Wert\u00B7", L"\u00B7WERT\u00B7", L"\u00B7Z\u00E4hler\u00B7", L"\u00B7Fenster\u00B7"}) {
            TVariable v;
            v.Name = n;
            t.Variablen.push_back(v);
        }
    }

    // Reaches a variable by position, past the lookup by name, so a check sees what is really
    // stored. The index is not checked.
    TVariable& V(int i) { return t.Variablen[static_cast<size_t>(i)]; }
};

TEST_F(Speicher, NamenOhneRuecksichtAufGrossKleinDerErsteGewinnt) {
    EXPECT_EQ(t.VariablenIndex(L"\u00B7wert\u00B7"), 0);
    EXPECT_EQ(t.VariablenIndex(L"\u00B7WERT\u00B7"), 0);
    // Letter case is ignored for umlauts too, not only for ASCII letters.
    EXPECT_EQ(t.VariablenIndex(L"\u00B7Z\u00C4HLER\u00B7"), 2);
    EXPECT_EQ(t.VariablenIndex(L"Wert"), -1) << "the delimiters belong to the name";
    EXPECT_EQ(t.VariablenIndex(L" \u00B7Wert\u00B7"), -1);
}

TEST_F(Speicher, UnbekannteVariableAendertNichts) {
    // Setting does not declare: a name that is not in the store is reported with false.
    EXPECT_FALSE(t.VariableSetzen(WertVariable(L"\u00B7Fehlt\u00B7", L"x")));
    EXPECT_EQ(t.VariablenFeldLesen(L"\u00B7Fehlt\u00B7", L"Wert"), L"");
    t.VariableKopieren(L"\u00B7Fehlt\u00B7", L"\u00B7Wert\u00B7", L"");
    EXPECT_EQ(V(0).Wert, L"");
}

TEST_F(Speicher, WertSetzenSetztBildUndFensterdatenZurueck) {
    // Every way of storing a plain value replaces picture and window data too.
    const std::function<void()> wege[] = {
        [&] { ASSERT_TRUE(t.VariableSetzen(WertVariable(L"\u00B7Fenster\u00B7", L"neu"))); },
        [&] { ASSERT_TRUE(t.VariableWertSetzen(L"\u00B7fenster\u00B7", L"neu")); },
        [&] { Befehl_Var_Zuweisen(t, L"[0000000000]  Var_Zuweisen(\u00B7FENSTER\u00B7\u201A \u2039neu\u203A)"); },
    };
    for (size_t weg = 0; weg < std::size(wege); ++weg) {
        SCOPED_TRACE(weg);
        // Each pass fills the variable again with text, picture and window data. The pass before
        // has cleared them, and without the refill the second and third way would be tested on a
        // variable that is already empty.
        TVariable voll;
        voll.Name = L"\u00B7Fenster\u00B7";
        voll.Wert = L"alt";
        voll.Bild = EinfarbigesBild(2, 2, 0xFF00FF00u);
        DatenSatzAusText(voll.Fenster[FD_Titel], L"Editor");
        DatenSatzAusZahl(voll.Fenster[FD_Index], 3);
        ASSERT_TRUE(t.VariableSetzen(voll));
        // Proves that the window data arrived, so that the empty Titel further down can only come
        // from the reset.
        EXPECT_EQ(t.VariablenFeldLesen(L"\u00B7fenster\u00B7", L"Titel"), L"Editor");

        wege[weg]();
        EXPECT_EQ(t.VariablenFeldLesen(L"\u00B7Fenster\u00B7", L"Wert"), L"neu");
        EXPECT_EQ(t.VariablenFeldLesen(L"\u00B7Fenster\u00B7", L"Titel"), L"");
        EXPECT_EQ(t.VariablenFeldLesen(L"\u00B7Fenster\u00B7", L"Index"), L"-1");
        // Compares all entries with the defaults, where the two reads above cover just Titel and
        // Index.
        EXPECT_EQ(V(3).Fenster, TFensterDaten());
        EXPECT_TRUE(V(3).Bild.Leer());
        // The second way spells the name in lower case and the third in upper case, so storing the
        // caller's spelling would fail here.
        EXPECT_EQ(V(3).Name, L"\u00B7Fenster\u00B7") << "the name stays as declared";
    }
    EXPECT_FALSE(t.VariableWertSetzen(L"\u00B7Fehlt\u00B7", L"x"));
}

TEST(Fensterdaten, FacettenLesenNachSchluesselwort) {
    TMakroDaten daten;
    TMakroThread t{daten};
    TVariable v;
    v.Name = L"\u00B7F\u00B7";
    v.Wert = L"w";
    // Each entry gets a text made of its own index, so the expected value tells which entry a
    // keyword reached: e11 for the height is entry 11. The table therefore also fixes the order of
    // the FD_ constants, and moving one of them breaks it.
    for (int i = 0; i < FD_Anzahl; ++i) DatenSatzAusText(v.Fenster[i], L"e" + std::to_wstring(i));
    t.Variablen.push_back(v);
    struct Fall {
        const wchar_t* Schluessel;
        std::wstring Erwartet;
    };
    // Letter case does not matter, and Screen_X and ScreenX lead to the same entry. Bild and Alles
    // kopieren select parts when copying but have no text to read, so they give the same empty
    // result as an unknown word.
    const Fall faelle[] = {
        {L"Wert", L"w"},
        {L"wert", L"w"},
        {L"Handle", L"e0"},
        {L"ParentIndex", L"e7"},
        {L"H\u00F6he", L"e11"},
        {L"Screen_X", L"e12"},
        {L"ScreenX", L"e12"},
        {L"screeny", L"e13"},
        {L"Freigeschaltet", L"e16"},
        {L"ExeName", L"e26"},
        {L"ProzessID", L"e25"},
        {L"FensterGr\u00F6\u00DFe", L"e27"},
        {L"Bild", L""},
        {L"Alles kopieren", L""},
        {L"Unsinn", L""},
        {L"", L""},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(t.VariablenFeldLesen(L"\u00B7F\u00B7", f.Schluessel), f.Erwartet) << f.Schluessel;
}

// The default text depends on the entry: -1 for the index entries, 0 for handle and size, and
// empty for the title. Screen_X starts empty while Screen_Y starts with 0. The number is 0
// throughout, even where the text says -1, so Unbelegt is what marks an entry as not yet set.
TEST(Fensterdaten, Vorgaben) {
    TFensterDaten d;
    for (int i = 0; i < FD_Anzahl; ++i) {
        EXPECT_TRUE(d[i].Unbelegt) << i;
        EXPECT_EQ(d[i].Zahl, 0) << i;
        EXPECT_FALSE(d[i].Bool) << i;
    }
    EXPECT_EQ(d[FD_Screen_X].Text, L"");
    EXPECT_EQ(d[FD_Screen_Y].Text, L"0");
    EXPECT_EQ(d[FD_Index].Text, L"-1");
    EXPECT_EQ(d[FD_ParentIndex].Text, L"-1");
    EXPECT_EQ(d[FD_ItemIndex].Text, L"-1");
    EXPECT_EQ(d[FD_Titel].Text, L"");
    EXPECT_EQ(d[FD_Handle].Text, L"0");
    EXPECT_EQ(d[FD_FensterGroesse].Text, L"0");
}

// One text sets three fields. Words for yes and no give 1 and 0, and a number gives itself, with
// anything but 0 counting as true, so -3 is true. A text that is neither keeps the earlier Bool,
// and Zahl follows it: abc gives 1 after true and 0 after false.
TEST(Fensterdaten, EintragAusText) {
    struct Fall {
        const wchar_t* Text;
        bool BoolVorher;
        int32_t Zahl;
        bool Bool;
    };
    const Fall faelle[] = {
        {L"Wahr", false, 1, true}, {L"ja", false, 1, true},   {L"UNWAHR", true, 0, false},
        {L"17", false, 17, true},  {L"0", true, 0, false},    {L"-3", false, -3, true},
        {L"abc", true, 1, true},   {L"abc", false, 0, false}, {L"", true, 1, true},
    };
    for (const Fall& f : faelle) {
        TFensterDatenSatz s;
        // Has to be set before the call, since it decides the result for abc and for the empty
        // text.
        s.Bool = f.BoolVorher;
        DatenSatzAusText(s, f.Text);
        EXPECT_EQ(s.Text, f.Text);
        EXPECT_EQ(s.Zahl, f.Zahl) << f.Text;
        EXPECT_EQ(s.Bool, f.Bool) << f.Text;
        EXPECT_FALSE(s.Unbelegt);
    }
    TFensterDatenSatz s;
    DatenSatzAusBool(s, false);
    EXPECT_EQ(s.Text, L"Nein");
    DatenSatzAusZahl(s, -7);
    EXPECT_EQ(s.Text, L"-7");
    // The call before left false in this same entry, so -7 must have turned it to true.
    EXPECT_TRUE(s.Bool);
}

TEST_F(Speicher, KopierenNachFacette) {
    TVariable quelle;
    quelle.Name = L"\u00B7Z\u00E4hler\u00B7";
    quelle.Wert = L"42";
    quelle.Bild = EinfarbigesBild(3, 1, 0xFF112233u);
    DatenSatzAusText(quelle.Fenster[FD_Klasse], L"Notepad");
    ASSERT_TRUE(t.VariableSetzen(quelle));

    // States which of the three parts reach the target. The empty facet means the same as Alles
    // kopieren, and the name of a window entry such as Klasse brings window data but neither text
    // nor picture.
    struct Fall {
        const wchar_t* Facette;
        bool Wert, Bild, Fenster;
    };
    const Fall faelle[] = {
        {L"", true, true, true},       {L"Alles kopieren", true, true, true}, {L"Wert", true, false, false},
        {L"bild", false, true, false}, {L"Klasse", false, false, true},
    };
    for (const Fall& f : faelle) {
        // Storing a plain value also clears picture and window data, so whatever the checks find
        // afterwards came with this copy.
        ASSERT_TRUE(t.VariableSetzen(WertVariable(L"\u00B7Wert\u00B7", L"")));
        t.VariableKopieren(L"\u00B7Z\u00E4hler\u00B7", L"\u00B7Wert\u00B7", f.Facette);
        // The source differs from the cleared target in all three parts, so a part copied without
        // being asked for fails the test just like a missing one.
        EXPECT_EQ(V(0).Wert == L"42", f.Wert) << f.Facette;
        EXPECT_EQ(BilderGleich(V(0).Bild, quelle.Bild), f.Bild) << f.Facette;
        EXPECT_EQ(V(0).Fenster == quelle.Fenster, f.Fenster) << f.Facette;
    }

    // Onto itself: nothing is lost.
    t.VariableKopieren(L"\u00B7Z\u00E4hler\u00B7", L"\u00B7z\u00E4hler\u00B7", L"");
    // The two spellings name one variable, so source and target are the same object. A copy that
    // cleared the target first would have destroyed its own source.
    EXPECT_EQ(V(2).Wert, L"42");
    EXPECT_TRUE(BilderGleich(V(2).Bild, quelle.Bild));
    EXPECT_EQ(V(2).Fenster[FD_Klasse].Text, L"Notepad");
}

TEST(Bilder, VergleichOhneVeraenderung) {
    const Pixelbild leer1, leer2;
    const Pixelbild rot = EinfarbigesBild(2, 2, 0xFFFF0000u);
    Pixelbild rot2 = EinfarbigesBild(2, 2, 0xFFFF0000u);
    const Pixelbild breit = EinfarbigesBild(4, 1, 0xFFFF0000u);
    EXPECT_TRUE(BilderGleich(leer1, leer2));
    EXPECT_TRUE(BilderGleich(rot, rot2));
    EXPECT_FALSE(BilderGleich(rot, leer1));
    EXPECT_FALSE(BilderGleich(rot, breit)) << "same pixels, other size";
    // One step of blue in the last pixel: the comparison has to reach the end and be exact.
    rot2.Pixel[3] = 0xFFFF0001u;
    EXPECT_FALSE(BilderGleich(rot, rot2));
    EXPECT_EQ(rot.Pixel.size(), 4u);
    EXPECT_EQ(rot.Pixel[3], 0xFFFF0000u);
}

}  // namespace

}  // namespace tx::interpreter
