// The lock-list text: which keys and windows the lock-list program must block.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tx::common {

// The lock-list program's window, found by class and caption.
inline constexpr wchar_t kSperrlisteKlasse[] = L"TformTavolexIISperrliste";
inline constexpr wchar_t kSperrlisteTitel[] = L"Tavolex II - Sperrliste";
// The dwData of the WM_COPYDATA that carries the lock-list text.
inline constexpr std::uintptr_t kSperrlisteKennung = 1;

struct SperrHotkey {
    int Code = -2;
    bool Shift = false, Strg = false, Alt = false;
};

struct SperrEintrag {
    int Code = 0;
    bool Shift = false, Strg = false, Alt = false;
};

// Everything the text is built from, gathered on the main thread.
struct SperrlisteDaten {
    std::int32_t Fenster = 0;                     // window whose whole input is blocked, or 0
    std::array<std::int32_t, 12> HotkeyFelder{};  // the twelve hotkey input fields (0: not there)
    std::int32_t Palette = 0;                     // the editor's command palette (0: not there)
    std::array<SperrHotkey, 12> Hotkeys{};        // program hotkeys 1..12 in their fixed order
    std::vector<SperrHotkey> SchnellStart;        // quick-start entries' hotkeys
    std::vector<SperrEintrag> Eintraege;          // active lock entries, in order
    bool Aktiviert = true;
    bool Ausgesetzt = false;
    bool AufnahmeExistiert = false;
    bool MakrosAktiv = false;
};

std::wstring SperrlisteText(const SperrlisteDaten& daten);

// One entry of a received lock-list text, as the lock-list program reads it.
struct SperrRegel {
    std::int32_t Fenster = 0;  // 0: every window
    int Code = -2;             // -1: every key of the window; -2: nothing
    bool Shift = false, Strg = false, Alt = false;
};

// Reads a lock-list text; malformed entries are skipped.
std::vector<SperrRegel> SperrlisteLesen(const std::wstring& text);

// Whether input of `code` with these modifiers, typed into window `fokus`
// (0 when unknown), is blocked. A rule for every key of a window ignores the
// modifiers; any other rule needs exactly its modifiers.
bool SperrlisteBlockiert(const std::vector<SperrRegel>& regeln, std::int32_t fokus, int code, bool shift, bool strg,
                         bool alt);

}  // namespace tx::common
