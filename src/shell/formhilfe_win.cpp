/*
 * Builds the help window and, once it is created, reports the program ready to an existing main
 * window.
 */
#include "shell/formhilfe_win.h"

#include "shell/formmain_win.h"
#include "shell/programmfenster_win.h"

namespace tx::shell {

TformHilfeTavolex::TformHilfeTavolex() : LeeresFenster(L"TformHilfeTavolex", L"Tavolex II - Hilfe") {}

void TformHilfeTavolex::FormCreate() {
    if (auto* main = Hauptfenster()) main->ProgrammBereit();
}

}  // namespace tx::shell
