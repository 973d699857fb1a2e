/*
 * Checks the text form of dialog element records, in which a record is an opening marker, 46
 * key=value lines and a closing marker. Most tests build records or raw text, pass them through
 * ElementText and ElementTextLesen, and compare the resulting records together with the list of
 * damaged lines. Others look at the key table, the class words and the setting of single fields by
 * key. The file tests repeat the round trip on disk, where the encoding matters too. The last test
 * feeds altered texts to the reader and requires that whatever it accepted survives another write
 * and read.
 */
#include "common/elementtext.h"

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <filesystem>
#include <fstream>

#include "common/textdatei.h"
#include "support/mutationen.h"

namespace tx::common {

namespace {

// Takes the place of a line break inside a value, because a real CR or LF would end the line.
// Reading leaves the pair as it is and does not turn it back into a break.
const std::wstring kUmbruch = L"\u00AC\u00A4";  // ¬¤

// The 46 lines of a record, in field order, from (key, value) pairs.
std::wstring Block(const std::wstring& name, const std::vector<std::pair<std::wstring, std::wstring>>& werte) {
    // The name goes in as given, with no escaping, and the last line ends in CR LF too, so blocks
    // can follow one another directly.
    std::wstring t = L"[<\"" + name + L"\"]\r\n";
    for (const auto& [k, v] : werte) t += k + L"=" + v + L"\r\n";
    return t + L"[>\"" + name + L"\"]\r\n";
}

// A record with every field off its default; `n` makes the records of one list differ.
TMeldungsElement Voll(const std::wstring& klasse, int n) {
    TMeldungsElement e;
    e.Name = L"Element" + std::to_wstring(n);
    e.Klasse = klasse;
    e.Kontainer = L"Panel=1";
    e.Position = L"F\u00FCllend";
    e.AnkerLinks = e.AnkerOben = e.AnkerRechts = e.AnkerUnten = true;
    // X and Y take the two ends of the int range, so a parser that loses the sign or stops one
    // short fails the round trip.
    e.X = INT_MIN;
    e.Y = INT_MAX;
    e.Breite = -1;
    e.Hoehe = 17 + n;
    // Holds an equals sign, non-ASCII letters, the euro sign and the break pair in one value, so
    // splitting at the wrong '=' or a lossy encoding shows up.
    e.Text = L"Gr\u00FC\u00DFe = 5 \u20AC" + kUmbruch + L"zweite";
    e.RahmenStil = L"Sizeable";
    e.KanteAussen = L"Gesenkt";
    e.KanteInnen = L"Erhoben";
    e.KantenBreite = 3;
    e.IconSys = e.IconMin = e.IconMax = true;
    e.FormStil = L"Vordergrund";
    e.Ctl3D = e.Zentrieren = e.Strecken = e.Proportional = true;
    e.Schriftart = L"Tahoma";
    e.SchriftFarbe = -16777201;
    e.SchriftGroesse = 8;
    e.SchriftFett = e.SchriftKursiv = e.SchriftUnterstrichen = e.SchriftDurchgestrichen = true;
    // Written in decimal: 0xFF8040 is 255*65536 + 128*256 + 64 = 16744512, the number the expected
    // block lists.
    e.Farbe = 0xFF8040;
    e.Magnetisch = true;
    // Larger than a byte can hold; it must come back as 300, so the text form neither clamps nor
    // narrows it.
    e.Durchsichtigkeit = 300;
    e.TransparenteFarbe = -1;
    e.FensterStatus = L"Maximiert";
    e.Items = L"a" + kUmbruch + L"b=c" + kUmbruch + L"\u00E4";
    e.BildVariable = L"\u00B7bild\u00B7";
    e.Datei = L"Bilder\\x.png";
    e.NurListe = e.Checked = true;
    e.TabIndex = 2;
    e.ItemIndex = -1;
    e.Variable = L"\u00B7v\u00B7";
    e.Aktion = L"Daten in Variable speichern";
    return e;
}

// The order matters to two tests: index 1 must stay TButton for the expected block, and indices 0,
// 4 and 8 supply the samples of the last test.
const std::vector<std::wstring> kKlassenWoerter = {
    L"TformTavolexDesignerMeldung", L"TButton",   L"TPanel",     L"TLabelPanel", L"TEdit",       L"TMemo",
    L"TComboBoxNeu",                L"TListBox",  L"TImagePanel", L"TCheckBox",  L"TRadioButton",
};

TEST(ElementText, NewRecordWritesEmptyZeroAndNein) {
    const std::wstring text = ElementText({TMeldungsElement{}});
    const std::vector<std::wstring> zeilen = ZeilenTeilen(text);
    // One opening marker, 46 fields and one closing marker make 48. The final CR LF adds no empty
    // line to the result, which is why back() is the closing marker.
    ASSERT_EQ(zeilen.size(), 48u);
    EXPECT_EQ(zeilen.front(), L"[<\"\"]");
    EXPECT_EQ(zeilen.back(), L"[>\"\"]");
    EXPECT_EQ(zeilen[1], L"Name=");
    EXPECT_EQ(zeilen[5], L"AnkerLinks=Nein");
    EXPECT_EQ(zeilen[9], L"X=0");
    // The opening marker has index 0, so a field's index equals its position in the record: X is
    // the ninth field and Aktion the 46th.
    EXPECT_EQ(zeilen[46], L"Aktion=");
    EXPECT_TRUE(text.ends_with(L"\r\n"));
    EXPECT_EQ(ElementTextLesen(text).Elemente, TElementArray{TMeldungsElement{}});
}

TEST(ElementText, FullRecordPerClassWritesExpectedLinesAndReadsBackEqual) {
    TElementArray liste;
    for (size_t i = 0; i < kKlassenWoerter.size(); ++i) liste.push_back(Voll(kKlassenWoerter[i], static_cast<int>(i)));
    const std::wstring text = ElementText(liste);

    // Spells out the record with n = 1, hence Element1 and a Hoehe of 17 + 1 = 18. The literal
    // list fixes key names and field order, which a round trip alone would not notice if writer
    // and reader changed together.
    const std::wstring erwartet = Block(
        L"Element1",
        {{L"Name", L"Element1"},
         {L"Klasse", L"TButton"},
         {L"Kontainer", L"Panel=1"},
         {L"Position", L"F\u00FCllend"},
         {L"AnkerLinks", L"Ja"},
         {L"AnkerOben", L"Ja"},
         {L"AnkerRechts", L"Ja"},
         {L"AnkerUnten", L"Ja"},
         {L"X", L"-2147483648"},
         {L"Y", L"2147483647"},
         {L"Breite", L"-1"},
         {L"Hoehe", L"18"},
         {L"Text", L"Gr\u00FC\u00DFe = 5 \u20AC" + kUmbruch + L"zweite"},
         {L"RahmenStil", L"Sizeable"},
         {L"KanteAussen", L"Gesenkt"},
         {L"KanteInnen", L"Erhoben"},
         {L"KantenBreite", L"3"},
         {L"IconSys", L"Ja"},
         {L"IconMin", L"Ja"},
         {L"IconMax", L"Ja"},
         {L"FormStil", L"Vordergrund"},
         {L"Ctl3D", L"Ja"},
         {L"Zentrieren", L"Ja"},
         {L"Strecken", L"Ja"},
         {L"Proportional", L"Ja"},
         {L"Schriftart", L"Tahoma"},
         {L"SchriftFarbe", L"-16777201"},
         {L"SchriftGroesse", L"8"},
         {L"SchriftFett", L"Ja"},
         {L"SchriftKursiv", L"Ja"},
         {L"SchriftUnterstrichen", L"Ja"},
         {L"SchriftDurchgestrichen", L"Ja"},
         {L"Farbe", L"16744512"},
         {L"Magnetisch", L"Ja"},
         {L"Durchsichtigkeit", L"300"},
         {L"TransparenteFarbe", L"-1"},
         {L"FensterStatus", L"Maximiert"},
         {L"Items", L"a" + kUmbruch + L"b=c" + kUmbruch + L"\u00E4"},
         {L"BildVariable", L"\u00B7bild\u00B7"},
         {L"Datei", L"Bilder\\x.png"},
         {L"NurListe", L"Ja"},
         {L"Checked", L"Ja"},
         {L"TabIndex", L"2"},
         {L"ItemIndex", L"-1"},
         {L"Variable", L"\u00B7v\u00B7"},
         {L"Aktion", L"Daten in Variable speichern"}});
    EXPECT_NE(text.find(erwartet), std::wstring::npos) << "the button's block is not in the text";
    // The line count is the same for all classes: keys that do not apply to a class are still
    // written.
    EXPECT_EQ(ZeilenTeilen(text).size(), 48u * liste.size());

    const GelesenerElementText gelesen = ElementTextLesen(text);
    EXPECT_EQ(gelesen.Elemente, liste);
    EXPECT_TRUE(gelesen.Schaeden.empty());
}

TEST(ElementText, ReadingFollowsTheMarkersAndKeys) {
    // One input text with the change it should make to a default record. Fields the lambda leaves
    // alone are compared as well, so a stray assignment fails the case.
    struct Fall {
        const char* Was;
        std::wstring Text;
        std::function<void(TMeldungsElement&)> Erwartet;  // on a new record
        size_t Schaeden = 0;
    };
    const std::wstring auf = L"[<\"M\"]\r\n", zu = L"[>\"M\"]\r\n";
    // The 'unwahr' case first sets Checked to Ja, since false is also the default and would prove
    // nothing. In the damaged integer case 2147483648 is one above INT_MAX, so it counts as damage
    // along with 'zwei', giving 2. An empty value is damage for integers and booleans alike.
    const std::vector<Fall> faelle = {
        {"value holds '='", auf + L"Text=a=b=\r\n" + zu, [](auto& e) { e.Text = L"a=b="; }},
        {"keys out of order, twice: the later wins", auf + L"Y=4\r\nX=1\r\nX=2\r\nName=n\r\n" + zu,
         [](auto& e) {
             e.X = 2;
             e.Y = 4;
             e.Name = L"n";
         }},
        {"'1' is true", auf + L"Checked=1\r\n" + zu, [](auto& e) { e.Checked = true; }},
        {"'Wahr' is true", auf + L"Checked=Wahr\r\n" + zu, [](auto& e) { e.Checked = true; }},
        {"'richtig' is true", auf + L"Checked=richtig\r\n" + zu, [](auto& e) { e.Checked = true; }},
        {"'5' is true", auf + L"Checked=5\r\n" + zu, [](auto& e) { e.Checked = true; }},
        {"'unwahr' is false", auf + L"Checked=Ja\r\nChecked=unwahr\r\n" + zu, [](auto&) {}},
        {"text before the first block is ignored", L"X=9\r\nName=vor\r\n" + auf + L"Y=1\r\n" + zu,
         [](auto& e) { e.Y = 1; }},
        {"a key needs '=' right after it", auf + L"X =5\r\nXY=5\r\nx=5\r\nText\r\n" + zu, [](auto&) {}},
        {"markers go by prefix, the name is not compared", L"[<\"A\" egal\r\nX=3\r\n[>\"B\r\n",
         [](auto& e) { e.X = 3; }},
        {"a closed record still takes later lines", auf + zu + L"X=8\r\n", [](auto& e) { e.X = 8; }},
        {"CR and LF alone end lines too", L"[<\"M\"]\rX=1\nY=2\r\n", [](auto& e) {
             e.X = 1;
             e.Y = 2;
         }},
        // A damaged value leaves the default, is reported, and reading goes on.
        {"damaged integer", auf + L"X=zwei\r\nY=2147483648\r\nBreite=7\r\n" + zu, [](auto& e) { e.Breite = 7; }, 2},
        {"damaged boolean", auf + L"Checked=vielleicht\r\nIconSys=\r\nCtl3D=Ja\r\n" + zu,
         [](auto& e) { e.Ctl3D = true; }, 2},
        {"damaged value keeps an earlier one", auf + L"X=5\r\nX=\r\n" + zu, [](auto& e) { e.X = 5; }, 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.Was);
        const GelesenerElementText g = ElementTextLesen(f.Text);
        TMeldungsElement erwartet;
        f.Erwartet(erwartet);
        // Must stop the test on failure, because the next check indexes the first record.
        ASSERT_EQ(g.Elemente.size(), 1u);
        EXPECT_EQ(g.Elemente[0], erwartet);
        EXPECT_EQ(g.Schaeden.size(), f.Schaeden);
    }
    // The damage names its line.
    const GelesenerElementText g = ElementTextLesen(auf + L"X=1\r\nY=zwei\r\n" + zu);
    ASSERT_EQ(g.Schaeden.size(), 1u);
    // Lines count from 1 over the whole text, markers included: the opening marker is 1, X=1 is 2
    // and Y=zwei is 3.
    EXPECT_EQ(g.Schaeden[0].Zeile, 3u);
    EXPECT_EQ(g.Schaeden[0].Text, L"Y=zwei");
}

TEST(ElementText, ValueWithLineBreakIsWrittenOnOneLine) {
    TMeldungsElement e;
    e.Name = L"Memo1";
    // Mixes the break styles: CR LF has to become one pair, not two, and a lone LF here or a lone
    // CR in Items becomes one pair as well.
    e.Text = L"a\r\nb\nc";
    e.Items = L"x\ry";
    const GelesenerElementText g = ElementTextLesen(ElementText({e}));
    ASSERT_EQ(g.Elemente.size(), 1u);
    EXPECT_EQ(g.Elemente[0].Text, L"a" + kUmbruch + L"b" + kUmbruch + L"c");
    EXPECT_EQ(g.Elemente[0].Items, L"x" + kUmbruch + L"y");
    EXPECT_EQ(g.Elemente[0].X, 0);
}

TEST(ElementText, KeysAndClasses) {
    const auto tabelle = ElementSchluesselTabelle();
    ASSERT_EQ(tabelle.size(), 46u);
    EXPECT_EQ(tabelle.front().Wort, L"Name");
    EXPECT_EQ(tabelle.back().Wort, L"Aktion");
    // Key lookup is case-sensitive and returns null for an unknown word.
    EXPECT_EQ(SchluesselSuchen(L"name"), nullptr);
    ASSERT_NE(SchluesselSuchen(L"ItemIndex"), nullptr);
    EXPECT_EQ(SchluesselSuchen(L"ItemIndex")->Art, FeldArt::Ganzzahl);

    EXPECT_EQ(ElementArtAusKlasse(L"TformTavolexDesignerMeldung"), ElementArt::Formular);
    EXPECT_EQ(ElementArtAusKlasse(L"TformMakroMeldung"), ElementArt::Formular);
    EXPECT_EQ(ElementArtAusKlasse(L"TComboBoxNeu"), ElementArt::ComboBox);
    EXPECT_EQ(ElementArtAusKlasse(L"TComboBox"), std::nullopt);
    EXPECT_EQ(ElementArtAusKlasse(L"tbutton"), std::nullopt);
    // Two class words map to Formular but only this one comes back, so going through ElementArt
    // does not preserve the other word. The record keeps its class as text, which is why the full
    // round trip still compares equal.
    EXPECT_EQ(KlassenWort(ElementArt::Formular), L"TformMakroMeldung");
    EXPECT_EQ(KlassenWort(ElementArt::Image), L"TImagePanel");

    struct Zeile {
        const wchar_t* Schluessel;
        ElementArt Art;
        bool Gilt;
    };
    // Rows pair a key with an element kind it applies to or not. The lookup result is dereferenced
    // directly below, so a key must be spelled as in the table.
    const Zeile zeilen[] = {
        {L"Kontainer", ElementArt::Formular, false}, {L"Kontainer", ElementArt::Image, true},
        {L"Text", ElementArt::ListBox, false},       {L"Text", ElementArt::Label, true},
        {L"Farbe", ElementArt::Button, false},       {L"Farbe", ElementArt::CheckBox, true},
        {L"TabIndex", ElementArt::Label, false},     {L"TabIndex", ElementArt::Panel, true},
        {L"Schriftart", ElementArt::Image, false},   {L"NurListe", ElementArt::ListBox, false},
        {L"NurListe", ElementArt::ComboBox, true},   {L"Checked", ElementArt::RadioButton, true},
        {L"Durchsichtigkeit", ElementArt::Panel, false}, {L"KantenBreite", ElementArt::Panel, true},
        {L"Datei", ElementArt::Image, true},         {L"Aktion", ElementArt::Image, true},
    };
    for (const Zeile& z : zeilen) EXPECT_EQ(SchluesselGilt(*SchluesselSuchen(z.Schluessel), z.Art), z.Gilt) << z.Schluessel;
}

TEST(ElementText, FieldAccessByKey) {
    TMeldungsElement e;
    EXPECT_TRUE(FeldSetzen(e, *SchluesselSuchen(L"X"), L"-12"));
    // The whole value has to be a number; trailing characters make the call return false and leave
    // the earlier -12 in place.
    EXPECT_FALSE(FeldSetzen(e, *SchluesselSuchen(L"X"), L"12px"));
    EXPECT_EQ(e.X, -12);
    // Boolean words ignore case, unlike keys. FeldText later gives Ja, so the spelling that was
    // read is not kept.
    EXPECT_TRUE(FeldSetzen(e, *SchluesselSuchen(L"Checked"), L"WAHR"));
    EXPECT_FALSE(FeldSetzen(e, *SchluesselSuchen(L"Checked"), L"jein"));
    EXPECT_TRUE(e.Checked);
    EXPECT_EQ(FeldText(e, *SchluesselSuchen(L"Checked")), L"Ja");
    EXPECT_EQ(FeldText(e, *SchluesselSuchen(L"X")), L"-12");
}

class ExportOrdner : public ::testing::Test {
protected:
    void SetUp() override {
        // The clock count in the name keeps the directories of separate tests and runs apart.
        ordner_ = std::filesystem::temp_directory_path() /
                  ("tx_elementtext_" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
        std::filesystem::create_directories(ordner_);
    }
    // GoogleTest calls this even after a failed ASSERT has left the test body, so the directory
    // goes away then too.
    void TearDown() override { std::filesystem::remove_all(ordner_); }
    std::wstring Pfad(const std::string& name) const { return (ordner_ / name).wstring(); }
    std::filesystem::path ordner_;
};

TEST_F(ExportOrdner, ExportFileIsAnsiWithoutMarkAndImportHonoursOne) {
    TMeldungsElement e = Voll(L"TEdit", 1);
    ASSERT_TRUE(ElementDateiSchreiben(Pfad("m.txt"), {e}));
    const auto bytes = DateiBytesLesen(Pfad("m.txt"));
    ASSERT_TRUE(bytes.has_value());
    // The marker starting at byte 0 shows that no byte order mark was written.
    EXPECT_EQ(bytes->substr(0, 12), "[<\"Element1\"");
    // The bytes are those of Windows-1252: FC and DF for the two letters, 80 for the euro sign, AC
    // A4 for the break pair. The literal is split after DF because the following 'e' would
    // otherwise be taken as another hex digit.
    EXPECT_NE(bytes->find("Text=Gr\xFC\xDF" "e = 5 \x80\xAC\xA4zweite\r\n"), std::string::npos);
    auto gelesen = ElementDateiLesen(Pfad("m.txt"));
    ASSERT_TRUE(gelesen.has_value());
    EXPECT_EQ(gelesen->Elemente, TElementArray{e});

    // The same text as UTF-8 with its mark.
    {
        // Binary mode keeps the CR LF pairs as written, and the enclosing block closes the stream
        // so that the content is on disk before it is read.
        std::ofstream f(std::filesystem::path(Pfad("u.txt")), std::ios::binary);
        f << "\xEF\xBB\xBF[<\"A\"]\r\nText=\xC3\xBC\r\n[>\"A\"]\r\n";
    }
    gelesen = ElementDateiLesen(Pfad("u.txt"));
    ASSERT_TRUE(gelesen.has_value());
    ASSERT_EQ(gelesen->Elemente.size(), 1u);
    // The two bytes C3 BC must become one character, which shows that the mark switched the reader
    // to UTF-8.
    EXPECT_EQ(gelesen->Elemente[0].Text, L"\u00FC");
    EXPECT_FALSE(ElementDateiLesen(Pfad("fehlt.txt")).has_value());
}

TEST(ElementText, DamagedTextsNeverThrowAndReadBackStable) {
    TElementArray drei;
    for (int i = 0; i < 3; ++i) drei.push_back(Voll(kKlassenWoerter[static_cast<size_t>(i) * 4], i));
    // The third sample is irregular from the start: text before the first block, a field after a
    // closing marker, and a last block with an unfinished opening marker and no closing one.
    const std::vector<std::wstring> proben = {
        ElementText({Voll(L"TformTavolexDesignerMeldung", 0)}),
        ElementText(drei),
        L"vorher\r\n[<\"A\"]\r\nX=1\r\nChecked=Wahr\r\nText=a=b\r\n[>\"A\"]\r\nY=2\r\n[<\"B\r\nItems=\u00AC\u00A4\r\n",
    };
    test::Mutierer m(20261213);
    for (const std::wstring& fall : m.Faelle(proben, 150)) {
        // Declared outside the macro, which runs its statement in a block of its own, so the
        // result can be used afterwards.
        GelesenerElementText erst;
        ASSERT_NO_THROW(erst = ElementTextLesen(fall));
        // Compares records and not texts, since an altered input need not be written back the
        // same. Damaged values were already dropped in the first reading, so the second must
        // report none.
        const GelesenerElementText wieder = ElementTextLesen(ElementText(erst.Elemente));
        EXPECT_EQ(wieder.Elemente, erst.Elemente);
        EXPECT_TRUE(wieder.Schaeden.empty());
    }
}

}  // namespace

}  // namespace tx::common
