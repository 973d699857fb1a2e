/*
 * Binds the window classes to a static table and creates the start-up windows from it.
 * FensterErstellen first installs the services, which in turn hand the table to the window set,
 * and then walks the rows in order. The lower layers get callbacks instead of pointers to windows.
 * Each callback looks its target up when it runs, so installing them does not depend on a window
 * existing. The main window counts as reachable only once its handle is stored.
 */
#include "shell/start/programmfenster_win.h"

#include "designer/designer_input_win.h"
#include "designer/designer_win.h"
#include "shell/basis/anbindung.h"
#include "shell/start/editorfenster_win.h"
#include "shell/aufnahme/formaufnahme_win.h"
#include "shell/fenster/formeinstellungen_win.h"
#include "shell/tools/formeraser_win.h"
#include "shell/fenster/formfehlermeldung_win.h"
#include "shell/hilfe/formhilfe_win.h"
#include "shell/fenster/formhinweis_win.h"
#include "shell/hilfe/formkontexthilfe_win.h"
#include "shell/start/formmain_win.h"
#include "shell/fenster/formmeldung_win.h"
#include "shell/fenster/formmenue_win.h"
#include "shell/tools/formtools_win.h"
#include "shell/tools/formtoolsnachricht_win.h"
#include "shell/tools/formwindowstyle_win.h"
#include "shell/wiedergabe/formprotokoll_win.h"
#include "shell/wiedergabe/formwiedergabe_win.h"
#include "shell/wiedergabe/formwiedergabeliste_win.h"
#include "shell/basis/nachfrage.h"
#include "shell/schnellstart/schnellstart_win.h"
#include "shell/schnellstart/schnellstartoptionen_win.h"

namespace tx::shell {

namespace {

// Gives every window class the same creation signature, so that its address fits into a table row.
// The row argument is not needed here. A window that needs another way of creation puts its own
// function in the row, as the editor does.
template <typename T>
std::unique_ptr<ui::Form> Neu(const FensterZeile&) {
    return std::make_unique<T>();
}

// The first row is the main window. Rows marked true are made on first use: start-up makes only the
// windows that a hook, a macro thread or Initialisieren needs made before they show; a window made on first
// use is made by whatever asks for it (a remote command included), through the window set.
const FensterZeile kFenster[] = {
    {L"TformMainTavolex_II", L"Tavolex_II", Neu<TformMainTavolex_II>},
    {L"TformEraser", L"", Neu<TformEraser>, true},
    {L"TformMenueTavolex", L"Tavolex II", Neu<TformMenueTavolex>, true},
    {L"TformAufnahmeTavolex", L"Tavolex II - Aufnahme", Neu<TformAufnahmeTavolex>},
    {L"TformWiedergabeTavolex", L"Tavolex II - Wiedergabe", Neu<TformWiedergabeTavolex>},
    {L"TformWiedergabeListeTavolex", L"Tavolex II - Aktive Makros", Neu<TformWiedergabeListeTavolex>},
    {L"TformEinstellungenTavolex", L"Tavolex II - Einstellungen", Neu<TformEinstellungenTavolex>},
    {L"TformToolsTavolex", L"Tavolex II - Tools", Neu<TformToolsTavolex>, true},
    {L"TformWindowStyleTavolex", L"Style & ExStyle", Neu<TformWindowStyleTavolex>, true},
    {L"TformHinweisTavolex", L"Tavolex II", Neu<TformHinweisTavolex>},
    {L"TformFehlerMeldungTavolex", L"Tavolex II - Fehlermeldung", Neu<TformFehlerMeldungTavolex>, true},
    {L"TformMeldungTavolex", L"\u00DCberschrift", Neu<TformMeldungTavolex>, true},
    {L"TformEditorTavolex", L"Tavolex II - Editor", EditorFensterErstellen, true},
    {L"TformProtokollTavolex", L"Tavolex II - Protokoll", Neu<TformProtokollTavolex>},
    {L"TformTavolexDesignerMeldung", L"Tavolex II - Meldung", Neu<designer::TformTavolexDesignerMeldung>, true},
    {L"TformDesignerInputTavolex", L"Tavolex II - Editor", Neu<designer::TformDesignerInputTavolex>, true},
    {L"TformToolsNachricht", L"Tavolex II - Tools - Nachricht senden", Neu<TformToolsNachricht>, true},
    {L"TformSchnellStart", L"Tavolex II - Schnellstart", Neu<TformSchnellStart>},
    {L"TformSchnellStartOptionen", L"SchnellStart - Optionen", Neu<TformSchnellStartOptionen>, true},
    {L"TformKontextHilfeTavolex", L"Tavolex II - Kontexthilfe (STRG = Hilfe zu Objekt unter der Maus)",
     Neu<TformKontextHilfeTavolex>, true},
    {L"TformHilfeTavolex", L"Tavolex II - Hilfe", Neu<TformHilfeTavolex>},
};

}  // namespace

std::span<const FensterZeile> FensterTabelle() { return kFenster; }

// Can run again without making a window twice, because rows already in the set are skipped. With
// an empty set the main window comes first, the eraser and menu rows are passed over as made on
// first use, and the recording window is the second one made.
bool FensterErstellen() {
    FensterDiensteEinrichten();
    for (const FensterZeile& zeile : kFenster) {
        if (zeile.beiBedarf || ImFenstersatz(zeile.klasse)) continue;
        bool erstellt = false;
        ui::Form* form = FensterErzeugen(zeile, erstellt);
        if (&zeile == &kFenster[0]) {
            // Only a failure of the first row ends the loop, and since it is the first, no other
            // window has been made yet. A later row that fails is passed over and the result stays
            // true.
            if (!erstellt) return false;
            // Stored before the next row is made, so that code running while the later windows are
            // created already gets the main window from Hauptfenster.
            HauptfensterHandleSetzen(form->Handle());
        }
    }
    return true;
}

// Null as long as no main window handle is stored, even if the set already holds the form. The
// unchecked cast relies on the first row being the main window, so that row must keep its place.
TformMainTavolex_II* Hauptfenster() {
    if (!HauptfensterHandle()) return nullptr;
    return static_cast<TformMainTavolex_II*>(ImFenstersatz(kFenster[0].klasse));
}

// The cast yields null both when the set has no such window and when the form found is of another
// type, so callers have to test the result.
TformEinstellungenTavolex* Einstellungsfenster() {
    return dynamic_cast<TformEinstellungenTavolex*>(ImFenstersatz(L"TformEinstellungenTavolex"));
}

void FensterTabelleEinrichten() {
    FensterZeilenSetzen(kFenster);
    HauptfensterAnbindung& haupt = Anbindung().Hauptfenster;
    // The lambdas capture nothing and ask for the main window on each call. A request that comes
    // while there is none is dropped, not kept for later.
    haupt.SperrlisteNochmal = [] {
        if (TformMainTavolex_II* main = Hauptfenster()) main->TimerEin(TformMainTavolex_II::timerSperrlisteNeu);
    };
    haupt.SperreDeaktiviert = [] {
        if (TformMainTavolex_II* main = Hauptfenster()) main->TimerEin(TformMainTavolex_II::timerSperreDeaktiviert);
    };
    haupt.ProgrammBereit = [] {
        if (TformMainTavolex_II* main = Hauptfenster()) main->ProgrammBereit();
    };
    EditorAnbindungEinrichten();
    EraserBeiBedarfEinrichten();
    // The designer form, once made, takes the mouse hook's events for its own window.
    Anbindung().Designer.Maus = [](int art, int taste, int x, int y) {
        // Asks for the form on every mouse event, because its row is made on first use. Until then
        // the event has no receiver and is ignored.
        if (designer::TformTavolexDesignerMeldung* d = designer::DesignerForm()) d->DesignerMaus(art, taste, x, y);
    };
}

void FensterDiensteEinrichten() {
    FensterTabelleEinrichten();
    // The message and error windows are made when the first message or error shows (on this thread:
    // every caller of the services runs here).
    FensterDiensteSetzen([](const MeldungsAnfrage& a) { return MeldungFenster().Zeigen(a); },
                         [](const std::wstring& ort, const std::vector<std::wstring>& zeilen) {
                             // The foreground window is read before FehlerZeigen runs, so it is
                             // the one in front when the error was reported.
                             FehlerZeigen(ort, zeilen, GetForegroundWindow());
                         });
}

}  // namespace tx::shell
