/*
 * Builds the syntax configuration the memo colours, delimits and folds text by, and answers
 * lookups on it. MakroStylerEinrichten writes comment, number, hint and file settings straight
 * into the styler, then fills its style list: one keyword style from the command table, three
 * bracket styles and two symbol styles, and last the fold regions. IsDelimiterChar and
 * DelimiterChars read that same style list, so their answers follow whatever styles it holds at
 * the time of the call. Keyword lookup is a binary search, so a style's words must be sorted after
 * they are filled and before the first query.
 */
#include "memo/model/memo_styler.h"

#include <algorithm>

#include "common/notation.h"

namespace tx::memo {

// Orders by character code, not by German collation: "datei_öffnen" ends up behind "datei_suchen"
// because ö (U+00F6) is greater than s. HasKeyWord compares the same way, so both must change
// together.
void TElementStyle::SortKeyWords() { std::sort(KeyWords.begin(), KeyWords.end()); }

bool TElementStyle::HasKeyWord(const std::wstring& word) const {
    // Exact, case-sensitive match on the whole word: with the macro table "begin" is found and
    // "Begin" is not, so the caller has to fold case first. An empty list gives false; an unsorted
    // one can miss words it contains.
    return std::binary_search(KeyWords.begin(), KeyWords.end(), word);
}

TRegionDefinition RegionDefinition(const std::wstring& identifier, const std::wstring& start, const std::wstring& end,
                                   TRegionType type) {
    // ShowComments is not a parameter and stays at its default of false.
    TRegionDefinition d;
    d.Identifier = common::Trimmen(identifier);
    d.RegionStart = common::Trimmen(start);
    d.RegionEnd = common::Trimmen(end);
    d.RegionType = type;
    return d;
}

// Keyword styles never contribute a delimiter. With the macro configuration "(" is found through a
// symbol style and U+2039 through a bracket style, while "_" gives false, which fits command names
// such as "datei_suchen".
bool TQuellCustomMemoStyler::IsDelimiterChar(wchar_t c) const {
    for (const auto& s : AllStyles) {
        if (s.StyleType == TStyleType::stSymbol && s.Symbols.find(c) != std::wstring::npos) return true;
        if (s.StyleType == TStyleType::stBracket && (c == s.BracketEnd || c == s.BracketStart)) return true;
    }
    return false;
}

// Bracket characters are left out here although IsDelimiterChar accepts them. The macro
// configuration yields U+201A, "-", "+", "(" and ")", in that order; a character present in two
// symbol styles would appear twice.
std::wstring TQuellCustomMemoStyler::DelimiterChars() const {
    std::wstring out;
    for (const auto& s : AllStyles)
        if (s.StyleType == TStyleType::stSymbol) out += s.Symbols;
    return out;
}

namespace {

// Entries are lower case, and since lookup is exact, a word with a trailing special character
// needs its own entry beside the plain one, as with "end" and "wiedergabeblock". The order here is
// free because the list is sorted after copying.
const wchar_t* const kBefehle[] = {
    L"addon_ausführen",
    L"aufnahme_fortgesetzt",
    L"aufnahme_pausiert",
    L"aufnahme_positionsmarke",
    L"begin",
    L"bildschirmfoto",
    L"datei_öffnen",
    L"datei_operation",
    L"datei_suchen",
    L"dialog_datei_öffnen",
    L"dialog_datei_speichern",
    L"dialog_eingabe",
    L"dialog_farbwahl",
    L"dialog_meldung",
    L"dialog_menü",
    L"dialog_verzeichniswahl",
    L"end",
    L"end\u2022",
    L"farbeprüfen",
    L"fenster_abfragen",
    L"fenster_anpassen",
    L"fenster_nachricht",
    L"fenster_schließen",
    L"fenster_scrollen",
    L"fenster_suchen_details",
    L"fenster_suchen_standard",
    L"infos_makro",
    L"infos_system",
    L"kommentar",
    L"makro_abbrechen",
    L"makro_aufnahme",
    L"makro_hotkeys",
    L"makro_nachricht",
    L"makro_wiedergabe",
    L"makro_tavolex_beenden",
    L"maus_position_abfragen",
    L"maus_position_relativieren",
    L"maus_position_setzen",
    L"maus_scrollrad",
    L"maus_taste_abfragen",
    L"maus_taste_senden",
    L"meldung_anzeigen",
    L"meldung_element_abfragen",
    L"meldung_element_anpassen",
    L"pause_datumzeit",
    L"pause_fenster",
    L"pause_fensterereignis",
    L"pause_intervall",
    L"pause_maus",
    L"pause_nachricht",
    L"pause_scrollrad",
    L"pause_tastatur",
    L"pause_zwischenablage",
    L"strings_dateinamen",
    L"strings_einfügen",
    L"strings_ersetzen",
    L"strings_grosskleinschreibung",
    L"strings_kopieren",
    L"strings_löschen",
    L"strings_prüfsumme",
    L"strings_sortieren",
    L"strings_suchen",
    L"strings_trimmen",
    L"tastatur_taste_abfragen",
    L"tastatur_taste_senden",
    L"tastatur_text_senden",
    L"var_datei",
    L"var_drucken",
    L"var_prüfen",
    L"var_verwalten",
    L"var_wenn_dann",
    L"var_zuweisen",
    L"var_zwischenablage",
    L"web_aktualisieren",
    L"web_allesmarkieren",
    L"web_anordnung_abfragen",
    L"web_anordnung_anpassen",
    L"web_ausschneiden",
    L"web_auswahl_abfragen",
    L"web_auswahl_anpassen",
    L"web_bild",
    L"web_cacheleeren",
    L"web_download",
    L"web_drucken_dialog",
    L"web_druckvorschau",
    L"web_einfügen",
    L"web_element_abfragen",
    L"web_element_anpassen",
    L"web_fokus",
    L"web_größe",
    L"web_htmlcode_abfragen",
    L"web_kopieren",
    L"web_links_abfragen",
    L"web_löschen",
    L"web_markierungentfernen",
    L"web_öffnen",
    L"web_optionen",
    L"web_schließen",
    L"web_seiten_dialog",
    L"web_speichern_dialog",
    L"web_statustext_abfragen",
    L"web_stopp",
    L"web_suchen_dialog",
    L"web_text_abfragen",
    L"web_titel_abfragen",
    L"web_url_abfragen",
    L"web_vorwärts",
    L"web_wartebisgeladen",
    L"web_wortxy_abfragen",
    L"web_zoom_abfragen",
    L"web_zoom_anpassen",
    L"web_zurück",
    L"wiedergabeblock",
    L"wiedergabeblock\u0081",
    L"wiedergabeposition",
    L"wiederholungen",
    L"zahlen_rechnen",
    L"zwischenablage",
};

// Leaves brackets at 0 and Symbols empty, so the caller must set whichever the style type uses.
// The info pointer must not be null, as it is copied into a string.
TElementStyle Stil(TStyleType typ, TColor farbe, unsigned stil, const wchar_t* info) {
    TElementStyle s;
    s.StyleType = typ;
    s.FontColor = farbe;
    s.FontStyle = stil;
    s.BGColor = 0xFFFFFF;
    s.Info = info;
    return s;
}

}  // namespace

// Can be called again on the same styler: lists are cleared or replaced, not extended. Members it
// does not mention, such as NumberChars and EscapeText, keep their current values.
void MakroStylerEinrichten(TQuellCustomMemoStyler& styler, bool debugger) {
    styler.BlockStart = L"begin";
    styler.BlockEnd = L"end";
    styler.LineComment = L"//";
    styler.MultiCommentLeft = L"{";
    styler.MultiCommentRight = L"}";
    // Colours are stored as $00BBGGRR, so 0xFF0000 is blue here and 0x0000FF in the next line is
    // red.
    styler.CommentStyle = {0xFF0000, 0xFFFFFF, fsBold};
    styler.NumberStyle = {0x0000FF, 0xFFFFFF, 0};
    styler.HexIdentifier = L"$";
    styler.AutoCompletion = {L"ShowMessage", L"MessageDlg"};
    styler.Description = L"Tavolex";
    styler.StylerName = L"Tavolex";
    styler.Filter = L"Makros (*.kx2)|*.kx2";
    styler.DefaultExtension = L".kx2";
    styler.Extensions = L"kx2";
    // Replaces the default comma. The same character, U+201A, is also listed as a symbol further
    // down, so it counts as a delimiter too.
    styler.HintParameter.HintCharWriteDelimiter = L'\u201A';

    styler.AllStyles.clear();
    TElementStyle kw = Stil(TStyleType::stKeyword, 0x000000, fsBold, L"Pascal Standard Default");
    for (const wchar_t* b : kBefehle) {
        // The std::wstring makes this a comparison of text; two plain pointers would be compared
        // by address.
        if (debugger && std::wstring(b) == L"pause_fensterereignis") continue;
        kw.KeyWords.emplace_back(b);
    }
    // Has to come before the push_back, which moves kw away and leaves it without dependable
    // contents.
    kw.SortKeyWords();
    styler.AllStyles.push_back(std::move(kw));
    TElementStyle s1 = Stil(TStyleType::stBracket, 0x007900, 0, L"Variable");
    // One character both opens and closes, so the character alone does not tell which end it is;
    // the two bracket styles below use distinct pairs.
    s1.BracketStart = s1.BracketEnd = L'\u00B7';
    styler.AllStyles.push_back(s1);
    TElementStyle s2 = Stil(TStyleType::stBracket, 0xFF0000, 0, L"Text");
    s2.BracketStart = L'\u2039';
    s2.BracketEnd = L'\u203A';
    styler.AllStyles.push_back(s2);
    TElementStyle s3 = Stil(TStyleType::stBracket, 0x02138A, 0, L"StandardWerte");
    s3.BracketStart = L'\u00AB';
    s3.BracketEnd = L'\u00BB';
    styler.AllStyles.push_back(s3);
    TElementStyle s4 = Stil(TStyleType::stSymbol, 0x0000FF, 0, L"Symbols Delimiters");
    s4.Symbols = L"\u201A-+";
    styler.AllStyles.push_back(s4);
    // Kept apart from the other symbols because a style has one colour and font: parentheses are
    // bold black, the rest plain red.
    TElementStyle s5 = Stil(TStyleType::stSymbol, 0x000000, fsBold, L"Runde Klammern");
    s5.Symbols = L"()";
    styler.AllStyles.push_back(s5);

    using R = TRegionType;
    // Several entries share "begin" and "end" and differ only in Identifier, so the start text
    // alone does not single out a definition. Entries with an empty RegionEnd, such as "unit",
    // have no closing text.
    styler.RegionDefinitions = {
        RegionDefinition(L"procedure", L"begin", L"end", R::rtClosed),
        RegionDefinition(L"interface", L"interface", L"", R::rtOpen),
        RegionDefinition(L"unit", L"unit", L"", R::rtFile),
        RegionDefinition(L"implementation", L"implementation", L"", R::rtOpen),
        RegionDefinition(L"case", L"case", L"end", R::rtIgnore),
        RegionDefinition(L"try", L"try", L"end", R::rtIgnore),
        RegionDefinition(L"function", L"begin", L"end", R::rtClosed),
        RegionDefinition(L"{$region", L"{$region", L"{$endregion", R::rtClosed),
        RegionDefinition(L"\u2026", L"\u201E\u008F", L"\u201C\u008F", R::rtClosed),
        RegionDefinition(L"Var_Wenn_Dann", L"begin", L"end", R::rtClosed),
        RegionDefinition(L"WiedergabeBlock\u0081", L"begin", L"end", R::rtClosed),
        RegionDefinition(L"Wiederholungen", L"begin", L"end", R::rtClosed),
    };
}

}  // namespace tx::memo
