// Remote commands: short texts that other programs, the command line and a
// second start hand to the running program.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace tx::shell {

// The three parts of a remote-command text.
struct FernBefehlTeile {
    std::wstring Befehlswort;  // first token, lower case
    std::wstring Datei;        // the file token, as written (not yet expanded)
    std::wstring Parameter;    // tokens after the file token, joined with CRLF
    size_t AnzahlTokens = 0;
};

// Tokens are the maximal runs of characters other than "<" and ">"; empty
// runs are dropped, blanks inside a run are kept.
std::vector<std::wstring> FernBefehlTokens(const std::wstring& text);
FernBefehlTeile FernBefehlZerlegen(const std::wstring& text);

// What a remote command can make the program do. The main window implements it
// against the real program; tests implement it with a recording fake.
class FernBefehlZiel {
public:
    virtual ~FernBefehlZiel() = default;
    virtual std::wstring LangerPfadname(const std::wstring& path) = 0;
    virtual bool DateiExistiert(const std::wstring& path) = 0;
    virtual void ProgrammBeenden() = 0;
    // An empty file means the recorder's default target.
    virtual void AufnahmeStart(const std::wstring& file) = 0;
    virtual void AufnahmePause() = 0;
    virtual void AufnahmeFortsetzen() = 0;
    virtual void AufnahmeStopp() = 0;
    virtual void WiedergabeStart(const std::wstring& file, const std::wstring& parameters) = 0;
    virtual void WiedergabePause(const std::wstring& file) = 0;
    virtual void WiedergabeFortsetzen(const std::wstring& file) = 0;
    virtual void WiedergabeStopp(const std::wstring& file) = 0;
    virtual void Bearbeiten(const std::wstring& file, bool exists) = 0;
};

void FernBefehlAusfuehren(const std::wstring& text, FernBefehlZiel& ziel);

}  // namespace tx::shell
