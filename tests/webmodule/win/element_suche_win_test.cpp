// The element search and the element actions with a real browser: the criteria over the documents
// and frames of a page, the properties read, the screen position, and the element's own click.
#include <map>

#include "common/zwischenablage_text_win.h"
#include "webmodule/web_befehle_win.h"
#include "webmodule/win/browser_umgebung_win.h"

namespace tx::webmodule {
namespace {

// Tests the search for elements, the actions on them and the snapshot of a page against a real
// browser. For each test the fixture serves this page and its frame from a loopback server, shows
// them in a window and waits until the frame can be scripted. The tests then call the module's
// functions with criteria and look at the result, either through the module or by a script in the
// page. The page's handlers write events into a data attribute of the body, which Log() reads back
// as a JSON array. Sizes and positions in the markup are the numbers the tests calculate with.
const char* const kSeite = R"(<!doctype html><title>KX Testseite</title>
<body style="margin:0">
<form name="login"><input id="benutzer" name="benutzer" title="Benutzername" value="">
<input id="pw" type="password" value="geheim"><input type="checkbox" id="cb"></form>
<form name="zweit"><input name="name" id="schatten" value="s"></form>
<input-feld id="ifeld">x</input-feld><a name="anker">Anker</a>
<select id="farben"><option>Rot</option><option>Grün</option><option>Blau</option></select>
<textarea id="ta"></textarea>
<div id="rolle" style="width:100px;height:50px;overflow:auto"><div style="height:500px;width:500px">r</div></div>
<button id="knopf" style="position:absolute;left:300px;top:20px;width:80px;height:30px">Knopf</button>
<button id="verdeckt" style="position:absolute;left:300px;top:80px;width:80px;height:30px">V</button>
<div style="position:absolute;left:290px;top:70px;width:100px;height:50px;background:#eee"></div>
<div id="kasten" style="position:absolute;left:100px;top:200px;width:40px;height:40px;background:red"></div>
<div id="tief" style="position:absolute;left:10px;top:1500px;width:60px;height:20px">tief</div>
<iframe src="/rahmen.html" style="position:absolute;left:0;top:300px;width:200px;height:80px;border:0"></iframe>
<div style="height:3000px"></div>
<script>
// The log lies in the document, where the module's world sees it too.
function melde(t) {
    const log = JSON.parse(document.body.dataset.log || '[]');
    log.push(t);
    document.body.dataset.log = JSON.stringify(log);
}
for (const id of ['knopf', 'verdeckt', 'tief']) document.getElementById(id).addEventListener('click',
    e => melde(id + ' ' + (e.isTrusted ? 'echt' : 'unecht')));
ta.addEventListener('input', () => melde('input'));
ta.addEventListener('change', () => melde('change'));
kasten.addEventListener('mousedown', e => melde('kasten ' + e.isTrusted));
kasten.addEventListener('dblclick', e => melde('dblclick ' + e.type));
kasten.addEventListener('mouseover', () => melde('ueber'));
document.body.addEventListener('mouseover', e => { if (e.target === kasten) melde('ueber body'); });
// How often the mouse left the box, apart from the log.
kasten.addEventListener('mouseout', () => { document.body.dataset.weg = +(document.body.dataset.weg || 0) + 1; });
</script></body>)";

// The id "benutzer" exists here as well as in the top document, with another value, so a test can
// tell which document was searched first. "im_rahmen" exists only here and sits at the frame's
// upper left corner.
const char* const kRahmen = R"(<body style="margin:0"><div id="im_rahmen" title="R1">R1</div>
<input id="benutzer" value="im Rahmen"></body>)";

// A page that is loaded and visible in a window of the same size, with short helpers for
// searching, scripting and reading the event log.
class ElementSuche : public SeitenTest {
protected:
    void SetUp() override {
        SeitenTest::SetUp();
        // A skip or a failed assertion in the base leaves only that function. Without this check
        // the setup would go on with a null page.
        if (IsSkipped() || HasFatalFailure()) return;
        fenster = std::make_unique<AnsichtsFenster>(640, 480);
        fenster->ansicht.SeiteSetzen(seite);
        // Both documents are registered before navigating, as the frame's address is requested
        // while the page loads.
        server.Seite("/", kSeite);
        server.Seite("/rahmen.html", kRahmen);
        ASSERT_TRUE(seite->Navigieren(common::Utf8Dekodieren(server.Url("/"))));
        // Loaded with its frame, whose world is there (on a busy machine the renderer takes its time).
        ASSERT_TRUE(Warten(60000, [&] {
            const auto d = seite->Dokumente();
            // Index 0 is the top document and 1 the frame. The frame may be listed before its
            // script context exists.
            if (d.size() != 2 || !d[1].kontext) return false;
            // A context alone does not mean the frame's markup has been read, so its element is
            // asked for. An evaluation that fails just leads to another try.
            auto ok = seite->Auswerten(d[1], "!!document.getElementById('im_rahmen')");
            return ok && ok->AlsBool();
        }));
    }
    void TearDown() override {
        // The view lets go of the page before the window is destroyed and before the base class
        // frees the page. The window is null when the setup was skipped.
        if (fenster) fenster->ansicht.SeiteSetzen(nullptr);
        fenster.reset();
        SeitenTest::TearDown();
    }
    // The keys are the positions from the enum below; the same two flags apply to each criterion
    // given, and positions not named stay unused.
    static ElementSuchDaten Kriterien(const std::map<int, std::wstring>& werte, bool gross = false, bool ganz = false) {
        ElementSuchDaten k;
        for (const auto& [i, w] : werte) k[static_cast<size_t>(i)] = ElementKriterium{w, gross, ganz};
        return k;
    }
    // Empty when no element matches or the element found lacks the property.
    std::optional<std::wstring> Lesen(const std::map<int, std::wstring>& werte, const std::wstring& eigenschaft,
                                      bool gross = false, bool ganz = false) {
        return ElementLesen(*seite, Kriterien(werte, gross, ganz), eigenschaft);
    }
    // The page's log of events.
    std::string Log() {
        auto w = seite->Auswerten(seite->ObersteDokument(), "document.body.dataset.log || '[]'");
        // A failed evaluation gives a visible text, so the comparison fails with a message instead
        // of dereferencing nothing.
        return w ? w->AlsText() : "(fehlt)";
    }
    // Writes an empty array, so that an event from an earlier step cannot satisfy a later check.
    void LogLeeren() { seite->Auswerten(seite->ObersteDokument(), "document.body.dataset.log = '[]'"); }
    // The result is JSON: a text comes back in quotes and with escapes, hence the quoted values in
    // the comparisons.
    std::string Js(const std::string& ausdruck) {
        auto w = seite->Auswerten(seite->ObersteDokument(), "JSON.stringify(" + ausdruck + ")");
        return w ? w->AlsText() : "(fehlt)";
    }
    // The screen position of the view's upper left corner, the base for each expected screen
    // coordinate.
    POINT Ursprung() {
        POINT p{0, 0};
        ClientToScreen(fenster->ansicht.Handle(), &p);
        return p;
    }

    std::unique_ptr<AnsichtsFenster> fenster;
    test::HttpServer server;
};

// The order is the order of the criteria, because the values serve as indexes: Titel is 1, Value
// 12, Count 24. An entry inserted in the middle would shift all those after it.
enum { Form, Titel, Name, Klasse, ID, TagName, Type, Link, InnerHTML, InnerText, OuterHTML, OuterText, Value, X, Y,
       ScreenX, ScreenY, HScrollPos, VScrollPos, Breite, Hoehe, Checked, Items, Index, Count };

TEST_F(ElementSuche, KriterienUndEigenschaften) {
    struct Fall {
        const char* was;
        std::map<int, std::wstring> kriterien;
        // gross asks for the same upper and lower case, ganz for the whole value instead of a part
        // of it. Without both, "input" also matches INPUT-FELD; with both, it does not even match
        // INPUT.
        bool gross, ganz;
        std::wstring eigenschaft;
        // An empty optional means no match or no such property; an optional with an empty text
        // means the property is there and empty.
        std::optional<std::wstring> erwartet;
    };
    using O = std::optional<std::wstring>;
    // The form "zweit" has a field called "name", which hides the form's own name property in the
    // DOM, yet the name must be found. An empty wanted value matches only with ganz. The
    // horizontal scroll criterion of 50 does not prevent a match although the box stands at 0,
    // because a query leaves it out.
    const Fall faelle[] = {
        {"ohne Kriterium das erste Element", {}, false, false, L"TagName", O(L"HTML")},
        {"Titel", {{Titel, L"benutzername"}}, false, false, L"ID", O(L"benutzer")},
        {"Form", {{Form, L"login"}, {Type, L"password"}}, false, false, L"Value", O(L"geheim")},
        {"Form durch ein Feld name verdeckt", {{ID, L"schatten"}}, false, false, L"Form", O(L"zweit")},
        {"input findet input-feld", {{TagName, L"input"}, {ID, L"ifeld"}}, false, false, L"TagName", O(L"INPUT-FELD")},
        {"input mit Gross und ganz", {{TagName, L"input"}}, true, true, L"ID", O()},
        {"INPUT mit Gross und ganz", {{TagName, L"INPUT"}}, true, true, L"ID", O(L"benutzer")},
        {"leerer Wert ohne ganz nie", {{Value, L""}}, false, false, L"ID", O()},
        {"leerer Wert ganz", {{Value, L""}}, false, true, L"ID", O(L"benutzer")},
        {"X kein Integer", {{X, L"abc"}}, false, false, L"ID", O()},
        {"Breite und Hoehe", {{ID, L"kasten"}}, false, false, L"Breite", O(L"40")},
        {"Checked ist boolesch", {{ID, L"cb"}}, false, false, L"Checked", O(L"False")},
        {"Checked als Kriterium", {{Checked, L"false"}, {Type, L"checkbox"}}, false, false, L"ID", O(L"cb")},
        {"Checked Ja scheitert", {{Checked, L"Ja"}}, false, false, L"ID", O()},
        {"Unbekannte Eigenschaft", {{ID, L"kasten"}}, false, false, L"Unbekannt", O()},
        {"Attribut zaehlt nicht", {{ID, L"kasten"}}, false, false, L"Value", O()},
        {"Items Teil", {{Items, L"Rot\r\nGr\u00FCn"}}, false, false, L"ID", O(L"farben")},
        {"Items eine Zeile ganz", {{Items, L"gr\u00FCn"}}, false, true, L"Count", O(L"3")},
        {"Items ganz nie", {{Items, L"Rot\u00AC\u00A4Gr\u00FCn\u00AC\u00A4Blau"}}, false, true, L"Index", O()},
        {"Items", {{ID, L"farben"}}, false, false, L"Items", O(L"Rot\r\nGr\u00FCn\r\nBlau\r\n")},
        {"HScrollPos zaehlt beim Lesen nicht", {{ID, L"rolle"}, {HScrollPos, L"50"}}, false, false, L"ID", O(L"rolle")},
        {"im Rahmen", {{ID, L"im_rahmen"}}, false, false, L"Titel", O(L"R1")},
        {"oberes Dokument zuerst", {{ID, L"benutzer"}}, false, false, L"Value", O(L"")},
        {"Link eines Elements ohne href", {{ID, L"kasten"}}, false, false, L"Link", O()},
    };
    for (const Fall& f : faelle) EXPECT_EQ(Lesen(f.kriterien, f.eigenschaft, f.gross, f.ganz), f.erwartet) << f.was;
    // The frame's element is found after all of the top document.
    EXPECT_EQ(Lesen({{Value, L"im Rahmen"}}, L"ID"), L"benutzer");
}

TEST_F(ElementSuche, AktionenSetzenNurDieEigenschaft) {
    const auto ta = Kriterien({{ID, L"ta"}});
    ASSERT_TRUE(ElementAktionAusfuehren(*seite, ta, ElementAktion::Value, L"Zeile 1\u00AC\u00A4Zeile 2"));
    // The module's line separator arrives in the field as a real line break.
    EXPECT_EQ(Js("ta.value"), "\"Zeile 1\\nZeile 2\"");

    struct Fall {
        std::wstring wert;
        bool gesetzt;
    };
    // Each text sets the state outright rather than toggling it: four in a row leave the box
    // checked, the next three leave it clear. The state is read back through the search, which
    // reports True or False.
    for (const Fall& f : {Fall{L"ja", true}, Fall{L"Wahr", true}, Fall{L"1", true}, Fall{L"e", true},
                          Fall{L"Nein", false}, Fall{L"0", false}, Fall{L"", false}}) {
        ASSERT_TRUE(ElementAktionAusfuehren(*seite, Kriterien({{ID, L"cb"}}), ElementAktion::Checked, f.wert));
        EXPECT_EQ(Lesen({{ID, L"cb"}}, L"Checked"), f.gesetzt ? L"True" : L"False") << common::Utf8Kodieren(f.wert);
    }
    // The index counts from 0, so 2 is the third option; a text that is not a number makes the
    // action fail.
    ASSERT_TRUE(ElementAktionAusfuehren(*seite, Kriterien({{ID, L"farben"}}), ElementAktion::Index, L"2"));
    EXPECT_EQ(Lesen({{ID, L"farben"}}, L"Index"), L"2");
    EXPECT_FALSE(ElementAktionAusfuehren(*seite, Kriterien({{ID, L"farben"}}), ElementAktion::Index, L"x"));

    // Scroll positions: an action matches the scroll criteria, a query does not.
    ASSERT_TRUE(ElementAktionAusfuehren(*seite, Kriterien({{ID, L"rolle"}}), ElementAktion::VScrollPos, L"40"));
    // The box is 50 high and its content 500, so 40 can be reached and is not cut back.
    EXPECT_EQ(Lesen({{ID, L"rolle"}}, L"VScrollPos"), L"40");
    // The box now stands at 40: asking for 41 finds nothing, while 40 in the next step finds it
    // and allows the horizontal position to be set.
    EXPECT_FALSE(ElementAktionAusfuehren(*seite, Kriterien({{ID, L"rolle"}, {VScrollPos, L"41"}}),
                                         ElementAktion::Fokus, L""));
    EXPECT_TRUE(ElementAktionAusfuehren(*seite, Kriterien({{ID, L"rolle"}, {VScrollPos, L"40"}}),
                                        ElementAktion::HScrollPos, L"7"));

    ASSERT_TRUE(ElementAktionAusfuehren(*seite, Kriterien({{ID, L"benutzer"}}), ElementAktion::Fokus, L""));
    EXPECT_EQ(Js("document.activeElement.id"), "\"benutzer\"");

    // Events by name; a name without "on" fails.
    EXPECT_TRUE(ElementAktionAusfuehren(*seite, Kriterien({{ID, L"kasten"}}), ElementAktion::Event, L"OnDblClick"));
    EXPECT_FALSE(ElementAktionAusfuehren(*seite, Kriterien({{ID, L"kasten"}}), ElementAktion::Event, L"dblclick"));
    // Value, Checked and Index fired nothing.
    EXPECT_EQ(Log(), "[\"dblclick dblclick\"]");
    // Nothing found: no action.
    EXPECT_FALSE(ElementAktionAusfuehren(*seite, Kriterien({{ID, L"gibtsnicht"}}), ElementAktion::Fokus, L""));
}

// The click is the element's own click(): no mouse button goes down and the focus stays in the field
// that has it; a covered element, one below the visible part and one in a frame are clicked alike, and
// nothing scrolls.
TEST_F(ElementSuche, KlickIstDasClickDesElements) {
    // The focus is set before the listeners are added, so only a focus lost through the clicks
    // would be logged.
    ASSERT_TRUE(ElementAktionAusfuehren(*seite, Kriterien({{ID, L"benutzer"}}), ElementAktion::Fokus, L""));
    // The listeners take the capture phase because blur does not bubble and would otherwise never
    // reach the document.
    ASSERT_TRUE(seite->Auswerten(seite->ObersteDokument(), R"(for (const t of ['mousedown', 'mouseup', 'blur'])
    document.addEventListener(t, e => { const log = JSON.parse(document.body.dataset.log || '[]');
        log.push(t); document.body.dataset.log = JSON.stringify(log); }, true))"));
    // One free button, one lying under another box, and one at 1500 pixels, far below the 480 that
    // are visible.
    for (const wchar_t* id : {L"knopf", L"verdeckt", L"tief"})
        EXPECT_TRUE(ElementAktionAusfuehren(*seite, Kriterien({{ID, id}}), ElementAktion::Klick, L""))
            << common::Utf8Kodieren(id);
    // The list is complete: an entry for a mouse button or a lost focus between the clicks would
    // break the comparison. "unecht" stands for an event made by script.
    EXPECT_EQ(Log(), "[\"knopf unecht\",\"verdeckt unecht\",\"tief unecht\"]");
    EXPECT_EQ(Js("document.activeElement.id"), "\"benutzer\"");
    // A click that first brought the element into view would have moved the page for "tief".
    EXPECT_EQ(seite->Auswerten(seite->ObersteDokument(), "window.scrollY")->AlsZahl(), 0);
    // The frame has a body of its own, so its handler leaves the result there and it must be read
    // there. A data attribute holds text, hence "false" as a string.
    seite->Auswerten(seite->Dokumente()[1],
                     "document.getElementById('im_rahmen').onclick = "
                     "e => document.body.dataset.k = e.isTrusted");
    ASSERT_TRUE(ElementAktionAusfuehren(*seite, Kriterien({{ID, L"im_rahmen"}}), ElementAktion::Klick, L""));
    EXPECT_EQ(seite->Auswerten(seite->Dokumente()[1], "document.body.dataset.k")->AlsText(), "false");
    // Nothing found: no click.
    EXPECT_FALSE(ElementAktionAusfuehren(*seite, Kriterien({{ID, L"gibtsnicht"}}), ElementAktion::Klick, L""));
}

TEST_F(ElementSuche, BildschirmPositionBeiZoomUndScrollen) {
    // The helper's clicks go to whatever lies at that point of the screen, so the window has to be
    // in front.
    SetForegroundWindow(fenster->Rahmen());
    struct Fall {
        int zoom, scroll;
    };
    for (const Fall f : {Fall{100, 0}, Fall{200, 0}, Fall{100, 50}}) {
        seite->ZoomSetzen(f.zoom);
        seite->Auswerten(seite->ObersteDokument(), "window.scrollTo(0, " + std::to_string(f.scroll) + ")");
        const POINT o = Ursprung();
        // The box lies at 100, 200 in the page. At 200 percent that is 200 and 400 pixels from the
        // view's corner; scrolled by 50 at 100 percent it is 100 and 150.
        const int x = o.x + 100 * f.zoom / 100, y = o.y + (200 - f.scroll) * f.zoom / 100;
        EXPECT_EQ(Lesen({{ID, L"kasten"}}, L"Screen_X"), std::to_wstring(x)) << f.zoom << " " << f.scroll;
        EXPECT_EQ(Lesen({{ID, L"kasten"}}, L"Screen_Y"), std::to_wstring(y)) << f.zoom << " " << f.scroll;
        // The point it names is the element's for a user's click.
        LogLeeren();
        // Three pixels further in, so the point is inside the box and not on its edge. The helper
        // is a process of its own, and the page sees its click as a user's.
        ASSERT_TRUE(EingabeHelfer(L"klick " + std::to_wstring(x + 3) + L" " + std::to_wstring(y + 3)));
        // The click reaches the page some time after the helper has ended, so the log is polled.
        EXPECT_TRUE(Warten(30000, [&] { return Log().find("\"kasten true\"") != std::string::npos; }))
            << f.zoom << " " << f.scroll << " " << Log();
    }
    // Screen_X of a frame's element leaves the frame's offset out.
    seite->ZoomSetzen(100);
    seite->Auswerten(seite->ObersteDokument(), "window.scrollTo(0, 0)");
    // The frame starts at 300, yet the expected value is the bare corner of the view, as the
    // element is at 0 within its frame.
    EXPECT_EQ(Lesen({{ID, L"im_rahmen"}}, L"Screen_Y"), std::to_wstring(Ursprung().y));
}

// Finds the value by the position of its name in SchnappschussNamen. Null means either a property
// the element does not have or an unknown name, so a misspelt name looks like a missing value. The
// pointer points into the element and lives no longer than it.
const std::wstring* Wert(const TElemente& e, const wchar_t* name) {
    const auto& namen = SchnappschussNamen();
    for (size_t i = 0; i < namen.size(); ++i)
        if (std::wstring(namen[i]) == name) return e.Werte[i] ? &*e.Werte[i] : nullptr;
    return nullptr;
}

TEST_F(ElementSuche, SchnappschuesseFeldFuerFeld) {
    const std::vector<TElemente> liste = SeitenElemente(*seite);
    const auto dokumente = seite->Dokumente();
    ASSERT_EQ(dokumente.size(), 2u);
    size_t anzahl = 0;
    for (const Dokument& d : dokumente)
        anzahl += static_cast<size_t>(seite->Auswerten(d, "document.getElementsByTagName('*').length")->AlsGanzzahl());
    // The snapshot has to cover both documents completely, so the number of elements is counted by
    // script in each and added up.
    EXPECT_EQ(liste.size(), anzahl);
    const auto mitId = [&](const std::wstring& id) -> const TElemente* {
        // The first hit wins. "benutzer" exists twice, and the expected title below belongs to the
        // one in the top document.
        for (const TElemente& e : liste)
            if (const std::wstring* w = Wert(e, L"ID"); w && *w == id) return &e;
        return nullptr;
    };
    struct Feld {
        std::wstring id;
        const wchar_t* name;
        // Empty when the element must not have the property at all, which differs from having an
        // empty text.
        std::optional<std::wstring> wert;
    };
    using O = std::optional<std::wstring>;
    // Several values are not in the markup but are the browser's defaults: the type "text" of an
    // input without one, and the first option as the selected one, with index 0 and value "Rot".
    const Feld felder[] = {
        {L"benutzer", L"Form", O(L"login")},        {L"benutzer", L"Titel", O(L"Benutzername")},
        {L"benutzer", L"TagName", O(L"INPUT")},     {L"benutzer", L"Type", O(L"text")},
        {L"benutzer", L"Value", O(L"")},            {L"benutzer", L"Checked", O(L"False")},
        {L"benutzer", L"Count", O()},               {L"benutzer", L"IsReady", O(L"True")},
        {L"schatten", L"Form", O(L"zweit")},        {L"farben", L"Count", O(L"3")},
        {L"farben", L"Index", O(L"0")},             {L"farben", L"Value", O(L"Rot")},
        {L"kasten", L"Breite", O(L"40")},           {L"kasten", L"X", O(L"100")},
        {L"kasten", L"Value", O()},                 {L"kasten", L"Link", O()},
        {L"kasten", L"Form", O()},                  {L"kasten", L"Checked", O()},
        {L"rolle", L"HScrollPos", O(L"0")},         {L"im_rahmen", L"Titel", O(L"R1")},
    };
    for (const Feld& f : felder) {
        const TElemente* e = mitId(f.id);
        // Stops the test here, because the next step dereferences the pointer.
        ASSERT_TRUE(e) << common::Utf8Kodieren(f.id);
        const std::wstring* w = Wert(*e, f.name);
        EXPECT_EQ(w ? O(*w) : O(), f.wert) << common::Utf8Kodieren(f.id) << " " << common::Utf8Kodieren(f.name);
    }
    // Both halves of each entry are equal, since an option without a value attribute takes its
    // text as its value.
    EXPECT_EQ(mitId(L"farben")->Items, (std::vector<TItem>{{L"Rot", L"Rot"}, {L"Gr\u00FCn", L"Gr\u00FCn"},
                                                           {L"Blau", L"Blau"}}));
    // The element's frame id leads back to the document it came from.
    EXPECT_EQ(mitId(L"im_rahmen")->Frame, dokumente[1].frameId);
    // The named anchor: no address, so its text form, which is empty too.
    for (const TElemente& e : liste)
        if (const std::wstring* n = Wert(e, L"Name"); n && *n == L"anker") {
            EXPECT_EQ(*Wert(e, L"TagName"), L"A");
            EXPECT_EQ(*Wert(e, L"Link"), L"");
        }
}

TEST_F(ElementSuche, MausUeberMeldetNurBeiLiveAnzeigeUndLaesstDieSeiteIhreEreignisse) {
    std::vector<std::wstring> meldungen;
    // Collects only the messages the page sends through the binding. The lambda refers to a local
    // list, so the handler is taken off again at the end of the test.
    seite->beiEreignis = [&](const SeitenEreignis& e) {
        if (e.art == SeitenEreignis::Art::Bindung) meldungen.push_back(e.text);
    };
    // Moves the mouse inside the browser, in coordinates of the view, without touching the real
    // pointer.
    const auto ueber = [&](double x, double y) {
        EingabeEreignis e;
        e.typ = "mouseMoved";
        e.x = x;
        e.y = y;
        ASSERT_TRUE(seite->Eingabe(e));
    };
    // 120, 220 is inside the box, which spans 100 to 140 and 200 to 240; 600, 20 is outside it.
    ueber(120, 220);
    ueber(600, 20);
    // The page has seen the mouse leave the box: a move still queued would merge with the next one,
    // and the mouse would never have left.
    ASSERT_TRUE(Warten(30000, [&] { return Js("document.body.dataset.weg") == "\"1\""; }));
    // The condition is never true, so this simply waits 300 ms, giving an unwanted report the time
    // to arrive before its absence is checked.
    Warten(300, [] { return false; });
    EXPECT_TRUE(meldungen.empty());
    // The box's own handler runs first, then the body's as the event bubbles. The move to the
    // outer point adds nothing, as the body's handler logs only events aimed at the box.
    EXPECT_EQ(Log(), "[\"ueber\",\"ueber body\"]");

    // The same move as before must now be reported, so the switch is the only difference between
    // the two halves.
    ASSERT_TRUE(seite->Auswerten(seite->ObersteDokument(), "kx.mausAn(true)"));
    ueber(120, 220);
    // Looks for the id in quotes in any report, since other elements under the mouse may be
    // reported as well.
    ASSERT_TRUE(Warten(30000, [&] {
        for (const auto& m : meldungen)
            if (m.find(L"\"kasten\"") != std::wstring::npos) return true;
        return false;
    })) << Log() << ", " << meldungen.size() << " reports";
    // The page's own handlers still run, bubbling included.
    EXPECT_EQ(Log(), "[\"ueber\",\"ueber body\",\"ueber\",\"ueber body\"]");
    seite->Auswerten(seite->ObersteDokument(), "kx.mausAn(false)");
    seite->beiEreignis = nullptr;
}

TEST_F(ElementSuche, BearbeitenUeberDieWindowsZwischenablageUndWortAmPunkt) {
    using A = WebKontext::Aktion;
    ASSERT_TRUE(ElementAktionAusfuehren(*seite, Kriterien({{ID, L"ta"}}), ElementAktion::Value, L"Hallo"));
    // The editing commands that follow work on whatever has the focus, so the field needs it
    // first.
    ASSERT_TRUE(ElementAktionAusfuehren(*seite, Kriterien({{ID, L"ta"}}), ElementAktion::Fokus, L""));
    SeitenAktion(*seite, A::AllesMarkieren);
    EXPECT_EQ(SeitenText(*seite, WebKontext::Inhalt::AuswahlText), L"Hallo");
    SeitenAktion(*seite, A::Kopieren);
    // Reads the real Windows clipboard, which this test overwrites; the fallback text makes an
    // empty clipboard visible in the message.
    EXPECT_EQ(common::ZwischenablageTextLesen().value_or(L"(nichts)"), L"Hallo");
    // The selection made for copying is still there, so the cut takes the whole text.
    SeitenAktion(*seite, A::Ausschneiden);
    EXPECT_EQ(Js("ta.value"), "\"\"");
    SeitenAktion(*seite, A::Einfuegen);
    EXPECT_EQ(Js("ta.value"), "\"Hallo\"");
    // Pasting leaves a caret but no selection, so the text must be selected again before it can be
    // deleted.
    SeitenAktion(*seite, A::AllesMarkieren);
    SeitenAktion(*seite, A::Loeschen);
    EXPECT_EQ(Js("ta.value"), "\"\"");
    // Outside an editable field nothing is cut or pasted.
    SeitenFokusAufBody(*seite);
    // Deleting did not change the clipboard, which still holds "Hallo": a paste that was let
    // through would appear in the field.
    SeitenAktion(*seite, A::Einfuegen);
    EXPECT_EQ(Js("ta.value"), "\"\"");

    // The word under a point of the viewport.
    seite->Auswerten(seite->ObersteDokument(), "document.getElementById('kasten').textContent = 'Zauberwort und mehr'");
    // The point is 5 pixels inside the box and so on the first word of its text; the words after
    // it must not come along.
    EXPECT_EQ(SeitenWortBei(*seite, 105, 205), L"Zauberwort");
}

}  // namespace
}  // namespace tx::webmodule
