/*
 * Passes hook starts and stops to optional callbacks, with one flag per hook so that a running
 * hook isn't started again.
 */
#include "shell/eingabe/hooks.h"

#include "interpreter/kern/prg.h"
#include "interpreter/kern/wiedergabe.h"
#include "shell/basis/anbindung.h"

namespace tx::shell {

using namespace tx::interpreter;

void HookStarten(int kind) {
    TPrg& prg = Prg();
    bool& flag = kind == 0 ? prg.TastaturHookAktiv : prg.MausHookAktiv;
    if (flag) return;
    if (Anbindung().Hooks.Start) Anbindung().Hooks.Start(kind);
    flag = true;
}

void HookStoppen(int kind) {
    TPrg& prg = Prg();
    // Any status but 2, or one active macro, keeps the hook running.
    if (prg.Aufnahme.AufnahmeStatus != 2 || AnzahlAktiveMakros() != 0) return;
    if (Anbindung().Hooks.Stop) Anbindung().Hooks.Stop(kind);
    (kind == 0 ? prg.TastaturHookAktiv : prg.MausHookAktiv) = false;
}

}  // namespace tx::shell
