// Web commands of real macros carried out by KXBrowser with a real browser: the element search and
// actions, the page's texts, title, address, links and zoom, each answered into the macro's variable.
#include "webmodule/win/browser_umgebung_win.h"

#include <filesystem>
#include <fstream>
#include <map>

#include "common/zahlen.h"
#include "common/zwischenablage_text_win.h"
#include "interpreter/win/makro_umgebung_win.h"
#include "support/kindfenster_win.h"
#include "support/makrozeilen.h"
#include "support/prozess_win.h"
#include "support/unverwaltete_fenster_win.h"
#include "webmodule/engine/koordinaten.h"
#include "webmodule/engine/seitenansicht_win.h"
#include "webmodule/seitendialoge_win.h"
#include "webmodule/win/modul_umgebung_win.h"

namespace tx::webmodule {
namespace {

using test::Kw;
using test::Lit;
using test::Var;
using test::Zeile;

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
<textarea id="notiz"></textarea><select id="farben"><option>Rot</option><option>Grün</option><option>Blau</option></select>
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
        ASSERT_TRUE(Pumpen([] { return !ModulFenster(); }, 20000)) << "ein Modul von vorher läuft noch";
        ordner = test::TempDir(L"kxbrowser_befehle") + L"\\";
        UmgebungAufbauen(ordner);
        Schreiben(L"seite.html", SeitenHtml());
        Schreiben(L"seite2.html", "<title>Seite 2</title><p>zwei</p>");
        Schreiben(L"rahmen.html", "<div id=im_rahmen>R1</div>");
        Schreiben(L"text.html", "<title>T</title><div>Eins</div><div>Zwei</div>");
        Schreiben(L"zoom.html", "<html style=overflow:hidden><title>Z</title></html>");
    }
    void TearDown() override {
        LaufendeMakrosStoppen();
        UmgebungAbbauen();
        Pumpen([] { return !ModulFenster(); }, 20000);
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

// The page view of the module's page of that name.
HWND SeitenAnsichtVon(HWND modul, const std::wstring& name) {
    for (HWND seite : Seiten(modul))
        if (SeitenName(seite) == name) return FindWindowExW(seite, nullptr, kSeitenAnsichtKlasse, nullptr);
    return nullptr;
}

constexpr int kId = 4, kTagName = 5, kValue = 12, kItems = 22;

TEST_F(KXBrowserBefehle, ElementeTexteUndSeitenbefehleEinesMakros) {
    TX_BROWSER_NOETIG();
    ASSERT_TRUE(ModulBereitstellen(ordner));
    const std::vector<std::wstring> v = {L"anordnung", L"titel", L"url", L"e1",     L"e2",   L"e3",     L"e4",
                                         L"e5",        L"e6",    L"i1",  L"i2",     L"i3",   L"notiz",  L"klick",
                                         L"event",     L"c1",    L"c2",  L"traege", L"html", L"links",  L"text",
                                         L"zoom",      L"z1",    L"b1",  L"z2",     L"b2",   L"titel2", L"fertig"};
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
        // the option list: with complete match one of its lines in any case, never the whole list
        Abfragen({{kItems, Lit(L"gr\u00FCn")}}, L"ID", L"i1", true),
        Zeile(L"Var_Zuweisen", {Var(L"i2"), Lit(L"alt")}),
        Abfragen({{kItems, Lit(L"Rot\u00AC\u00A4Gr\u00FCn\u00AC\u00A4Blau")}}, L"ID", L"i2", true),
        Abfragen({{kItems, Lit(L"Rot\u00AC\u00A4Gr\u00FCn")}}, L"ID", L"i3"),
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
        // a zoom beyond the browser's range: read back as written, applied at the range's end
        Zeile(L"Web_\u00D6ffnen",
              {Lit(L"Zoom"), Lit(ordner + L"zoom.html"), Kw(L"Einzeln"), Lit(L"5000"), Lit(L"5000")}),
        Zeile(L"Web_Zoom_Abfragen", {Lit(L"Zoom"), Var(L"z1")}),
        Abfragen({{kTagName, Lit(L"HTML")}}, L"Breite", L"b1", true, Lit(L"Zoom")),
        Zeile(L"Web_Zoom_Anpassen", {Lit(L"Zoom"), Lit(L"5")}),
        Zeile(L"Web_Zoom_Abfragen", {Lit(L"Zoom"), Var(L"z2")}),
        Abfragen({{kTagName, Lit(L"HTML")}}, L"Breite", L"b2", true, Lit(L"Zoom")),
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
    EXPECT_EQ(w(L"i1"), L"farben");
    EXPECT_EQ(w(L"i2"), L"");
    EXPECT_EQ(w(L"i3"), L"farben");
    EXPECT_EQ(w(L"notiz"), L"Zeile 1\r\nZeile 2");
    // The element's own click(), as a script's click.
    EXPECT_EQ(w(L"klick"), L"Klick 1 unecht");
    EXPECT_EQ(w(L"event"), L"Klick 2 unecht");
    EXPECT_EQ(w(L"c1"), L"True");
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
    EXPECT_EQ(w(L"z1"), L"5000");
    EXPECT_EQ(w(L"z2"), L"5");
    // The page is laid out at the view's width for 1000 % and for 10 %.
    HWND modul = ModulFenster();
    ASSERT_TRUE(modul);
    HWND ansicht = SeitenAnsichtVon(modul, L"Zoom");
    ASSERT_TRUE(ansicht);
    RECT r{};
    GetClientRect(ansicht, &r);
    EXPECT_EQ(w(L"b1"), std::to_wstring(GeraetemasseFuer(r.right, r.bottom, kGroessterZoom).breite));
    EXPECT_EQ(w(L"b2"), std::to_wstring(GeraetemasseFuer(r.right, r.bottom, kKleinsterZoom).breite));
}

// The width and height of a BMP file of 32 bits, top row first; 0, 0 for anything else.
std::pair<int, int> BmpGroesse(const std::wstring& datei) {
    std::ifstream e{std::filesystem::path(datei), std::ios::binary};
    std::string d(std::istreambuf_iterator<char>(e), {});
    if (d.size() < 54 || d.compare(0, 2, "BM") != 0) return {0, 0};
    auto i32 = [&](size_t o) {
        return static_cast<int32_t>(static_cast<uint8_t>(d[o]) | static_cast<uint8_t>(d[o + 1]) << 8 |
                                    static_cast<uint8_t>(d[o + 2]) << 16 | static_cast<uint32_t>(static_cast<uint8_t>(d[o + 3])) << 24);
    };
    return {i32(18), -i32(22)};
}

TEST_F(KXBrowserBefehle, VerlaufAuswahlBearbeitenBildDownloadUndFenster) {
    TX_BROWSER_NOETIG();
    ASSERT_TRUE(ModulBereitstellen(ordner));
    test::HttpServer server;
    server.Seite("/seite.html",
                 "<title>KX Testseite</title><body style=margin:0><a id=weiter href=seite2.html>Weiter</a>"
                 "<p><span id=wort style='font-size:30px'>Zauberwort</span> und mehr</p><textarea id=notiz></textarea>");
    server.Seite("/seite2.html", "<title>Seite 2</title><p>zwei</p>");
    server.Seite("/auswahl.html", "<title>A</title><body>Hallo <b>Welt</b></body>");
    test::HttpServer::Antwort langsam{"text/html", "<title>Langsam</title>"};
    langsam.verzoegerung = 5000;
    server.Setzen("/langsam", langsam);
    std::string bytes;
    for (int i = 0; i < 70000; ++i) bytes += static_cast<char>(i * 7 % 256);
    server.Setzen("/datei.bin", {"application/octet-stream", bytes});
    const auto url = [&](const char* pfad) { return Lit(common::Utf8Dekodieren(server.Url(pfad))); };
    const std::wstring kA = Lit(L"Auswahl");
    const auto warten = [&](const std::wstring& seite) { return Zeile(L"Web_WarteBisGeladen", {seite, Lit(L"5000")}); };
    const auto titel = [&](const wchar_t* v) { return Zeile(L"Web_Titel_Abfragen", {kB, Var(v)}); };
    const auto notiz = [&](const wchar_t* v) { return Abfragen({{kId, Lit(L"notiz")}}, L"Value", v); };

    const std::vector<std::wstring> v = {L"u1", L"u2", L"t1", L"t2", L"t3", L"t4", L"a1", L"a2", L"a3", L"a4",
                                         L"n1", L"n2", L"n3", L"wx", L"wy", L"wort", L"b1", L"b2", L"fertig"};
    std::vector<std::wstring> variablen;
    for (const auto& n : v) variablen.push_back(Var(n));
    const std::vector<std::wstring> quelle = {
        Zeile(L"Web_\u00D6ffnen", {kB, url("/seite.html"), Kw(L"Einzeln"), Lit(L"100"), Lit(L"5000")}),
        // a page made by the options; a missing page leaves the variable alone
        Zeile(L"Var_Zuweisen", {Var(L"u1"), Lit(L"alt")}),
        Zeile(L"Var_Zuweisen", {Var(L"u2"), Lit(L"alt")}),
        Zeile(L"Web_Optionen", {Lit(L"Neu"), Kw(L"Ja"), Kw(L"Ja"), Kw(L"Ja"), Kw(L"Ja")}),
        Zeile(L"Web_URL_Abfragen", {Lit(L"Neu"), Var(L"u1")}),
        Zeile(L"Web_URL_Abfragen", {Lit(L"Fehlt"), Var(L"u2")}),
        Zeile(L"Web_Anordnung_Anpassen", {Kw(L"Einzeln")}),
        // history
        Anpassen({{kId, Lit(L"weiter")}}, L"Klick ausl\u00F6sen", Lit(L"")),
        warten(kB),
        titel(L"t1"),
        Zeile(L"Web_Zur\u00FCck", {kB}),
        warten(kB),
        titel(L"t2"),
        Zeile(L"Web_Vorw\u00E4rts", {kB}),
        warten(kB),
        titel(L"t3"),
        Zeile(L"Web_Zur\u00FCck", {kB}),
        warten(kB),
        // a slow page stopped: the old one stays
        Zeile(L"Web_\u00D6ffnen", {kB, url("/langsam"), Kw(L"Einzeln"), Lit(L"100"), Lit(L"500")}),
        Zeile(L"Web_Stopp", {kB}),
        Zeile(L"Pause_Intervall", {Lit(L"6"), Kw(L"Sekunden")}),
        titel(L"t4"),
        // the selection
        Zeile(L"Web_\u00D6ffnen", {kA, url("/auswahl.html"), Kw(L"Einzeln"), Lit(L"100"), Lit(L"5000")}),
        Zeile(L"Web_AllesMarkieren", {kA}),
        Zeile(L"Web_Auswahl_Abfragen", {kA, Kw(L"Text"), Var(L"a1")}),
        Zeile(L"Web_Auswahl_Abfragen", {kA, Kw(L"HTML"), Var(L"a2")}),
        Zeile(L"Web_MarkierungEntfernen", {kA}),
        Zeile(L"Web_Auswahl_Abfragen", {kA, Kw(L"Text"), Var(L"a3")}),
        Zeile(L"Web_AllesMarkieren", {kA}),
        Zeile(L"Web_Auswahl_Anpassen", {kA, Kw(L"Text"), Lit(L"Neu")}),
        Zeile(L"Web_Text_Abfragen", {kA, Var(L"a4")}),
        // editing in a field
        Anpassen({{kId, Lit(L"notiz")}}, L"Value", Lit(L"Hallo")),
        Anpassen({{kId, Lit(L"notiz")}}, L"Fokus setzen", Lit(L"")),
        Zeile(L"Web_AllesMarkieren", {kB}),
        Zeile(L"Web_Kopieren", {kB}),
        Zeile(L"Web_Ausschneiden", {kB}),
        notiz(L"n1"),
        Zeile(L"Web_Einf\u00FCgen", {kB}),
        notiz(L"n2"),
        Zeile(L"Web_AllesMarkieren", {kB}),
        Zeile(L"Web_L\u00F6schen", {kB}),
        notiz(L"n3"),
        // the word at a screen point, the focus
        Abfragen({{kId, Lit(L"wort")}}, L"Screen_X", L"wx"),
        Abfragen({{kId, Lit(L"wort")}}, L"Screen_Y", L"wy"),
        Zeile(L"Zahlen_Rechnen", {Kw(L"Addition"), Var(L"wx"), Kw(L"leer"), Lit(L"5"), Kw(L"leer"), Var(L"wx")}),
        Zeile(L"Zahlen_Rechnen", {Kw(L"Addition"), Var(L"wy"), Kw(L"leer"), Lit(L"5"), Kw(L"leer"), Var(L"wy")}),
        Zeile(L"Web_WortXY_Abfragen", {kB, Var(L"wx"), Var(L"wy"), Var(L"wort")}),
        Zeile(L"Web_Fokus", {kB, Kw(L"Body")}),
        Zeile(L"Web_Fokus", {kB, Kw(L"Browser")}),
        // pictures and a download
        Zeile(L"Web_Bild", {kB, Var(L"b1")}),
        Zeile(L"Web_Bild", {kB, Var(L"b2")}),
        Zeile(L"Web_Download", {kB, url("/datei.bin"), Lit(ordner + L"geladen.bin")}),
        Zeile(L"Web_Gr\u00F6\u00DFe", {Kw(L"Maximiert"), Kw(L"Ja"), Kw(L"Nein"), Kw(L"Ja"), Kw(L"Nein")}),
        Zeile(L"Var_Zuweisen", {Var(L"fertig"), Lit(L"ja")}),
        kWarten,
    };
    const int m = Starten(quelle, variablen);
    ASSERT_GE(m, 0);
    const auto w = [&](const wchar_t* n) { return Wert(m, Var(n)); };
    ASSERT_TRUE(Pumpen([&] { return w(L"fertig") == L"ja"; }, 120000))
        << "t1=" << common::Utf8Kodieren(w(L"t1")) << " t4=" << common::Utf8Kodieren(w(L"t4"))
        << " a4=" << common::Utf8Kodieren(w(L"a4")) << " n3=" << common::Utf8Kodieren(w(L"n3"));
    EXPECT_EQ(w(L"u1"), L"");
    EXPECT_EQ(w(L"u2"), L"alt");
    EXPECT_EQ(w(L"t1"), L"Seite 2");
    EXPECT_EQ(w(L"t2"), L"KX Testseite");
    EXPECT_EQ(w(L"t3"), L"Seite 2");
    EXPECT_EQ(w(L"t4"), L"KX Testseite");
    EXPECT_EQ(w(L"a1"), L"Hallo Welt");
    EXPECT_EQ(w(L"a2"), L"Hallo <b>Welt</b>");
    EXPECT_EQ(w(L"a3"), L"");
    EXPECT_EQ(w(L"a4"), L"Neu");
    EXPECT_EQ(w(L"n1"), L"");
    EXPECT_EQ(w(L"n2"), L"Hallo");
    EXPECT_EQ(w(L"n3"), L"");
    EXPECT_EQ(common::ZwischenablageTextLesen().value_or(L""), L"Hallo");
    EXPECT_EQ(w(L"wort"), L"Zauberwort") << common::Utf8Kodieren(w(L"wx")) << "," << common::Utf8Kodieren(w(L"wy"));
    // Two pictures in the work folder, which the first one made; the second has a higher number
    // (within the same second the next one, tested natively) and leaves the first alone.
    const std::wstring b1 = w(L"b1"), b2 = w(L"b2");
    EXPECT_TRUE(b1.starts_with(ordner + L"Temp\\")) << common::Utf8Kodieren(b1);
    const auto nummer = [](const std::wstring& d) {
        const std::wstring name = std::filesystem::path(d).stem().wstring();
        return common::GanzzahlLesen(name).value_or(-1);
    };
    EXPECT_GT(nummer(b2), nummer(b1)) << common::Utf8Kodieren(b1) << " " << common::Utf8Kodieren(b2);
    for (const std::wstring& b : {b1, b2}) {
        const auto [breite, hoehe] = BmpGroesse(b);
        EXPECT_GT(breite, 100) << common::Utf8Kodieren(b);
        EXPECT_GT(hoehe, 100) << common::Utf8Kodieren(b);
    }
    std::ifstream geladen{std::filesystem::path(ordner + L"geladen.bin"), std::ios::binary};
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(geladen), {}), bytes);
    // The window: maximised with its border, without menu; the pages with their title bars only.
    HWND modul = ModulFenster();
    ASSERT_TRUE(modul);
    EXPECT_TRUE(Pumpen([&] { return IsZoomed(modul) != 0; }, 30000));
    EXPECT_EQ(GetMenu(modul), nullptr);
    EXPECT_NE(GetWindowLongPtrW(modul, GWL_STYLE) & WS_THICKFRAME, 0);
    for (HWND seite : Seiten(modul)) {
        EXPECT_TRUE(IsWindowVisible(SeitenSteuerelement(seite, L"panlInfo")));
        EXPECT_FALSE(IsWindowVisible(SeitenSteuerelement(seite, L"panlStatus")));
    }
}

// At the ends of a page's history going back and forward do nothing, by command and by the menu: the
// page stays at the first document the macro opened (the about:blank it was made with is not part of
// its history, and a page showing that would close itself).
TEST_F(KXBrowserBefehle, ZurueckUndVorAnDenEndenDesVerlaufsLassenDieSeite) {
    TX_BROWSER_NOETIG();
    ASSERT_TRUE(ModulBereitstellen(ordner));
    Schreiben(L"seite1.html", "<title>Seite 1</title><p>eins</p>");
    const auto warten = Zeile(L"Web_WarteBisGeladen", {kB, Lit(L"5000")});
    const auto menue = [](UINT befehl) {
        // WM_COMMAND as the menu item sends it
        return Zeile(L"Fenster_Nachricht",
                     {Var(L"modul"), test::Zahl(WM_COMMAND), test::Zahl(befehl), test::Zahl(0), test::Zahl(0),
                      test::Zahl(0), test::Zahl(0), test::Zahl(0), Kw(L"Send"), test::Zahl(0), Var(L"r")});
    };
    std::vector<std::wstring> quelle = {
        Zeile(L"Web_\u00D6ffnen", {kB, Lit(ordner + L"seite1.html"), Kw(L"Einzeln"), Lit(L"100"), Lit(L"5000")}),
        Zeile(L"Fenster_Suchen_Standard", {Kw(L"KXWebBrowser"), Lit(L""), Var(L"modul")}),
    };
    std::vector<std::wstring> variablen = {Var(L"modul"), Var(L"r"), Var(L"fertig")};
    const std::vector<std::pair<std::wstring, std::wstring>> schritte = {
        {L"zurueck", Zeile(L"Web_Zur\u00FCck", {kB})},
        {L"vor", Zeile(L"Web_Vorw\u00E4rts", {kB})},
        {L"menueZurueck", menue(kMenueZurueck)},
        {L"menueVor", menue(kMenueVor)},
    };
    for (const auto& [name, zeile] : schritte) {
        for (const std::wstring& z : {zeile, warten, Zeile(L"Web_URL_Abfragen", {kB, Var(L"u" + name)}),
                                      Zeile(L"Web_Titel_Abfragen", {kB, Var(L"t" + name)})})
            quelle.push_back(z);
        variablen.push_back(Var(L"u" + name));
        variablen.push_back(Var(L"t" + name));
    }
    quelle.push_back(Zeile(L"Var_Zuweisen", {Var(L"fertig"), Lit(L"ja")}));
    quelle.push_back(kWarten);
    const int m = Starten(quelle, variablen);
    ASSERT_GE(m, 0);
    const auto w = [&](const std::wstring& n) { return Wert(m, Var(n)); };
    ASSERT_TRUE(Pumpen([&] { return w(L"fertig") == L"ja"; }, 90000));
    EXPECT_NE(w(L"modul"), L"0");
    for (const auto& [name, zeile] : schritte) {
        EXPECT_TRUE(w(L"u" + name).ends_with(L"/seite1.html")) << common::Utf8Kodieren(name + L": " + w(L"u" + name));
        EXPECT_EQ(w(L"t" + name), L"Seite 1") << common::Utf8Kodieren(name);
    }
    HWND modul = ModulFenster();
    ASSERT_TRUE(modul);
    const std::vector<HWND> seiten = Seiten(modul);
    ASSERT_EQ(seiten.size(), 1u);
    EXPECT_EQ(SeitenName(seiten[0]), L"Browser 1");
}

// With the module window minimised, as a macro leaves it, a new page is laid out at the size of the
// restored view: its picture has that size, and a click on a button in a frame inside a frame 2,000 px
// below the top reaches it, minimised and restored alike, as does a click on a button below the visible
// part. The page's scroll position and a scrolled box's stay as they were before each click.
TEST_F(KXBrowserBefehle, MinimiertGleicheSeiteUndKlickInTieferRahmen) {
    TX_BROWSER_NOETIG();
    ASSERT_TRUE(ModulBereitstellen(ordner));
    Schreiben(L"tief.html", R"(<!doctype html><html><head><meta charset="utf-8"><title>Tief</title></head>
<body style="margin:0"><div id="kasten" style="width:120px;height:60px;overflow:auto"><div style="height:600px">k</div></div>
<div style="height:2000px"></div><iframe src="aussen.html" style="width:300px;height:200px"></iframe>
<div style="height:3000px"></div><button id="unten">0</button><script>
let n = 0;
unten.addEventListener('click', e => unten.textContent = (++n) + (e.isTrusted ? ' echt' : ' unecht'));
</script><button id="rollen" onclick="kasten.scrollTop = 5">r</button></body></html>)");
    Schreiben(L"aussen.html", R"(<body style="margin:0"><div style="height:40px"></div>
<iframe src="innen.html" style="width:250px;height:120px"></iframe></body>)");
    Schreiben(L"innen.html", R"(<body style="margin:0"><button id="tief">0</button><script>
let n = 0;
tief.addEventListener('click', e => tief.textContent = (++n) + (e.isTrusted ? ' echt' : ' unecht'));
</script></body>)");
    const std::wstring kT = Lit(L"Tief");
    const std::map<int, std::wstring> seite = {{5, Lit(L"HTML")}}, kasten = {{kId, Lit(L"kasten")}};
    const auto anpassen = [&](const std::map<int, std::wstring>& k, const wchar_t* aktion, const std::wstring& wert,
                              bool ganz = false) {
        return Element(L"Web_Element_Anpassen", kT, k, aktion, wert, ganz);
    };
    const auto abfragen = [&](const std::map<int, std::wstring>& k, const wchar_t* eigenschaft, const std::wstring& v,
                              bool ganz = false) { return Abfragen(k, eigenschaft, v, ganz, kT); };
    // Each click, then the knob's text, the page's and the box's scroll position.
    const auto klickUndLesen = [&](const wchar_t* knopf, const std::wstring& nummer) {
        const std::map<int, std::wstring> k = {{kId, Lit(knopf)}};
        return std::vector<std::wstring>{anpassen(k, L"Klick ausl\u00F6sen", Lit(L"")), Zeile(L"Web_Stopp", {kT}),
                                         abfragen(k, L"InnerText", knopf + nummer),
                                         abfragen(seite, L"VScrollPos", L"s" + std::wstring(knopf) + nummer, true),
                                         abfragen(kasten, L"VScrollPos", L"r" + std::wstring(knopf) + nummer)};
    };
    std::vector<std::wstring> quelle = {
        Zeile(L"Web_\u00D6ffnen", {kT, Lit(ordner + L"tief.html"), Kw(L"Einzeln"), Lit(L"100"), Lit(L"5000")}),
        Zeile(L"Web_Bild", {kT, Var(L"b1")}),
        anpassen(seite, L"VScrollPos", Lit(L"100"), true),
        anpassen(kasten, L"VScrollPos", Lit(L"30")),
    };
    for (const wchar_t* knopf : {L"tief", L"unten"})
        for (const auto& z : klickUndLesen(knopf, L"1")) quelle.push_back(z);
    quelle.push_back(Zeile(L"Var_Zuweisen", {Var(L"schritt"), Lit(L"minimiert")}));
    quelle.push_back(Zeile(L"Pause_Intervall", {Lit(L"2"), Kw(L"Sekunden")}));
    quelle.push_back(Zeile(L"Web_Gr\u00F6\u00DFe", {Kw(L"Normal"), Kw(L"Ja"), Kw(L"Ja"), Kw(L"Ja"), Kw(L"Ja")}));
    quelle.push_back(Zeile(L"Web_Bild", {kT, Var(L"b2")}));
    for (const wchar_t* knopf : {L"tief", L"unten", L"rollen"})
        for (const auto& z : klickUndLesen(knopf, L"2")) quelle.push_back(z);
    quelle.push_back(Zeile(L"Var_Zuweisen", {Var(L"fertig"), Lit(L"ja")}));
    quelle.push_back(kWarten);
    std::vector<std::wstring> variablen = {Var(L"b1"),      Var(L"b2"),       Var(L"schritt"), Var(L"fertig"),
                                           Var(L"rollen2"), Var(L"srollen2"), Var(L"rrollen2")};
    for (const std::wstring knopf : {L"tief", L"unten"})
        for (const std::wstring nummer : {L"1", L"2"})
            for (const std::wstring vorne : {L"", L"s", L"r"}) variablen.push_back(Var(vorne + knopf + nummer));
    const int m = Starten(quelle, variablen);
    ASSERT_GE(m, 0);
    const auto w = [&](const std::wstring& n) { return Wert(m, Var(n)); };
    ASSERT_TRUE(Pumpen([&] { return w(L"schritt") == L"minimiert"; }, 60000)) << common::Utf8Kodieren(w(L"tief1"));
    HWND modul = ModulFenster();
    ASSERT_TRUE(modul);
    EXPECT_TRUE(IsIconic(modul));
    ASSERT_TRUE(Pumpen([&] { return w(L"fertig") == L"ja"; }, 60000)) << common::Utf8Kodieren(w(L"tief2"));
    EXPECT_FALSE(IsIconic(modul));
    for (const std::wstring knopf : {L"tief", L"unten"}) {
        for (const std::wstring nummer : {L"1", L"2"}) {
            const std::string fall = common::Utf8Kodieren(knopf + nummer);
            EXPECT_EQ(w(knopf + nummer), nummer + L" unecht") << fall;
            EXPECT_EQ(w(L"s" + knopf + nummer), L"100") << fall;
            EXPECT_EQ(w(L"r" + knopf + nummer), L"30") << fall;
        }
    }
    // What the page's own click handler scrolled stays.
    EXPECT_EQ(w(L"srollen2"), L"100");
    EXPECT_EQ(w(L"rrollen2"), L"5");
    // Both pictures at the restored view's size.
    HWND ansicht = SeitenAnsichtVon(modul, L"Tief");
    ASSERT_TRUE(ansicht);
    RECT r{};
    GetClientRect(ansicht, &r);
    EXPECT_GT(r.right, 300);
    const std::pair<int, int> groesse{r.right, r.bottom};
    EXPECT_EQ(BmpGroesse(w(L"b1")), groesse) << common::Utf8Kodieren(w(L"b1"));
    EXPECT_EQ(BmpGroesse(w(L"b2")), groesse) << common::Utf8Kodieren(w(L"b2"));
}

// Value, Index and Checked only set their property: a list that reacts to its change hears nothing
// until the macro fires onchange itself, once. Checked sets the mark for any part of its word list.
TEST_F(KXBrowserBefehle, WertIndexUndCheckedOhneEreignisse) {
    TX_BROWSER_NOETIG();
    ASSERT_TRUE(ModulBereitstellen(ordner));
    Schreiben(L"formular.html", R"(<!doctype html><meta charset="utf-8"><title>F</title>
<input type="checkbox" id="haken"><input id="feld"><select id="liste" onchange="wechsel.textContent = +wechsel.textContent + 1">
<option>a</option><option>b</option><option>c</option></select><div id="wechsel">0</div><div id="andere">0</div><script>
for (const e of [haken, feld]) for (const t of ['input', 'change', 'click'])
  e.addEventListener(t, () => andere.textContent = +andere.textContent + 1);
</script>)");
    const std::map<int, std::wstring> haken = {{kId, Lit(L"haken")}}, liste = {{kId, Lit(L"liste")}};
    // One after the other, so that each case changes the mark the case before left.
    const std::vector<std::pair<std::wstring, std::wstring>> faelle = {
        {Lit(L"ja"), L"True"}, {Lit(L"Nein"), L"False"}, {Lit(L"Wahr"), L"True"}, {Lit(L"0"), L"False"},
        {Lit(L"1"), L"True"},  {Kw(L"leer"), L"False"},  {Lit(L"e"), L"True"},    {Lit(L""), L"False"},
        {Lit(L"J"), L"True"},  {Lit(L"nein"), L"False"}, {Lit(L"Y"), L"True"},    {Lit(L"falsch"), L"False"},
        {Lit(L"T"), L"True"},
    };
    std::vector<std::wstring> quelle = {
        Zeile(L"Web_\u00D6ffnen", {kB, Lit(ordner + L"formular.html"), Kw(L"Einzeln"), Lit(L"100"), Lit(L"5000")}),
    };
    std::vector<std::wstring> variablen;
    for (size_t i = 0; i < faelle.size(); ++i) {
        const std::wstring v = L"c" + std::to_wstring(i);
        quelle.push_back(Anpassen(haken, L"Checked", faelle[i].first));
        quelle.push_back(Abfragen(haken, L"Checked", v));
        variablen.push_back(Var(v));
    }
    for (const std::wstring& z : {
             Anpassen({{kId, Lit(L"feld")}}, L"Value", Lit(L"neu")),
             Anpassen(liste, L"Index", Lit(L"2")),
             Abfragen(liste, L"Index", L"index"),
             Abfragen({{kId, Lit(L"wechsel")}}, L"InnerText", L"w1"),
             Anpassen(liste, L"Event ausl\u00F6sen", Lit(L"onchange")),
             Abfragen({{kId, Lit(L"wechsel")}}, L"InnerText", L"w2"),
             Abfragen({{kId, Lit(L"andere")}}, L"InnerText", L"andere"),
             Zeile(L"Var_Zuweisen", {Var(L"fertig"), Lit(L"ja")}),
             kWarten,
         })
        quelle.push_back(z);
    for (const wchar_t* n : {L"index", L"w1", L"w2", L"andere", L"fertig"}) variablen.push_back(Var(n));
    const int m = Starten(quelle, variablen);
    ASSERT_GE(m, 0);
    const auto w = [&](const std::wstring& n) { return Wert(m, Var(n)); };
    ASSERT_TRUE(Pumpen([&] { return w(L"fertig") == L"ja"; }, 90000));
    for (size_t i = 0; i < faelle.size(); ++i)
        EXPECT_EQ(w(L"c" + std::to_wstring(i)), faelle[i].second) << common::Utf8Kodieren(faelle[i].first);
    EXPECT_EQ(w(L"index"), L"2");
    EXPECT_EQ(w(L"w1"), L"0");
    EXPECT_EQ(w(L"w2"), L"1");
    EXPECT_EQ(w(L"andere"), L"0");
}

// A page the browser may keep: loaded again from its cache, from the server after Web_CacheLeeren
// (with the cookie it set still sent) and on every load while the page's cache is off; images off
// leave the image without a box.
TEST_F(KXBrowserBefehle, CacheLeerenUndOptionenReichenBisZumServer) {
    TX_BROWSER_NOETIG();
    ASSERT_TRUE(ModulBereitstellen(ordner));
    test::HttpServer server;
    test::HttpServer::Antwort gespeichert{"text/html; charset=utf-8", "<title>C</title><p>gespeichert</p>"};
    gespeichert.zwischenspeicherbar = true;
    gespeichert.kopfzeilen = {"Set-Cookie: k=1"};
    server.Setzen("/cache.html", gespeichert);
    server.Seite("/anders.html", "<title>A</title><p>anders</p>");
    server.Seite("/bild.html", "<title>B</title><body style=margin:0><img id=bild alt=\"\" src=bild.svg></body>");
    server.Setzen("/bild.svg", {"image/svg+xml",
                                "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='40'>"
                                "<rect width='40' height='40' fill='red'/></svg>"});
    const auto url = [&](const char* pfad) { return Lit(common::Utf8Dekodieren(server.Url(pfad))); };
    const auto laden = [&](const char* pfad) {
        return Zeile(L"Web_\u00D6ffnen", {kB, url(pfad), Kw(L"Einzeln"), Lit(L"100"), Lit(L"5000")});
    };
    const auto optionen = [&](const wchar_t* jaNein) {
        return Zeile(L"Web_Optionen", {kB, Kw(jaNein), Kw(jaNein), Kw(jaNein), Kw(jaNein)});
    };
    const std::vector<std::wstring> quelle = {
        laden("/cache.html"),
        laden("/anders.html"),
        laden("/cache.html"),  // from the cache
        Zeile(L"Web_CacheLeeren", {}),
        laden("/anders.html"),
        laden("/cache.html"),  // from the server
        optionen(L"Nein"),
        laden("/anders.html"),
        laden("/cache.html"),
        laden("/anders.html"),
        laden("/cache.html"),
        laden("/bild.html"),
        Abfragen({{kId, Lit(L"bild")}}, L"Breite", L"b1"),
        optionen(L"Ja"),
        Zeile(L"Web_Aktualisieren", {kB}),
        Zeile(L"Web_WarteBisGeladen", {kB, Lit(L"5000")}),
        Abfragen({{kId, Lit(L"bild")}}, L"Breite", L"b2"),
        Zeile(L"Var_Zuweisen", {Var(L"fertig"), Lit(L"ja")}),
        kWarten,
    };
    const int m = Starten(quelle, {Var(L"b1"), Var(L"b2"), Var(L"fertig")});
    ASSERT_GE(m, 0);
    ASSERT_TRUE(Pumpen([&] { return Wert(m, Var(L"fertig")) == L"ja"; }, 90000));
    std::string folge;
    std::vector<std::string> cookies;
    for (const auto& a : server.Anfragen()) {
        if (a.pfad == "/cache.html") {
            folge += "C";
            const auto it = a.kopf.find("cookie");
            cookies.push_back(it == a.kopf.end() ? "" : it->second);
        } else if (a.pfad == "/anders.html") {
            folge += "A";
        }
    }
    EXPECT_EQ(folge, "CAACACAC");
    ASSERT_EQ(cookies.size(), 4u);
    EXPECT_EQ(cookies[0], "");
    EXPECT_EQ(cookies[1], "k=1");
    EXPECT_EQ(Wert(m, Var(L"b1")), L"0");
    EXPECT_EQ(Wert(m, Var(L"b2")), L"40");
}

// A visible window of the module's process with this class, or nullptr.
HWND ModulDialog(const wchar_t* klasse) {
    DWORD prozess = 0;
    GetWindowThreadProcessId(ModulFenster(), &prozess);
    return prozess ? tx::test::ErstesFensterDerKlasse(prozess, klasse, true) : nullptr;
}

// Each dialog command is answered before its dialog opens (the macro goes on while it is open), and
// Cancel closes it. Save As writes the page as a web archive; Find selects what it finds; the preview
// pages through the page's printed pages.
TEST_F(KXBrowserBefehle, DialogeOeffnenNachDerAntwortUndSchliessenMitAbbrechen) {
    TX_BROWSER_NOETIG();
    ASSERT_TRUE(ModulBereitstellen(ordner));
    std::string lang = "<title>Lang</title><body><p>Anfang <span>Zauberwort</span></p>";
    for (int i = 0; i < 150; ++i) lang += "<p>Zeile " + std::to_string(i) + "</p>";
    Schreiben(L"lang.html", lang + "</body>");
    const auto schritt = [](const wchar_t* n) {
        return std::vector<std::wstring>{Zeile(L"Var_Zuweisen", {Var(L"schritt"), Lit(n)}),
                                         Zeile(L"Pause_Intervall", {Lit(L"8"), Kw(L"Sekunden")})};
    };
    std::vector<std::wstring> quelle = {
        Zeile(L"Web_\u00D6ffnen", {kB, Lit(ordner + L"lang.html"), Kw(L"Einzeln"), Lit(L"100"), Lit(L"5000")})};
    for (const auto& [befehl, n] : std::vector<std::pair<const wchar_t*, const wchar_t*>>{
             {L"Web_Speichern_Dialog", L"1"},
             {L"Web_Suchen_Dialog", L"2"},
             {L"Web_DruckVorschau", L"3"},
             {L"Web_Seiten_Dialog", L"4"},
             {L"Web_Drucken_Dialog", L"5"}}) {
        quelle.push_back(Zeile(befehl, {kB}));
        for (const auto& z : schritt(n)) quelle.push_back(z);
        if (std::wstring(n) == L"2") quelle.push_back(Zeile(L"Web_Auswahl_Abfragen", {kB, Kw(L"Text"), Var(L"gefunden")}));
    }
    quelle.push_back(Zeile(L"Web_Titel_Abfragen", {kB, Var(L"titel")}));
    quelle.push_back(kWarten);
    const int m = Starten(quelle, {Var(L"schritt"), Var(L"gefunden"), Var(L"titel")});
    ASSERT_GE(m, 0);
    const auto bei = [&](const wchar_t* n) { return Pumpen([&] { return Wert(m, Var(L"schritt")) == n; }, 60000); };
    HWND d = nullptr;
    const auto dialog = [&](const wchar_t* klasse) {
        d = nullptr;
        return Pumpen([&] { return (d = ModulDialog(klasse)) != nullptr; }, 30000);
    };
    const auto zu = [&] { return Pumpen([&] { return !IsWindow(d) || !IsWindowVisible(d); }, 30000); };

    // Save As: a web archive under the name typed in.
    ASSERT_TRUE(bei(L"1"));
    ASSERT_TRUE(dialog(L"#32770"));
    EXPECT_EQ(FensterText(d), L"Webseite speichern");
    const std::wstring archiv = ordner + L"gespeichert.mht";
    HWND name = test::DateinamenFeld(d);
    ASSERT_TRUE(name);
    SendMessageW(name, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(archiv.c_str()));
    PostMessageW(d, WM_COMMAND, IDOK, 0);
    EXPECT_TRUE(zu());
    std::string mht;
    EXPECT_TRUE(Pumpen(
        [&] {
            std::ifstream e{std::filesystem::path(archiv), std::ios::binary};
            mht.assign(std::istreambuf_iterator<char>(e), {});
            return mht.find("Zauberwort") != std::string::npos;
        },
        30000))
        << mht.substr(0, 200);
    EXPECT_NE(mht.find("MIME-Version"), std::string::npos);

    // Find: the word found is the page's selection; Cancel closes the dialog.
    ASSERT_TRUE(bei(L"2"));
    ASSERT_TRUE(dialog(L"#32770"));
    HWND was = GetDlgItem(d, 0x480);
    ASSERT_TRUE(was);
    SendMessageW(was, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"Zauberwort"));
    PostMessageW(d, WM_COMMAND, IDOK, 0);
    Pumpen([] { return false; }, 1000);
    PostMessageW(d, WM_COMMAND, IDCANCEL, 0);
    EXPECT_TRUE(zu());

    // The preview: page 1 of several, ">" goes on, "Schließen" closes it.
    ASSERT_TRUE(bei(L"3"));
    EXPECT_EQ(Wert(m, Var(L"gefunden")), L"Zauberwort");
    ASSERT_TRUE(dialog(kVorschauKlasse));
    EXPECT_EQ(FensterText(d), L"Druckvorschau");
    const auto knopf = [&](const wchar_t* text) { return FindWindowExW(d, nullptr, L"Button", text); };
    const auto seiteText = [&] {
        for (HWND c = GetWindow(d, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
            if (FensterText(c).starts_with(L"Seite ")) return FensterText(c);
        return std::wstring();
    };
    EXPECT_TRUE(seiteText().starts_with(L"Seite 1 von ")) << common::Utf8Kodieren(seiteText());
    EXPECT_NE(seiteText(), L"Seite 1 von 1");
    ASSERT_TRUE(knopf(L">"));
    PostMessageW(d, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(knopf(L">")), BN_CLICKED), reinterpret_cast<LPARAM>(knopf(L">")));
    EXPECT_TRUE(Pumpen([&] { return seiteText().starts_with(L"Seite 2 von "); }, 30000)) << common::Utf8Kodieren(seiteText());
    ASSERT_TRUE(knopf(L"Schlie\u00DFen"));
    PostMessageW(d, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(knopf(L"Schlie\u00DFen")), BN_CLICKED),
                 reinterpret_cast<LPARAM>(knopf(L"Schlie\u00DFen")));
    EXPECT_TRUE(zu());

    // Page Setup and Print: whatever opens (without a printer maybe only a message) is cancelled.
    for (const wchar_t* n : {L"4", L"5"}) {
        ASSERT_TRUE(bei(n));
        if (dialog(L"#32770")) {
            PostMessageW(d, WM_COMMAND, IDCANCEL, 0);
            EXPECT_TRUE(zu()) << common::Utf8Kodieren(n);
        }
    }
    // The module still answers.
    EXPECT_TRUE(Pumpen([&] { return Wert(m, Var(L"titel")) == L"Lang"; }, 30000));
}

// The arrangement, a page named "Suche" found in any case, its zoom, its scroll position kept over a
// reload, the focus on its body, the status text, the page closed and then every page: the macro
// goes on, and its next web line starts the module anew.
TEST_F(KXBrowserBefehle, AnordnungSeitenFokusGroesseUndAllesSchliessen) {
    TX_BROWSER_NOETIG();
    ASSERT_TRUE(ModulBereitstellen(ordner));
    Schreiben(L"rolle.html", R"(<!doctype html><title>KX Testseite</title>
<div id="rolle" style="width:100px;height:50px;overflow:auto"><div style="height:500px">r</div></div>
<div id="geladen"></div><div id="fokus"></div><textarea id="notiz"></textarea>
<div style="height:3000px"></div><script>
sessionStorage.n = (+sessionStorage.n || 0) + 1; geladen.textContent = sessionStorage.n;
document.addEventListener('focusout', () => setTimeout(() => {
  fokus.textContent = document.activeElement === document.body ? 'body' : document.activeElement.id; }));
</script>)");
    const std::wstring kS = Lit(L"Suche");
    const std::vector<std::wstring> quelle = {
        Zeile(L"Web_Anordnung_Anpassen", {Kw(L"Untereinander")}),
        Zeile(L"Web_Anordnung_Anpassen", {Lit(L"quer")}),
        Zeile(L"Web_Anordnung_Abfragen", {Var(L"a1")}),
        Zeile(L"Web_\u00D6ffnen", {kS, Lit(ordner + L"rolle.html"), Lit(L""), Lit(L"150"), Lit(L"5000")}),
        Zeile(L"Web_Titel_Abfragen", {Lit(L"suche"), Var(L"t1")}),
        Zeile(L"Web_Zoom_Abfragen", {kS, Var(L"z1")}),
        // the document's own scroll (the browser keeps no scroll of the elements inside over a reload)
        Element(L"Web_Element_Anpassen", kS, {{5, Lit(L"HTML")}}, L"VScrollPos", Lit(L"40"), true),
        Zeile(L"Web_Aktualisieren", {kS}),
        Zeile(L"Web_WarteBisGeladen", {kS, Lit(L"5000")}),
        Abfragen({{kId, Lit(L"geladen")}}, L"InnerText", L"g", false, kS),
        Abfragen({{5, Lit(L"HTML")}}, L"VScrollPos", L"r", true, kS),
        Element(L"Web_Element_Anpassen", kS, {{kId, Lit(L"notiz")}}, L"Fokus setzen", Lit(L"")),
        Zeile(L"Web_Fokus", {kS, Kw(L"Body")}),
        Zeile(L"Pause_Intervall", {Lit(L"300"), Kw(L"Millisekunden")}),
        Abfragen({{kId, Lit(L"fokus")}}, L"InnerText", L"f", false, kS),
        Zeile(L"Web_StatusText_Abfragen", {kB, Var(L"st")}),
        Zeile(L"Web_Schlie\u00DFen", {kS}),
        Zeile(L"Var_Zuweisen", {Var(L"u"), Lit(L"alt")}),
        Zeile(L"Web_URL_Abfragen", {kS, Var(L"u")}),
        Zeile(L"Web_Gr\u00F6\u00DFe", {Kw(L"Minimiert"), Lit(L""), Lit(L""), Lit(L""), Lit(L"")}),
        Zeile(L"Var_Zuweisen", {Var(L"schritt"), Lit(L"klein")}),
        Zeile(L"Pause_Intervall", {Lit(L"3"), Kw(L"Sekunden")}),
        Zeile(L"Web_Schlie\u00DFen", {Kw(L"Alles")}),
        Zeile(L"Var_Zuweisen", {Var(L"schritt"), Lit(L"alles")}),
        Zeile(L"Web_Anordnung_Abfragen", {Var(L"a2")}),
        Zeile(L"Var_Zuweisen", {Var(L"fertig"), Lit(L"ja")}),
        kWarten,
    };
    std::vector<std::wstring> variablen;
    for (const wchar_t* n : {L"a1", L"t1", L"z1", L"g", L"r", L"f", L"st", L"u", L"schritt", L"a2", L"fertig"})
        variablen.push_back(Var(n));
    const int m = Starten(quelle, variablen);
    ASSERT_GE(m, 0);
    const auto w = [&](const wchar_t* n) { return Wert(m, Var(n)); };
    ASSERT_TRUE(Pumpen([&] { return w(L"schritt") == L"klein"; }, 60000)) << common::Utf8Kodieren(w(L"t1"));
    EXPECT_EQ(w(L"a1"), L"Untereinander");
    EXPECT_EQ(w(L"t1"), L"KX Testseite");
    EXPECT_EQ(w(L"z1"), L"150");
    EXPECT_EQ(w(L"g"), L"2");
    EXPECT_EQ(w(L"r"), L"40");
    EXPECT_EQ(w(L"f"), L"body");
    EXPECT_EQ(w(L"u"), L"alt");
    // Minimised, without a border, not in front; the status text is the page's status bar.
    HWND modul = ModulFenster();
    ASSERT_TRUE(modul);
    EXPECT_TRUE(Pumpen([&] { return IsIconic(modul) != 0; }, 30000));
    EXPECT_EQ(GetWindowLongPtrW(modul, GWL_STYLE) & WS_THICKFRAME, 0);
    for (HWND seite : Seiten(modul)) {
        if (SeitenName(seite) == L"Browser 1") {
            EXPECT_EQ(w(L"st"), FensterText(SeitenSteuerelement(seite, L"lablStatus")));
        }
    }
    // Every page closed: the module ends without stopping the macro, which starts it anew.
    ASSERT_TRUE(Pumpen([&] { return w(L"schritt") == L"alles" || w(L"fertig") == L"ja"; }, 30000));
    EXPECT_TRUE(Pumpen([&] { return w(L"fertig") == L"ja"; }, 60000));
    EXPECT_EQ(w(L"a2"), L"Kacheln");
    EXPECT_FALSE(Beendet(m, 100));
}

// Web_Größe switches between a normal window without border and a maximised one with its border, in
// both orders, with the module's windows managed and unmanaged: the macro reads the state each call
// left. The suite also runs this test without a window manager (test_webmodule_win_ohne_wm), where
// Wine's managed windows hear from nobody about their state.
TEST_F(KXBrowserBefehle, GroesseMaximiertUndNormalMitUndOhneRahmen) {
    TX_BROWSER_NOETIG();
    ASSERT_TRUE(ModulBereitstellen(ordner));
    struct Schritt {
        const wchar_t* groesse;
        const wchar_t* rahmen;
        const wchar_t* erwartet;  // FensterGröße: 1 normal, 2 maximised
    };
    const Schritt schritte[] = {{L"Normal", L"Nein", L"1"},
                                {L"Maximiert", L"Ja", L"2"},
                                {L"Normal", L"Nein", L"1"},
                                {L"Maximiert", L"Ja", L"2"}};
    std::vector<std::wstring> quelle, variablen = {Var(L"fertig")};
    for (size_t i = 0; i < std::size(schritte); ++i) {
        const std::wstring f = L"f" + std::to_wstring(i);
        quelle.push_back(Zeile(L"Web_Gr\u00F6\u00DFe",
                               {Kw(schritte[i].groesse), Kw(schritte[i].rahmen), Kw(L"Nein"), Kw(L"Ja"), Kw(L"Ja")}));
        quelle.push_back(Zeile(L"Fenster_Suchen_Standard", {Kw(L"KXWebBrowser"), Lit(L""), Var(f)}));
        variablen.push_back(Var(f));
    }
    quelle.push_back(Zeile(L"Var_Zuweisen", {Var(L"fertig"), Lit(L"ja")}));
    quelle.push_back(kWarten);
    for (const bool verwaltet : {true, false}) {
        SCOPED_TRACE(verwaltet ? "verwaltete Fenster" : "unverwaltete Fenster");
        const test::FensterVerwaltung verwaltung(L"KXBrowser.exe", verwaltet);
        const int m = Starten(quelle, variablen);
        ASSERT_GE(m, 0);
        ASSERT_TRUE(Pumpen([&] { return Wert(m, Var(L"fertig")) == L"ja"; }, 90000));
        const auto feld = [&](size_t i, const wchar_t* name) {
            return interpreter::Prg().Wiedergabe.Slot(m)->Thread->VariablenFeldLesen(Var(L"f" + std::to_wstring(i)),
                                                                                     name);
        };
        for (size_t i = 0; i < std::size(schritte); ++i) {
            EXPECT_EQ(feld(i, L"FensterGr\u00F6\u00DFe"), schritte[i].erwartet) << i;
            const int64_t stil = common::GanzzahlLesen(feld(i, L"Style")).value_or(0);
            EXPECT_EQ((stil & WS_THICKFRAME) != 0, std::wstring(schritte[i].rahmen) == L"Ja") << i << " " << stil;
        }
        // The window stays maximised.
        HWND modul = ModulFenster();
        ASSERT_TRUE(modul);
        EXPECT_TRUE(IsZoomed(modul));
        LaufendeMakrosStoppen();
        ASSERT_TRUE(Pumpen([] { return !ModulFenster(); }, 30000));
    }
}

// A download whose server never answers gives up and leaves no file; a command the module does not
// know ends it and stops the macro.
TEST_F(KXBrowserBefehle, DownloadOhneDatenUndUnbekannterBefehl) {
    TX_BROWSER_NOETIG();
    ASSERT_TRUE(ModulBereitstellen(ordner));
    test::HttpServer server;
    test::HttpServer::Antwort nie{"application/octet-stream", ""};
    nie.verzoegerung = 3600 * 1000;
    server.Setzen("/nie", nie);
    const std::wstring datei = ordner + L"nie.bin";
    const int m = Starten({Zeile(L"Web_Download", {kB, Lit(common::Utf8Dekodieren(server.Url("/nie"))), Lit(datei)}),
                           Zeile(L"Var_Zuweisen", {Var(L"schritt"), Lit(L"geladen")}),
                           Zeile(L"Web_Gibtsnicht", {kB}), Zeile(L"Var_Zuweisen", {Var(L"schritt"), Lit(L"weiter")}),
                           kWarten},
                          {Var(L"schritt")});
    ASSERT_GE(m, 0);
    // The module and its browser start first (on a busy machine that alone can take a minute); then
    // the download gives up after its 30 s.
    ASSERT_TRUE(Pumpen([] { return ModulFenster() != nullptr; }, 120000));
    ASSERT_TRUE(Pumpen([&] { return Wert(m, Var(L"schritt")) == L"geladen"; }, 120000));
    EXPECT_EQ(GetFileAttributesW(datei.c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_TRUE(Beendet(m, 15000));
    EXPECT_NE(Wert(m, Var(L"schritt")), L"weiter");
    EXPECT_TRUE(Pumpen([] { return !ModulFenster(); }, 15000));
}

}  // namespace
}  // namespace tx::webmodule
