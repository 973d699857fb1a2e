#include "shell/start/programm_fern_ziel_win.h"

#include <windows.h>

#include "interpreter/aufnahme/aufnahme.h"
#include "interpreter/kern/platform.h"
#include "interpreter/kern/prg.h"
#include "interpreter/kern/wiedergabe.h"
#include "shell/start/formmain_win.h"
#include "shell/basis/anbindung.h"
#include "shell/basis/dateien_prozesse_win.h"
#include "shell/start/programmfenster_win.h"
#include "shell/basis/protokoll.h"

namespace tx::shell {

using namespace tx::common;
using namespace tx::interpreter;

std::wstring ProgrammFernZiel::LangerPfadname(const std::wstring& path) {
    return ActivePlatform().LangerPfadname(path);
}

bool ProgrammFernZiel::DateiExistiert(const std::wstring& path) { return tx::shell::DateiExistiert(path); }

void ProgrammFernZiel::ProgrammBeenden() {
    // The ordinary way, so that the backup, the quick-start file and the
    // settings are written.
    if (auto* main = Hauptfenster()) PostMessageW(main->Handle(), WM_CLOSE, 0, 0);
}

void ProgrammFernZiel::AufnahmeStart(const std::wstring& file) {
    TPrg& prg = Prg();
    if (AnzahlAktiveMakros() > 0 && !prg.Aufnahme.AufnahmeWaehrendWiedergabe) {
        // A remote caller sees no answer: the refusal is shown whatever the hint settings say.
        ActivePlatform().HinweisAnzeigen(
            L"Tavolex - Aufnahme",
            L"Aufnahme kann nicht gestartet werden!\r\n\r\nEs werden zurzeit Makros wiedergegeben.\r\n"
            L"Sie k\u00F6nnen diese Einstellung im Aufnahme-Dialog \u00E4ndern.",
            true);
        return;
    }
    // During the countdown of the Start button the recording it counts down to is the one that starts.
    if (AufnahmeCountdownLaeuft()) return;
    if (prg.Aufnahme.AufnahmeStatus != 2) interpreter::AufnahmeStoppen(0, -1);
    AufnahmeStarten(file, 0, false, -1);
}

void ProgrammFernZiel::AufnahmePause() {
    if (Prg().Aufnahme.AufnahmeStatus != 0) return;
    interpreter::AufnahmePausieren(-1);
    AufnahmeZeileHinzufuegen(L"Aufnahme_Pausiert", {L"\u2039" + ActivePlatform().UhrzeitText() + L"\u203A"}, -1);
}

void ProgrammFernZiel::AufnahmeFortsetzen() {
    if (Prg().Aufnahme.AufnahmeStatus != 1) return;
    AufnahmeZeileHinzufuegen(L"Aufnahme_Fortgesetzt", {L"\u2039" + ActivePlatform().UhrzeitText() + L"\u203A"}, -1);
    interpreter::AufnahmeFortsetzen(-1);
}

void ProgrammFernZiel::AufnahmeStopp() {
    if (Prg().Aufnahme.AufnahmeStatus == 0) interpreter::AufnahmeStoppen(0, -1);
}

void ProgrammFernZiel::WiedergabeStart(const std::wstring& file, const std::wstring& parameters) {
    MakroStarten(file, parameters, false, false, L"");
}

// A remote command always names a file; the macro of that file is found as playback finds it.
void ProgrammFernZiel::WiedergabePause(const std::wstring& file) {
    if (file.empty() || ErstesMakroPausieren(file) < 0) return;
    if (Prg().HinweiseWiedergabe)
        ActivePlatform().Hinweis(L"Wiedergabe pausiert!\r\n\r\n" + DateiNameOhneOrdner(file), false);
}

void ProgrammFernZiel::WiedergabeFortsetzen(const std::wstring& file) {
    if (file.empty() || ErstesMakroFortsetzen(file, false) < 0) return;
    if (Prg().HinweiseWiedergabe)
        ActivePlatform().Hinweis(L"Wiedergabe fortgesetzt!\r\n\r\n" + DateiNameOhneOrdner(file), false);
}

void ProgrammFernZiel::WiedergabeStopp(const std::wstring& file) {
    // As the stop hotkey does it: a parked macro is woken so that it can end.
    if (MakroDateiAktiv(file)) WiedergabeStoppen(file);
}

void ProgrammFernZiel::Bearbeiten(const std::wstring& file, bool exists) {
    if (exists && Anbindung().Editor.MakroLaden) Anbindung().Editor.MakroLaden(file);
    if (Anbindung().Editor.NachVorne) Anbindung().Editor.NachVorne();
}

}  // namespace tx::shell
