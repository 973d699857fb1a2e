/*
 * Builds the reply text for a macro command and decides when it goes out. Vorbereiten stores the
 * reply and checks once; while the wait lasts, Pruefen plans a tick, and Tick repeats the check
 * until Abschicken sends. RestWarten is not set in Vorbereiten: the command must have written it
 * through Ergebnis() before.
 */
#include "webmodule/antwort.h"

#include "common/protokolltext.h"

namespace tx::webmodule {

std::wstring ErgebnisText(const std::wstring& befehl, const std::wstring& ergebnis, const std::wstring& variable) {
    if (variable.empty()) return common::ProtokollTextBauen({L"KXWeb_Ergebnis"}, true);
    return common::ProtokollTextBauen({L"KXWeb_Ergebnis", befehl, ergebnis, variable}, true);
}

bool IstDialogBefehl(const std::wstring& befehl) {
    for (const wchar_t* d : {L"Web_Speichern_Dialog", L"Web_Suchen_Dialog", L"Web_Drucken_Dialog", L"Web_Seiten_Dialog",
                             L"Web_DruckVorschau"})
        if (befehl == d) return true;
    return false;
}

void AntwortSender::Vorbereiten(SeitenId seite, const std::wstring& befehl, const std::wstring& ergebnis,
                                const std::wstring& variable) {
    if (offen_) Abschicken();
    ergebnis_.Seite = seite;
    ergebnis_.Befehl = befehl;
    ergebnis_.Text = ErgebnisText(befehl, ergebnis, variable);
    offen_ = true;
    Pruefen(false);
}

void AntwortSender::Tick() {
    if (offen_) Pruefen(true);
}

// With RestWarten 250 and a page that stays loading, the check from Vorbereiten only plans a tick;
// three ticks then show 250, 150 and 50 and leave -50, and the fourth sends. A page that is loaded
// or gone sets w to 0 at once.
void AntwortSender::Pruefen(bool zaehlen) {
    int64_t w = 0;
    try {
        w = ergebnis_.RestWarten;
        if (ergebnis_.Seite != 0 && u_.Stand(ergebnis_.Seite) != SeitenStand::Laedt) w = 0;
    } catch (...) {
        // The tick is repeated.
        u_.TickPlanen();
        return;
    }
    if (w > 0) {
        if (zaehlen) {
            ergebnis_.RestWarten = w - kTakt;
            try {
                u_.TimeOutZeigen(ergebnis_.Seite, std::to_wstring(w));
            } catch (...) {
            }
        }
        u_.TickPlanen();
        return;
    }
    try {
        if (ergebnis_.Seite != 0 && u_.Stand(ergebnis_.Seite) != SeitenStand::Weg)
            u_.TimeOutZeigen(ergebnis_.Seite, L" ");
    } catch (...) {
    }
    Abschicken();
}

void AntwortSender::Abschicken() {
    // Marked sent before it is sent: whatever fails afterwards, the reply never goes out twice.
    offen_ = false;
    // A copy, since Abgeschickt may let the next request run and overwrite ergebnis_ while the
    // page and command are still needed for the dialog.
    const TErgebnis e = ergebnis_;
    try {
        u_.Senden(e.Text);
    } catch (...) {
    }
    u_.Abgeschickt();
    if (e.Seite == 0 || !IstDialogBefehl(e.Befehl)) return;
    try {
        if (u_.Stand(e.Seite) != SeitenStand::Weg) u_.DialogZeigen(e.Seite, e.Befehl);
    } catch (...) {
        // a dialog that fails is ignored
    }
}

}  // namespace tx::webmodule
