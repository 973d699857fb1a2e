#include "shell/basis/fernbefehl.h"

#include "common/deutsch.h"

namespace tx::shell {

// Either bracket ends a piece and empty pieces are dropped, so "<a><b>" and "a<b>" both give a and
// b.
std::vector<std::wstring> FernBefehlTokens(const std::wstring& text) {
    std::vector<std::wstring> tokens;
    std::wstring run;
    for (wchar_t c : text) {
        if (c == L'<' || c == L'>') {
            if (!run.empty()) tokens.push_back(run);
            run.clear();
        } else {
            run += c;
        }
    }
    if (!run.empty()) tokens.push_back(run);
    return tokens;
}

FernBefehlTeile FernBefehlZerlegen(const std::wstring& text) {
    FernBefehlTeile teile;
    auto tokens = FernBefehlTokens(text);
    teile.AnzahlTokens = tokens.size();
    if (tokens.empty()) return teile;
    teile.Befehlswort = common::KleinSchreiben(tokens[0]);
    size_t fileIndex = 0;
    // A first token containing "kx2" is itself the file, and the parameters start right after it;
    // otherwise the second token is the file.
    if (tokens.size() > 1 && tokens[0].find(L"kx2") == std::wstring::npos) fileIndex = 1;
    teile.Datei = tokens[fileIndex];
    for (size_t i = fileIndex + 1; i < tokens.size(); ++i) {
        // Parameters are joined by line breaks, with none at the end: x and y give two lines.
        if (i > fileIndex + 1) teile.Parameter += L"\r\n";
        teile.Parameter += tokens[i];
    }
    return teile;
}

void FernBefehlAusfuehren(const std::wstring& text, FernBefehlZiel& ziel) {
    if (text.empty()) return;
    FernBefehlTeile teile = FernBefehlZerlegen(text);
    if (teile.AnzahlTokens == 0) return;
    const std::wstring& wort = teile.Befehlswort;
    // With a single token the file is the command word itself; it only counts
    // as a file where a file is given on its own.
    const bool eigeneDatei = teile.AnzahlTokens > 1;
    std::wstring datei = ziel.LangerPfadname(teile.Datei);

    if (wort == L"tavolex beenden") {
        ziel.ProgrammBeenden();
    } else if (wort == L"aufnahme start") {
        // A bare "aufnahme start" passes an empty path, not its own command word.
        ziel.AufnahmeStart(eigeneDatei ? datei : std::wstring());
    } else if (wort == L"aufnahme pause") {
        ziel.AufnahmePause();
    } else if (wort == L"aufnahme fortsetzen") {
        ziel.AufnahmeFortsetzen();
    } else if (wort == L"aufnahme stopp") {
        ziel.AufnahmeStopp();
    } else if (ziel.DateiExistiert(wort)) {
        // A first token that names an existing file plays it, with no command word needed.
        ziel.WiedergabeStart(ziel.LangerPfadname(wort), teile.Parameter);
    } else if (wort == L"wiedergabe start") {
        ziel.WiedergabeStart(datei, teile.Parameter);
    } else if (wort == L"wiedergabe pause") {
        ziel.WiedergabePause(datei);
    } else if (wort == L"wiedergabe fortsetzen") {
        ziel.WiedergabeFortsetzen(datei);
    } else if (wort == L"wiedergabe stopp") {
        ziel.WiedergabeStopp(datei);
    } else if (wort == L"bearbeiten") {
        ziel.Bearbeiten(datei, ziel.DateiExistiert(datei));
    }
}

}  // namespace tx::shell
