#pragma once
// Remote commands: the tokens never hold "<", ">" or nothing, written again as "<token>" they split to
// the same tokens, and the command's parts follow from the tokens; running it on any text only calls
// the program's actions.

#include "fuzz/pruefungen/pruefung.h"
#include "shell/basis/fernbefehl.h"

namespace tx::fuzz {

class FernZielAttrappe : public shell::FernBefehlZiel {
public:
    std::wstring LangerPfadname(const std::wstring& path) override { return path; }
    bool DateiExistiert(const std::wstring& path) override { return path.size() % 2 == 0; }
    void ProgrammBeenden() override {}
    void AufnahmeStart(const std::wstring&) override {}
    void AufnahmePause() override {}
    void AufnahmeFortsetzen() override {}
    void AufnahmeStopp() override {}
    void WiedergabeStart(const std::wstring&, const std::wstring&) override {}
    void WiedergabePause(const std::wstring&) override {}
    void WiedergabeFortsetzen(const std::wstring&) override {}
    void WiedergabeStopp(const std::wstring&) override {}
    void Bearbeiten(const std::wstring&, bool) override {}
};

inline std::string FernBefehlPruefen(std::string_view bytes) {
    using namespace shell;
    const std::wstring text = AlsText(bytes);
    const auto tokens = FernBefehlTokens(text);
    std::wstring neu;
    for (const auto& t : tokens) {
        if (t.empty() || t.find_first_of(L"<>") != std::wstring::npos) return "bad token in " + Zeigen(text);
        neu += L"<" + t + L">";
    }
    if (FernBefehlTokens(neu) != tokens) return "tokens change when written again: " + Zeigen(text);
    const FernBefehlTeile teile = FernBefehlZerlegen(text);
    if (teile.AnzahlTokens != tokens.size()) return "token count differs: " + Zeigen(text);
    if (tokens.empty() != teile.Befehlswort.empty()) return "command word without a token: " + Zeigen(text);
    FernZielAttrappe ziel;
    FernBefehlAusfuehren(text, ziel);
    return {};
}

}  // namespace tx::fuzz
