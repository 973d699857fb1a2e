#include "designer/designer_ablauf.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <map>

#include "common/textdatei.h"
#include "designer/designer_regeln.h"
#include "shell/basis/designer_fragen.h"
#include "shell/basis/nachfrage.h"

namespace tx::designer {
namespace {

using common::MakroDateiMeldung;
using common::TElementArray;
using common::TMeldungsElement;

// Two macros, as the editor holds them; the active one can change while the view is open.
struct TestHost : DesignerHost {
    std::map<int, std::vector<MakroDateiMeldung>> makros{{1, {}}, {2, {}}};
    int aktiv = 1;
    std::vector<int> ungespeichert;
    std::vector<bool> ansicht;
    int AktiverMakro() override { return aktiv; }
    std::vector<MakroDateiMeldung>* Meldungen(int m) override {
        auto it = makros.find(m);
        return it == makros.end() ? nullptr : &it->second;
    }
    std::wstring MakroPfad(int m) override { return L"C:\\m" + std::to_wstring(m) + L".txt"; }
    std::vector<std::wstring> Variablen(int) override { return {}; }
    void MakroUngespeichert(int m) override { ungespeichert.push_back(m); }
    void* EditorFenster() override { return nullptr; }
    void AnsichtZeigen(bool d) override { ansicht.push_back(d); }
};

// The form as far as the operations see it: which records have live controls, and the label.
struct TestFlaeche : DesignerFlaeche {
    bool sichtbar = false;
    size_t controls = 0;  // live element controls
    std::optional<bool> gespeichert;
    int geleert = 0;
    bool FormSichtbar() const override { return sichtbar; }
    void NodesVerbergen() override {}
    void ControlsFreigeben() override { controls = 0; }
    void NeuesFormular(TElementArray& elemente, const std::wstring& name) override {
        sichtbar = true;
        TMeldungsElement& e = elemente.emplace_back();
        e.Name = name;
        e.Klasse = std::wstring(kDesignerFormKlasse);
        e.Breite = 400;
        e.Hoehe = 200;
    }
    void MeldungAufbauen(TElementArray& elemente) override {
        sichtbar = true;
        controls = elemente.size() - 1;
    }
    void SpeicherStatusAnzeigen(bool g) override { gespeichert = g; }
    void AnsichtLeeren() override {
        ++geleert;
        sichtbar = false;
    }
};

using shell::MeldungKnopf;

// How the user leaves the program's message box, by its question: a name typed and "OK" (nothing:
// "Abbrechen"), the button of the question whether to save, the entry chosen in the choice list of
// "Meldung öffnen" and "OK"; a confirmation gets "OK". The designer's questions are asked as the program
// asks them, and the box's own rule makes the answers.
struct Antworten {
    std::deque<std::optional<std::wstring>> namen;
    std::deque<MeldungKnopf> speichern;
    std::deque<std::wstring> wahl;
    std::vector<std::wstring> texte;                // of the name prompts
    std::vector<std::vector<std::wstring>> listen;  // the choice lists shown
    std::vector<std::vector<std::wstring>> fehler;

    shell::MeldungsSchluss Schluss(const shell::MeldungsAnfrage& frage) {
        shell::MeldungsSchluss s;
        s.Knopf = MeldungKnopf::OK;
        if (frage.MitEingabe) {
            texte.push_back(frage.Text);
            const std::optional<std::wstring> n = namen.empty() ? std::nullopt : namen.front();
            if (!namen.empty()) namen.pop_front();
            if (!n) s.Knopf = MeldungKnopf::Abbrechen;
            s.Eingabe = n.value_or(L"");
        } else if (frage.MitJa) {
            s.Knopf = speichern.empty() ? MeldungKnopf::Abbrechen : speichern.front();
            if (!speichern.empty()) speichern.pop_front();
        } else if (frage.Ueberschrift == L"Meldung \u00F6ffnen") {
            listen.push_back(shell::MeldungsAuswahl(frage));
            s.Knopf = wahl.empty() ? MeldungKnopf::Abbrechen : MeldungKnopf::OK;
            if (!wahl.empty()) {
                s.Auswahl = wahl.front();
                wahl.pop_front();
            }
        }
        return s;
    }
};

class DesignerAblaufTest : public ::testing::Test {
protected:
    DesignerAblaufTest() : ablauf(host, flaeche, dienste) {
        dienste = shell::DesignerFragen();
        vorher_ = shell::MeldungsDienstSetzen([this](const shell::MeldungsAnfrage& f) { return a.Schluss(f); });
        fehlerVorher_ = shell::FehlerDienstSetzen([this](const std::wstring& ort, const std::vector<std::wstring>& z) {
            EXPECT_EQ(ort, L"MeldungsDesigner");
            a.fehler.push_back(z);
        });
        ablauf.AnsichtOeffnen();
    }
    ~DesignerAblaufTest() override {
        shell::MeldungsDienstSetzen(vorher_);
        shell::FehlerDienstSetzen(fehlerVorher_);
    }

    // A shown message with one button.
    void Start(const std::wstring& name) {
        a.namen.push_back(name);
        ablauf.NeueMeldung(false);
        TMeldungsElement b;
        b.Name = L"Button1";
        b.Klasse = L"TButton";
        b.Kontainer = name;
        ablauf.Elemente.push_back(b);
        flaeche.controls = 1;
    }

    TestHost host;
    TestFlaeche flaeche;
    DesignerDienste dienste;
    Antworten a;
    DesignerAblauf ablauf;
    shell::MeldungsDienst vorher_;
    shell::FehlerDienst fehlerVorher_;
};

TEST_F(DesignerAblaufTest, NewSaveReplaceAndDelete) {
    Start(L"Start");
    ablauf.MeldungSpeichern(L"");
    auto& meldungen = host.makros[1];
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].Name, L"Start");
    EXPECT_EQ(meldungen[0].Text, common::ElementText(ablauf.Elemente));
    EXPECT_EQ(flaeche.gespeichert, true);
    EXPECT_EQ(host.ungespeichert, std::vector<int>{1}) << "the macro's file does not hold the message yet";
    // Saving again replaces the entry.
    ablauf.Elemente[1].Breite = 99;
    ablauf.MeldungSpeichern(L"");
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_NE(meldungen[0].Text.find(L"Breite=99"), std::wstring::npos);

    // Opened again over another message, it builds the same records: the entry chosen in the box's list
    // and "OK" open it.
    const TElementArray vorher = ablauf.Elemente;
    a.speichern.push_back(MeldungKnopf::Nein);
    a.namen.push_back(L"Zweite");
    ablauf.NeueMeldung(false);
    ASSERT_EQ(ablauf.Elemente[0].Name, L"Zweite");
    a.speichern.push_back(MeldungKnopf::Nein);
    a.wahl.push_back(L"Start");
    ablauf.Oeffnen();
    EXPECT_EQ(a.listen, std::vector<std::vector<std::wstring>>{{L"Start"}});
    EXPECT_EQ(ablauf.Elemente, vorher);
    EXPECT_EQ(flaeche.controls, 1u);

    host.ungespeichert.clear();
    ablauf.Loeschen();
    EXPECT_EQ(host.ungespeichert, std::vector<int>{1});
    EXPECT_EQ(meldungen[0].Name, L"");
    ASSERT_EQ(ablauf.Elemente.size(), 1u);
    EXPECT_EQ(ablauf.Elemente[0].Name, L"TavolexMeldung");
    EXPECT_EQ(flaeche.gespeichert, true);

    // A message that was never saved is not touched by a deletion.
    flaeche.gespeichert.reset();
    ablauf.Loeschen();
    EXPECT_FALSE(flaeche.gespeichert.has_value());
    EXPECT_EQ(ablauf.Elemente[0].Name, L"TavolexMeldung");
    EXPECT_EQ(host.ungespeichert, std::vector<int>{1});
}

TEST_F(DesignerAblaufTest, NewMessageNamePrompt) {
    host.makros[1] = {{L"Abfrage", L"x"}, {L"", L"geloescht"}};
    Start(L"Start");
    // "Ja" saves the shown message first; then refused names bring the refusal text.
    a.speichern.push_back(MeldungKnopf::Ja);
    a.namen = {L"a b", L"button1", L"ABFRAGE", L"Node3", L"Zweite"};
    ablauf.NeueMeldung(false);
    ASSERT_EQ(a.texte.size(), 6u);
    EXPECT_EQ(a.texte[1], L"Geben Sie einen Namen f\u00FCr die neue Meldung an:");
    for (size_t i = 2; i < 6; ++i) EXPECT_NE(a.texte[i].find(L"bereits vergeben"), std::wstring::npos) << i;
    ASSERT_EQ(ablauf.Elemente.size(), 1u);
    EXPECT_EQ(ablauf.Elemente[0].Name, L"Zweite");
    // "Start" was saved by the "Ja", the other message kept its text.
    ASSERT_EQ(host.makros[1].size(), 3u);
    EXPECT_EQ(host.makros[1][0].Text, L"x");
    EXPECT_EQ(host.makros[1][2].Name, L"Start");

    // "Abbrechen" to the save question changes nothing.
    a.speichern.push_back(MeldungKnopf::Abbrechen);
    ablauf.NeueMeldung(false);
    EXPECT_EQ(ablauf.Elemente[0].Name, L"Zweite");
}

TEST_F(DesignerAblaufTest, CancelledPromptsLeaveNoReleasedControlInTheList) {
    Start(L"Start");
    // A refused name releases the controls; "Abbrechen" at the repeated prompt leaves no message.
    a.speichern.push_back(MeldungKnopf::Nein);
    a.namen = {L"1x", std::nullopt};
    ablauf.NeueMeldung(false);
    EXPECT_TRUE(ablauf.Elemente.empty());
    EXPECT_FALSE(flaeche.sichtbar);
    ablauf.MeldungSpeichern(L"");
    EXPECT_TRUE(host.makros[1].empty());

    Start(L"Start");
    a.speichern.push_back(MeldungKnopf::Nein);
    dienste.DateiOeffnen = [](const std::wstring&) { return std::optional<std::wstring>(); };
    ablauf.Importieren();
    EXPECT_TRUE(ablauf.Elemente.empty());
    EXPECT_EQ(flaeche.controls, 0u);
    EXPECT_FALSE(flaeche.sichtbar);
}

TEST_F(DesignerAblaufTest, SavesIntoTheMacroTheViewWasOpenedFor) {
    Start(L"Start");
    // A file opened while the view is open becomes the active tab.
    host.aktiv = 2;
    ablauf.MeldungSpeichern(L"");
    EXPECT_EQ(host.makros[1].size(), 1u);
    EXPECT_TRUE(host.makros[2].empty());
    // The macro closed meanwhile: nothing is saved, and the user is told.
    host.makros.erase(1);
    flaeche.gespeichert.reset();
    host.ungespeichert.clear();
    ablauf.MeldungSpeichern(L"");
    EXPECT_FALSE(flaeche.gespeichert.has_value());
    EXPECT_TRUE(host.ungespeichert.empty());
    EXPECT_EQ(a.fehler.size(), 1u);
}

TEST_F(DesignerAblaufTest, RenameMessageAndElement) {
    host.makros[1] = {{L"Abfrage", L"x"}};
    Start(L"Start");
    ablauf.MeldungSpeichern(L"");
    a.namen = {L"Abfrage", L"Button1", L"Neu"};
    host.ungespeichert.clear();
    EXPECT_EQ(ablauf.Umbenennen(0), L"Neu");
    EXPECT_EQ(host.ungespeichert, std::vector<int>{1}) << "the stored message has a new name";
    EXPECT_EQ(a.texte.size(), 4u);
    EXPECT_EQ(host.makros[1][1].Name, L"Neu");
    EXPECT_EQ(host.makros[1][0].Name, L"Abfrage");
    // An element may take a name another message has; not one of its own message.
    a.namen = {L"start", L"Abfrage"};
    EXPECT_EQ(ablauf.Umbenennen(1), L"Abfrage");
    a.namen = {std::nullopt};
    EXPECT_EQ(ablauf.Umbenennen(1), std::nullopt);
}

TEST_F(DesignerAblaufTest, OpenReportsDamageAndExportImportRoundTrip) {
    host.makros[1] = {{L"Kaputt", L"[<\"K\"]\r\nName=K\r\nKlasse=TformTavolexDesignerMeldung\r\nX=zwei\r\n[>\"K\"]\r\n"
                                  L"[<\"B\"]\r\nName=K\r\nKlasse=TButton\r\nBreite=75\r\n[>\"B\"]\r\n"}};
    ablauf.MeldungOeffnen(L"Kaputt");
    ASSERT_EQ(ablauf.Elemente.size(), 2u);
    EXPECT_EQ(ablauf.Elemente[1].Name, L"Button1");
    EXPECT_EQ(ablauf.Elemente[1].Breite, 75);
    ASSERT_EQ(a.fehler.size(), 1u);
    EXPECT_EQ(a.fehler[0].size(), 2u);

    const auto datei = std::filesystem::temp_directory_path() / "designer_ablauf_export.txt";
    std::filesystem::remove(datei);
    dienste.DateiSpeichern = [&](const std::wstring&) { return std::optional<std::wstring>(datei.wstring()); };
    ablauf.Exportieren();
    const TElementArray exportiert = ablauf.Elemente;
    a.speichern.push_back(MeldungKnopf::Nein);
    dienste.DateiOeffnen = [&](const std::wstring&) { return std::optional<std::wstring>(datei.wstring()); };
    ablauf.Importieren();
    EXPECT_EQ(ablauf.Elemente, exportiert);
    std::filesystem::remove(datei);

    // A folder cannot be written as a file: the error window, the list unchanged.
    dienste.DateiSpeichern = [&](const std::wstring&) {
        return std::optional<std::wstring>(std::filesystem::temp_directory_path().wstring());
    };
    ablauf.Exportieren();
    ASSERT_EQ(a.fehler.size(), 2u);
    EXPECT_EQ(a.fehler[1], std::vector<std::wstring>{L"Die Meldung konnte nicht exportiert werden."});
    EXPECT_EQ(ablauf.Elemente, exportiert);

    // A name that is neither a message nor a file opens nothing.
    ablauf.MeldungOeffnen(L"Gibt es nicht");
    EXPECT_EQ(ablauf.Elemente, exportiert);
}

// At the program's end the message shown goes into its macro without a question, so that the backup
// keeps it; a message the macro holds as it is, no message shown or a macro closed meanwhile change
// nothing and tell nobody.
TEST_F(DesignerAblaufTest, AtTheEndTheShownMessageGoesIntoItsMacro) {
    EXPECT_FALSE(ablauf.UngesichertUebernehmen()) << "nothing shown";
    Start(L"Start");
    host.ungespeichert.clear();
    ASSERT_TRUE(ablauf.UngesichertUebernehmen());
    ASSERT_EQ(host.makros[1].size(), 1u);
    EXPECT_EQ(host.makros[1][0].Name, L"Start");
    EXPECT_EQ(host.makros[1][0].Text, common::ElementText(ablauf.Elemente));
    EXPECT_EQ(host.ungespeichert, std::vector<int>{1});
    EXPECT_FALSE(ablauf.UngesichertUebernehmen()) << "held as it is";
    ablauf.Elemente[1].X = 44;
    EXPECT_TRUE(ablauf.UngesichertUebernehmen());
    ASSERT_EQ(host.makros[1].size(), 1u);
    EXPECT_NE(host.makros[1][0].Text.find(L"X=44"), std::wstring::npos);
    host.makros.erase(1);
    EXPECT_FALSE(ablauf.UngesichertUebernehmen());
    EXPECT_TRUE(a.fehler.empty());
    EXPECT_TRUE(a.texte.size() == 1 && a.listen.empty()) << "no question but the first name prompt";
}

TEST_F(DesignerAblaufTest, CloseAsksAndMarksTheMacroUnsaved) {
    Start(L"Start");
    a.speichern.push_back(MeldungKnopf::Abbrechen);
    ablauf.Schliessen();
    EXPECT_TRUE(ablauf.AnsichtOffen());
    EXPECT_EQ(host.ungespeichert, std::vector<int>{1});
    EXPECT_TRUE(flaeche.sichtbar);

    a.speichern.push_back(MeldungKnopf::Nein);
    ablauf.Schliessen();
    EXPECT_FALSE(ablauf.AnsichtOffen());
    EXPECT_TRUE(ablauf.Elemente.empty());
    EXPECT_FALSE(flaeche.sichtbar);
    EXPECT_EQ(host.ansicht, (std::vector<bool>{true, false}));
    EXPECT_TRUE(host.makros[1].empty());
}

}  // namespace
}  // namespace tx::designer
