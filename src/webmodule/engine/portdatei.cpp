/*
 * Reads port and path from the text strictly, so that a half-written file gives nothing and the
 * caller can try again.
 */
#include "webmodule/engine/portdatei.h"

namespace tx::webmodule {

std::optional<PortDatei> PortDateiLesen(std::string_view t) {
    const size_t nl = t.find('\n');
    // Five digits are enough for 65535 and keep the sum below far from overflow; a missing or
    // leading line break gives nothing.
    if (nl == std::string_view::npos || nl == 0 || nl > 5) return std::nullopt;
    int port = 0;
    for (size_t i = 0; i < nl; ++i) {
        if (t[i] < '0' || t[i] > '9') return std::nullopt;
        port = port * 10 + (t[i] - '0');
    }
    if (port < 1 || port > 65535) return std::nullopt;
    std::string_view pfad = t.substr(nl + 1);
    while (!pfad.empty() && (pfad.back() == '\n' || pfad.back() == '\r')) pfad.remove_suffix(1);
    constexpr std::string_view kAnfang = "/devtools/browser/";
    // The id is a UUID (36 characters); a shorter one means the file is still being written.
    if (pfad.size() != kAnfang.size() + 36 || pfad.substr(0, kAnfang.size()) != kAnfang) return std::nullopt;
    // Only hex digits and hyphens are accepted; their positions are not checked.
    for (char c : pfad.substr(kAnfang.size()))
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F') || c == '-'))
            return std::nullopt;
    return PortDatei{port, std::string(pfad)};
}

}  // namespace tx::webmodule
