#pragma once
// Protocol texts between the programs: WM_COPYDATA with dwData 1234554321, UTF-16 text with a
// terminating zero, cbData = (characters + 1) x 2, fields separated by CRLF, a line break
// inside a field written as "¬¤".
//
// Every receiver of WM_COPYDATA reads the text with CopyDataTextLesen: the sender is another
// process and its cbData, not its terminating zero, bounds what may be read.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tx::common {

inline constexpr uintptr_t kProtokollKennung = 1234554321;

// The fields with their line breaks written "¬¤", separated by CRLF; with
// `zeilenumbruchAmEnde` the last field is followed by CRLF as well.
std::wstring ProtokollTextBauen(const std::vector<std::wstring>& felder, bool zeilenumbruchAmEnde);

// The fields of a protocol text (split at CRLF, CR or LF; a final line break adds no empty
// field). Fields keep their "¬¤"; ProtokollFeldWert turns them back into line breaks.
std::vector<std::wstring> ProtokollTextZerlegen(std::wstring_view text);
std::wstring ProtokollFeldWert(std::wstring_view feld);

// The data block to send: the text as UTF-16 code units and a terminating zero; its size in
// bytes is the cbData to send.
std::vector<char16_t> CopyDataPuffer(std::wstring_view text);

// The text of a received block: at most groesse / 2 code units (an odd last byte is ignored),
// up to the first zero unit; a null pointer or a size below 2 gives the empty text. The block
// need not be aligned.
std::wstring CopyDataTextLesen(const void* daten, size_t groesse);

}  // namespace tx::common
