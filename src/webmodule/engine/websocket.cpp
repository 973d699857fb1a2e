/*
 * Speaks the client side of the WebSocket protocol on byte buffers, without a socket of its own.
 * WsVerbindung starts by placing the HTTP upgrade request in ausgang_; Empfangen then feeds
 * WsHandshakeAntwort until the answer is accepted, and after that WsDekodierer, which cuts the
 * stream into events. Verarbeiten turns these into queued texts, replies in ausgang_ and changes
 * of state. The owner has to send the collected output after construction, receiving and sending.
 * The state goes from Handshake to Offen and ends in Geschlossen or Fehler, with no way back.
 */
#include "webmodule/engine/websocket.h"

#include <algorithm>
#include <cctype>

#include "common/sha1.h"
#include "webmodule/engine/base64.h"

namespace tx::webmodule {

namespace {

// Fixed by the WebSocket standard and the same for all servers; with any other text the accept
// value would not match.
constexpr std::string_view kGuid = "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";
// Limits what is collected while the end of the answer's head has not been seen.
constexpr size_t kGroessterKopf = 16384;

std::string Klein(std::string_view s) {
    std::string k(s);
    // std::tolower is undefined for negative values, so the character passes through unsigned
    // char.
    for (char& c : k) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return k;
}

// The result points into the argument's characters and must not outlive them.
std::string_view Getrimmt(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

}  // namespace

std::string WsHandshakeAnfrage(std::string_view host, int port, std::string_view pfad, std::string_view schluessel) {
    std::string a = "GET ";
    a += pfad;
    a += " HTTP/1.1\r\nHost: ";
    a += host;
    a += ':';
    a += std::to_string(port);
    a += "\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Key: ";
    a += schluessel;
    a += "\r\nSec-WebSocket-Version: 13\r\n\r\n";
    return a;
}

// The hash covers the key's Base64 text, not the 16 bytes behind it. The 20 bytes of SHA-1 give 28
// characters.
std::string WsAcceptWert(std::string_view schluessel) {
    std::string s(schluessel);
    s += kGuid;
    const auto d = common::Sha1Pruefsumme(s);
    return Base64Kodieren(std::string_view(reinterpret_cast<const char*>(d.data()), d.size()));
}

WsHandshakeAntwort::Stand WsHandshakeAntwort::Zufuehren(const char* daten, size_t laenge) {
    if (stand_ != Stand::Unvollstaendig) {
        // Once accepted, further bytes belong to the frames and are kept for RestNehmen; after a
        // refusal they are dropped.
        if (stand_ == Stand::Angenommen) rest_.append(daten, laenge);
        return stand_;
    }
    const size_t vorher = kopf_.size();
    kopf_.append(daten, laenge);
    // The blank line may be split between two pieces, so the search starts three bytes back. If
    // 200 bytes end in CR LF CR and the LF follows, the match lies at 197.
    const size_t suchAb = vorher >= 3 ? vorher - 3 : 0;
    const size_t ende = kopf_.find("\r\n\r\n", suchAb);
    if (ende == std::string::npos) {
        if (kopf_.size() > kGroessterKopf) {
            stand_ = Stand::Abgelehnt;
            grund_ = "Antwortkopf zu lang";
        }
        return stand_;
    }
    // What follows the blank line is no longer HTTP; the server may have sent its first frames
    // along with the answer.
    rest_ = kopf_.substr(ende + 4);
    // Keeps the last header's line end, so the searches for a line end below always find one.
    kopf_.resize(ende + 2);

    size_t zeilenEnde = kopf_.find("\r\n");
    const std::string_view statusZeile(kopf_.data(), zeilenEnde);
    bool upgrade = false, verbindung = false, accept = false;
    for (size_t pos = zeilenEnde + 2; pos < kopf_.size();) {
        const size_t e = kopf_.find("\r\n", pos);
        const std::string_view zeile(kopf_.data() + pos, e - pos);
        pos = e + 2;
        const size_t dp = zeile.find(':');
        if (dp == std::string_view::npos) continue;
        const std::string name = Klein(Getrimmt(zeile.substr(0, dp)));
        const std::string_view wert = Getrimmt(zeile.substr(dp + 1));
        if (name == "upgrade") upgrade = Klein(wert) == "websocket";
        // Connection may be a list such as "keep-alive, Upgrade", hence the search instead of a
        // comparison. If a header comes twice, the last one decides.
        if (name == "connection") verbindung = Klein(wert).find("upgrade") != std::string::npos;
        // Compared exactly, because upper and lower case differ in Base64.
        if (name == "sec-websocket-accept") accept = wert == erwartet_;
    }
    // "HTTP/1.1 101" has 12 characters. Without a space, find gives npos, plus 1 is 0, and the
    // "HTT" read there is simply not 101.
    const bool status101 = statusZeile.size() >= 12 && statusZeile.substr(0, 5) == "HTTP/" &&
                           statusZeile.substr(statusZeile.find(' ') + 1, 3) == "101";
    if (!status101) {
        stand_ = Stand::Abgelehnt;
        grund_ = "HTTP-Antwort: ";
        grund_ += statusZeile.substr(0, 64);
    } else if (!upgrade || !verbindung || !accept) {
        stand_ = Stand::Abgelehnt;
        grund_ = accept ? "kein WebSocket-Upgrade" : "falscher Sec-WebSocket-Accept";
    } else {
        stand_ = Stand::Angenommen;
    }
    if (stand_ != Stand::Angenommen) rest_.clear();
    return stand_;
}

// Builds one complete, unfragmented frame. A client has to mask its frames, so the mask bit is set
// in all three length forms; the head takes at most 2 + 8 + 4 = 14 bytes.
std::string WsRahmen(uint8_t opcode, std::string_view d, std::array<uint8_t, 4> maske) {
    std::string r;
    r.reserve(d.size() + 14);
    r.push_back(static_cast<char>(0x80 | (opcode & 0x0F)));
    if (d.size() < 126) {
        r.push_back(static_cast<char>(0x80 | d.size()));
    } else if (d.size() <= 0xFFFF) {
        // 126 announces a 16-bit length, high byte first: 300 becomes FE 01 2C.
        r.push_back(static_cast<char>(0x80 | 126));
        r.push_back(static_cast<char>(d.size() >> 8));
        r.push_back(static_cast<char>(d.size() & 0xFF));
    } else {
        // 127 announces a 64-bit length: 70000 becomes FF, five zero bytes, then 01 11 70.
        r.push_back(static_cast<char>(0x80 | 127));
        const uint64_t n = d.size();
        for (int i = 7; i >= 0; --i) r.push_back(static_cast<char>((n >> (8 * i)) & 0xFF));
    }
    for (uint8_t m : maske) r.push_back(static_cast<char>(m));
    const size_t start = r.size();
    r.append(d);
    for (size_t i = 0; i < d.size(); ++i) r[start + i] = static_cast<char>(r[start + i] ^ maske[i & 3]);
    return r;
}

// An error is final, since the start of the next frame is no longer known. Events found earlier in
// the same call stay in front of this one.
void WsDekodierer::Fehler(std::vector<WsEreignis>& ereignisse, std::string grund) {
    fehler_ = true;
    puffer_.clear();
    gelesen_ = 0;
    nachricht_.clear();
    ereignisse.push_back({WsEreignis::Art::Fehler, std::move(grund)});
}

void WsDekodierer::Zufuehren(const char* daten, size_t laenge, std::vector<WsEreignis>& ereignisse) {
    if (fehler_) return;
    puffer_.append(daten, laenge);
    while (!fehler_ && EinRahmen(ereignisse)) {
    }
    // Used bytes are removed when nothing is left behind them or when they exceed 1 MiB, so that a
    // run of small frames does not shift the remainder each time.
    if (gelesen_ > 0 && (gelesen_ == puffer_.size() || gelesen_ > (size_t{1} << 20))) {
        puffer_.erase(0, gelesen_);
        gelesen_ = 0;
    }
}

// Takes one frame from the buffer. False means an error or an incomplete frame; in the latter case
// nothing has been consumed, and the head is read again when more bytes have come.
bool WsDekodierer::EinRahmen(std::vector<WsEreignis>& ereignisse) {
    const size_t verfuegbar = puffer_.size() - gelesen_;
    const auto* p = reinterpret_cast<const unsigned char*>(puffer_.data() + gelesen_);
    if (verfuegbar < 2) return false;
    const bool fin = p[0] & 0x80;
    const uint8_t opcode = p[0] & 0x0F;
    // These bits belong to extensions, and the handshake request asks for none.
    if (p[0] & 0x70) return Fehler(ereignisse, "reservierte Bits gesetzt"), false;
    if (p[1] & 0x80) return Fehler(ereignisse, "maskierter Rahmen vom Server"), false;
    uint64_t laenge = p[1] & 0x7F;
    size_t kopf = 2;
    if (laenge == 126) {
        if (verfuegbar < 4) return false;
        laenge = (uint64_t{p[2]} << 8) | p[3];
        kopf = 4;
    } else if (laenge == 127) {
        if (verfuegbar < 10) return false;
        laenge = 0;
        for (int i = 0; i < 8; ++i) laenge = (laenge << 8) | p[2 + i];
        kopf = 10;
        if (laenge >> 63) return Fehler(ereignisse, "ungueltige Laenge"), false;
    }
    // Control frames may come between the fragments of a message, so their handling leaves
    // nachricht_ and nachrichtArt_ alone.
    const bool steuerung = opcode >= 8;
    if (steuerung) {
        if (opcode > 10) return Fehler(ereignisse, "unbekannter Opcode"), false;
        if (!fin || laenge > 125) return Fehler(ereignisse, "ungueltiger Steuerrahmen"), false;
    } else {
        if (opcode > 2) return Fehler(ereignisse, "unbekannter Opcode"), false;
        // nachrichtArt_ is 0 while no message is open, otherwise the opcode of its first frame.
        if (opcode == 0 && nachrichtArt_ == 0) return Fehler(ereignisse, "Fortsetzung ohne Anfang"), false;
        if (opcode != 0 && nachrichtArt_ != 0)
            return Fehler(ereignisse, "neue Nachricht mitten in einer anderen"), false;
        // Decided from the head alone, before the payload is waited for; the sum includes the
        // fragments collected so far.
        if (laenge > grenze_ || nachricht_.size() + laenge > grenze_)
            return Fehler(ereignisse, "Nachricht zu gross"), false;
    }
    if (verfuegbar - kopf < laenge) return false;
    // A view into puffer_, which is not trimmed before Zufuehren's loop ends; the events take
    // copies.
    const std::string_view nutz(puffer_.data() + gelesen_ + kopf, static_cast<size_t>(laenge));
    gelesen_ += kopf + static_cast<size_t>(laenge);
    switch (opcode) {
        case 8: {
            // 1005 stands for a close without a code and remains if the payload has fewer than two
            // bytes. 03 E8 gives 1000.
            WsEreignis e{WsEreignis::Art::Schliessen, {}, 1005};
            if (nutz.size() >= 2) {
                e.code = static_cast<uint16_t>((static_cast<unsigned char>(nutz[0]) << 8) |
                                               static_cast<unsigned char>(nutz[1]));
                e.daten = std::string(nutz.substr(2));
            }
            ereignisse.push_back(std::move(e));
            return true;
        }
        case 9: ereignisse.push_back({WsEreignis::Art::Ping, std::string(nutz)}); return true;
        case 10: ereignisse.push_back({WsEreignis::Art::Pong, std::string(nutz)}); return true;
        default: break;
    }
    if (opcode != 0) nachrichtArt_ = opcode;
    // Also reached at the end of a fragmented message whose earlier parts were all empty; this
    // payload is then the whole message.
    if (fin && nachricht_.empty()) {
        ereignisse.push_back({nachrichtArt_ == 1 ? WsEreignis::Art::Text : WsEreignis::Art::Binaer, std::string(nutz)});
        nachrichtArt_ = 0;
        return true;
    }
    nachricht_.append(nutz);
    if (fin) {
        ereignisse.push_back(
            {nachrichtArt_ == 1 ? WsEreignis::Art::Text : WsEreignis::Art::Binaer, std::move(nachricht_)});
        // A moved-from string has no guaranteed content, and the next message relies on an empty
        // one.
        nachricht_.clear();
        nachrichtArt_ = 0;
    }
    return true;
}

namespace {
// Four 32-bit values make the 16 bytes the standard demands, 24 characters in Base64.
std::string ZufallsSchluessel(const std::function<uint32_t()>& zufall) {
    std::string k;
    for (int i = 0; i < 4; ++i) {
        const uint32_t z = zufall();
        for (int b = 0; b < 4; ++b) k.push_back(static_cast<char>(z >> (8 * b)));
    }
    return Base64Kodieren(k);
}
}  // namespace

// Members are initialised in the order of their declaration, not of this list: zufall_ has to be
// declared before schluessel_, and schluessel_ before handshake_.
WsVerbindung::WsVerbindung(std::string host, int port, std::string pfad, std::function<uint32_t()> zufall)
    : zufall_(std::move(zufall)), schluessel_(ZufallsSchluessel(zufall_)), handshake_(schluessel_) {
    ausgang_ = WsHandshakeAnfrage(host, port, pfad, schluessel_);
}

// Draws a new mask per call, lowest byte first: 0x11223344 gives 44 33 22 11.
std::array<uint8_t, 4> WsVerbindung::Maske() {
    const uint32_t z = zufall_();
    return {static_cast<uint8_t>(z), static_cast<uint8_t>(z >> 8), static_cast<uint8_t>(z >> 16),
            static_cast<uint8_t>(z >> 24)};
}

void WsVerbindung::Empfangen(const char* daten, size_t laenge) {
    std::vector<WsEreignis> ereignisse;
    if (zustand_ == Zustand::Handshake) {
        switch (handshake_.Zufuehren(daten, laenge)) {
            case WsHandshakeAntwort::Stand::Unvollstaendig: return;
            case WsHandshakeAntwort::Stand::Abgelehnt:
                zustand_ = Zustand::Fehler;
                grund_ = handshake_.Grund();
                return;
            case WsHandshakeAntwort::Stand::Angenommen: {
                zustand_ = Zustand::Offen;
                const std::string rest = handshake_.RestNehmen();
                // Frames that arrived together with the answer are decoded now; otherwise they
                // would wait for the next piece, which might not come.
                dekodierer_.Zufuehren(rest.data(), rest.size(), ereignisse);
                break;
            }
        }
    } else if (zustand_ == Zustand::Offen) {
        dekodierer_.Zufuehren(daten, laenge, ereignisse);
    } else {
        return;
    }
    Verarbeiten(ereignisse);
}

void WsVerbindung::Verarbeiten(std::vector<WsEreignis>& ereignisse) {
    for (auto& e : ereignisse) {
        // Events behind a close or an error in the same piece are ignored.
        if (zustand_ != Zustand::Offen) return;
        switch (e.art) {
            case WsEreignis::Art::Text: nachrichten_.push_back(std::move(e.daten)); break;
            case WsEreignis::Art::Binaer:
            case WsEreignis::Art::Pong: break;
            // A pong has to repeat the ping's payload.
            case WsEreignis::Art::Ping: ausgang_ += WsRahmen(10, e.daten, Maske()); break;
            case WsEreignis::Art::Schliessen:
                // If this side closed first, the browser's close frame is the reply and gets no
                // second answer.
                if (!closeGesendet_) {
                    std::string code;
                    // 1005 must not appear in a frame, so a close without a code is answered with
                    // an empty payload.
                    if (e.code != 1005) {
                        code.push_back(static_cast<char>(e.code >> 8));
                        code.push_back(static_cast<char>(e.code & 0xFF));
                    }
                    ausgang_ += WsRahmen(8, code, Maske());
                    closeGesendet_ = true;
                }
                zustand_ = Zustand::Geschlossen;
                grund_ = "Verbindung vom Browser geschlossen";
                break;
            case WsEreignis::Art::Fehler:
                zustand_ = Zustand::Fehler;
                grund_ = e.daten;
                break;
        }
    }
}

void WsVerbindung::TextSenden(std::string_view text) {
    if (zustand_ != Zustand::Offen) return;
    ausgang_ += WsRahmen(1, text, Maske());
}

// Queues the close frame, at most one per connection. The state stays Offen until the browser
// answers, so texts still arriving meanwhile are queued.
void WsVerbindung::Schliessen(uint16_t code) {
    if (zustand_ != Zustand::Offen || closeGesendet_) return;
    const char c[2] = {static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
    ausgang_ += WsRahmen(8, std::string_view(c, 2), Maske());
    closeGesendet_ = true;
}

// Does not look at the state, so texts received before a close or an error can still be fetched.
// When the queue is empty, `text` keeps its content.
bool WsVerbindung::NachrichtHolen(std::string& text) {
    if (nachrichten_.empty()) return false;
    text = std::move(nachrichten_.front());
    nachrichten_.pop_front();
    return true;
}

}  // namespace tx::webmodule
