/*
 * Runs the platform's clipboard routines against the clipboard of the running Windows session. The
 * first test sets text, a file list and a picture in turn and reads each back; the second places
 * data with plain Win32 calls, saves it to a file, clears the clipboard and loads the file again.
 * The clipboard is shared with other programs, so each test fills it before reading, and a program
 * writing to it meanwhile can make a check fail.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>

#include "common/textdatei.h"
#include "interpreter/system/dateibytes.h"
#include "interpreter/win32/platform_win.h"
#include "support/testplattform_win.h"

namespace tx::interpreter {

using namespace tx::common;

namespace {

// The platform whose routines these tests call.
Win32Platform& ZwischenablagePlatform() {
    // Built on the first call and kept until the process ends, so both tests work on the same
    // object.
    static test::Win32TestPlatform p;
    return p;
}

// GetTempPathW ends the path with a backslash, so the name can follow directly; no file is created
// here.
std::wstring TempDatei(const wchar_t* name) {
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    return std::wstring(temp) + name;
}

TEST(Zwischenablage, TextFilesAndPictures) {
    ASSERT_TRUE(ZwischenablagePlatform().ZwischenablageTextSetzen(L"Gr\u00FC\u00DFe\r\nZeile 2"));
    EXPECT_EQ(ZwischenablagePlatform().ZwischenablageTextLesen(),
              std::optional<std::wstring>(L"Gr\u00FC\u00DFe\r\nZeile 2"));
    const std::wstring formate = ZwischenablagePlatform().ZwischenablageFormate();
    EXPECT_NE(formate.find(L"UNICODETEXT"), std::wstring::npos) << testing::PrintToString(formate);

    ASSERT_TRUE(ZwischenablagePlatform().ZwischenablageDateienSetzen({L"C:\\windows\\win.ini", L"C:\\windows"}));
    // A file list also reads as text: the paths in order, joined by line breaks, with none after
    // the last.
    EXPECT_EQ(ZwischenablagePlatform().ZwischenablageTextLesen(),
              std::optional<std::wstring>(L"C:\\windows\\win.ini\r\nC:\\windows"));
    EXPECT_NE(ZwischenablagePlatform().ZwischenablageFormate().find(L"HDROP"), std::wstring::npos);

    std::vector<uint32_t> px(7 * 3);
    // The pixels all differ, up to 20 * 0x010203 = 0x14283C, and so do the three bytes within each
    // but the first, so mirrored rows or swapped colours show.
    for (size_t i = 0; i < px.size(); ++i) px[i] = static_cast<uint32_t>(i * 0x010203);
    const Pixelbild bild = BildAusPixeln(7, 3, px);
    ASSERT_TRUE(ZwischenablagePlatform().ZwischenablageBildSetzen(bild));
    auto zurueck = ZwischenablagePlatform().ZwischenablageBildLesen();
    ASSERT_TRUE(zurueck);
    EXPECT_TRUE(BilderGleich(*zurueck, bild));

    ASSERT_TRUE(ZwischenablagePlatform().ZwischenablageLeeren());
    EXPECT_EQ(ZwischenablagePlatform().ZwischenablageTextLesen(), std::nullopt);
    EXPECT_EQ(ZwischenablagePlatform().ZwischenablageFormate(), L"");
}

TEST(Zwischenablage, FileRoundTripRestoresRegisteredFormats) {
    const UINT eigen = RegisterClipboardFormatW(L"Tavolex Testformat");
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    const char daten[] = "registriert";
    // SetClipboardData wants movable memory. The size includes the closing zero, which the reading
    // as a C string further down relies on.
    HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, sizeof daten);
    std::memcpy(GlobalLock(h), daten, sizeof daten);
    GlobalUnlock(h);
    // Once this succeeds the system owns the block, so it must not be freed here.
    SetClipboardData(eigen, h);
    const wchar_t text[] = L"und Text";
    HGLOBAL t = GlobalAlloc(GMEM_MOVEABLE, sizeof text);
    std::memcpy(GlobalLock(t), text, sizeof text);
    GlobalUnlock(t);
    SetClipboardData(CF_UNICODETEXT, t);
    CloseClipboard();

    const std::wstring datei = TempDatei(L"tx_zwischenablage.bin");
    ASSERT_TRUE(ZwischenablagePlatform().ZwischenablageSpeichern(datei));
    ASSERT_TRUE(ZwischenablagePlatform().ZwischenablageLeeren());
    ASSERT_TRUE(ZwischenablagePlatform().ZwischenablageLaden(datei));

    EXPECT_EQ(ZwischenablagePlatform().ZwischenablageTextLesen(), std::optional<std::wstring>(L"und Text"));
    ASSERT_TRUE(OpenClipboard(nullptr));
    HANDLE g = GetClipboardData(eigen);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(std::string(static_cast<const char*>(GlobalLock(g))), "registriert");
    GlobalUnlock(g);
    CloseClipboard();
    EXPECT_NE(ZwischenablagePlatform().ZwischenablageFormate().find(L"Tavolex Testformat"), std::wstring::npos);

    // a corrupt file empties the clipboard and puts back the entries before the fault
    auto bytes = DateiBytesLesen(datei);
    ASSERT_TRUE(bytes);
    bytes->resize(bytes->size() / 2);
    ASSERT_TRUE(DateiBytesSchreiben(datei, std::vector<uint8_t>(bytes->begin(), bytes->end())));
    EXPECT_TRUE(ZwischenablagePlatform().ZwischenablageLaden(datei));
    DeleteFileW(datei.c_str());
    // A missing file reports false, whereas the file cut in half above still reports true.
    EXPECT_FALSE(ZwischenablagePlatform().ZwischenablageLaden(datei));
}

}  // namespace

}  // namespace tx::interpreter
