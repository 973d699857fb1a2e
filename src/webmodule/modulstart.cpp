/*
 * Turns the module's start arguments, its program path and the browser's agent into the values it
 * runs with.
 */
#include "webmodule/modulstart.h"

#include "common/notation.h"
#include "common/zahlen.h"

namespace tx::webmodule {

StartArgumente StartArgumenteLesen(const std::vector<std::wstring>& argumente) {
    StartArgumente a;
    if (argumente.empty()) return a;
    a.beenden = false;
    a.makroDatei = argumente[0];
    // A second argument that cannot be read as a number gives 0, as a missing one does.
    if (argumente.size() > 1) a.makroFenster = common::GanzzahlLesen(common::Trimmen(argumente[1])).value_or(0);
    return a;
}

std::wstring ProgrammOrdnerVon(const std::wstring& programmDatei) {
    const size_t p = programmDatei.find_last_of(L"\\/");
    // A bare file name gives an empty folder, from which ArbeitsOrdnerVon makes the relative
    // "Temp\".
    return p == std::wstring::npos ? std::wstring() : programmDatei.substr(0, p + 1);
}

std::wstring ArbeitsOrdnerVon(const std::wstring& programmOrdner) { return programmOrdner + L"Temp\\"; }

std::wstring NutzerAgent(const std::wstring& browserAgent) {
    return common::AlleErsetzen(browserAgent, L"HeadlessChrome", L"Chrome", true);
}

}  // namespace tx::webmodule
