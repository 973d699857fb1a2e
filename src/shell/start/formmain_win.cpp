/*
 * Runs the program's life from an invisible main window: start-up, the timers, commands from
 * outside, and shut-down. ProgrammBereit arms a timer whose handler runs Initialisieren and the
 * command line, then begins polling for a window that carries a command. Prg().ProgrammStatus
 * guards the sequence: 0 once the window is created, 1 when ready to start, 2 when ending, and
 * code that finds 2 does not clean up or poll again. Input from the system hook goes to the key
 * and mouse handlers, while HandleMessage receives timers, posted requests and remote commands.
 * Closing, logging off and an aborted start are three separate ways out, and only the first two
 * run Aufraeumen.
 */
#include "shell/start/formmain_win.h"

#include <shellapi.h>
#include <shlobj.h>

#include "common/protokolltext_win.h"
#include "common/sperrliste.h"
#include "common/uhr.h"
#include "common/win32/unique_handle.h"
#include "interpreter/aufnahme/aufnahme.h"
#include "interpreter/win32/platform_win.h"
#include "interpreter/kern/makrothread.h"
#include "interpreter/kern/prg.h"
#include "interpreter/kern/sync.h"
#include "interpreter/kern/wiedergabe.h"
#include "interpreter/system/dateiroutinen.h"
#include "shell/aufnahme/aufnahme_steuerung.h"
#include "shell/basis/einstellungen.h"
#include "shell/aufnahme/formaufnahme_win.h"
#include "shell/wiedergabe/formwiedergabe_win.h"
#include "shell/basis/gedrueckte_tasten.h"
#include "shell/basis/anbindung.h"
#include "editor/win32/formeditor_win.h"
#include "panels/rahmen/win32/panel_fabrik_win.h"
#include "shell/eingabe/systemhook.h"
#include "shell/basis/dateien_prozesse_win.h"
#include "shell/fenster/einstellungen_win.h"
#include "shell/start/einstellungsdatei_win.h"
#include "shell/eingabe/hooks.h"
#include "shell/start/programmfenster_win.h"
#include "shell/basis/sperrliste_senden_win.h"
#include "shell/tools/formeraser_win.h"
#include "shell/basis/protokoll.h"
#include "shell/fenster/formhinweis_win.h"
#include "shell/start/programm_fern_ziel_win.h"
#include "shell/start/shell_platform_win.h"
#include "shell/start/trayicon_win.h"
#include "shell/eingabe/mausereignis_win.h"
#include "shell/basis/nachfrage.h"
#include "shell/eingabe/systemhook_win.h"
#include "shell/eingabe/tastenereignis_win.h"

namespace tx::shell {

using namespace tx::common;
using namespace tx::interpreter;
namespace {

struct TimerInfo {
    UINT interval;
    bool periodic;
};

TimerInfo InfoFor(TformMainTavolex_II::Timer t) {
    switch (t) {
        case TformMainTavolex_II::timerProgrammStart: return {25, false};
        case TformMainTavolex_II::timerProgrammEnde: return {100, false};
        case TformMainTavolex_II::timerSperreDeaktiviert: return {15000, false};
        case TformMainTavolex_II::timerIcon: return {500, true};
        case TformMainTavolex_II::timerMakroStarten: return {250, false};
        case TformMainTavolex_II::timerSperrlisteNeu: return {1000, false};
    }
    // Reached for a value outside the enum, such as a foreign timer id cast in HandleMessage. It
    // counts as one-shot, so that timer is killed the first time it fires.
    return {1000, false};
}

ui::FormStyle MainStyle() {
    ui::FormStyle s;
    s.clientWidth = 0;
    s.clientHeight = 0;
    s.style = WS_POPUP;
    // Never seen: fully transparent and without a taskbar button.
    s.exStyle = WS_EX_LAYERED | WS_EX_TOOLWINDOW;
    return s;
}

// Runs one start-up step; a failing step is logged and the next one runs.
template <typename F>
void Schritt(const wchar_t* name, F&& f) {
    try {
        f();
    } catch (...) {
        ProtokollSchreiben(std::wstring(L"Initialisieren --- FEHLER (") + name + L")");
    }
}

// Swallows every exception without logging. A failing handler therefore cannot throw into the hook
// or window procedure that called it, and a failing shut-down step does not keep the next ones
// from running.
template <typename F>
void Geschuetzt(F&& f) {
    try {
        f();
    } catch (...) {
    }
}

std::wstring Parameter(int from) {
    int argc = 0;
    LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    std::wstring joined;
    if (argv) {
        // The arguments are joined with nothing between them: for "prog.exe ab cd" and from = 1
        // the result is "abcd". Index 0 is the program itself; with no further arguments the
        // result is empty.
        for (int i = from; i < argc; ++i) joined += argv[i];
        LocalFree(argv);
    }
    return joined;
}

}  // namespace

TformMainTavolex_II::TformMainTavolex_II()
    : ui::Form(L"TformMainTavolex_II", L"Tavolex_II", MainStyle()), systemHook_(std::make_unique<TRQ_SystemHook>()) {
    SetMainForm(true);
    TRQ_SystemHook& h = *systemHook_;
    // What the handlers record is timed by when the hook saw the event, not by when it is handled.
    h.Hook_OnKeyNative = [](TRQ_SystemHook& hook, int code, const std::wstring& name, TKeyStatus status,
                            TShiftState s) {
        AufnahmeEreignisZeit zeit(hook.EreignisZeit());
        Geschuetzt([&] { TastenEreignisBehandeln(code, name, status, s); });
    };
    h.Hook_OnMouseDown = [](TRQ_SystemHook& hook, int, TMouseButton b, TShiftState s, int x, int y) {
        AufnahmeEreignisZeit zeit(hook.EreignisZeit());
        Geschuetzt([&] { MausUntenBehandeln(b, s, x, y); });
    };
    h.Hook_OnMouseUp = [](TRQ_SystemHook& hook, int, TMouseButton b, TShiftState s, int x, int y) {
        AufnahmeEreignisZeit zeit(hook.EreignisZeit());
        Geschuetzt([&] { MausObenBehandeln(b, s, x, y); });
    };
    h.Hook_OnMouseMove = [](TRQ_SystemHook& hook, int, TShiftState s, int x, int y) {
        AufnahmeEreignisZeit zeit(hook.EreignisZeit());
        Geschuetzt([&] { MausBewegungBehandeln(s, x, y); });
    };
    h.Hook_OnMouseWheel = [](TRQ_SystemHook& hook, TShiftState s, int delta) {
        AufnahmeEreignisZeit zeit(hook.EreignisZeit());
        Geschuetzt([&] { MausRadBehandeln(s, delta); });
    };
    // Does not return to the hook: ProgrammStartAbbrechen ends the process.
    h.Abbruch = [](const std::wstring& text) { ProgrammStartAbbrechen(text); };
    Anbindung().Hooks.Start = [this](int kind) {
        // Set at each start rather than in this constructor, because HookDll is only filled in by
        // the "Grundwerte" step of Initialisieren.
        systemHook_->SourceDLL = Prg().HookDll;
        systemHook_->StartHook(kind);
    };
    Anbindung().Hooks.Stop = [this](int kind) { systemHook_->StopHook(kind); };
    // A key while the editor is in front: its time-code field takes every key event, the key box of
    // the panel it shows takes presses and releases alike.
    Anbindung().Editor.TasteErfassen = [](int code, bool) {
        auto* editor = dynamic_cast<editor::TformEditorTavolex*>(FensterVonKlasse(L"TformEditorTavolex"));
        // The field's handle is tested for null first, as GetFocus() also returns null when no
        // window of this thread has the focus, and two nulls would count as a match.
        if (editor && editor->editTimecodeEditor() && GetFocus() == editor->editTimecodeEditor()) return true;
        return panels::PanelTasteErfassen(TastenName(code), code);
    };
}

void TformMainTavolex_II::TimerEin(Timer timer) {
    // The enum value is the timer id, so arming a running timer replaces it and its interval
    // begins anew. Without a window handle nothing is armed.
    if (Handle()) SetTimer(Handle(), timer, InfoFor(timer).interval, nullptr);
}

void TformMainTavolex_II::TimerAus(Timer timer) {
    if (Handle()) KillTimer(Handle(), timer);
}

void TformMainTavolex_II::FormCreate() {
    TPrg& prg = Prg();
    // Stays 0 until ProgrammBereit; a start timer that fired before then would do nothing.
    prg.ProgrammStatus = 0;
    // Aufraeumen reads 2 as "no recording to stop", so the value has to be in place even if the
    // program closes before Initialisieren has run.
    prg.Aufnahme.AufnahmeStatus = 2;
    SetLayeredWindowAttributes(Handle(), 0, 0, LWA_ALPHA);
    SetWindowPos(Handle(), nullptr, 0, 0, 0, 0, SWP_NOZORDER | SWP_NOACTIVATE);
    // The lock-list program and the dialog program start hidden.
    SperrlisteProgrammStarten();
    CompanionStarten(L"KXDialog.exe");
    // The tray icon is visible from now on.
    trayIcon_ = std::make_unique<TrayIcon>(Handle(), WM_TX_TRAYICON);
    trayIcon_->Verbindung().AufnahmeStoppen = [](int verwerfen) { return AufnahmeStoppen(verwerfen, -1); };
    // From here to the destructor the recording hotkeys reach this window's handlers; the tray's
    // stop passes the same -1 to AufnahmeStoppen as the shut-down does.
    Anbindung().Aufnahme.Hotkey = AufnahmeHotkeyAusfuehren;
    Anbindung().Aufnahme.HotkeyAnzeigen = [](int hotkey) {
        if (TformAufnahmeTavolex* a = Aufnahmefenster()) {
            a->HotkeyAnzeigen(hotkey);
            a->FormClick();
        }
    };
    TimerEin(timerIcon);
}

TformMainTavolex_II::~TformMainTavolex_II() {
    // The hook seams hold lambdas that captured this and use systemHook_, so a call after
    // destruction would touch freed memory. Callers have to test a seam for null before calling
    // it.
    Anbindung().Aufnahme.Hotkey = nullptr;
    Anbindung().Aufnahme.HotkeyAnzeigen = nullptr;
    Anbindung().Hooks.Start = nullptr;
    Anbindung().Hooks.Stop = nullptr;
    Anbindung().Editor.TasteErfassen = nullptr;
}

void TformMainTavolex_II::ProgrammBereit() {
    Prg().ProgrammStatus = 1;
    // Start-up goes through a 25 ms timer, so it runs from the message loop and not inside the
    // caller.
    TimerEin(timerProgrammStart);
}

void TformMainTavolex_II::timerProgrammStartTimer() {
    TPrg& prg = Prg();
    // A close or an aborted start may have set 2 since the timer was armed; nothing is initialised
    // then.
    if (prg.ProgrammStatus != 1) return;
    Initialisieren();
    // Needs Initialisieren to be finished, since a command may rely on the folders, settings and
    // hooks. Polling for further commands begins only after this one has returned.
    Geschuetzt([] {
        ProgrammFernZiel ziel;
        FernBefehlAusfuehren(Parameter(1), ziel);
    });
    TimerEin(timerMakroStarten);
    Hide();
}

// Each step is caught on its own, so a failure leaves the later steps running on whatever state
// exists by then. The order matters: "Grundwerte" sets the folders that "Ordner" creates and
// "Einstellungen" reads from, and the windows are filled only after the settings are loaded.
void TformMainTavolex_II::Initialisieren() {
    TPrg& prg = Prg();
    // The window messages come first: later steps may pump messages.
    Schritt(L"Nachrichten", [&] {
        static const std::pair<const wchar_t*, int> kNachrichten[] = {
            {L"MSG_TavolexSperrListe", MSG_SperrListe},
            {L"Tavolex_KXHotKeysMsgID", MSG_KXHotKeys},
            {L"MSG_TavolexIsLastSentKey", MSG_IsLastSentKey},
            {L"MSG_TavolexIsLastSentKey_Delete", MSG_IsLastSentKeyDelete},
            {L"MSG_TavolexSetLastSentKey", MSG_SetLastSentKey},
            {L"KXDialog_Initialisierung", MSG_KXDialogInit},
            {L"KXAddon_Initialisierung", MSG_KXAddonInit},
            {L"KXWeb_Initialisierung", MSG_KXWebInit},
            {L"KXEinfrieren", MSG_KXEinfrieren},
            {L"KXAuftauen", MSG_KXAuftauen},
            {L"KXDebugFenster", MSG_KXDebugFenster},
            {L"MSG_KXPauseFensterHookID", MSG_PauseFensterHook},
        };
        // Windows gives the same number to every process that registers the same string. The names
        // must therefore match those of the other programs letter for letter; a changed name
        // yields a different number and the messages no longer meet.
        for (const auto& [name, slot] : kNachrichten) prg.Nachrichten[slot] = RegisterWindowMessageW(name);
    });
    Schritt(L"Grundwerte", [&] {
        prg.ProgrammVersion = L"1.34";
        if (ui::Form* hilfe = FensterVonKlasse(L"TformHilfeTavolex"))
            hilfe->SetText(L"lablVersion", L"Version:  " + prg.ProgrammVersion);
        prg.Sprache = 0;
        // Has to precede HookDll below, which is built from Dirs.Programm.
        prg.Dirs.Setzen(ProgrammOrdner());
        prg.Dateiendung = L"kx2";
        prg.Editor.Trennzeichen = L"\u201A";
        prg.HookDll = prg.Dirs.Programm + L"Tavolex_II.dll";
    });
    Schritt(L"Ordner", [&] {
        // Creates missing parent folders as well, and a folder that already exists does no harm.
        // Temp usually has to be made again, because Aufraeumen deletes it at shut-down.
        for (const std::wstring* ordner : {&prg.Dirs.Addons, &prg.Dirs.Temp, &prg.Dirs.Kontext, &prg.Dirs.SchnellStart})
            SHCreateDirectoryExW(nullptr, ordner->c_str(), nullptr);
    });
    Schritt(L"Einstellungen", [] { EinstellungenLaden(); });
    Schritt(L"Zustand", [&] {
        {
            // Held only while the list is cleared; the inner block releases it before the rest of
            // the state is reset.
            SchreibSperre s(prg.SperrSync);
            prg.SperrEintraege.clear();
        }
        prg.SperrlisteAusgesetzt = 0;
        prg.IgnorierteTasten.clear();
        prg.TastenVerlauf.Leeren();
        prg.MausVerlauf.Leeren();
        prg.VorbereiteteWiedergaben.clear();
        prg.Aufnahme.AufnahmeStatus = 2;
        prg.Aufnahme.RecTastatur = prg.Aufnahme.RecMausklick = prg.Aufnahme.RecMausbewegung = 0;
        prg.Aufnahme.RecMausNurMitTaste = 0;
        prg.Aufnahme.Aufzeichnung.clear();
    });
    Schritt(L"Aufnahmefenster", [] {
        if (TformAufnahmeTavolex* a = Aufnahmefenster()) a->EinstellungenAnzeigen();
    });
    Schritt(L"Wiedergabefenster", [] {
        if (TformWiedergabeTavolex* w = Wiedergabefenster()) w->EinstellungenAnzeigen();
    });
    Schritt(L"Einstellungsfenster", [&] {
        if (auto* e = FensterVonKlasse(L"TformEinstellungenTavolex")) {
            e->SetChecked(L"chbxHinweiseAufnahme", prg.HinweiseAufnahme);
            e->SetChecked(L"chbxHinweiseWiedergabe", prg.HinweiseWiedergabe);
            e->SetChecked(L"chbxHinweiseFehlerImmer", prg.HinweiseFehlerImmer);
            e->SetChecked(L"chbxDebugModus", prg.Wiedergabe.DebugModus);
            static const struct {
                int hotkey;
                const wchar_t* feld;
            } kFelder[] = {{HK_EditorOeffnen, L"Editor_Oeffnen"}, {HK_SchnellstartAnzeigen, L"SchnellStart"}};
            // The control names are put together from the field part: "SchnellStart" gives
            // hkeySchnellStart, chbxSchnellStart_SHIFT, chbxSchnellStart_STRG and
            // chbxSchnellStart_ALT. Renaming a control in the settings window means changing
            // kFelder too.
            for (const auto& f : kFelder) {
                const THotKey& h = prg.HotKeys[f.hotkey];
                const std::wstring n = f.feld;
                e->SetText(L"hkey" + n, h.Bezeichnung);
                e->SetChecked(L"chbx" + n + L"_SHIFT", h.Shift);
                e->SetChecked(L"chbx" + n + L"_STRG", h.Strg);
                e->SetChecked(L"chbx" + n + L"_ALT", h.Alt);
            }
        }
    });
    Schritt(L"SchnellStart", [] {
        if (Anbindung().SchnellStart.Laden) Anbindung().SchnellStart.Laden();
    });
    Schritt(L"Sperrliste", [] { SperrlisteSenden(0); });
    Schritt(L"Hooks", [&] {
        // The hooks start late on purpose of order: the first event already finds the settings
        // loaded and the histories and ignored keys reset by "Zustand".
        prg.TastaturHookAktiv = prg.MausHookAktiv = false;
        HookStarten(0);
        HookStarten(1);
    });
    // Needs the loaded settings, since it opens the file last edited. If no editor exists yet, it
    // only notes that one made later should set itself up.
    Schritt(L"Zuletzt", [] { Anbindung().Editor.Einrichten(); });
    prg.Eingefroren = false;
    prg.AktuellesTraySymbol = 0;
    if (trayIcon_) trayIcon_->Ruhezustand();
    TimerEin(timerIcon);
}

void TformMainTavolex_II::timerProgrammEndeTimer() { Close(); }

void TformMainTavolex_II::timerSperreDeaktiviertTimer() {
    // Ends a suspension of the lock list: the state is reset first, then the list is sent again.
    Prg().SperrlisteAusgesetzt = 0;
    SperrlisteSenden(0);
}

void TformMainTavolex_II::timerIconTimer() {
    if (trayIcon_) trayIcon_->timerIconTimer();
    SperrlisteUeberwachen();
}

// Takes one command from a window of class TformTavolex2Quellarin, whose window text is the
// command. Most ticks find no such window and return at once.
void TformMainTavolex_II::timerMakroStartenTimer() {
    Geschuetzt([] {
        HWND quelle = FindWindowW(L"TformTavolex2Quellarin", nullptr);
        if (!quelle) return;
        std::wstring text;
        DWORD_PTR len = 0;
        // Both sends give up after a second, or earlier if the other program hangs, so this thread
        // is never stuck on it. If either fails, text stays empty, yet the window is still closed.
        if (SendMessageTimeoutW(quelle, WM_GETTEXTLENGTH, 0, 0, SMTO_BLOCK | SMTO_ABORTIFHUNG, 1000, &len) && len > 0) {
            // One character more than the length leaves room for the terminator: a text of 5 needs
            // a buffer of 6. The smaller of got and len is kept, so a text that shrank between the
            // two messages brings no trailing zeros along.
            std::wstring buffer(static_cast<size_t>(len) + 1, L'\0');
            DWORD_PTR got = 0;
            if (SendMessageTimeoutW(quelle, WM_GETTEXT, buffer.size(), reinterpret_cast<LPARAM>(buffer.data()),
                                    SMTO_BLOCK | SMTO_ABORTIFHUNG, 1000, &got))
                text = buffer.substr(0, std::min<size_t>(got, len));
        }
        // Close it first, so that a command that takes long cannot have it read twice.
        PostMessageW(quelle, WM_CLOSE, 0, 0);
        // Waits at most 10 times 10 ms. A window still there after that has its process
        // terminated, as the next tick would otherwise read the same command again.
        for (int i = 0; i < 10 && IsWindow(quelle); ++i) Sleep(10);
        if (IsWindow(quelle)) {
            DWORD pid = 0;
            GetWindowThreadProcessId(quelle, &pid);
            // The id is 0 if the window vanished in the meantime, and a window of this very
            // process must not lead to ending the program itself.
            if (pid && pid != GetCurrentProcessId()) {
                if (const UniqueHandle p{OpenProcess(PROCESS_TERMINATE, FALSE, pid)}) TerminateProcess(p.Get(), 0);
            }
        }
        ProgrammFernZiel ziel;
        FernBefehlAusfuehren(text, ziel);
    });
    // The timer is one-shot and armed again only here, so a command that pumps messages cannot
    // start a second poll inside the first. Once the program is ending, it stays off.
    if (Prg().ProgrammStatus != 2) TimerEin(timerMakroStarten);
}

void TformMainTavolex_II::FormClose(ui::CloseAction& action) {
    action = ui::CloseAction::Free;
    TPrg& prg = Prg();
    // Shut-down runs once: a second close, or one after Abmelden, only lets the window be freed.
    if (prg.ProgrammStatus == 2) return;
    prg.ProgrammStatus = 2;
    // Stopped before the wait below, during which handlers still run on this thread; a tick could
    // otherwise fetch a new command in the middle of shut-down.
    TimerAus(timerIcon);
    TimerAus(timerMakroStarten);
    Geschuetzt([] {
        if (Anbindung().WiedergabeListe.AlleMakrosStoppen) {
            Anbindung().WiedergabeListe.AlleMakrosStoppen();
            return;
        }
        // Frozen macros too: a stop by file would do nothing while their list is shown.
        AlleMakrosBeenden();
    });
    // A stopped macro still writes its position marks into the work folder on its way out; let the
    // macros end (their end handlers run on this thread) before the work folder is deleted.
    Geschuetzt([] { MillisekundenWarten(3000, [] { return AnzahlAktiveMakros() == 0; }); });
    // The backup and the quick-start bar are written while the work folder still exists;
    // Aufraeumen deletes it next.
    Geschuetzt([] {
        if (Anbindung().Editor.SicherungSchreiben) Anbindung().Editor.SicherungSchreiben();
    });
    Geschuetzt([] {
        if (Anbindung().SchnellStart.Speichern) Anbindung().SchnellStart.Speichern();
    });
    Geschuetzt([this] { Aufraeumen(); });
    Geschuetzt([] {
        // A start still under way would bring up a lock-list program after this.
        CompanionStartsAbwarten(3000);
        ProzessBeenden(ActivePlatform(), L"TavolexIISperrliste.exe", false);
    });
    if (HWND sperr = reinterpret_cast<HWND>(Prg().SperrlisteFenster); sperr && IsWindow(sperr))
        PostMessageW(sperr, WM_CLOSE, 0, 0);
}

// Shared by FormClose and Abmelden. Each part is guarded on its own: the recording is stopped,
// then the hooks, the settings are saved, and the work folder goes last because a recording may
// have just been written there.
void TformMainTavolex_II::Aufraeumen() {
    TPrg& prg = Prg();
    // A recording without a target goes to the work folder: that file outlives the folder's deletion.
    std::wstring behalten;
    Geschuetzt([&] {
        if (prg.Aufnahme.AufnahmeStatus == 2) return;
        // Worked out before the recording is stopped, from the target and the quick-recording flag
        // it was started with. The file is kept only if the stop succeeded and this name is
        // LetzteAufnahme.txt in the work folder.
        const std::wstring datei = AufnahmeDateiName(prg.Aufnahme.Zieldatei, prg.Aufnahme.IstSchnelleAufnahme != 0);
        if (AufnahmeStoppen(0, -1) && datei == prg.Dirs.Temp + L"LetzteAufnahme.txt") behalten = datei;
    });
    // The two locks stay: macro threads that were told to stop may still use them.
    Geschuetzt([] {
        HookStoppen(0);
        HookStoppen(1);
    });
    Geschuetzt([] { EinstellungenSpeichern(); });
    Geschuetzt([&] {
        // Temp is empty when the program closes before Initialisieren has set the folders. The
        // search below would then be for "*" alone, which means the current directory.
        if (prg.Dirs.Temp.empty()) return;
        if (behalten.empty()) {
            OrdnerLoeschen(prg.Dirs.Temp);
            return;
        }
        WIN32_FIND_DATAW fd{};
        UniqueFind suche(FindFirstFileW((prg.Dirs.Temp + L"*").c_str(), &fd));
        if (!suche) return;
        do {
            const std::wstring name = fd.cFileName;
            // Skipping ".." matters as much as skipping the kept file: passed to OrdnerLoeschen,
            // it would name the parent of the work folder.
            if (name == L"." || name == L".." || prg.Dirs.Temp + name == behalten) continue;
            if (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                OrdnerLoeschen(prg.Dirs.Temp + name);
            else
                DeleteFileW((prg.Dirs.Temp + name).c_str());
        } while (FindNextFileW(suche.Get(), &fd));
    });
}

// The shorter way out when the Windows session ends. Macros are neither stopped nor waited for,
// since Windows expects a prompt answer. Status 2 makes a later FormClose skip its own clean-up.
void TformMainTavolex_II::Abmelden() {
    TPrg& prg = Prg();
    if (prg.ProgrammStatus == 2) return;
    prg.ProgrammStatus = 2;
    TimerAus(timerIcon);
    TimerAus(timerMakroStarten);
    Geschuetzt([] {
        if (Anbindung().Editor.SicherungSchreiben) Anbindung().Editor.SicherungSchreiben();
    });
    Geschuetzt([] {
        if (Anbindung().SchnellStart.Speichern) Anbindung().SchnellStart.Speichern();
    });
    Geschuetzt([this] { Aufraeumen(); });
}

bool TformMainTavolex_II::HandleMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
    // The tray icon sees each message first; what it claims never reaches the switch.
    if (trayIcon_ && trayIcon_->Nachricht(msg, wp, lp)) {
        result = 0;
        return true;
    }
    switch (msg) {
        case WM_TX_NEUZEICHNEN: {
            // The sender gives up ownership of the rectangle with the message; the pointer is
            // taken over here so that it is freed even if the drawing throws.
            std::unique_ptr<RECT> bereich(reinterpret_cast<RECT*>(lp));
            if (bereich) Geschuetzt([&] { EraserBereich(*bereich); });
            result = 0;
            return true;
        }
        case WM_TX_HINWEIS: {
            // Ownership passes in the same way, so a request must be allocated with new and posted
            // once.
            std::unique_ptr<HinweisAuftrag> auftrag(reinterpret_cast<HinweisAuftrag*>(lp));
            if (auftrag)
                Geschuetzt([&] {
                    if (auftrag->nurProtokoll)
                        ProtokollSchreiben(auftrag->text);
                    else if (auftrag->ausblenden)
                        HinweisAusblenden();
                    else if (!auftrag->titel.empty())
                        HinweisAnzeigen(auftrag->titel, auftrag->text, auftrag->immer);
                    else
                        HinweisAnzeigen(L"Tavolex - Wiedergabe", auftrag->text,
                                        auftrag->fehler && Prg().HinweiseFehlerImmer);
                });
            result = 0;
            return true;
        }
        case WM_TIMER: {
            auto t = static_cast<Timer>(wp);
            // Killed before its handler runs, not after: timerMakroStartenTimer arms its own timer
            // again, and a later kill would undo that.
            if (!InfoFor(t).periodic) TimerAus(t);
            switch (t) {
                case timerProgrammStart: timerProgrammStartTimer(); break;
                case timerProgrammEnde: timerProgrammEndeTimer(); break;
                case timerSperreDeaktiviert: timerSperreDeaktiviertTimer(); break;
                case timerIcon: timerIconTimer(); break;
                case timerMakroStarten: timerMakroStartenTimer(); break;
                case timerSperrlisteNeu: SperrlisteNochmalSenden(); break;
            }
            result = 0;
            return true;
        }
        case WM_COPYDATA: {
            const auto* cds = reinterpret_cast<const COPYDATASTRUCT*>(lp);
            // Only data marked 1 is taken as a command; anything else is answered with 0 and
            // ignored.
            if (cds && cds->dwData == 1) {
                // Copied out during the message; executed after it, so the sender is
                // not kept waiting by a macro start.
                std::wstring text = CopyDataTextLesen(cds);
                // Also when it arrives while an input event is handled: a remote command is timed by
                // its own moment.
                AufnahmeEreignisZeit eigeneZeit(std::nullopt);
                Geschuetzt([&] {
                    ProgrammFernZiel ziel;
                    FernBefehlAusfuehren(text, ziel);
                });
            }
            result = 0;
            return true;
        }
        case WM_QUERYENDSESSION:
            Abmelden();
            // Posted rather than called, so that the TRUE below is returned to Windows before the
            // process ends.
            PostMessageW(Handle(), WM_TX_BEENDEN, 0, 0);
            result = TRUE;
            return true;
        case WM_TX_BEENDEN: ExitProcess(0);
        case WM_TX_SPERRLISTE:
            SperrlisteSenden(static_cast<intptr_t>(wp));
            result = 0;
            return true;
        case WM_POWERBROADCAST:
            if (wp == 4 || wp == 5) {
                result = TRUE;
                return true;
            }
            // The event is not claimed here; returning false leaves it to the default handling as
            // well. Arming the poll again is harmless if it was already running.
            if (wp == 6 || wp == 7 || wp == 8) TimerEin(timerMakroStarten);
            return false;
        default: return false;
    }
}

void ProgrammStartAbbrechen(const std::wstring& text) {
    // Set before the message box opens, because the box lets messages through: a poll still under
    // way does not arm itself again, and a close does not run the clean-up.
    Prg().ProgrammStatus = 2;
    // The main window may not exist yet, in which case there are no timers to stop.
    if (TformMainTavolex_II* main = Hauptfenster()) {
        main->TimerAus(TformMainTavolex_II::timerMakroStarten);
        main->TimerAus(TformMainTavolex_II::timerSperrlisteNeu);
        main->TimerAus(TformMainTavolex_II::timerIcon);
    }
    // The lock-list program goes first: it blocks input while the box waits.
    Geschuetzt([] {
        // A start still under way would bring up a lock-list program after this.
        CompanionStartsAbwarten(3000);
        ProzessBeenden(ActivePlatform(), L"TavolexIISperrliste.exe", false);
    });
    if (HWND sperr = FindWindowW(kSperrlisteKlasse, kSperrlisteTitel)) PostMessageW(sperr, WM_CLOSE, 0, 0);
    Geschuetzt([&] {
        MeldungsAnfrage a;
        a.Ueberschrift = L"Fehler";
        a.Text = text;
        a.MitOK = true;
        MeldungFragen(a);
    });
    // Ends the process without Aufraeumen, so neither the settings nor a backup are written after
    // a failed start.
    ExitProcess(1);
}

void ProgrammBeendenAusloesen() {
    // Closing happens 100 ms later from the message loop, so the caller can finish first. Without
    // a main window the request has no effect.
    if (TformMainTavolex_II* main = Hauptfenster()) main->TimerEin(TformMainTavolex_II::timerProgrammEnde);
}

}  // namespace tx::shell
