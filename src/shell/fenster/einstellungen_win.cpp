/*
 * Switches debug mode in the program state, in the settings window if it exists, and in the
 * macros.
 */
#include "shell/fenster/einstellungen_win.h"

#include "interpreter/kern/prg.h"
#include "interpreter/kern/wiedergabe.h"
#include "shell/basis/fenstersatz_win.h"
#include "shell/fenster/formeinstellungen_win.h"

namespace tx::shell {

using namespace tx::interpreter;

void DebugModusSetzen(bool an) {
    TPrg& prg = Prg();
    prg.Wiedergabe.DebugModus = an;
    auto* einstellungen = dynamic_cast<TformEinstellungenTavolex*>(ImFenstersatz(L"TformEinstellungenTavolex"));
    // Skipped when the box already agrees, as after a click on it.
    if (einstellungen && einstellungen->Checked(L"chbxDebugModus") != an)
        einstellungen->SetChecked(L"chbxDebugModus", an);
    MakroDebugModusSetzen(an);
}

}  // namespace tx::shell
