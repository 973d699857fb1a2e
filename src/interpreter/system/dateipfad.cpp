/*
 * Turns a name given by a macro into a path by building candidates as text and asking the
 * Dateisystem about them in a fixed order. DateiPfadAufloesen picks the candidate, and
 * EindeutigerName can then turn a taken path into a free one. Folder parts keep their trailing "\"
 * throughout, so that folder and file name join by plain concatenation.
 */
#include "interpreter/system/dateipfad.h"

#include <cstdio>
#include <vector>

namespace tx::interpreter {

namespace {

std::wstring OhneSchraegstrich(const std::wstring& p) {
    if (!p.empty() && p.back() == L'\\') return p.substr(0, p.size() - 1);
    return p;
}

// Without a "\" the folder part is empty, and the whole text then counts as the file name.
std::wstring PfadOrdnerteil(const std::wstring& p) {
    size_t i = p.find_last_of(L'\\');
    return i == std::wstring::npos ? std::wstring() : p.substr(0, i + 1);
}

// Pads to five digits, 7 giving "00007"; larger numbers keep all their digits, and the buffer has
// room for any 32-bit int.
std::wstring Zaehler(int n) {
    wchar_t b[16];
    std::swprintf(b, 16, L"%05d", n);
    return b;
}

// A date or time text with its separators turned into "-", as file names may carry it.
std::wstring MitBindestrichen(std::wstring text) {
    // The colon is the separator that matters most, since Windows does not allow it within a file
    // name: "14:05:09" becomes "14-05-09".
    for (wchar_t& c : text)
        if (c == L'.' || c == L':') c = L'-';
    return text;
}

// Also true for the empty text; only spaces and tabs count as blank.
bool IstLeer(const std::wstring& s) {
    for (wchar_t c : s)
        if (c != L' ' && c != L'\t') return false;
    return true;
}

}  // namespace

bool IstAbsoluterPfad(const std::wstring& p) {
    if (p.size() >= 2 && p[0] == L'\\' && p[1] == L'\\') return true;
    // The two characters are enough, so "C:a.txt" counts as absolute too, although no "\" follows
    // the colon.
    if (p.size() >= 2 && p[1] == L':' && ((p[0] >= L'A' && p[0] <= L'Z') || (p[0] >= L'a' && p[0] <= L'z')))
        return true;
    return false;
}

bool PfadExistiert(const Dateisystem& fs, const std::wstring& pfad) {
    const std::wstring p = OhneSchraegstrich(pfad);
    if (p.empty()) return false;
    return fs.OrdnerExistiert(p) || fs.DateiExistiert(p);
}

bool IstVerzeichnis(const Dateisystem& fs, const std::wstring& pfad) {
    if (pfad.empty()) return false;
    // A trailing "\" decides without asking the file system, so such a path need not exist.
    return pfad.back() == L'\\' || fs.OrdnerExistiert(pfad);
}

std::wstring EindeutigerName(const Dateisystem& fs, const std::wstring& pfad, const std::wstring& modus) {
    const std::wstring p = OhneSchraegstrich(pfad);
    // Nothing is left of a lone "\" or an empty text, so there is no name to extend.
    if (p.empty()) return pfad;
    std::wstring basis, endung;
    bool ordner = false;
    if (fs.DateiExistiert(p)) {
        const size_t punkt = p.find_last_of(L'.');
        const size_t trenner = p.find_last_of(L"\\:");
        // The dot must lie behind the last separator, or it belongs to a folder: in "C:\a.b\c" the
        // dot is at 4 and the "\" at 6, so the file has no extension and the suffix goes at the
        // end.
        if (punkt != std::wstring::npos && (trenner == std::wstring::npos || punkt > trenner)) {
            basis = p.substr(0, punkt);
            endung = p.substr(punkt);
        } else {
            basis = p;
        }
    } else if (fs.OrdnerExistiert(p)) {
        // A folder name is not split at a dot: "C:\v1.2" becomes "C:\v1.2 00001" in the mode
        // "Nummer".
        basis = p;
        ordner = true;
    } else {
        // The path is still free and goes back as it came, with its trailing "\" if it had one.
        return pfad;
    }
    auto existiert = [&](const std::wstring& k) { return ordner ? fs.OrdnerExistiert(k) : fs.DateiExistiert(k); };

    // Counts up from 1 to the first free name: with "C:\b.txt" and "C:\b 00001.txt" present the
    // result is "C:\b 00002.txt".
    if (modus == L"Nummer") {
        for (int n = 1;; ++n) {
            std::wstring k = basis + L" " + Zaehler(n) + endung;
            if (!existiert(k)) return k;
        }
    }
    if (modus != L"DatumZeit" && modus != L"Datum" && modus != L"Zeit") return pfad;

    // The time is read once, so date and time in the stamp belong to the same moment.
    const common::DatumZeit t = fs.Jetzt();
    const std::wstring datum = MitBindestrichen(common::DatumText(t.Datum()));
    const std::wstring zeit = MitBindestrichen(common::UhrzeitText(t.Uhrzeit()));
    std::wstring stempel;
    if (modus == L"DatumZeit")
        stempel = L"(" + datum + L" " + zeit + L")";
    else if (modus == L"Datum")
        stempel = L"(" + datum + L")";
    else
        stempel = L"(" + zeit + L")";
    std::wstring k = basis + L" " + stempel + endung;
    // The counter is used only when the stamped name is taken as well. The second file of a stamp
    // then gets "00002", while a folder in the mode "DatumZeit" begins with "00001".
    int n = (ordner && modus == L"DatumZeit") ? 1 : 2;
    while (existiert(k)) k = basis + L" " + stempel + L" " + Zaehler(n++) + endung;
    return k;
}

std::wstring DateiPfadAufloesen(const Dateisystem& fs, const Ausweichordner& ordner, const std::wstring& nameText,
                                const std::wstring& makroPfad, bool vorhanden, bool eindeutig,
                                const std::wstring& modus) {
    // Strips every quotation mark at both ends but none inside; a name of nothing but quotation
    // marks becomes empty and is turned away below.
    size_t a = 0, e = nameText.size();
    while (a < e && nameText[a] == L'"') ++a;
    while (e > a && nameText[e - 1] == L'"') --e;
    const std::wstring name = nameText.substr(a, e - a);
    // An empty name names nothing; it must never turn into the macro's folder.
    if (IstLeer(name)) return std::wstring();

    std::wstring ordnerteil = PfadOrdnerteil(name);
    // Empty when the name ends with "\"; the candidates built from the file name alone are then
    // left out, as they would name just a folder.
    const std::wstring dateiname = name.substr(ordnerteil.size());
    const bool absolut = IstAbsoluterPfad(name);
    // Keeps the join with the macro's folder from doubling the separator: "\sub\a.txt" beside
    // "D:\m\x" gives "D:\m\sub\a.txt".
    if (!absolut && !ordnerteil.empty() && ordnerteil[0] == L'\\') ordnerteil.erase(0, 1);
    const std::wstring makroOrdner = PfadOrdnerteil(makroPfad);
    const std::wstring nebenMakro = makroOrdner + ordnerteil + dateiname;

    std::wstring ergebnis;
    if (vorhanden) {
        // The name as given (absolute, or found in the current folder), then beside the macro. A name
        // found nowhere stays as it is: a program name is then found on the system's search path.
        ergebnis = name;
        if (!PfadExistiert(fs, name)) {
            std::vector<std::wstring> kandidaten;
            if (!absolut) kandidaten.push_back(nebenMakro);
            // This one is tried for absolute names too, so a file whose given folder is gone is
            // still found beside the macro.
            if (!dateiname.empty()) kandidaten.push_back(makroOrdner + dateiname);
            for (const auto& k : kandidaten) {
                if (PfadExistiert(fs, k)) {
                    ergebnis = k;
                    break;
                }
            }
        }
    } else {
        // A candidate ending with "\" must be an existing folder. For the others DateiAnlegbar
        // comes last because it creates and deletes a test file, which is not needed where
        // something already exists.
        auto passt = [&](const std::wstring& k) {
            if (k.empty()) return false;
            if (k.back() == L'\\') return fs.OrdnerExistiert(OhneSchraegstrich(k));
            return fs.DateiExistiert(k) || fs.OrdnerExistiert(k) || fs.DateiAnlegbar(k);
        };
        if (absolut) {
            // An absolute name is taken without any check or fallback.
            ergebnis = name;
        } else {
            std::vector<std::wstring> kandidaten;
            kandidaten.push_back(nebenMakro);
            if (!dateiname.empty()) {
                kandidaten.push_back(makroOrdner + dateiname);
                if (!ordner.arbeit.empty()) kandidaten.push_back(ordner.arbeit + dateiname);
                if (!ordner.programm.empty()) kandidaten.push_back(ordner.programm + dateiname);
            }
            // Stands when no candidate fits, so the caller still gets the path beside the macro.
            ergebnis = nebenMakro;
            for (const auto& k : kandidaten) {
                // Candidates that stay relative, as with an empty macro path, are passed over
                // before the file system is asked.
                if (IstAbsoluterPfad(k) && passt(k)) {
                    ergebnis = k;
                    break;
                }
            }
        }
    }
    if (eindeutig) ergebnis = EindeutigerName(fs, ergebnis, modus);
    return ergebnis;
}

}  // namespace tx::interpreter
