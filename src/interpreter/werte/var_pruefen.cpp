/*
 * Answers one named test on one or two values by running down a chain of comparisons with the
 * test's name, the first match returning the result. The option is applied beforehand by preparing
 * variants of the values: upper-cased ones for equality and containment, and one without blanks
 * for the number and letter tests. The other tests read the values as given. Test and option names
 * must arrive upper-cased, since they are compared exactly.
 */
#include "interpreter/werte/var_pruefen.h"

#include <optional>

#include "common/deutsch.h"
#include "common/textdatei.h"
#include "common/zahlen.h"
#include "interpreter/werte/zahltext.h"
#include "interpreter/werte/zahlwerte.h"

namespace tx::interpreter {

using namespace tx::common;

namespace {

const std::wstring kNurBuchstaben = L"ABCDEFGHIJKLMNOPQRSTUVWXYZ\u00C4\u00D6\u00DC\u00DF";

std::wstring JaNein(bool b) { return b ? L"Ja" : L"Nein"; }

std::wstring OhneLeerzeichen(const std::wstring& s) {
    std::wstring r;
    for (wchar_t c : s)
        if (c != L' ') r += c;
    return r;
}

// Compares as numbers, else as date-times, else by length.
int Vergleichen(const std::wstring& a, const std::wstring& b) {
    // A kind of comparison applies only when both texts can be read that way: "9" is below "10" as
    // a number, while "9" and "abc" are compared by length, 1 against 3. Different texts of equal
    // length therefore count as neither smaller nor greater.
    auto za = GleitkommaLesen(a), zb = GleitkommaLesen(b);
    if (za && zb) return *za < *zb ? -1 : (*za > *zb ? 1 : 0);
    auto da = DatumZeitWert(a), db = DatumZeitWert(b);
    if (da && db) return *da < *db ? -1 : (*da > *db ? 1 : 0);
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

}  // namespace

std::wstring VarPruefenText(const std::wstring& pruefung, const std::wstring& wert1, const std::wstring& wert2,
                            const std::wstring& option, const std::function<bool(long long)>& istFenster) {
    const bool mitGross = option == L"GRO\u00DFKLEINSCHREIBUNG";
    const std::wstring v1 = mitGross ? wert1 : GrossSchreiben(wert1);
    const std::wstring v2 = mitGross ? wert2 : GrossSchreiben(wert2);
    const std::wstring ohne = option == L"LEERZEICHEN IGNORIEREN" ? OhneLeerzeichen(wert1) : wert1;

    if (pruefung.empty()) return JaNein(wert1.empty());
    if (pruefung == L"IST FENSTER") {
        // A text that is no whole number is asked about as handle 0; without a callback the answer
        // is "Nein".
        const long long h = GanzzahlLesen(wert1).value_or(0);
        return JaNein(istFenster && istFenster(h));
    }
    if (pruefung == L"GLEICH") return JaNein(v1 == v2);
    if (pruefung == L"UNGLEICH") return JaNein(v1 != v2);
    if (pruefung == L"KLEINER") return JaNein(Vergleichen(wert1, wert2) < 0);
    if (pruefung == L"GR\u00D6\u00DFER") return JaNein(Vergleichen(wert1, wert2) > 0);
    // Value 1 is looked for in value 2 here, and the other way round in the next test. An empty
    // search text is ruled out first because find would report it in any text.
    if (pruefung == L"IST ENTHALTEN") return JaNein(!v1.empty() && v2.find(v1) != std::wstring::npos);
    if (pruefung == L"ENTH\u00C4LT") return JaNein(!v2.empty() && v1.find(v2) != std::wstring::npos);
    if (pruefung == L"GERADE" || pruefung == L"UNGERADE") {
        auto z = GanzzahlLesen(wert1);
        // A text that is no whole number is judged by its length, so "abc" with 3 characters is
        // odd.
        const bool gerade = z ? (*z % 2 == 0) : (wert1.size() % 2 == 0);
        return JaNein(pruefung == L"GERADE" ? gerade : !gerade);
    }
    // Compares with the converted text, so characters without letter case do not fail this test or
    // the next.
    if (pruefung == L"NUR GRO\u00DFBUCHSTABEN") return JaNein(wert1 == GrossSchreiben(wert1));
    if (pruefung == L"NUR KLEINBUCHSTABEN") return JaNein(wert1 == KleinSchreiben(wert1));
    if (pruefung == L"IST INTEGER" || pruefung == L"NUR ZIFFERN") return JaNein(GanzzahlLesen(ohne).has_value());
    if (pruefung == L"IST GLEITKOMMAZAHL") return JaNein(GleitkommaLesen(ohne).has_value());
    if (pruefung == L"NUR BUCHSTABEN") {
        // An empty text runs through no character and gives "Ja".
        for (wchar_t c : GrossSchreiben(ohne))
            if (kNurBuchstaben.find(c) == std::wstring::npos) return L"Nein";
        return L"Ja";
    }
    if (pruefung == L"ANZAHL ZEICHEN") return std::to_wstring(wert1.size());
    if (pruefung == L"ANZAHL ZEILEN") return std::to_wstring(ZeilenTeilen(wert1).size());
    return std::wstring();
}

}  // namespace tx::interpreter
