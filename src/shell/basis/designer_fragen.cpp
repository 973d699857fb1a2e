/*
 * Fills the designer's table of dialog functions with lambdas that build a MeldungsAnfrage, show
 * it through MeldungFragen and translate the result into what the designer expects. Anfrage sets
 * the shared title, text and size; each lambda adds its buttons and input. Errors go straight to
 * FehlerZeigen.
 */
#include "shell/basis/designer_fragen.h"

#include "shell/basis/nachfrage.h"

namespace tx::shell {

namespace {

MeldungsAnfrage Anfrage(const std::wstring& titel, const std::wstring& text) {
    MeldungsAnfrage a;
    a.Ueberschrift = titel;
    a.Text = text;
    a.Hoehe = 200;
    a.Breite = 400;
    return a;
}

}  // namespace

designer::DesignerDienste DesignerFragen() {
    designer::DesignerDienste d;
    d.SpeichernFragen = [](const std::wstring& titel) {
        MeldungsAnfrage a = Anfrage(titel, L"Soll die aktuelle Meldung gespeichert werden?");
        a.MitAbbrechen = a.MitNein = a.MitJa = true;
        const std::wstring antwort = MeldungFragen(a).Antwort;
        // Any answer other than the two real choices counts as cancelling, so the designer sees
        // just three values.
        return antwort == L"Ja" || antwort == L"Nein" ? antwort : std::wstring(L"Abbrechen");
    };
    d.NameFragen = [](const std::wstring& titel, const std::wstring& text) -> std::optional<std::wstring> {
        MeldungsAnfrage a = Anfrage(titel, text);
        a.MitAbbrechen = a.MitOK = a.MitEingabe = true;
        const MeldungsErgebnis e = MeldungFragen(a);
        // A null result means the prompt was not confirmed; a confirmed but empty name comes back
        // as an empty string.
        if (e.Antwort != L"Ok") return std::nullopt;
        return e.Eingabe;
    };
    d.AuswahlFragen = [](const std::wstring& titel, const std::wstring& text,
                         const std::vector<std::wstring>& liste) -> std::optional<std::wstring> {
        MeldungsAnfrage a = Anfrage(titel, text);
        a.MitAbbrechen = a.MitOK = true;
        // Each entry, the last included, is closed by a line break in the list text.
        for (const std::wstring& n : liste) a.AuswahlListe += n + L"\r\n";
        // With a choice list the box answers the chosen entry's text, not "Ok": what counts is the
        // button, so that a message named "Abbrechen" can be chosen too.
        const MeldungsErgebnis e = MeldungFragen(a);
        // OK with nothing selected counts as no choice.
        if (e.Knopf != MeldungKnopf::OK || e.Auswahl.empty()) return std::nullopt;
        return e.Auswahl;
    };
    d.Bestaetigen = [](const std::wstring& titel, const std::wstring& text) {
        MeldungsAnfrage a = Anfrage(titel, text);
        a.MitAbbrechen = a.MitOK = true;
        return MeldungFragen(a).Antwort == L"Ok";
    };
    d.Fehler = [](const std::wstring& ort, const std::vector<std::wstring>& zeilen) { FehlerZeigen(ort, zeilen); };
    return d;
}

}  // namespace tx::shell
