#pragma once
// WebSocket frames from the browser: however the bytes are cut into pieces, the decoder gives the same
// events; no message is larger than its limit; the handshake answer reads alike whole or in pieces.

#include <algorithm>
#include <vector>

#include "fuzz/pruefungen/pruefung.h"
#include "webmodule/engine/websocket.h"

namespace tx::fuzz {

inline bool GleicheEreignisse(const std::vector<webmodule::WsEreignis>& a,
                              const std::vector<webmodule::WsEreignis>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& x, const auto& y) {
        return x.art == y.art && x.daten == y.daten && x.code == y.code;
    });
}

inline std::string WebSocketPruefen(std::string_view bytes) {
    using namespace webmodule;
    if (bytes.empty()) return {};
    // The first byte chooses the message limit and the size of the pieces.
    const size_t grenze = size_t{16} << (static_cast<unsigned char>(bytes[0]) % 8);
    const size_t stueck = 1 + static_cast<unsigned char>(bytes[0]) / 8;
    const std::string_view rahmen = bytes.substr(1);
    std::vector<WsEreignis> ganz, geteilt;
    WsDekodierer a(grenze), b(grenze);
    a.Zufuehren(rahmen.data(), rahmen.size(), ganz);
    for (size_t i = 0; i < rahmen.size(); i += stueck)
        b.Zufuehren(rahmen.data() + i, std::min(stueck, rahmen.size() - i), geteilt);
    if (!GleicheEreignisse(ganz, geteilt)) return "events differ when fed in pieces of " + std::to_string(stueck);
    if (a.Fehlerhaft() != b.Fehlerhaft()) return "error state differs in pieces";
    for (const auto& e : ganz)
        if ((e.art == WsEreignis::Art::Text || e.art == WsEreignis::Art::Binaer) && e.daten.size() > grenze)
            return "message of " + std::to_string(e.daten.size()) + " bytes over the limit " + std::to_string(grenze);

    const std::string schluessel = "dGhlIHNhbXBsZSBub25jZQ==";
    WsHandshakeAntwort h1(schluessel), h2(schluessel);
    const auto s1 = h1.Zufuehren(rahmen.data(), rahmen.size());
    auto s2 = WsHandshakeAntwort::Stand::Unvollstaendig;
    for (size_t i = 0; i < rahmen.size(); i += stueck)
        s2 = h2.Zufuehren(rahmen.data() + i, std::min(stueck, rahmen.size() - i));
    if (s1 != s2) return "handshake answer reads otherwise in pieces";
    if (s1 == WsHandshakeAntwort::Stand::Angenommen && h1.RestNehmen() != h2.RestNehmen())
        return "bytes after the handshake differ in pieces";
    return {};
}

}  // namespace tx::fuzz
