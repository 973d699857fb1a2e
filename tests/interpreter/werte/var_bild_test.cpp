/*
 * Checks pictures by sending them through encoders and decoders: a small picture made in memory is
 * written as BMP, DIB, PNG or JPEG, read back and compared. The lossless formats must return each
 * pixel, JPEG only the size and near colours. Other tests hand the decoders literal, shortened or
 * altered bytes, and the last one goes through real files in a temporary directory that it removes
 * at its end. A pixel is a 32-bit value with alpha in the top byte, then red, green and blue, and
 * rows are stored from the top down.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "interpreter/werte/bild.h"

namespace tx::interpreter {

namespace {

Pixelbild Muster(int b, int h, bool transparenz = false) {
    std::vector<uint32_t> px(static_cast<size_t>(b) * h);
    // Red follows x, green follows y and blue their sum, so swapped rows, columns or channels show
    // up in a comparison. The pixel at x 2, y 1 is 0x004A3521, or 0x5A4A3521 with transparency.
    // From x 7 on the alpha term exceeds 255 and the shift drops its upper bits; it still never
    // becomes 0.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < b; ++x)
            px[static_cast<size_t>(y) * b + x] = (transparenz ? (static_cast<uint32_t>(x * 40 + 10) << 24) : 0) |
                                                 (static_cast<uint32_t>(x * 37 % 256) << 16) |
                                                 (static_cast<uint32_t>(y * 53 % 256) << 8) |
                                                 static_cast<uint32_t>((x + y) * 11 % 256);
    Pixelbild bild = BildAusPixeln(b, h, std::move(px));
    // BildAusPixeln is given only size and pixels, so the flag is set here to agree with the alpha
    // bytes.
    bild.Transparenz = transparenz;
    return bild;
}

TEST(Bild, LosslessRoundTripsKeepEveryPixel) {
    for (bool transparenz : {false, true}) {
        // BMP pads each row to a multiple of four bytes. At 24 bits these widths need 3, 9, 15 and
        // 51 bytes, so none of them would get by without padding.
        for (auto [b, h] : {std::pair{1, 1}, {3, 2}, {5, 7}, {17, 3}}) {
            const Pixelbild bild = Muster(b, h, transparenz);
            SCOPED_TRACE(testing::Message() << b << "x" << h << " alpha " << transparenz);
            // The picture is encoded twice, for the pointer and for the length, so both runs must
            // produce the same number of bytes.
            auto ausBmp = BildAusBmp(BildAlsBmp(bild).data(), BildAlsBmp(bild).size());
            ASSERT_TRUE(ausBmp);
            EXPECT_TRUE(BilderGleich(*ausBmp, bild));
            auto dib = BildAlsDib(bild);
            auto ausDib = BildAusDib(dib.data(), dib.size());
            ASSERT_TRUE(ausDib);
            EXPECT_TRUE(BilderGleich(*ausDib, bild));
            auto png = BildAlsPng(bild);
            auto ausPng = BildAusPng(png.data(), png.size());
            ASSERT_TRUE(ausPng);
            EXPECT_TRUE(BilderGleich(*ausPng, bild));
            EXPECT_EQ(ausPng->Format, BildFormat::Png);
        }
    }
}

TEST(Bild, JpegKeepsSizeAndRoughColours) {
    std::vector<uint32_t> px(40 * 30, 0x00C08040);
    const Pixelbild bild = BildAusPixeln(40, 30, px);
    auto jpeg = BildAlsJpeg(bild);
    auto aus = BildAusDaten(jpeg);
    ASSERT_TRUE(aus);
    EXPECT_EQ(aus->Breite, 40);
    EXPECT_EQ(aus->Hoehe, 30);
    EXPECT_EQ(aus->Format, BildFormat::Jpeg);
    // Row 15, column 20, the middle of the picture. With one flat colour there are no edges to
    // blur, so six steps per channel are enough for the loss.
    const uint32_t p = aus->Pixel[15 * 40 + 20];
    EXPECT_NEAR(static_cast<int>((p >> 16) & 0xFF), 0xC0, 6);
    EXPECT_NEAR(static_cast<int>((p >> 8) & 0xFF), 0x80, 6);
    EXPECT_NEAR(static_cast<int>(p & 0xFF), 0x40, 6);
}

TEST(Bild, ComparesAsBitmaps) {
    EXPECT_TRUE(BilderGleich(Pixelbild(), Pixelbild()));
    const Pixelbild a = Muster(4, 4);
    Pixelbild b = a;
    EXPECT_TRUE(BilderGleich(a, b));
    // Changes the lowest blue bit of the last pixel, the smallest difference a comparison can
    // meet.
    b.Pixel[15] ^= 1;
    EXPECT_FALSE(BilderGleich(a, b));
    EXPECT_FALSE(BilderGleich(a, Pixelbild()));
    // Both hold sixteen pixels; an equal count must not make them equal.
    EXPECT_FALSE(BilderGleich(Muster(2, 8), Muster(8, 2)));
}

TEST(Bild, ReadsPaletteAndBitfieldBitmaps) {
    // 2x2, 1 bit per pixel, palette black and white, bottom-up rows: 10, 01.
    std::vector<uint8_t> d = {'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0, 62,   0,    0,    0, 40,   0, 0, 0, 2,    0, 0, 0, 2, 0,
                              0,   0,   1, 0, 1, 0, 0, 0, 0, 0, 8,    0,    0,    0, 0,    0, 0, 0, 0,    0, 0, 0, 2, 0,
                              0,   0,   0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0, 0x80, 0, 0, 0, 0x40, 0, 0, 0};
    auto b = BildAusBmp(d.data(), d.size());
    ASSERT_TRUE(b);
    // The lower row comes first in the data. Its byte 0x80 has the top bit set, so its left pixel,
    // index 2, is white; 0x40 in the upper row makes index 1 white. Each row fills four bytes
    // although two bits carry pixels.
    EXPECT_EQ(b->Pixel[2], 0x00FFFFFFu);
    EXPECT_EQ(b->Pixel[3], 0u);
    EXPECT_EQ(b->Pixel[0], 0u);
    EXPECT_EQ(b->Pixel[1], 0x00FFFFFFu);
    // 1x1 top-down 16 bits with 5-6-5 masks: pure red.
    std::vector<uint8_t> e = {40, 0, 0,    0,    1, 0, 0,    0,    0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 16,   0,    3, 0, 0,
                              0,  0, 0,    0,    0, 0, 0,    0,    0,    0,    0,    0,    0, 0, 0,    0,    0, 0, 0,
                              0,  0, 0x00, 0xF8, 0, 0, 0xE0, 0x07, 0,    0,    0x1F, 0,    0, 0, 0x00, 0xF8, 0, 0};
    auto r = BildAusDib(e.data(), e.size());
    ASSERT_TRUE(r);
    // The height of -1 marks the top-down order. The pixel 0xF800 has all five red bits set, and
    // these must widen to 0xFF, not stop at 0xF8.
    EXPECT_EQ(r->Pixel[0] & 0xFFFFFF, 0xFF0000u);
}

TEST(Bild, BrokenFilesGiveNothing) {
    const Pixelbild bild = Muster(6, 5, true);
    const std::vector<std::vector<uint8_t>> gut = {BildAlsBmp(bild), BildAlsPng(bild), BildAlsJpeg(bild)};
    // The cut moves byte by byte through the first 64 bytes, where the formats keep header fields,
    // and in steps of 37 after that to limit the run time.
    for (const auto& g : gut) {
        // every truncation of a valid file is refused or decoded without reading beyond its end
        for (size_t n = 0; n < g.size(); n += (n < 64 ? 1 : 37)) {
            // A separate copy ends exactly at the cut, so a memory checker can notice a read past
            // it. Passing a shorter length for the full buffer would hide that.
            std::vector<uint8_t> kurz(g.begin(), g.begin() + static_cast<long>(n));
            auto b = BildAusDaten(kurz);
            if (b) {
                // A decoder may accept a shortened file, but the width it reports must still be
                // the real one.
                EXPECT_EQ(b->Breite, 6);
            }
        }
    }
    // hostile headers: huge sizes, offsets beyond the end, unknown depths
    auto bmp = BildAlsBmp(bild);
    // Patches a fresh copy of the valid bitmap and tells whether it still decodes, so each call
    // below tests one field alone. Offsets count from the start of the file, 14 bytes before the
    // info header, and values are little-endian. The patch must fit inside the file, as nothing
    // checks the index.
    auto mit = [&](size_t at, std::vector<uint8_t> bytes) {
        auto d = bmp;
        for (size_t i = 0; i < bytes.size(); ++i) d[at + i] = bytes[i];
        return BildAusBmp(d.data(), d.size()).has_value();
    };
    EXPECT_FALSE(mit(18, {0xFF, 0xFF, 0xFF, 0x7F}));  // width
    // This height has no positive counterpart in 32 bits, so negating it as for a top-down bitmap
    // would overflow.
    EXPECT_FALSE(mit(22, {0, 0, 0, 0x80}));           // height INT_MIN
    EXPECT_FALSE(mit(10, {0xFF, 0xFF, 0, 0}));        // pixel offset
    EXPECT_FALSE(mit(28, {7, 0}));                    // bits per pixel
    EXPECT_FALSE(mit(30, {1, 0, 0, 0}));              // run-length compression
    EXPECT_FALSE(BildAusDaten(std::vector<uint8_t>{'G', 'I', 'F', '8'}).has_value());
}

TEST(Bild, FilesByExtension) {
    const auto ordner = std::filesystem::temp_directory_path() / "tx_bild_test";
    // Accepts a directory that is already there, such as one left when a failed ASSERT ended an
    // earlier run before the removal.
    std::filesystem::create_directories(ordner);
    const Pixelbild bild = Muster(9, 4);
    for (const wchar_t* name : {L"a.bmp", L"a.PNG", L"a.jpg", L"a.jpeg"}) {
        const std::wstring pfad = (ordner / name).wstring();
        ASSERT_TRUE(BildSpeichern(bild, pfad)) << testing::PrintToString(std::wstring(name));
        auto b = BildLaden(pfad);
        ASSERT_TRUE(b);
        EXPECT_EQ(b->Breite, 9);
        EXPECT_EQ(b->Hoehe, 4);
        // The format found on reading must match the one the name asks for, including the
        // upper-case a.PNG and both JPEG spellings.
        EXPECT_EQ(b->Format, BildFormatAusEndung(pfad));
    }
    // a PNG file named .bmp is still read; an unknown extension writes the picture's own format
    const std::wstring falsch = (ordner / L"b.bmp").wstring();
    auto png = BildAlsPng(bild);
    // Written without BildSpeichern, which would choose BMP for this name. The file must be closed
    // before it is loaded, or buffered bytes could be missing.
    FILE* f = std::fopen((ordner / "b.bmp").string().c_str(), "wb");
    std::fwrite(png.data(), 1, png.size(), f);
    std::fclose(f);
    EXPECT_TRUE(BildLaden(falsch));
    const std::wstring eigen = (ordner / L"c.dat").wstring();
    ASSERT_TRUE(BildSpeichern(bild, eigen));
    EXPECT_EQ(BildLaden(eigen)->Format, BildFormat::Bmp);
    EXPECT_FALSE(BildSpeichern(Pixelbild(), eigen));
    EXPECT_FALSE(BildLaden((ordner / L"fehlt.png").wstring()));
    std::filesystem::remove_all(ordner);
}

}  // namespace

}  // namespace tx::interpreter
