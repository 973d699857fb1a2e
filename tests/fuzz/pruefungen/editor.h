#pragma once
// The macro editor's line operations on any macro text: inserting and replacing commands at the
// selection or at markers, indenting, comments, the editor's clipboard and folding, each an undo step.
// No line ever holds a line break, and undoing every step gives back the lines the macro had.

#include <algorithm>
#include <optional>
#include <vector>

#include "common/textdatei.h"
#include "editor/makro_editor.h"
#include "editor/operationen.h"
#include "fuzz/pruefungen/pruefung.h"
#include "memo/model/makro_memo.h"
#include "memo/model/memo_styler.h"
#include "memo/model/quell_memo.h"
#include "panels/beschreibung/panel_einstellungen.h"

namespace tx::fuzz {

// The program around the editor as the script answers it: questions from the script, every version
// taken, no test run (the editor never starts one here).
class SkriptEditorProgramm : public editor::EditorProgramm {
public:
    explicit SkriptEditorProgramm(Skript& s) : s_(s) {}
    std::wstring Frage(const std::wstring&, const std::wstring&, unsigned) override {
        static const std::wstring kAntworten[] = {L"Ja", L"Nein", L"Abbrechen", L"Ok"};
        return kAntworten[s_.Zahl(4)];
    }
    bool VersionPruefen(const std::wstring&) override { return true; }
    void MakroStarten(const std::wstring&) override {}

private:
    // Shared with EditorPruefen, not owned: the script has to outlive this object, and each answer
    // moves its reading position.
    Skript& s_;
};

inline std::string EditorPruefen(std::string_view bytes) {
    using namespace editor;
    Skript s(bytes);
    memo::TQuellMemo memo;
    memo::TQuellPascalMemoStyler styler;
    memo::MakroStylerEinrichten(styler, false);
    memo.SetSyntaxStyles(&styler);
    memo.SetCodeFoldingEnabled(true);
    memo.Tavolex = true;
    SkriptEditorProgramm programm(s);
    // Each object handed to a constructor here is declared before the one that takes it, so it is
    // destroyed later; keep that order when adding one.
    MakroEditor e(memo, &styler, EditorDienste{}, programm);
    panels::PanelEinstellungen einst;
    EditorOperationen ops(e, einst);
    static const std::wstring kEingaben[] = {L"500", L"0000000001", L"x", L""};
    ops.Eingabe = [&s](const std::wstring&, const std::wstring&, const std::wstring&) -> std::optional<std::wstring> {
        // Five outcomes for four strings: 4 stands for a cancelled input and gives nullopt, which
        // differs from confirming the empty string at index 3.
        const int i = s.Zahl(5);
        if (i == 4) return std::nullopt;
        return kEingaben[i];
    };
    auto zeilen = [&memo] {
        std::vector<std::wstring> z;
        for (int i = 0; i < memo.Lines().Count(); ++i) z.push_back(memo.Lines().Get(i));
        return z;
    };
    memo.Lines().Assign(common::ZeilenTeilen(AlsText(s.Text())));
    memo.MarkerList.Markers.Clear();
    e.EditorAktualisieren();
    e.Aktiv().Gespeichert = true;
    // The first undo step is taken once the text is loaded and the markers are cleared, so it
    // records the macro as loaded; the final undo has to come back to this state.
    e.UndoSchritt(false);
    // Read back from the control instead of taken from the input, so whatever loading does to the
    // text is not mistaken for an undo error.
    const std::vector<std::wstring> start = zeilen();

    const std::wstring t = L"[0000000000]  ";
    // Single lines and whole blocks joined by \r\n, which the editor must split into separate
    // lines. The last two are unbalanced on purpose: a brace that is never closed, and an "end"
    // without time code or "begin".
    const std::wstring kBefehle[] = {
        t + L"Pause_Intervall(1)",
        t + L"Wiederholungen(5)\r\n" + t + L"begin\r\n" + t + L"  Pause_Intervall(2)\r\n" + t + L"end",
        t + L"// Kommentar",
        t + L"Var_Wenn_Dann(\u00B7X\u00B7\u201A 1)\r\n" + t + L"begin\r\n" + t + L"end\r\n" + t + L"else\r\n" + t +
            L"begin\r\n" + t + L"end",
        t + L"WiedergabeBlock\x81(\u00ABErstellen\u00BB\u201A \u2039b\u203A\u201A 1)",
        t + L"{ offen",
        L"  end",
    };
    constexpr int kAnzahlBefehle = static_cast<int>(std::size(kBefehle));
    for (int k = 0; k < 40 && !s.Ende(); ++k) {
        // At least 1, so that an empty macro still gives a range to draw from; y is then 0
        // although no such line exists, and the operations have to cope with it.
        const int n = std::max(1, memo.Lines().Count());
        const int y = s.Zahl(n);
        switch (s.Byte() % 16) {
            case 0: e.ZeileAnwaehlen(y, true); break;
            // The end is cut to the last line and never lies before y: with n = 5, y = 3 and a
            // draw of 4 it is min(4, 7) = 4.
            case 1: e.ZeilenAuswaehlen(y, std::min(n - 1, y + s.Zahl(n)), y); break;
            case 2: ops.BefehlEinfuegen(kBefehle[s.Zahl(kAnzahlBefehle)], s.Byte() & 1, s.Byte() & 1, L""); break;
            case 3: ops.BefehlErsetzen(kBefehle[s.Zahl(kAnzahlBefehle)], s.Byte() & 1, s.Byte() & 1, L""); break;
            case 4: ops.EinzugAendern(s.Byte() & 1, s.Byte() & 1); break;
            case 5: ops.ZeichenAendern(static_cast<ZeilenZeichen>(s.Zahl(4)), s.Byte() & 1); break;
            case 6: ops.Kopieren(); break;
            case 7: ops.Ausschneiden(); break;
            case 8: ops.Einfuegen(); break;
            case 9: ops.Loeschen(); break;
            case 10: memo.MarkerList.Markers.AddMarker(y, 0, L"Marker"); break;
            case 11: ops.MarkerEinfuegen(); break;
            case 12: ops.TimeCodeAendern(s.Byte() & 1); break;
            case 13: e.Rueckgaengig(); break;
            case 14: e.Wiederherstellen(); break;
            // Reached only by remainder 15; folding is mixed in so that the other operations also
            // meet collapsed lines.
            default:
                switch (s.Zahl(3)) {
                    case 0: memo.ToggleExpanded(y); break;
                    case 1: memo.CollapseAll(); break;
                    default: memo.ExpandAll(); break;
                }
                break;
        }
        // Checked within the loop, so the message comes from the first operation that leaves a
        // break in a line, before a later one can hide it.
        for (int i = 0; i < memo.Lines().Count(); ++i)
            if (memo.Lines().Get(i).find_first_of(L"\r\n") != std::wstring::npos)
                return "line " + std::to_string(i) + " holds a line break: " + Zeigen(memo.Lines().Get(i));
    }
    // The cap ends the loop even if Index never falls to 0; the comparison below then decides on
    // the lines reached.
    for (int i = 0; i < 100 && e.Aktiv().Undo.Index > 0; ++i) e.Rueckgaengig();
    if (zeilen() != start) {
        std::wstring jetzt;
        for (const auto& z : zeilen()) jetzt += z + L"\n";
        return "undo of every step does not give the macro's lines:\n" + Zeigen(jetzt);
    }
    return {};
}

}  // namespace tx::fuzz
