#include "interpreter/anfragen/anfragen_texte.h"

#include "common/deutsch.h"
#include "common/notation.h"
#include "common/webbefehle.h"
#include "interpreter/kern/argument.h"

namespace tx::interpreter {

using namespace tx::common;

namespace {

const std::wstring kZeile = L"\r\n";

// A keyword argument without one leading "«" and one trailing "»", not resolved.
std::wstring OhneKlammern(std::wstring s) {
    if (!s.empty() && s.front() == L'\u00AB') s.erase(0, 1);
    if (!s.empty() && s.back() == L'\u00BB') s.pop_back();
    return s;
}

// One field by its mark: R resolved, J resolved and made one line, K keyword
// as written without its brackets, W as written. Every field is one line of the
// request: a resolved value that holds line breaks (a variable can hold any
// text) is made one line too, or its lines would move every later field,
// the result variable included, to another place. (Making one line leaves a
// value without line breaks as it is.)
std::wstring Feld(wchar_t art, const std::wstring& arg, const ParameterAufloeser& wert) {
    switch (art) {
        case L'R':
        case L'J': return ZeilenumbruchWandeln(wert(arg), 0);
        case L'K': return OhneKlammern(arg);
        default: return arg;
    }
}

struct DialogForm {
    const wchar_t* Befehl;
    const wchar_t* Felder;            // marks, in the order sent
    std::vector<size_t> Reihenfolge;  // argument index per field; empty: in line order
};

}  // namespace

std::optional<std::wstring> DialogAnfrage(const std::wstring& befehl, const std::vector<std::wstring>& a,
                                          const ParameterAufloeser& wert) {
    static const DialogForm kFormen[] = {
        {L"Dialog_Meldung", L"JJKKKKRRRRKKKW", {}},    {L"Dialog_Eingabe", L"JJRJRRRRKKW", {}},
        {L"Dialog_Verzeichniswahl", L"JJRRRRKKW", {}}, {L"Dialog_Datei_\u00D6ffnen", L"JJRRRRKKW", {}},
        {L"Dialog_Datei_Speichern", L"JJRRRRKKW", {}}, {L"Dialog_Farbwahl", L"JJRRKKW", {}},
        {L"Dialog_Men\u00FC", L"JRRW", {2, 0, 1, 3}},
    };
    for (const DialogForm& f : kFormen) {
        if (befehl != f.Befehl) continue;
        std::vector<std::wstring> args = a;
        // An older Dialog_Meldung line has no line-wrap argument: it is "Nein".
        if (befehl == L"Dialog_Meldung" && args.size() == 13) args.insert(args.begin() + 12, L"\u00ABNein\u00BB");
        std::wstring text = befehl + kZeile;
        const std::wstring felder = f.Felder;
        for (size_t i = 0; i < felder.size(); ++i) {
            const size_t index = f.Reihenfolge.empty() ? i : f.Reihenfolge[i];
            text += Feld(felder[i], Arg(args, index), wert) + kZeile;
        }
        return text + L"0";
    }
    return std::nullopt;
}

std::wstring DateiSuchAnfrage(const std::vector<std::wstring>& a, const ParameterAufloeser& wert) {
    // Names, folders, subfolders, phrase, 19 resolved criteria, filter, hit limit, result.
    static const std::wstring kFelder = L"JJRJ" + std::wstring(19, L'R') + L"JRW";
    std::wstring text = L"Datei_Suchen";
    for (size_t i = 0; i < kFelder.size(); ++i) text += kZeile + Feld(kFelder[i], Arg(a, i), wert);
    return text + kZeile + L"0";
}

std::wstring DruckAnfrage(const std::wstring& text, const std::wstring& bildDatei, const std::vector<std::wstring>& a,
                          const ParameterAufloeser& wert) {
    // Printer, title, X, Y, width, height, offsets, proportional, dialog, font, size, colour, style.
    static const std::wstring kFelder = L"JJRRRRRRRRJRRJ";
    std::wstring anfrage = L"Drucken" + kZeile + ZeilenumbruchWandeln(text, 0) + kZeile + bildDatei;
    for (size_t i = 0; i < kFelder.size(); ++i) anfrage += kZeile + Feld(kFelder[i], Arg(a, i + 2), wert);
    return anfrage + kZeile + L"0";
}

std::wstring AddonName(const std::vector<std::wstring>& a, const ParameterAufloeser& wert) { return wert(Arg(a, 0)); }

std::wstring AddonAnfrage(const std::vector<std::wstring>& a, const ParameterAufloeser& wert) {
    const std::wstring& ergebnis = Arg(a, 3);
    return Feld(L'J', Arg(a, 2), wert) + kZeile + Feld(L'J', Arg(a, 1), wert) + kZeile +
           (ergebnis.find(L'\u00B7') != std::wstring::npos ? ergebnis : ZeilenumbruchWandeln(wert(ergebnis), 0)) +
           kZeile + L"0";
}

std::wstring WebAnfrage(const std::wstring& befehl, const std::vector<std::wstring>& a,
                        const ParameterAufloeser& wert) {
    const common::WebBefehl* b = common::WebBefehlSuchen(befehl);
    const bool abfrage = b && b->abfrage;
    std::wstring text = befehl + kZeile;
    for (size_t i = 0; i < a.size(); ++i) {
        const bool roh = (abfrage && i + 1 == a.size()) || a[i] == L"\u00ABleer\u00BB";
        text += ZeilenumbruchWandeln(roh ? a[i] : wert(a[i]), 0) + kZeile;
    }
    return text + L"0";
}

std::optional<std::wstring> MeldungAnfrage(const std::wstring& befehl, const std::vector<std::wstring>& a,
                                           const ParameterAufloeser& wert) {
    if (befehl == L"Meldung_Anzeigen") return L"Einblenden" + kZeile + Arg(a, 2);
    if (befehl == L"Meldung_Schlie\u00DFen") return std::wstring(L"Ausblenden");
    // Element and property are fields like any other: made one line, or a line break in them would move
    // the later fields.
    const auto einzeilig = [](const std::wstring& text) { return ZeilenumbruchWandeln(text, 0); };
    if (befehl == L"Meldung_Element_Anpassen") {
        const std::wstring eigenschaft = einzeilig(wert(Arg(a, 2)));
        const bool bildVariable = GrossSchreiben(eigenschaft) == L"BILDVARIABLE";
        return L"Element_Anpassen" + kZeile + einzeilig(wert(Arg(a, 1))) + kZeile + eigenschaft + kZeile +
               Feld(bildVariable ? L'W' : L'J', Arg(a, 3), wert);
    }
    if (befehl == L"Meldung_Element_Abfragen")
        return L"Element_Abfragen" + kZeile + einzeilig(wert(Arg(a, 1))) + kZeile + einzeilig(wert(wert(Arg(a, 2)))) +
               kZeile + Arg(a, 3);
    return std::nullopt;
}

}  // namespace tx::interpreter
