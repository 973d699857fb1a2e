// GDI owners delete once; the guards give back what they took.
#include <windows.h>

#include <gtest/gtest.h>

#include "common/win32/gdi.h"

namespace tx::common {

// Relies on GetObjectType returning 0 for a handle that no longer names a GDI object.
TEST(Gdi, ObjectsAreDeletedAndSelectionsPutBack) {
    UniqueDC dc(CreateCompatibleDC(nullptr));
    ASSERT_TRUE(dc);
    // What a new memory DC holds from the start; the guards have to bring exactly these back.
    const HGDIOBJ anfangsStift = GetCurrentObject(dc.Get(), OBJ_PEN);
    const HGDIOBJ anfangsBild = GetCurrentObject(dc.Get(), OBJ_BITMAP);
    HPEN rawPen = nullptr;
    HBITMAP rawBitmap = nullptr;
    {
        UniquePen pen(CreatePen(PS_SOLID, 2, RGB(1, 2, 3)));
        // One bit per pixel: a monochrome bitmap can be selected into any memory DC.
        UniqueBitmap bitmap(CreateBitmap(4, 4, 1, 1, nullptr));
        rawPen = pen.Get();
        rawBitmap = bitmap.Get();
        {
            // The guards stand in an inner block so that they end before the pen and bitmap owners
            // do.
            SelectGuard stift(dc.Get(), pen.Get());
            SelectGuard bild(dc.Get(), bitmap.Get());
            EXPECT_EQ(GetCurrentObject(dc.Get(), OBJ_PEN), rawPen);
            EXPECT_EQ(GetCurrentObject(dc.Get(), OBJ_BITMAP), rawBitmap);
        }
        // Selected out again, so they can be deleted.
        EXPECT_EQ(GetCurrentObject(dc.Get(), OBJ_PEN), anfangsStift);
        EXPECT_EQ(GetCurrentObject(dc.Get(), OBJ_BITMAP), anfangsBild);
        // Putting the old pen back does not delete the new one; that is left to its owner.
        EXPECT_EQ(GetObjectType(rawPen), static_cast<DWORD>(OBJ_PEN));
    }
    EXPECT_EQ(GetObjectType(rawPen), 0u);
    EXPECT_EQ(GetObjectType(rawBitmap), 0u);
    // Kept as a plain value, because dc no longer holds it after Reset.
    const HDC rawDc = dc.Get();
    dc.Reset();
    EXPECT_EQ(GetObjectType(rawDc), 0u);
}

TEST(Gdi, WindowDcIsReleased) {
    HWND w = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    ASSERT_TRUE(w);
    {
        WindowDC dc(w);
        ASSERT_NE(dc.Get(), nullptr);
        EXPECT_EQ(WindowFromDC(dc.Get()), w);
    }
    {
        // A null window is accepted and still yields a DC.
        WindowDC bildschirm(nullptr);
        EXPECT_NE(bildschirm.Get(), nullptr);
    }
    DestroyWindow(w);
}

}  // namespace tx::common
