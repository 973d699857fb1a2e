// The add-on panel over a folder of add-ons and descriptions in several encodings, and the
// section reader under damaged descriptions.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>

#include "befehls_host.h"
#include "common/addon_beschreibung.h"
#include "common/cp1252.h"
#include "common/textdatei.h"
#include "common/utf8.h"
#include "panels/addons/panel_addon.h"
#include "support/makrozeilen.h"
#include "support/mutationen.h"

namespace tx::panels {

namespace {

using test::Kw;
using test::Var;
namespace fs = std::filesystem;

// Checks the add-on panel against a real folder on disk: the fixture fills it with program files,
// the test adds descriptions in several encodings, and choosing an add-on shows its description in
// memoInfo while three lists offer the entries of its sections. A second test needs no folder; it
// feeds mutated descriptions to the section reader and sends the entries found through building
// and splitting a line. Utf16 writes the byte order mark FF FE, then the low byte of each
// character before the high one, so 00FC becomes FC 00.
std::string Utf16(const std::wstring& text) {
    std::string b = "\xFF\xFE";
    for (wchar_t c : text) b += {static_cast<char>(c & 0xFF), static_cast<char>((c >> 8) & 0xFF)};
    return b;
}

class AddonOrdner : public ::testing::Test {
protected:
    fs::path ordner;
    BefehlsHost host;

    void SetUp() override {
        // The test's name is part of the path, so tests of this fixture do not share a folder.
        ordner = fs::temp_directory_path() / ("tx_addons_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                              "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Leftovers of a run that ended before TearDown would otherwise appear in the add-on list.
        fs::remove_all(ordner);
        fs::create_directories(ordner);
        for (const char* n : {"Tool.EXE", "a.exe.exe", "my.executor.exe", "x.exex", "notes.txt"}) Schreiben(n, "MZ");
        // A folder with the right ending: Ordner is missing from the list expected below, so the
        // ending alone does not make an add-on.
        fs::create_directories(ordner / "Ordner.exe");
        host.Ordner = ordner.wstring() + L"/";
        host.VariablenListe = {Var(L"v")};
    }
    void TearDown() override { fs::remove_all(ordner); }
    void Schreiben(const std::string& name, const std::string& bytes) {
        std::ofstream(ordner / name, std::ios::binary) << bytes;
    }
};

}  // namespace

// Only files ending in ".exe" are add-ons, and only that ending goes; the description is the
// name + ".info", found in any encoding; its sections give the keywords the lists offer.
TEST_F(AddonOrdner, ListenUndBeschreibungen) {
    std::vector<std::wstring> liste = AddonsAuflisten(host.Ordner);
    // A directory is listed in no fixed order. After sorting, capitals come first by character
    // code, so Tool stands before a.exe.
    std::sort(liste.begin(), liste.end());
    EXPECT_EQ(liste, (std::vector<std::wstring>{Kw(L"Tool"), Kw(L"a.exe"), Kw(L"my.executor")}));

    // UTF-8 with a byte order mark. Blanks around an entry go, but a line with text after the
    // closing mark or with a second closing mark inside gives no entry. "[Optionen] " with its
    // trailing blank ends the section before it without opening its own, so X turns up in no list.
    Schreiben("Tool.info", "\xEF\xBB\xBF" + common::Utf8Kodieren(
                                                L"Tool f\u00FCr Texte\r\n[daten]\r\n  \u00ABText\u00BB  \r\n\u00ABText\u00BB und mehr\r\n"
                                                L"\u00ABa\u00BBb\u00BB\r\n\t\u00ABZwei W\u00F6rter\u00BB\r\n[Optionen] \r\n\u00ABX\u00BB\r\n[Ergebnis]\r\n\u00ABE1\u00BB\r\n\r\n\u00ABE2\u00BB"));
    Schreiben("a.exe.info", Utf16(L"Doppelt\r\n[Daten] \r\n\u00ABnein\u00BB\r\n[Optionen]\r\n\u00ABJa\u00BB\r\n"));
    // Bare line feeds come out as CR LF in memoInfo, and the section head is found in capitals
    // too.
    Schreiben("my.executor.info", common::Cp1252Encode(L"Gr\u00F6\u00DFe\n[DATEN]\n\u00AB\u00E4\u00BB\n"));
    // A folder in the place of the description exists but cannot be read, which gives a different
    // message from a missing description.
    fs::create_directories(ordner / "Kaputt.info");

    struct Fall {
        std::wstring addon;
        std::wstring memoAnfang;
        std::vector<std::wstring> daten, optionen, ergebnis;
    };
    const std::wstring keine = L"Keine Beschreibung vorhanden.\r\nWenn das Addon nicht direkt aus der Liste gew\u00E4hlt "
                               L"wurde, kann die Beschreibung nicht geladen werden.";
    // The first three rows reach the same description: an ending or a path in the box is dropped
    // before the lookup. A variable has no description, as its value is not known here.
    const Fall faelle[] = {
        {Kw(L"Tool"), L"Tool f\u00FCr Texte\r\n[daten]", {Kw(L"Text"), Kw(L"Zwei W\u00F6rter")}, {}, {Kw(L"E1"), Kw(L"E2")}},
        {L"Tool.exe", L"Tool f\u00FCr Texte", {Kw(L"Text"), Kw(L"Zwei W\u00F6rter")}, {}, {Kw(L"E1"), Kw(L"E2")}},
        {L"C:/x/Tool", L"Tool f\u00FCr Texte", {Kw(L"Text"), Kw(L"Zwei W\u00F6rter")}, {}, {Kw(L"E1"), Kw(L"E2")}},
        {Kw(L"a.exe"), L"Doppelt\r\n[Daten] ", {}, {Kw(L"Ja")}, {}},
        {Kw(L"my.executor"), L"Gr\u00F6\u00DFe\r\n[DATEN]", {Kw(L"\u00E4")}, {}, {}},
        {L"Kaputt", L"Die Beschreibung konnte nicht geladen werden.", {}, {}, {}},
        {Var(L"v"), keine, {}, {}, {}},
        {L"", keine, {}, {}, {}},
    };
    const auto& b = AddonsBeschreibung();
    for (const Fall& f : faelle) {
        PanelState st = Anfangszustand(b);
        EXPECT_EQ(st.Wert(L"memoInfo"), L"Beschreibung (falls vorhanden)");
        st.Setzen(L"cmbxAddon", f.addon);
        // Called by hand after the value is set; this is the step that loads the description into
        // memoInfo.
        b.Geaendert(L"cmbxAddon", st, host);
        EXPECT_TRUE(st.Wert(L"memoInfo").starts_with(f.memoAnfang)) << testing::PrintToString(st.Wert(L"memoInfo"));
        // The lists put the host's variables after the entries of the description, so even an
        // empty section offers v.
        const auto mitVar = [](std::vector<std::wstring> l) {
            l.push_back(Var(L"v"));
            return l;
        };
        EXPECT_EQ(ListeFuellen(b, L"cmbxDaten", st, host), mitVar(f.daten));
        EXPECT_EQ(ListeFuellen(b, L"cmbxOptionen", st, host), mitVar(f.optionen));
        EXPECT_EQ(ListeFuellen(b, L"cmbxErgebnis", st, host), mitVar(f.ergebnis));
    }
    // Read back, a plain name goes back into the box and leads to its description.
    const PanelState st = [&] {
        PanelState s = Anfangszustand(b);
        ZeileLesen(b, LadeArgumente(b, test::Zeile(b.Befehl, {L"\u2039Tool\u203A", L"", L"", L""})), host, s);
        return s;
    }();
    EXPECT_EQ(st.Wert(L"cmbxAddon"), L"Tool");
    EXPECT_TRUE(AddonBeschreibung(host.Ordner, st.Wert(L"cmbxAddon")).starts_with(L"Tool f\u00FCr Texte"));
    // The description follows an edited file: longer, then as long but with a newer time.
    Schreiben("Tool.info", "Neu beschrieben");
    EXPECT_EQ(AddonBeschreibung(host.Ordner, L"Tool"), L"Neu beschrieben");
    const auto zeit = fs::last_write_time(ordner / "Tool.info");
    Schreiben("Tool.info", "Neu geschrieben");
    // Both texts have 15 characters, so the size does not give the change away. The time is moved
    // on by two seconds because a quick second write could otherwise carry the same time as the
    // first.
    fs::last_write_time(ordner / "Tool.info", zeit + std::chrono::seconds(2));
    EXPECT_EQ(AddonBeschreibung(host.Ordner, L"Tool"), L"Neu geschrieben");
    fs::remove(ordner / "Tool.info");
    EXPECT_TRUE(AddonBeschreibung(host.Ordner, L"Tool").starts_with(L"Keine Beschreibung vorhanden."));
    // A folder that cannot be listed gives the variables alone.
    host.Ordner = (ordner / "fehlt").wstring() + L"/";
    EXPECT_EQ(ListeFuellen(b, L"cmbxAddon", st, host), std::vector<std::wstring>{Var(L"v")});
}

// Whatever a description holds, the reader ends, and every entry it offers goes into a line and
// comes out of the splitter unchanged.
TEST(AddonAbschnitt, BeschaedigteBeschreibungen) {
    const std::vector<std::wstring> proben = {
        L"Text\r\n[Daten]\r\n\u00ABA\u00BB\r\n  \u00ABB c\u00BB\t\r\n[Optionen]\r\n\u00ABX\u00BB\r\n\u00ABY\u00BB",
        L"[daten]\n\u00AB\u201A\u00BB\n\u00AB\u00BB\n[x\n\u00ABa\u00B7b\u00BB\n\u00ABok\u00BB]\n[Ergebnis]\n\u00ABE\u00BB",
    };
    BefehlsHost host;
    const auto& b = AddonsBeschreibung();
    for (uint32_t seed : {1u, 2u, 3u}) {
        test::Mutierer m(seed);
        for (const std::wstring& text : m.Faelle(proben, 200)) {
            const std::vector<std::wstring> zeilen = common::ZeilenTeilen(text);
            for (const wchar_t* kopf : {L"[Daten]", L"[Optionen]", L"[Ergebnis]"}) {
                // A damaged text may give no entries at all; then the check is just that the
                // reader comes to an end.
                for (const std::wstring& e : common::AddonAbschnitt(zeilen, kopf)) {
                    PanelState st = Anfangszustand(b);
                    // Without an add-on the panel refuses to build, whatever the other boxes hold.
                    st.Setzen(L"cmbxAddon", L"\u00ABT\u00BB");
                    st.Setzen(L"cmbxDaten", e);
                    st.Setzen(L"cmbxOptionen", e);
                    st.Setzen(L"cmbxErgebnis", e);
                    const BauErgebnis r = BefehlErstellen(b, st, BauKontext{host, true});
                    ASSERT_TRUE(r.Ok) << testing::PrintToString(e);
                    // The entry fills three arguments, so exactly four parts must come back. A
                    // separator inside an entry would give more.
                    EXPECT_EQ(common::ParameterZerlegen(r.Text, L"\u201A", true),
                              (std::vector<std::wstring>{L"\u00ABT\u00BB", e, e, e}));
                }
            }
        }
    }
    // The add-on names of program files.
    struct Name {
        std::wstring datei;
        std::optional<std::wstring> name;
    };
    // ".exe" alone leaves no name once the ending is gone, so it gives no add-on rather than an
    // empty one.
    for (const Name& n : {Name{L"Tool.EXE", L"Tool"}, Name{L"a.exe.exe", L"a.exe"}, Name{L"x.exex", std::nullopt},
                          Name{L".exe", std::nullopt}, Name{L"notes.txt", std::nullopt}})
        EXPECT_EQ(common::AddonNameAusDatei(n.datei), n.name) << testing::PrintToString(n.datei);
}

}  // namespace tx::panels
