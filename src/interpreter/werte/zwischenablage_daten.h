// The data forms of the clipboard commands, free of the clipboard itself: the clipboard file,
// the file list (file-drop format) and the names of the predefined formats.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tx::interpreter {

struct ZwischenablageEintrag {
    int64_t format = 0;
    std::wstring name;  // registered name; empty for a predefined format
    std::vector<uint8_t> daten;
};

// The clipboard file: list start, per entry format number, name, size and data, list end.
std::vector<uint8_t> ZwischenablageDateiSchreiben(const std::vector<ZwischenablageEintrag>& eintraege);

// Reads the entries of a clipboard file up to its end or up to the first entry that is broken,
// cut off or larger than 32 bits can say; the entries before it are kept.
std::vector<ZwischenablageEintrag> ZwischenablageDateiLesen(const std::vector<uint8_t>& datei);

// A file-drop block: the 20-byte header (list at offset 20, wide characters) followed by the names,
// each ended by a zero character, a closing zero character and four spare zero bytes.
std::vector<uint8_t> DateilisteBlock(const std::vector<std::wstring>& namen);

// The names of a file-drop block, each cut at 260 characters; nothing for a broken block.
std::vector<std::wstring> DateilisteLesen(const uint8_t* daten, size_t laenge);

// The lines of a text that name an existing file or folder (blanks and control characters trimmed),
// in their order.
std::vector<std::wstring> VorhandeneDateizeilen(const std::wstring& text,
                                                const std::function<bool(const std::wstring&)>& existiert);

}  // namespace tx::interpreter
