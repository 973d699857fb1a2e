/*
 * Puts finished command lines into the macro through the host, either as plain lines or as a block
 * with a body. ZeileEinsetzen is the way in: it asks the panel's description whether the line
 * heads a block, hands it to BlockEinsetzen or straight to the host, and then lets the panel
 * register its names. BlockEinsetzen replaces, inserts an empty pair or encloses the selected
 * lines; for the last it measures the first line's indentation in columns behind the delay prefix.
 */
#include "common/befehlszeile.h"
#include "common/notation.h"
#include "panels/ablauf/panel_block.h"

namespace tx::panels {

namespace {

// Twelve characters; with the two blanks after it a command starts at index 14. The 15 in
// EinzugVon (counted from 1) and the 14 in BlockEinsetzen's substr rest on this.
const std::wstring kKeineVerzoegerung = L"[0000000000]";
const std::wstring kZeilenumbruch = L"\r\n";

// The editor's indentation width of a line: blanks before its command text beyond the two that
// follow the delay (a line without a delay: all its blanks); 0 below two.
int EinzugVon(const std::wstring& zeile) {
    if (zeile.size() < 2) return 0;
    // A command at column 19 behind a delay gives 19 - 15 = 4; a single surplus blank counts as 0.
    const int e = common::BefehlsAnfang(zeile) - (common::IstBefehlsZeile(zeile) ? 15 : 1);
    return e <= 1 ? 0 : e;
}

}  // namespace

std::vector<Pruefung> NamensPruefungen(const std::wstring& zeile, const std::wstring& leer, const std::wstring& einmal) {
    // The row name is captured by value because the checks run after this call has returned.
    return {{[zeile](const PanelState& st, const BauKontext&) { return st.Wert(zeile).empty(); }, leer},
            {[zeile](const PanelState& st, const BauKontext&) {
                 return st.Wert(zeile).find(common::kArgumentTrenner) != std::wstring::npos;
             },
             L"Der Name darf das Zeichen \u201A nicht enthalten."},
            {[](const PanelState&, const BauKontext& k) { return !k.AnAuswahl && k.Host.MarkerZeilen() > 1; },
             L"Es sind zuviele Zeilen markiert.\r\n" + einmal}};
}

void BlockEinsetzen(PanelHost& host, const std::wstring& kopf, bool einfuegen, bool anAuswahl, bool timeCode) {
    const std::wstring leer = kKeineVerzoegerung + L"  begin" + kZeilenumbruch + kKeineVerzoegerung + L"  end";
    const PanelAuswahl auswahl = anAuswahl && einfuegen ? host.Auswahl() : PanelAuswahl{};
    const int anzahl = auswahl.Von >= 0 && auswahl.Bis >= auswahl.Von ? auswahl.Bis - auswahl.Von + 1 : 0;
    if (!einfuegen) {
        // The bare header as variant: a block hit keeps its body.
        host.BefehlErsetzen(kopf + kZeilenumbruch + leer, anAuswahl, timeCode, kopf);
    } else if (anzahl < 2) {
        // Also on "Marker": the block goes to each marker line, none is enclosed.
        host.BefehlEinfuegen(kopf + kZeilenumbruch + leer, anAuswahl, timeCode, L"");
    } else {
        host.UndoSchritt(true);
        const std::wstring erste = host.MakroZeile(auswahl.Von);
        int breite = EinzugVon(erste);
        // A comment stands 14 deeper than the command column it belongs to.
        if (erste.find(common::kZeichenKommentarBlock) != std::wstring::npos) breite -= 14;
        // The deduction for a comment can make the width negative, which as size_t would ask for a
        // huge string.
        const std::wstring einzug(static_cast<size_t>(breite > 0 ? breite : 0), L' ');
        host.BereichEinruecken(auswahl.Von, auswahl.Bis);
        host.ZeileAnwaehlen(auswahl.Bis + 1);
        // The closing line goes in first: an insertion below the range leaves auswahl.Von valid
        // for the header.
        host.BefehlEinfuegen(kKeineVerzoegerung + einzug + L"  end", true, timeCode, kopf);
        host.ZeileAnwaehlen(auswahl.Von);
        const int anfang = common::BefehlsAnfang(kopf);
        // With an indentation of 4: the delay and its two blanks, four more blanks, then the
        // command text.
        const std::wstring eingerueckt =
            kopf.substr(0, 14) + einzug + (anfang > 0 ? kopf.substr(static_cast<size_t>(anfang - 1)) : std::wstring());
        host.BefehlEinfuegen(eingerueckt + kZeilenumbruch + kKeineVerzoegerung + einzug + L"  begin", true, timeCode,
                             kopf);
        host.UndoSchritt(false);
        host.EditorStatusAktualisieren();
    }
    host.EditorAktualisieren();
}

void ZeileEinsetzen(const PanelBeschreibung& beschreibung, const BauErgebnis& ergebnis, const PanelState& state,
                    PanelHost& host, bool einfuegen, bool anAuswahl, bool timeCode) {
    if (beschreibung.Block && beschreibung.Block(state))
        BlockEinsetzen(host, ergebnis.Text, einfuegen, anAuswahl, timeCode);
    else if (einfuegen)
        host.BefehlEinfuegen(ergebnis.Text, anAuswahl, timeCode, ergebnis.BlockVariante);
    else
        host.BefehlErsetzen(ergebnis.Text, anAuswahl, timeCode, ergebnis.BlockVariante);
    if (beschreibung.Registrieren) beschreibung.Registrieren(state, host);
}

}  // namespace tx::panels
