// What the command panels ask of the editor through its panel host: the questions, the named texts,
// the variable registry and the saved flag, answered from the open macro.
#include <gtest/gtest.h>

#include <deque>

#include "editor/editor_panel_host.h"
#include "editor_test_util.h"
#include "panels/ablauf/panel_block.h"
#include "panels/beschreibung/panel_beschreibung.h"
#include "panels/meldungen/panel_meldung.h"
#include "panels/variablen/panel_variablen.h"

namespace tx::editor {
namespace {

const std::wstring kV = L"\u00B7";

struct LeererBereich : PanelBereich {
    bool HatPanel(const std::wstring&, const std::wstring&) override { return false; }
    bool Erstellen(const std::wstring&, const std::wstring&) override { return false; }
    void Freigeben() override {}
    void Fuellen(const common::TStringArray&, int) override {}
    void VarianteSetzen(const std::wstring&) override {}
    intptr_t Tastenfeld() override { return 0; }
    void ComboBoxenEinrichten() override {}
};

std::wstring QuellCodeDatei(const std::vector<std::wstring>& quelle) {
    std::wstring t = L"[QuellCode<]\r\n";
    for (const auto& z : quelle) t += z + L"\r\n";
    return t + L"[>QuellCode]\r\n";
}

class Host : public ::testing::Test, public MemoAufbau, public Umgebung {
protected:
    void SetUp() override {
        EditorDienste d = Dienste();
        d.AddonOrdner = L"C:\\Tavolex\\Addons\\";
        editor = std::make_unique<MakroEditor>(memo, &styler, d, *this);
        ops = std::make_unique<EditorOperationen>(*editor, werte);
        lader = std::make_unique<BefehlsDetailsLader>(memo, bereich, werte);
        host = std::make_unique<EditorPanelHost>(*editor, *ops, *lader, werte);
        host->Frage = [this](const panels::PanelFrage& f) {
            gefragt.push_back(f);
            if (panelAntworten.empty()) return panels::PanelAntwort{L"Abbrechen", L""};
            panels::PanelAntwort a = panelAntworten.front();
            panelAntworten.pop_front();
            return a;
        };
        host->NachAenderung = [this] { ++nachAenderung; };
        dateien[kA] =
            QuellCodeDatei({Z(L"Var_Zuweisen(" + kV + L"z" + kV + L"\u201A 1)"),
                            Z(L"Tastatur_Text_Senden(" + kV + L"z" + kV + L"\u201A 0)"), Z(L"Pause_Intervall(1)")});
        ASSERT_TRUE(editor->MakroLaden(kA, L""));
        editor->VariableRegistrieren(kV + L"z" + kV);
        ASSERT_TRUE(editor->Aktiv().Gespeichert);
    }

    panels::PanelEinstellungen werte;
    LeererBereich bereich;
    std::unique_ptr<MakroEditor> editor;
    std::unique_ptr<EditorOperationen> ops;
    std::unique_ptr<BefehlsDetailsLader> lader;
    std::unique_ptr<EditorPanelHost> host;
    std::deque<panels::PanelAntwort> panelAntworten;
    std::vector<panels::PanelFrage> gefragt;
    int nachAenderung = 0;
};

}  // namespace

// "Neu", "Umbenennen" and "Löschen" of Var_Verwalten change the macro shown: its registry, its text for
// a rename, its saved flag and the status.
TEST_F(Host, VariablenVerwaltenAendertDenMakro) {
    panelAntworten = {{L"Ok", L"z\u00E4hler\t"}};
    ASSERT_EQ(panels::VariableNeu(*host), kV + L"z\u00E4hler" + kV);
    EXPECT_EQ(gefragt.at(0).Ueberschrift, L"Neue Variable");
    EXPECT_TRUE(gefragt[0].MitEingabe && gefragt[0].MitOK && gefragt[0].MitAbbrechen);
    EXPECT_TRUE(editor->IstVariable(kV + L"z\u00E4hler" + kV));
    EXPECT_EQ(host->Variablen(), (std::vector<std::wstring>{kV + L"z" + kV, kV + L"z\u00E4hler" + kV}));
    EXPECT_FALSE(editor->Aktiv().Gespeichert);
    EXPECT_EQ(editor->SpeicherStatus(), L"ungespeichert");

    // A rename reaches every line that uses the name and repaints.
    ASSERT_TRUE(editor->Speichern());
    panelAntworten = {{L"Ok", L"y"}};
    ASSERT_EQ(panels::VariableUmbenennenFragen(*host, kV + L"z" + kV), kV + L"y" + kV);
    EXPECT_FALSE(editor->IstVariable(kV + L"z" + kV));
    EXPECT_EQ(memo.Lines().Get(0), Z(L"Var_Zuweisen(" + kV + L"y" + kV + L"\u201A 1)"));
    EXPECT_EQ(memo.Lines().Get(1), Z(L"Tastatur_Text_Senden(" + kV + L"y" + kV + L"\u201A 0)"));
    EXPECT_EQ(memo.Lines().Get(2), Z(L"Pause_Intervall(1)"));
    EXPECT_EQ(nachAenderung, 1);
    EXPECT_FALSE(editor->Aktiv().Gespeichert);

    // Löschen asks first; "Abbrechen" keeps the variable.
    EXPECT_FALSE(panels::VariableLoeschenFragen(*host, kV + L"y" + kV));
    EXPECT_TRUE(editor->IstVariable(kV + L"y" + kV));
    panelAntworten = {{L"Ok", L""}};
    EXPECT_TRUE(panels::VariableLoeschenFragen(*host, kV + L"y" + kV));
    EXPECT_FALSE(editor->IstVariable(kV + L"y" + kV));
    EXPECT_EQ(gefragt.back().Ueberschrift, L"Variable l\u00F6schen");
    EXPECT_FALSE(gefragt.back().MitEingabe);

    // The saved file declares what the registry holds.
    ASSERT_TRUE(editor->Speichern());
    EXPECT_NE(dateien[kA].find(L"[Variablen<]\r\n" + kV + L"z\u00E4hler" + kV + L"\r\n[>Variablen]"), std::wstring::npos)
        << dateien[kA];
}

// Var_Zuweisen's "Text" mode stores the memo's lines as a named text of the macro shown; the question
// about an existing name shows "Abbrechen", "Nein" and "Ja"; what is stored is written with the file.
TEST_F(Host, BenannteTexteDesMakros) {
    const auto& b = panels::VarZuweisenBeschreibung();
    const auto zustand = [&](const std::wstring& name, const std::wstring& text) {
        panels::PanelState st = panels::Anfangszustand(b);
        for (const auto& [n, w] : std::vector<std::pair<std::wstring, std::wstring>>{
                 {L"cmbxVariable", kV + L"z" + kV}, {L"rbtnEingabe", L""}, {L"rbtnText", L"1"},
                 {L"cmbxZuweisung", name}, {L"memoText", text}})
            st.Setzen(n, w);
        return st;
    };
    EXPECT_TRUE(b.VorDemEinfuegen(zustand(L"Gruss", L"\r\neins\r\n\r\nzwei"), *host));
    EXPECT_TRUE(gefragt.empty());
    EXPECT_EQ(host->TextNamen(), std::vector<std::wstring>{L"Gruss"});
    EXPECT_TRUE(host->TextVorhanden(L"GRUSS"));
    // Empty lines inside and at the start come back as they were stored.
    EXPECT_EQ(host->TextLesen(L"gruss"), (std::vector<std::wstring>{L"", L"eins", L"", L"zwei"}));
    EXPECT_EQ(editor->TextLesen(L"Gruss"), L"\r\neins\r\n\r\nzwei");
    editor->TextSpeichern(L"Geladen", L"x\r\n", false);
    EXPECT_EQ(host->TextLesen(L"Geladen"), (std::vector<std::wstring>{L"x", L""}));
    EXPECT_FALSE(editor->Aktiv().Gespeichert);

    struct Fall {
        std::wstring antwort;
        bool weiter;
        std::vector<std::wstring> text;
    };
    for (const Fall& f : {Fall{L"Nein", true, {L"", L"eins", L"", L"zwei"}},
                          Fall{L"Abbrechen", false, {L"", L"eins", L"", L"zwei"}}, Fall{L"Ja", true, {L"drei"}}}) {
        panelAntworten = {{f.antwort, L""}};
        EXPECT_EQ(b.VorDemEinfuegen(zustand(L"GRUSS", L"drei"), *host), f.weiter) << f.antwort;
        EXPECT_EQ(host->TextLesen(L"Gruss"), f.text);
        const panels::PanelFrage& frage = gefragt.back();
        EXPECT_EQ(frage.Ueberschrift, L"Text in Variable speichern");
        EXPECT_TRUE(frage.MitAbbrechen && frage.MitNein && frage.MitJa && !frage.MitOK);
    }
    EXPECT_EQ(host->TextNamen(), (std::vector<std::wstring>{L"Gruss", L"Geladen"}));

    // Typing a stored name asks nothing; choosing it asks a plain yes/no question and loads the text
    // on "Ja".
    panels::PanelState st = zustand(L"", L"");
    st.Setzen(L"cmbxZuweisung", L"Gruss");
    const size_t fragen = gefragt.size();
    panels::Aendern(b, L"cmbxZuweisung", st, *host);
    EXPECT_EQ(gefragt.size(), fragen);
    panelAntworten = {{L"Ja", L""}};
    panels::Waehlen(b, L"cmbxZuweisung", st, *host);
    EXPECT_EQ(st.Wert(L"memoText"), L"drei");
    EXPECT_FALSE(gefragt.back().MitAbbrechen);

    // Saved with the macro once a line names it.
    memo.Lines().Put(2, Z(L"Var_Zuweisen(" + kV + L"z" + kV + L"\u201A Text: \u2039Gruss\u203A)"));
    ASSERT_TRUE(editor->Speichern());
    EXPECT_NE(dateien[kA].find(L"[Texte<]\r\n[Text<0]\r\nGruss\r\ndrei\r\n[0>Text]\r\n[>Texte]"), std::wstring::npos)
        << dateien[kA];
    // Storing the same content again leaves the saved macro saved.
    host->TextSpeichern(L"Gruss", {L"drei"});
    EXPECT_TRUE(editor->Aktiv().Gespeichert);
}

// The surroundings: the add-on folder of the program, the window's dialogs and printers; with a seam
// unset, a dialog counts as cancelled, a list as empty and a question as "Abbrechen".
TEST_F(Host, UmgebungUndDialoge) {
    EXPECT_EQ(host->AddonOrdner(), L"C:\\Tavolex\\Addons\\");
    EXPECT_TRUE(host->Drucker().empty());
    EXPECT_FALSE(host->DateiSpeichernWaehlen(L"Zwischenablage speichern"));
    EXPECT_FALSE(host->SchriftWaehlen({}));
    host->Frage = nullptr;
    EXPECT_EQ(host->Fragen({.Ueberschrift = L"Neue Variable"}).Antwort, L"Abbrechen");

    std::vector<std::wstring> titel;
    host->SpeichernDialog = [&](const std::wstring& t) -> std::optional<std::wstring> {
        titel.push_back(t);
        return L"C:\\x.clp";
    };
    host->SchriftDialog = [](const panels::PanelSchrift& v) -> std::optional<panels::PanelSchrift> {
        panels::PanelSchrift s = v;
        s.Groesse = 16;
        return s;
    };
    host->DruckerListe = [] { return std::vector<std::wstring>{L"Laser", L"PDF"}; };
    EXPECT_EQ(host->DateiSpeichernWaehlen(L"Zwischenablage speichern"), L"C:\\x.clp");
    EXPECT_EQ(titel, std::vector<std::wstring>{L"Zwischenablage speichern"});
    EXPECT_EQ(host->SchriftWaehlen({.Name = L"Arial"})->Groesse, 16);
    EXPECT_EQ(host->Drucker(), (std::vector<std::wstring>{L"Laser", L"PDF"}));
}

// "Ersetzen" of a position's or a block's defining line checks the name against the lines the replace
// takes on the bottom bar's target: the name's own line may be rewritten, a name defined elsewhere is not
// defined again. Fault: the check read the caret's selection also with the bar on "Marker", and on
// "Auswahl" a lone "begin" line without the header it stands for.
TEST_F(Host, ErsetzenPrueftDenNamenAnDenZeilenDieErNimmt) {
    const std::wstring sep = L"\u201A ";
    memo.Lines().Assign({Z(L"a(1)"), Z(L"WiedergabePosition(\u00ABSetzen\u00BB" + sep + L"\u2039P\u203A)\x81"),
                         Z(L"b(1)"),
                         Z(L"WiedergabeBlock\x81(\u00ABErstellen\u00BB" + sep + L"\u2039B\u203A" + sep + L")"),
                         Z(L"begin"), Z(L"  c(1)"), Z(L"end")});
    editor->EditorAktualisieren();
    editor->PositionsmarkeRegistrieren(L"P");
    editor->WiedergabeBlockRegistrieren(L"B");
    struct Fall {
        const char* was;
        bool position, anAuswahl;
        int caret, marker;  // marker -1: none
        bool erlaubt;
    };
    const Fall faelle[] = {
        {"Position, Auswahl, eigene Zeile", true, true, 1, -1, true},
        {"Position, Auswahl, andere Zeile", true, true, 2, -1, false},
        {"Position, Marker, eigene Zeile", true, false, 2, 1, true},
        {"Position, Marker, andere Zeile", true, false, 1, 2, false},
        {"Block, Auswahl, Kopf", false, true, 3, -1, true},
        {"Block, Auswahl, begin", false, true, 4, -1, true},
        {"Block, Auswahl, andere Zeile", false, true, 0, -1, false},
        {"Block, Marker, end", false, false, 0, 6, true},
        {"Block, Marker, andere Zeile", false, false, 3, 0, false},
    };
    for (const Fall& f : faelle) {
        memo.MarkerList.Markers.Clear();
        if (f.marker >= 0) memo.MarkerList.Markers.AddMarker(f.marker, 0, L"Marker");
        editor->ZeileAnwaehlen(f.caret, true);
        const panels::PanelBeschreibung& b =
            f.position ? panels::WiedergabePositionBeschreibung() : panels::WiedergabeBlockBeschreibung();
        panels::PanelState st = panels::Anfangszustand(b);
        if (f.position) {
            st.Setzen(L"cmbxWiedergabePosition", L"P");
        } else {
            st.Setzen(L"cmbxWiedergabeBlock", L"B");
        }
        const panels::BauErgebnis e = panels::BefehlErstellen(b, st, {*host, false, f.anAuswahl});
        EXPECT_EQ(e.Ok, f.erlaubt) << f.was;
        if (!f.erlaubt)
            EXPECT_EQ(e.Meldungen,
                      std::vector<std::wstring>{f.position ? L"Es gibt schon eine WiedergabePosition mit diesem Namen."
                                                           : L"Es gibt schon einen WiedergabeBlock mit diesem Namen."})
                << f.was;
    }
}

// A titled comment block and single lines are read from the text shown.
TEST_F(Host, KommentarBlockUndZeilenAusDemText) {
    memo.Lines().Assign({Z(L"Pause_Intervall(1)"), Z(L"\u2026( Titel )"), Z(L"\u201E"), Z(L"  eins"), Z(L"\u201C"),
                         Z(L"Pause_Intervall(2)")});
    const panels::KommentarBlock b = host->KommentarBlockUm(3);
    ASSERT_TRUE(b.Gefunden);
    EXPECT_EQ(b.Kopf, Z(L"\u2026( Titel )"));
    EXPECT_EQ(b.Zeilen, std::vector<std::wstring>{Z(L"  eins")});
    EXPECT_FALSE(host->KommentarBlockUm(5).Gefunden);
    EXPECT_FALSE(host->KommentarBlockUm(6).Gefunden);
    EXPECT_EQ(host->MakroZeile(5), Z(L"Pause_Intervall(2)"));
    EXPECT_EQ(host->MakroZeile(6), L"");
}

// A message the designer deleted from the macro keeps its place with an empty name: the message
// lists of the Meldung_ panels offer only the named ones and take no "‹›" as one of them.
TEST_F(Host, GeloeschteMeldungenWerdenNichtAngeboten) {
    editor->Aktiv().Meldungen = {{L"Start", L"Form;1"}, {L"", L"Form;2"}, {L"Ende", L"Form;3"}};
    for (const panels::PanelBeschreibung* b :
         {&panels::MeldungAnzeigenBeschreibung(), &panels::MeldungSchliessenBeschreibung(),
          &panels::MeldungElementAbfragenBeschreibung(), &panels::MeldungElementAnpassenBeschreibung()}) {
        SCOPED_TRACE(testing::PrintToString(b->Befehl));
        const panels::PanelState st = panels::Anfangszustand(*b);
        EXPECT_EQ(panels::ListeFuellen(*b, L"cmbxMeldung", st, *host),
                  (std::vector<std::wstring>{L"\u2039Start\u203A", L"\u2039Ende\u203A", kV + L"z" + kV}));
        EXPECT_FALSE(panels::IstEintrag(*b, L"cmbxMeldung", st, *host, L"\u2039\u203A"));
        EXPECT_TRUE(panels::IstEintrag(*b, L"cmbxMeldung", st, *host, L"\u2039Ende\u203A"));
    }
}

}  // namespace tx::editor
