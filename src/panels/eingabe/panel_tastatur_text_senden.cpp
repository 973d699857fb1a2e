/*
 * Describes the panel that sends a text character by character to the window with the input focus.
 * The text box and the box for Pos1 are written and read by the rules in their rows. The one check
 * runs the same writing step in advance and looks for reserved characters in its result.
 */
#include "common/notation.h"
#include "common/textdatei.h"
#include "panels/eingabe/panel_eingabe.h"

namespace tx::panels {

namespace {

PanelBeschreibung TastaturTextSendenBauen() {
    PanelBeschreibung s;
    s.Befehl = L"Tastatur_Text_Senden";
    s.Klasse = KlassenName(s.Befehl);
    s.Titel = s.Befehl;
    s.Zeilen = {
        {.Name = L"lablHinweis",
         .Beschriftung = L"Der Text wird Zeichen f\u00FCr Zeichen an das Fenster mit dem Eingabefokus gesendet.",
         .Art = Steuerung::Fest,
         .Breite = 560},
        {.Name = L"cmbxText",
         .Beschriftung = L"Text",
         .Art = Steuerung::Kombibox,
         .Schreiben = Schreibregel::Umschlossen,
         .Lesen = Leseregel::Entklammern,
         .Breite = 360},
        {.Name = L"chbxPos1",
         .Beschriftung = L"Zu jedem Zeilenumbruch auch Pos1 senden, damit eine neue Zeile immer am Anfang beginnt.",
         .Art = Steuerung::Haken,
         .Schreiben = Schreibregel::JaNein,
         .Lesen = Leseregel::HakenBeiJa,
         .Breite = 560},
    };
    // The text as it will be written, line by line: a reserved character in it would break the line.
    s.Pruefungen = {
        {[](const PanelState& st, const BauKontext& k) {
             // Fetches the row from the finished description, so the check uses the very rule that
             // writes the line. This works because the test runs only after building; called
             // during it, it would enter the static's initialisation again. The name must match a
             // row, as the result is dereferenced at once.
             const ArgRow& text = *TastaturTextSendenBeschreibung().Zeile(L"cmbxText");
             return common::ReservierteZeichenInListe(common::ZeilenTeilen(WertSchreiben(text, st, k.Host)));
         },
         L"\r\nDie folgenden Zeichen sind reseviert und d\u00FCrfen nicht direkt im Makro verwendet werden:\r\n\r\n"
         L"\u00B7 \u2039 \u203A \u00AB \u00BB\r\n\r\nSie k\u00F6nnen als Text in einer Variablen gespeichert, und diese "
         L"dann verwendet werden."},
    };
    return s;
}

}  // namespace

const PanelBeschreibung& TastaturTextSendenBeschreibung() {
    static const PanelBeschreibung beschreibung = TastaturTextSendenBauen();
    return beschreibung;
}

}  // namespace tx::panels
