#include "common/zwischenablage_text_win.h"

#include <windows.h>

#include <cstring>

#include "common/win32/unique_handle.h"

namespace tx::common {

namespace {

// The clipboard, open while this lives. Its owner is a message-only window made for the one
// operation, so that no thread that handles no messages stays the clipboard's owner.
class Geoeffnet {
public:
    Geoeffnet()
        : besitzer_(CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, GetModuleHandleW(nullptr),
                                    nullptr)) {
        // Another program may hold the clipboard for a moment.
        for (int i = 0; i < 10 && !offen_; ++i) {
            offen_ = OpenClipboard(besitzer_.Get()) != FALSE;
            if (!offen_) Sleep(10);
        }
    }
    ~Geoeffnet() {
        if (offen_) CloseClipboard();
    }
    Geoeffnet(const Geoeffnet&) = delete;
    Geoeffnet& operator=(const Geoeffnet&) = delete;
    explicit operator bool() const { return offen_; }

private:
    UniqueWindow besitzer_;
    bool offen_ = false;
};

}  // namespace

bool ZwischenablageTextSetzen(const std::wstring& text) {
    Geoeffnet ablage;
    if (!ablage) return false;
    EmptyClipboard();
    const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes);
    if (!block) return false;
    void* ziel = GlobalLock(block);
    if (!ziel) {
        GlobalFree(block);
        return false;
    }
    std::memcpy(ziel, text.c_str(), bytes);
    GlobalUnlock(block);
    if (!SetClipboardData(CF_UNICODETEXT, block)) {
        GlobalFree(block);
        return false;
    }
    return true;
}

std::optional<std::wstring> ZwischenablageTextLesen() {
    Geoeffnet ablage;
    if (!ablage || !IsClipboardFormatAvailable(CF_UNICODETEXT)) return std::nullopt;
    HANDLE block = GetClipboardData(CF_UNICODETEXT);
    if (!block) return std::nullopt;
    const SIZE_T groesse = GlobalSize(block);
    const auto* zeichen = static_cast<const wchar_t*>(GlobalLock(block));
    if (!zeichen) return std::nullopt;
    // Read within the block, whatever its writer left at its end.
    const std::size_t max = groesse / sizeof(wchar_t);
    std::size_t n = 0;
    while (n < max && zeichen[n]) ++n;
    std::wstring text(zeichen, n);
    GlobalUnlock(block);
    return text;
}

bool ZwischenablageHatText() { return IsClipboardFormatAvailable(CF_UNICODETEXT) != FALSE; }

}  // namespace tx::common
