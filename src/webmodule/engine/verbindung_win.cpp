/*
 * Moves WebSocket messages to and from the browser over a loopback TCP socket. Oeffnen connects
 * and ties the socket to a hidden window, whose procedure calls Lesen and Schreiben on socket
 * events. The protocol itself is left to ws_, which handles bytes and does not see the socket:
 * Lesen feeds it, and what it wants sent collects in ausstehend_ until Schreiben gets rid of it.
 * The creating thread has to serve its messages, or nothing moves after the first send.
 */
#include "webmodule/engine/verbindung_win.h"

#include <random>

#include "common/utf8.h"
#include "webmodule/engine/maschinen_warten_win.h"

namespace tx::webmodule {

namespace {

constexpr UINT kSocketNachricht = WM_APP + 1;
constexpr wchar_t kKlasse[] = L"TKXBrowserVerbindung";

// The static local makes WSAStartup run once per process, at the first connection object. A
// failure is not reported here; it shows when Oeffnen gets no socket.
void WinsockStarten() {
    static bool gestartet = [] {
        WSADATA d;
        return WSAStartup(MAKEWORD(2, 2), &d) == 0;
    }();
    (void)gestartet;
}

}  // namespace

CdpVerbindung::CdpVerbindung() {
    WinsockStarten();
    WNDCLASSW wc{};
    wc.lpfnWndProc = FensterProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = kKlasse;
    RegisterClassW(&wc);  // fails harmlessly when already registered
    fenster_ = CreateWindowExW(0, kKlasse, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, wc.hInstance, nullptr);
    SetWindowLongPtrW(fenster_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

CdpVerbindung::~CdpVerbindung() {
    Schliessen();
    if (fenster_) {
        SetWindowLongPtrW(fenster_, GWLP_USERDATA, 0);
        DestroyWindow(fenster_);
    }
}

LRESULT CALLBACK CdpVerbindung::FensterProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == kSocketNachricht) {
        auto* v = reinterpret_cast<CdpVerbindung*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
        // A message of an earlier socket can still be in the queue after that socket was closed;
        // comparing the handles drops it.
        if (v && static_cast<SOCKET>(wp) == v->socket_) {
            const int ereignis = WSAGETSELECTEVENT(lp);
            if (ereignis == FD_READ || ereignis == FD_CLOSE) v->Lesen();
            if (ereignis == FD_WRITE) v->Schreiben();
            // Lesen ran first to fetch data that came before the close. It may have reported the
            // loss already, in which case socket_ is invalid here.
            if (ereignis == FD_CLOSE && v->socket_ != INVALID_SOCKET) v->Verloren(L"Verbindung zum Browser beendet");
        }
        return 0;
    }
    return DefWindowProcW(hwnd, msg, wp, lp);
}

bool CdpVerbindung::Oeffnen(int port, const std::string& pfad, int64_t frist, std::wstring& grund) {
    Schliessen();
    verloren_ = false;
    socket_ = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    if (socket_ == INVALID_SOCKET) {
        grund = L"kein Socket";
        return false;
    }
    BOOL an = TRUE;
    // Commands are small; without this the system could hold one back to join it with the next.
    setsockopt(socket_, IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<const char*>(&an), sizeof an);
    sockaddr_in adr{};
    adr.sin_family = AF_INET;
    adr.sin_port = htons(static_cast<u_short>(port));
    adr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(socket_, reinterpret_cast<sockaddr*>(&adr), sizeof adr) != 0) {
        grund = L"keine Verbindung zum Port " + std::to_wstring(port);
        closesocket(socket_);
        socket_ = INVALID_SOCKET;
        return false;
    }
    std::random_device zufall;
    // Masks need not be secret here (loopback), only varied.
    auto gen = std::make_shared<std::mt19937>(zufall());
    ws_ = std::make_unique<WsVerbindung>("127.0.0.1", port, pfad, [gen]() -> uint32_t { return (*gen)(); });
    // From here on the socket is non-blocking, while the connect above still blocked. ws_ has to
    // exist before events are served, since Lesen returns without it.
    WSAAsyncSelect(socket_, fenster_, kSocketNachricht, FD_READ | FD_WRITE | FD_CLOSE);
    ausstehend_ += ws_->AusgangNehmen();
    Schreiben();
    // The wait serves window messages, and through them FensterProc and Lesen carry the handshake
    // forward.
    MaschinenWarten(frist, [&] { return !ws_ || ws_->Status() != WsVerbindung::Zustand::Handshake || verloren_; });
    if (ws_ && ws_->Status() == WsVerbindung::Zustand::Offen && !verloren_) return true;
    // A refused handshake also sets verloren_ through Lesen, so the more exact reason from ws_ is
    // asked for first.
    if (ws_ && ws_->Status() == WsVerbindung::Zustand::Fehler)
        grund = common::Utf8Dekodieren(ws_->Grund());
    else if (verloren_)
        grund = L"Verbindung beim Handshake verloren";
    else
        grund = L"keine Antwort auf den Handshake";
    Schliessen();
    return false;
}

void CdpVerbindung::Senden(const std::string& text) {
    if (!Offen()) return;
    ws_->TextSenden(text);
    ausstehend_ += ws_->AusgangNehmen();
    Schreiben();
}

// Hands over at most 1 MiB per call and removes just what the socket took. If it takes 300000 of
// 1000000 bytes, 700000 stay in front of the queue and are offered next.
void CdpVerbindung::Schreiben() {
    while (!ausstehend_.empty() && socket_ != INVALID_SOCKET) {
        const int n =
            send(socket_, ausstehend_.data(), static_cast<int>(std::min<size_t>(ausstehend_.size(), 1 << 20)), 0);
        if (n == SOCKET_ERROR) {
            if (WSAGetLastError() == WSAEWOULDBLOCK) {
                // The rest goes with FD_WRITE; a caller waiting for an answer serves messages meanwhile.
                return;
            }
            Verloren(L"Senden an den Browser fehlgeschlagen");
            return;
        }
        ausstehend_.erase(0, static_cast<size_t>(n));
    }
}

void CdpVerbindung::Lesen() {
    if (socket_ == INVALID_SOCKET || !ws_) return;
    char puffer[65536];
    for (;;) {
        const int n = recv(socket_, puffer, sizeof puffer, 0);
        if (n > 0) {
            ws_->Empfangen(puffer, static_cast<size_t>(n));
            continue;
        }
        if (n == 0) {
            // Verloren leaves ws_ in place, so complete messages received before the end are still
            // handed out below, after beiVerlust has run.
            Verloren(L"Verbindung zum Browser beendet");
            break;
        }
        if (WSAGetLastError() != WSAEWOULDBLOCK) Verloren(L"Verbindung zum Browser abgebrochen");
        break;
    }
    if (!ws_) return;
    // Receiving can itself produce output, such as the answer to a ping.
    ausstehend_ += ws_->AusgangNehmen();
    Schreiben();
    // Messages are handed out one at a time; a handler may wait and so come back here.
    std::string text;
    while (ws_ && ws_->NachrichtHolen(text)) {
        if (beiNachricht) beiNachricht(std::move(text));
    }
    // Checked after the loop, so messages decoded before the protocol error are delivered first.
    if (ws_ && ws_->Status() == WsVerbindung::Zustand::Fehler && socket_ != INVALID_SOCKET)
        Verloren(common::Utf8Dekodieren(ws_->Grund()));
}

// The first reason wins: the flag is set before beiVerlust runs, and Oeffnen alone resets it. The
// callback comes last, when the socket is gone and Offen() is already false.
void CdpVerbindung::Verloren(const std::wstring& grund) {
    if (verloren_) return;
    verloren_ = true;
    if (socket_ != INVALID_SOCKET) {
        WSAAsyncSelect(socket_, fenster_, 0, 0);
        closesocket(socket_);
        socket_ = INVALID_SOCKET;
    }
    if (beiVerlust) beiVerlust(grund);
}

void CdpVerbindung::Schliessen() {
    if (socket_ != INVALID_SOCKET) {
        WSAAsyncSelect(socket_, fenster_, 0, 0);
        closesocket(socket_);
        socket_ = INVALID_SOCKET;
    }
    // Leftover bytes would otherwise go out ahead of the next connection's handshake, as Oeffnen
    // appends to this string.
    ausstehend_.clear();
}

}  // namespace tx::webmodule
