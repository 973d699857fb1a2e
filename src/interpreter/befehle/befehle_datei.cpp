// File, process and information commands.
#include <algorithm>

#include "common/datumzeit.h"
#include "common/deutsch.h"
#include "common/md5.h"
#include "common/zahlen.h"
#include "interpreter/anfragen/anfragen_texte.h"
#include "interpreter/befehle/befehle.h"
#include "interpreter/befehle/befehle_hilfe.h"
#include "interpreter/system/dateiroutinen.h"
#include "interpreter/kern/makrothread.h"
#include "interpreter/kern/platform.h"
#include "interpreter/system/startzeile.h"

namespace tx::interpreter {

using namespace tx::common;

namespace {

// After the pre-delay check each command body splits its line into arguments and returns at once,
// setting no variable, when there are too few. Arguments are turned into values through the macro
// thread. The file search is handed to the dialog program, which delivers the result itself; the
// other work goes through the platform layer and the path and process helpers. Operations and
// information queries answer with a text, stored in the variable that their last used argument
// names.
constexpr int kSwShow = 5;

// Exact, case-sensitive match. These options ask for a free target name; other options, such as
// "Ersetzen", give false and leave the name alone.
bool IstEindeutigModus(const std::wstring& option) {
    return option == L"Nummer" || option == L"DatumZeit" || option == L"Datum" || option == L"Zeit";
}

// The trailing separator is kept, so a name can be appended directly and the length is also the
// offset of the file name. "C:\a\b.txt" gives "C:\a\"; a bare "b.txt" gives an empty text.
std::wstring Ordnerteil(const std::wstring& pfad) {
    const size_t i = pfad.find_last_of(L"\\/");
    return i == std::wstring::npos ? std::wstring() : pfad.substr(0, i + 1);
}

// The checksum of a folder: the checksums of all its files (subfolders included), in the user's
// locale-aware order of their paths without regard to case, joined and hashed again.
std::wstring OrdnerPruefsumme(Platform& platform, const std::wstring& ordner) {
    std::vector<std::wstring> dateien;
    // A work list replaces recursion. Its entries always end in a backslash because names are
    // appended without one. `ordner` must not be empty, since back() is read.
    std::vector<std::wstring> offen{ordner.back() == L'\\' ? ordner : ordner + L"\\"};
    while (!offen.empty()) {
        const std::wstring o = offen.back();
        offen.pop_back();
        std::vector<std::wstring> namen;
        platform.DateienAuflisten(o, L"*", namen);
        for (const auto& n : namen) dateien.push_back(o + n);
        for (const auto& u : platform.UnterordnerAuflisten(o)) offen.push_back(o + u + L"\\");
    }
    // Sorting makes the result independent of the order in which folders are visited and listed.
    // The paths only set the order and are not hashed themselves.
    std::stable_sort(dateien.begin(), dateien.end(), [&](const std::wstring& a, const std::wstring& b) {
        return platform.TexteOrtsueblichVergleichen(a, b, false) < 0;
    });
    std::wstring summen;
    for (const auto& d : dateien) {
        // A file that has gone since the listing, or that yields no checksum, adds nothing; the
        // others still count.
        if (!platform.Dateien().DateiExistiert(d)) continue;
        if (auto s = MD5DateiPruefsumme(d)) summen += *s;
    }
    return MD5Pruefsumme(summen, false);
}

}  // namespace

void Befehl_Datei_Suchen(TMakroThread& t, const std::wstring& zeile) {
    if (!ZeitcodeAbwarten(t, zeile)) return;
    const Argumentliste a = Argumente(t, zeile);
    if (a.size() < 26) return;
    // The dialog program searches; the found files come back into the result variable.
    DialogProgrammFragen(t, DateiSuchAnfrage(a, [&t](const std::wstring& w) { return t.ParameterWert(w); }), true);
}

void Befehl_Datei_Oeffnen(TMakroThread& t, const std::wstring& zeile) {
    if (!ZeitcodeAbwarten(t, zeile)) return;
    const Argumentliste a = Argumente(t, zeile);
    if (a.size() < 5) return;
    // Split only after the value is resolved, so one variable can supply both the program and its
    // parameters.
    const StartTeile teile = DateiOeffnenZerlegen(t.ParameterWert(a[0]));
    const bool warten = t.ParameterWert(a[1]) == L"Ja";
    // A count that cannot be read becomes 0.
    const long long anzahl = GanzzahlLesen(t.ParameterWert(a[2])).value_or(0);
    const long long ms = ZeitInMillisekunden(anzahl, GrossSchreiben(t.ParameterWert(a[3])));
    Platform& platform = PlatformOf(t);
    // A file named relative to the macro (a document beside it) is opened there; a name found nowhere
    // stays as given, for the shell to find (a program on the search path).
    const std::wstring programm = DateiPfadAufloesen(platform.Dateien(), ProgrammAusweichordner(), teile.programm,
                                                     t.Datei, true, false, std::wstring());
    // The end state is passed as a callback, not as a value, so that it can be asked anew while
    // the call runs.
    platform.ProgrammAusfuehrenUndWarten(L"open", programm, teile.parameter, ms, warten, kSwShow, t.ParameterWert(a[4]),
                                         [&t] { return t.Beendet(); });
}

void Befehl_Datei_Operation(TMakroThread& t, const std::wstring& zeile) {
    if (!ZeitcodeAbwarten(t, zeile)) return;
    const Argumentliste a = Argumente(t, zeile);
    if (a.size() < 5) return;
    const std::wstring operation = t.ParameterWert(a[0]);
    const std::wstring option = t.ParameterWert(a[1]);
    const std::wstring p1Text = t.ParameterWert(a[2]);
    const std::wstring p2Text = t.ParameterWert(a[3]);
    // Taken raw, without ParameterWert: it names the variable to write, not a value to read.
    const std::wstring& ergebnisVariable = a[4];
    Platform& platform = PlatformOf(t);
    const Dateisystem& fs = platform.Dateien();
    const bool eindeutig = IstEindeutigModus(option);
    auto vorhanden = [&](const std::wstring& n) {
        return DateiPfadAufloesen(fs, ProgrammAusweichordner(), n, t.Datei, true, false, std::wstring());
    };
    // For names about to be created. Unlike `vorhanden` it passes the option on, so the path may
    // differ from the given text; results therefore report the resolved path.
    auto ziel = [&](const std::wstring& n) {
        return DateiPfadAufloesen(fs, ProgrammAusweichordner(), n, t.Datei, false, eindeutig, option);
    };
    auto setzen = [&](const std::wstring& w) { t.VariableSetzen(WertVariable(ergebnisVariable, w)); };

    // An operation that matches no branch leaves the result variable unchanged.
    if (operation == L"Existiert?") {
        setzen(PfadExistiert(fs, vorhanden(p1Text)) ? L"Ja" : L"Nein");
    } else if (operation == L"Kopieren" || operation == L"Verschieben") {
        const std::wstring p1 = vorhanden(p1Text);
        const std::wstring p2 = ziel(p2Text);
        const bool ok = operation == L"Kopieren" ? platform.DateiKopieren(p1, p2) : platform.DateiVerschieben(p1, p2);
        setzen(ok ? p2 : std::wstring());
    } else if (operation == L"Umbenennen") {
        const std::wstring p1 = vorhanden(p1Text);
        // A bare new name stays in the folder of the file.
        std::wstring p2;
        // With the file "C:\a\alt.txt", the new name "neu.txt" becomes "C:\a\neu.txt". A name with
        // a backslash or colon is resolved by `ziel` instead.
        if (!p2Text.empty() && p2Text.find_first_of(L"\\:") == std::wstring::npos && !p1.empty()) {
            std::wstring quelle = p1;
            // For the folder "C:\a\b\" the last backslash must go first; otherwise Ordnerteil
            // would return the folder itself and not its parent "C:\a\".
            if (quelle.size() > 1 && quelle.back() == L'\\') quelle.pop_back();
            p2 = Ordnerteil(quelle) + p2Text;
            // This branch bypasses `ziel`, so the free name has to be found here.
            if (eindeutig) p2 = EindeutigerName(fs, p2, option);
        } else {
            p2 = ziel(p2Text);
        }
        setzen(platform.DateiUmbenennen(p1, p2) ? p2 : std::wstring());
    } else if (operation == L"L\u00F6schen") {
        const std::wstring p1 = vorhanden(p1Text);
        // An empty path is answered with "Nein" before any delete is tried.
        setzen(!p1.empty() && platform.DateiLoeschen(p1, option == L"Papierkorb") ? L"Ja" : L"Nein");
    } else if (operation == L"Erstellen") {
        const std::wstring p1 = ziel(p1Text);
        if (p1.empty()) {
            setzen(std::wstring());
            return;
        }
        if (IstVerzeichnis(fs, p1))
            platform.VerzeichnisErstellen(p1);
        else
            platform.LeereDateiErstellen(p1, option == L"Ersetzen");
        // Success is read from the file system, not from the create calls, so a path that was
        // already there is reported too.
        setzen(PfadExistiert(fs, p1) ? p1 : std::wstring());
    } else if (operation == L"L\u00E4uft?" || operation == L"Beenden") {
        // A program is named by its file name as often as by its path: a name that exists nowhere
        // beside the macro is compared as given.
        const std::wstring aufgeloest = vorhanden(p1Text);
        const std::wstring name = PfadExistiert(fs, aufgeloest) ? aufgeloest : p1Text;
        const bool komplett = option == L"Kompletter Pfadvergleich";
        if (operation == L"L\u00E4uft?") {
            const long id = ProzessSuchen(platform, name, komplett);
            // A negative result leaves the variable as it was; 0 means "Nein" and a positive one
            // "Ja". Ending a process follows the same rule.
            if (id >= 0) setzen(id > 0 ? L"Ja" : L"Nein");
        } else {
            const int r = ProzessBeenden(platform, name, komplett);
            if (r >= 0) setzen(r > 0 ? L"Ja" : L"Nein");
        }
    } else if (operation == L"G\u00FCltigenNamenSuchen") {
        // Only reports the resolved target name; neither create call is made.
        setzen(ziel(p1Text));
    } else if (operation == L"Pr\u00FCfsumme") {
        const std::wstring p1 = vorhanden(p1Text);
        // Must come before the folder case, because OrdnerPruefsumme needs a path that is not
        // empty.
        if (p1.empty()) {
            setzen(std::wstring());
        } else if (IstVerzeichnis(fs, p1)) {
            setzen(OrdnerPruefsumme(platform, p1));
        } else {
            // A file that cannot be read has no checksum (not the one of empty input).
            setzen(MD5DateiPruefsumme(p1).value_or(std::wstring()));
        }
    }
}

void Befehl_Infos_System(TMakroThread& t, const std::wstring& zeile) {
    if (!ZeitcodeAbwarten(t, zeile)) return;
    const Argumentliste a = Argumente(t, zeile);
    if (a.size() < 3) return;
    Platform& platform = PlatformOf(t);
    const std::wstring wert = platform.InfosSystemWert(
        t.ParameterWert(a[0]), t.ParameterWert(a[1]), static_cast<unsigned long long>(platform.MillisekundenZaehler()));
    t.VariableSetzen(WertVariable(a[2], wert));
}

void Befehl_Infos_Makro(TMakroThread& t, const std::wstring& zeile) {
    if (!ZeitcodeAbwarten(t, zeile)) return;
    const Argumentliste a = Argumente(t, zeile);
    if (a.size() < 2) return;
    const std::wstring info = t.ParameterWert(a[0]);
    // Stays empty for an unknown query and is stored all the same, which clears the variable.
    std::wstring wert;
    if (info == L"Datum, Zeit des Makrostarts") {
        wert = DatumZeitText(DatumZeitAusSerie(t.StartZeit));
    } else if (info == L"Zeit in Msek. seit Makrostart") {
        // Holds only while StartMs is a reading of this same counter.
        wert = std::to_wstring(PlatformOf(t).MillisekundenZaehler() - t.StartMs);
    } else if (info == L"Tavolex Ordner") {
        wert = Prg().Dirs.Programm;
        // Gives the folder the same closing backslash that "Makro Ordner" has.
        if (!wert.empty() && wert.back() != L'\\') wert += L'\\';
    } else if (info == L"Makro Name") {
        // For "C:\m\test.txt" the folder part has 5 characters, which leaves "test.txt".
        wert = t.Datei.substr(Ordnerteil(t.Datei).size());
    } else if (info == L"Makro Datei") {
        wert = t.Datei;
    } else if (info == L"Makro Ordner") {
        wert = Ordnerteil(t.Datei);
    } else if (info == L"Startparameter") {
        wert = t.StartParameter;
    }
    t.VariableSetzen(WertVariable(a[1], wert));
}

}  // namespace tx::interpreter
