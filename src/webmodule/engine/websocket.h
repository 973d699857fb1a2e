#pragma once
// The client side of WebSocket (RFC 6455) without any socket: bytes go in as they arrive, complete
// messages and the bytes to send come out. The engine speaks to the browser through it.

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tx::webmodule {

inline constexpr size_t kWsGroessteNachricht = size_t{64} << 20;  // 64 MiB

// The GET request that opens the connection; no Origin header (the browser refuses requests that
// carry one it does not know). `schluessel` is the base64 of 16 random bytes.
std::string WsHandshakeAnfrage(std::string_view host, int port, std::string_view pfad, std::string_view schluessel);
// Sec-WebSocket-Accept the server must answer for that key.
std::string WsAcceptWert(std::string_view schluessel);

// Reads the server's answer to the handshake, piece by piece.
class WsHandshakeAntwort {
public:
    enum class Stand { Unvollstaendig, Angenommen, Abgelehnt };
    explicit WsHandshakeAntwort(std::string schluessel) : erwartet_(WsAcceptWert(schluessel)) {}
    Stand Zufuehren(const char* daten, size_t laenge);
    Stand Status() const { return stand_; }
    std::string Grund() const { return grund_; }
    // Bytes that came after the header (the first frames).
    std::string RestNehmen() { return std::move(rest_); }

private:
    std::string erwartet_;
    std::string kopf_;
    std::string rest_;
    std::string grund_;
    Stand stand_ = Stand::Unvollstaendig;
};

// One frame from client to server: FIN set, masked with `maske`.
std::string WsRahmen(uint8_t opcode, std::string_view nutzdaten, std::array<uint8_t, 4> maske);

struct WsEreignis {
    enum class Art { Text, Binaer, Ping, Pong, Schliessen, Fehler };
    Art art;
    std::string daten;  // the message, the ping's data, or the reason of an error
    uint16_t code = 0;  // close code (1005 when the close frame had none)
};

// Decodes the server's frames incrementally; fed byte by byte it gives what it gives for one piece.
// After an error it ignores everything.
class WsDekodierer {
public:
    explicit WsDekodierer(size_t groessteNachricht = kWsGroessteNachricht) : grenze_(groessteNachricht) {}
    void Zufuehren(const char* daten, size_t laenge, std::vector<WsEreignis>& ereignisse);
    bool Fehlerhaft() const { return fehler_; }

private:
    bool EinRahmen(std::vector<WsEreignis>& ereignisse);  // false when more bytes are needed
    void Fehler(std::vector<WsEreignis>& ereignisse, std::string grund);

    size_t grenze_;
    std::string puffer_;
    size_t gelesen_ = 0;  // bytes of puffer_ already consumed
    std::string nachricht_;
    uint8_t nachrichtArt_ = 0;  // opcode of the fragmented message being collected; 0 none
    bool fehler_ = false;
};

// A whole client connection: handshake, frames, automatic pong and close answer.
class WsVerbindung {
public:
    enum class Zustand { Handshake, Offen, Geschlossen, Fehler };
    // `zufall` gives the masks (and the key when none is given).
    WsVerbindung(std::string host, int port, std::string pfad, std::function<uint32_t()> zufall);

    // The handshake request is the first outgoing bytes.
    void Empfangen(const char* daten, size_t laenge);
    void TextSenden(std::string_view text);
    void Schliessen(uint16_t code = 1000);

    // Bytes waiting to be written to the socket; taken away by the call.
    std::string AusgangNehmen() { return std::move(ausgang_); }
    bool AusgangLeer() const { return ausgang_.empty(); }
    // The next complete text message, if any.
    bool NachrichtHolen(std::string& text);
    Zustand Status() const { return zustand_; }
    const std::string& Grund() const { return grund_; }

private:
    std::array<uint8_t, 4> Maske();
    void Verarbeiten(std::vector<WsEreignis>& ereignisse);

    std::function<uint32_t()> zufall_;
    std::string schluessel_;
    WsHandshakeAntwort handshake_;
    WsDekodierer dekodierer_;
    std::string ausgang_;
    std::deque<std::string> nachrichten_;
    Zustand zustand_ = Zustand::Handshake;
    bool closeGesendet_ = false;
    std::string grund_;
};

}  // namespace tx::webmodule
