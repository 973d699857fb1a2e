// Damaged and hostile input for the shared parsers: text decoding and line splitting, the macro
// file, the argument notation, command lines, numbers, dates and protocol texts. Each parser
// gets valid samples cut at every position and damaged with a fixed seed; it must come back
// with a result or its default, never crash or read beyond its input (the native build runs
// under ASan and UBSan), and where a writer belongs to it, reading what it wrote gives the
// same again.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "common/befehlszeile.h"
#include "common/cp1252.h"
#include "common/makrodatei.h"
#include "common/notation.h"
#include "common/protokolltext.h"
#include "common/textdatei.h"
#include "common/zahlen.h"
#include "support/makrozeilen.h"
#include "support/mutationen.h"

namespace tx::common {

namespace {

using tx::test::ByteMutierer;
using tx::test::Mutierer;

using tx::test::kTrenner;
using tx::test::Kw;
using tx::test::Lit;
using tx::test::Var;

class TempOrdner {
public:
    TempOrdner() {
        pfad_ = std::filesystem::temp_directory_path() /
                ("tx_eingaben_" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
        std::filesystem::create_directories(pfad_);
    }
    ~TempOrdner() {
        std::error_code e;
        std::filesystem::remove_all(pfad_, e);
    }
    std::wstring Datei(const std::wstring& name) const { return (pfad_ / name).wstring(); }
    void Schreiben(const std::wstring& name, const std::string& bytes) const {
        std::ofstream f(pfad_ / name, std::ios::binary | std::ios::trunc);
        f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

private:
    std::filesystem::path pfad_;
};

// --- text files ---

std::vector<std::string> TextdateiProben() {
    return {
        std::string("[QuellCode<]\r\n[0000000000]  Pause_Intervall(\x8B"
                    "5\x9B)\r\n[>QuellCode]\r\n"),
        std::string("a\rb\nc\r\n\r\n\n\rd"),
        std::string("\xEF\xBB\xBF"
                    "\xC3\xA4\xE2\x82\xAC\r\nzwei\xF0\x9F\x98\x80\n"),
        std::string("\xFF\xFE"
                    "a\0\r\0\n\0\x00\xD8"
                    "b\0",
                    12),
        std::string("\xFE\xFF"
                    "\0a\0\r\0\n\xDC\x00\0b",
                    12),
        std::string("\x81\x8D\x8F\x90\x9D\x7F\r\n\x80\x9F"),
        std::string("\xEF\xBB"),
        std::string("\r"),
    };
}

// The streamed line reader and the whole-file reader agree on every file, whatever the size
// of the pieces the streamed one reads: a CR at the end of one piece and the LF at the start of
// the next are one line end, and a line cut across pieces is one line.
TEST(EingabenTextdatei, StreamedLinesEqualTheWholeFileOnDamagedBytes) {
    TempOrdner ordner;
    ByteMutierer m(20261212);
    std::vector<std::string> faelle;
    for (const std::string& p : TextdateiProben()) {
        faelle.push_back(p);
        for (size_t n = 0; n < p.size(); ++n) faelle.push_back(p.substr(0, n));
        for (int i = 0; i < 40; ++i) faelle.push_back(m.Mutieren(p));
    }
    const std::wstring pfad = ordner.Datei(L"text.txt");
    for (const std::string& bytes : faelle) {
        ordner.Schreiben(L"text.txt", bytes);
        const auto ganz = TextDateiLesen(pfad);
        ASSERT_TRUE(ganz.has_value());
        EXPECT_EQ(*ganz, TextDekodieren(bytes));
        const std::vector<std::wstring> erwartet = ZeilenTeilen(*ganz);
        for (size_t stueck : {1u, 2u, 3u, 5u, 64u}) {
            std::vector<std::wstring> zeilen;
            ASSERT_TRUE(TextDateiZeilenDurchlaufen(
                pfad,
                [&](std::wstring_view z) {
                    zeilen.emplace_back(z);
                    return true;
                },
                stueck));
            EXPECT_EQ(zeilen, erwartet) << "piece size " << stueck << ", bytes " << testing::PrintToString(bytes);
        }
    }
}

// Text that Windows-1252 can hold comes back from the file as it was written (line ends are
// the writer's business and are left as they are). A text whose first characters are the bytes
// of a byte-order mark is left out: read back it is taken for a marked file.
TEST(EingabenTextdatei, AnsiWrittenTextReadsBackTheSame) {
    TempOrdner ordner;
    Mutierer m(7);
    const std::wstring pfad = ordner.Datei(L"ansi.txt");
    std::wstring alle;
    for (int b = 1; b < 256; ++b) alle += Cp1252Zeichen(static_cast<unsigned char>(b));
    for (const std::wstring& probe : m.Faelle({alle, L"[Texte<]\r\n\u00E4\u00F6\u00FC\u00DF\u20AC\r\n"}, 60)) {
        std::wstring text;
        for (wchar_t c : probe)
            if (Cp1252Byte(c) >= 0) text += c;
        const std::string bytes = Cp1252Encode(text);
        if (bytes.rfind("\xEF\xBB\xBF", 0) == 0 || bytes.rfind("\xFF\xFE", 0) == 0 || bytes.rfind("\xFE\xFF", 0) == 0)
            continue;
        ASSERT_TRUE(AnsiDateiSchreiben(pfad, text));
        EXPECT_EQ(TextDateiLesen(pfad), text);
    }
}

// --- the macro file ---

// A line that cannot be taken for a section tag: it does not begin with "[".
std::wstring FreieZeile(Mutierer& m, const std::wstring& grund) {
    std::wstring z = m.Mutieren(grund);
    std::wstring ohneUmbruch;
    for (wchar_t c : z)
        if (c != L'\r' && c != L'\n') ohneUmbruch += c;
    if (!ohneUmbruch.empty() && ohneUmbruch[0] == L'[') ohneUmbruch.insert(0, 1, L' ');
    return ohneUmbruch.substr(0, 300);
}

// What the editor writes it reads back: random command lines, variables, texts with line
// breaks and messages with quotes in their names, hostile characters included.
TEST(EingabenMakrodatei, EditorLayoutReadsBackWhatWasWritten) {
    Mutierer m(1101);
    for (int fall = 0; fall < 200; ++fall) {
        MakroDatei datei;
        const int zeilen = static_cast<int>(m.Zufall(6));
        for (int i = 0; i < zeilen; ++i)
            datei.QuellCode.push_back(
                FreieZeile(m, L"[0000000000]  Var_Zuweisen(" + Var(L"a") + kTrenner + Lit(L"x") + L")"));
        for (int i = 0, n = static_cast<int>(m.Zufall(4)); i < n; ++i)
            datei.Variablen.push_back(FreieZeile(m, Var(L"v")));
        for (int i = 0, n = static_cast<int>(m.Zufall(3)); i < n; ++i)
            datei.WiedergabePositionen.push_back(FreieZeile(m, L"Start"));
        for (int i = 0, n = static_cast<int>(m.Zufall(3)); i < n; ++i) {
            TMakroText text;
            text.Nummer = static_cast<int>(m.Zufall(2000)) - 1000;
            text.Name = FreieZeile(m, L"Liste");
            // The name occurs in the command lines, so that the text is written.
            datei.QuellCode.push_back(L"[0000000000]  Var_Zuweisen(" + Var(L"a") + kTrenner + text.Name + L")");
            for (int k = 0, n2 = static_cast<int>(m.Zufall(4)); k < n2; ++k)
                text.Inhalt += (k ? L"\r\n" : L"") + FreieZeile(m, L"Inhalt");
            if (m.Zufall(3) == 0) text.Inhalt += L"\r\n";
            datei.Texte.push_back(text);
        }
        for (int i = 0, n = static_cast<int>(m.Zufall(3)); i < n; ++i) {
            MakroDateiMeldung meldung;
            meldung.Name = L"x" + FreieZeile(m, L"\"Hallo\"");
            // An element text begins with its first element line, not with an empty one.
            meldung.Text =
                m.Zufall(4) == 0 ? L"" : L"Form;" + FreieZeile(m, L"1") + L"\r\nLabel;" + FreieZeile(m, L"2");
            datei.Meldungen.push_back(meldung);
        }
        datei.Codefolding = FreieZeile(m, L"3,17,");
        datei.HaltePunkte = FreieZeile(m, L",3,,17,");

        const MakroDatei gelesen = MakroDateiLesen(ZeilenTeilen(MakroDateiText(datei)), MakroLeseArt::Editor);
        EXPECT_FALSE(gelesen.Unvollstaendig);
        EXPECT_EQ(gelesen.QuellCode, datei.QuellCode);
        EXPECT_EQ(gelesen.Variablen, datei.Variablen);
        EXPECT_EQ(gelesen.WiedergabePositionen, datei.WiedergabePositionen);
        EXPECT_EQ(gelesen.Codefolding, datei.Codefolding);
        EXPECT_EQ(gelesen.HaltePunkte, datei.HaltePunkte);
        ASSERT_EQ(gelesen.Texte.size(), datei.Texte.size());
        for (size_t i = 0; i < datei.Texte.size(); ++i) {
            EXPECT_EQ(gelesen.Texte[i].Nummer, datei.Texte[i].Nummer);
            EXPECT_EQ(gelesen.Texte[i].Name, datei.Texte[i].Name);
            EXPECT_EQ(gelesen.Texte[i].Inhalt, datei.Texte[i].Inhalt);
        }
        ASSERT_EQ(gelesen.Meldungen.size(), datei.Meldungen.size());
        for (size_t i = 0; i < datei.Meldungen.size(); ++i) {
            EXPECT_EQ(gelesen.Meldungen[i].Name, datei.Meldungen[i].Name);
            EXPECT_EQ(gelesen.Meldungen[i].Text, datei.Meldungen[i].Text);
        }
    }
}

// A text whose number is written with a leading zero or a sign is closed by its closing line
// as the file writes it, in both readings, so that the next text is not taken for its content.
TEST(EingabenMakrodatei, ATextClosesByItsNumberAsWritten) {
    const struct {
        const wchar_t* nummer;
        const wchar_t* schluss;
    } faelle[] = {{L"007", L"[007>Text]"}, {L"007", L"[7>Text]"}, {L"+7", L"[+7>Text]"}, {L"7", L"[7>Text]"}};
    for (const auto& f : faelle) {
        const std::vector<std::wstring> zeilen = {L"[Texte<]", L"[Text<" + std::wstring(f.nummer) + L"]",
                                                  L"Liste",    L"a",
                                                  f.schluss,   L"[Text<8]",
                                                  L"Zwei",     L"b",
                                                  L"[8>Text]", L"[>Texte]"};
        for (auto art : {MakroLeseArt::Wiedergabe, MakroLeseArt::Editor}) {
            if (art == MakroLeseArt::Wiedergabe && std::wstring(f.schluss) == L"[7>Text]" &&
                std::wstring(f.nummer) != L"7")
                continue;  // playback knows a text by its number as written only
            const MakroDatei d = MakroDateiLesen(zeilen, art);
            ASSERT_EQ(d.Texte.size(), 2u) << testing::PrintToString(std::wstring(f.schluss));
            EXPECT_EQ(d.Texte[0].Nummer, 7);
            EXPECT_EQ(d.Texte[0].Inhalt, L"a");
            EXPECT_EQ(d.Texte[1].Name, L"Zwei");
            EXPECT_EQ(d.Texte[1].Inhalt, L"b");
        }
    }
}

// Damaged macro files in both readings: whatever is read, every command line the player
// takes is a line of the file, and the fold and breakpoint readers take what they are given.
TEST(EingabenMakrodatei, DamagedFilesGiveLinesOfTheFileOnly) {
    MakroDatei datei;
    datei.QuellCode = {L"[0000000000]  Var_Zuweisen(" + Var(L"a") + kTrenner + Lit(L"Liste") + L")",
                       L"[0000001000]  begin"};
    datei.Variablen = {Var(L"a")};
    datei.Texte = {{1, L"Liste", L"eins\r\nzwei"}};
    datei.Meldungen = {{L"M", L"Form;1"}};
    datei.Codefolding = L"1,";
    datei.HaltePunkte = L",0,";
    Mutierer m(2024);
    for (const std::wstring& text : m.Faelle({MakroDateiText(datei)}, 400)) {
        const std::vector<std::wstring> zeilen = ZeilenTeilen(text);
        for (auto art : {MakroLeseArt::Wiedergabe, MakroLeseArt::Editor}) {
            const MakroDatei d = MakroDateiLesen(zeilen, art);
            for (const std::wstring& q : d.QuellCode)
                EXPECT_NE(std::find(zeilen.begin(), zeilen.end(), q), zeilen.end());
            for (int z : CodefoldingZeilen(d.Codefolding)) (void)z;
            (void)HaltePunktGesetzt(d.HaltePunkte, 0);
        }
    }
}

// --- argument notation ---

// The text the splitter works on: the line without state characters, and unless it is a
// comment-block line the text after the first "(" without the last character.
std::wstring Arbeitstext(const std::wstring& zeile) {
    std::wstring t;
    for (wchar_t c : zeile)
        if (!IstStatusZeichen(c)) t += c;
    if (zeile.find(kZeichenKommentarBlock) != std::wstring::npos) return t;
    const size_t k = t.find(L'(');
    if (k == std::wstring::npos) return t;
    return k + 2 <= t.size() ? t.substr(k + 1, t.size() - k - 2) : std::wstring();
}

std::vector<std::wstring> NotationsProben() {
    return {
        L"[0000000000]  Pause_Intervall(" + Lit(L"5") + kTrenner + Kw(L"Sekunden") + L")",
        L"[0000000000]  Var_Zuweisen(" + Var(L"a") + kTrenner + Lit(L"x\u201A y") + kTrenner + Kw(L"leer") + L")",
        L"[0000000000]  Strings_Ersetzen(" + Var(L"t") + kTrenner + Lit(L"a\u00AC\u00A4b") + kTrenner + Lit(L"") +
            L")\u0081\u009D",
        L"[0000000000]  \u2026( Titel \u201A mit Trenner )\u008F",
        L"\u201A\u201A(\u201A)",
    };
}

// Splitting loses nothing: without trimming, the pieces joined by the separator are the text
// that was split (a separator at its very end gives no empty last piece).
TEST(EingabenNotation, SplittingKeepsEveryCharacterOfDamagedLines) {
    Mutierer m(102);
    for (const std::wstring& zeile : m.Faelle(NotationsProben(), 300)) {
        const std::wstring arbeit = Arbeitstext(zeile);
        const TStringArray teile = ParameterZerlegen(zeile, L'\u201A', false);
        std::wstring zusammen;
        for (size_t i = 0; i < teile.size(); ++i) zusammen += (i ? L"\u201A" : L"") + teile[i];
        if (zusammen.size() < arbeit.size()) zusammen += L'\u201A';
        EXPECT_EQ(zusammen, arbeit) << testing::PrintToString(zeile);
        for (const std::wstring& t : ParameterZerlegen(zeile, L'\u201A', true)) {
            EXPECT_TRUE(t.empty() ||
                        (static_cast<unsigned long>(t.front()) > 0x20 && static_cast<unsigned long>(t.back()) > 0x20));
        }
        (void)ReservierteZeichenPruefen(zeile);
        (void)ReservierteZeichenInWert(zeile);
        (void)ReservierteZeichenInListe(teile);
        const std::wstring name = BefehlsnameOderKommentar(zeile);
        EXPECT_TRUE(name == L"Kommentar" || zeile.find(name) != std::wstring::npos);
        const int anfang = BefehlsAnfang(zeile);
        EXPECT_GE(anfang, zeile.empty() ? 0 : 1);
        EXPECT_LE(anfang, static_cast<int>(zeile.size()) + 1);
        (void)BeginntMitBefehl(L"end", zeile);
    }
}

// One line of values to one field and back: line breaks become "¬¤" and return as CRLF.
// Values whose line breaks are CRLF, that hold no "¬¤" and do not end in a line break come back
// exactly; the other direction holds for fields without line breaks that do not end in "¬¤".
TEST(EingabenNotation, LineBreakJoiningRoundTrips) {
    Mutierer m(104);
    for (const std::wstring& roh :
         m.Faelle({L"a\r\nb\r\n\r\nc", L"\r\nerste", L"\u00AC\u00A4x\u00AC\u00A4\u00AC\u00A4y"}, 300)) {
        std::wstring wert;  // line breaks as CRLF, no "¬¤"
        for (size_t i = 0; i < roh.size(); ++i) {
            if (roh[i] == L'\r' || roh[i] == L'\n') {
                if (roh[i] == L'\r' && i + 1 < roh.size() && roh[i + 1] == L'\n') ++i;
                wert += L"\r\n";
            } else if (roh.compare(i, 2, L"\u00AC\u00A4") == 0) {
                ++i;
            } else {
                wert += roh[i];
            }
        }
        for (size_t p = wert.find(L"\u00AC\u00A4"); p != std::wstring::npos; p = wert.find(L"\u00AC\u00A4"))
            wert.erase(p, 2);
        const bool umbruchAmEnde = !wert.empty() && wert.back() == L'\n';
        const std::wstring feld = ZeilenumbruchWandeln(wert, 0);
        EXPECT_EQ(feld.find_first_of(L"\r\n"), std::wstring::npos);
        if (!umbruchAmEnde) {
            EXPECT_EQ(ZeilenumbruchWandeln(feld, 1), wert) << testing::PrintToString(wert);
        }

        std::wstring einzeilig;
        for (wchar_t c : roh)
            if (c != L'\r' && c != L'\n') einzeilig += c;
        const bool markeAmEnde =
            einzeilig.size() >= 2 && einzeilig.compare(einzeilig.size() - 2, 2, L"\u00AC\u00A4") == 0;
        if (!markeAmEnde) {
            EXPECT_EQ(ZeilenumbruchWandeln(ZeilenumbruchWandeln(einzeilig, 1), 0), einzeilig);
        }
        EXPECT_EQ(ZeilenumbruchWandeln(roh, 7), roh);
    }
}

// Taking delimiters off and replacing give texts made of the text's own pieces.
TEST(EingabenNotation, DelimitersAndReplacementsOnHostileTexts) {
    Mutierer m(105);
    const std::vector<std::wstring> proben = {Lit(L"x"), Kw(L"leer"), Var(L"Z\u00E4hler"), L"\"\"Name\"\"", L"aXbxc"};
    for (const std::wstring& text : m.Faelle(proben, 80)) {
        for (const std::wstring& rand : {std::wstring(L"\u2039"), std::wstring(L"\u00AB"), std::wstring(L"\""),
                                         std::wstring(L"x"), std::wstring(L"\u00B7\u00B7"), std::wstring()}) {
            for (int anzahl : {-1, 0, 1, 2}) {
                const std::wstring rest = BegrenzerEntfernen(text, rand, L"\u203A", anzahl, anzahl, anzahl != 2);
                EXPECT_NE(text.find(rest), std::wstring::npos);
            }
            EXPECT_EQ(AlleErsetzen(text, rand, rand, true), text);
            (void)AlleErsetzen(text, rand, L"\u00AC\u00A4", false);
        }
        (void)FuehrendeNullenEntfernen(text);
        (void)CheckboxStatusAusText(text);
        (void)IstTextWert(text, L"\u201A" + Var(L"a") + L"\u201A");
        (void)ZahlenVergleichen(text, L"5");
    }
}

// --- numbers, dates, times ---

// A 32-bit integer is an optional sign and decimal digits and nothing else, within range; the
// reading is compared with a plain count in 128 bits.
TEST(EingabenZahlen, IntegersOfDamagedTextsAgreeWithACountInWideArithmetic) {
    Mutierer m(120, {L"2147483647", L"2147483648", L"-2147483648", L"9223372036854775807", L"9223372036854775808", L"-",
                     L"+", L"00000000000000000000", L"1,5"});
    for (const std::wstring& text : m.Faelle({L"0000002500", L"-2147483648", L"+17", L"9223372036854775807"}, 500)) {
        std::optional<__int128> soll;
        size_t i = 0;
        bool negativ = false;
        if (i < text.size() && (text[i] == L'+' || text[i] == L'-')) negativ = text[i++] == L'-';
        if (i < text.size()) {
            __int128 n = 0;
            bool ok = true;
            for (; i < text.size() && ok; ++i) {
                if (text[i] < L'0' || text[i] > L'9')
                    ok = false;
                else if (n < (static_cast<__int128>(1) << 80))
                    n = n * 10 + (text[i] - L'0');
            }
            if (ok) soll = negativ ? -n : n;
        }
        const auto g32 = GanzzahlLesen(text);
        const bool in32 = soll && *soll >= INT32_MIN && *soll <= INT32_MAX;
        ASSERT_EQ(g32.has_value(), in32) << testing::PrintToString(text);
        if (in32) {
            EXPECT_EQ(*g32, static_cast<int32_t>(*soll));
        }
        const auto g64 = Ganzzahl64Lesen(text);
        const bool in64 = soll && *soll >= INT64_MIN && *soll <= INT64_MAX;
        ASSERT_EQ(g64.has_value(), in64) << testing::PrintToString(text);
        if (in64) {
            EXPECT_EQ(*g64, static_cast<int64_t>(*soll));
        }
    }
}

// A decimal-comma number read as a double is the number written, or nothing when it lies
// beyond the double range; numbers too small to hold are zero. The digits are counted in
// their magnitude, so that a number written with very many digits is neither taken for zero
// nor for infinity.
TEST(EingabenZahlen, FloatingPointNumbersKeepTheirMagnitude) {
    const struct {
        std::wstring text;
        std::optional<double> wert;
    } faelle[] = {
        {L"1" + std::wstring(400, L'0') + L"e-1", std::nullopt},  // 10^399: beyond the range
        {L"1" + std::wstring(400, L'0') + L"e-390", 1e10},        // many digits, small exponent
        {L"0," + std::wstring(400, L'0') + L"1", 0.0},            // 10^-401: too small, zero
        {L"0," + std::wstring(400, L'0') + L"1e395", 1e-6},
        {L"-1" + std::wstring(320, L'0'), std::nullopt},
        {L"1e-400", 0.0},
        {L"1e400", std::nullopt},
        {L"12,5e-1", 1.25},
    };
    for (const auto& f : faelle) {
        const auto wert = GleitkommazahlLesen(f.text);
        ASSERT_EQ(wert.has_value(), f.wert.has_value()) << testing::PrintToString(f.text);
        if (f.wert) {
            EXPECT_NEAR(*wert, *f.wert, std::fabs(*f.wert) * 1e-12) << testing::PrintToString(f.text);
        }
    }
    Mutierer m(121, {L"e-400", L"e400", L"E+", L",", std::wstring(330, L'9'), L"0," + std::wstring(330, L'0')});
    for (const std::wstring& text : m.Faelle({L"-12,5e-3", L"0,001", L"1e308", L"4,9E-324"}, 500)) {
        const auto wert = GleitkommazahlLesen(text);
        if (wert) {
            EXPECT_TRUE(std::isfinite(*wert));
        }
        EXPECT_EQ(IstGleitkommazahl(text), wert.has_value());
    }
}

// Dates and times read back from their own text, and damaged ones are a real day or nothing.
TEST(EingabenZahlen, DatesAndTimesOfDamagedTexts) {
    Mutierer m(122, {L"29.02.", L"31.", L"99999", L":", L".", L"24:", L"0000"});
    for (const std::wstring& text : m.Faelle({L"29.02.2024", L" 1.1.0001 ", L"31.12.9999", L"23:59:59", L"7:5"}, 400)) {
        if (const auto d = DatumLesen(text)) {
            EXPECT_GE(d->Tag, 1);
            EXPECT_LE(d->Tag, TageImMonat(d->Jahr, d->Monat));
            EXPECT_EQ(DatumLesen(DatumText(*d)), d);
        }
        if (const auto u = UhrzeitLesen(text)) {
            EXPECT_LE(u->Stunde, 23);
            EXPECT_EQ(UhrzeitLesen(UhrzeitText(*u)), u);
        }
    }
}

// --- protocol texts ---

// A received block is read within its size, whatever it holds and wherever it lies.
TEST(EingabenProtokoll, ReceivedBlocksAreReadWithinTheirSize) {
    ByteMutierer m(1234);
    const std::vector<char16_t> gueltig = CopyDataPuffer(L"KXDialog_Ergebnis\r\nWert\r\n\u00B7x\u00B7\r\n");
    const std::string probe(reinterpret_cast<const char*>(gueltig.data()), gueltig.size() * 2);
    for (int i = 0; i < 500; ++i) {
        const std::string block = i == 0 ? probe : m.Mutieren(probe);
        for (size_t versatz : {0u, 1u}) {
            // A copy of exactly the block's size, odd start included, so that ASan sees every overread.
            std::vector<char> puffer(block.size() + versatz);
            std::copy(block.begin(), block.end(), puffer.begin() + static_cast<std::ptrdiff_t>(versatz));
            for (size_t groesse : {block.size(), block.size() / 2, size_t{1}, size_t{0}}) {
                const std::wstring text = CopyDataTextLesen(puffer.data() + versatz, groesse);
                EXPECT_LE(text.size(), groesse / 2);
                EXPECT_EQ(text.find(L'\0'), std::wstring::npos);
            }
        }
    }
    EXPECT_EQ(CopyDataTextLesen(nullptr, 100), L"");
}

// Fields go into one protocol text and come back the same, line breaks inside them included.
TEST(EingabenProtokoll, FieldsRoundTripThroughTheProtocolText) {
    Mutierer m(1235);
    for (int fall = 0; fall < 300; ++fall) {
        std::vector<std::wstring> felder = {L"KXWeb_Ergebnis"};
        for (int i = 0, n = 1 + static_cast<int>(m.Zufall(4)); i < n; ++i) {
            std::wstring f = m.Mutieren(L"Zeile 1\r\nZeile 2");
            std::wstring sauber;  // CRLF as the only line break, no "¬¤", not ending in a line break
            for (size_t k = 0; k < f.size(); ++k) {
                if (f[k] == L'\r' || f[k] == L'\n') {
                    if (f[k] == L'\r' && k + 1 < f.size() && f[k + 1] == L'\n') ++k;
                    sauber += L"\r\n";
                } else if (f.compare(k, 2, L"\u00AC\u00A4") != 0 && f[k] != L'\0') {
                    sauber += f[k];
                }
            }
            for (size_t p = sauber.find(L"\u00AC\u00A4"); p != std::wstring::npos; p = sauber.find(L"\u00AC\u00A4"))
                sauber.erase(p, 2);
            while (!sauber.empty() && sauber.back() == L'\n') sauber.resize(sauber.size() - 2);
            felder.push_back(sauber.empty() ? L"x" : sauber);
        }
        const std::wstring text = ProtokollTextBauen(felder, true);
        const std::vector<char16_t> puffer = CopyDataPuffer(text);
        const std::wstring empfangen = CopyDataTextLesen(puffer.data(), puffer.size() * 2);
        const std::vector<std::wstring> zeilen = ProtokollTextZerlegen(empfangen);
        ASSERT_EQ(zeilen.size(), felder.size());
        for (size_t i = 0; i < felder.size(); ++i) EXPECT_EQ(ProtokollFeldWert(zeilen[i]), felder[i]);
    }
}

}  // namespace

}  // namespace tx::common
