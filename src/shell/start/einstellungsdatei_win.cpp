/*
 * Moves the settings between Tavolex_II.ini in the program folder, the shared
 * ProgrammEinstellungen() object and Prg(). Loading needs Dirs.Programm to be set already; saving
 * first collects current values from the recording window and the editor.
 */
#include "shell/start/einstellungsdatei_win.h"

#include "common/textdatei.h"
#include "interpreter/kern/prg.h"
#include "shell/aufnahme/formaufnahme_win.h"
#include "shell/basis/anbindung.h"
#include "shell/basis/einstellungen.h"
#include "shell/basis/ini_file.h"

namespace tx::shell {

using namespace tx::common;
using namespace tx::interpreter;

void EinstellungenLaden() {
    TPrg& prg = Prg();
    IniFile ini;
    // Without text from the file, ini stays empty and the settings come from that and the designed
    // palette.
    if (auto text = TextDateiLesen(prg.Dirs.Programm + L"Tavolex_II.ini")) ini = IniFile::Parse(*text);
    Palette entworfen = Anbindung().Designer.EntworfenePalette ? Anbindung().Designer.EntworfenePalette() : Palette{};
    Einstellungen& e = ProgrammEinstellungen();
    e = EinstellungenAusIni(ini, entworfen);
    EinstellungenNachPrg(e, prg);
}

void EinstellungenSpeichern() {
    TPrg& prg = Prg();
    const std::wstring path = prg.Dirs.Programm + L"Tavolex_II.ini";
    IniFile ini;
    // Keys the program does not know stay in the file.
    if (auto text = TextDateiLesen(path)) ini = IniFile::Parse(*text);
    Einstellungen& e = ProgrammEinstellungen();
    if (TformAufnahmeTavolex* aufnahme = Aufnahmefenster()) aufnahme->EinstellungenUebernehmen();
    if (Anbindung().Editor.EinstellungenUebernehmen) Anbindung().Editor.EinstellungenUebernehmen();
    // Comes after the windows have handed over their values, so whatever this takes from Prg() is
    // what reaches the file.
    EinstellungenAusPrg(prg, e);
    EinstellungenInIni(e, ini);
    AnsiDateiSchreiben(path, ini.Format());
}

}  // namespace tx::shell
