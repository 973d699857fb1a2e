// Assignment, test and print commands on whole variables.
#include "common/deutsch.h"
#include "common/textdatei.h"
#include "common/uhr.h"
#include "interpreter/anfragen/anfragen_texte.h"
#include "interpreter/befehle/befehle.h"
#include "interpreter/befehle/befehle_hilfe.h"
#include "interpreter/werte/bild.h"
#include "interpreter/kern/makrothread.h"
#include "interpreter/kern/platform.h"
#include "interpreter/kern/prg.h"
#include "interpreter/werte/var_pruefen.h"

namespace tx::interpreter {

using namespace tx::common;

namespace {

// The picture of a declared variable, copied under the variable lock; nothing for an unknown name.
std::optional<Pixelbild> BildVon(TMakroThread& t, const std::wstring& name) {
    // A negative index means the name is unknown. That case leaves before the lock is taken, so
    // the array is never indexed with it.
    const int i = t.VariablenIndex(name);
    if (i < 0) return std::nullopt;
    // The lock is held until the return value has been built, so the caller gets its own copy and
    // can compare pictures without holding it.
    LeseSperre s(t.Daten.SyncVariablen);
    return t.Variablen[static_cast<size_t>(i)].Bild;
}

}  // namespace

// Assigns to the variable named by a[0] from one of four sources, told apart by the text of a[1]:
// the prefix "Datei: ", the prefix "Text: ", the name of an existing variable, or else a literal.
// The literal and the two copy cases write the target themselves and return; the others fill neu,
// which is stored at the end.
void Befehl_Var_Zuweisen(TMakroThread& t, const std::wstring& zeile) {
    if (!ZeitcodeAbwarten(t, zeile)) return;
    const Argumentliste a = Argumente(t, zeile);
    if (a.size() < 2) return;
    const std::wstring& quelle = a[1];
    // rfind with start 0 can match only at the beginning, so this is a prefix test. It is
    // case-sensitive and includes the blank after the colon.
    const bool ausDatei = quelle.rfind(L"Datei: ", 0) == 0;
    const bool ausText = !ausDatei && quelle.rfind(L"Text: ", 0) == 0;
    if (!ausDatei && !ausText && !t.VariableExistiert(quelle)) {
        // A literal: the value alone, stored in place (the most frequent assignment).
        std::wstring_view wert = quelle;
        // The closing mark is removed only if an opening one was there, and just one pair goes:
        // ‹abc› gives abc, while abc› stays as it is.
        if (!wert.empty() && wert.front() == L'\u2039') {
            wert.remove_prefix(1);
            if (!wert.empty() && wert.back() == L'\u203A') wert.remove_suffix(1);
        }
        t.VariableWertSetzen(a[0], std::wstring(wert));
        return;
    }
    TVariable neu;
    neu.Name = a[0];

    if (ausDatei) {
        // 7 is the length of "Datei: ". The path stays as the value if the file is missing, is a
        // picture, or cannot be read as text; only text that was read replaces it.
        neu.Wert = t.ParameterWert(quelle.substr(7));
        const Dateisystem& fs = PlatformOf(t).Dateien();
        const std::wstring pfad =
            DateiPfadAufloesen(fs, ProgrammAusweichordner(), neu.Wert, t.Datei, true, false, std::wstring());
        if (!pfad.empty() && fs.DateiExistiert(pfad)) {
            // The picture decoder comes first, and text is tried only when it gives nothing.
            if (auto bild = BildLaden(pfad)) {
                neu.Bild = std::move(*bild);
            } else if (auto text = TextDateiLesen(pfad)) {
                neu.Wert = ZeilenVerbinden(ZeilenTeilen(*text));
            }
        }
    } else if (ausText) {
        std::wstring name = quelle.substr(6);
        // Unlike in the literal case, each mark is removed independently of the other, so abc›
        // also becomes abc.
        if (!name.empty() && name.front() == L'\u2039') name.erase(0, 1);
        if (!name.empty() && name.back() == L'\u203A') name.pop_back();
        const std::wstring gross = GrossSchreiben(name);
        for (const TMakroText& text : t.Texte) {
            // Names match regardless of case, and the first match wins. Without a match, Wert
            // stays as a new TVariable has it.
            if (GrossSchreiben(text.Name) == gross) {
                neu.Wert = text.Inhalt;
                break;
            }
        }
    } else {
        const std::wstring feld = a.size() > 2 ? t.ParameterWert(a[2]) : std::wstring();
        if (feld == L"Alles kopieren") {
            // VariableKopieren has the target name and does the storing. Going on to
            // VariableSetzen would store the still unfilled neu under the same name.
            t.VariableKopieren(quelle, a[0], L"");
            return;
        }
        if (feld == L"Bild") {
            t.VariableKopieren(quelle, a[0], L"BILD");
            return;
        }
        neu.Wert = t.VariablenFeldLesen(quelle, feld);
    }
    t.VariableSetzen(neu);
}

// Compares a field of variable a[0] with a[3], which is a second variable or a plain value, and
// stores the answer as text in a[6]. Once the argument count is right, an invalid test or variable
// in the picture branch also yields an answer text.
void Befehl_Var_Pruefen(TMakroThread& t, const std::wstring& zeile) {
    if (!ZeitcodeAbwarten(t, zeile)) return;
    const Argumentliste a = Argumente(t, zeile);
    if (a.size() < 7) return;
    const std::wstring& variable1 = a[0];
    const std::wstring feld1 = GrossSchreiben(t.ParameterWert(a[1]));
    const std::wstring pruefung = GrossSchreiben(t.ParameterWert(a[2]));
    std::wstring feld2 = GrossSchreiben(t.ParameterWert(a[4]));
    const std::wstring option = GrossSchreiben(t.ParameterWert(a[5]));
    const bool variable2 = t.VariableExistiert(a[3]);
    // Only a second variable gets the default field; for a plain value feld2 is not used to read
    // anything.
    if (variable2 && feld2.empty()) feld2 = L"WERT";

    std::wstring ergebnis;
    // One side asking for the picture is enough: with WERT on the left and BILD on the right, the
    // pictures of both are compared.
    if (feld1 == L"BILD" || feld2 == L"BILD") {
        const auto bild1 = BildVon(t, variable1);
        const auto bild2 = variable2 ? BildVon(t, a[3]) : std::nullopt;
        // An empty test asks whether the first picture is empty, by comparing it with a default
        // one; the second operand plays no part.
        if (pruefung.empty()) {
            ergebnis = !bild1 ? L"ung\u00FCltige Variable" : (BilderGleich(*bild1, Pixelbild()) ? L"Ja" : L"Nein");
        } else if (pruefung == L"GLEICH" || pruefung == L"UNGLEICH") {
            // A plain value in a[3] has no picture and ends here too. Below, one comparison serves
            // both tests: for UNGLEICH with different pictures, false == false gives "Ja".
            if (!bild1 || !bild2)
                ergebnis = L"ung\u00FCltige Variable";
            else
                ergebnis = (BilderGleich(*bild1, *bild2) == (pruefung == L"GLEICH")) ? L"Ja" : L"Nein";
        } else {
            ergebnis = L"ung\u00FCltige Pr\u00FCfung";
        }
    } else {
        const std::wstring wert1 = t.VariablenFeldLesen(variable1, feld1);
        const std::wstring wert2 = variable2 ? t.VariablenFeldLesen(a[3], feld2) : t.ParameterWert(a[3]);
        Platform& platform = PlatformOf(t);
        ergebnis = VarPruefenText(pruefung, wert1, wert2, option, [&platform](long long h) {
            // The number is cut to 32 bits and sign-extended to pointer width, so 4294967295
            // becomes -1.
            return h != 0 && platform.IstFenster(static_cast<intptr_t>(static_cast<int32_t>(h)));
        });
    }
    t.VariableSetzen(WertVariable(a[6], ergebnis));
}

void Befehl_Var_Drucken(TMakroThread& t, const std::wstring& zeile) {
    if (!ZeitcodeAbwarten(t, zeile)) return;
    const Argumentliste a = Argumente(t, zeile);
    if (a.size() < 16) return;
    const std::wstring feld = GrossSchreiben(t.ParameterWert(a[1]));
    std::wstring text, bildDatei;
    if (feld == L"BILD") {
        // The picture goes to the dialog program as a bitmap file in the work folder.
        const int index = t.VariablenIndex(a[0]);
        if (index < 0) return;
        Pixelbild bild;
        {
            // The lock covers just the copy; the slower file writing below runs after it is
            // released.
            LeseSperre s(t.Daten.SyncVariablen);
            bild = t.Variablen[static_cast<size_t>(index)].Bild;
        }
        bildDatei = Prg().Dirs.Temp + L"KXDrucken" + std::to_wstring(MillisekundenZaehler()) + L".bmp";
        // If saving fails, the request still goes out, with both text and file name empty.
        if (!BildSpeichern(bild, bildDatei)) bildDatei.clear();
    } else {
        text = t.VariablenFeldLesen(a[0], feld);
    }
    // No reply comes: the macro goes on at once.
    DialogProgrammFragen(
        t, DruckAnfrage(text, bildDatei, a, [&t](const std::wstring& w) { return t.ParameterWert(w); }), false);
}

}  // namespace tx::interpreter
