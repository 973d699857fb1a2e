// The links as a document's script sends them, unfolded into text and address lines.
#include <gtest/gtest.h>

#include "webmodule/linkliste.h"

namespace tx::webmodule {
namespace {

TEST(LinkListe, Entfalten) {
    struct Fall {
        std::wstring_view kurz;
        std::wstring_view links;
    };
    const Fall faelle[] = {
        {L"", L""},
        {L"5,0,11:Startfile:///a/b", L"Start\r\nfile:///a/b\r\n"},
        // The second address takes ten characters of the first; empty texts and a whole address again.
        {L"1,0,11:Afile:///a/b0,10,1:c0,0,1:x", L"A\r\nfile:///a/b\r\n\r\nfile:///a/c\r\n\r\nx\r\n"},
        // Texts holding the form's own characters, line breaks, tabs and quotes are taken by their length.
        {L"13,0,3:1,2,3:4:\r\n\"\t'x:y0,0,0:", L"1,2,3:4:\r\n\"\t'\r\nx:y\r\n\r\n\r\n"},
        {L"4,0,1:Gr\u00FCn\u00E4", L"Gr\u00FCn\r\n\u00E4\r\n"},
    };
    for (const Fall& f : faelle) {
        std::wstring links = L"vorher\r\n";
        EXPECT_TRUE(LinksAnhaengen(f.kurz, links));
        EXPECT_EQ(links, L"vorher\r\n" + std::wstring(f.links));
    }
}

TEST(LinkListe, AndereFormLaesstDieLinksUnveraendert) {
    for (std::wstring_view kurz :
         {L"x", L"5,0,1:Start", L"1,1,1:ab", L"1,0,1:ab2,0", L",0,0:", L"1,0,0", L"1;0;0:a", L"-1,0,0:",
          L"99999999999999999999999,0,0:a", L"0,0,99999999999999999999:", L"Start\r\nfile:///a\r\n"}) {
        std::wstring links = L"vorher";
        EXPECT_FALSE(LinksAnhaengen(kurz, links)) << std::string(kurz.begin(), kurz.end());
        EXPECT_EQ(links, L"vorher");
    }
}

}  // namespace
}  // namespace tx::webmodule
