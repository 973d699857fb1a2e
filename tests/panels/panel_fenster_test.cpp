// The window panels: their lines and messages, the controls that follow the choices, and lines
// read back and built again.
#include <gtest/gtest.h>

#include "common/befehlszeile.h"
#include "common/notation.h"
#include "interpreter/befehle/befehle.h"
#include "panels/fenster/panel_fenster.h"
#include "panels/fenster/stil_flaggen.h"
#include "panels/rahmen/panel_tabelle.h"
#include "support/makrozeilen.h"
#include "test_panel_host.h"

namespace tx::panels {

namespace {

using test::Kw;
using test::Lit;
using test::Var;
using test::Zeile;

// Sets a value as the user does: the panel's change handler follows.
void Eingeben(const PanelBeschreibung& b, PanelState& st, const std::wstring& name, const std::wstring& wert) {
    // The value has to be in the state before Aendern runs, because the handler is told just the
    // name of the control and finds the new value in the state.
    st.Setzen(name, wert);
    TestPanelHost host;
    Aendern(b, name, st, host);
}

const std::wstring F = Var(L"Fenster");
const std::wstring kFensterWaehlen = L"Sie m\u00FCssen ein Fenster w\u00E4hlen.";

}  // namespace

// Drives each panel with the change handler after every value, then compares line and messages.
// This also shows what a handler leaves behind when an earlier choice is changed, which storing
// the values alone would not.
TEST(PanelFenster, ZeilenUndMeldungen) {
    TestPanelHost host;
    host.VariablenListe = {F, Var(L"Eltern"), Var(L"Bild"), Var(L"v")};
    struct Fall {
        const PanelBeschreibung* b;
        // A vector of pairs and not a map, since the order counts and one control may be set
        // twice: the row that picks «Parent», then a source, then «Desktop» must write an empty
        // source argument.
        std::vector<std::pair<std::wstring, std::wstring>> werte;  // in the order the user sets them
        std::wstring zeile;                                        // empty: refused
        std::vector<std::wstring> meldungen;
    };
    // Fenster_Nachricht takes eleven arguments: window, message, parameter 1 with its low and high
    // word, parameter 2 with its two words, send option, time-out and result. Unused ones stay as
    // empty places, so that the later ones keep their position.
    const auto nachricht = [](std::vector<std::wstring> a) { return Zeile(L"Fenster_Nachricht", a); };
    // Some rows spell the line out instead of calling Zeile, which pins the bracketed field at the
    // start, the separator U+201A and the marks around the values. Normalising differs by control:
    // the time-out "007" becomes 7 and the window "0042" becomes 42, while "0100" for «X» is kept.
    // For message 273 the words 1 and 2 give 2 * 65536 + 1 = 131073; the second pair, empty and
    // "w", gives 0, though "w" is still written as ‹w›. The time-out "abc" is refused with
    // «SendTimeOut» but passes with «Send».
    const Fall faelle[] = {
        // Fenster_Suchen_Standard
        {&FensterSuchenStandardBeschreibung(),
         {{L"cmbxFensterTyp", Kw(L"Fenster im Vordergrund")}, {L"cmbxZielVariable", F}},
         L"[0000000000]  Fenster_Suchen_Standard(\u00ABFenster im Vordergrund\u00BB\u201A \u201A \u00B7Fenster\u00B7)",
         {}},
        {&FensterSuchenStandardBeschreibung(),
         {{L"cmbxFensterTyp", Kw(L"Parent")}, {L"cmbxQuellVariable", F}, {L"cmbxZielVariable", Var(L"Eltern")}},
         L"[0000000000]  Fenster_Suchen_Standard(\u00ABParent\u00BB\u201A \u00B7Fenster\u00B7\u201A "
         L"\u00B7Eltern\u00B7)",
         {}},
        {&FensterSuchenStandardBeschreibung(),
         {{L"cmbxFensterTyp", Kw(L"Parent")},
          {L"cmbxQuellVariable", F},
          {L"cmbxFensterTyp", Kw(L"Desktop")},
          {L"cmbxZielVariable", F}},
         Zeile(L"Fenster_Suchen_Standard", {Kw(L"Desktop"), L"", F}),
         {}},
        {&FensterSuchenStandardBeschreibung(),
         {},
         L"",
         {L"Sie m\u00FCssen w\u00E4hlen welches Fenster gesucht werden soll.",
          L"Sie m\u00FCssen eine Variable w\u00E4hlen, in der die Fensterdaten gespeichert werden sollen."}},
        {&FensterSuchenStandardBeschreibung(),
         {{L"cmbxFensterTyp", Kw(L"Parent")}, {L"cmbxZielVariable", F}},
         L"",
         {L"Sie m\u00FCssen eine Quellvariable w\u00E4hlen."}},
        // Fenster_Abfragen
        {&FensterAbfragenBeschreibung(),
         {{L"cmbxFenster", F}, {L"cmbxErgebnis", Var(L"v")}},
         Zeile(L"Fenster_Abfragen", {F, Var(L"v")}),
         {}},
        {&FensterAbfragenBeschreibung(),
         {{L"cmbxFenster", L"x"}},
         L"",
         {kFensterWaehlen,
          L"Sie m\u00FCssen eine Ergebnis-Variable w\u00E4hlen, die die neuen Fensterdaten aufnehmen soll."}},
        // Fenster_Anpassen
        {&FensterAnpassenBeschreibung(),
         {{L"cmbxFenster", F}, {L"cmbxEigenschaft", Kw(L"Titel")}, {L"cmbxWert", L"Neuer Titel"}},
         L"[0000000000]  Fenster_Anpassen(\u00B7Fenster\u00B7\u201A \u00ABTitel\u00BB\u201A \u2039Neuer "
         L"Titel\u203A\u201A \u201A \u00ABErsetzen\u00BB)",
         {}},
        {&FensterAnpassenBeschreibung(),
         {{L"cmbxFenster", F}, {L"cmbxEigenschaft", Kw(L"X")}, {L"cmbxWert", L"100"}},
         L"[0000000000]  Fenster_Anpassen(\u00B7Fenster\u00B7\u201A \u00ABX\u00BB\u201A 100\u201A \u201A )",
         {}},
        {&FensterAnpassenBeschreibung(),
         {{L"cmbxFenster", F}, {L"cmbxEigenschaft", Kw(L"X")}, {L"cmbxWert", L"0100"}},
         Zeile(L"Fenster_Anpassen", {F, Kw(L"X"), L"0100", L"", L""}),
         {}},
        {&FensterAnpassenBeschreibung(),
         {{L"cmbxFenster", F}, {L"cmbxEigenschaft", Kw(L"Titel")}, {L"rbtnEinfuegen", L"1"}, {L"rbtnErsetzen", L""}},
         Zeile(L"Fenster_Anpassen", {F, Kw(L"Titel"), Lit(L""), L"", Kw(L"Einf\u00FCgen")}),
         {}},
        {&FensterAnpassenBeschreibung(),
         {{L"cmbxFenster", F},
          {L"cmbxEigenschaft", Kw(L"Fensterform")},
          {L"cmbxWert", Var(L"Bild")},
          {L"cmbxTranspFarbe", L"255"},
          {L"chbxFensterRahmen", L"1"}},
         Zeile(L"Fenster_Anpassen", {F, Kw(L"Fensterform"), Var(L"Bild"), L"255", Kw(L"kein Fensterrahmen")}),
         {}},
        {&FensterAnpassenBeschreibung(),
         {{L"cmbxFenster", F}, {L"cmbxEigenschaft", Kw(L"Fensterform")}, {L"cmbxWert", L"C:\\b.bmp"}},
         L"",
         {L"Sie m\u00FCssen die transparente Farbe als Integer angeben."}},
        // A colour and a frame left from «Fensterform» are written for neither «Transp. Farbe» nor «X».
        {&FensterAnpassenBeschreibung(),
         {{L"cmbxFenster", F},
          {L"cmbxEigenschaft", Kw(L"Fensterform")},
          {L"cmbxTranspFarbe", L"12"},
          {L"cmbxEigenschaft", Kw(L"Transp. Farbe")},
          {L"cmbxWert", L"255"}},
         Zeile(L"Fenster_Anpassen", {F, Kw(L"Transp. Farbe"), L"255", L"", Kw(L"")}),
         {}},
        {&FensterAnpassenBeschreibung(),
         {{L"cmbxFenster", F},
          {L"cmbxEigenschaft", Kw(L"Transp. Farbe")},
          {L"cmbxWert", L"255"},
          {L"chbxFensterRahmen", L"1"}},
         Zeile(L"Fenster_Anpassen", {F, Kw(L"Transp. Farbe"), L"255", L"", Kw(L"kein Fensterrahmen")}),
         {}},
        {&FensterAnpassenBeschreibung(),
         {{L"cmbxFenster", F},
          {L"cmbxEigenschaft", Kw(L"Fensterform")},
          {L"cmbxTranspFarbe", L"12"},
          {L"chbxFensterRahmen", L"1"},
          {L"cmbxEigenschaft", Kw(L"X")},
          {L"cmbxWert", L"5"}},
         Zeile(L"Fenster_Anpassen", {F, Kw(L"X"), L"5", L"", L""}),
         {}},
        {&FensterAnpassenBeschreibung(),
         {},
         L"",
         {kFensterWaehlen, L"Sie m\u00FCssen eine Eigenschaft w\u00E4hlen, die Sie anpassen wollen."}},
        // Fenster_Schließen
        {&FensterSchliessenBeschreibung(),
         {{L"cmbxFenster", F}, {L"cmbxTimeOut", L"5"}, {L"cmbxEinheit", Kw(L"Sekunden")}, {L"chbxAnwendung", L"1"}},
         L"[0000000000]  Fenster_Schlie\u00DFen(\u00B7Fenster\u00B7\u201A 5\u201A \u00ABSekunden\u00BB\u201A "
         L"\u00ABJa\u00BB)",
         {}},
        {&FensterSchliessenBeschreibung(),
         {{L"cmbxFenster", Var(L"v")}},
         L"[0000000000]  Fenster_Schlie\u00DFen(\u00B7v\u00B7\u201A \u201A \u00ABMilliSekunden\u00BB\u201A "
         L"\u00ABNein\u00BB)",
         {}},
        {&FensterSchliessenBeschreibung(),
         {{L"cmbxFenster", F}, {L"cmbxTimeOut", L"007"}},
         Zeile(L"Fenster_Schlie\u00DFen", {F, L"7", Kw(L"MilliSekunden"), Kw(L"Nein")}),
         {}},
        {&FensterSchliessenBeschreibung(),
         {{L"cmbxTimeOut", L"5s"}},
         L"",
         {kFensterWaehlen, L"Sie m\u00FCssen TimeOut als ganzzahligen (Integer) Wert angeben."}},
        // Fenster_Scrollen
        {&FensterScrollenBeschreibung(),
         {{L"cmbxFenster", F}, {L"cmbxRichtung", Kw(L"Seite nach unten")}, {L"cmbxEinheiten", Var(L"v")}},
         Zeile(L"Fenster_Scrollen", {F, Kw(L"Seite nach unten"), Var(L"v")}),
         {}},
        {&FensterScrollenBeschreibung(),
         {},
         L"",
         {L"Sie m\u00FCssen das Fenster angeben.", L"Sie m\u00FCssen die Richtung angeben.",
          L"Sie m\u00FCssen die Einheiten als ganzzahligen (Integer) Wert eingeben."}},
        // Fenster_Nachricht
        {&FensterNachrichtBeschreibung(),
         {{L"cmbxFenster", F},
          {L"cmbxNachricht", Kw(L"WM_KEYDOWN")},
          {L"cmbxParameter_1", L"13"},
          {L"cmbxParameter_2", L"0"},
          {L"cmbxSendeOption", Kw(L"Post")}},
         L"[0000000000]  Fenster_Nachricht(\u00B7Fenster\u00B7\u201A \u00ABWM_KEYDOWN\u00BB\u201A 13\u201A \u201A "
         L"\u201A 0\u201A \u201A \u201A \u00ABPost\u00BB\u201A \u201A )",
         {}},
        {&FensterNachrichtBeschreibung(),
         {{L"cmbxFenster", F},
          {L"cmbxNachricht", L"MeineNachricht"},
          {L"cmbxParameter_1", L"x y"},
          {L"cmbxSendeOption", Kw(L"Send")},
          {L"cmbxTimeOut", L"abc"},
          {L"cmbxErgebnis", Var(L"v")}},
         nachricht({F, Lit(L"MeineNachricht"), Lit(L"x y"), L"", L"", L"", L"", L"", Kw(L"Send"), L"abc", Var(L"v")}),
         {}},
        {&FensterNachrichtBeschreibung(),
         {{L"cmbxFenster", F},
          {L"cmbxNachricht", L"273"},
          {L"chbxLowHigh1", L"1"},
          {L"cmbxParameter_1LOW", L"1"},
          {L"cmbxParameter_1HIGH", L"2"},
          {L"chbxLowHigh2", L"1"},
          {L"cmbxParameter_2HIGH", L"w"},
          {L"cmbxSendeOption", Kw(L"SendTimeOut")},
          {L"cmbxTimeOut", Var(L"v")}},
         nachricht({F, L"273", L"131073", L"1", L"2", L"0", L"", Lit(L"w"), Kw(L"SendTimeOut"), Var(L"v"), L""}),
         {}},
        {&FensterNachrichtBeschreibung(),
         {},
         L"",
         {kFensterWaehlen, L"Sie m\u00FCssen eine SendeOption w\u00E4hlen.",
          L"Sie m\u00FCssen eine Nachricht w\u00E4hlen."}},
        {&FensterNachrichtBeschreibung(),
         {{L"cmbxFenster", L"12"}, {L"cmbxSendeOption", Kw(L"SendTimeOut")}, {L"cmbxTimeOut", L"abc"}},
         L"",
         {kFensterWaehlen, L"Sie m\u00FCssen \"TimeOut\" als Integer angeben.",
          L"Sie m\u00FCssen eine Nachricht w\u00E4hlen."}},
        // A raw value that holds the separator would add an argument and move the result.
        {&FensterNachrichtBeschreibung(),
         {{L"cmbxFenster", F},
          {L"cmbxNachricht", L"5"},
          {L"cmbxSendeOption", Kw(L"Send")},
          {L"cmbxTimeOut", L"10\u201A 5"},
          {L"cmbxErgebnis", Var(L"v")}},
         L"",
         common::ReservierteZeichenMeldung()},
        // FarbePrüfen and BildschirmFoto
        {&FarbePruefenBeschreibung(),
         {{L"cmbxFenster", L"0042"}, {L"cmbxX", L"010"}, {L"cmbxY", Var(L"v")}, {L"cmbxErgebnis", Var(L"v")}},
         Zeile(L"FarbePr\u00FCfen", {L"42", L"10", Var(L"v"), Var(L"v")}),
         {}},
        {&FarbePruefenBeschreibung(),
         {{L"cmbxFenster", L"Notepad"}, {L"cmbxY", L"3"}},
         L"",
         {L"Sie m\u00FCssen das Fenster als Variable oder ganzzahligen (Integer) Wert eingeben.",
          L"Sie m\u00FCssen X als ganzzahligen (Integer) Wert eingeben.",
          L"Sie m\u00FCssen eine Variable w\u00E4hlen, in der das Ergebnis gespeichert werden soll."}},
        {&BildschirmFotoBeschreibung(),
         {{L"cmbxX", L"0"},
          {L"cmbxY", L"0"},
          {L"cmbxBreite", L"0"},
          {L"cmbxHoehe", L"0"},
          {L"cmbxErgebnis", Var(L"Bild")}},
         L"[0000000000]  BildschirmFoto(\u201A \u00ABNein\u00BB\u201A 0\u201A 0\u201A 0\u201A 0\u201A "
         L"\u00B7Bild\u00B7)",
         {}},
        {&BildschirmFotoBeschreibung(),
         {{L"cmbxFenster", F}, {L"chbxMauszeiger", L"1"}, {L"cmbxX", L"-5"}, {L"cmbxY", L"007"}},
         L"",
         {L"Sie m\u00FCssen die Breite als ganzzahligen (Integer) Wert eingeben.",
          L"Sie m\u00FCssen die H\u00F6he als ganzzahligen (Integer) Wert eingeben.",
          L"Sie m\u00FCssen eine Variable w\u00E4hlen, in der das Ergebnis gespeichert werden soll."}},
    };
    for (const Fall& f : faelle) {
        PanelState st = Anfangszustand(*f.b);
        // The handler runs before the next value comes, so a later value meets the controls as the
        // earlier ones left them.
        for (const auto& [n, w] : f.werte) Eingeben(*f.b, st, n, w);
        const BauErgebnis e = BefehlErstellen(*f.b, st, BauKontext{host});
        EXPECT_EQ(e.Ok, !f.zeile.empty()) << S(f.zeile) << S(f.b->Befehl);
        if (e.Ok) EXPECT_EQ(e.Text, f.zeile);
        // Compared for accepted rows as well, whose list is empty: a line that passes must bring
        // no message with it.
        EXPECT_EQ(e.Meldungen, f.meldungen) << S(f.b->Befehl);
    }
}

TEST(PanelFenster, LowUndHighWortWerdenZuEinemWert) {
    struct Fall {
        const wchar_t *low, *high, *wert;
    };
    // Each word keeps its low 16 bits and the result is high * 65536 + low, written as a signed
    // 32-bit number. So "65535" and "1" give 131071, "-1" as the low word alone gives 65535, and
    // "65536" with "65537" shrinks to 0 and 1, which gives 65536. A high word of 32768 sets the
    // sign bit and gives -2147483648. Text, an empty box and a variable count as 0, so "abc" with
    // "1" gives 65536.
    const Fall faelle[] = {
        {L"1", L"2", L"131073"},        {L"65535", L"1", L"131071"}, {L"0", L"32768", L"-2147483648"},
        {L"-1", L"0", L"65535"},        {L"abc", L"1", L"65536"},    {L"", L"", L"0"},
        {L"65536", L"65537", L"65536"}, {L"-1", L"-1", L"-1"},       {L"\u00B7v\u00B7", L"", L"0"},
    };
    for (const Fall& f : faelle) EXPECT_EQ(WoerterVerbinden(f.low, f.high), f.wert) << S(f.low) << "/" << S(f.high);
}

// Walks one panel state through a series of inputs; each block goes on from where the one before
// it stopped, so the order of the steps matters.
TEST(PanelFenster, LowHighHakenUndWmCopyData) {
    const PanelBeschreibung& b = FensterNachrichtBeschreibung();
    TestPanelHost host;
    host.VariablenListe = {Var(L"v")};
    PanelState st = Anfangszustand(b);
    // Takes b and st by reference, so each call works out the visibility for the state of that
    // moment. A name the panel does not report makes at throw, which fails the test instead of
    // passing for a hidden control.
    const auto sichtbar = [&](const wchar_t* n) { return SichtbarkeitFuer(b, st).at(n); };
    // A control that FreigabeFuer does not list counts as enabled; only an entry of false locks
    // it.
    const auto frei = [&](const wchar_t* n) {
        const auto f = FreigabeFuer(b, st);
        return !f.count(n) || f.at(n);
    };
    // As opened: both boxes shown, unchecked, their words hidden.
    EXPECT_TRUE(sichtbar(L"chbxLowHigh1"));
    EXPECT_TRUE(sichtbar(L"chbxLowHigh2"));
    EXPECT_FALSE(sichtbar(L"cmbxParameter_1LOW"));
    EXPECT_FALSE(sichtbar(L"lablParameter_2HIGH"));
    EXPECT_EQ(BeschriftungenFuer(b, st).at(L"lablParameter1"), L"Parameter 1 (Integer)");
    // The words are combined when the line is built: their lists offer no variables.
    EXPECT_TRUE(ListeFuellen(b, L"cmbxParameter_1LOW", st, host).empty());
    // The whole parameter, unlike its words, may be a variable, so its list offers the one the
    // host knows.
    EXPECT_EQ(ListeFuellen(b, L"cmbxParameter_1", st, host), std::vector<std::wstring>{Var(L"v")});

    Eingeben(b, st, L"cmbxParameter_1", L"7");
    Eingeben(b, st, L"chbxLowHigh1", L"1");
    // The text is a placeholder and not a value for the line: with the box checked the argument is
    // worked out from the two words.
    EXPECT_EQ(st.Wert(L"cmbxParameter_1"), L"siehe Low/High");
    EXPECT_FALSE(frei(L"cmbxParameter_1"));
    EXPECT_TRUE(frei(L"cmbxParameter_2"));
    EXPECT_TRUE(sichtbar(L"cmbxParameter_1LOW"));
    EXPECT_TRUE(sichtbar(L"lablParameter_1HIGH"));
    EXPECT_FALSE(sichtbar(L"cmbxParameter_2LOW"));
    Eingeben(b, st, L"cmbxParameter_1LOW", L"3");
    Eingeben(b, st, L"cmbxParameter_1HIGH", L"4");
    // Unchecking starts the parameter afresh: the placeholder goes, the words 3 and 4 are emptied,
    // and the 7 entered before the check does not come back.
    Eingeben(b, st, L"chbxLowHigh1", L"");
    for (const wchar_t* n : {L"cmbxParameter_1", L"cmbxParameter_1LOW", L"cmbxParameter_1HIGH"})
        EXPECT_EQ(st.Wert(n), L"") << S(n);
    EXPECT_TRUE(frei(L"cmbxParameter_1"));
    EXPECT_FALSE(sichtbar(L"cmbxParameter_1LOW"));

    // «WM_COPYDATA» unchecks and hides both boxes, emptying what they held.
    Eingeben(b, st, L"chbxLowHigh2", L"1");
    Eingeben(b, st, L"cmbxParameter_2LOW", L"9");
    Eingeben(b, st, L"cmbxNachricht", Kw(L"WM_COPYDATA"));
    EXPECT_FALSE(st.Gehakt(L"chbxLowHigh2"));
    // The placeholder from checking the box has to go as well; left in place it would stand as the
    // text of parameter 2.
    EXPECT_EQ(st.Wert(L"cmbxParameter_2"), L"");
    EXPECT_EQ(st.Wert(L"cmbxParameter_2LOW"), L"");
    EXPECT_FALSE(sichtbar(L"chbxLowHigh1"));
    EXPECT_FALSE(sichtbar(L"chbxLowHigh2"));
    EXPECT_FALSE(sichtbar(L"cmbxParameter_2LOW"));
    EXPECT_EQ(BeschriftungenFuer(b, st).at(L"lablParameter1"), L"ID (Integer)");
    EXPECT_EQ(BeschriftungenFuer(b, st).at(L"lablParameter2"), L"Text");
    // Another message brings the boxes and the integer captions back, so hiding them depends on
    // the current message and is no lasting change.
    Eingeben(b, st, L"cmbxNachricht", Kw(L"WM_KEYUP"));
    EXPECT_TRUE(sichtbar(L"chbxLowHigh1"));
    EXPECT_EQ(BeschriftungenFuer(b, st).at(L"lablParameter2"), L"Parameter 2 (Integer)");
}

// Sets the choices with Setzen alone and runs no handler. Visibility and captions are worked out
// from the state when asked for, so nothing has to be called in between.
TEST(PanelFenster, AbhaengigeSteuerelemente) {
    const PanelBeschreibung& std_ = FensterSuchenStandardBeschreibung();
    PanelState st = Anfangszustand(std_);
    // The first entry names std::pair so that the element type can be deduced; the braced entries
    // after it convert to that type. The empty type stands for a panel where nothing has been
    // chosen yet, and it hides the source too.
    for (const auto& [typ, parent] : {std::pair{Kw(L"Parent"), true}, {Kw(L"Desktop"), false}, {L"", false}}) {
        st.Setzen(L"cmbxFensterTyp", typ);
        EXPECT_EQ(SichtbarkeitFuer(std_, st).at(L"cmbxQuellVariable"), parent) << S(typ);
        EXPECT_EQ(SichtbarkeitFuer(std_, st).at(L"lablQuellVariable"), parent) << S(typ);
    }

    const PanelBeschreibung& b = FensterAnpassenBeschreibung();
    struct Fall {
        std::wstring eigenschaft;
        bool optionen, rahmen, farbe;
        const wchar_t* label;
    };
    // «Fensterform» and «Transp. Farbe» share the frame box, but only «Fensterform» shows the
    // extra colour box, since with «Transp. Farbe» the colour is the value itself.
    const Fall faelle[] = {
        {Kw(L"Titel"), true, false, false, L"Wert"},
        {Kw(L"Fensterform"), false, true, true, L"Bild als Vorlage"},
        {Kw(L"Transp. Farbe"), false, true, false, L"Wert"},
        {Kw(L"Style"), false, false, false, L"Wert"},
        {Kw(L"ExStyle"), false, false, false, L"Wert"},
        {L"", false, false, false, L"Wert"},
    };
    st = Anfangszustand(b);
    // As opened, "Text ersetzen" is checked but hidden.
    EXPECT_TRUE(st.Gehakt(L"rbtnErsetzen"));
    EXPECT_FALSE(SichtbarkeitFuer(b, st).at(L"rbtnErsetzen"));
    // One state runs through all rows, so each choice is also checked for traces of the row before
    // it.
    for (const Fall& f : faelle) {
        st.Setzen(L"cmbxEigenschaft", f.eigenschaft);
        const auto v = SichtbarkeitFuer(b, st);
        EXPECT_EQ(v.at(L"rbtnErsetzen"), f.optionen) << S(f.eigenschaft);
        EXPECT_EQ(v.at(L"rbtnEinfuegen"), f.optionen) << S(f.eigenschaft);
        EXPECT_EQ(v.at(L"chbxFensterRahmen"), f.rahmen) << S(f.eigenschaft);
        EXPECT_EQ(v.at(L"cmbxTranspFarbe"), f.farbe) << S(f.eigenschaft);
        EXPECT_EQ(v.at(L"lablTranspFarbe"), f.farbe) << S(f.eigenschaft);
        // The style button belongs to the two style properties.
        EXPECT_EQ(v.at(L"butnStyle"), f.eigenschaft == Kw(L"Style") || f.eigenschaft == Kw(L"ExStyle"));
        EXPECT_EQ(BeschriftungenFuer(b, st).at(L"lablWert"), f.label);
    }
    // 22 properties, in order, the size with a small "g".
    const std::vector<std::wstring>& eig = b.Zeile(L"cmbxEigenschaft")->Eintraege;
    // An ASSERT, because the index 18 below would read past the end of a shorter list.
    ASSERT_EQ(eig.size(), 22u);
    EXPECT_EQ(eig.front(), Kw(L"Titel"));
    // An entry in the middle is pinned too, because a swap inside the list would leave its size
    // and both ends unchanged.
    EXPECT_EQ(eig[18], Kw(L"Fenstergr\u00F6\u00DFe"));
    EXPECT_EQ(eig.back(), Kw(L"Transp. Farbe"));

    // Key filters: the time-out takes whole numbers, FarbePrüfen's X and Y digits only, the
    // scroll units anything.
    EXPECT_EQ(FensterSchliessenBeschreibung().Zeile(L"cmbxTimeOut")->Tasten, Tastensatz::Ganzzahl);
    // Tested by what the filter does and not by its name: minus is kept out and a digit let in, so
    // a negative coordinate cannot be typed here, whereas the X box of BildschirmFoto takes any
    // key and accepts "-5".
    EXPECT_FALSE(TasteErlaubt(FarbePruefenBeschreibung().Zeile(L"cmbxX")->Tasten, L'-', false));
    EXPECT_TRUE(TasteErlaubt(FarbePruefenBeschreibung().Zeile(L"cmbxY")->Tasten, L'7', false));
    EXPECT_EQ(FensterScrollenBeschreibung().Zeile(L"cmbxEinheiten")->Tasten, Tastensatz::Alle);
    EXPECT_EQ(BildschirmFotoBeschreibung().Zeile(L"cmbxX")->Tasten, Tastensatz::Alle);
}

// Reads lines into a state through Gelesen, which must also do what the change handlers do: the
// placeholder for the low and high words appears although nothing here calls Aendern.
TEST(PanelFenster, GeleseneZeilen) {
    TestPanelHost host;
    host.VariablenListe = {F, Var(L"v")};
    const PanelBeschreibung& a = FensterAnpassenBeschreibung();
    // "Text am Cursor einfügen" for «Einfügen» and for an empty option.
    for (const std::wstring& option : {Kw(L"Einf\u00FCgen"), std::wstring()}) {
        const PanelState st = Gelesen(a, host, Zeile(L"Fenster_Anpassen", {F, Kw(L"Titel"), Lit(L"x"), L"", option}));
        EXPECT_TRUE(st.Gehakt(L"rbtnEinfuegen"));
        // A newly opened panel has rbtnErsetzen checked, so reading has to turn that default off
        // and not just check the other button.
        EXPECT_FALSE(st.Gehakt(L"rbtnErsetzen"));
        EXPECT_EQ(st.Wert(L"cmbxWert"), L"x");
    }
    // The last argument depends on the property: for «Titel» it is the choice between replacing
    // and inserting, for «Fensterform» it is the frame.
    PanelState st = Gelesen(
        a, host, Zeile(L"Fenster_Anpassen", {F, Kw(L"Fensterform"), Lit(L"b.bmp"), L"7", Kw(L"kein Fensterrahmen")}));
    EXPECT_TRUE(st.Gehakt(L"chbxFensterRahmen"));
    EXPECT_TRUE(SichtbarkeitFuer(a, st).at(L"cmbxTranspFarbe"));
    EXPECT_EQ(BeschriftungenFuer(a, st).at(L"lablWert"), L"Bild als Vorlage");

    const PanelBeschreibung& n = FensterNachrichtBeschreibung();
    // A line with the low word alone keeps it, and the parameter shows that it comes from the words.
    st = Gelesen(
        n, host,
        Zeile(L"Fenster_Nachricht", {F, Kw(L"WM_KEYDOWN"), L"5", L"5", L"", L"3", L"", L"", Kw(L"Send"), L"", L""}));
    EXPECT_TRUE(st.Gehakt(L"chbxLowHigh1"));
    EXPECT_EQ(st.Wert(L"cmbxParameter_1LOW"), L"5");
    // The 5 given for the whole parameter is not shown: one word is enough for the placeholder to
    // take its place.
    EXPECT_EQ(st.Wert(L"cmbxParameter_1"), L"siehe Low/High");
    // Both words of the second parameter are empty in this line, so it stays a plain value and its
    // 3 is shown.
    EXPECT_FALSE(st.Gehakt(L"chbxLowHigh2"));
    EXPECT_EQ(st.Wert(L"cmbxParameter_2"), L"3");
    // «WM_COPYDATA» never reads words.
    st = Gelesen(n, host,
                 Zeile(L"Fenster_Nachricht",
                       {F, Kw(L"WM_COPYDATA"), L"1", L"1", L"", Lit(L"Hallo"), L"", L"2", Kw(L"Send"), L"", L""}));
    // The line does carry words, 1 in the fourth argument and 2 in the eighth, and reading has to
    // pass over both for this message.
    EXPECT_FALSE(st.Gehakt(L"chbxLowHigh1"));
    EXPECT_FALSE(st.Gehakt(L"chbxLowHigh2"));
    EXPECT_EQ(st.Wert(L"cmbxParameter_2"), L"Hallo");
    EXPECT_EQ(st.Wert(L"cmbxParameter_2HIGH"), L"");

    // A short line reads as far as it goes.
    for (const PanelBeschreibung* b : AllePanelBeschreibungen()) {
        if (b->Kommentar) continue;
        for (const std::wstring& zeile : {Zeile(b->Befehl, {}), Zeile(b->Befehl, {F})}) {
            // With no argument or just one, the reader runs out of values early. The state is then
            // built as well, to show that a partly filled one can be handed on; whether the line
            // is accepted or refused does not matter here.
            st = Gelesen(*b, host, zeile);
            (void)BefehlErstellen(*b, st, BauKontext{host});
        }
    }
}

// Every line the window panels write, read back and built again, is the same line; the interpreter
// splits it into the intended arguments and finds the command.
TEST(PanelFenster, JedeZeileKommtGleichZurueck) {
    TestPanelHost host;
    host.VariablenListe = {F, Var(L"Eltern"), Var(L"v"), Var(L"Bild")};
    struct Fall {
        const PanelBeschreibung* b;
        std::vector<std::wstring> args;
    };
    // A row has to be in the form the builder itself writes, or the comparison fails: defaults
    // such as «MilliSekunden» and «Nein» are spelled out, and a parameter with words must equal
    // their combination. For message 273 the words 1 and 2 need 131073, and 0 with 32768 needs
    // -2147483648. For ‹Eigene› the low word 5 alone needs 5, and ‹abc› counts as 0, so with a
    // high word of 1 the second parameter is 65536.
    const Fall faelle[] = {
        {&FensterSuchenStandardBeschreibung(), {Kw(L"Fenster im Vordergrund"), L"", F}},
        {&FensterSuchenStandardBeschreibung(), {Kw(L"Parent"), F, Var(L"Eltern")}},
        {&FensterSuchenStandardBeschreibung(), {Var(L"v"), L"", F}},
        {&FensterAbfragenBeschreibung(), {F, Var(L"v")}},
        {&FensterAnpassenBeschreibung(), {F, Kw(L"Titel"), Lit(L"Neuer Titel"), L"", Kw(L"Ersetzen")}},
        {&FensterAnpassenBeschreibung(), {F, Kw(L"Titel"), Lit(L""), L"", Kw(L"Einf\u00FCgen")}},
        {&FensterAnpassenBeschreibung(), {F, Kw(L"X"), L"100", L"", L""}},
        {&FensterAnpassenBeschreibung(), {F, Kw(L"Fensterform"), Var(L"Bild"), L"255", Kw(L"kein Fensterrahmen")}},
        {&FensterAnpassenBeschreibung(), {F, Kw(L"Fensterform"), Lit(L"C:\\a.bmp"), Var(L"v"), Kw(L"")}},
        {&FensterAnpassenBeschreibung(), {F, Kw(L"Transp. Farbe"), L"-1", L"", Kw(L"")}},
        {&FensterAnpassenBeschreibung(), {F, Kw(L"Fenstergr\u00F6\u00DFe"), Lit(Kw(L"Maximiert")), L"", L""}},
        {&FensterSchliessenBeschreibung(), {F, L"5", Kw(L"Sekunden"), Kw(L"Ja")}},
        {&FensterSchliessenBeschreibung(), {F, L"", Kw(L"MilliSekunden"), Kw(L"Nein")}},
        {&FensterSchliessenBeschreibung(), {F, Var(L"v"), Var(L"v"), Kw(L"Nein")}},
        {&FensterScrollenBeschreibung(), {F, Kw(L"Ganz oben"), L"3"}},
        // A keyword the list does not offer is kept.
        {&FensterScrollenBeschreibung(), {F, Kw(L"Diagonal"), Var(L"v")}},
        {&FensterNachrichtBeschreibung(),
         {F, Kw(L"WM_KEYDOWN"), L"13", L"", L"", L"0", L"", L"", Kw(L"Post"), L"", L""}},
        {&FensterNachrichtBeschreibung(),
         {F, Kw(L"WM_COPYDATA"), L"1234554321", L"", L"", Lit(L"Hallo"), L"", L"", Kw(L"Send"), L"", Var(L"v")}},
        {&FensterNachrichtBeschreibung(),
         {F, L"273", L"131073", L"1", L"2", L"-2147483648", L"0", L"32768", Kw(L"SendTimeOut"), L"500", L""}},
        {&FensterNachrichtBeschreibung(),
         {F, Lit(L"Eigene"), L"5", L"5", L"", L"65536", Lit(L"abc"), L"1", Kw(L"Send"), L"abc", L""}},
        {&FarbePruefenBeschreibung(), {L"", L"10", Var(L"v"), Var(L"v")}},
        {&FarbePruefenBeschreibung(), {F, L"0", L"0", Var(L"v")}},
        {&BildschirmFotoBeschreibung(), {L"", Kw(L"Nein"), L"0", L"0", L"0", L"0", Var(L"Bild")}},
        {&BildschirmFotoBeschreibung(), {L"42", Kw(L"Ja"), Var(L"v"), L"-5", L"640", L"480", Var(L"Bild")}},
    };
    const auto& satz = interpreter::Befehlssatz::Programm();
    for (const Fall& f : faelle) {
        const std::wstring zeile = Zeile(f.b->Befehl, f.args);
        // The state read goes straight into the builder with no input in between, so a difference
        // in the text comes from reading or writing.
        const BauErgebnis e = BefehlErstellen(*f.b, Gelesen(*f.b, host, zeile), BauKontext{host, false});
        ASSERT_TRUE(e.Ok) << S(zeile);
        EXPECT_EQ(e.Text, zeile) << S(zeile);
        // Splitting at U+201A must return the empty places too: the row for «X» with "100" and two
        // empty arguments has to come back as five arguments.
        EXPECT_EQ(common::ParameterZerlegen(zeile, L"\u201A", true), f.args) << S(zeile);
        const int row = satz.Finden(common::BefehlsnameAusZeile(zeile), zeile);
        // A negative row means the command was not found, so the test must stop before the row is
        // used as an index.
        ASSERT_GE(row, 0) << S(zeile);
        // Finding some row is not enough: its text must be the very command of the panel.
        EXPECT_EQ(std::wstring(satz.Zeile(row).Text), f.b->Befehl);
    }
}

// The class names are not spelled uniformly: TframeFenster_Schließen keeps the ß, while
// TframeFarbePruefen writes "ue" where its command has ü. A class name can therefore not be
// derived from the command.
TEST(PanelFenster, KlassenFindenIhrPanel) {
    for (const wchar_t* k :
         {L"TframeFenster_Suchen_Standard", L"TframeFenster_Abfragen", L"TframeFenster_Anpassen",
          L"TframeFenster_Schlie\u00DFen", L"TframeFenster_Scrollen", L"TframeFenster_Nachricht", L"TframeFarbePruefen",
          L"TframeBildschirmFoto", L"TframeFenster_Suchen_Details", L"TframePause_FensterEreignis"}) {
        const PanelBeschreibung* b = PanelBeschreibungFuer(k);
        ASSERT_NE(b, nullptr) << S(k);
        EXPECT_EQ(b->Titel, b->Befehl);
    }
}

// The flags "Style auswählen" offers: each bit once (two names where two flags share it), none of the
// value 0; the value of the checked ones keeps the bits no listed flag has and is written signed.
TEST(StilFlaggen, JederStilEinmalUndDerWertDerGehakten) {
    const std::vector<StilFlagge>& stile = StilFlaggen(false);
    // An ASSERT, since front and back need a list that is not empty.
    ASSERT_EQ(stile.size(), 16u);
    EXPECT_EQ(stile.front().Name, L"WS_POPUP");
    EXPECT_EQ(stile.front().Wert, 0x80000000u);
    // In the Windows headers both names stand for 0x00010000, so two separate entries would set
    // the same bit.
    EXPECT_EQ(stile.back().Name, L"WS_TABSTOP / WS_MAXIMIZEBOX");
    EXPECT_EQ(StilFlaggen(true).size(), 21u);
    EXPECT_EQ(StilFlaggen(true).front().Name, L"WS_EX_DLGMODALFRAME");

    // Reads the signed decimal text of a line into 32 unsigned bits: -2147483648 is 0x80000000,
    // and 13565952 is 207 * 65536, which is 0x00CF0000.
    EXPECT_EQ(StilWertLesen(L"-2147483648"), 0x80000000u);
    EXPECT_EQ(StilWertLesen(L"13565952"), 0x00CF0000u);
    // Text that is no number yields no value rather than 0, because 0 would be a style with no
    // flags set.
    EXPECT_FALSE(StilWertLesen(L"\u00B7v\u00B7"));
    EXPECT_FALSE(StilWertLesen(L""));
    // The way back: 0x80000004 lies 4 above the lowest signed 32-bit number, which gives
    // -2147483644.
    EXPECT_EQ(StilWertText(0x80000004u), L"-2147483644");
    EXPECT_EQ(StilWertText(0x00CF0000u), L"13565952");

    // Holds one check per flag, at the same index as in the list, so setting the first entry
    // checks WS_POPUP.
    std::vector<bool> gehakt(stile.size());
    gehakt.front() = true;
    // The old bits 0x10CF0000 belong to listed flags that are not checked and are dropped, the 4
    // belongs to no listed flag and stays, and WS_POPUP adds 0x80000000, which makes 0x80000004.
    EXPECT_EQ(StilWertMit(0x10CF0004u, false, gehakt), 0x80000004u);
    // Both bits of 0x88 belong to extended styles in the list, so with none of the 21 flags
    // checked nothing is left.
    EXPECT_EQ(StilWertMit(0x00000088u, true, std::vector<bool>(21)), 0u);
}

}  // namespace tx::panels
