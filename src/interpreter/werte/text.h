// The shared text helpers the interpreter core uses, and the few small ones of its own.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/befehlszeile.h"
#include "common/deutsch.h"
#include "common/md5.h"
#include "common/notation.h"
#include "common/textdatei.h"
#include "common/zahlen.h"

namespace tx::interpreter {

inline std::optional<int32_t> Ganzzahl(std::wstring_view text) { return common::GanzzahlLesen(text); }
inline int32_t GanzzahlOder(std::wstring_view text, int32_t ersatz) {
    const std::optional<int32_t> zahl = common::GanzzahlLesen(text);
    return zahl ? *zahl : ersatz;
}
// A macro file's text (Windows-1252 unless it carries a byte-order mark); nullopt when unreadable.
inline std::optional<std::wstring> AnsiDateiLesen(const std::wstring& pfad) { return common::TextDateiLesen(pfad); }
inline std::optional<std::vector<std::wstring>> AnsiDateiZeilenLesen(const std::wstring& pfad) {
    return common::TextDateiZeilenLesen(pfad);
}
inline std::wstring MD5Text(std::wstring_view text) { return common::MD5TextPruefsumme(text); }
bool DateiVorhanden(const std::wstring& pfad);

}  // namespace tx::interpreter
