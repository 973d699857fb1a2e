#include "shell/eingabe/systemhook.h"

#include <gtest/gtest.h>

namespace tx::shell {
namespace {

TEST(TastenName, NamesAndCodes) {
    struct Fall {
        int code;
        const wchar_t* name;
    } faelle[] = {
        {8, L"R\u00DCCK"},   {13, L"EINGABE"},    {19, L"Pause"},       {44, L"Druck,S-Abf"}, {48, L"0"},
        {57, L"9"},          {65, L"A"},          {90, L"Z"},           {91, L"WinLinks"},    {96, L"Num0"},
        {105, L"Num9"},      {110, L"Num,"},      {112, L"F1"},         {123, L"F12"},        {124, L"Code: 124"},
        {145, L"Rollen"},    {160, L"SHIFT-Links"}, {165, L"AltGr"},    {186, L"\u00FC"},     {192, L"\u00F6"},
        {219, L"\u00DF"},    {222, L"\u00E4"},    {226, L"<"},          {108, L"Code: 108"},  {0, L"Code: 0"},
        {255, L"Code: 255"}, {47, L"Code: 47"},   {-1, L"Code: -1"},
    };
    for (const Fall& f : faelle) EXPECT_EQ(TastenName(f.code), f.name) << f.code;
    int benannt = 0;
    for (int c = 0; c < 256; ++c) benannt += TastenName(c).rfind(L"Code: ", 0) != 0;
    EXPECT_EQ(benannt, 104);
}

TEST(MausDekodieren, EveryMessageNumber) {
    struct Fall {
        std::uint32_t msg;
        MausArt art;
        TMouseButton button;
        bool doppel;
    } faelle[] = {
        {0x200, MausArt::Bewegung, mbLeft, false}, {0x201, MausArt::Unten, mbLeft, false},
        {0x202, MausArt::Oben, mbLeft, false},     {0x203, MausArt::Unten, mbLeft, true},
        {0x204, MausArt::Unten, mbRight, false},   {0x205, MausArt::Oben, mbRight, false},
        {0x206, MausArt::Unten, mbRight, true},    {0x207, MausArt::Unten, mbMiddle, false},
        {0x208, MausArt::Oben, mbMiddle, false},   {0x209, MausArt::Unten, mbMiddle, true},
        {0x20A, MausArt::Rad, mbLeft, false},
        // X buttons and the horizontal wheel are no left presses that never end.
        {0x20B, MausArt::Nichts, mbLeft, false},   {0x20C, MausArt::Nichts, mbLeft, false},
        {0x20E, MausArt::Nichts, mbLeft, false},   {0x1FF, MausArt::Nichts, mbLeft, false},
        {0x2A1, MausArt::Nichts, mbLeft, false},   {0x0, MausArt::Nichts, mbLeft, false},
    };
    for (const Fall& f : faelle) {
        const MausNotiz n = MausDekodieren(f.msg);
        EXPECT_EQ(n.Art, f.art) << std::hex << f.msg;
        if (n.Art == MausArt::Unten || n.Art == MausArt::Oben) {
            EXPECT_EQ(n.Button, f.button) << std::hex << f.msg;
            EXPECT_EQ(n.Doppelklick, f.doppel) << std::hex << f.msg;
        }
    }
    int x = 0, y = 0;
    MausPunkt(static_cast<std::intptr_t>(static_cast<std::int32_t>(0x0258FFF6)), x, y);
    EXPECT_EQ(x, -10);
    EXPECT_EQ(y, 600);
}

// The state an event carries is the one the stream left, however late the event is handled.
TEST(EingabeStrom, ModifiersAndButtonsFollowTheEvents) {
    EingabeStrom s;
    s.Saeen([](int vk) { return vk == 163; });  // right Ctrl held at the start
    EXPECT_EQ(s.Taste(120, true), ssCtrl);
    EXPECT_EQ(s.Taste(163, false), ssCtrl);  // a modifier's own release still carries it
    EXPECT_EQ(s.Taste(120, true), 0);
    EXPECT_EQ(s.Taste(160, true), ssShift);
    EXPECT_EQ(s.Taste(164, true), ssShift | ssAlt);
    EXPECT_EQ(s.Taste(161, false), ssShift | ssAlt);  // the right Shift was not down: the left one is
    EXPECT_EQ(s.Taste(160, false), ssShift | ssAlt);
    EXPECT_EQ(s.Taste(65, true), ssAlt);
    EXPECT_EQ(s.Taste(18, false), ssAlt);  // an unmapped generic Alt stands for the left one
    EXPECT_EQ(s.Taste(65, false), 0);

    EXPECT_EQ(s.Maus(MausDekodieren(0x204)), ssRight);
    EXPECT_EQ(s.Maus(MausDekodieren(0x200)), ssRight);
    EXPECT_EQ(s.Taste(162, true), ssCtrl);  // keys carry no buttons
    EXPECT_EQ(s.Maus(MausDekodieren(0x201)), ssRight | ssLeft | ssCtrl);
    EXPECT_EQ(s.Maus(MausDekodieren(0x205)), ssLeft | ssCtrl);
    EXPECT_EQ(s.Maus(MausDekodieren(0x203)), ssLeft | ssCtrl | ssDouble);
    EXPECT_EQ(s.Maus(MausDekodieren(0x202)), ssCtrl);
    EXPECT_EQ(s.Maus(MausDekodieren(0x20B)), ssCtrl);  // nothing: no button changes
}

}  // namespace
}  // namespace tx::shell
