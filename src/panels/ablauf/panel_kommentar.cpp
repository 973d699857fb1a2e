/*
 * Turns a heading and a memo text into comment lines that end in a mark, and reads such lines back
 * into the two fields. KommentarErstellen splits the memo, refuses lines that would disturb the
 * block structure, and builds either plain comment lines or a titled block of header, opening
 * sign, body and closing sign. KommentarLesen goes the other way: on one of the block's signs it
 * fetches the block from the host, otherwise it takes the one line. KommentarBlockFinden holds the
 * search for a block's limits and must agree with the layout KommentarErstellen writes.
 */
#include "panels/ablauf/panel_kommentar.h"

#include "common/befehlszeile.h"
#include "common/notation.h"

namespace tx::panels {

using namespace tx::common;

namespace {

const wchar_t kMarke = kZeichenKommentarBlock;

// Text that still carries the mark at its end does not get a second one; an empty line becomes the
// mark alone.
std::wstring MitMarke(const std::wstring& zeile) {
    return !zeile.empty() && zeile.back() == kMarke ? zeile : zeile + kMarke;
}

// CRLF, a lone CR and a lone LF each end one line, and empty lines in between are kept: "a", CRLF,
// CRLF, "b", CRLF gives "a", "" and "b".
std::vector<std::wstring> MemoZeilen(const std::wstring& text) {
    std::vector<std::wstring> zeilen;
    std::wstring zeile;
    for (size_t i = 0; i < text.size(); ++i) {
        const wchar_t c = text[i];
        if (c == L'\r' || c == L'\n') {
            if (c == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n') ++i;
            zeilen.push_back(zeile);
            zeile.clear();
        } else {
            zeile.push_back(c);
        }
    }
    // A final line break adds no line.
    if (!zeile.empty()) zeilen.push_back(zeile);
    return zeilen;
}

std::wstring OhneStatus(const std::wstring& zeile) {
    std::wstring aus;
    for (wchar_t c : zeile)
        if (!IstStatusZeichen(c)) aus.push_back(c);
    return aus;
}

// Text of blanks alone becomes empty; tabs stay.
std::wstring OhneFuehrendeBlanks(const std::wstring& text) {
    const size_t p = text.find_first_not_of(L' ');
    return p == std::wstring::npos ? L"" : text.substr(p);
}

// The comment text of a line: its untrimmed arguments joined again, that is the line without its
// state characters, without leading blanks.
std::wstring KommentarText(const std::wstring& zeile) { return OhneFuehrendeBlanks(OhneStatus(zeile)); }

// The three signs of a titled block: … heads it, „ opens the body and “ closes it.
bool BeginntBlockZeichen(const std::wstring& zeile) {
    const std::wstring_view t = BefehlsText(zeile);
    return !t.empty() && (t.front() == L'\u2026' || t.front() == L'\u201E' || t.front() == L'\u201C');
}

// The row names are the keys under which KommentarErstellen and KommentarLesen reach the state, so
// a renamed row must be renamed there too.
PanelBeschreibung KommentarBauen() {
    PanelBeschreibung s;
    s.Befehl = L"Kommentar";
    s.Klasse = L"TframeKommentar";
    s.Titel = L"Kommentar einf\u00FCgen";
    s.Kommentar = true;
    s.Zeilen = {
        {.Name = L"lablHinweis",
         .Beschriftung = L"Sie k\u00F6nnen eine \u00DC"
                         L"berschrift f\u00FCr mehrzeilige Kommentare angeben, dann k\u00F6nnen diese ein- oder "
                         L"ausgeblendet werden:",
         .Art = Steuerung::Fest,
         .Breite = 560},
        {.Name = L"editUeberschrift",
         .Beschriftung = L"\u00DC"
                         L"berschrift",
         .Art = Steuerung::Eingabe,
         .Breite = 400},
        {.Name = L"memoKommentar", .Beschriftung = L"Kommentar", .Art = Steuerung::Memo, .Breite = 430},
    };
    return s;
}

}  // namespace

const PanelBeschreibung& KommentarBeschreibung() {
    static const PanelBeschreibung beschreibung = KommentarBauen();
    return beschreibung;
}

BauErgebnis KommentarErstellen(const PanelState& state, const PanelHost& host, bool einfuegen) {
    (void)host;
    BauErgebnis ergebnis;
    const std::wstring ueberschrift = state.Wert(L"editUeberschrift");
    const std::vector<std::wstring> memo = MemoZeilen(state.Wert(L"memoKommentar"));
    // A line that begins with begin, end, „ or “ would open or close a block for the editor and
    // the interpreter.
    for (size_t i = 0; i < memo.size(); ++i) {
        // One message per line is enough, hence the break; the outer loop goes on, so all
        // offending lines are reported together, numbered from 1.
        for (const wchar_t* wort : {L"begin", L"end", L"\u201E", L"\u201C"}) {
            if (BeginntMitBefehl(wort, memo[i])) {
                ergebnis.Meldungen.push_back(L"Die Kommentarzeile " + std::to_wstring(i + 1) +
                                             L" darf nicht mit begin, end, \u201E oder \u201C beginnen.");
                break;
            }
        }
    }
    if (!ergebnis.Meldungen.empty()) return ergebnis;

    std::vector<std::wstring> zeilen;
    // Heading "Start" with memo "a" gives four lines before their marks: "…( Start )", "„", "  a"
    // and "“". With an empty memo the two signs follow each other directly.
    if (!ueberschrift.empty()) {
        zeilen.push_back(MitMarke(L"\u2026( " + ueberschrift + L" )"));
        zeilen.push_back(MitMarke(L"\u201E"));
        for (const std::wstring& z : memo) zeilen.push_back(MitMarke(L"  " + z));
        zeilen.push_back(MitMarke(L"\u201C"));
    } else if (!memo.empty()) {
        for (const std::wstring& z : memo) zeilen.push_back(MitMarke(z));
    } else {
        zeilen.push_back(einfuegen ? std::wstring(L" ") + kMarke : std::wstring(1, kMarke));
    }
    std::wstring pruefText;
    for (const std::wstring& z : zeilen) pruefText += z + L"\r\n";
    // True ends the build: the messages are filled, while Text and Ok keep their initial values.
    if (ReservierteZeichenPruefen(pruefText, &ergebnis.Meldungen)) return ergebnis;
    for (size_t i = 0; i < zeilen.size(); ++i) ergebnis.Text += (i ? L"\r\n" : L"") + zeilen[i];
    ergebnis.Argumente = zeilen;
    ergebnis.Ok = true;
    // Stored after the last check, so a refused build leaves the earlier entry in place.
    SpeicherFuer(KommentarBeschreibung().Klasse) = {ergebnis.Text, ergebnis.Argumente};
    return ergebnis;
}

void KommentarLesen(const std::wstring& zeile, int index, const PanelHost& host, PanelState& state) {
    // An ordinary body line fails this test and is read below as a comment by itself, even inside
    // a block.
    if (BeginntBlockZeichen(zeile)) {
        const KommentarBlock block = host.KommentarBlockUm(index);
        if (block.Gefunden) {
            std::wstring kopf = std::wstring(BefehlsText(KommentarText(block.Kopf)));
            kopf = BegrenzerEntfernen(kopf, L"\u2026( ", L" )", 1, 1, true);
            state.Setzen(L"editUeberschrift", kopf);
            std::wstring memo;
            // All leading blanks go, including the two KommentarErstellen puts before a body line;
            // otherwise each reading and rebuilding would push the body further right.
            for (size_t i = 0; i < block.Zeilen.size(); ++i)
                memo += (i ? L"\r\n" : L"") + OhneFuehrendeBlanks(OhneStatus(block.Zeilen[i]));
            state.Setzen(L"memoKommentar", memo);
            return;
        }
    }
    // Also reached when a block sign belongs to no complete block. The heading is cleared so that
    // none is left from a line read before.
    state.Setzen(L"editUeberschrift", L"");
    state.Setzen(L"memoKommentar", KommentarText(zeile));
}

KommentarBlock KommentarBlockFinden(const std::vector<std::wstring>& zeilen, int index) {
    // The lambda names its return type because a deduced one would be a copy, and the function
    // object would then hand out a reference to a dead temporary.
    return KommentarBlockFinden(
        static_cast<int>(zeilen.size()), [&](int i) -> const std::wstring& { return zeilen[static_cast<size_t>(i)]; },
        index);
}

KommentarBlock KommentarBlockFinden(int anzahl, const std::function<const std::wstring&(int)>& zeile, int index) {
    KommentarBlock block;
    if (index < 0 || index >= anzahl) return block;
    // The view is used up before the next line is requested, and the result below takes copies, so
    // a reader may reuse one buffer for its lines.
    const auto beginnt = [&](int i, wchar_t c) {
        const std::wstring_view t = BefehlsText(zeile(i));
        return !t.empty() && t.front() == c;
    };
    // Walks up to the nearest header. With the header at 1, the signs at 2 and 4 and the body at
    // 3, index 3 stops at 1; index 5 meets the closing sign at 4 and finds nothing. Index 4 itself
    // is let through, since it belongs to the block.
    int kopf = index;
    while (kopf >= 0 && !beginnt(kopf, L'\u2026')) {
        if (kopf < index && beginnt(kopf, L'\u201C')) return block;  // the end of an earlier block
        --kopf;
    }
    if (kopf < 0 || kopf + 1 >= anzahl || !beginnt(kopf + 1, L'\u201E')) return block;
    // The body starts two below the header; a closing sign right there means an empty body.
    // Without a closing sign the block counts as not found.
    int ende = kopf + 2;
    while (ende < anzahl && !beginnt(ende, L'\u201C')) ++ende;
    if (ende >= anzahl || index > ende) return block;
    block.Gefunden = true;
    block.Kopf = zeile(kopf);
    for (int i = kopf + 2; i < ende; ++i) block.Zeilen.push_back(zeile(i));
    return block;
}

}  // namespace tx::panels
