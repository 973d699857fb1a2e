// The screencast frames fuzzing found, replayed through the check of the frames' fuzz target: a damaged
// JPEG declaring 1,545 x 58,874 pixels once cost seconds and hundreds of megabytes to decode.
#include <gtest/gtest.h>

#include <chrono>

#include "fuzz/pruefungen/json.h"
#include "fuzz/pruefungen/webbild.h"
#include "fuzz/pruefungen/websocket.h"
#include "support/funde.h"

namespace tx::webmodule {

TEST(Funde, BildschirmBilderPassenInDieAnsicht) {
    const auto funde = test::Funde("webbild");
    EXPECT_FALSE(funde.empty());
    for (const auto& [name, bytes] : funde) {
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(fuzz::WebBildPruefen(bytes), "") << name;
        // Refused from its header, not decoded: far below the second the decoding took.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(300)) << name;
    }
}

// The protocol's JSON and the browser's WebSocket frames, from the inputs their fuzz targets start
// with and what they found.
TEST(Funde, ProtokollUndRahmen) {
    test::KorpusUndFundePruefen("json", fuzz::JsonPruefen);
    test::KorpusUndFundePruefen("websocket", fuzz::WebSocketPruefen);
}

}  // namespace tx::webmodule
