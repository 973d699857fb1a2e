// The element inspector without windows: the grid's rows from a snapshot, what the grid and the
// multi-line view write back, the plan of "Set Element", the element list's text and the zoom number.
#include "webmodule/inspektor.h"

#include <gtest/gtest.h>

#include <map>

namespace tx::webmodule {
namespace {

// A snapshot from name → value pairs; the names not given stay unread (Null).
TElemente Schnappschuss(const std::map<std::wstring, std::wstring>& werte, std::vector<TItem> items = {}) {
    // Werte runs parallel to SchnappschussNamen, so each value lands at the index of its name. A
    // name in the map that is not in that list is dropped silently, and a typo in a test shows up
    // only as a Null.
    TElemente e;
    const auto& namen = SchnappschussNamen();
    for (size_t i = 0; i < namen.size(); ++i)
        if (auto w = werte.find(namen[i]); w != werte.end()) e.Werte[i] = w->second;
    e.Items = std::move(items);
    return e;
}

// The key must be a row of the grid, spelled as in InspektorSchluessel, because the row number is
// used as an index without a check.
std::wstring Zeile(const InspektorAnzeige& a, const std::wstring& schluessel) {
    return a.Texte[static_cast<size_t>(InspektorZeile(schluessel))];
}

// Link, InnerText, OuterText, Count and Index are left out and stay Null, while InnerHTML is read
// but empty. The tests below rely on having both kinds in one snapshot.
TElemente Eingabefeld() {
    return Schnappschuss({{L"Form", L"login"},      {L"Titel", L"Benutzer"}, {L"Name", L"benutzer"},
                          {L"Klasse", L"feld"},     {L"ID", L"b1"},          {L"TagName", L"INPUT"},
                          {L"Type", L"text"},       {L"Value", L"x"},        {L"X", L"100"},
                          {L"Y", L"200"},           {L"Screen_X", L"140"},   {L"Screen_Y", L"260"},
                          {L"Breite", L"120"},      {L"Hoehe", L"20"},       {L"HScrollPos", L"0"},
                          {L"VScrollPos", L"0"},    {L"Checked", L"False"},  {L"IsReady", L"True"},
                          {L"InnerHTML", L""},      {L"OuterHTML", L"<input name=\"benutzer\">"}});
}

// Grid keys and value names differ for the two screen rows, whose key carries a suffix. Items has
// no single value behind it, and the bare Screen_X is a value name but not a grid key, so both
// give nullopt.
TEST(Inspektor, SchluesselUndWertNamen) {
    ASSERT_EQ(InspektorSchluessel().size(), kInspektorZeilen);
    EXPECT_EQ(std::wstring(InspektorSchluessel()[2]), L"Screen_X (ohne Frames)");
    EXPECT_EQ(std::wstring(InspektorSchluessel()[25]), L"Index");
    EXPECT_EQ(WertNameVon(L"Screen_X (ohne Frames)"), L"Screen_X");
    EXPECT_EQ(WertNameVon(L"Screen_Y (ohne Frames)"), L"Screen_Y");
    EXPECT_EQ(WertNameVon(L"Hoehe"), L"Hoehe");
    EXPECT_EQ(WertNameVon(L"Items"), std::nullopt);
    EXPECT_EQ(WertNameVon(L"Screen_X"), std::nullopt);
}

TEST(Inspektor, EigenschaftenEinesEingabefelds) {
    const InspektorAnzeige a = EigenschaftenAnzeigen(Eingabefeld());
    // Lists all 26 rows. Link, which was never read, and InnerHTML, which was read as empty, look
    // the same in the grid.
    const std::map<std::wstring, std::wstring> erwartet = {
        {L"X", L"100"},           {L"Y", L"200"},         {L"Screen_X (ohne Frames)", L"140"},
        {L"Screen_Y (ohne Frames)", L"260"},              {L"Breite", L"120"},
        {L"Hoehe", L"20"},        {L"HScrollPos", L"0"},  {L"VScrollPos", L"0"},
        {L"Form", L"login"},      {L"Titel", L"Benutzer"}, {L"Name", L"benutzer"},
        {L"Klasse", L"feld"},     {L"ID", L"b1"},         {L"TagName", L"INPUT"},
        {L"Type", L"text"},       {L"Link", L""},         {L"InnerHTML", L""},
        {L"InnerText", L""},      {L"OuterHTML", L"<input name=\"benutzer\">"},
        {L"OuterText", L""},      {L"Value", L"x"},       {L"Checked", L"False"},
        {L"IsReady", L"True"},    {L"Items", L""},        {L"Count", L""},
        {L"Index", L""}};
    for (const auto& [schluessel, text] : erwartet) EXPECT_EQ(Zeile(a, schluessel), text) << schluessel;
    EXPECT_TRUE(a.Items.empty());
}

TEST(Inspektor, EigenschaftenMitNullsUndListen) {
    // A select with three items: the pick list, and the first item's text as the row's value.
    const TElemente auswahl = Schnappschuss({{L"TagName", L"SELECT"}, {L"Count", L"3"}, {L"Index", L"1"}},
                                            {{L"r", L"Rot"}, {L"g", L"Gr\u00FCn"}, {L"b", L"Blau"}});
    InspektorAnzeige a = EigenschaftenAnzeigen(auswahl);
    // The list shows the items' texts, not their values: Rot, not r.
    EXPECT_EQ(a.Items, (std::vector<std::wstring>{L"Rot", L"Gr\u00FCn", L"Blau"}));
    EXPECT_EQ(Zeile(a, L"Items"), L"Rot");
    EXPECT_EQ(Zeile(a, L"Count"), L"3");
    EXPECT_EQ(Zeile(a, L"Index"), L"1");

    // A div whose reads failed: every row empty, Checked and IsReady too.
    a = EigenschaftenAnzeigen(Schnappschuss({{L"TagName", L"DIV"}}));
    for (size_t i = 0; i < kInspektorZeilen; ++i)
        EXPECT_EQ(a.Texte[i], std::wstring(InspektorSchluessel()[i]) == L"TagName" ? L"DIV" : L"")
            << InspektorSchluessel()[i];

    // One Null in a pair empties both its rows, and only those.
    struct Fall {
        const wchar_t* null;
        const wchar_t* zeile1;
        const wchar_t* zeile2;
    };
    // The Null sits in the second half of the pair for Y and Hoehe, and in the first half for
    // Screen_X and HScrollPos, so the rule is tested in both directions.
    for (const Fall& f : {Fall{L"Y", L"X", L"Y"}, Fall{L"Screen_X", L"Screen_X (ohne Frames)", L"Screen_Y (ohne Frames)"},
                          Fall{L"Hoehe", L"Breite", L"Hoehe"}, Fall{L"HScrollPos", L"HScrollPos", L"VScrollPos"}}) {
        // Starts from a full snapshot each time, as the reset below would otherwise carry over
        // into the next case.
        TElemente e = Eingabefeld();
        // Looks up the index of the value by content, because the names are plain pointers. The
        // name must exist, or the index would be one past the end.
        e.Werte[static_cast<size_t>(std::find_if(SchnappschussNamen().begin(), SchnappschussNamen().end(),
                                                 [&](const wchar_t* n) { return std::wstring(n) == f.null; }) -
                                    SchnappschussNamen().begin())]
            .reset();
        a = EigenschaftenAnzeigen(e);
        EXPECT_EQ(Zeile(a, f.zeile1), L"") << f.null;
        EXPECT_EQ(Zeile(a, f.zeile2), L"") << f.null;
        EXPECT_EQ(Zeile(a, L"TagName"), L"INPUT");
        // Picks a row from a different pair to show that it kept its text. X serves for that
        // unless Y is the Null, since X is then emptied as well; Breite takes its place.
        const int andere = std::wstring(f.null) == L"Y" ? InspektorZeile(L"Breite") : InspektorZeile(L"X");
        EXPECT_FALSE(a.Texte[static_cast<size_t>(andere)].empty()) << f.null;
    }
}

TEST(Inspektor, LangeTexteImGridGekuerzt) {
    const std::wstring html(60, L'h');
    TElemente e = Schnappschuss({{L"InnerHTML", html}, {L"OuterText", L"kurz"}});
    const InspektorAnzeige a = EigenschaftenAnzeigen(e);
    // 60 characters are cut to the first 50, with no mark that something is missing.
    EXPECT_EQ(Zeile(a, L"InnerHTML"), std::wstring(50, L'h'));
    EXPECT_EQ(Zeile(a, L"OuterText"), L"kurz");
    // The multi-line view shows the full value, and the items one per line.
    EXPECT_EQ(AnsichtText(e, L"InnerHTML", Zeile(a, L"InnerHTML")), html);
    // This snapshot has no Titel, and the text passed in from the grid comes back unchanged.
    EXPECT_EQ(AnsichtText(e, L"Titel", L"im Grid"), L"im Grid");
    e.Items = {{L"r", L"Rot"}, {L"g", L"Gelb"}};
    // The list comes from e.Items; the grid's text, which names only the first item, is not used.
    EXPECT_EQ(AnsichtText(e, L"Items", L"Rot"), L"Rot\r\nGelb");
}

TEST(Inspektor, GridTexteZurueckgeschrieben) {
    struct Fall {
        const wchar_t* schluessel;
        const wchar_t* wert;  // the value name, or nullptr when the grid does not store the row
    };
    // InnerHTML is shown cut to 50 characters, so storing its cell would lose the rest of the
    // value. Items shows only its first entry, so its cell cannot stand for the whole list either.
    const Fall faelle[] = {
        {L"X", L"X"},           {L"Screen_Y (ohne Frames)", L"Screen_Y"}, {L"Link", L"Link"},
        {L"Value", L"Value"},   {L"Checked", L"Checked"},                {L"IsReady", L"IsReady"},
        {L"Count", L"Count"},   {L"Index", L"Index"},                    {L"InnerHTML", nullptr},
        {L"OuterText", nullptr}, {L"Items", nullptr},                    {L"Unbekannt", nullptr},
    };
    for (const Fall& f : faelle) {
        TElemente e = Eingabefeld();
        e.Items = {{L"r", L"Rot"}};
        const TElemente vorher = e;
        // The return value tells whether the text was stored. A refused row must leave both the
        // values and the items as they were, which the copy taken before the call proves.
        EXPECT_EQ(GridTextSpeichern(e, f.schluessel, L"neu"), f.wert != nullptr) << f.schluessel;
        if (f.wert) {
            EXPECT_EQ(SchnappschussWert(e, f.wert), L"neu") << f.schluessel;
        } else {
            EXPECT_EQ(e.Werte, vorher.Werte) << f.schluessel;
            EXPECT_EQ(e.Items, vorher.Items) << f.schluessel;
        }
    }
}

TEST(Inspektor, MehrzeiligeAnsichtZurueckgeschrieben) {
    TElemente e = Eingabefeld();
    // Line breaks are removed, not replaced by a blank: a, CR LF, b is stored as ab.
    ASSERT_TRUE(AnsichtSpeichern(e, L"Titel", L"a\r\nb"));
    EXPECT_EQ(SchnappschussWert(e, L"Titel"), L"ab");
    EXPECT_EQ(Zeile(EigenschaftenAnzeigen(e), L"Titel"), L"ab");
    // Long texts and the screen rows are stored from here.
    ASSERT_TRUE(AnsichtSpeichern(e, L"InnerHTML", L"<b>\r\n</b>"));
    EXPECT_EQ(SchnappschussWert(e, L"InnerHTML"), L"<b></b>");
    ASSERT_TRUE(AnsichtSpeichern(e, L"Screen_X (ohne Frames)", L"7"));
    EXPECT_EQ(SchnappschussWert(e, L"Screen_X"), L"7");
    // A key that is no grid row is refused here as well.
    EXPECT_FALSE(AnsichtSpeichern(e, L"Unbekannt", L"x"));

    // Items: one entry per line; existing ones keep their values, new ones get an empty value.
    e.Items = {{L"r", L"Rot"}};
    ASSERT_TRUE(AnsichtSpeichern(e, L"Items", L"Rot\r\nNeu"));
    EXPECT_EQ(e.Items, (std::vector<TItem>{{L"r", L"Rot"}, {L"", L"Neu"}}));
    // The first item is renamed but keeps its value r, because the position decides and not the
    // text. The break at the end does not start another entry, and the former second item is gone.
    ASSERT_TRUE(AnsichtSpeichern(e, L"Items", L"Anders\r\n"));
    EXPECT_EQ(e.Items, (std::vector<TItem>{{L"r", L"Anders"}}));
    // An empty text clears the list; it does not leave one entry with an empty text.
    ASSERT_TRUE(AnsichtSpeichern(e, L"Items", L""));
    EXPECT_TRUE(e.Items.empty());
}

// Builds the row texts passed to SetElementPlanen. Rows not named stay empty, and an empty row
// yields no criterion.
std::array<std::wstring, kInspektorZeilen> NurZeilen(const std::map<std::wstring, std::wstring>& texte) {
    std::array<std::wstring, kInspektorZeilen> a;
    for (const auto& [s, t] : texte) a[static_cast<size_t>(InspektorZeile(s))] = t;
    return a;
}

// Gives the index of a criterion by its name. An unknown name gives the size of the list, which is
// not a valid index, so the names used here must match exactly.
size_t Kriterium(const wchar_t* name) {
    const auto& k = KriterienNamen();
    return static_cast<size_t>(std::find_if(k.begin(), k.end(), [&](const wchar_t* n) { return std::wstring(n) == name; }) -
                               k.begin());
}

TEST(Inspektor, SetElementPlan) {
    TElemente e = Eingabefeld();
    // The criterion takes the snapshot's value, not the grid's text.
    TestEingaben ein;
    ein.Klick = true;
    ein.Komplett = true;
    // The grid text INP only marks the row as chosen; the criterion below carries INPUT from the
    // snapshot.
    SetElementPlan p = SetElementPlanen(e, NurZeilen({{L"TagName", L"INP"}, {L"Value", L"x"}}), ein);
    // Checks both directions at once: the two chosen rows have a criterion, and no other row has
    // one.
    for (size_t i = 0; i < kKriterienAnzahl; ++i)
        EXPECT_EQ(p.Kriterien[i].has_value(), i == Kriterium(L"TagName") || i == Kriterium(L"Value")) << i;
    // The two flags after the text follow CaseSensitiv and Komplett of the inputs, in that order.
    // Here only Komplett is set; in the Items case further down it is the other way round.
    EXPECT_EQ(*p.Kriterien[Kriterium(L"TagName")], (ElementKriterium{L"INPUT", false, true}));
    EXPECT_EQ(*p.Kriterien[Kriterium(L"Value")], (ElementKriterium{L"x", false, true}));
    ASSERT_EQ(p.Aktionen.size(), 1u);
    EXPECT_EQ(p.Aktionen[0].first, ElementAktion::Klick);

    // Screen rows by their value names; IsReady gives no criterion.
    p = SetElementPlanen(e, NurZeilen({{L"Screen_X (ohne Frames)", L"140"}, {L"IsReady", L"True"}}), {});
    EXPECT_EQ(p.Kriterien[Kriterium(L"Screen_X")]->wert, L"140");
    // Two rows are filled in, yet only one criterion results.
    EXPECT_EQ(std::count_if(p.Kriterien.begin(), p.Kriterien.end(), [](const auto& k) { return k.has_value(); }), 1);
    EXPECT_TRUE(p.Aktionen.empty());

    // Items: the entries' texts joined with CR LF, with the case flag.
    e.Items = {{L"r", L"Rot"}, {L"g", L"Gr\u00FCn"}};
    ein = {};
    ein.CaseSensitiv = true;
    // The row holds just Rot, but the criterion is built from all items of the snapshot.
    p = SetElementPlanen(e, NurZeilen({{L"Items", L"Rot"}}), ein);
    EXPECT_EQ(*p.Kriterien[Kriterium(L"Items")], (ElementKriterium{L"Rot\r\nGr\u00FCn", true, false}));

    // Every action in the order it is applied; empty fields and clear boxes give none.
    ein = {};
    ein.Value = L"neu";
    ein.Event = L"onclick";
    ein.Checked = true;
    ein.Fokus = true;
    ein.VScrollPos = L"5";
    p = SetElementPlanen(e, {}, ein);
    // The order is fixed by the plan and not by the order of the assignments above: Event was set
    // second and still comes last. Boxes that are ticked carry the text True.
    EXPECT_EQ(p.Aktionen, (std::vector<std::pair<ElementAktion, std::wstring>>{{ElementAktion::Value, L"neu"},
                                                                               {ElementAktion::Fokus, L"True"},
                                                                               {ElementAktion::VScrollPos, L"5"},
                                                                               {ElementAktion::Checked, L"True"},
                                                                               {ElementAktion::Event, L"onclick"}}));
    for (const auto& [a, w] : p.Aktionen) EXPECT_NE(a, ElementAktion::Index);
}

TEST(Inspektor, ElementListeText) {
    // Without elements the text is empty, with not even a separator.
    EXPECT_EQ(ElementListeText({}, 0), L"");
    // The length 117 is needed again at the end: the text for one element runs up to the first
    // separator, plus 117 characters for the line itself and 2 for its CR LF.
    const std::wstring trenner(117, L'=');
    TElemente a = Eingabefeld();
    // Searches with a wstring_view so that the names are compared by content; a plain pointer
    // would compare addresses.
    a.Werte[static_cast<size_t>(std::find(SchnappschussNamen().begin(), SchnappschussNamen().end(),
                                          std::wstring_view(L"Link")) - SchnappschussNamen().begin())]
        .reset();
    // X is given without Y, so the pair rule blanks both rows in the expected text even though X
    // was read as 1. The screen pair is complete and shows 2 and 3. ID is read but empty, which
    // matters for the last case with c.
    TElemente b = Schnappschuss({{L"X", L"1"}, {L"Screen_X", L"2"}, {L"Screen_Y", L"3"}, {L"TagName", L"SELECT"},
                                 {L"ID", L""}, {L"Checked", L"True"}, {L"IsReady", L"False"}, {L"Count", L"2"},
                                 {L"Index", L"0"}},
                                {{L"r", L"Rot"}, {L"g", L"Gelb"}});
    // After each element come a blank line and the separator; between two elements a further blank
    // line follows, while the text ends right after the last separator's line break. An element
    // without items gets one empty Items(0) line, otherwise each item takes two lines, numbered
    // from 0.
    const std::wstring erwartet =
        L"X:   100\r\nY:   200\r\nScreenX:   140\r\nScreenY:   260\r\nBreite:   120\r\nH\u00F6he:   20\r\n"
        L"HScrollPos:   0\r\nVScrollPos:   0\r\nForm:   login\r\nTitel:   Benutzer\r\nName:   benutzer\r\n"
        L"Klasse:   feld\r\nID:   b1\r\nTagName:   INPUT\r\nType:   text\r\nLink:   \r\nInnerHTML:   \r\n"
        L"InnerText:   \r\nOuterHTML:   <input name=\"benutzer\">\r\nOuterText:   \r\nValue:   x\r\n"
        L"Checked:   False\r\nIsReady:   True\r\nItems(0):   \r\nCount:   \r\nIndex:   \r\n\r\n" +
        trenner +
        L"\r\n\r\n"
        L"X:   \r\nY:   \r\nScreenX:   2\r\nScreenY:   3\r\nBreite:   \r\nH\u00F6he:   \r\n"
        L"HScrollPos:   \r\nVScrollPos:   \r\nForm:   \r\nTitel:   \r\nName:   \r\n"
        L"Klasse:   \r\nID:   \r\nTagName:   SELECT\r\nType:   \r\nLink:   \r\nInnerHTML:   \r\n"
        L"InnerText:   \r\nOuterHTML:   \r\nOuterText:   \r\nValue:   \r\n"
        L"Checked:   True\r\nIsReady:   False\r\nItems(0).Value:   r\r\nItems(0).Text:   Rot\r\n"
        L"Items(1).Value:   g\r\nItems(1).Text:   Gelb\r\nCount:   2\r\nIndex:   0\r\n\r\n" +
        trenner + L"\r\n";
    EXPECT_EQ(ElementListeText({a, b}, 2), erwartet);
    // An ID that could not be read leaves its label with two blanks.
    TElemente c = b;
    // Index 4 is ID in the order of SchnappschussNamen. In b the ID is an empty text and prints
    // three blanks after the label; as Null it prints two. Link in a is Null too but keeps its
    // three blanks.
    c.Werte[4].reset();
    EXPECT_NE(ElementListeText({c}, 1).find(L"\r\nID:  \r\nTagName:   SELECT"), std::wstring::npos);
    // Only the first `anzahl` elements.
    EXPECT_EQ(ElementListeText({a, b}, 1), erwartet.substr(0, erwartet.find(trenner) + 117 + 2));
}

TEST(Inspektor, ZoomText) {
    struct Fall {
        const wchar_t* text;
        int zoom;
    };
    // Text that is not a number gives -1, and so does an empty text or one with a leading blank.
    // Negative numbers are passed on as they are, so -5 stays -5, and 0 counts as a proper number.
    for (const Fall& f : {Fall{L"abc", -1}, Fall{L"-5", -5}, Fall{L"150", 150}, Fall{L"", -1}, Fall{L" 150", -1},
                          Fall{L"0", 0}})
        EXPECT_EQ(ZoomAusText(f.text), f.zoom) << f.text;
}

}  // namespace
}  // namespace tx::webmodule
