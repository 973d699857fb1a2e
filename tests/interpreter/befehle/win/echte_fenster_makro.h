#pragma once
// A macro thread whose lines act on the real window system, with the result variable ·E· as its only
// variable: for tests that run single command lines against real windows.

#include <gtest/gtest.h>

#include <string>

#include "interpreter/win32/platform_win.h"
#include "interpreter/kern/makrothread.h"
#include "support/testplattform_win.h"

namespace tx::interpreter {

inline const std::wstring ErgebnisVar = L"\u00B7E\u00B7";

class EchteFensterMakro : public ::testing::Test {
protected:
    test::Win32TestPlatform host;
    TMakroDaten daten;
    TMakroThread t{daten};

    void SetUp() override {
        InstallPlatform(&host);
        t.Seam = &host;
        TVariable v;
        v.Name = ErgebnisVar;
        t.Variablen.push_back(v);
    }
    void TearDown() override { InstallPlatform(nullptr); }

    TVariable Ergebnis() { return t.Variablen[0]; }
};

}  // namespace tx::interpreter
