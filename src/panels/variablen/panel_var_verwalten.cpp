/*
 * Describes the panel for managing variables and carries out its three actions: create, rename and
 * delete. Creating and renaming get their name from NameErfragen, which cleans the input, adds the
 * dots and tests the result against the host's variables and the notation. After a successful
 * dialogue the host changes its registry, and Geaendert then marks the macro as unsaved. When the
 * user gives up, nothing is changed and the caller gets an empty result or false.
 */
#include <algorithm>

#include "common/deutsch.h"
#include "common/notation.h"
#include "panels/beschreibung/panel_argumente.h"
#include "panels/variablen/panel_variablen.h"

namespace tx::panels {

namespace {

PanelBeschreibung VarVerwaltenBauen() {
    PanelBeschreibung s;
    s.Befehl = L"Var_Verwalten";
    s.Klasse = KlassenName(s.Befehl);
    s.Titel = s.Befehl;
    s.KnoepfeVerborgen = true;
    s.Zeilen = {
        Hinweis(L"lablInfo", L"Sie k\u00F6nnen Variablen erstellen, l\u00F6schen und umbenennen."),
        Hinweis(L"lablInfo2", L"Eine Variable kann alle Arten von Daten (Text, Bilder, Fensterdaten, etc.) enthalten."),
        Auswahl(L"cmbxVariable", L"Variable"),
        {.Name = L"butnNeu", .Beschriftung = L"Neu", .Art = Steuerung::Knopf, .Breite = 100},
        {.Name = L"butnUmbenennen", .Beschriftung = L"Umbenennen", .Art = Steuerung::Knopf, .Neben = true, .Breite = 100},
        {.Name = L"butnLoeschen", .Beschriftung = L"L\u00F6schen", .Art = Steuerung::Knopf, .Neben = true, .Breite = 100},
    };
    // The panel contributes no arguments; its work is done through the three buttons.
    s.Argumente = [](const PanelState&) { return std::vector<ArgQuelle>{}; };
    return s;
}

// A name typed by the user: line breaks and tabs go.
std::wstring Bereinigt(const std::wstring& eingabe) {
    // Removes just these three characters: "Na", tab, "me" becomes "Name". Other control
    // characters stay in and are refused later by NameUngueltig.
    std::wstring name;
    for (wchar_t c : eingabe)
        if (c != L'\r' && c != L'\n' && c != L'\t') name += c;
    return name;
}

// The name would break the macro's notation: a reserved character, the separator that splits the
// variable registry, or a character the line splitter drops.
bool NameUngueltig(const std::wstring& name) {
    // Tested with the dots around it, the form in which NameErfragen returns a name.
    if (common::ReservierteZeichenInWert(L"\u00B7" + name + L"\u00B7")) return true;
    return std::any_of(name.begin(), name.end(), [](wchar_t c) {
        // The comparisons cover the control characters 0x00 to 0x1F and 0x7F to 0x9F; U+201A is
        // the low quotation mark that the message in NameErfragen lists among the reserved
        // characters.
        return c == L'\u201A' || c < L' ' || common::IstStatusZeichen(c) || (c >= 0x7F && c <= 0x9F);
    });
}

// The interpreter takes ·A· and ·a· for one variable.
bool NameVergeben(const PanelHost& host, const std::wstring& name) {
    // The name passed in already carries its dots, as the host's names do; a bare name would fail
    // the length test against them.
    const std::vector<std::wstring> alle = host.Variablen();
    return std::any_of(alle.begin(), alle.end(), [&](const std::wstring& v) {
        return v.size() == name.size() && common::GleichOhneGrossKlein(v, name);
    });
}

// With eingabe false the dialogue has no input field and serves as a message or a confirmation.
PanelFrage Frage(const std::wstring& ueberschrift, const std::wstring& text, bool eingabe) {
    return {.Ueberschrift = ueberschrift, .Text = text, .MitEingabe = eingabe};
}

// The name dialogue: asks until a free, valid name is given or the user gives up.
std::optional<std::wstring> NameErfragen(PanelHost& host, const std::wstring& ueberschrift, const std::wstring& text) {
    PanelAntwort a = host.Fragen(Frage(ueberschrift, text, true));
    // Any answer other than "Ok" ends the dialogue without a name.
    while (a.Antwort == L"Ok") {
        const std::wstring eingabe = Bereinigt(a.Eingabe);
        // An input that is empty after cleaning, such as a lone tab, counts as giving up.
        if (eingabe.empty()) return std::nullopt;
        const std::wstring name = L"\u00B7" + eingabe + L"\u00B7";
        // A name already taken leads to a new question, and its answer runs through all the steps
        // again from the cleaning on.
        if (NameVergeben(host, name)) {
            a = host.Fragen(Frage(ueberschrift,
                                  L"Es existiert bereits eine Variable mit diesem Namen.\r\n"
                                  L"Bitte w\u00E4hlen Sie einen anderen Namen f\u00FCr die Variable:",
                                  true));
            continue;
        }
        // An unusable name ends the dialogue after the message; the answer to that message is not
        // evaluated.
        if (NameUngueltig(eingabe)) {
            host.Fragen(Frage(ueberschrift,
                              L"Die folgenden Zeichen sind reseviert und d\u00FCrfen nicht direkt im Makro verwendet "
                              L"werden:\r\n\r\n\u00B7 \u2039 \u203A \u00AB \u00BB \u201A\r\n\r\nSie k\u00F6nnen als Text in einer Variablen gespeichert, "
                              L"und diese dann verwendet werden.",
                              false));
            return std::nullopt;
        }
        return name;
    }
    return std::nullopt;
}

// To be called after the registry has changed. The saved flag is reset before the editor refreshes
// its status.
void Geaendert(PanelHost& host) {
    host.Gespeichert(false);
    host.EditorStatusAktualisieren();
}

}  // namespace

const PanelBeschreibung& VarVerwaltenBeschreibung() {
    static const PanelBeschreibung beschreibung = VarVerwaltenBauen();
    return beschreibung;
}

// Returns the new name with its dots, or nothing if the user gave up.
std::optional<std::wstring> VariableNeu(PanelHost& host) {
    const auto name = NameErfragen(host, L"Neue Variable", L"Geben Sie einen Namen an:");
    if (!name) return std::nullopt;
    host.VariableRegistrieren(*name);
    Geaendert(host);
    return name;
}

std::optional<std::wstring> VariableUmbenennenFragen(PanelHost& host, const std::wstring& alt) {
    // Without a selected variable no question is asked.
    if (alt.empty()) return std::nullopt;
    const auto name = NameErfragen(host, L"Variable umbenennen", L"Geben Sie den neuen Namen an:");
    if (!name) return std::nullopt;
    host.VariableUmbenennen(alt, *name);
    Geaendert(host);
    return name;
}

bool VariableLoeschenFragen(PanelHost& host, const std::wstring& name) {
    if (name.empty()) return false;
    // Only "Ok" deletes; closing or declining leaves the variable and the saved flag untouched.
    if (host.Fragen(Frage(L"Variable l\u00F6schen", L"Soll die Variable wirklich gel\u00F6scht werden?", false)).Antwort != L"Ok")
        return false;
    host.VariableEntfernen(name);
    Geaendert(host);
    return true;
}

}  // namespace tx::panels
