// The clipboard of the Win32 platform.
#include "interpreter/win32/zwischenablage_win.h"

#include <windows.h>
#include <shellapi.h>

#include <cstring>

#include "common/textdatei.h"
#include "common/zwischenablage_text_win.h"
#include "common/zwischenablage_formate.h"
#include "interpreter/system/dateibytes.h"
#include "interpreter/werte/zwischenablage_daten.h"
#include "interpreter/win32/platform_win.h"

namespace tx::interpreter {

using namespace tx::common;

namespace {

// The clipboard opened for the length of one operation. Its owner is a message-only window made
// for that operation and destroyed right after, so that no thread that does not handle messages
// stays clipboard owner.
class OffeneZwischenablage {
public:
    OffeneZwischenablage() {
        // The window must exist before the clipboard is opened: after EmptyClipboard under a null
        // owner, SetClipboardData fails.
        fenster_ = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, GetModuleHandleW(nullptr),
                                   nullptr);
        // Another program may hold the clipboard for a moment: ten tries with 10 ms after each
        // failure make about 100 ms at worst. Callers must then ask Offen().
        for (int versuch = 0; versuch < 10 && !offen_; ++versuch) {
            offen_ = OpenClipboard(fenster_) != FALSE;
            if (!offen_) Sleep(10);
        }
    }
    ~OffeneZwischenablage() {
        if (offen_) CloseClipboard();
        if (fenster_) DestroyWindow(fenster_);
    }
    // A copy would close the clipboard and destroy the window a second time.
    OffeneZwischenablage(const OffeneZwischenablage&) = delete;
    OffeneZwischenablage& operator=(const OffeneZwischenablage&) = delete;
    bool Offen() const { return offen_; }

private:
    HWND fenster_ = nullptr;
    bool offen_ = false;
};

// Formats whose data is a handle of some other kind than a memory block, or a memory block that
// holds such handles: their bytes mean nothing in a file.
bool HaeltHandles(UINT f) {
    switch (f) {
        case CF_BITMAP:
        case CF_METAFILEPICT:
        case CF_PALETTE:
        case CF_ENHMETAFILE:
        case CF_OWNERDISPLAY:
        case CF_DSPBITMAP:
        case CF_DSPMETAFILEPICT:
        case CF_DSPENHMETAFILE: return true;
        // The formats from CF_GDIOBJFIRST to CF_GDIOBJLAST stand for GDI objects of an
        // application; CF_UNICODETEXT, which is 13, lies outside and gives false.
        default: return f >= CF_GDIOBJFIRST && f <= CF_GDIOBJLAST;
    }
}

// Copies a global memory block, since a clipboard handle must not be used after the clipboard is
// closed. A null handle, a size of 0 and a failed lock all give an empty vector.
std::vector<uint8_t> BlockLesen(HANDLE h) {
    std::vector<uint8_t> daten;
    if (!h) return daten;
    const SIZE_T groesse = GlobalSize(h);
    if (groesse == 0) return daten;
    const void* p = GlobalLock(h);
    if (!p) return daten;
    daten.assign(static_cast<const uint8_t*>(p), static_cast<const uint8_t*>(p) + groesse);
    GlobalUnlock(h);
    return daten;
}

// Puts a copy of the bytes on the clipboard, which the caller must have opened and, to become its
// owner, emptied.
bool BlockSetzen(UINT format, const void* daten, size_t groesse) {
    // A movable block of size 0 would come back discarded and could not be locked, so empty data
    // takes one zeroed byte.
    HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE | GMEM_ZEROINIT, groesse ? groesse : 1);
    if (!h) return false;
    void* p = GlobalLock(h);
    if (!p) {
        GlobalFree(h);
        return false;
    }
    if (groesse) std::memcpy(p, daten, groesse);
    GlobalUnlock(h);
    // On success the system owns the block and it must not be freed here; on failure it is still
    // ours.
    if (!SetClipboardData(format, h)) {
        GlobalFree(h);
        return false;
    }
    return true;
}

// laenge leaves out the terminator: 128 gives a buffer of 129. A predefined format has no
// registered name and yields an empty string.
std::wstring RegistrierterName(UINT format, int laenge) {
    std::vector<wchar_t> puffer(static_cast<size_t>(laenge) + 1, L'\0');
    const int n = GetClipboardFormatNameW(format, puffer.data(), laenge + 1);
    return n > 0 ? std::wstring(puffer.data(), static_cast<size_t>(n)) : std::wstring();
}

}  // namespace

bool Win32Platform::ZwischenablageSpeichern(const std::wstring& datei) {
    std::vector<ZwischenablageEintrag> eintraege;
    {
        // The inner block closes the clipboard before the file is written, so a slow disk does not
        // keep other programs from it.
        OffeneZwischenablage z;
        if (!z.Offen()) return false;
        for (UINT f = EnumClipboardFormats(0); f; f = EnumClipboardFormats(f)) {
            if (HaeltHandles(f)) continue;
            ZwischenablageEintrag e;
            e.format = f;
            e.name = RegistrierterName(f, 128);
            e.daten = BlockLesen(GetClipboardData(f));
            if (!e.daten.empty()) eintraege.push_back(std::move(e));
        }
    }
    return DateiBytesSchreiben(datei, ZwischenablageDateiSchreiben(eintraege));
}

bool Win32Platform::ZwischenablageLaden(const std::wstring& datei) {
    // The file is read and parsed before the clipboard is emptied, so an unreadable file leaves
    // its content alone.
    auto daten = DateiBytesLesen(datei);
    if (!daten) return false;
    const auto eintraege = ZwischenablageDateiLesen(std::vector<uint8_t>(daten->begin(), daten->end()));
    OffeneZwischenablage z;
    if (!z.Offen()) return false;
    EmptyClipboard();
    for (const auto& e : eintraege) {
        UINT format = 0;
        // A name goes before the number, because a registered format's number can differ in
        // another Windows session while its name stays. The number serves predefined formats,
        // which were saved without a name.
        if (!e.name.empty())
            format = RegisterClipboardFormatW(e.name.c_str());
        else if (e.format > 0 && e.format <= 0xFFFF)
            format = static_cast<UINT>(e.format);
        if (format == 0 || HaeltHandles(format)) continue;
        BlockSetzen(format, e.daten.data(), e.daten.size());
    }
    return true;
}

bool Win32Platform::ZwischenablageLeeren() {
    OffeneZwischenablage z;
    return z.Offen() && EmptyClipboard();
}

std::wstring Win32Platform::ZwischenablageFormate() { return interpreter::ZwischenablageFormate(nullptr); }

std::wstring ZwischenablageFormate(HWND besitzer) {
    // An attempt fails while another program holds the clipboard or a format has no name; up to 50
    // attempts one right after the other, the last one's names standing.
    std::vector<std::wstring> namen;
    for (int versuch = 0; versuch < 50; ++versuch) {
        namen.clear();
        bool gelungen = false;
        if (OpenClipboard(besitzer)) {
            gelungen = true;
            for (UINT f = EnumClipboardFormats(0); f; f = EnumClipboardFormats(f)) {
                std::wstring name = VordefinierterFormatname(f);
                if (name.empty()) name = RegistrierterName(f, 255);
                if (name.empty()) {
                    gelungen = false;
                    // Leaves only the loop over the formats, so CloseClipboard still runs.
                    break;
                }
                namen.push_back(std::move(name));
            }
            CloseClipboard();
        }
        // An empty clipboard counts as a success and gives an empty text.
        if (gelungen) break;
    }
    std::wstring r;
    for (size_t i = 0; i < namen.size(); ++i) {
        if (i) r += L"\r\n";
        r += namen[i];
    }
    return r;
}

bool Win32Platform::ZwischenablageTextSetzen(const std::wstring& text) {
    return common::ZwischenablageTextSetzen(text);
}

std::optional<std::wstring> Win32Platform::ZwischenablageTextLesen() {
    if (auto text = common::ZwischenablageTextLesen()) return text;
    OffeneZwischenablage z;
    if (!z.Offen()) return std::nullopt;
    // Copied files count as text with one path per line; an empty list gives an empty string, not
    // nullopt.
    if (IsClipboardFormatAvailable(CF_HDROP)) {
        const auto daten = BlockLesen(GetClipboardData(CF_HDROP));
        const auto namen = DateilisteLesen(daten.data(), daten.size());
        std::wstring text;
        for (size_t i = 0; i < namen.size(); ++i) {
            if (i) text += L"\r\n";
            text += namen[i];
        }
        return text;
    }
    return std::nullopt;
}

bool Win32Platform::ZwischenablageDateienSetzen(const std::vector<std::wstring>& dateien) {
    OffeneZwischenablage z;
    if (!z.Offen()) return false;
    // Makes the helper window the owner, which SetClipboardData needs.
    EmptyClipboard();
    const auto block = DateilisteBlock(dateien);
    return BlockSetzen(CF_HDROP, block.data(), block.size());
}

bool Win32Platform::ZwischenablageBildSetzen(const Pixelbild& bild) {
    // Converted before the clipboard is opened, so an image that gives no DIB leaves the old
    // content in place.
    const auto dib = BildAlsDib(bild);
    if (dib.empty()) return false;
    OffeneZwischenablage z;
    if (!z.Offen()) return false;
    EmptyClipboard();
    return BlockSetzen(CF_DIB, dib.data(), dib.size());
}

std::optional<Pixelbild> Win32Platform::ZwischenablageBildLesen() {
    OffeneZwischenablage z;
    // Windows also offers CF_DIB when a program has put only a CF_BITMAP there.
    if (!z.Offen() || !IsClipboardFormatAvailable(CF_DIB)) return std::nullopt;
    const auto daten = BlockLesen(GetClipboardData(CF_DIB));
    return BildAusDib(daten.data(), daten.size());
}

}  // namespace tx::interpreter
