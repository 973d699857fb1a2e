/*
 * Lets the editor run in tests without a window, a disk or a user. One struct prepares the memo
 * with styler and folding. The other stands in for the program: it hands the editor callbacks that
 * read and change its own maps, queues and flags. A test fills these before acting and reads the
 * recorded questions, hints and files afterwards.
 */
#pragma once
// A memo set up as the editor's, a file system in memory and scripted answers.

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "common/textdatei.h"
#include "editor/makro_editor.h"
#include "memo/model/memo_styler.h"
#include "memo/model/quell_memo.h"

namespace tx::editor {

inline const std::wstring kT = L"[0000000000]  ";
inline std::wstring Z(const std::wstring& rest) { return kT + rest; }
// A macro file the tests open.
inline const std::wstring kA = L"C:\\Makros\\a.kx2";

struct MemoAufbau {
    memo::TQuellMemo memo;
    memo::TQuellPascalMemoStyler styler;
    MemoAufbau() {
        memo::MakroStylerEinrichten(styler, false);
        memo.SetSyntaxStyles(&styler);
        memo.SetCodeFoldingEnabled(true);
        memo.Tavolex = true;
    }
    void Setze(const std::vector<std::wstring>& zeilen) {
        memo.Lines().Assign(zeilen);
        memo.UpdateCodeFolding();
    }
};

// Files as texts; questions and dialogs answered from queues, each one recorded; every version taken;
// the test runs recorded.
struct Umgebung : EditorProgramm {
    std::map<std::wstring, std::wstring> dateien;
    // Paths listed here fail to read even when dateien holds them, while DateiExistiert still
    // reports them.
    std::vector<std::wstring> unlesbar;
    // Used from the front. Once the queue is empty each question gets "Abbrechen", so an unplanned
    // one cancels and shows up in fragen.
    std::deque<std::wstring> antworten;
    // Shared by the open and the save dialog; a nullopt entry is a cancelled dialog, and so is an
    // empty queue.
    std::deque<std::optional<std::wstring>> dialoge;
    std::vector<std::wstring> fragen, hinweise, gestartet;
    bool listeOffen = false, sichtbar = true, geschlossen = false;

    // The callbacks capture this, so the object must stay in place for as long as the editor uses
    // them.
    EditorDienste Dienste() {
        EditorDienste d;
        d.ArbeitsOrdner = L"C:\\Tavolex\\Temp\\";
        d.SicherungsDatei = L"C:\\Tavolex\\AutomatischeSicherung.~kx2~";
        d.ZeilenLesen = [this](const std::wstring& p) -> std::optional<std::vector<std::wstring>> {
            for (const auto& u : unlesbar)
                if (u == p) return std::nullopt;
            auto it = dateien.find(p);
            if (it == dateien.end()) return std::nullopt;
            return common::ZeilenTeilen(it->second);
        };
        // A path containing "gesperrt" fails before the map is touched, so an earlier text under
        // it stays as it was.
        d.DateiSchreiben = [this](const std::wstring& p, std::wstring_view t) {
            if (p.find(L"gesperrt") != std::wstring::npos) return false;
            dateien[p] = std::wstring(t);
            return true;
        };
        d.DateiExistiert = [this](const std::wstring& p) { return dateien.count(p) > 0; };
        d.DateiKopieren = [this](const std::wstring& a, const std::wstring& b) { dateien[b] = dateien[a]; };
        d.Hinweis = [this](const std::wstring& t) { hinweise.push_back(t); };
        auto dialog = [this](const std::wstring&) -> std::optional<std::wstring> {
            if (dialoge.empty()) return std::nullopt;
            auto a = dialoge.front();
            dialoge.pop_front();
            return a;
        };
        d.OeffnenDialog = dialog;
        d.SpeichernDialog = dialog;
        d.WiedergabeListeOffen = [this] { return listeOffen; };
        d.FensterSichtbar = [this] { return sichtbar; };
        d.FensterSchliessen = [this] { geschlossen = true; };
        return d;
    }

    std::wstring Frage(const std::wstring& c, const std::wstring& t, unsigned) override {
        fragen.push_back(c + L": " + t);
        if (antworten.empty()) return L"Abbrechen";
        auto a = antworten.front();
        antworten.pop_front();
        return a;
    }
    bool VersionPruefen(const std::wstring&) override { return true; }
    void MakroStarten(const std::wstring& p) override { gestartet.push_back(p); }
};

}  // namespace tx::editor
