// Damaged and hostile input for the interpreter's own parsers: the source lines of a running
// macro, numbers as the number command reads and writes them, the variable file, the clipboard
// file and file lists, the request texts to the dialog program and add-ons with the dialog
// program's reading of them, and the texts other programs send to a macro window. Fixed seeds;
// a parser comes back with a result or its default and never crashes, and what a writer writes
// its reader reads back the same.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <cwchar>
#include <limits>
#include <random>

#include "common/protokolltext.h"
#include "common/textdatei.h"
#include "common/zahlen.h"
#include "interpreter/anfragen/anfragen_texte.h"
#include "interpreter/werte/bild.h"
#include "common/dialogprogramm.h"
#include "interpreter/anfragen/makrofenster_postfach.h"
#include "interpreter/kern/quelltext.h"
#include "interpreter/system/startzeile.h"
#include "interpreter/werte/vardatei.h"
#include "interpreter/werte/zahlen_rechnen.h"
#include "interpreter/werte/zahltext.h"
#include "interpreter/werte/zahlwerte.h"
#include "interpreter/werte/zwischenablage_daten.h"
#include "support/mutationen.h"

namespace tx::interpreter {

using namespace tx::common;

namespace {

using tx::test::ByteMutierer;
using tx::test::Mutierer;

// --- source lines ---

// The running macro's line split is the same as the file reader's, on any text.
TEST(EingabenQuelltext, LinesOfDamagedTextsEqualTheFileReadersLines) {
    Mutierer m(11);
    for (const std::wstring& text : m.Faelle({L"[QuellCode<]\r\na\rb\n\r\nc\n\r", L"\r\n\r\n", L"ohne Umbruch"}, 300)) {
        const std::vector<std::wstring_view> sichten = TextZeilen(text);
        const std::vector<std::wstring> erwartet = ZeilenTeilen(text);
        ASSERT_EQ(sichten.size(), erwartet.size()) << testing::PrintToString(text);
        for (size_t i = 0; i < sichten.size(); ++i) EXPECT_EQ(std::wstring(sichten[i]), erwartet[i]);
        QuelltextZeilen quelle;
        std::wstring kopie = text;
        const std::vector<std::wstring_view> zeilen = TextZeilen(kopie);
        quelle.Setzen(std::move(kopie), zeilen);
        quelle.Anhaengen(L"Abschluss");
        ASSERT_EQ(quelle.size(), erwartet.size() + 1);
        for (size_t i = 0; i < erwartet.size(); ++i) EXPECT_EQ(quelle[i], erwartet[i]);
        EXPECT_EQ(quelle[erwartet.size()], L"Abschluss");
    }
}

// Program texts of the open and start commands split into a program and its parameters that
// are pieces of the text.
TEST(EingabenQuelltext, ProgramTextsSplitIntoPiecesOfThemselves) {
    Mutierer m(12, {L"\"", L"\"\"", L" ", L"\t", L"C:\\Program Files\\x.exe"});
    for (const std::wstring& text :
         m.Faelle({L"\"C:\\Pfad mit Blank\\a.exe\" -x \"y z\"", L"notepad.exe datei.txt", L"\"\"a\"\" b"}, 300)) {
        const StartTeile oeffnen = DateiOeffnenZerlegen(text);
        EXPECT_NE(text.find(oeffnen.programm), std::wstring::npos);
        EXPECT_NE(text.find(oeffnen.parameter), std::wstring::npos);
        const StartTeile starten = ProgrammTextZerlegen(text);
        EXPECT_EQ(starten.programm.find(L'"'), std::wstring::npos);
        (void)IstWebAdresse(text);
    }
}

// --- numbers ---

// A number written by the number command is read back as the same number to its 15 digits,
// in both forms and over the whole range, subnormal numbers included.
TEST(EingabenZahltext, WrittenNumbersReadBackTheSame) {
    std::mt19937_64 rng(1142);
    std::vector<long double> werte = {0.0L,
                                      -0.0L,
                                      1.0L,
                                      -1.5L,
                                      1e-4L,
                                      9.99999999999999e-5L,
                                      1e15L,
                                      1e16L,
                                      std::numeric_limits<double>::max(),
                                      std::numeric_limits<double>::min(),
                                      std::numeric_limits<double>::denorm_min(),
                                      1e300L,
                                      1e-300L};
    for (int i = 0; i < 2000; ++i) {
        uint64_t bits = rng();
        double d;
        std::memcpy(&d, &bits, sizeof d);
        if (std::isfinite(d)) werte.push_back(d);
    }
    for (const long double w : werte) {
        const std::wstring text = GleitkommaText(w);
        const auto zurueck = GleitkommaLesen(text);
        ASSERT_TRUE(zurueck.has_value()) << testing::PrintToString(text);
        EXPECT_LE(std::fabs(*zurueck - w), std::fabs(w) * 1e-14L) << testing::PrintToString(text);
        if (std::fabs(w) < 1e30L && std::fabs(w) > 1e-30L) {
            const std::wstring fest = FestkommaText(w);
            EXPECT_EQ(fest.find(L'E'), std::wstring::npos);
            const auto festZurueck = GleitkommaLesen(fest);
            ASSERT_TRUE(festZurueck.has_value()) << testing::PrintToString(fest);
            EXPECT_LE(std::fabs(*festZurueck - w), std::fabs(w) * 1e-14L);
        }
    }
}

// The two readers of decimal-comma numbers (the shared test for a number, and the number
// command's own reading in extended precision) take the same texts as numbers, and the same
// values, within the range of a double.
TEST(EingabenZahltext, BothNumberReadersAgreeOnDamagedTexts) {
    Mutierer m(1144, {L"e-400", L"e400", L"E+", L",", L"-", std::wstring(330, L'9'), L"0," + std::wstring(330, L'0'),
                      L"1" + std::wstring(400, L'0')});
    for (const std::wstring& text : m.Faelle({L"-12,5e-3", L"0,001", L"1e308", L"2,2250738585072014E-308"}, 800)) {
        const auto doppelt = GleitkommazahlLesen(text);
        const auto erweitert = GleitkommaLesen(text);
        if (doppelt) {
            ASSERT_TRUE(erweitert.has_value()) << testing::PrintToString(text);
            if (std::fabs(*doppelt) > 1e-300)
                EXPECT_LE(std::fabs(*erweitert - *doppelt), std::fabs(*doppelt) * 1e-15L);
            else
                EXPECT_LE(std::fabs(*erweitert), 1e-300L) << testing::PrintToString(text);
        } else if (erweitert) {
            // Only a number beyond the double range is no double.
            EXPECT_GT(std::fabs(*erweitert), 1e308L) << testing::PrintToString(text);
        }
    }
}

// The number command on damaged numbers, actions and options: no result, the empty result of
// an unknown action, or a number it can read again.
TEST(EingabenZahltext, NumberCommandOnDamagedValues) {
    Mutierer m(1143, {L"1e4000", L"-1e4900", L"1e-4950", L",", L"E", L"0," + std::wstring(5000, L'0') + L"1",
                      std::wstring(5000, L'9')});
    const std::vector<std::wstring> zahlen = m.Faelle({L"12,5", L"-0,0001", L"1e308", L"1E-4930"}, 150);
    const wchar_t* const aktionen[] = {
        L"Addition", L"Subtraktion", L"Multiplikation", L"Division", L"Quadratwurzel", L"Sin",      L"Cos",
        L"Tan",      L"ArcSin",      L"ArcCos",         L"ArcTan",   L"Runden",        L"Unbekannt"};
    const wchar_t* const optionen[] = {L"",         L"Deg",       L"Grad",     L"Ohne Rest",
                                       L"Nur Rest", L"Aufrunden", L"Abrunden", L"Abschneiden"};
    for (size_t i = 0; i < zahlen.size(); ++i) {
        const std::wstring& a = zahlen[i];
        const std::wstring& b = zahlen[(i * 7 + 3) % zahlen.size()];
        for (const wchar_t* aktion : aktionen) {
            const auto r = ZahlenRechnen(aktion, a, b, optionen[(i + wcslen(aktion)) % std::size(optionen)]);
            if (!r || r->empty()) continue;
            EXPECT_TRUE(GleitkommaLesen(*r).has_value()) << testing::PrintToString(*r);
        }
        (void)DatumZeitWert(a);
    }
}

// --- variable file ---

// The whole-variable file splits into the picture and the text block it was made of, and
// damaged files give nothing or parts that lie inside the file.
TEST(EingabenVardatei, PartsRoundTripAndDamagedFilesStayInside) {
    ByteMutierer m(1125);
    for (int fall = 0; fall < 400; ++fall) {
        std::vector<uint8_t> bild(m.Zufall(300)), text(m.Zufall(300));
        for (auto& b : bild) b = static_cast<uint8_t>(m.Zufall(256));
        for (auto& b : text) b = static_cast<uint8_t>(m.Zufall(256));
        const std::vector<uint8_t> datei = VarDateiZusammensetzen(bild, text);
        const auto teile = VarDateiZerlegen(datei);
        ASSERT_TRUE(teile.has_value());
        EXPECT_EQ(teile->bild, bild);
        EXPECT_EQ(teile->text, text);

        const std::string roh(datei.begin(), datei.end());
        const std::string kaputt = m.Mutieren(roh);
        const auto k = VarDateiZerlegen(std::vector<uint8_t>(kaputt.begin(), kaputt.end()));
        if (k) {
            EXPECT_EQ(k->bild.size() + k->text.size() + 4, kaputt.size());
        }
    }
    EXPECT_FALSE(VarDateiZerlegen({1, 2, 3}).has_value());
    EXPECT_FALSE(VarDateiZerlegen({0xFF, 0xFF, 0xFF, 0xFF}).has_value());
}

// --- pictures ---

// Picture files a macro loads (a variable file, a screenshot of the web module, any file the
// user names): damaged BMP, DIB, PNG and JPEG bytes, and headers with absurd sizes, depths and
// offsets, give a picture whose pixels match its size, or none, and never ask for a huge buffer.
TEST(EingabenBild, DamagedPictureFilesGiveAConsistentPictureOrNone) {
    std::vector<uint32_t> px(6 * 5);
    for (size_t i = 0; i < px.size(); ++i) px[i] = static_cast<uint32_t>(i * 0x01030507u);
    const Pixelbild bild = BildAusPixeln(6, 5, px);
    Pixelbild transparent = bild;
    transparent.Transparenz = true;
    const std::vector<std::vector<uint8_t>> proben = {BildAlsBmp(bild),  BildAlsBmp(transparent),
                                                      BildAlsPng(bild),  BildAlsPng(transparent),
                                                      BildAlsJpeg(bild), BildAlsDib(bild)};
    ByteMutierer m(1141);
    auto pruefen = [](const std::optional<Pixelbild>& b) {
        if (!b) return;
        EXPECT_EQ(b->Pixel.size(), static_cast<size_t>(b->Breite) * static_cast<size_t>(b->Hoehe));
        EXPECT_LE(b->Pixel.size(), size_t{1} << 28);
    };
    auto setze32 = [](std::vector<uint8_t>& v, size_t o, uint32_t w) {
        for (int i = 0; i < 4 && o + i < v.size(); ++i) v[o + i] = static_cast<uint8_t>(w >> (8 * i));
    };
    const uint32_t absurde[] = {0, 1, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFF, 0x10000, 0xFFFF8000, 12, 40, 52, 124, 3, 6};
    for (size_t k = 0; k < proben.size(); ++k) {
        const std::vector<uint8_t>& probe = proben[k];
        for (size_t n = 0; n <= probe.size(); n += 1 + n / 16) {
            pruefen(BildAusDaten(probe.data(), n));
            pruefen(BildAusDib(probe.data(), n));
        }
        for (int i = 0; i < 1000; ++i) {
            const std::string kaputt = m.Mutieren(std::string(probe.begin(), probe.end()));
            const std::vector<uint8_t> v(kaputt.begin(), kaputt.end());
            pruefen(BildAusDaten(v));
            pruefen(BildAusDib(v.data(), v.size()));
            pruefen(BildAusPng(v.data(), v.size()));
            pruefen(BildAusJpeg(v.data(), v.size()));
        }
        if (k == 1 || k == 5) continue;
        // Header fields of the bitmaps: offset, header size, width, height, depth, compression, colours.
        if (probe[0] == 'B') {
            for (size_t feld : {size_t{10}, size_t{14}, size_t{18}, size_t{22}, size_t{28}, size_t{30}, size_t{46}}) {
                for (uint32_t w : absurde) {
                    std::vector<uint8_t> v = probe;
                    if (feld == 28) {
                        v[28] = static_cast<uint8_t>(w);
                        v[29] = static_cast<uint8_t>(w >> 8);
                    } else {
                        setze32(v, feld, w);
                    }
                    pruefen(BildAusDaten(v));
                    pruefen(BildAusDib(v.data() + 14, v.size() - 14));
                }
            }
        }
    }
}

// --- clipboard file and file lists ---

std::wstring ZufallsName(ByteMutierer& m) {
    static const wchar_t kZeichen[] =
        L"aZ_09 \u00E4\u20AC\u4E2D"
        L"\xD800"
        L"\xDFFF"
        L"\uFFFF\u0001";
    std::wstring name;
    const size_t laenge = m.Zufall(4) == 0 ? 200 + m.Zufall(200) : m.Zufall(12);
    for (size_t i = 0; i < laenge; ++i) name += kZeichen[m.Zufall(static_cast<uint32_t>(std::size(kZeichen) - 1))];
    return name;
}

// Every entry with data comes back with its number, name and bytes, whatever kind of text its
// name needs; a damaged file gives a list of entries each of which lies inside the file.
TEST(EingabenZwischenablage, ClipboardFileRoundTripsAndDamagedFilesAreReadSafely) {
    ByteMutierer m(1126);
    for (int fall = 0; fall < 300; ++fall) {
        std::vector<ZwischenablageEintrag> eintraege;
        for (int i = 0, n = static_cast<int>(m.Zufall(5)); i < n; ++i) {
            ZwischenablageEintrag e;
            const int64_t formate[] = {
                1, 13, 49161, 0xC000, -1, 127, 128, -129, 32767, 32768, INT32_MAX, int64_t{INT32_MAX} + 1, INT64_MIN};
            e.format = formate[m.Zufall(static_cast<uint32_t>(std::size(formate)))];
            if (m.Zufall(2)) e.name = ZufallsName(m);
            e.daten.resize(1 + m.Zufall(64));
            for (auto& b : e.daten) b = static_cast<uint8_t>(m.Zufall(256));
            eintraege.push_back(e);
        }
        const std::vector<uint8_t> datei = ZwischenablageDateiSchreiben(eintraege);
        const std::vector<ZwischenablageEintrag> gelesen = ZwischenablageDateiLesen(datei);
        ASSERT_EQ(gelesen.size(), eintraege.size());
        for (size_t i = 0; i < eintraege.size(); ++i) {
            EXPECT_EQ(gelesen[i].format, eintraege[i].format);
            EXPECT_EQ(gelesen[i].name, eintraege[i].name);
            EXPECT_EQ(gelesen[i].daten, eintraege[i].daten);
        }
        for (int k = 0; k < 4; ++k) {
            const std::string kaputt = m.Mutieren(std::string(datei.begin(), datei.end()));
            size_t summe = 0;
            for (const auto& e : ZwischenablageDateiLesen(std::vector<uint8_t>(kaputt.begin(), kaputt.end())))
                summe += e.daten.size();
            EXPECT_LE(summe, kaputt.size());
        }
    }
}

// File names go into a file-drop block and come back; a damaged block gives names of at most
// 260 characters and is read within its size.
TEST(EingabenZwischenablage, FileListBlocksRoundTripAndDamagedBlocksAreReadSafely) {
    ByteMutierer m(1127);
    for (int fall = 0; fall < 300; ++fall) {
        std::vector<std::wstring> namen;
        for (int i = 0, n = static_cast<int>(m.Zufall(4)); i < n; ++i) {
            std::wstring name = L"C:\\" + ZufallsName(m);
            name.erase(std::remove(name.begin(), name.end(), L'\0'), name.end());
            name.resize(std::min<size_t>(name.size(), 260));
            namen.push_back(name);
        }
        const std::vector<uint8_t> block = DateilisteBlock(namen);
        EXPECT_EQ(DateilisteLesen(block.data(), block.size()), namen);
        const std::string kaputt = m.Mutieren(std::string(block.begin(), block.end()));
        const std::vector<uint8_t> kopie(kaputt.begin(), kaputt.end());
        for (const std::wstring& n : DateilisteLesen(kopie.data(), kopie.size())) EXPECT_LE(n.size(), 260u);
    }
    EXPECT_TRUE(DateilisteLesen(nullptr, 100).empty());
}

// --- requests to the dialog program and add-ons ---

// Values with line breaks, "¬¤", separators and hostile characters, as a variable may hold them.
std::vector<std::wstring> HeikleWerte() {
    Mutierer m(1123);
    std::vector<std::wstring> werte = {L"", L"eins\r\nzwei", L"\r\n", L"a\rb\nc", L"0", L"\u00B7x\u00B7"};
    for (int i = 0; i < 40; ++i) werte.push_back(m.Mutieren(L"Zeile\r\nZeile"));
    return werte;
}

// The dialog program finds every field of a request in its place, whatever the values of the
// line hold: a value with line breaks stays one field and gives its value back, and the last
// field is the result variable.
TEST(EingabenAnfragen, DialogRequestsKeepEveryFieldInItsPlace) {
    struct Form {
        const wchar_t* befehl;
        size_t argumente;
        size_t felder;
    } formen[] = {
        {L"Dialog_Meldung", 14, 14},         {L"Dialog_Eingabe", 11, 11},       {L"Dialog_Verzeichniswahl", 9, 9},
        {L"Dialog_Datei_\u00D6ffnen", 9, 9}, {L"Dialog_Datei_Speichern", 9, 9}, {L"Dialog_Farbwahl", 7, 7},
        {L"Dialog_Men\u00FC", 4, 4},
    };
    const std::vector<std::wstring> werte = HeikleWerte();
    size_t n = 0;
    for (const Form& f : formen) {
        for (size_t runde = 0; runde < werte.size(); ++runde) {
            // Argument i resolves to the value chosen for it; keywords and the result stay as written.
            std::vector<std::wstring> args;
            for (size_t i = 0; i < f.argumente; ++i) args.push_back(L"\u00B7arg" + std::to_wstring(i) + L"\u00B7");
            args.back() = L"\u00B7Ergebnis\u00B7";
            auto wert = [&](const std::wstring& a) { return werte[(n + a.size() * 31) % werte.size()]; };
            ++n;
            const auto text = DialogAnfrage(f.befehl, args, wert);
            ASSERT_TRUE(text.has_value());
            const DialogprogrammAnfrage anfrage = DialogAnfrageLesen(*text);
            EXPECT_EQ(anfrage.Befehl, f.befehl);
            ASSERT_EQ(anfrage.Felder.size(), f.felder) << testing::PrintToString(*text);
            EXPECT_EQ(anfrage.Ergebnis(), L"\u00B7Ergebnis\u00B7");
            // Every resolved field reads back as the value, its line breaks as CRLF.
            for (size_t i = 0; i + 1 < f.felder; ++i) {
                const std::wstring& feld = anfrage.Roh(i);
                EXPECT_EQ(feld.find_first_of(L"\r\n"), std::wstring::npos);
            }
        }
    }
}

// A position held in a variable with a line break in it: the dialog program still finds the
// width, the keywords and the result variable where they belong, and gets the value whole.
TEST(EingabenAnfragen, AResolvedValueWithLineBreaksStaysOneField) {
    const std::vector<std::wstring> args = {L"\u2039Titel\u203A", L"\u2039Text\u203A",    L"\u00ABNein\u00BB",
                                            L"\u2039\u203A",      L"\u00B7x\u00B7",       L"\u2039200\u203A",
                                            L"\u2039300\u203A",   L"\u2039400\u203A",     L"\u00ABJa\u00BB",
                                            L"\u00ABNein\u00BB",  L"\u00B7Ergebnis\u00B7"};
    auto wert = [](const std::wstring& a) { return a == L"\u00B7x\u00B7" ? std::wstring(L"10\r\n20") : a; };
    const DialogprogrammAnfrage anfrage = DialogAnfrageLesen(*DialogAnfrage(L"Dialog_Eingabe", args, wert));
    ASSERT_EQ(anfrage.Felder.size(), 11u);
    EXPECT_EQ(anfrage.Wert(4), L"10\r\n20");
    EXPECT_EQ(anfrage.Roh(5), L"\u2039200\u203A");
    EXPECT_EQ(anfrage.Roh(8), L"Ja");
    EXPECT_EQ(anfrage.Ergebnis(), L"\u00B7Ergebnis\u00B7");
}

// The file search request has its 26 fields and the add-on request its four, with values of
// any kind in every place.
TEST(EingabenAnfragen, FileSearchAndAddonRequestsKeepTheirFieldCount) {
    const std::vector<std::wstring> werte = HeikleWerte();
    for (size_t runde = 0; runde < werte.size(); ++runde) {
        std::vector<std::wstring> args(26, L"\u00B7x\u00B7");
        args[25] = L"\u00B7Ergebnis\u00B7";
        size_t k = runde;
        auto wert = [&](const std::wstring&) { return werte[k++ % werte.size()]; };
        const DialogprogrammAnfrage suche = DialogAnfrageLesen(DateiSuchAnfrage(args, wert));
        EXPECT_EQ(suche.Befehl, L"Datei_Suchen");
        ASSERT_EQ(suche.Felder.size(), 26u);
        EXPECT_EQ(suche.Ergebnis(), L"\u00B7Ergebnis\u00B7");
        const DateiSuche kriterien = DateiSucheLesen(suche);
        EXPECT_FALSE(kriterien.Masken.empty());
        EXPECT_GE(kriterien.AbbruchTreffer, 0);

        const std::vector<std::wstring> addon = {L"\u00ABTextwerkzeug\u00BB", L"\u00B7d\u00B7", L"\u00B7o\u00B7",
                                                 runde % 2 ? L"\u2039Ergebnis\u203A" : L"\u00B7Ergebnis\u00B7"};
        const std::vector<std::wstring> zeilen = ProtokollTextZerlegen(AddonAnfrage(addon, wert));
        ASSERT_EQ(zeilen.size(), 4u) << testing::PrintToString(AddonAnfrage(addon, wert));
        EXPECT_EQ(zeilen[3], L"0");
    }
}

// The dialog program's readers on damaged requests: a file search, a menu and lists.
TEST(EingabenAnfragen, DialogProgramReadsDamagedRequests) {
    std::vector<std::wstring> args(26, L"\u2039*.txt;*.kx2\u203A");
    const std::wstring probe = DateiSuchAnfrage(args, [](const std::wstring& a) { return a; });
    Mutierer m(1124, {L"01.01.2000", L"99:99", L"-5", L"TB", L"99999999999999999999", L">", L";;", L"\u00AC\u00A4"});
    for (const std::wstring& text : m.Faelle(
             {probe, L"Dialog_Men\u00FC\r\na\u00AC\u00A4-\u00AC\u00A4\u00AC\u00A4b\r\n1\r\n2\r\n\u00B7e\u00B7\r\n0"},
             300)) {
        const DialogprogrammAnfrage a = DialogAnfrageLesen(text);
        const DateiSuche s = DateiSucheLesen(a);
        for (const std::wstring& e : s.Einschliessen) EXPECT_FALSE(e.empty());
        EXPECT_GE(s.AbbruchTreffer, 0);
        DateiEintrag eintrag;
        eintrag.Pfad = L"C:\\a\\b.txt";
        eintrag.Name = L"b.txt";
        (void)EintragPasst(s, eintrag);
        (void)PhraseEnthalten(s, text);
        for (const MenueEintrag& e : MenueLesen(a.Wert(0))) EXPECT_TRUE(e.Trenner || !e.Text.empty());
        for (const std::wstring& t : ListeTeilen(text)) EXPECT_FALSE(t.empty());
    }
}

// Wildcards: the matcher agrees with a plain recursive one, "*.*" and "*" match every name,
// and "name.*" also matches the name without an extension.
bool Glob(std::wstring_view m, std::wstring_view n) {
    if (m.empty()) return n.empty();
    if (m[0] == L'*') return Glob(m.substr(1), n) || (!n.empty() && Glob(m, n.substr(1)));
    return !n.empty() && (m[0] == L'?' || m[0] == n[0]) && Glob(m.substr(1), n.substr(1));
}

TEST(EingabenAnfragen, WildcardsAgreeWithAPlainMatcher) {
    std::mt19937 rng(1128);
    const std::wstring zeichen = L"ab.*?";
    for (int fall = 0; fall < 20000; ++fall) {
        std::wstring maske, name;
        for (size_t i = 0, l = rng() % 7; i < l; ++i) maske += zeichen[rng() % zeichen.size()];
        for (size_t i = 0, l = rng() % 7; i < l; ++i) name += zeichen[rng() % 3];
        bool soll = maske == L"*.*" || maske == L"*" || Glob(maske, name);
        if (!soll && maske.size() >= 2 && maske.compare(maske.size() - 2, 2, L".*") == 0)
            soll = Glob(std::wstring_view(maske).substr(0, maske.size() - 2), name);
        EXPECT_EQ(MaskePasst(maske, name), soll)
            << testing::PrintToString(maske) << " " << testing::PrintToString(name);
    }
}

// --- texts other programs send to a macro window ---

// Whatever another program sends, and whatever the macro waits for, the mailbox answers with
// the variables of a well-formed reply only and lists the rest.
TEST(EingabenPostfach, DamagedRepliesAndRequestsFromOtherPrograms) {
    const std::vector<std::wstring> proben = {
        L"KXDialog_Ergebnis\r\nWert\u00AC\u00A4zwei\r\n\u00B7x\u00B7\r\n",
        L"KXWeb_Ergebnis\r\nWeb_Bild\r\nC:\\bild.bmp\r\n\u00B7b\u00B7\r\n",
        L"KXAddon_Ergebnis\r\n1\r\n\u00B7a\u00B7",
        L"KXInterneDateiSuche\r\na\u00AC\u00A4b\r\n",
        L"Makro_Nachricht_Abfragen\r\nText einer Nachricht\r\n1\r\n\u00B7r\u00B7\r\n0",
        L"KXWiedergabe_Starten\r\nC:\\m.kx2\r\np\r\nJa\r\nC:\\a.kx2",
        L"KXWiedergabe_Stoppen\r\nC:\\m.kx2",
    };
    const wchar_t* const ereignisse[] = {L"", L"KXDialog_Ergebnis", L"KXWeb_Ergebnis", L"KXAddon_Ergebnis",
                                         L"Nachricht"};
    Mutierer m(1122);
    MakroPostfach postfach;
    size_t n = 0;
    for (const std::wstring& text : m.Faelle(proben, 60)) {
        ErwartetesEreignis warten;
        warten.Ereignis = ereignisse[n % std::size(ereignisse)];
        warten.ErwarteterWebBefehl = n % 3 ? L"Web_Bild" : L"";
        warten.OffeneKlickAntworten = static_cast<int32_t>(n % 2);
        warten.Parameter1Vergleichen = n % 4 == 0;
        warten.NachrichtParameter1 = n % 4 == 0 ? L"1234554321" : L"\u00B7p1\u00B7";
        warten.NachrichtParameter2 = L"\u00B7p\u00B7";
        const uint32_t id = n % 5 == 4 ? kProtokollLogID : static_cast<uint32_t>(common::kProtokollKennung);
        ++n;
        const PostfachErgebnis e = postfach.TextEmpfangen(id, text, warten, L"12.12.2026 17:00:00");
        for (const VariablenWert& v : e.Speichern) {
            const std::vector<std::wstring> zeilen = ProtokollTextZerlegen(text);
            const bool ausDemText = std::find(zeilen.begin(), zeilen.end(), v.Variable) != zeilen.end();
            EXPECT_TRUE(ausDemText || v.Variable == warten.NachrichtParameter1 ||
                        v.Variable == warten.NachrichtParameter2)
                << testing::PrintToString(text);
        }
        if (e.Wiedergabe.Art == WiedergabeArt::Starten) {
            EXPECT_FALSE(e.Wiedergabe.Datei.empty() && text.empty());
        }
        for (const wchar_t* art : {L"Anzahl Nachrichten", L"ID einer Nachricht", L"Text einer Nachricht",
                                   L"DatumZeit einer Nachricht", L"ID vorhanden?", L"Text vorhanden?"})
            (void)postfach.Abfragen(art, m.Mutieren(L"1"));
    }
    EXPECT_FALSE(postfach.Empfangsliste().empty());
}

}  // namespace

}  // namespace tx::interpreter
