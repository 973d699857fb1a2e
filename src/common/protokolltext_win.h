#pragma once
// WM_COPYDATA glue for protocol texts and the other texts the programs exchange.

#include <windows.h>

#include <string>
#include <string_view>

namespace tx::common {

// The text of a received WM_COPYDATA, read within cbData (see CopyDataTextLesen); a null
// structure gives the empty text.
std::wstring CopyDataTextLesen(const COPYDATASTRUCT* daten);

enum class CopyDataSendeArt {
    Senden,     // SendMessage: waits as long as the receiver takes
    Zeitlimit,  // SendMessageTimeout with SMTO_BLOCK | SMTO_ABORTIFHUNG
};

// Sends the text (with its terminating zero) as WM_COPYDATA. Another process gets a copy of the
// data while the call lasts; a window of our own process that only handles the message after a
// time-limited send has given up must not read it. False when the window does not
// exist or, in the time-limited mode, the call failed or timed out; `antwort` receives the
// receiver's result when given.
bool CopyDataSenden(HWND ziel, HWND absender, ULONG_PTR kennung, std::wstring_view text,
                    CopyDataSendeArt art = CopyDataSendeArt::Senden, UINT zeitlimitMs = 250,
                    LRESULT* antwort = nullptr);

}  // namespace tx::common
