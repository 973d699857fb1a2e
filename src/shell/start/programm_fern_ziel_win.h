// The remote-command actions against the real program.
#pragma once

#include <string>

#include "shell/basis/fernbefehl.h"

namespace tx::shell {

// Holds no data of its own, so every decision rests on the program's state at the moment a command
// arrives. Callers work through the FernBefehlZiel interface. The actions return nothing, so only
// the two path helpers give the caller an answer.
class ProgrammFernZiel : public FernBefehlZiel {
public:
    std::wstring LangerPfadname(const std::wstring& path) override;
    bool DateiExistiert(const std::wstring& path) override;
    void ProgrammBeenden() override;
    void AufnahmeStart(const std::wstring& file) override;
    void AufnahmePause() override;
    void AufnahmeFortsetzen() override;
    void AufnahmeStopp() override;
    void WiedergabeStart(const std::wstring& file, const std::wstring& parameters) override;
    void WiedergabePause(const std::wstring& file) override;
    void WiedergabeFortsetzen(const std::wstring& file) override;
    void WiedergabeStopp(const std::wstring& file) override;
    void Bearbeiten(const std::wstring& file, bool exists) override;
};

}  // namespace tx::shell
