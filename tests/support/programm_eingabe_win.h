// Real input for window tests of the program's own windows in the test process, and the menu items
// that input ran.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/programm_pumpe_win.h"
#include "support/prozess_win.h"
#include "support/testbin.h"
#include "ui/popup_menu_win.h"

namespace tx::test {

// Real input from a process of its own (the steps of EingabeHelfer.exe), into the foreground window;
// this thread handles it through the program's filter meanwhile.
inline void ProgrammEingabe(const std::vector<std::wstring>& schritte) {
    std::wstring zeile = InAnfuehrungszeichen(BinDir() + L"\\tests\\EingabeHelfer.exe");
    for (const auto& s : schritte) zeile += L" " + InAnfuehrungszeichen(s);
    Prozess helfer(zeile);
    ASSERT_TRUE(helfer.ok) << helfer.fehler;
    EXPECT_TRUE(ProgrammPumpenBis([&] { return helfer.WaitExit(0) != STILL_ACTIVE; }, 60000));
}

// Notes the name of every item of the menu and its sub-menus that runs from now on.
inline void MenueLaeufeZaehlen(ui::PopupMenu& menue, std::vector<std::wstring>& gelaufen) {
    for (const auto& item : menue.Items()) {
        if (item->sub) MenueLaeufeZaehlen(*item->sub, gelaufen);
        if (!item->action) continue;
        item->action = [name = item->name, alt = item->action, &gelaufen] {
            gelaufen.push_back(name);
            alt();
        };
    }
}

}  // namespace tx::test
