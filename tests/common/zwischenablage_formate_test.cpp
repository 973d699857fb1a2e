/*
 * Checks the lookup from a clipboard format number to its name against one table, which holds both
 * ends of two number ranges that share a name.
 */
#include "common/zwischenablage_formate.h"

#include <gtest/gtest.h>

namespace tx::common {

namespace {

TEST(Zwischenablage, PredefinedFormatNames) {
    const struct {
        unsigned nummer;
        // An empty string here means that the lookup must find no name for the number.
        const wchar_t* name;
    } faelle[] = {{1, L"TEXT"},
                  {7, L"OEMTEXT"},
                  {13, L"UNICODETEXT"},
                  {15, L"HDROP"},
                  {16, L"LOCALE"},
                  {17, L"MAX"},
                  {128, L"OWNERDISPLAY"},
                  {142, L"DSPENHMETAFILE"},
                  {512, L"PRIVATE"},
                  {767, L"PRIVATE"},
                  {768, L"GDIOBJ"},
                  {1023, L"GDIOBJ"},
                  {0, L""},
                  {18, L""},
                  {49300, L""}};
    for (const auto& f : faelle) EXPECT_EQ(VordefinierterFormatname(f.nummer), f.name) << f.nummer;
}

}  // namespace

}  // namespace tx::common
