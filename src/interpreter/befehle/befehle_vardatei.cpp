// Variable files and clipboard commands.
#include "common/cp1252.h"
#include "common/deutsch.h"
#include "common/notation.h"
#include "common/textdatei.h"
#include "interpreter/befehle/befehle.h"
#include "interpreter/befehle/befehle_hilfe.h"
#include "interpreter/werte/bild.h"
#include "interpreter/system/dateibytes.h"
#include "interpreter/kern/makrothread.h"
#include "interpreter/kern/platform.h"
#include "interpreter/werte/vardatei.h"
#include "interpreter/werte/zwischenablage_daten.h"

namespace tx::interpreter {

using namespace tx::common;

namespace {

// An empty result means that no usable path was found, and the callers stop on it. The last flag
// they choose, lesen, tells a file to be read from one to be written.
std::wstring Aufloesen(TMakroThread& t, const std::wstring& name, bool lesen) {
    return DateiPfadAufloesen(PlatformOf(t).Dateien(), ProgrammAusweichordner(), name, t.Datei, lesen, false,
                              std::wstring());
}

// A copy of a declared variable, taken under the variable lock.
std::optional<TVariable> VariablenKopie(TMakroThread& t, const std::wstring& name) {
    const int i = t.VariablenIndex(name);
    if (i < 0) return std::nullopt;
    // The copy is complete before the lock is released on return, so callers can do slow file and
    // clipboard work without holding it.
    LeseSperre s(t.Daten.SyncVariablen);
    return t.Variablen[static_cast<size_t>(i)];
}

// Entries whose text may hold line breaks; they are written with "¬¤" in their place.
bool Mehrzeilig(int eintrag) { return eintrag == FD_Titel || eintrag == FD_ParentTitel || eintrag == FD_Items; }

// The window entry a field keyword of the variable-file command names (compared exactly); -1 for none.
int VarDateiFensterFeld(const std::wstring& feld) {
    // The position of a name is returned as the index into the window entries, so the order here
    // has to follow the FD_ constants: "Handle" gives 0 and "Titel" gives 1. A missing name would
    // leave a null pointer at the end, which the comparison below cannot handle.
    static const wchar_t* const kFelder[FD_Anzahl] = {L"Handle",
                                                      L"Titel",
                                                      L"Klasse",
                                                      L"Index",
                                                      L"Parent",
                                                      L"ParentTitel",
                                                      L"ParentKlasse",
                                                      L"ParentIndex",
                                                      L"X",
                                                      L"Y",
                                                      L"Breite",
                                                      L"H\u00F6he",
                                                      L"Screen_X",
                                                      L"Screen_Y",
                                                      L"Style",
                                                      L"ExStyle",
                                                      L"Freigeschaltet",
                                                      L"Sichtbar",
                                                      L"Checked",
                                                      L"ItemIndex",
                                                      L"ItemsCount",
                                                      L"Items",
                                                      L"Farbe",
                                                      L"EingabeFokus",
                                                      L"ImVordergrund",
                                                      L"ProzessID",
                                                      L"ExeName",
                                                      L"FensterGr\u00F6\u00DFe"};
    for (int i = 0; i < FD_Anzahl; ++i)
        if (feld == kFelder[i]) return i;
    return -1;
}

std::vector<uint8_t> Bytes(const std::string& s) { return std::vector<uint8_t>(s.begin(), s.end()); }

// The file consists of the picture followed by a text with one line per item: the value first,
// then the window entries in the order of their index. Entry i is thus on line i + 1, counted from
// 0, and AllesLaden depends on exactly this order.
void AllesSpeichern(const TVariable& v, const std::wstring& pfad) {
    // A picture without size is written as a 1 x 1 bitmap; the variable itself keeps its picture.
    Pixelbild bild = v.Bild;
    if (bild.Leer()) bild = BildAusPixeln(1, 1, {0});
    // The value has to fit on one line too, so a value of two lines, a and b, is written as
    // "a¬¤b".
    std::wstring text = ZeilenumbruchWandeln(v.Wert, 0) + L"\r\n";
    // One line per entry. The entries of several lines by nature are joined with "¬¤" and split
    // again when read; any other entry that holds a line break (a class name loaded from a text
    // file ends with one) is joined the same way, or its lines would move every later entry to
    // another place. Entries without line breaks are written as they are.
    for (int i = 0; i < FD_Anzahl; ++i) text += ZeilenumbruchWandeln(v.Fenster[i].Text, 0) + L"\r\n";
    // The picture is written in its own format, and the text is encoded as Windows-1252, the
    // encoding AllesLaden decodes.
    DateiBytesSchreiben(pfad, VarDateiZusammensetzen(BildAlsFormat(bild, bild.Format), Bytes(Cp1252Encode(text))));
}

// The variable is built completely and set once at the end. A file that cannot be read, taken
// apart or decoded as a picture returns earlier, so the existing variable is not left half loaded.
void AllesLaden(TMakroThread& t, const std::wstring& name, const std::wstring& pfad) {
    const auto datei = DateiBytesLesen(pfad);
    if (!datei) return;
    const auto teile = VarDateiZerlegen(Bytes(*datei));
    if (!teile) return;
    // The picture is decoded from memory; the file keeps its name.
    auto bild = BildAusDaten(teile->bild);
    if (!bild) return;
    // The view refers to the bytes inside teile without copying them, which is sound because teile
    // outlives the call.
    const std::vector<std::wstring> zeilen = ZeilenTeilen(
        Cp1252Decode(std::string_view(reinterpret_cast<const char*>(teile->text.data()), teile->text.size())));
    TVariable v;
    v.Name = name;
    v.Bild = std::move(*bild);
    if (!zeilen.empty()) v.Wert = ZeilenumbruchWandeln(zeilen[0], 1);
    // The bound allows for files with fewer lines: three lines supply the value and entries 0 and
    // 1, and the remaining entries keep their initial state.
    for (int i = 0; i < FD_Anzahl && static_cast<size_t>(i) + 1 < zeilen.size(); ++i) {
        const std::wstring& z = zeilen[static_cast<size_t>(i) + 1];
        // Only the entries that are multi-line by nature get their line breaks back; in the others
        // a "¬¤" stays in the text as it is.
        DatenSatzAusText(v.Fenster[i], Mehrzeilig(i) ? ZeilenumbruchWandeln(z, 1) : z);
    }
    t.VariableSetzen(v);
}

}  // namespace

// The field decides the file format: an empty field or "Alles" uses the combined format of picture
// and text, "Bild" a picture file, and other fields a plain text file. The variable has to be
// declared already, for loading as well as for saving.
void Befehl_Var_Datei(TMakroThread& t, const std::wstring& zeile) {
    if (!ZeitcodeAbwarten(t, zeile)) return;
    const Argumentliste a = Argumente(t, zeile);
    if (a.size() < 4) return;
    const std::wstring aktion = t.ParameterWert(a[0]);
    const std::wstring& name = a[1];
    const std::wstring feld = t.ParameterWert(a[2]);
    const std::wstring datei = t.ParameterWert(a[3]);
    if (!t.VariableExistiert(name)) return;
    const bool speichern = aktion == L"Speichern";
    // Unknown actions are turned away before the path is resolved, since below this point "not
    // saving" is taken to mean loading.
    if (!speichern && aktion != L"Laden") return;
    const std::wstring pfad = Aufloesen(t, datei, !speichern);
    if (pfad.empty()) return;

    if (feld.empty() || feld == L"Alles") {
        if (speichern) {
            // The variable may vanish after the existence test, so the copy is checked again.
            if (auto v = VariablenKopie(t, name)) AllesSpeichern(*v, pfad);
        } else {
            AllesLaden(t, name, pfad);
        }
        return;
    }
    if (speichern) {
        if (feld == L"Bild") {
            if (auto v = VariablenKopie(t, name)) BildSpeichern(v->Bild, pfad);
        } else {
            AnsiDateiSchreiben(pfad, ZeilenVerbinden(ZeilenTeilen(t.VariablenFeldLesen(name, feld))));
        }
        return;
    }
    if (!PlatformOf(t).Dateien().DateiExistiert(pfad)) return;
    // The new variable carries its name and the loaded content; the parts not loaded are at their
    // initial values when it is set.
    TVariable v;
    v.Name = name;
    if (feld == L"Bild") {
        auto bild = BildLaden(pfad);
        if (!bild) return;
        v.Bild = std::move(*bild);
    } else {
        const auto text = TextDateiLesen(pfad);
        if (!text) return;
        // Splitting and joining brings the line breaks into one form. The text goes into the value
        // even when a window field was asked for.
        v.Wert = ZeilenVerbinden(ZeilenTeilen(*text));
        const int eintrag = VarDateiFensterFeld(feld);
        // A window field is filled in addition to the value. For a name outside the table, such as
        // "Wert", the index is -1 and the value alone receives the text.
        if (eintrag >= 0) DatenSatzAusText(v.Fenster[eintrag], v.Wert);
    }
    t.VariableSetzen(v);
}

void Befehl_Var_Zwischenablage(TMakroThread& t, const std::wstring& zeile) {
    if (!ZeitcodeAbwarten(t, zeile)) return;
    const Argumentliste a = Argumente(t, zeile);
    if (a.size() < 3) return;
    const std::wstring aktion = t.ParameterWert(a[0]);
    const std::wstring& name = a[1];
    // The field is put into capitals here, so its spelling in upper or lower case does not matter,
    // unlike in Befehl_Var_Datei.
    const std::wstring feld = GrossSchreiben(t.ParameterWert(a[2]));
    // The fourth argument is optional; without it the text goes to the clipboard as text.
    const bool alsDateien = a.size() > 3 && t.ParameterWert(a[3]) == L"Als Dateien";
    Platform& platform = PlatformOf(t);

    if (aktion == L"Speichern") {
        if (feld == L"BILD") {
            if (auto v = VariablenKopie(t, name)) platform.ZwischenablageBildSetzen(v->Bild);
            return;
        }
        const std::wstring text = t.VariablenFeldLesen(name, feld);
        if (alsDateien) {
            const Dateisystem& fs = platform.Dateien();
            // Lines that name no existing path are dropped, so the clipboard is offered real files
            // or folders only.
            platform.ZwischenablageDateienSetzen(
                VorhandeneDateizeilen(text, [&fs](const std::wstring& p) { return PfadExistiert(fs, p); }));
        } else {
            platform.ZwischenablageTextSetzen(text);
        }
        return;
    }
    if (aktion != L"Laden") return;
    // Loading needs a declared variable, and the copy supplies the parts that are carried over
    // below. Without one the clipboard is not even read.
    auto v = VariablenKopie(t, name);
    if (!v) return;
    if (feld == L"BILD") {
        auto bild = platform.ZwischenablageBildLesen();
        if (!bild) return;
        // A loaded picture comes with an empty value and empty window data.
        t.VariableSetzen(TVariable{name, std::wstring(), std::move(*bild), TFensterDaten()});
        return;
    }
    const auto text = platform.ZwischenablageTextLesen();
    if (!text) return;
    if (feld == L"WERT") {
        // A loaded text keeps the variable's picture but goes with empty window data.
        t.VariableSetzen(TVariable{name, *text, v->Bild, TFensterDaten()});
        return;
    }
    const int eintrag = FensterFeldAusSchluessel(feld);
    if (eintrag < 0) return;
    // For a window field the other window entries are carried over and just the one named is
    // replaced, while the value and the picture are handed over empty. An unknown field has
    // already returned, so it changes nothing.
    TVariable neu{name, std::wstring(), Pixelbild(), v->Fenster};
    DatenSatzAusText(neu.Fenster[eintrag], *text);
    t.VariableSetzen(neu);
}

void Befehl_Zwischenablage(TMakroThread& t, const std::wstring& zeile) {
    if (!ZeitcodeAbwarten(t, zeile)) return;
    const Argumentliste a = Argumente(t, zeile);
    // Clearing needs only the action, so the test for a second argument follows after it.
    if (a.empty()) return;
    const std::wstring aktion = t.ParameterWert(a[0]);
    Platform& platform = PlatformOf(t);
    if (aktion == L"Leeren") {
        platform.ZwischenablageLeeren();
        return;
    }
    if (a.size() < 2) return;
    if (aktion == L"Formate lesen") {
        // Here the second argument is the name of the result variable and is used as written; for
        // saving and loading it is resolved to a file name.
        t.VariableSetzen(WertVariable(a[1], platform.ZwischenablageFormate()));
        return;
    }
    const bool speichern = aktion == L"Speichern";
    if (!speichern && aktion != L"Laden") return;
    // The path is resolved for reading or writing according to the action, and an empty path
    // leaves both the clipboard and the file alone.
    const std::wstring pfad = Aufloesen(t, t.ParameterWert(a[1]), !speichern);
    if (pfad.empty()) return;
    if (speichern)
        platform.ZwischenablageSpeichern(pfad);
    else
        platform.ZwischenablageLaden(pfad);
}

}  // namespace tx::interpreter
