// Web commands of real macros carried out by KXBrowser with a real browser: the element search and
// actions, the page's texts, title, address, links and zoom, each answered into the macro's variable.
#include "webmodule/win/browser_umgebung_win.h"

#include <filesystem>
#include <fstream>
#include <map>

#include "interpreter/win/makro_umgebung_win.h"
#include "support/makrozeilen.h"
#include "webmodule/win/modul_umgebung_win.h"

namespace tx::webmodule {
namespace {

using test::Kw;
using test::Lit;
using test::Var;
using test::Zeile;

const std::wstring kWarten = Zeile(L"Pause_Intervall", {Lit(L"5"), Kw(L"Minuten")});
const std::wstring kB = Lit(L"Browser 1");

std::string SeitenHtml() {
    std::string zellen;
    for (int i = 1; i <= 2000; ++i) {
        if (i % 20 == 1) zellen += "<tr>";
        zellen += "<td id=Z" + std::to_string(i) + ">" + std::to_string(i) + "</td>";
        if (i % 20 == 0) zellen += "</tr>";
    }
    return R"(<!doctype html><html><head><meta charset="utf-8"><title>KX Testseite</title></head>
<body style="margin:0"><form name="login"><input id="benutzer" name="benutzer" title="Benutzername" value="">
<input type="checkbox" id="merken"></form>
<a href="seite2.html">Weiter</a> <a href="mailto:kontakt@example.com">Kontakt</a> <img alt="" src="bild.png">
<button id="knopf">Knopf</button><button id="traege">Träge</button><div id="ausgabe"></div>
<textarea id="notiz"></textarea>
<iframe src="rahmen.html" style="width:200px;height:60px"></iframe>
<table>)" + zellen +
           R"(</table><script>
let n = 0;
knopf.addEventListener('click', e => ausgabe.textContent = 'Klick ' + (++n) + ' ' + (e.isTrusted ? 'echt' : 'unecht'));
traege.addEventListener('click', () => { const t = Date.now() + 1500; while (Date.now() < t); ausgabe.textContent = 'träge'; });
</script></body></html>)";
}

class KXBrowserBefehle : public interpreter::MakroUmgebung {
protected:
    std::wstring ordner;

    void SetUp() override {
        ASSERT_TRUE(Pumpen([] { return !ModulFenster(); }, 10000)) << "ein Modul von vorher läuft noch";
        ordner = test::TempDir(L"kxbrowser_befehle") + L"\\";
        UmgebungAufbauen(ordner);
        Schreiben(L"seite.html", SeitenHtml());
        Schreiben(L"seite2.html", "<title>Seite 2</title><p>zwei</p>");
        Schreiben(L"rahmen.html", "<div id=im_rahmen>R1</div>");
        Schreiben(L"text.html", "<title>T</title><div>Eins</div><div>Zwei</div>");
    }
    void TearDown() override {
        LaufendeMakrosStoppen();
        UmgebungAbbauen();
        Pumpen([] { return !ModulFenster(); }, 5000);
    }
    void Schreiben(const std::wstring& name, const std::string& inhalt) {
        std::ofstream(std::filesystem::path(ordner + name), std::ios::binary) << inhalt;
    }
    int Starten(const std::vector<std::wstring>& quelle, const std::vector<std::wstring>& variablen) {
        return MakroSchreibenUndStarten(ordner + L"web.kx2", variablen, quelle);
    }
};

// An element command: page, the criteria by number (0 Form … 24 Count), A27, case, complete match, A30.
std::wstring Element(const std::wstring& befehl, const std::wstring& seite, const std::map<int, std::wstring>& kriterien,
                     const std::wstring& a27, const std::wstring& a30, bool ganz = false) {
    std::vector<std::wstring> a = {seite};
    for (int i = 0; i < 25; ++i) {
        auto it = kriterien.find(i);
        a.push_back(it != kriterien.end() ? it->second : Lit(L""));
    }
    a.insert(a.end(), {Kw(a27), Kw(L"Nein"), Kw(ganz ? L"Ja" : L"Nein"), a30});
    return Zeile(befehl, a);
}
std::wstring Abfragen(const std::map<int, std::wstring>& k, const std::wstring& eigenschaft, const std::wstring& v,
                      bool ganz = false, const std::wstring& seite = kB) {
    return Element(L"Web_Element_Abfragen", seite, k, eigenschaft, Var(v), ganz);
}
std::wstring Anpassen(const std::map<int, std::wstring>& k, const std::wstring& aktion, const std::wstring& wert) {
    return Element(L"Web_Element_Anpassen", kB, k, aktion, wert);
}

constexpr int kId = 4, kValue = 12;

TEST_F(KXBrowserBefehle, ElementeTexteUndSeitenbefehleEinesMakros) {
    TX_BROWSER_NOETIG();
    ASSERT_TRUE(ModulBereitstellen(ordner));
    const std::vector<std::wstring> v = {L"anordnung", L"titel", L"url", L"e1", L"e2", L"e3", L"e4", L"e5", L"e6",
                                         L"notiz", L"klick", L"event", L"c1", L"c2", L"traege", L"html", L"links",
                                         L"text", L"zoom", L"titel2", L"fertig"};
    std::vector<std::wstring> variablen;
    for (const auto& n : v) variablen.push_back(Var(n));
    const std::vector<std::wstring> quelle = {
        Zeile(L"Web_Anordnung_Abfragen", {Var(L"anordnung")}),
        Zeile(L"Web_\u00D6ffnen", {kB, Lit(ordner + L"seite.html"), Kw(L"Einzeln"), Lit(L"100"), Lit(L"5000")}),
        Zeile(L"Web_Titel_Abfragen", {kB, Var(L"titel")}),
        Zeile(L"Web_URL_Abfragen", {kB, Var(L"url")}),
        // queries: a hit, «leer» with complete match, no hit, a missing page, the last cell, a frame
        Abfragen({{kId, Lit(L"benutzer")}}, L"Titel", L"e1"),
        Abfragen({{kValue, Kw(L"leer")}}, L"ID", L"e2", true),
        Zeile(L"Var_Zuweisen", {Var(L"e3"), Lit(L"alt")}),
        Abfragen({{kId, Lit(L"gibtsnicht")}}, L"ID", L"e3"),
        Zeile(L"Var_Zuweisen", {Var(L"e4"), Lit(L"alt")}),
        Abfragen({{kId, Lit(L"benutzer")}}, L"ID", L"e4", false, Lit(L"Fehlt")),
        Abfragen({{kId, Lit(L"Z2000")}}, L"TagName", L"e5"),
        Abfragen({{kId, Lit(L"im_rahmen")}}, L"InnerText", L"e6"),
        // actions
        Anpassen({{kId, Lit(L"notiz")}}, L"Value", Lit(L"Zeile 1\u00AC\u00A4Zeile 2")),
        Abfragen({{kId, Lit(L"notiz")}}, L"Value", L"notiz"),
        // a click answered within the macro's pause after it, then a command with a one-line reply
        Anpassen({{kId, Lit(L"knopf")}}, L"Klick ausl\u00F6sen", Lit(L"")),
        Zeile(L"Web_Stopp", {kB}),
        Abfragen({{kId, Lit(L"ausgabe")}}, L"InnerText", L"klick"),
        Anpassen({{kId, Lit(L"knopf")}}, L"Event ausl\u00F6sen", Lit(L"onclick")),
        Abfragen({{kId, Lit(L"ausgabe")}}, L"InnerText", L"event"),
        Anpassen({{kId, Lit(L"merken")}}, L"Checked", Lit(L"e")),
        Abfragen({{kId, Lit(L"merken")}}, L"Checked", L"c1"),
        Anpassen({{kId, Lit(L"merken")}}, L"Checked", Lit(L"ja")),
        Abfragen({{kId, Lit(L"merken")}}, L"Checked", L"c2"),
        // a click whose handler is busy longer than the macro's pause after it; the one-line reply of
        // Web_Stopp that follows is not taken for the click's
        Anpassen({{kId, Lit(L"traege")}}, L"Klick ausl\u00F6sen", Lit(L"")),
        Zeile(L"Web_Stopp", {kB}),
        Abfragen({{kId, Lit(L"ausgabe")}}, L"InnerText", L"traege"),
        Zeile(L"Web_HTMLCode_Abfragen", {kB, Var(L"html")}),
        Zeile(L"Web_Links_Abfragen", {kB, Var(L"links")}),
        Zeile(L"Web_Zoom_Anpassen", {kB, Lit(L"200")}),
        Zeile(L"Web_Zoom_Anpassen", {kB, Lit(L"abc")}),
        Zeile(L"Web_Zoom_Abfragen", {kB, Var(L"zoom")}),
        Zeile(L"Web_\u00D6ffnen",
              {Lit(L"Text"), Lit(ordner + L"text.html"), Kw(L"Einzeln"), Lit(L"100"), Lit(L"5000")}),
        Zeile(L"Web_Text_Abfragen", {Lit(L"Text"), Var(L"text")}),
        // Web_Zurück and Web_Vorwärts over a link clicked on page 1
        Anpassen({{5, Lit(L"A")}, {9, Lit(L"Weiter")}}, L"Klick ausl\u00F6sen", Lit(L"")),
        Zeile(L"Web_WarteBisGeladen", {kB, Lit(L"5000")}),
        Zeile(L"Web_Titel_Abfragen", {kB, Var(L"titel2")}),
        Zeile(L"Var_Zuweisen", {Var(L"fertig"), Lit(L"ja")}),
        kWarten,
    };
    const int m = Starten(quelle, variablen);
    ASSERT_GE(m, 0);
    ASSERT_TRUE(Pumpen([&] { return Wert(m, Var(L"fertig")) == L"ja"; }, 90000))
        << "hängt nach: titel=" << common::Utf8Kodieren(Wert(m, Var(L"titel")))
        << " klick=" << common::Utf8Kodieren(Wert(m, Var(L"klick")))
        << " traege=" << common::Utf8Kodieren(Wert(m, Var(L"traege")));
    const auto w = [&](const wchar_t* n) { return Wert(m, Var(n)); };
    EXPECT_EQ(w(L"anordnung"), L"Kacheln");
    EXPECT_EQ(w(L"titel"), L"KX Testseite");
    EXPECT_TRUE(w(L"url").starts_with(L"file:///")) << common::Utf8Kodieren(w(L"url"));
    EXPECT_TRUE(w(L"url").ends_with(L"/seite.html")) << common::Utf8Kodieren(w(L"url"));
    EXPECT_EQ(w(L"e1"), L"Benutzername");
    EXPECT_EQ(w(L"e2"), L"benutzer");
    EXPECT_EQ(w(L"e3"), L"");
    EXPECT_EQ(w(L"e4"), L"alt");
    EXPECT_EQ(w(L"e5"), L"TD");
    EXPECT_EQ(w(L"e6"), L"R1");
    EXPECT_EQ(w(L"notiz"), L"Zeile 1\r\nZeile 2");
    EXPECT_EQ(w(L"klick"), L"Klick 1 echt");
    EXPECT_EQ(w(L"event"), L"Klick 2 unecht");
    EXPECT_EQ(w(L"c1"), L"False");
    EXPECT_EQ(w(L"c2"), L"True");
    EXPECT_EQ(w(L"traege"), L"tr\u00E4ge");
    EXPECT_TRUE(w(L"html").starts_with(L"<body")) << common::Utf8Kodieren(w(L"html").substr(0, 40));
    // The frame's body follows the top document's.
    EXPECT_TRUE(w(L"html").ends_with(L"<body><div id=\"im_rahmen\">R1</div></body>"))
        << common::Utf8Kodieren(w(L"html").substr(w(L"html").size() - 60));
    // Each link's text and address, the image nothing (the last line break does not reach a variable).
    const std::wstring links = w(L"links");
    EXPECT_TRUE(links.starts_with(L"Weiter\r\nfile:///")) << common::Utf8Kodieren(links);
    EXPECT_TRUE(links.ends_with(L"/seite2.html\r\nKontakt\r\nmailto:kontakt@example.com"))
        << common::Utf8Kodieren(links);
    EXPECT_EQ(w(L"zoom"), L"200");
    EXPECT_EQ(w(L"text"), L"Eins\r\nZwei");
    EXPECT_EQ(w(L"titel2"), L"Seite 2");
}

}  // namespace
}  // namespace tx::webmodule
