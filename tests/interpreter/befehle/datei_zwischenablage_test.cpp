// The file, process and clipboard commands as macro lines against a fake platform: a few files and
// folders, a process list and a clipboard, with a record of what the commands asked of them.

#include <gtest/gtest.h>

#include <set>

#include "interpreter/fakehost.h"
#include "interpreter/kern/makrothread.h"
#include "interpreter/kern/platform.h"
#include "support/makrozeilen.h"

namespace tx::interpreter {

namespace {

using tx::test::Kw;
using tx::test::Lit;
using tx::test::Var;

class FakeDateien : public FakeHost {
public:
    std::set<std::wstring> dateien = {L"C:\\Makros\\a.kx2", L"C:\\Makros\\daten.txt", L"C:\\Makros\\ablage.dat"};
    std::set<std::wstring> ordner = {L"C:\\Makros", L"C:\\Ziel"};
    TProzessListe prozesse = {{7, L"explorer.exe", L"C:\\Windows\\explorer.exe"},
                              {42, L"notepad.exe", L"C:\\Windows\\notepad.exe"}};
    bool listeLesbar = true;
    std::vector<std::wstring> formate = {L"UNICODETEXT", L"Tavolex Format"};
    std::vector<std::wstring> log;

    const Dateisystem& Dateien() override { return fs_; }
    bool DateiKopieren(const std::wstring& q, const std::wstring& z) override { return Anlegen(L"kopieren", q, z); }
    bool DateiVerschieben(const std::wstring& q, const std::wstring& z) override {
        return Anlegen(L"verschieben", q, z) && dateien.erase(q);
    }
    bool DateiUmbenennen(const std::wstring& q, const std::wstring& z) override {
        return Anlegen(L"umbenennen", q, z) && dateien.erase(q);
    }
    bool DateiLoeschen(const std::wstring& p, bool papierkorb) override {
        log.push_back(L"loeschen " + p + (papierkorb ? L" papierkorb" : L""));
        return dateien.erase(p) > 0;
    }
    bool VerzeichnisErstellen(const std::wstring& p) override {
        log.push_back(L"ordner " + p);
        ordner.insert(p.back() == L'\\' ? p.substr(0, p.size() - 1) : p);
        return true;
    }
    bool LeereDateiErstellen(const std::wstring& p, bool ersetzen) override {
        log.push_back(L"leer " + p + (ersetzen ? L" ersetzen" : L""));
        dateien.insert(p);
        return true;
    }
    bool ProzessListeLesen(TProzessListe& liste) override {
        if (!listeLesbar) return false;
        liste = prozesse;
        return true;
    }
    bool ProzessMitIdBeenden(unsigned long id) override {
        log.push_back(L"beenden " + std::to_wstring(id));
        return true;
    }

    bool ZwischenablageLeeren() override {
        log.push_back(L"leeren");
        formate.clear();
        return true;
    }
    std::wstring ZwischenablageFormate() override {
        std::wstring text;
        for (const std::wstring& f : formate) text += (text.empty() ? L"" : L"\r\n") + f;
        return text;
    }
    bool ZwischenablageSpeichern(const std::wstring& datei) override {
        log.push_back(L"speichern " + datei);
        dateien.insert(datei);
        return true;
    }
    bool ZwischenablageLaden(const std::wstring& datei) override {
        log.push_back(L"laden " + datei);
        return dateien.count(datei) != 0;
    }

private:
    bool Anlegen(const wchar_t* was, const std::wstring& q, const std::wstring& z) {
        log.push_back(std::wstring(was) + L" " + q + L" " + z);
        if (!dateien.count(q)) return false;
        dateien.insert(z);
        return true;
    }

    // The files and folders above, as the path resolution sees them.
    class Sicht : public Dateisystem {
    public:
        explicit Sicht(const FakeDateien& d) : d_(d) {}
        bool DateiExistiert(const std::wstring& p) const override { return d_.dateien.count(p) != 0; }
        bool OrdnerExistiert(const std::wstring& p) const override { return d_.ordner.count(p) != 0; }
        bool DateiAnlegbar(const std::wstring& p) const override {
            const size_t i = p.find_last_of(L'\\');
            return i != std::wstring::npos && d_.ordner.count(p.substr(0, i));
        }
        common::DatumZeit Jetzt() const override { return common::DatumZeit{}; }

    private:
        const FakeDateien& d_;
    };
    Sicht fs_{*this};
};

class DateiUndZwischenablage : public ::testing::Test {
protected:
    FakeDateien platform;
    TMakroDaten daten;
    TMakroThread t{daten};

    void SetUp() override {
        InstallPlatform(&platform);
        t.Seam = &platform;
        t.Datei = L"C:\\Makros\\a.kx2";
        Prg().Dirs.Setzen(L"C:\\Tavolex\\");
        for (const wchar_t* n : {L"E", L"Name"}) {
            TVariable v;
            v.Name = Var(n);
            t.Variablen.push_back(v);
        }
        Setzen(L"E", L"unberuehrt");
    }
    void TearDown() override { InstallPlatform(nullptr); }

    void Setzen(const wchar_t* name, const std::wstring& wert) { t.VariableSetzen(WertVariable(Var(name), wert)); }
    std::wstring E() { return t.VariablenFeldLesen(Var(L"E"), L"WERT"); }

    // A Datei_Operation line with the result in ·E·.
    void Operation(const std::wstring& operation, const std::wstring& option, const std::wstring& p1,
                   const std::wstring& p2 = Kw(L"leer")) {
        Befehl_Datei_Operation(t, test::Zeile(L"Datei_Operation", {Kw(operation), option, p1, p2, Var(L"E")}));
    }
};

// Each operation with names beside the macro, absolute names and failures: the result is the path the
// platform was asked to act on, "Ja"/"Nein", or empty when the platform refused.
TEST_F(DateiUndZwischenablage, DateiOperationActsOnTheResolvedPaths) {
    struct Fall {
        std::wstring operation, option, p1, p2;
        std::wstring ergebnis;
        std::vector<std::wstring> log;
    };
    const std::wstring leer = Kw(L"leer");
    const Fall faelle[] = {
        {L"Existiert?", leer, Lit(L"daten.txt"), leer, L"Ja", {}},
        {L"Existiert?", leer, Lit(L"C:\\Ziel"), leer, L"Ja", {}},
        {L"Existiert?", leer, Lit(L"fehlt.txt"), leer, L"Nein", {}},
        {L"Kopieren",
         leer,
         Lit(L"daten.txt"),
         Lit(L"C:\\Ziel\\kopie.txt"),
         L"C:\\Ziel\\kopie.txt",
         {L"kopieren C:\\Makros\\daten.txt C:\\Ziel\\kopie.txt"}},
        {L"Kopieren",
         leer,
         Lit(L"fehlt.txt"),
         Lit(L"kopie.txt"),
         L"",
         // a source found nowhere stays as given
         {L"kopieren fehlt.txt C:\\Makros\\kopie.txt"}},
        {L"Verschieben",
         leer,
         Lit(L"C:\\Makros\\daten.txt"),
         Lit(L"C:\\Ziel\\"),
         L"C:\\Ziel\\",
         {L"verschieben C:\\Makros\\daten.txt C:\\Ziel\\"}},
        // A bare new name stays in the folder of the file.
        {L"Umbenennen",
         leer,
         Lit(L"daten.txt"),
         Lit(L"neu.txt"),
         L"C:\\Makros\\neu.txt",
         {L"umbenennen C:\\Makros\\daten.txt C:\\Makros\\neu.txt"}},
        {L"L\u00F6schen",
         Kw(L"Papierkorb"),
         Lit(L"daten.txt"),
         leer,
         L"Ja",
         {L"loeschen C:\\Makros\\daten.txt papierkorb"}},
        {L"L\u00F6schen", leer, Lit(L"fehlt.txt"), leer, L"Nein", {L"loeschen fehlt.txt"}},
        // An empty name deletes nothing: it must not turn into the macro's folder.
        {L"L\u00F6schen", leer, Lit(L""), leer, L"Nein", {}},
        {L"Erstellen", leer, Lit(L"C:\\Ziel\\Neu\\"), leer, L"C:\\Ziel\\Neu\\", {L"ordner C:\\Ziel\\Neu\\"}},
        {L"Erstellen",
         Kw(L"Ersetzen"),
         Lit(L"leer.txt"),
         leer,
         L"C:\\Makros\\leer.txt",
         {L"leer C:\\Makros\\leer.txt ersetzen"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::PrintToString(f.operation + L" " + f.p1 + L" " + f.p2));
        FakeDateien frisch;
        platform.dateien = frisch.dateien;
        platform.ordner = frisch.ordner;
        platform.log.clear();
        Setzen(L"E", L"unberuehrt");
        Operation(f.operation, f.option, f.p1, f.p2);
        EXPECT_EQ(E(), f.ergebnis);
        EXPECT_EQ(platform.log, f.log);
    }
}

// Programs are named by file name or, compared whole, by path; letter case does not count. Without a
// process list the result variable is left as it was.
TEST_F(DateiUndZwischenablage, DateiOperationFindsAndEndsPrograms) {
    const std::wstring leer = Kw(L"leer");
    Operation(L"L\u00E4uft?", leer, Lit(L"NOTEPAD.EXE"));
    EXPECT_EQ(E(), L"Ja");
    Operation(L"L\u00E4uft?", leer, Lit(L"C:\\Windows\\notepad.exe"));
    EXPECT_EQ(E(), L"Nein") << "a path is no file name";
    Operation(L"L\u00E4uft?", Kw(L"Kompletter Pfadvergleich"), Lit(L"c:\\windows\\NOTEPAD.exe"));
    EXPECT_EQ(E(), L"Ja");
    Operation(L"Beenden", leer, Lit(L"notepad.exe"));
    EXPECT_EQ(E(), L"Ja");
    Operation(L"Beenden", leer, Lit(L"calc.exe"));
    EXPECT_EQ(E(), L"Nein");
    EXPECT_EQ(platform.log, std::vector<std::wstring>{L"beenden 42"}) << "only the program found is ended";

    platform.listeLesbar = false;
    Setzen(L"E", L"unberuehrt");
    Operation(L"L\u00E4uft?", leer, Lit(L"notepad.exe"));
    Operation(L"Beenden", leer, Lit(L"notepad.exe"));
    EXPECT_EQ(E(), L"unberuehrt");
    EXPECT_EQ(platform.log.size(), 1u);
}

// Zwischenablage: emptying, the format names into a variable, and clipboard files named beside the
// macro: a name to load falls back on an existing file of that name in the macro's folder, a name to
// save on a place where the file can be made.
TEST_F(DateiUndZwischenablage, ZwischenablageLinesReachTheClipboard) {
    auto zeile = [](const std::wstring& aktion, const std::wstring& arg) {
        return test::Zeile(L"Zwischenablage", {Kw(aktion), arg});
    };
    Befehl_Zwischenablage(t, zeile(L"Formate lesen", Var(L"E")));
    EXPECT_EQ(E(), L"UNICODETEXT\r\nTavolex Format");
    Befehl_Zwischenablage(t, zeile(L"Speichern", Lit(L"neu.clp")));
    Befehl_Zwischenablage(t, zeile(L"Laden", Lit(L"ablage.dat")));
    Befehl_Zwischenablage(t, zeile(L"Laden", Lit(L"sub\\ablage.dat")));
    Befehl_Zwischenablage(t, zeile(L"Speichern", Lit(L"C:\\Ziel\\sub\\x.clp")));
    Setzen(L"Name", L"neu.clp");
    Befehl_Zwischenablage(t, zeile(L"Laden", Var(L"Name")));
    Befehl_Zwischenablage(t, test::Zeile(L"Zwischenablage", {Kw(L"Leeren")}));
    Befehl_Zwischenablage(t, zeile(L"Formate lesen", Var(L"E")));
    EXPECT_EQ(E(), L"");
    // A line without its file does nothing.
    Befehl_Zwischenablage(t, test::Zeile(L"Zwischenablage", {Kw(L"Speichern")}));
    EXPECT_EQ(platform.log,
              (std::vector<std::wstring>{L"speichern C:\\Makros\\neu.clp", L"laden C:\\Makros\\ablage.dat",
                                         L"laden C:\\Makros\\ablage.dat", L"speichern C:\\Ziel\\sub\\x.clp",
                                         L"laden C:\\Makros\\neu.clp", L"leeren"}));
}

}  // namespace
}  // namespace tx::interpreter
