/*
 * Exercises the decisions taken on key and mouse events: which hotkey a press fires, whether the
 * event is recorded or offered to waits, how a new hotkey is captured, and when a prepared
 * playback becomes due. The tests for the main steps build an Umgebung, alter its hotkeys,
 * recorder or lage, and send events made by Druck and Los through HauptschrittePruefen, then
 * compare the fields of the returned decision. Changes stay in force until the end of a test, so
 * the order of its steps matters. Held keys and buttons are passed in as values or through a
 * lambda, so no real keyboard is read.
 */
#include "shell/eingabe/tastenereignis.h"

#include <gtest/gtest.h>

#include <set>

#include "shell/eingabe/mausereignis.h"

namespace tx::shell {
namespace {

using namespace tx::interpreter;

// The modifier flags are taken as given and not derived from code: Druck(160) is a Shift press
// whose shift flag is false unless the caller sets it.
TastenEreignis Druck(int code, bool shift = false, bool strg = false, bool alt = false) {
    return {code, true, shift, strg, alt};
}
TastenEreignis Los(int code, bool shift = false, bool strg = false, bool alt = false) {
    return {code, false, shift, strg, alt};
}

// lage points at the hotkeys and aufnahme members beside it, so a change a test makes to either is
// seen by the next Pruefen. A copy of an Umgebung would still point into the object it was copied
// from.
struct Umgebung {
    THotKeys hotkeys;
    TAufnahme aufnahme;
    HauptLage lage;
    Umgebung() {
        // The three numbers after the key code are Shift, Strg and Alt, in the same order as the
        // flags of Druck. F8 with 0, 1, 0 is therefore matched by Druck(119, false, true).
        hotkeys[HK_WiedergabeStoppen] = {L"F12", 123, 0, 0, 0};
        hotkeys[HK_WiedergabeStarten] = {L"F8", 119, 0, 1, 0};
        hotkeys[HK_SchnelleWiedergabe] = {L"F7", 118, 0, 0, 1};
        hotkeys[HK_EditorOeffnen] = {L"F5", 116, 0, 1, 0};
        hotkeys[HK_SchnelleAufnahme] = {L"F6", 117, 0, 0, 0};
        hotkeys[HK_AufnahmeStoppen] = {L"F9", 120, 0, 0, 0};
        lage.HotKeys = &hotkeys;
        lage.Aufnahme = &aufnahme;
    }
    HauptEntscheidung Pruefen(const TastenEreignis& e) { return HauptschrittePruefen(lage, e); }
};

TEST(Tastenereignis, HotkeysNeedTheirExactModifiersAndAPress) {
    Umgebung u;
    EXPECT_TRUE(u.Pruefen(Druck(116, false, true)).EditorOeffnen);
    EXPECT_FALSE(u.Pruefen(Druck(116, true, true)).EditorOeffnen);  // Strg+Shift+F5 is not Strg+F5
    EXPECT_FALSE(u.Pruefen(Druck(116)).EditorOeffnen);
    EXPECT_FALSE(u.Pruefen(Los(116, false, true)).EditorOeffnen);
    // The event is the one that matched at first, so the switch on the table alone must suppress
    // it.
    u.hotkeys.Aktiviert = false;
    EXPECT_FALSE(u.Pruefen(Druck(116, false, true)).EditorOeffnen);
    // A cleared hotkey and a stored left button are no hotkeys.
    u.hotkeys.Aktiviert = true;
    // The event has code 0 and no modifiers, exactly what the cleared entry holds. A plain
    // comparison would match, so code 0 has to be ruled out separately.
    u.hotkeys[HK_EditorOeffnen] = {L"", 0, 0, 0, 0};
    EXPECT_FALSE(u.Pruefen(Druck(0)).EditorOeffnen);
    u.hotkeys[HK_EditorOeffnen] = {L"Linke Maustaste", 1, 0, 0, 0};
    EXPECT_FALSE(u.Pruefen(Druck(1)).EditorOeffnen);
}

TEST(Tastenereignis, PlaybackHotkeysPrepareStopOrAreRefused) {
    Umgebung u;
    HauptEntscheidung d = u.Pruefen(Druck(119, false, true));
    EXPECT_EQ(d.Wiedergabe, WiedergabeAktion::Starten);
    EXPECT_TRUE(d.Behandelt);
    EXPECT_FALSE(d.Warten);
    EXPECT_FALSE(d.Faellige);  // only a release lets prepared playbacks start

    // F12 stops only while macros run; otherwise it is an ordinary key that waits may take.
    d = u.Pruefen(Druck(123));
    EXPECT_EQ(d.Wiedergabe, WiedergabeAktion::Keine);
    u.lage.AktiveMakros = 1;
    d = u.Pruefen(Druck(123));
    EXPECT_EQ(d.Wiedergabe, WiedergabeAktion::Stoppen);
    EXPECT_FALSE(d.Warten);

    // While a recording exists, playback is refused and the event ends.
    u.aufnahme.AufnahmeStatus = 0;
    // Status 0 already counts as an existing recording. The decision still names the hotkey that
    // was hit and reports the refusal in a separate flag.
    d = u.Pruefen(Druck(118, false, false, true));
    EXPECT_EQ(d.Wiedergabe, WiedergabeAktion::Schnelle);
    EXPECT_TRUE(d.WiedergabeVerweigert);
    EXPECT_FALSE(d.Warten);
    u.lage.WiedergabeWaehrendAufnahme = true;
    EXPECT_FALSE(u.Pruefen(Druck(118, false, false, true)).WiedergabeVerweigert);

    // Frozen macros: no playback hotkey, no waits.
    u.lage.Eingefroren = true;
    // AktiveMakros is still 1, so this F12 would stop playback as before; freezing alone turns the
    // result into Keine.
    d = u.Pruefen(Druck(123));
    EXPECT_EQ(d.Wiedergabe, WiedergabeAktion::Keine);
    EXPECT_FALSE(d.Warten);
}

TEST(Tastenereignis, KeysAMacroSentAreHandledButStillRecordedForMacros) {
    Umgebung u;
    u.lage.AktiveMakros = 2;
    u.aufnahme.AufnahmeStatus = 0;
    u.aufnahme.RecTastatur = 1;
    u.lage.VonMakro = true;
    HauptEntscheidung d = u.Pruefen(Druck(123));
    EXPECT_EQ(d.Wiedergabe, WiedergabeAktion::Keine);  // a macro's own F12 stops nothing
    EXPECT_FALSE(d.BenutzerAufnahme);
    EXPECT_TRUE(d.MakroAufnahmen);
    EXPECT_FALSE(d.Warten);
    // Only the origin of the key changes here. The recorder settings stay as they were, so the
    // different result for BenutzerAufnahme comes from VonMakro.
    u.lage.VonMakro = false;
    d = u.Pruefen(Druck(65));
    EXPECT_TRUE(d.BenutzerAufnahme);
    EXPECT_TRUE(d.Warten);
}

TEST(Tastenereignis, RecorderHotkeysAndTheStopRequestDuringACountdown) {
    Umgebung u;
    // AufnahmeHotkey is a number: 1 for the quick recording on F6, 4 for stopping on F9, 0 for no
    // recorder hotkey.
    EXPECT_EQ(u.Pruefen(Druck(117)).AufnahmeHotkey, 1);
    HauptEntscheidung d = u.Pruefen(Druck(120));
    EXPECT_EQ(d.AufnahmeHotkey, 0);  // nothing to stop
    EXPECT_TRUE(d.StoppAnfordern);   // but a countdown ends
    EXPECT_FALSE(d.Behandelt);
    u.aufnahme.AufnahmeStatus = 1;
    d = u.Pruefen(Druck(120));
    EXPECT_EQ(d.AufnahmeHotkey, 4);
    EXPECT_FALSE(d.StoppAnfordern);
}

TEST(Tastenereignis, RepeatTest) {
    // Each entry is a key code and 1 for down or 0 for up. Equal entries count as a repeat only
    // with the first flag set, and the second flag then narrows this to Shift-like keys, so 65
    // fails where 160 passes.
    const TTastenVerlaufEintrag a{65, 1}, a2{65, 1}, aLos{65, 0}, shift{160, 1};
    EXPECT_FALSE(IstWiederholung(a, a2, false, false));
    EXPECT_TRUE(IstWiederholung(a, a2, true, false));
    EXPECT_FALSE(IstWiederholung(aLos, a, true, false));
    EXPECT_FALSE(IstWiederholung(a, a2, true, true));  // only Shift-like keys count then
    EXPECT_TRUE(IstWiederholung(shift, shift, true, true));
}

TEST(Tastenereignis, CaptureTakesPressesOnlyAndLeavesModifiersAlone) {
    struct Fall {
        ErfassungsFenster fenster;
        // The index of the hotkey whose field is being captured, or -1 for none. Without a field
        // the settings window lets the key pass, while the editor and quick start options still
        // answer with their own kind of query.
        int feld;
        bool eingefroren;
        TastenEreignis e;
        ErfassungsArt art;
    } faelle[] = {
        {ErfassungsFenster::Einstellungen, HK_EditorOeffnen, false, Druck(116, true), ErfassungsArt::Erfassen},
        // Shift released before F5: the release neither stores F5 alone nor goes anywhere else.
        {ErfassungsFenster::Einstellungen, HK_EditorOeffnen, false, Los(160, true), ErfassungsArt::Weiter},
        {ErfassungsFenster::Einstellungen, HK_EditorOeffnen, false, Los(116), ErfassungsArt::Ende},
        {ErfassungsFenster::Einstellungen, HK_EditorOeffnen, false, Druck(160, true), ErfassungsArt::Weiter},
        {ErfassungsFenster::Einstellungen, -1, false, Druck(116), ErfassungsArt::Weiter},
        {ErfassungsFenster::Wiedergabe, HK_WiedergabeStoppen, false, Druck(123), ErfassungsArt::Erfassen},
        {ErfassungsFenster::Wiedergabe, HK_WiedergabeStoppen, true, Druck(123), ErfassungsArt::Weiter},
        {ErfassungsFenster::Aufnahme, HK_AufnahmeStarten, false, Druck(65), ErfassungsArt::Erfassen},
        {ErfassungsFenster::Editor, -1, false, Los(65), ErfassungsArt::EditorFragen},
        {ErfassungsFenster::SchnellStartOptionen, -1, false, Druck(65), ErfassungsArt::SchnellStartFragen},
        {ErfassungsFenster::Keins, -1, false, Druck(65), ErfassungsArt::Weiter},
    };
    for (const Fall& f : faelle) {
        const Erfassung er = ErfassungPruefen({f.fenster, f.feld, f.eingefroren}, f.e);
        EXPECT_EQ(er.Art, f.art) << static_cast<int>(f.fenster) << " " << f.e.Code << " " << f.e.Unten;
        if (er.Art == ErfassungsArt::Erfassen) EXPECT_EQ(er.Hotkey, f.feld);
    }

    THotKey h{L"F12", 123, 0, 1, 0};
    // Capturing replaces the whole entry: the Strg flag stored with F12 must not survive into
    // Shift+F5.
    HotkeyErfassen(h, Druck(116, true), L"F5");
    EXPECT_EQ(h.Bezeichnung, L"F5");
    EXPECT_EQ(h.Code, 116);
    EXPECT_EQ(h.Shift, 1);
    EXPECT_EQ(h.Strg, 0);
    HotkeyErfassen(h, Druck(91, false, true), L"WinLinks");  // a Windows key clears the hotkey
    EXPECT_EQ(h.Bezeichnung, L"");
    EXPECT_EQ(h.Code, 0);
    EXPECT_EQ(h.Strg, 0);
}

TEST(Tastenereignis, StepOneIgnoredKeysAndCtrlAltDel) {
    // Each entry carries its own comma on both sides. Taking out 164 removes the first ",164," and
    // leaves the later one for another event; the commas also keep 16 from matching inside 164.
    std::wstring ignoriert = L",164,,65,,164,";
    EXPECT_TRUE(IgnorierteTasteEntnehmen(ignoriert, 164));
    EXPECT_EQ(ignoriert, L",65,,164,");
    EXPECT_FALSE(IgnorierteTasteEntnehmen(ignoriert, 16));
    EXPECT_TRUE(IstSicherheitsTasten(Druck(46, false, true, true)));
    // An additional Shift makes it a different combination, so the modifiers are compared exactly
    // here too.
    EXPECT_FALSE(IstSicherheitsTasten(Druck(46, true, true, true)));
    EXPECT_FALSE(IstSicherheitsTasten(Los(46, false, true, true)));
}

TEST(Tastenereignis, APreparedPlaybackIsDueOnceEveryKeyItRecordedIsUp) {
    TVorbereiteteWiedergabe w;
    w.Vorgang = L"SchnelleWiedergabe";
    w.Taste = 118;
    std::set<int> unten = {118, 164};
    auto gedrueckt = [&](int c) { return unten.count(c) > 0; };
    // The snapshot has six fixed slots, one per modifier key, with 0 for a key that is up. Left
    // Alt (164) lands in slot 4. It must be taken while the hotkey is held, because
    // WiedergabeFaellig later waits for these keys and for Taste.
    w.Umschalttasten = Umschalttasten(gedrueckt);
    EXPECT_EQ(w.Umschalttasten, (std::array<int32_t, 6>{0, 0, 0, 0, 164, 0}));
    EXPECT_FALSE(WiedergabeFaellig(w, gedrueckt));
    unten.erase(118);
    EXPECT_FALSE(WiedergabeFaellig(w, gedrueckt));  // Alt still held
    unten.erase(164);
    unten.insert(162);  // a key the hotkey did not use does not matter
    EXPECT_TRUE(WiedergabeFaellig(w, gedrueckt));
}

TEST(Mausereignis, RecordingAndTheQuickStartButton) {
    TAufnahme a;
    a.AufnahmeStatus = 0;
    a.RecMausklick = 1;
    EXPECT_TRUE(MausKlickAufnehmen(a));
    a.AufnahmeStatus = 1;
    EXPECT_FALSE(MausKlickAufnehmen(a));

    // The fields are button, x, y and pressed. los differs from hier only in the last one, which
    // is enough to make the click new.
    const TMausVerlaufEintrag hier{1, 100, 100, 1}, gleich{1, 100, 100, 1}, los{1, 100, 100, 0};
    EXPECT_FALSE(MausKlickNeu(hier, gleich));
    EXPECT_TRUE(MausKlickNeu(los, hier));

    TAufnahme b;
    b.AufnahmeStatus = 0;
    b.RecMausbewegung = 1;
    const TMausVerlaufEintrag p1{0, 10, 10, 0}, p2{0, 11, 10, 0};
    EXPECT_TRUE(MausBewegungAufnehmen(b, 0, p2, p1));
    EXPECT_FALSE(MausBewegungAufnehmen(b, 0, p1, p1));  // the same point
    b.RecMausNurMitTaste = 1;
    // The same movement that was recorded above is now dropped, because the button state is 0;
    // with ssRight it is accepted again.
    EXPECT_FALSE(MausBewegungAufnehmen(b, 0, p2, p1));
    EXPECT_TRUE(MausBewegungAufnehmen(b, ssRight, p2, p1));

    THotKeys hk;
    hk[HK_SchnellstartAnzeigen] = {L"Rechte Maustaste", 3, 0, 1, 0};
    EXPECT_TRUE(SchnellStartMaustastePasst(hk, 3, ssCtrl));
    EXPECT_FALSE(SchnellStartMaustastePasst(hk, 3, 0));
    EXPECT_FALSE(SchnellStartMaustastePasst(hk, 2, ssCtrl));
    hk[HK_SchnellstartAnzeigen] = {L"Linke Maustaste", 1, 0, 0, 0};  // from an older settings file
    // Button and modifiers match the stored entry exactly, yet the left button is refused, just as
    // it cannot be captured in the first place.
    EXPECT_FALSE(SchnellStartMaustastePasst(hk, 1, 0));
    EXPECT_FALSE(SchnellStartTasteErfassbar(1));
    EXPECT_TRUE(SchnellStartTasteErfassbar(2));
    EXPECT_EQ(MausTastenName(3), L"Rechte Maustaste");
    EXPECT_EQ(MausTastenWort(2), L"\u00ABMitte\u00BB");
}

}  // namespace
}  // namespace tx::shell
