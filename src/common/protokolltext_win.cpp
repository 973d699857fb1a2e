/*
 * Wraps the portable block routines in window messages, for reading and for sending with or
 * without a time limit.
 */
#include "common/protokolltext_win.h"

#include "common/protokolltext.h"

namespace tx::common {

std::wstring CopyDataTextLesen(const COPYDATASTRUCT* daten) {
    if (daten == nullptr) return {};
    return CopyDataTextLesen(daten->lpData, daten->cbData);
}

bool CopyDataSenden(HWND ziel, HWND absender, ULONG_PTR kennung, std::wstring_view text, CopyDataSendeArt art,
                    UINT zeitlimitMs, LRESULT* antwort) {
    if (ziel == nullptr || !IsWindow(ziel)) return false;
    std::vector<char16_t> puffer = CopyDataPuffer(text);
    COPYDATASTRUCT daten{};
    daten.dwData = kennung;
    // The size counts the terminating zero: "abc" gives 4 units, so 8 bytes.
    daten.cbData = static_cast<DWORD>(puffer.size() * sizeof(char16_t));
    // The block points into puffer, which lives until this function returns, after the send call
    // has ended.
    daten.lpData = puffer.data();
    const auto wParam = reinterpret_cast<WPARAM>(absender);
    const auto lParam = reinterpret_cast<LPARAM>(&daten);
    if (art == CopyDataSendeArt::Senden) {
        const LRESULT ergebnis = SendMessageW(ziel, WM_COPYDATA, wParam, lParam);
        if (antwort) *antwort = ergebnis;
        return true;
    }
    DWORD_PTR ergebnis = 0;
    // Zero means the call itself failed or timed out, and antwort stays untouched. The receiver's
    // own result arrives in ergebnis, so an answer of 0 still counts as sent.
    if (SendMessageTimeoutW(ziel, WM_COPYDATA, wParam, lParam, SMTO_BLOCK | SMTO_ABORTIFHUNG, zeitlimitMs, &ergebnis) ==
        0)
        return false;
    if (antwort) *antwort = static_cast<LRESULT>(ergebnis);
    return true;
}

}  // namespace tx::common
