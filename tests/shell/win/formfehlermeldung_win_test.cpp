/*
 * Shows the shared error window with a place and two problems and checks what it holds once it is
 * closed. FehlerZeigen returns only after the window is closed, so the OK click is queued
 * beforehand.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "shell/fenster/formfehlermeldung_win.h"
#include "shell/start/programmfenster_win.h"

namespace tx::shell {

namespace {

TEST(FehlerFenster, ListsProblemsInOrderUnderThePlace) {
    FensterDiensteEinrichten();
    TformFehlerMeldungTavolex& f = FehlerFenster();
    // This leftover has to vanish: the list must hold the two new problems, not three lines.
    f.ZeileHinzufuegen(L"Eine Zeile von vorher");
    HWND ok = f.Control(L"butnOK");
    PostMessageW(f.Handle(), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(ok), BN_CLICKED), reinterpret_cast<LPARAM>(ok));
    FehlerZeigen(L"Editor",
                 {L"Sie müssen die Länge des Intervalls als ganzzahligen (Integer) Wert eingeben.", L"Zweites Problem"},
                 nullptr);
    EXPECT_FALSE(IsWindowVisible(f.Handle()));
    auto zeilen = f.Zeilen();
    ASSERT_EQ(zeilen.size(), 2u);
    EXPECT_EQ(zeilen[0], L"Sie müssen die Länge des Intervalls als ganzzahligen (Integer) Wert eingeben.");
    EXPECT_EQ(zeilen[1], L"Zweites Problem");
    EXPECT_EQ(f.Text(L"lablFehlerOrt"), L"Editor");
    wchar_t caption[64] = {};
    GetWindowTextW(f.Handle(), caption, 64);
    EXPECT_STREQ(caption, L"Tavolex II - Fehlermeldung");
}

}  // namespace
}  // namespace tx::shell
