/*
 * Connects the macro interpreter to the program's windows. Hints, and log lines from other
 * threads, travel as heap-allocated orders posted to the main window, so the calling thread does
 * not wait for them to be shown. Debug windows are made through a call on the main thread instead,
 * because their handle is needed at once. The editor is reached through optional callbacks, and
 * the windows asked for here may be missing, so each access tests first.
 */
#include "shell/start/shell_platform_win.h"

#include "common/thread.h"
#include "interpreter/kern/makrothread.h"
#include "shell/debugger/formdebugging_win.h"
#include "shell/start/formmain_win.h"
#include "shell/fenster/einstellungen_win.h"
#include "shell/wiedergabe/formwiedergabe_win.h"
#include "shell/wiedergabe/formwiedergabeliste_win.h"
#include "shell/basis/anbindung.h"
#include "shell/basis/makroversion_win.h"
#include "shell/basis/nchittest_win.h"
#include "shell/start/programmfenster_win.h"
#include "shell/basis/sperrliste_senden_win.h"
#include "shell/basis/protokoll.h"

namespace tx::shell {

using namespace tx::interpreter;

void ShellPlatform::Hinweis(const std::wstring& text, bool fehler) { Senden(new HinweisAuftrag{text, fehler}); }

void ShellPlatform::HinweisAnzeigen(const std::wstring& titel, const std::wstring& text, bool immer) {
    Senden(new HinweisAuftrag{text, false, titel, immer});
}

void ShellPlatform::HinweisAusblenden() { Senden(new HinweisAuftrag{L"", false, L"", false, true}); }

void ShellPlatform::Protokoll(const std::wstring& text) {
    // On the main thread the line is written at once. From any other thread it goes through the
    // message queue, so it can land after lines the main thread writes in the meantime.
    if (common::DefaultMainThreadCalls().OnMainThread())
        ProtokollSchreiben(text);
    else
        Senden(new HinweisAuftrag{text, false, L"", false, false, true});
}

void ShellPlatform::SperrlisteSenden() { tx::shell::SperrlisteSenden(0); }

bool ShellPlatform::MakroVersionPruefen(const std::wstring& datei) { return tx::shell::MakroVersionPruefen(datei); }

void ShellPlatform::FensterErstellen(TMakroDaten& daten, TMakroThread& t) {
    designer::MeldungsPlattform::FensterErstellen(daten, t);
    HWND debug = nullptr;
    // The lambda writes to a local variable that is read on the next line, so this call must have
    // finished before the method goes on.
    RunOnMainThread([&] { debug = DebugFensterErstellen(t.Datei); });
    daten.DebugFormular = reinterpret_cast<intptr_t>(debug);
    t.DebugFenster = daten.DebugFormular;
}

std::intptr_t ShellPlatform::MeldungsfensterErstellen(TMakroDaten& daten, int slot, int index) {
    const std::intptr_t h = designer::MeldungsPlattform::MeldungsfensterErstellen(daten, slot, index);
    // The hit test is attached only when the handle belongs to a macro message form. The handler
    // is stored in the form it points to, and its true result goes with the answer placed in
    // ergebnis.
    if (designer::TformMakroMeldung* form = designer::MakroMeldungVon(reinterpret_cast<HWND>(h)))
        form->NCHitTest = [form](WPARAM wp, LPARAM lp, LRESULT& ergebnis) {
            ergebnis = NCHitTestBehandeln(*form, wp, lp);
            return true;
        };
    return h;
}

void ShellPlatform::ProgrammBeendenAusloesen() { tx::shell::ProgrammBeendenAusloesen(); }

// Without an editor callback the answer is false, the same as for an editor that holds text.
bool ShellPlatform::EditorTextLeer() { return Anbindung().Editor.TextLeer && Anbindung().Editor.TextLeer(); }

void ShellPlatform::EditorTestlauf() {
    if (Anbindung().Editor.Testlauf) Anbindung().Editor.Testlauf();
}

bool ShellPlatform::ListeSichtbar() {
    ui::Form* liste = FensterVonKlasse(L"TformWiedergabeListeTavolex");
    return liste && liste->Visible();
}

bool ShellPlatform::ListeZeigen(const std::vector<std::wstring>& aktiv, const std::vector<std::wstring>& pausiert) {
    TformWiedergabeListeTavolex* liste = WiedergabeListenfenster();
    return liste && liste->Zeigen(aktiv, pausiert);
}

void ShellPlatform::DebugModusSetzen(bool an) { tx::shell::DebugModusSetzen(an); }

void ShellPlatform::ZuletztGestartetGeaendert() {
    if (TformWiedergabeTavolex* w = Wiedergabefenster()) w->VerlaufAnzeigen();
}

void ShellPlatform::Senden(HinweisAuftrag* auftrag) {
    const HWND main = HauptfensterHandle();
    // A successful post passes ownership of the order to the receiver of the message, so it must
    // not be touched here afterwards. If there is no main window or the post fails, the order is
    // still owned here: its text goes to the log and it is deleted.
    if (!main || !PostMessageW(main, WM_TX_HINWEIS, 0, reinterpret_cast<LPARAM>(auftrag))) {
        // A request to hide the hint carries no text, so there is nothing to log.
        if (!auftrag->ausblenden) ProtokollSchreiben(auftrag->text);
        delete auftrag;
    }
}

// Installed by the program body before the windows are created.
ShellPlatform& ProgramPlatform() {
    static ShellPlatform platform;
    return platform;
}

}  // namespace tx::shell
