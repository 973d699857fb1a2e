// Keyboard and mouse simulation commands. The events go through the
// macro's platform.
#include "common/notation.h"
#include "interpreter/befehle/befehle.h"
#include "interpreter/befehle/befehle_hilfe.h"
#include "interpreter/eingabe/eingabe_plan.h"
#include "interpreter/kern/platform.h"
#include "interpreter/kern/makrothread.h"
#include "interpreter/kern/prg.h"
#include "interpreter/werte/text.h"

namespace tx::interpreter {

using namespace tx::common;

namespace {

// Stores a command's result under the variable name the macro gave; the query commands hand the
// name over as written, not evaluated.
void EingabeWertSpeichern(TMakroThread& t, const std::wstring& name, const std::wstring& wert) {
    t.VariableSetzen(WertVariable(name, wert));
}

// The key code: the integer value of the variable named by the Taste argument, else the Code argument as
// written.
std::optional<std::int32_t> TastenCode(TMakroThread& t, const TStringArray& a) {
    // An existing variable decides alone: when its value is no integer the result is empty, and
    // the Code argument is not tried. Both callers check for three arguments first and do nothing
    // on an empty code.
    if (t.VariableExistiert(a[0])) return GanzzahlLesen(t.ParameterWert(a[0]));
    return GanzzahlLesen(a[1]);
}

// Keeps the macro's record of the modifier keys it holds down. Codes 160 to 165 are the left and
// right Shift, Ctrl and Alt and map to slots 0 to 5, so 162 (left Ctrl) is slot 2. Other codes
// leave the record alone, and the range test also guards the index.
void GehaltenSetzen(TMakroThread& t, std::int32_t code, bool unten) {
    if (code >= 160 && code <= 165) t.GehalteneTasten[static_cast<std::size_t>(code - 160)] = unten ? 1 : 0;
}

// A mouse position from the X and Y arguments and the optional window argument, with the relative mouse
// mode applied. False when a coordinate is no integer.
struct MausZiel {
    std::int32_t x = 0, y = 0;
    bool relativX = false, relativY = false;
    // Stays 0 when the window argument is missing or no integer.
    FensterHandle fenster = 0;
};

// Reads a[ix] and a[ix + 1] unchecked, so the caller must have made sure of ix + 2 arguments.
bool MausZielLesen(TMakroThread& t, const TStringArray& a, std::size_t ix, MausZiel& z) {
    const bool modus = t.MausRelativ != 0;
    const MausKoordinatenArgument ax = MausKoordinateZerlegen(a[ix], modus);
    const MausKoordinatenArgument ay = MausKoordinateZerlegen(a[ix + 1], modus);
    const auto x = GanzzahlLesen(t.ParameterWert(ax.rest));
    const auto y = GanzzahlLesen(t.ParameterWert(ay.rest));
    // Tested before anything is written: on false neither the target nor the macro's relative
    // offset has changed.
    if (!x || !y) return false;
    z.x = *x;
    z.y = *y;
    z.relativX = ax.relativZumCursor;
    z.relativY = ay.relativZumCursor;
    if (modus) {
        // The offset outlives the command in the thread. It is loaded into r, applied with the
        // cursor position of this moment and written back, so the next mouse command of the macro
        // goes on from it.
        MausRelativStand r{true, t.RelativGesetzt, t.RelativX, t.RelativY};
        const Punkt c = PlatformOf(t).CursorPosition();
        r.Anwenden(c.x, c.y, z.x, z.y);
        t.RelativGesetzt = r.versatzGenommen;
        t.RelativX = r.versatzX;
        t.RelativY = r.versatzY;
    }
    // The window follows the two coordinates: a[4] for a button command (ix 2), a[2] for a plain
    // move (ix 0).
    if (a.size() > ix + 2) z.fenster = GanzzahlLesen(t.ParameterWert(a[ix + 2])).value_or(0);
    return true;
}

}  // namespace

// Arguments are button, state, X, Y and optionally the window; with fewer than four nothing is
// sent.
void Befehl_Maus_Taste_Senden(TMakroThread& t, const std::wstring& zeile) {
    if (!ZeitcodeAbwarten(t, zeile)) return;
    const Argumentliste a = ArgumenteEingestellt(t, zeile);
    if (a.size() < 4) return;
    const int taste = MausTasteAusWort(GrossSchreiben(t.ParameterWert(a[0])));
    const int zustand = MausZustandAusWort(GrossSchreiben(t.ParameterWert(a[1])));
    MausZiel z;
    if (!MausZielLesen(t, a, 2, z)) return;
    Platform& sys = PlatformOf(t);
    // A full click goes out as two events, the release 50 ms after the press; any other state is a
    // single event.
    if (zustand == kTasteUntenOben) {
        sys.EingabeSenden(z.fenster, true, z.relativX, z.relativY, z.x, z.y, taste, kTasteUnten, false);
        t.PraeziseWarten(50);
        sys.EingabeSenden(z.fenster, true, z.relativX, z.relativY, z.x, z.y, taste, kTasteOben, false);
    } else {
        sys.EingabeSenden(z.fenster, true, z.relativX, z.relativY, z.x, z.y, taste, zustand, false);
    }
}

// Posts a wheel message to one window instead of simulating input; a handle or delta that is no
// integer counts as 0.
void Befehl_Maus_ScrollRad(TMakroThread& t, const std::wstring& zeile) {
    if (!ZeitcodeAbwarten(t, zeile)) return;
    const Argumentliste a = ArgumenteEingestellt(t, zeile);
    if (a.size() < 2) return;
    Platform& sys = PlatformOf(t);
    const FensterHandle h = GanzzahlLesen(t.ParameterWert(a[0])).value_or(0);
    const std::int32_t delta = GanzzahlLesen(t.ParameterWert(a[1])).value_or(0);
    // A handle that names no window posts to nothing: posted to 0 the message
    // would land in this thread's own queue, and 0xFFFF reaches every window.
    if (!sys.IstFenster(h)) return;
    // The message needs a mouse position, and the window's top left corner serves as one.
    Rechteck r;
    sys.AussenRechteck(h, r);
    // The wheel message carries the distance in the high word of wParam. A delta of -120 is masked
    // to 0xFF88 and becomes 0xFF880000; the low word, meant for held keys, stays 0.
    const auto wParam = static_cast<std::intptr_t>(static_cast<std::uint32_t>(delta & 0xFFFF) << 16);
    // Screen position with Y in the high and X in the low word: left 300, top 200 gives
    // 0x00C8012C. Without the mask a negative left edge, as on a monitor left of the main one,
    // would overwrite the Y half.
    const auto lParam = static_cast<std::intptr_t>((static_cast<std::uint32_t>(r.oben & 0xFFFF) << 16) |
                                                   static_cast<std::uint32_t>(r.links & 0xFFFF));
    sys.NachrichtSenden(L"Post", h, 0x020A, wParam, lParam, 0);
}

void Befehl_Maus_Position_Setzen(TMakroThread& t, const std::wstring& zeile) {
    if (!ZeitcodeAbwarten(t, zeile)) return;
    const Argumentliste a = ArgumenteEingestellt(t, zeile);
    if (a.size() < 2) return;
    MausZiel z;
    if (!MausZielLesen(t, a, 0, z)) return;
    PlatformOf(t).EingabeSenden(z.fenster, true, z.relativX, z.relativY, z.x, z.y, 0, 0, false);
}

void Befehl_Maus_Position_Relativieren(TMakroThread& t, const std::wstring& zeile) {
    if (!ZeitcodeAbwarten(t, zeile)) return;
    const Argumentliste a = ArgumenteEingestellt(t, zeile);
    if (a.empty()) return;
    // Compared as written, without evaluating it: only «An» switches the mode on, any other text
    // switches it off.
    t.MausRelativ = a[0] == L"\u00ABAn\u00BB" ? 1 : 0;
    // Either way the offset counts as not taken, so an old one is not carried into the next
    // relative phase.
    t.RelativGesetzt = false;
}

void Befehl_Maus_Taste_Abfragen(TMakroThread& t, const std::wstring& zeile) {
    if (!ZeitcodeAbwarten(t, zeile)) return;
    const Argumentliste a = ArgumenteEingestellt(t, zeile);
    if (a.size() < 2) return;
    const int code = MausTastenCodeAusWort(GrossSchreiben(t.ParameterWert(a[0])));
    EingabeWertSpeichern(t, a[1], PlatformOf(t).TastenStatus(code, L"UntenOben") ? L"Unten" : L"Oben");
}

void Befehl_Maus_Position_Abfragen(TMakroThread& t, const std::wstring& zeile) {
    if (!ZeitcodeAbwarten(t, zeile)) return;
    const Argumentliste a = ArgumenteEingestellt(t, zeile);
    if (a.size() < 2) return;
    // One reading serves both variables, so X and Y belong to the same moment.
    const Punkt c = PlatformOf(t).CursorPosition();
    EingabeWertSpeichern(t, a[0], std::to_wstring(c.x));
    EingabeWertSpeichern(t, a[1], std::to_wstring(c.y));
}

void Befehl_Tastatur_Taste_Senden(TMakroThread& t, const std::wstring& zeile) {
    if (!ZeitcodeAbwarten(t, zeile)) return;
    const Argumentliste a = ArgumenteEingestellt(t, zeile);
    if (a.size() < 3) return;
    const auto code = TastenCode(t, a);
    if (!code) return;
    const int zustand = TastenZustandAusWort(GrossSchreiben(t.ParameterWert(a[2])));
    const bool erweitert = a.size() > 3 && t.ParameterWert(a[3]) == L"Erweitert";
    // Only a press without release leaves a key held; a release or a full stroke clears its slot.
    // Befehl_Tastatur_Text_Senden passes the same record on when it types.
    GehaltenSetzen(t, *code, zustand == kTasteUnten);
    Platform& sys = PlatformOf(t);
    if (zustand == kTasteUntenOben) {
        // Each event is reported to the lock list before it is sent, 1 for the press and 0 for the
        // release; the other way round the event could arrive unannounced.
        sys.SperrlisteMelden(*code, 1);
        sys.EingabeSenden(0, false, false, false, 0, 0, *code, kTasteUnten, erweitert);
        t.PraeziseWarten(50);
        sys.SperrlisteMelden(*code, 0);
        sys.EingabeSenden(0, false, false, false, 0, 0, *code, kTasteOben, erweitert);
    } else {
        sys.SperrlisteMelden(*code, zustand);
        sys.EingabeSenden(0, false, false, false, 0, 0, *code, zustand, erweitert);
    }
}

void Befehl_Tastatur_Text_Senden(TMakroThread& t, const std::wstring& zeile) {
    if (!ZeitcodeAbwarten(t, zeile)) return;
    const Argumentliste a = ArgumenteEingestellt(t, zeile);
    if (a.size() < 2) return;
    const bool pos1 = a[1] == L"\u00ABJa\u00BB";
    // The callback lets a long text be broken off once the macro has been stopped.
    PlatformOf(t).TextTippen(t.ParameterWert(a[0]), pos1, &t.GehalteneTasten, [&t] { return t.Beendet(); });
}

void Befehl_Tastatur_Taste_Abfragen(TMakroThread& t, const std::wstring& zeile) {
    if (!ZeitcodeAbwarten(t, zeile)) return;
    const Argumentliste a = ArgumenteEingestellt(t, zeile);
    if (a.size() < 3) return;
    const auto code = TastenCode(t, a);
    if (!code) return;
    // The mode also picks the answer words: UntenOben, the default without a fourth argument,
    // stores Unten or Oben, any other mode An or Aus.
    const std::wstring modus = a.size() > 3 ? t.ParameterWert(a[3]) : L"UntenOben";
    const bool unten = PlatformOf(t).TastenStatus(*code, modus);
    if (modus == L"UntenOben")
        EingabeWertSpeichern(t, a[2], unten ? L"Unten" : L"Oben");
    else
        EingabeWertSpeichern(t, a[2], unten ? L"An" : L"Aus");
}

}  // namespace tx::interpreter
