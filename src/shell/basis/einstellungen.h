// The settings of Tavolex_II.ini as the program keeps them in memory, and the
// mapping between them and the file.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "shell/basis/ini_file.h"
#include "shell/basis/palette.h"

namespace tx::interpreter {
struct TPrg;
}  // namespace tx::interpreter

namespace tx::shell {

struct HotkeyWerte {
    std::wstring Bezeichnung;
    int Code = -2;
    bool Shift = false, Strg = false, Alt = false;
    bool operator==(const HotkeyWerte&) const = default;
};

// The prefixes of the twelve program hotkeys in their fixed order.
extern const std::array<const wchar_t*, 12> kHotkeyPraefixe;

struct Einstellungen {
    // HotKeys
    bool HotkeysAktiviert = true;
    std::array<HotkeyWerte, 12> Hotkeys{};
    // Aufnahme
    bool RecTastatur = true, RecMausklick = true, RecMausbewegung = true, RecMausNurMitTaste = false;
    bool KeineWiederholung = false, KeineWiederholungShift = false, AufnahmeWaehrendWiedergabe = false;
    std::wstring AufnahmeVerzoegerung = L"0";
    // Wiedergabe
    bool SchnelleWiedergabeRelativ = false, SchnelleWiedergabeBeschleunigen = false;
    bool WiedergabeWaehrendAufnahme = false;
    std::vector<std::wstring> Verlauf{L"Test aus Editor"};
    // Editor
    bool Befehle_AutomAusblenden = true, BefehlsnamenFett = true;
    std::wstring Schriftart = L"Courier New";
    int Schriftgroesse = 10;
    Palette Befehle;
    // Einstellungen
    bool HinweiseAufnahme = true, HinweiseWiedergabe = true, HinweiseFehlerImmer = true, DebugModus = false;
    bool HilfeBearbeiten = false;  // help authoring mode; no window switches it
    // SchnellStart
    std::wstring SchnellStartDatei;
    // Protokolle
    std::wstring PrgProtokoll_Datei;
    bool PrgProtokoll_DirektSchreiben = false, PrgProtokoll_Aktiviert = false;
    // Zuletzt_bearbeitet: the paths of the recent-file items 1..10
    std::array<std::wstring, 10> ZuletztBearbeitet{};

    bool operator==(const Einstellungen&) const = default;
};

// Reads every setting; a missing key gives its default. The palette is the
// designed one rebuilt from section "Befehle" when the file has it.
Einstellungen EinstellungenAusIni(const IniFile& ini, const Palette& entworfen);
// Writes every key, in the order the sections are first written.
void EinstellungenInIni(const Einstellungen& e, IniFile& ini);

// The settings that live in the global state go there when read and are
// taken from there when written; the rest stays in the record.
void EinstellungenNachPrg(const Einstellungen& e, interpreter::TPrg& prg);
void EinstellungenAusPrg(const interpreter::TPrg& prg, Einstellungen& e);

// The program's settings record (the part the global state does not hold).
Einstellungen& ProgrammEinstellungen();

// The caption of recent-file item n (1..10) for a path, and the path back.
std::wstring ZuletztCaption(int n, const std::wstring& path);
std::wstring ZuletztPfad(const std::wstring& caption);

}  // namespace tx::shell
