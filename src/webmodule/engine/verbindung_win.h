#pragma once
// The WebSocket connection to the browser over Winsock. The socket reports to a message-only window
// of the creating thread (WSAAsyncSelect), so every message loop of that thread, the engine's waits,
// menus and dialogs included, keeps the connection served.

#include <winsock2.h>
#include <windows.h>

#include <functional>
#include <memory>
#include <string>

#include "webmodule/engine/websocket.h"

namespace tx::webmodule {

class CdpVerbindung {
public:
    CdpVerbindung();
    ~CdpVerbindung();
    CdpVerbindung(const CdpVerbindung&) = delete;
    CdpVerbindung& operator=(const CdpVerbindung&) = delete;

    // Connects to 127.0.0.1:port and opens the WebSocket at `pfad`; waits at most `frist` ms.
    bool Oeffnen(int port, const std::string& pfad, int64_t frist, std::wstring& grund);
    void Senden(const std::string& text);
    // Closes the socket; no loss is reported for it.
    void Schliessen();
    bool Offen() const { return socket_ != INVALID_SOCKET && ws_ && ws_->Status() == WsVerbindung::Zustand::Offen; }

    std::function<void(std::string&& text)> beiNachricht;
    std::function<void(const std::wstring& grund)> beiVerlust;

private:
    static LRESULT CALLBACK FensterProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
    void Lesen();
    void Schreiben();
    void Verloren(const std::wstring& grund);

    HWND fenster_ = nullptr;
    SOCKET socket_ = INVALID_SOCKET;
    std::unique_ptr<WsVerbindung> ws_;
    std::string ausstehend_;  // bytes the socket did not take yet
    bool verloren_ = false;
};

}  // namespace tx::webmodule
