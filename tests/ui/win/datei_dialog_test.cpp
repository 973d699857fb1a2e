#include "ui/datei_dialog_win.h"

#include <gtest/gtest.h>

#include <functional>
#include <thread>

#include "support/kindfenster_win.h"
#include "support/prozess_win.h"
#include "ui/farb_dialog_win.h"

namespace tx::ui {
namespace {

using test::WarteBis;

std::wstring Text(HWND w) {
    wchar_t t[1024] = {};
    SendMessageW(w, WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(t));
    return t;
}

// Runs `bedienen` on a second thread with the dialog of this process titled `titel` (null: any) once it
// shows, while this thread runs `zeigen`, which shows it modally. A dialog not found is cancelled.
void MitDialog(const wchar_t* titel, const std::function<void(HWND)>& bedienen, const std::function<void()>& zeigen) {
    std::thread helfer([&] {
        const DWORD pid = GetCurrentProcessId();
        HWND d = nullptr;
        if (WarteBis(10000, [&] { return (d = test::FensterVon(pid, L"#32770", titel)) && IsWindowVisible(d); })) {
            Sleep(200);  // the dialog fills its fields after it shows
            bedienen(d);
        } else if ((d = test::FensterVon(pid, L"#32770", nullptr)) != nullptr) {
            ADD_FAILURE() << "dialog not found by its title";
            PostMessageW(d, WM_COMMAND, IDCANCEL, 0);
        }
    });
    zeigen();
    helfer.join();
}

std::wstring NeuerOrdner(const std::wstring& name) {
    wchar_t temp[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, temp);
    std::wstring ordner = std::wstring(temp) + name;
    CreateDirectoryW(ordner.c_str(), nullptr);
    return ordner;
}

TEST(DateiDialog, ShowsTitleFiltersAndNameAndAnswersThePathWithTheDefaultExtension) {
    const std::wstring ordner = NeuerOrdner(L"tx_dateidialog");
    DateiDialogAnfrage a;
    a.Speichern = true;
    a.Titel = L"Dateidialog Speichern";
    a.Filter = {{L"Textdatei (*.txt)", L"*.txt"}, {L"Alle Dateien (*.*)", L"*.*"}};
    a.StandardEndung = L"txt";
    a.Ordner = ordner;
    a.Name = L"vorschlag";
    a.Optionen = OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
    std::wstring name;
    std::vector<std::wstring> typen;
    std::optional<DateiDialogErgebnis> e;
    MitDialog(
        L"Dateidialog Speichern",
        [&](HWND d) {
            HWND feld = test::DateinamenFeld(d);
            ASSERT_TRUE(feld);
            name = Text(feld);
            HWND typ = GetDlgItem(d, 0x470);
            for (LRESULT i = 0, n = typ ? SendMessageW(typ, CB_GETCOUNT, 0, 0) : 0; i < n; ++i) {
                wchar_t t[256] = {};
                SendMessageW(typ, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(t));
                typen.push_back(t);
            }
            SendMessageW(feld, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"neu"));
            PostMessageW(d, WM_COMMAND, IDOK, 0);
        },
        [&] { e = DateiDialogZeigen(a); });
    EXPECT_EQ(name, L"vorschlag");
    EXPECT_EQ(typen, (std::vector<std::wstring>{L"Textdatei (*.txt)", L"Alle Dateien (*.*)"}));
    ASSERT_TRUE(e);
    EXPECT_EQ(lstrcmpiW(e->Pfad.c_str(), (ordner + L"\\neu.txt").c_str()), 0);
    EXPECT_EQ(e->FilterNummer, 1);
    EXPECT_TRUE(e->MitEndung);
}

// Whether the name typed brings its extension decides what a caller adds for the type chosen.
TEST(DateiDialog, TellsWhetherTheNameChosenHasAnExtension) {
    const std::wstring ordner = NeuerOrdner(L"tx_dateidialog");
    struct Fall {
        const wchar_t* name;
        bool mitEndung;
    } const faelle[] = {{L"ohne", false}, {L"mit.mht", true}, {L"zwei.teile.html", true}};
    for (const auto& f : faelle) {
        DateiDialogAnfrage a;
        a.Speichern = true;
        a.Titel = L"Dateidialog Endung";
        a.Ordner = ordner;
        a.Optionen = OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
        std::optional<DateiDialogErgebnis> e;
        MitDialog(
            a.Titel.c_str(),
            [&](HWND d) {
                SendMessageW(test::DateinamenFeld(d), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(f.name));
                PostMessageW(d, WM_COMMAND, IDOK, 0);
            },
            [&] { e = DateiDialogZeigen(a); });
        ASSERT_TRUE(e) << f.name;
        EXPECT_EQ(lstrcmpiW(e->Pfad.c_str(), (ordner + L"\\" + f.name).c_str()), 0);
        EXPECT_EQ(e->MitEndung, f.mitEndung) << f.name;
    }
}

// A proposal longer than any path still opens the dialog, without a name (not cut to another one), and
// so does one too long for a file name; Cancel answers nothing.
TEST(DateiDialog, OpensForAProposalItCannotTakeAndCancelAnswersNothing) {
    for (const std::wstring& vorschlag : {std::wstring(40000, L'x'), std::wstring(1000, L'y')}) {
        DateiDialogAnfrage a;
        a.Titel = L"Dateidialog Vorschlag";
        a.Name = vorschlag;
        a.Optionen = OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
        bool gezeigt = false;
        std::wstring name = L"?";
        std::optional<DateiDialogErgebnis> e;
        MitDialog(
            a.Titel.c_str(),
            [&](HWND d) {
                gezeigt = true;
                if (HWND feld = test::DateinamenFeld(d)) name = Text(feld);
                PostMessageW(d, WM_COMMAND, IDCANCEL, 0);
            },
            [&] { e = DateiDialogZeigen(a); });
        EXPECT_TRUE(gezeigt) << vorschlag.size();
        if (vorschlag.size() >= kDateiDialogPfadLaenge) {
            EXPECT_EQ(name, L"");
        }
        EXPECT_FALSE(e) << vorschlag.size();
    }
}

// The colour dialog starts at the colour given, and a custom colour the user adds stays in the caller's set.
TEST(FarbDialog, AnswersTheColourAndKeepsCustomColoursInTheCallersSet) {
    EigeneFarben eigene{};
    std::optional<COLORREF> farbe;
    MitDialog(
        nullptr,
        [](HWND d) {
            HWND dazu = GetDlgItem(d, 712);  // "Add to custom colours"
            ASSERT_TRUE(dazu);
            SendMessageW(d, WM_COMMAND, MAKEWPARAM(712, BN_CLICKED), reinterpret_cast<LPARAM>(dazu));
            PostMessageW(d, WM_COMMAND, IDOK, 0);
        },
        [&] { farbe = FarbDialogZeigen(nullptr, RGB(10, 20, 30), &eigene); });
    EXPECT_EQ(farbe, RGB(10, 20, 30));
    EXPECT_EQ(eigene[0], RGB(10, 20, 30));

    MitDialog(
        nullptr, [](HWND d) { PostMessageW(d, WM_COMMAND, IDCANCEL, 0); },
        [&] { farbe = FarbDialogZeigen(nullptr, RGB(1, 2, 3)); });
    EXPECT_FALSE(farbe);
}

}  // namespace
}  // namespace tx::ui
