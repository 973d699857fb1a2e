// The keyboard, mouse and pause panels: the lines they build from what the user entered, the
// messages that refuse an input, and the handlers that change other controls.
#include <gtest/gtest.h>

#include <map>

#include "panels/eingabe/panel_eingabe.h"
#include "panels/pause/panel_pause.h"
#include "panel_test_hilfen.h"
#include "support/makrozeilen.h"

namespace tx::panels {

namespace {

using test::Kw;
using test::Lit;
using test::Var;
using test::Zeile;

// One row of a table for Pruefen: what is entered into a panel and what must come out. An empty
// meldungen marks a row that must pass, so a row with both lists empty expects a line without
// arguments, as the clipboard pause does.
struct Eingabe {
    const PanelBeschreibung* beschreibung;
    // A map walks its keys in sorted order, so the values are set by control name and not in the
    // order a row writes them, and a control has one value per row.
    std::map<std::wstring, std::wstring> werte;  // designed name → value ("1" checks)
    std::vector<std::wstring> args;              // the line's arguments when it passes
    std::vector<std::wstring> meldungen;         // else the messages in order
};

// Starts from the panel as it opens, so controls a row leaves out keep their opening values: the
// interval row with only "0050" still yields «MilliSekunden». Values are stored with Setzen alone
// and no change handler runs, which is why a row with a captured key has to give lablCode itself.
PanelState Zustand(const Eingabe& e) {
    PanelState st = Anfangszustand(*e.beschreibung);
    for (const auto& [name, wert] : e.werte) {
        // A radio button of a group: the others of the group go off, as the window does.
        for (const ArgRow& row : e.beschreibung->Zeilen)
            for (const Option& o : row.Optionen)
                if (o.Name == name)
                    for (const Option& andere : row.Optionen) st.Haken(andere.Name, false);
        // The loop above unchecks the named button along with its group, so the value has to be
        // stored after it; the other way round the chosen button would end up off.
        st.Setzen(name, wert);
    }
    return st;
}

void Pruefen(const std::vector<Eingabe>& faelle) {
    TestPanelHost host;
    host.VariablenListe = {Var(L"v"), Var(L"f"), Var(L"Text")};
    for (const Eingabe& e : faelle) {
        const BauErgebnis r = BaueZeile(*e.beschreibung, Zustand(e), host);
        const std::string wo = S(e.beschreibung->Befehl) + " " + (e.args.empty() ? "" : S(e.args[0]));
        if (e.meldungen.empty()) {
            // The messages pick this branch and not the arguments, because an empty argument list
            // is a legal expectation. A failed ASSERT leaves Pruefen, so the rows after it are not
            // run; in the refusal branch EXPECT lets the loop go on.
            ASSERT_TRUE(r.Ok) << wo << " " << (r.Meldungen.empty() ? "" : S(r.Meldungen[0]));
            EXPECT_EQ(r.Text, Zeile(e.beschreibung->Befehl, e.args)) << wo;
        } else {
            EXPECT_FALSE(r.Ok) << wo;
            // Compares the whole list, so a missing message, an extra one or a changed order fails
            // the row.
            EXPECT_EQ(r.Meldungen, e.meldungen) << wo << " " << S(r.Text);
        }
    }
}

// Shared by rows of both tables: the mouse button panel and the mouse pause refuse a coordinate
// with the same words, whether the box holds "1,5", "a" or nothing.
const std::wstring kXFehlt = L"Sie m\u00FCssen die X-Koordinate als ganzzahligen (Integer) Wert eingeben.";
const std::wstring kYFehlt = L"Sie m\u00FCssen die Y-Koordinate als ganzzahligen (Integer) Wert eingeben.";

}  // namespace

TEST(PanelEingabe, ZeilenUndMeldungen) {
    // Expected for a lone « and also for a · between other characters, so a single reserved
    // character is enough to refuse the text.
    const std::wstring sechsZeilen =
        L"\r\nDie folgenden Zeichen sind reseviert und d\u00FCrfen nicht direkt im Makro verwendet werden:\r\n\r\n"
        L"\u00B7 \u2039 \u203A \u00AB \u00BB\r\n\r\nSie k\u00F6nnen als Text in einer Variablen gespeichert, und diese "
        L"dann verwendet werden.";
    // With chbxRelativX checked "10" is written as "rel 10", while the unchecked Y stays "-3"; a
    // variable takes the prefix too, so ·v· becomes "rel ·v·". The code argument is the number
    // after "Code: ", so "Code: 65" gives 65. When several inputs are wrong, their messages come
    // together in the order button, status, X, Y. An empty text is not refused but written as ‹›.
    Pruefen({
        // A typed key keeps "Code: 0" and is refused unless it names a variable.
        {&TastaturTasteSendenBeschreibung(),
         {{L"cmbxTaste", L"abc"}, {L"cmbxStatus", Kw(L"Unten")}},
         {},
         {L"Sie m\u00FCssen eine Taste w\u00E4hlen, deren Status Sie \u00E4ndern wollen."}},
        {&TastaturTasteSendenBeschreibung(),
         {{L"cmbxTaste", Var(L"v")}, {L"cmbxStatus", Kw(L"Oben")}},
         {Var(L"v"), L"0", Kw(L"Oben"), L""}},
        {&TastaturTasteSendenBeschreibung(),
         {{L"cmbxTaste", Lit(L"F5")}, {L"lablCode", L"Code: 116"}},
         {},
         {L"Sie m\u00FCssen den Status der Taste angeben."}},
        {&TastaturTasteAbfragenBeschreibung(),
         {{L"cmbxTaste", L"x"}},
         {},
         {L"Sie m\u00FCssen eine Taste w\u00E4hlen, deren Status Sie abfragen wollen."}},
        {&TastaturTasteAbfragenBeschreibung(),
         {{L"cmbxTaste", Lit(L"A")}, {L"lablCode", L"Code: 65"}, {L"rbtnAnAus", L"1"}},
         {Lit(L"A"), L"65", L"", Kw(L"AnAus")}},
        {&TastaturTextSendenBeschreibung(), {{L"cmbxText", L"\u00AB"}}, {}, {sechsZeilen}},
        {&TastaturTextSendenBeschreibung(), {{L"cmbxText", L"a \u00B7 b"}}, {}, {sechsZeilen}},
        {&TastaturTextSendenBeschreibung(), {{L"cmbxText", L""}, {L"chbxPos1", L"1"}}, {Lit(L""), Kw(L"Ja")}},
        {&MausTasteSendenBeschreibung(),
         {{L"cmbxTaste", Kw(L"Links")}, {L"cmbxStatus", Kw(L"Unten")}, {L"cmbxX", L"10"}, {L"chbxRelativX", L"1"},
          {L"cmbxY", L"-3"}},
         {Kw(L"Links"), Kw(L"Unten"), L"rel 10", L"-3"}},
        {&MausTasteSendenBeschreibung(),
         {{L"cmbxX", L"1,5"}, {L"cmbxY", L"a"}, {L"chbxRelativY", L"1"}},
         {},
         {L"Sie m\u00FCssen eine Taste w\u00E4hlen.", L"Sie m\u00FCssen den Status der Taste angeben.", kXFehlt, kYFehlt}},
        {&MausPositionSetzenBeschreibung(), {{L"cmbxX", L"5"}, {L"cmbxY", L"6"}}, {L"5", L"6"}},
        {&MausPositionSetzenBeschreibung(),
         {{L"cmbxX", L"5"}, {L"cmbxY", Var(L"v")}, {L"chbxRelativY", L"1"}, {L"cmbxFenster", Var(L"f")}},
         {L"5", L"rel " + Var(L"v"), Var(L"f")}},
        {&MausScrollRadBeschreibung(),
         {{L"cmbxDelta", L"120"}},
         {},
         {L"Sie m\u00FCssen das Fenster als ganzzahligen (Integer) Wert eingeben."}},
        {&MausScrollRadBeschreibung(),
         {{L"cmbxFenster", Var(L"f")}, {L"cmbxDelta", L"x"}},
         {},
         {L"Sie m\u00FCssen Delta als ganzzahligen (Integer) Wert eingeben."}},
        {&MausPositionRelativierenBeschreibung(), {{L"rbtnAUS", L"1"}}, {Kw(L"Aus")}},
        {&MausTasteAbfragenBeschreibung(),
         {},
         {},
         {L"Sie m\u00FCssen eine Maustaste w\u00E4hlen.",
          L"Sie m\u00FCssen eine Variable w\u00E4hlen, in der der Tastenstatus gespeichert werden soll."}},
        {&MausPositionAbfragenBeschreibung(),
         {{L"cmbxX", L"3"}},
         {},
         {L"Sie m\u00FCssen eine Variable f\u00FCr die X-Koordinate w\u00E4hlen.",
          L"Sie m\u00FCssen eine Variable f\u00FCr die Y-Koordinate w\u00E4hlen"}},
    });
}

// Follows the code label through its life on three panels with a key box: capture fills it, an
// edit of the key box resets it, and an edit of the status box leaves it alone.
TEST(PanelEingabe, TastenErfassungUndEigeneEingabe) {
    for (const PanelBeschreibung* b :
         {&TastaturTasteSendenBeschreibung(), &TastaturTasteAbfragenBeschreibung(), &PauseTastaturBeschreibung()}) {
        EXPECT_TRUE(IstTastenPanel(b->Klasse));
        PanelState st = Anfangszustand(*b);
        EXPECT_EQ(st.Wert(L"lablCode"), L"Code: 0");
        // Capture stores two things at once: the name with its ‹ › marks in the box and the number
        // in the label. TastenCode then gets the bare digits back out of the state, as text.
        TasteErfasst(st, L"F5", 116);
        EXPECT_EQ(st.Wert(L"cmbxTaste"), L"\u2039F5\u203A");
        EXPECT_EQ(st.Wert(L"lablCode"), L"Code: 116");
        EXPECT_EQ(TastenCode(st), L"116");
        // A user's edit of the box: the captured code no longer holds.
        Aendern(*b, L"cmbxStatus", st);
        EXPECT_EQ(st.Wert(L"lablCode"), L"Code: 116");
        // No new text is set first: the report that the box was edited is enough to drop 116,
        // since a typed name has no captured code behind it.
        Aendern(*b, L"cmbxTaste", st);
        EXPECT_EQ(st.Wert(L"lablCode"), L"Code: 0");
    }
    // The mouse button panel has a control named cmbxTaste as well, so the name of the box alone
    // does not make a key panel.
    EXPECT_FALSE(IstTastenPanel(MausTasteSendenBeschreibung().Klasse));
}

// Reads the prefix that the builder writes for a checked box: "rel -5" splits into the check and
// the bare "-5", sign kept. Only X is relative here, so mixing up the two axes would show.
TEST(PanelEingabe, RelativeKoordinateKommtZurueck) {
    TestPanelHost host;
    const PanelState st =
        LeseZeile(MausTasteSendenBeschreibung(), host,
                  Zeile(L"Maus_Taste_Senden", {Kw(L"Links"), Kw(L"Unten"), L"rel -5", L"7"}));
    EXPECT_TRUE(st.Gehakt(L"chbxRelativX"));
    EXPECT_EQ(st.Wert(L"cmbxX"), L"-5");
    EXPECT_FALSE(st.Gehakt(L"chbxRelativY"));
    EXPECT_EQ(st.Wert(L"cmbxY"), L"7");
    EXPECT_EQ(st.Wert(L"cmbxFenster"), L"");
}

TEST(PanelPause, ZeilenUndMeldungen) {
    // Expected for a name that starts with a digit or holds a blank. "_Signal" passes, so an
    // underscore counts as a valid first character.
    const std::wstring fuenfZeilen =
        L"Der Name der Nachricht darf nur aus folgenden Zeichen bestehen, keine Leerzeichen enthalten, und mu\u00DF "
        L"mit einem Buchstaben beginnen:\r\n\r\nAaBbCcDdEeFfGgHhIiJjKkLlMmNnOoPpQqRrSsTtUuVvWwXxYyZz\r\n_0123456789\r\n";
    // With this entry parameter 1 is treated as an ID and parameter 2 as text. That is why "Hallo"
    // passes beside it and is refused beside "Anders", where parameter 2 has to be an integer.
    const std::wstring copy = Kw(L"WM_COPYDATA");
    // Fills the five controls of the message panel for one row. m1 and m2 are the endings of radio
    // button names: "Speichern" gives rbtnP1Speichern, which Zustand checks after unchecking its
    // group.
    const auto nachricht = [](const std::wstring& n, const wchar_t* m1, const std::wstring& p1, const wchar_t* m2,
                              const std::wstring& p2) {
        return std::map<std::wstring, std::wstring>{{L"cmbxNachricht", n},
                                                    {std::wstring(L"rbtnP1") + m1, L"1"},
                                                    {L"cmbxParameter1", p1},
                                                    {std::wstring(L"rbtnP2") + m2, L"1"},
                                                    {L"cmbxParameter2", p2}};
    };
    const std::wstring datumFalsch = L"Geben Sie ein Datum an (Beispiel: 12.03.2008).";
    // Accepted values are normalised before they are written: "0050" becomes 50, "1.2.2011"
    // becomes 01.02.2011 and "9:3" becomes 09:03:00 with the seconds added. A day that does not
    // exist, such as 31.02.2011, and a year of two digits are refused, but empty date and time
    // boxes pass as ‹›. For the mouse pause the text of the compare button is built into the
    // argument, so "<" gives « X < » and the untouched Y button gives « Y = ».
    Pruefen({
        {&PauseIntervallBeschreibung(), {{L"cmbxIntervall", L"0050"}}, {L"50", Kw(L"MilliSekunden")}},
        {&PauseIntervallBeschreibung(),
         {},
         {},
         {L"Sie m\u00FCssen die L\u00E4nge des Intervalls als ganzzahligen (Integer) Wert eingeben."}},
        {&PauseDatumZeitBeschreibung(),
         {{L"cmbxDatum", L"1.2.2011"}, {L"cmbxZeit", L"9:3"}},
         {Lit(L"01.02.2011"), Lit(L"09:03:00")}},
        {&PauseDatumZeitBeschreibung(), {}, {Lit(L""), Lit(L"")}},
        {&PauseDatumZeitBeschreibung(), {{L"cmbxDatum", Var(L"v")}, {L"cmbxZeit", L"7:5"}}, {Var(L"v"), Lit(L"07:05:00")}},
        {&PauseDatumZeitBeschreibung(), {{L"cmbxDatum", L"31.02.2011"}}, {}, {datumFalsch}},
        {&PauseDatumZeitBeschreibung(),
         {{L"cmbxDatum", L"1.2.11"}, {L"cmbxZeit", L"25:00"}},
         {},
         {datumFalsch, L"Geben Sie eine Uhrzeit an (Beispiel: 07:56:20)."}},
        {&PauseFensterBeschreibung(),
         {{L"cmbxFenster", Var(L"f")}, {L"cmbxEigenschaft", Kw(L"Titel")}, {L"cmbxWert", Var(L"v")}},
         {Var(L"f"), Kw(L"Titel"), Var(L"v"), Kw(L"Nein"), Kw(L"Nein")}},
        {&PauseFensterBeschreibung(),
         {{L"cmbxFenster", Var(L"f")}, {L"cmbxEigenschaft", Kw(L"Titel")}, {L"cmbxWert", Kw(L"leer")},
          {L"chbxGenau", L"1"}},
         {Var(L"f"), Kw(L"Titel"), Kw(L"leer"), Kw(L"Nein"), Kw(L"Ja")}},
        {&PauseFensterBeschreibung(),
         {{L"cmbxFenster", Kw(L"Desktop")}, {L"cmbxEigenschaft", Kw(L"X")}},
         {Kw(L"Desktop"), Kw(L"X"), Lit(L""), Kw(L"Nein"), Kw(L"Nein")}},
        {&PauseFensterBeschreibung(),
         {},
         {},
         {L"Sie m\u00FCssen eine Variable w\u00E4hlen, die die Daten des Fenster enth\u00E4lt.",
          L"Sie m\u00FCssen eine Eigenschaft w\u00E4hlen, die \u00FCberwacht werden soll."}},
        {&PauseMausBeschreibung(),
         {{L"cmbxX", L"-5"}, {L"cmbxY", L"0"}, {L"butnX", L"<"}},
         {L"", L"", L"\u00AB X < \u00BB", L"-5", L"\u00AB Y = \u00BB", L"0", Kw(L"Nein"), Kw(L"Nein"), Kw(L"Nein"),
          Kw(L"Nein"), L"", L""}},
        {&PauseMausBeschreibung(), {{L"cmbxX", L"1,5"}, {L"cmbxY", L""}}, {}, {kXFehlt, kYFehlt}},
        {&PauseTastaturBeschreibung(),
         {{L"cmbxTaste", Kw(L"Jede Taste")}, {L"cmbxStatus", Kw(L"Unten")}},
         {Kw(L"Jede Taste"), L"0", Kw(L"Unten"), Kw(L"Nein"), Kw(L"Nein"), Kw(L"Nein"), Kw(L"Nein"), L"", L""}},
        {&PauseTastaturBeschreibung(),
         {{L"cmbxTaste", L"a"}},
         {},
         {L"Sie m\u00FCssen eine Taste w\u00E4hlen.", L"Sie m\u00FCssen den erwarteten Status der Taste w\u00E4hlen."}},
        {&PauseNachrichtBeschreibung(),
         {{L"cmbxNachricht", L"MeinSignal"}},
         {Lit(L"MeinSignal"), Kw(L"P1 ignorieren"), Lit(L""), Kw(L"P2 ignorieren"), Lit(L"")}},
        {&PauseNachrichtBeschreibung(), {{L"cmbxNachricht", L"1Signal"}}, {}, {fuenfZeilen}},
        {&PauseNachrichtBeschreibung(), {{L"cmbxNachricht", L"Mein Signal"}}, {}, {fuenfZeilen}},
        {&PauseNachrichtBeschreibung(),
         {{L"cmbxNachricht", L"_Signal"}},
         {Lit(L"_Signal"), Kw(L"P1 ignorieren"), Lit(L""), Kw(L"P2 ignorieren"), Lit(L"")}},
        // The fixed entry counts as an entry without the list having dropped down.
        {&PauseNachrichtBeschreibung(),
         nachricht(copy, L"Vergleichen", L"12", L"Vergleichen", L"Hallo"),
         {copy, Kw(L"ID vergleichen"), Lit(L"12"), Kw(L"Text vergleichen"), Lit(L"Hallo")}},
        {&PauseNachrichtBeschreibung(),
         nachricht(L"Anders", L"Vergleichen", L"12", L"Vergleichen", L"Hallo"),
         {},
         {L"Parameter 2 muss als Integer (Ganze Zahl) angegeben werden."}},
        // "ignorieren" drops what the boxes hold.
        {&PauseNachrichtBeschreibung(),
         nachricht(copy, L"Ignorieren", L"x", L"Ignorieren", Var(L"v")),
         {copy, Kw(L"ID ignorieren"), Lit(L""), Kw(L"Text ignorieren"), Lit(L"")}},
        {&PauseNachrichtBeschreibung(),
         nachricht(copy, L"Speichern", Var(L"v"), L"Speichern", Var(L"Text")),
         {copy, Kw(L"ID speichern"), Var(L"v"), Kw(L"Text speichern"), Var(L"Text")}},
        // At most one of the two "speichern" messages.
        {&PauseNachrichtBeschreibung(),
         nachricht(copy, L"Speichern", L"", L"Speichern", L""),
         {},
         {L"Sie m\u00FCssen eine Variable w\u00E4hlen, in der die ID der Nachricht gespeichert werden soll."}},
        {&PauseNachrichtBeschreibung(),
         nachricht(L"Anders", L"Speichern", Var(L"v"), L"Speichern", L"3"),
         {},
         {L"Sie m\u00FCssen eine Variable w\u00E4hlen, in der der Parameter 2 der Nachricht gespeichert werden soll."}},
        {&PauseNachrichtBeschreibung(),
         nachricht(copy, L"Vergleichen", L"a", L"Vergleichen", L"b"),
         {},
         {L"Die ID muss als Integer (Ganze Zahl) angegeben werden."}},
        {&PauseNachrichtBeschreibung(),
         nachricht(L"", L"Vergleichen", L"a", L"Ignorieren", L""),
         {},
         {L"Sie m\u00FCssen eine Nachricht w\u00E4hlen, auf deren Empfang Sie reagieren wollen.",
          L"Parameter 1 muss als Integer (Ganze Zahl) angegeben werden."}},
        {&PauseScrollRadBeschreibung(), {}, {Kw(L"Hoch"), L""}},
        {&PauseScrollRadBeschreibung(), {{L"cmbxRichtung", L""}}, {}, {L"Sie m\u00FCssen die Richtung w\u00E4hlen."}},
        {&PauseZwischenablageBeschreibung(), {}, {}},
    });
}

TEST(PanelPause, HandlerUndRueckweg) {
    // Three clicks bring a compare button back to "=".
    PanelState st = Anfangszustand(PauseMausBeschreibung());
    std::vector<std::wstring> folge;
    for (int i = 0; i < 3; ++i) {
        // Each call stands for a click: the handler replaces the text of butnX by the next sign,
        // from "=" to "<", then ">", then "=" again.
        Aendern(PauseMausBeschreibung(), L"butnX", st);
        folge.push_back(st.Wert(L"butnX"));
    }
    EXPECT_EQ(folge, (std::vector<std::wstring>{L"<", L">", L"="}));
    EXPECT_EQ(st.Wert(L"butnY"), L"=");

    TestPanelHost host;
    // Modes read back by their endings; anything else is "speichern".
    const PanelState n = LeseZeile(
        PauseNachrichtBeschreibung(), host,
        Zeile(L"Pause_Nachricht", {Lit(L"X"), Kw(L"P1 speichern"), L"", Kw(L"irgendwas"), Lit(L"4")}));
    EXPECT_TRUE(n.Gehakt(L"rbtnP1Speichern"));
    EXPECT_TRUE(n.Gehakt(L"rbtnP2Speichern"));
    EXPECT_FALSE(n.Gehakt(L"rbtnP2Ignorieren"));
    EXPECT_EQ(n.Wert(L"cmbxNachricht"), L"X");
    EXPECT_EQ(n.Wert(L"cmbxParameter2"), L"4");
    EXPECT_EQ(BeschriftungenFuer(PauseNachrichtBeschreibung(), n).at(L"lablParameter1"), L"Parameter 1 (Integer)");
    // The copy differs from n only in the message. No handler runs, so the new caption has to come
    // from the state itself.
    PanelState c = n;
    c.Setzen(L"cmbxNachricht", Kw(L"WM_COPYDATA"));
    EXPECT_EQ(BeschriftungenFuer(PauseNachrichtBeschreibung(), c).at(L"lablParameter2"), L"Text");

    const PanelState fenster =
        LeseZeile(PauseFensterBeschreibung(), host,
                  Zeile(L"Pause_Fenster", {Kw(L"Desktop"), Kw(L"Titel"), Lit(L"Rechner"), Kw(L"Ja"), Kw(L"Nein")}));
    EXPECT_EQ(fenster.Wert(L"cmbxWert"), L"Rechner");
    // Argument four belongs to chbxGrossKlein and argument five to chbxGenau; «Ja» and «Nein»
    // differ here so that a swap would fail.
    EXPECT_TRUE(fenster.Gehakt(L"chbxGrossKlein"));
    EXPECT_FALSE(fenster.Gehakt(L"chbxGenau"));
}

TEST(PanelPause, TastenFilter) {
    struct Fall {
        Tastensatz satz;
        const wchar_t* erlaubt;
        const wchar_t* verboten;
    };
    // Each character stands for one key press, "\b" for the backspace, which all four sets let
    // through. They differ in their signs: a date adds the point, a time the colon, a coordinate
    // plus, comma, minus and point, and a whole number none.
    const Fall faelle[] = {
        {Tastensatz::Ganzzahl, L"09\b", L"a.-:"},
        {Tastensatz::Koordinate, L"09\b+,-.", L"a:"},
        {Tastensatz::Datum, L"09\b.", L"a:-"},
        {Tastensatz::Uhrzeit, L"09\b:", L"a.-"},
    };
    for (const Fall& f : faelle) {
        for (const wchar_t* c = f.erlaubt; *c; ++c) EXPECT_TRUE(TasteErlaubt(f.satz, *c, false)) << int(*c);
        for (const wchar_t* c = f.verboten; *c; ++c) {
            EXPECT_FALSE(TasteErlaubt(f.satz, *c, false)) << int(*c);
            // With the third argument true, the fourth decides about a character the filter
            // refuses: true lets it in, false keeps it out.
            EXPECT_TRUE(TasteErlaubt(f.satz, *c, true, true));
            EXPECT_FALSE(TasteErlaubt(f.satz, *c, true, false));
        }
    }
    EXPECT_EQ(PauseDatumZeitBeschreibung().Zeile(L"cmbxDatum")->Tasten, Tastensatz::Datum);
    EXPECT_EQ(PauseDatumZeitBeschreibung().Zeile(L"cmbxZeit")->Tasten, Tastensatz::Uhrzeit);
    EXPECT_EQ(PauseIntervallBeschreibung().Zeile(L"cmbxIntervall")->Tasten, Tastensatz::Ganzzahl);
}

}  // namespace tx::panels
