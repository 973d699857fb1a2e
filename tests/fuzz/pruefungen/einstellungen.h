#pragma once
// The settings file: what the program reads from any file it writes and reads back unchanged.

#include "fuzz/pruefungen/pruefung.h"
#include "shell/basis/einstellungen.h"
#include "shell/basis/ini_file.h"

namespace tx::fuzz {

inline std::string EinstellungenPruefen(std::string_view bytes) {
    using namespace shell;
    static const Palette kEntwurf = {
        {L"Favoriten", {L"Pause_Intervall ", L"Tastatur_Taste_Senden "}},
        {L"Pause", {L"Pause_Intervall", L"Pause_Tastatur"}},
        {L"Addons", {}},
    };
    const Einstellungen gelesen = EinstellungenAusIni(IniFile::Parse(AlsText(bytes)), kEntwurf);
    IniFile ini;
    EinstellungenInIni(gelesen, ini);
    const std::wstring geschrieben = ini.Format();
    const Einstellungen wieder = EinstellungenAusIni(IniFile::Parse(geschrieben), kEntwurf);
    if (!(wieder == gelesen)) return "settings change when written and read:\n" + Zeigen(geschrieben);
    return {};
}

}  // namespace tx::fuzz
