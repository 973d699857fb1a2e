/*
 * Builds and frees the program's windows and holds the routines the rest of the program calls for
 * the lock list, the input hooks, the settings file, macro versions and small file tasks.
 * FensterErstellen makes the main window first and the help window last, and the latter's creation
 * reports the program as ready. Windows belong to the main thread: other threads read only an
 * atomic copy of the main window's handle and post a message to it. Hotkeys, lock entries and the
 * states of recording and playback are gathered on the main thread and sent as one text to the
 * separate lock-list program, which is started when its window is not found.
 */
#include "shell/programm_win.h"

#include <shellapi.h>

#include <atomic>
#include <memory>

#include "common/cp1252.h"
#include "common/deutsch.h"
#include "common/protokolltext_win.h"
#include "common/textdatei.h"
#include "common/zahlen.h"
#include "interpreter/kern/makrothread.h"
#include "interpreter/kern/prg.h"
#include "interpreter/kern/sync.h"
#include "interpreter/kern/wiedergabe.h"
#include "shell/einstellungen.h"
#include "shell/formeinstellungen_win.h"
#include "shell/fehlermeldung_tavolex_win.h"
#include "shell/formmain_win.h"
#include "shell/formwiedergabe_win.h"
#include "shell/gedrueckte_tasten.h"
#include "shell/hinweis_tavolex_win.h"
#include "shell/ini_file.h"
#include "shell/menue_tavolex_win.h"
#include "shell/nachfrage.h"
#include "shell/protokoll.h"

namespace tx::shell {

using namespace tx::common;
using namespace tx::interpreter;
namespace {

// A window of the program body whose own issue has not built it yet: the
// right class and caption, nothing else.
class LeeresFenster : public ui::Form {
public:
    LeeresFenster(const wchar_t* className, const wchar_t* caption) : ui::Form(className, caption, Style()) {}

private:
    static ui::FormStyle Style() {
        ui::FormStyle s;
        s.clientWidth = 320;
        s.clientHeight = 200;
        s.exStyle = WS_EX_TOOLWINDOW;
        return s;
    }
};

// The help window is created last; its creation makes the program ready.
class TformHilfeTavolex : public LeeresFenster {
public:
    TformHilfeTavolex() : LeeresFenster(L"TformHilfeTavolex", L"Tavolex II - Hilfe") {}

protected:
    void FormCreate() override {
        // The main window is found here because FensterErstellen sets gMain before it creates any
        // window.
        if (auto* main = Hauptfenster()) main->ProgrammBereit();
    }
};

// The caption is read only for windows built as LeeresFenster. The two null captions belong to
// windows with their own branch in FensterErstellen, so a new entry without a caption needs a
// branch as well.
struct FensterEintrag {
    const wchar_t* className;
    const wchar_t* caption;
};

// The windows of the program body after the main window, in creation order.
const FensterEintrag kFenster[] = {
    {L"TformEraser", L""},
    {L"TformMenueTavolex", L"Tavolex II"},
    {L"TformAufnahmeTavolex", L"Tavolex II - Aufnahme"},
    {L"TformWiedergabeTavolex", L"Tavolex II - Wiedergabe"},
    {L"TformWiedergabeListeTavolex", L"Tavolex II - Aktive Makros"},
    {L"TformEinstellungenTavolex", nullptr},
    {L"TformToolsTavolex", L"Tavolex II - Tools"},
    {L"TformWindowStyleTavolex", L"Style & ExStyle"},
    {L"TformHinweisTavolex", L""},
    {L"TformFehlerMeldungTavolex", L"Tavolex II - Fehlermeldung"},
    {L"TformMeldungTavolex", L"\u00DCberschrift"},
    {L"TformEditorTavolex", L"Tavolex II - Editor"},
    {L"TformProtokollTavolex", L"Tavolex II - Protokoll"},
    {L"TformTavolexDesignerMeldung", L"Tavolex II - Designer"},
    {L"TformDesignerInputTavolex", L"Tavolex II - Editor"},
    {L"TformToolsNachricht", L"Tavolex II - Tools - Nachricht senden"},
    {L"TformSchnellStart", L"Tavolex II - Schnellstart"},
    {L"TformSchnellStartOptionen", L"SchnellStart - Optionen"},
    {L"TformKontextHilfeTavolex", L"Tavolex II - Kontexthilfe (STRG = Hilfe zu Objekt unter der Maus)"},
    {L"TformHilfeTavolex", nullptr},
};

// Owns the windows in creation order, the main window at index 0. The shared small windows are not
// in it.
std::vector<std::unique_ptr<ui::Form>>& Fenster() {
    static std::vector<std::unique_ptr<ui::Form>> fenster;
    return fenster;
}

// The plain pointers are for the main thread; gMainHandle is atomic because macro threads read it
// too.
TformMainTavolex_II* gMain = nullptr;
std::atomic<HWND> gMainHandle{nullptr};
TformEinstellungenTavolex* gEinstellungen = nullptr;

// When the lock-list program was last started, to start it at most once in a while.
DWORD gSperrlisteGestartet = 0;
// The time alone cannot say "never started": with gSperrlisteGestartet at 0, a first request
// within 5 seconds of the system's start would look like one that follows a recent start.
bool gSperrlisteJeGestartet = false;
// Milliseconds. It is compared with an unsigned difference of tick counts, which stays right when
// GetTickCount wraps to 0.
const DWORD kSperrlisteStartAbstand = 5000;

// For example, the handle 0x80010000 becomes -2147418112, in a 64-bit build too.
intptr_t FensterNummer(HWND h) {
    // Handles travel as their 32-bit signed value, as a 32-bit program sees them.
    return static_cast<intptr_t>(static_cast<int32_t>(reinterpret_cast<intptr_t>(h)));
}

// Gives 0 when no window of that class is found, so the lock list can be sent before all windows
// exist.
std::int32_t Feld(const wchar_t* form, const wchar_t* control) {
    ui::Form* f = FensterVonKlasse(form);
    if (!f) return 0;
    return static_cast<std::int32_t>(FensterNummer(f->Control(control)));
}

// Takes a snapshot of everything the lock list needs. It has to run on the main thread, because
// Feld looks up windows and controls.
SperrlisteDaten SperrlisteDatenSammeln(intptr_t fenster) {
    TPrg& prg = Prg();
    SperrlisteDaten d;
    d.Fenster = static_cast<std::int32_t>(fenster);
    static const struct {
        const wchar_t* form;
        const wchar_t* feld;
    } kFelder[12] = {{L"TformAufnahmeTavolex", L"hkeySchnelleAufnahme"},
                     {L"TformAufnahmeTavolex", L"hkeyAufnahme_Starten"},
                     {L"TformAufnahmeTavolex", L"hkeyAufnahme_Pausieren"},
                     {L"TformAufnahmeTavolex", L"hkeyAufnahme_Stoppen"},
                     {L"TformAufnahmeTavolex", L"hkeyAufnahme_Positionsmarke"},
                     {L"TformWiedergabeTavolex", L"hkeySchnelleWiedergabe"},
                     {L"TformWiedergabeTavolex", L"hkeyWiedergabe_Starten"},
                     {L"TformWiedergabeTavolex", L"hkeyWiedergabe_Pausieren"},
                     {L"TformWiedergabeTavolex", L"hkeyWiedergabe_Stoppen"},
                     {L"TformWiedergabeTavolex", L"hkeyWiedergabe_Positionsmarke"},
                     {L"TformEinstellungenTavolex", L"hkeyEditor_Oeffnen"},
                     {L"TformEinstellungenTavolex", L"hkeySchnellStart"}};
    // The order of kFelder fixes the index of each field in the sent data; moving a row changes
    // which hotkey number its control is sent under.
    for (int i = 0; i < 12; ++i) d.HotkeyFelder[i] = Feld(kFelder[i].form, kFelder[i].feld);
    d.Palette = Feld(L"TformEditorTavolex", L"catbtnBefehle");
    for (int i = 0; i < 12; ++i) {
        const THotKey& h = prg.HotKeys[i];
        d.Hotkeys[i] = {h.Code, h.Shift != 0, h.Strg != 0, h.Alt != 0};
    }
    if (Anbindung().SchnellStartHotkeys)
        for (const auto& h : Anbindung().SchnellStartHotkeys())
            d.SchnellStart.push_back({h.Code, h.Shift, h.Strg, h.Alt});
    {
        // The lock covers only the copying of the entries and is released before the remaining
        // state is read. Inactive entries are left out.
        LeseSperre s(prg.SperrSync);
        for (const auto& e : prg.SperrEintraege)
            if (e.Aktiv) d.Eintraege.push_back({e.Code, e.Shift != 0, e.Strg != 0, e.Alt != 0});
    }
    d.Aktiviert = prg.HotKeys.Aktiviert;
    d.Ausgesetzt = prg.SperrlisteAusgesetzt != 0;
    // Status 2 means no recording, so a paused one still counts as existing.
    d.AufnahmeExistiert = prg.Aufnahme.AufnahmeStatus != 2;
    d.MakrosAktiv = AnzahlAktiveMakros() > 0;
    return d;
}

// False on every thread while there is no main window, that is before FensterErstellen has stored
// the handle and after FensterFreigeben has cleared it.
bool AufHauptThread() {
    const HWND main = gMainHandle.load();
    return main && GetWindowThreadProcessId(main, nullptr) == GetCurrentThreadId();
}

}  // namespace

// ---- windows ----------------------------------------------------------------

std::wstring ProgrammOrdner() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        DWORD n = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (n == 0) return L"";
        // A path that does not fit is cut and n equals the buffer size, so only a smaller n is a
        // whole path; otherwise the buffer is doubled, 260 to 520 and so on.
        if (n < path.size()) {
            path.resize(n);
            break;
        }
        path.resize(path.size() * 2);
    }
    size_t slash = path.find_last_of(L"\\/");
    // The backslash is kept, so callers append a file name directly.
    return slash == std::wstring::npos ? L"" : path.substr(0, slash + 1);
}

// Returns false only when the main window cannot be created. gMain is set and the window is in the
// list before Create, so code that runs during the creation already finds it; the handle is
// published afterwards, once it exists.
bool FensterErstellen() {
    auto main = std::make_unique<TformMainTavolex_II>();
    gMain = main.get();
    Fenster().push_back(std::move(main));
    if (!gMain->Create()) return false;
    gMainHandle = gMain->Handle();
    for (const auto& eintrag : kFenster) {
        std::unique_ptr<ui::Form> form;
        const std::wstring cls = eintrag.className;
        if (cls == L"TformEinstellungenTavolex") {
            auto e = std::make_unique<TformEinstellungenTavolex>();
            gEinstellungen = e.get();
            form = std::move(e);
        } else if (cls == L"TformWiedergabeTavolex") {
            form = std::make_unique<TformWiedergabeTavolex>();
        } else if (cls == L"TformHilfeTavolex") {
            form = std::make_unique<TformHilfeTavolex>();
        } else if (cls == L"TformMenueTavolex") {
            // This call and those for the toast, error and message windows leave the object with
            // its own unit, hence the continue: nothing is added to Fenster().
            MenueFenster();  // the shared small windows live until the process ends
            continue;
        } else if (cls == L"TformHinweisTavolex") {
            HinweisFenster();
            continue;
        } else if (cls == L"TformFehlerMeldungTavolex") {
            FehlerFenster();
            continue;
        } else if (cls == L"TformMeldungTavolex") {
            KleineFensterErstellen();
            continue;
        } else {
            form = std::make_unique<LeeresFenster>(eintrag.className, eintrag.caption);
        }
        // The plain pointer is taken before the move empties form. The window enters the list
        // before Create, so that FensterVonKlasse finds it while it is being created.
        ui::Form* raw = form.get();
        Fenster().push_back(std::move(form));
        raw->Create();
    }
    return true;
}

void FensterFreigeben() {
    // Macro threads that have not ended yet may still ask for the main window: from here on they find none.
    gMainHandle = nullptr;
    // Cleared before the first window is destroyed, so that code running during the destruction
    // gets null instead of a dying window. The loop then removes from the back, and the main
    // window goes last.
    gMain = nullptr;
    gEinstellungen = nullptr;
    auto& fenster = Fenster();
    while (!fenster.empty()) fenster.pop_back();
}

TformMainTavolex_II* Hauptfenster() { return gMain; }
HWND HauptfensterHandle() { return gMainHandle.load(); }
TformEinstellungenTavolex* Einstellungsfenster() { return gEinstellungen; }

// Looks in the program's own list first, then among the top-level windows of the calling thread.
// The second search therefore finds the small windows only on the thread that created them.
// Returns null when neither has the class.
ui::Form* FensterVonKlasse(const std::wstring& className) {
    for (const auto& f : Fenster())
        if (f->ClassName() == className) return f.get();
    // The shared small windows are kept by their own units.
    struct Suche {
        // Carries the wanted class into the callback and the result out of it: a lambda passed as
        // a Windows callback cannot capture anything.
        const std::wstring* cls;
        ui::Form* form = nullptr;
    } suche{&className};
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND w, LPARAM lp) -> BOOL {
            auto* s = reinterpret_cast<Suche*>(lp);
            ui::Form* f = ui::Form::FromHandle(w);
            if (f && f->ClassName() == *s->cls) {
                s->form = f;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&suche));
    return suche.form;
}

// One shared set of callbacks into other parts of the program. The ones used here are tested
// before the call and may stay unset.
ShellAnbindung& Anbindung() {
    static ShellAnbindung a;
    return a;
}

// ---- lock list ----------------------------------------------------------------

void SperrlisteProgrammStarten() {
    // The time is noted before the attempt, whether or not the program file exists, so a missing
    // one is not looked for again at each send.
    gSperrlisteJeGestartet = true;
    gSperrlisteGestartet = GetTickCount();
    CompanionStarten(L"TavolexIISperrliste.exe");
}

// Sends the current lock list, from any thread. Off the main thread it only posts the request to
// the main window, or drops it when there is none. No exception leaves the function.
void SperrlisteSenden(intptr_t fenster) {
    try {
        if (!AufHauptThread()) {
            // Interpreter threads never touch windows of this process.
            if (const HWND main = gMainHandle.load())
                PostMessageW(main, WM_TX_SPERRLISTE, static_cast<WPARAM>(fenster), 0);
            return;
        }
        const std::wstring text = SperrlisteText(SperrlisteDatenSammeln(fenster));
        TPrg& prg = Prg();
        HWND ziel = reinterpret_cast<HWND>(prg.SperrlisteFenster);
        // The remembered window may be gone because the lock-list program has ended, so it is
        // checked each time and searched for by class and title if needed. A failed search stores
        // 0.
        if (!ziel || !IsWindow(ziel)) {
            ziel = FindWindowW(kSperrlisteKlasse, kSperrlisteTitel);
            prg.SperrlisteFenster = reinterpret_cast<intptr_t>(ziel);
        }
        if (!ziel) {
            // Start the program without waiting for it (this may run inside a hook
            // handler) and send again once it had time to create its window.
            const DWORD jetzt = GetTickCount();
            // The first miss starts the program. A miss 3000 ms later only sets the timer again;
            // one 6000 ms later starts the program once more.
            if (!gSperrlisteJeGestartet || jetzt - gSperrlisteGestartet >= kSperrlisteStartAbstand)
                SperrlisteProgrammStarten();
            if (gMain && prg.ProgrammStatus != 2 && GetTickCount() - gSperrlisteGestartet < kSperrlisteStartAbstand)
                gMain->TimerEin(TformMainTavolex_II::timerSperrlisteNeu);
            return;
        }
        CopyDataSenden(ziel, nullptr, kSperrlisteKennung, text, CopyDataSendeArt::Zeitlimit, 250);
    } catch (...) {
    }
}

// ---- start-up and shut-down routines ------------------------------------------------

void HookStarten(int kind) {
    // Kind 0 is the keyboard hook, any other value the mouse hook. The flag is a reference into
    // prg, so setting it at the end makes a second call do nothing.
    TPrg& prg = Prg();
    bool& flag = kind == 0 ? prg.TastaturHookAktiv : prg.MausHookAktiv;
    if (flag) return;
    if (Anbindung().HookStart) Anbindung().HookStart(kind);
    flag = true;
}

void HookStoppen(int kind) {
    TPrg& prg = Prg();
    // Both hooks stay while a recording exists, even a paused one, or a macro is active. Whoever
    // ends last has to call again for the hook to go.
    if (prg.Aufnahme.AufnahmeStatus != 2 || AnzahlAktiveMakros() != 0) return;
    if (Anbindung().HookStop) Anbindung().HookStop(kind);
    (kind == 0 ? prg.TastaturHookAktiv : prg.MausHookAktiv) = false;
}

void DebugModusSetzen(bool an) {
    TPrg& prg = Prg();
    prg.Wiedergabe.DebugModus = an;
    // The box is set only when it differs, so a call that comes from the box itself does not set
    // it again.
    if (gEinstellungen && gEinstellungen->Checked(L"chbxDebugModus") != an)
        gEinstellungen->SetChecked(L"chbxDebugModus", an);
    MakroDebugModusSetzen(an);
}

bool MakroVersionPruefen(const std::wstring& path) {
    try {
        auto ohnePunkte = [](std::wstring_view s) {
            std::wstring out;
            for (wchar_t c : s)
                if (c != L'.') out += c;
            return out;
        };
        // The value for a file that does not exist, has no version tag or has an unreadable number
        // after it: any program version from 1 on accepts it.
        int makro = 1;
        // The lines are read one after the other: a long macro is neither held whole nor copied line by line.
        bool markeGefunden = false;
        bool versionGefunden = false;
        if (DateiExistiert(path) && !TextDateiZeilenDurchlaufen(path, [&](std::wstring_view zeile) {
                if (markeGefunden) {
                    // The version stands on the line after the tag; returning false ends the
                    // reading there.
                    makro = GanzzahlLesen(ohnePunkte(zeile)).value_or(1);
                    versionGefunden = true;
                    return false;
                }
                // The tag has 10 characters and must fill the whole line; the length test spares
                // most lines the comparison.
                markeGefunden = zeile.size() == 10 && GleichOhneGrossKlein(zeile, L"[Version<]");
                return true;
            }))
            return false;
        if (markeGefunden && !versionGefunden) return false;  // no line after the tag
        // An unreadable program version counts as 0 and so is below the default of 1: every macro
        // is then refused.
        const int programm = GanzzahlLesen(ohnePunkte(Prg().ProgrammVersion)).value_or(0);
        if (programm < makro) {
            std::wstring antwort;
            MeldungModalZeigen(L"Falsche Programmversion!",
                               L"Das Makro wurde mit einer neueren Version von Tavolex II erstellt.\r\n"
                               L"Bitte aktualisieren Sie Tavolex II, um das Makro zu laden.",
                               L"", antwort, L"", L"", false, true, false, false, false, 200, 400, -1, -1);
            return false;
        }
        return true;
    } catch (...) {
        return false;
    }
}

// Needs prg.Dirs.Programm to be set. Without a readable file the settings are built from an empty
// IniFile and the designed palette, then copied into prg, where the running program reads them.
void EinstellungenLaden() {
    TPrg& prg = Prg();
    IniFile ini;
    if (auto text = TextDateiLesen(prg.Dirs.Programm + L"Tavolex_II.ini")) ini = IniFile::Parse(*text);
    Palette entworfen = Anbindung().EntworfenePalette ? Anbindung().EntworfenePalette() : Palette{};
    Einstellungen& e = ProgrammEinstellungen();
    e = EinstellungenAusIni(ini, entworfen);
    EinstellungenNachPrg(e, prg);
}

void EinstellungenSpeichern() {
    TPrg& prg = Prg();
    const std::wstring path = prg.Dirs.Programm + L"Tavolex_II.ini";
    IniFile ini;
    // Keys the program does not know stay in the file.
    if (auto text = TextDateiLesen(path)) ini = IniFile::Parse(*text);
    Einstellungen& e = ProgrammEinstellungen();
    // Changes made while running live in prg, so they are fetched into the settings before those
    // are written over the parsed file.
    EinstellungenAusPrg(prg, e);
    EinstellungenInIni(e, ini);
    AnsiDateiSchreiben(path, ini.Format());
}

// Only sets a timer, so the shutdown does not run inside the caller. Without a main window nothing
// happens.
void ProgrammBeendenAusloesen() {
    if (gMain) gMain->TimerEin(TformMainTavolex_II::timerProgrammEnde);
}

// ---- files and processes -----------------------------------------------------------

bool DateiExistiert(const std::wstring& path) {
    if (path.empty()) return false;
    DWORD a = GetFileAttributesW(path.c_str());
    // A folder of that name does not count as a file.
    return a != INVALID_FILE_ATTRIBUTES && !(a & FILE_ATTRIBUTE_DIRECTORY);
}

// Empties the folder depth first, since RemoveDirectoryW removes only empty ones. Single failures
// are passed over; the result is that of the last step, so one file still in use makes it false.
bool OrdnerLoeschen(const std::wstring& folder) {
    std::wstring base = folder;
    while (!base.empty() && (base.back() == L'\\' || base.back() == L'/')) base.pop_back();
    if (base.empty()) return false;
    WIN32_FIND_DATAW fd;
    HANDLE h = FindFirstFileW((base + L"\\*").c_str(), &fd);
    if (h != INVALID_HANDLE_VALUE) {
        do {
            const std::wstring name = fd.cFileName;
            if (name == L"." || name == L"..") continue;
            const std::wstring full = base + L"\\" + name;
            // Folders that are links are not entered, otherwise the contents of their targets
            // would be deleted too.
            if ((fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) &&
                !(fd.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
                OrdnerLoeschen(full);
            } else {
                // DeleteFileW refuses files marked read-only, so the attribute is cleared first.
                SetFileAttributesW(full.c_str(), FILE_ATTRIBUTE_NORMAL);
                DeleteFileW(full.c_str());
            }
        } while (FindNextFileW(h, &fd));
        FindClose(h);
    }
    return RemoveDirectoryW(base.c_str()) != 0;
}

bool AnsiZeileAnhaengen(const std::wstring& path, const std::wstring& line) {
    // Opened for appending only, so each write lands at the end of the file even if another
    // process has added to it meanwhile. A missing file is created.
    HANDLE h = CreateFileW(path.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return false;
    const std::string bytes = Cp1252Encode(line + L"\r\n");
    DWORD written = 0;
    const bool ok =
        WriteFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) && written == bytes.size();
    CloseHandle(h);
    return ok;
}

void CompanionStarten(const wchar_t* exeName) {
    // A missing companion is not reported.
    if (!DateiExistiert(ProgrammOrdner() + exeName)) return;
    // The quotes keep a path with blanks together.
    const std::wstring file = L"\"" + ProgrammOrdner() + exeName + L"\"";
    ShellExecuteW(nullptr, L"open", file.c_str(), nullptr, nullptr, SW_HIDE);
}

}  // namespace tx::shell
