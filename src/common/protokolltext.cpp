/*
 * Turns field lists into one CRLF-separated text and into UTF-16 blocks, and back. A sender calls
 * ProtokollTextBauen, then CopyDataPuffer; a receiver calls CopyDataTextLesen,
 * ProtokollTextZerlegen, then ProtokollFeldWert for each field.
 */
#include "common/protokolltext.h"

#include <cstring>

#include "common/notation.h"
#include "common/textdatei.h"

namespace tx::common {

std::wstring ProtokollTextBauen(const std::vector<std::wstring>& felder, bool zeilenumbruchAmEnde) {
    std::wstring text;
    for (size_t i = 0; i < felder.size(); ++i) {
        if (i > 0) text += L"\r\n";
        // Breaks inside a field must be replaced before joining, or splitting would cut that field
        // in two.
        text += ZeilenumbruchWandeln(felder[i], 0);
    }
    // An empty list stays an empty text even with the flag set.
    if (zeilenumbruchAmEnde && !felder.empty()) text += L"\r\n";
    return text;
}

std::vector<std::wstring> ProtokollTextZerlegen(std::wstring_view text) { return ZeilenTeilen(text); }

std::wstring ProtokollFeldWert(std::wstring_view feld) { return ZeilenumbruchWandeln(feld, 1); }

std::vector<char16_t> CopyDataPuffer(std::wstring_view text) {
    std::vector<char16_t> puffer;
    puffer.reserve(text.size() + 1);
    for (wchar_t c : text) puffer.push_back(static_cast<char16_t>(c));
    puffer.push_back(u'\0');
    return puffer;
}

std::wstring CopyDataTextLesen(const void* daten, size_t groesse) {
    std::wstring text;
    if (daten == nullptr) return text;
    const auto* bytes = static_cast<const unsigned char*>(daten);
    // Rounds down: 7 bytes give 3 units, so the loop reads bytes 0 to 5.
    const size_t einheiten = groesse / 2;
    for (size_t i = 0; i < einheiten; ++i) {
        char16_t einheit;
        std::memcpy(&einheit, bytes + 2 * i, sizeof einheit);
        if (einheit == u'\0') break;
        text.push_back(static_cast<wchar_t>(einheit));
    }
    return text;
}

}  // namespace tx::common
