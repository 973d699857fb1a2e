#pragma once
// A macro thread whose lines act on the real window system, with the result variable ·E· as its only
// variable: for tests that run single command lines against real windows.

#include <gtest/gtest.h>

#include <string>

#include "interpreter/win32/fenstersystem_win.h"
#include "interpreter/kern/laufzeit.h"
#include "interpreter/kern/makrothread.h"

namespace tx::interpreter {

inline const std::wstring ErgebnisVar = L"\u00B7E\u00B7";

class EchteFensterMakro : public ::testing::Test {
protected:
    MacroHost host;
    TMakroDaten daten;
    TMakroThread t{daten};

    void SetUp() override {
        FensterSystemSetzen(&Win32FensterSystem::Instanz());
        t.Host = &host;
        TVariable v;
        v.Name = ErgebnisVar;
        t.Variablen.push_back(v);
    }
    void TearDown() override { FensterSystemSetzen(nullptr); }

    TVariable Ergebnis() { return t.Variablen[0]; }
};

}  // namespace tx::interpreter
