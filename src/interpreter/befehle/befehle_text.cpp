// Text and number commands: each reads its source from an argument, computes a new text and
// stores it as the value of the result variable (the last argument, as written).
#include "common/md5.h"
#include "common/notation.h"
#include "common/zahlen.h"
#include "interpreter/befehle/befehle.h"
#include "interpreter/befehle/befehle_hilfe.h"
#include "interpreter/kern/platform.h"
#include "interpreter/kern/makrothread.h"
#include "interpreter/werte/textarbeit.h"
#include "interpreter/werte/zahlen_rechnen.h"

namespace tx::interpreter {

using namespace tx::common;

namespace {

// A command that returns before this call leaves its result variable as it was.
void Ergebnis(TMakroThread& t, const std::wstring& variable, const std::wstring& wert) {
    t.VariableSetzen(WertVariable(variable, wert));
}

// The match is exact: "ja" or "JA" counts as no, as does an empty value.
bool Ja(TMakroThread& t, const std::wstring& argument) { return t.ParameterWert(argument) == L"Ja"; }

// The text of an argument: a special-character keyword as written, else its value.
std::wstring TextArgument(TMakroThread& t, const std::wstring& argument, bool mitChr) {
    // The keyword is tested on the raw argument first, because once resolved it could no longer be
    // told from ordinary text.
    if (auto zeichen = SonderzeichenSchluesselwort(argument, mitChr)) return *zeichen;
    return t.ParameterWert(argument);
}

// Copying and deleting take the same eight arguments and describe the same kind of range; they
// part only at the call that applies it. With fewer arguments nothing is stored.
void KopierenOderLoeschen(TMakroThread& t, const std::wstring& zeile, bool loeschen) {
    if (!ZeitcodeAbwarten(t, zeile)) return;
    const Argumentliste a = Argumente(t, zeile);
    if (a.size() < 8) return;
    const std::wstring s = t.ParameterWert(a[0]);
    StringsBereich b;
    // The tab keyword is recognised as written; any other separator is resolved to its value.
    b.trenner = a[6] == L"\u00ABTabulator\u00BB" ? L"\t" : t.ParameterWert(a[6]);
    b.vonZeile = ZahlArgument(t, a[1], 1);
    b.vonPosition = ZahlArgument(t, a[2], 1);
    // For «Ende» the field is left at its initial value, so the range has no explicit last line.
    // The start values fall back to 1 and the end values and the length to 0.
    if (a[3] != L"\u00ABEnde\u00BB") b.bisZeile = ZahlArgument(t, a[3], 0);
    b.bisPosition = ZahlArgument(t, a[4], 0);
    b.laenge = ZahlArgument(t, a[5], 0);
    const std::optional<std::wstring> r = loeschen ? StringsLoeschen(s, b) : StringsKopieren(s, b);
    // Without a result the target variable is not touched, which differs from storing an empty
    // text.
    if (r) Ergebnis(t, a[7], *r);
}

}  // namespace

// The command has two forms. With seven arguments the sixth is the line number flag and the
// seventh the result variable; with six there is no flag and the sixth is already the result
// variable. The size test therefore has to come before a[5] is read as a flag.
void Befehl_Strings_Suchen(TMakroThread& t, const std::wstring& zeile) {
    if (!ZeitcodeAbwarten(t, zeile)) return;
    const Argumentliste a = Argumente(t, zeile);
    if (a.size() < 6) return;
    const bool zeilennummer = a.size() >= 7 && Ja(t, a[5]);
    const int d = StringsSuchen(t.ParameterWert(a[0]), TextArgument(t, a[1], false), ZahlArgument(t, a[2], 1),
                                Ja(t, a[3]), Ja(t, a[4]), zeilennummer);
    Ergebnis(t, a.size() >= 7 ? a[6] : a[5], std::to_wstring(d));
}

void Befehl_Strings_Kopieren(TMakroThread& t, const std::wstring& zeile) { KopierenOderLoeschen(t, zeile, false); }

void Befehl_Strings_Loeschen(TMakroThread& t, const std::wstring& zeile) { KopierenOderLoeschen(t, zeile, true); }

// The search argument is either a keyword for a class of characters or a text. A class leaves the
// search text empty, so the class has to be determined first; otherwise its keyword would be
// searched for literally. The line break keyword is passed as a separate flag, tested on the
// argument as written.
void Befehl_Strings_Ersetzen(TMakroThread& t, const std::wstring& zeile) {
    if (!ZeitcodeAbwarten(t, zeile)) return;
    const Argumentliste a = Argumente(t, zeile);
    if (a.size() < 6) return;
    const ZeichenKlasse klasse = ZeichenKlasseAusSchluesselwort(a[1]);
    const std::wstring alt = klasse == ZeichenKlasse::Keine ? TextArgument(t, a[1], true) : std::wstring();
    const std::wstring r = StringsErsetzen(t.ParameterWert(a[0]), alt, TextArgument(t, a[2], true), klasse, Ja(t, a[3]),
                                           Ja(t, a[4]), a[1] == L"\u00ABZeilenumbruch\u00BB");
    Ergebnis(t, a[5], r);
}

void Befehl_Strings_Einfuegen(TMakroThread& t, const std::wstring& zeile) {
    if (!ZeitcodeAbwarten(t, zeile)) return;
    const Argumentliste a = Argumente(t, zeile);
    if (a.size() < 4) return;
    // Position 0 stands for appending, and it is also the fallback when the position is no
    // readable number.
    const int p = a[2] == L"\u00ABAnh\u00E4ngen\u00BB" ? 0 : ZahlArgument(t, a[2], 0);
    Ergebnis(t, a[3], StringsEinfuegen(t.ParameterWert(a[0]), TextArgument(t, a[1], false), p));
}

void Befehl_Strings_Trimmen(TMakroThread& t, const std::wstring& zeile) {
    if (!ZeitcodeAbwarten(t, zeile)) return;
    const Argumentliste a = Argumente(t, zeile);
    if (a.size() < 7) return;
    // The two delimiters stand at a[1] and a[3] and their numbers at a[2] and a[4], so the call
    // reorders them into pairs of like kind. The fallback of -1 keeps an unreadable number
    // distinct from a stated 0.
    const std::wstring r =
        BegrenzerEntfernen(t.ParameterWert(a[0]), TextArgument(t, a[1], false), TextArgument(t, a[3], false),
                           ZahlArgument(t, a[2], -1), ZahlArgument(t, a[4], -1), Ja(t, a[5]));
    Ergebnis(t, a[6], r);
}

void Befehl_Strings_Sortieren(TMakroThread& t, const std::wstring& zeile) {
    if (!ZeitcodeAbwarten(t, zeile)) return;
    const Argumentliste a = Argumente(t, zeile);
    if (a.size() < 3) return;
    // Lines in the order the platform sorts texts for the user: locale-aware, letter case counting.
    Platform& platform = PlatformOf(t);
    // The comparison is handed in as a function, which leaves the sorting itself independent of
    // the platform. It captures the platform by reference and is meant for the duration of this
    // call.
    Ergebnis(t, a[2],
             StringsSortieren(t.ParameterWert(a[0]), t.ParameterWert(a[1]),
                              [&platform](const std::wstring& x, const std::wstring& y) {
                                  return platform.TexteOrtsueblichVergleichen(x, y, true);
                              }));
}

void Befehl_Strings_Dateinamen(TMakroThread& t, const std::wstring& zeile) {
    if (!ZeitcodeAbwarten(t, zeile)) return;
    const Argumentliste a = Argumente(t, zeile);
    if (a.size() < 3) return;
    Platform& platform = PlatformOf(t);
    // The conversions to short and long path names need the file system, so they are passed in as
    // functions in the same way.
    Ergebnis(t, a[2],
             StringsDateinamen(
                 t.ParameterWert(a[0]), t.ParameterWert(a[1]),
                 [&platform](const std::wstring& p) { return platform.KurzerPfadname(p); },
                 [&platform](const std::wstring& p) { return platform.LangerPfadname(p); }));
}

void Befehl_Strings_GrossKleinschreibung(TMakroThread& t, const std::wstring& zeile) {
    if (!ZeitcodeAbwarten(t, zeile)) return;
    const Argumentliste a = Argumente(t, zeile);
    if (a.size() < 3) return;
    Ergebnis(t, a[2], StringsGrossKlein(t.ParameterWert(a[0]), t.ParameterWert(a[1])));
}

// Two arguments are enough here: the text and the result variable.
void Befehl_Strings_Pruefsumme(TMakroThread& t, const std::wstring& zeile) {
    if (!ZeitcodeAbwarten(t, zeile)) return;
    const Argumentliste a = Argumente(t, zeile);
    if (a.size() < 2) return;
    Ergebnis(t, a[1], MD5Pruefsumme(t.ParameterWert(a[0]), false));
}

void Befehl_Zahlen_Rechnen(TMakroThread& t, const std::wstring& zeile) {
    if (!ZeitcodeAbwarten(t, zeile)) return;
    const Argumentliste a = Argumente(t, zeile);
    if (a.size() < 6) return;
    // A number's value, its points made commas, is resolved once more: a value that names a
    // declared variable stands for that variable's value.
    auto zahl = [&](const std::wstring& argument) {
        std::wstring w = t.ParameterWert(argument);
        for (auto& c : w)
            if (c == L'.') c = L',';
        return t.ParameterWert(w);
    };
    const auto r = ZahlenRechnen(t.ParameterWert(a[0]), zahl(a[1]), zahl(a[3]), t.ParameterWert(a[4]));
    // A calculation without a result leaves the target variable unchanged.
    if (r) Ergebnis(t, a[5], *r);
}

}  // namespace tx::interpreter
