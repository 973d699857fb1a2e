/*
 * Builds preset rows and checks from which panel descriptions are put together. Each row helper
 * fixes the control together with its write and read rules, so that the two directions fit each
 * other. The check helpers return a predicate that captures the argument's name by value and looks
 * up its current text when the command is built. Nothing here keeps state of its own.
 */
#include "panels/beschreibung/panel_argumente.h"

#include <utility>

#include "common/zahlen.h"

namespace tx::panels {

std::wstring Kw(std::wstring_view wort) { return L"\u00AB" + std::wstring(wort) + L"\u00BB"; }

ArgRow Auswahl(std::wstring name, std::wstring label, std::vector<std::wstring> eintraege, bool mitVariablen) {
    return {.Name = std::move(name),
            .Beschriftung = std::move(label),
            .Art = Steuerung::Auswahlliste,
            .Eintraege = std::move(eintraege),
            .MitVariablen = mitVariablen,
            .Lesen = Leseregel::Auswaehlen};
}

ArgRow TextFeld(std::wstring name, std::wstring label, Schreibregel regel, std::vector<std::wstring> eintraege) {
    return {.Name = std::move(name),
            .Beschriftung = std::move(label),
            .Art = Steuerung::Kombibox,
            .Eintraege = std::move(eintraege),
            .Schreiben = regel,
            .Lesen = Leseregel::Entklammern};
}

// Sets neither a write nor a read rule, so both stay at the defaults of ArgRow.
ArgRow RohFeld(std::wstring name, std::wstring label, std::vector<std::wstring> eintraege) {
    return {.Name = std::move(name),
            .Beschriftung = std::move(label),
            .Art = Steuerung::Kombibox,
            .Eintraege = std::move(eintraege)};
}

ArgRow Flagge(std::wstring name, std::wstring caption, int breite, bool neben) {
    return {.Name = std::move(name),
            .Beschriftung = std::move(caption),
            .Art = Steuerung::Haken,
            .Schreiben = Schreibregel::JaNein,
            .Lesen = Leseregel::HakenBeiJa,
            .Neben = neben,
            .Breite = breite};
}

ArgRow Hinweis(std::wstring name, std::wstring text, int breite) {
    return {.Name = std::move(name), .Beschriftung = std::move(text), .Art = Steuerung::Fest, .Breite = breite};
}

// The predicate answers "is this wrong?": true makes BefehlErstellen report the message, hence the
// negation.
Pruefung MussVariable(std::wstring name, std::wstring meldung) {
    return {[name](const PanelState& st, const BauKontext& k) { return !k.Host.IstVariable(st.Wert(name)); },
            std::move(meldung)};
}

Pruefung MussWert(std::wstring name, std::wstring meldung) {
    return {[name](const PanelState& st, const BauKontext&) { return st.Wert(name).empty(); }, std::move(meldung)};
}

// With `schluessel` a "«" at any position is enough: "x«y»" passes then and is otherwise judged as
// a number.
bool GanzzahlArgument(const std::wstring& wert, const PanelHost& host, bool schluessel) {
    return host.IstVariable(wert) || (schluessel && wert.find(L'\u00AB') != std::wstring::npos) ||
           common::IstGanzzahl(wert);
}

Pruefung MussGanzzahl(std::wstring name, std::wstring meldung, bool schluessel) {
    return {[name, schluessel](const PanelState& st, const BauKontext& k) {
                return !GanzzahlArgument(st.Wert(name), k.Host, schluessel);
            },
            std::move(meldung)};
}

// Marks the rows present at the time of the call, so it has to run after the last row is added;
// rows added later keep their own setting.
void NurVorhandeneLesen(PanelBeschreibung& beschreibung) {
    for (ArgRow& row : beschreibung.Zeilen) row.NurWennVorhanden = true;
}

}  // namespace tx::panels
