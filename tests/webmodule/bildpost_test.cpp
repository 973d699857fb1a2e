// The frame mailbox between the main thread and the decoding thread, and the JPEG decoder.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "interpreter/werte/bild.h"
#include "webmodule/engine/base64.h"
#include "webmodule/engine/bildpost.h"

namespace tx::webmodule {
namespace {

TEST(BildPost, JpegWirdBgrx) {
    // Four colour blocks of 16 × 16 survive JPEG within a few levels.
    std::vector<uint32_t> pixel(32 * 32);
    const uint32_t farben[4] = {0x00FF0000u, 0x0000FF00u, 0x000000FFu, 0x00FFFFFFu};
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) pixel[y * 32 + x] = farben[(y / 16) * 2 + x / 16];
    const auto jpeg = interpreter::BildAlsJpeg(interpreter::BildAusPixeln(32, 32, pixel), 95);
    const auto b = JpegZuBgrx(jpeg.data(), jpeg.size());
    ASSERT_TRUE(b);
    ASSERT_EQ(b->breite, 32);
    ASSERT_EQ(b->hoehe, 32);
    auto nahe = [](uint32_t a, uint32_t e) {
        for (int s = 0; s < 32; s += 8)
            if (std::abs(int((a >> s) & 0xFF) - int((e >> s) & 0xFF)) > 12) return false;
        return true;
    };
    for (int i = 0; i < 4; ++i) {
        const int x = (i % 2) * 16 + 8, y = (i / 2) * 16 + 8;
        EXPECT_TRUE(nahe(b->pixel[y * 32 + x], farben[i])) << std::hex << b->pixel[y * 32 + x];
    }
    EXPECT_EQ(b->pixel[0] >> 24, 0u);  // X byte clear
    EXPECT_FALSE(JpegZuBgrx(jpeg.data(), jpeg.size() / 3));
    EXPECT_FALSE(JpegZuBgrx(reinterpret_cast<const uint8_t*>("\xFF\xD8\xFF"), 3));
    const std::string b64 = Base64Kodieren(std::string(jpeg.begin(), jpeg.end()));
    EXPECT_TRUE(AuftragDekodieren({1, 1, b64}));
    EXPECT_FALSE(AuftragDekodieren({1, 1, "kein base64"}));
}

// A frame larger than the view the screencast was asked for is refused from its header; one that fits,
// or any frame when no view is given, is decoded.
TEST(BildPost, BildGroesserAlsDieAnsichtWirdNichtDekodiert) {
    const auto jpeg = interpreter::BildAlsJpeg(interpreter::BildAusPixeln(32, 24, std::vector<uint32_t>(32 * 24)), 90);
    const std::string b64 = Base64Kodieren(std::string(jpeg.begin(), jpeg.end()));
    const struct {
        int breite, hoehe;
        bool dekodiert;
    } faelle[] = {{0, 0, true}, {32, 24, true}, {800, 600, true}, {31, 24, false}, {32, 23, false}, {16, 0, false}};
    for (const auto& f : faelle) {
        EXPECT_EQ(JpegZuBgrx(jpeg.data(), jpeg.size(), f.breite, f.hoehe).has_value(), f.dekodiert)
            << f.breite << " x " << f.hoehe;
        EXPECT_EQ(AuftragDekodieren({1, 1, b64, f.breite, f.hoehe}).has_value(), f.dekodiert)
            << f.breite << " x " << f.hoehe;
    }
}

TEST(BildPost, NeuestesProSeiteAlteGenerationVerworfen) {
    BildPost post;
    post.Einwerfen({1, 1, "a"});
    post.Einwerfen({1, 1, "b"});  // replaces a
    post.Einwerfen({2, 1, "c"});
    BildAuftrag a;
    ASSERT_TRUE(post.Nehmen(a));
    EXPECT_EQ(a.base64, "b");
    post.GenerationSetzen(2, 2);  // page 2's waiting frame is now stale
    post.Einwerfen({1, 1, "d"});
    ASSERT_TRUE(post.Nehmen(a));
    EXPECT_EQ(a.base64, "d");
    EXPECT_TRUE(post.Ablegen(1, {1, {}}));
    EXPECT_FALSE(post.Ablegen(2, {1, {}}));  // decoded, but of the old generation
    EXPECT_TRUE(post.Abholen(1));
    EXPECT_FALSE(post.Abholen(1));
    EXPECT_FALSE(post.Abholen(2));
    post.Einwerfen({2, 1, "alt"});  // arrives late for the old generation
    post.Beenden();
    EXPECT_FALSE(post.Nehmen(a));
}

TEST(BildPost, ZweiThreads) {
    BildPost post;
    std::atomic<int> fertig{0};
    post.beiFertig = [&](int) { ++fertig; };
    std::thread dekodierer([&] {
        BildAuftrag a;
        while (post.Nehmen(a)) {
            FertigesBild b;
            b.generation = a.generation;
            b.bild.breite = std::stoi(a.base64);
            post.Ablegen(a.seite, std::move(b));
        }
    });
    int zuletzt[3] = {0, 0, 0};
    for (int i = 1; i <= 3000; ++i) {
        const int seite = i % 3;
        if (i % 500 == 0) post.GenerationSetzen(seite, static_cast<uint64_t>(i / 500));
        post.Einwerfen({seite, static_cast<uint64_t>(i / 500), std::to_string(i)});
        if (auto b = post.Abholen(seite)) {
            // Frames of one page come out in the order they went in, never an older one after a newer.
            EXPECT_GT(b->bild.breite, zuletzt[seite]);
            zuletzt[seite] = b->bild.breite;
        }
    }
    while (fertig.load() == 0) std::this_thread::yield();
    post.Beenden();
    dekodierer.join();
}

}  // namespace
}  // namespace tx::webmodule
