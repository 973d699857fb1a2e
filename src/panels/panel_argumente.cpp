/*
 * Makes the rows and checks from which panel descriptions are put together. Row makers such as
 * TextFeld pair a control type with the write and read rules that WertSchreiben and ZeileLesen
 * apply later. Check makers return a test that gives true when the state is wrong, plus the
 * message BefehlErstellen then reports. NurVorhandeneLesen instead changes a description whose
 * rows are already in place.
 */
#include "panels/panel_argumente.h"

#include <utility>

#include "common/zahlen.h"

namespace tx::panels {

std::wstring Kw(std::wstring_view wort) { return L"\u00AB" + std::wstring(wort) + L"\u00BB"; }

// The entries include their guillemets, by which the key-aware write rules recognise them and
// leave them unenclosed.
const std::vector<std::wstring>& FeldSchluessel() {
    static const std::vector<std::wstring> felder = {
        L"\u00ABWert\u00BB",         L"\u00ABBild\u00BB",      L"\u00ABHandle\u00BB",       L"\u00ABTitel\u00BB",        L"\u00ABKlasse\u00BB",
        L"\u00ABIndex\u00BB",        L"\u00ABParent\u00BB",    L"\u00ABParentTitel\u00BB",  L"\u00ABParentKlasse\u00BB", L"\u00ABParentIndex\u00BB",
        L"\u00ABX\u00BB",            L"\u00ABY\u00BB",         L"\u00ABBreite\u00BB",       L"\u00ABH\u00F6he\u00BB",         L"\u00ABScreen_X\u00BB",
        L"\u00ABScreen_Y\u00BB",     L"\u00ABStyle\u00BB",     L"\u00ABExStyle\u00BB",      L"\u00ABFreigeschaltet\u00BB", L"\u00ABSichtbar\u00BB",
        L"\u00ABChecked\u00BB",      L"\u00ABItemIndex\u00BB", L"\u00ABItemsCount\u00BB",   L"\u00ABItems\u00BB",        L"\u00ABFarbe\u00BB",
        L"\u00ABEingabeFokus\u00BB", L"\u00ABImVordergrund\u00BB", L"\u00ABProzessID\u00BB", L"\u00ABExeName\u00BB",     L"\u00ABFensterGr\u00F6\u00DFe\u00BB"};
    return felder;
}

// An argument that is not in the list survives reading: Auswaehlen keeps it as an extra entry.
ArgRow Auswahl(std::wstring name, std::wstring label, std::vector<std::wstring> eintraege, bool mitVariablen) {
    return {.Name = std::move(name),
            .Beschriftung = std::move(label),
            .Art = Steuerung::Auswahlliste,
            .Eintraege = std::move(eintraege),
            .MitVariablen = mitVariablen,
            .Lesen = Leseregel::Auswaehlen};
}

// regel governs writing only; reading takes the brackets off whichever rule is passed.
ArgRow TextFeld(std::wstring name, std::wstring label, Schreibregel regel, std::vector<std::wstring> eintraege) {
    return {.Name = std::move(name),
            .Beschriftung = std::move(label),
            .Art = Steuerung::Kombibox,
            .Eintraege = std::move(eintraege),
            .Schreiben = regel,
            .Lesen = Leseregel::Entklammern};
}

// Sets neither a write nor a read rule, so the defaults of ArgRow apply.
ArgRow RohFeld(std::wstring name, std::wstring label, std::vector<std::wstring> eintraege) {
    return {.Name = std::move(name),
            .Beschriftung = std::move(label),
            .Art = Steuerung::Kombibox,
            .Eintraege = std::move(eintraege)};
}

// Only the exact word "«Ja»" reads back as checked; "«Nein»", other text or an empty argument
// clears the box.
ArgRow Flagge(std::wstring name, std::wstring caption) {
    return {.Name = std::move(name),
            .Beschriftung = std::move(caption),
            .Art = Steuerung::Haken,
            .Schreiben = Schreibregel::JaNein,
            .Lesen = Leseregel::HakenBeiJa,
            .Breite = 480};
}

ArgRow Hinweis(std::wstring name, std::wstring text, int breite) {
    return {.Name = std::move(name), .Beschriftung = std::move(text), .Art = Steuerung::Fest, .Breite = breite};
}

Pruefung MussVariable(std::wstring name, std::wstring meldung) {
    return {[name](const PanelState& st, const BauKontext& k) { return !k.Host.IstVariable(st.Wert(name)); },
            std::move(meldung)};
}

// Tests for the empty string alone: a single space counts as a value.
Pruefung MussWert(std::wstring name, std::wstring meldung) {
    return {[name](const PanelState& st, const BauKontext&) { return st.Wert(name).empty(); }, std::move(meldung)};
}

// With schluessel set, one "«" anywhere is enough: "«X»+5" passes without its remainder being
// examined.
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

// Call it after the last row is added, since later rows are not marked. When a line has too few
// arguments, ZeileLesen then leaves these rows as they are instead of emptying them.
void NurVorhandeneLesen(PanelBeschreibung& beschreibung) {
    for (ArgRow& row : beschreibung.Zeilen) row.NurWennVorhanden = true;
}


}  // namespace tx::panels
