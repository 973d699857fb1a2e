// The program around the editor in the benchmarks: every question answered "Ja", every macro's version
// taken, no test run (the benchmarks never start one).
#pragma once

#include <string>

#include "editor/makro_editor.h"

namespace tx::bench {

class BenchEditorProgramm : public editor::EditorProgramm {
public:
    std::wstring Frage(const std::wstring&, const std::wstring&, unsigned) override { return L"Ja"; }
    bool VersionPruefen(const std::wstring&) override { return true; }
    void MakroStarten(const std::wstring&) override {}
};

}  // namespace tx::bench
