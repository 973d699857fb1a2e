#include "shell/basis/sperrliste_senden_win.h"

#include <windows.h>

#include <utility>

#include "common/protokolltext_win.h"
#include "common/sperrliste.h"
#include "interpreter/kern/prg.h"
#include "interpreter/kern/sync.h"
#include "interpreter/kern/wiedergabe.h"
#include "shell/basis/anbindung.h"
#include "shell/basis/dateien_prozesse_win.h"
#include "shell/basis/fenstersatz_win.h"

namespace tx::shell {

using namespace tx::common;
using namespace tx::interpreter;
namespace {

// When the lock-list program was last started, to start it at most once in a while.
DWORD gSperrlisteGestartet = 0;
bool gSperrlisteJeGestartet = false;
const DWORD kSperrlisteStartAbstand = 5000;

// Main thread only.
int gAufschub = 0;
// The lock-list window the list last went to.
HWND gErreicht = nullptr;
bool gAufgeschoben = false;
intptr_t gAufgeschobenesFenster = 0;
// A list the lock-list program did not take within the time limit (busy, or held up) is withdrawn
// unread, and the list it had before stays in force: a key locked for a wait that has ended would stay
// blocked for every window. Such a list is sent again shortly, with the window of the failed send.
bool gNochmal = false;
intptr_t gNochmalFenster = 0;

intptr_t FensterNummer(HWND h) {
    // Handles travel as their 32-bit signed value, as a 32-bit program sees them.
    return static_cast<intptr_t>(static_cast<int32_t>(reinterpret_cast<intptr_t>(h)));
}

std::int32_t Feld(const wchar_t* form, const wchar_t* control) {
    ui::Form* f = FensterVonKlasse(form);
    if (!f) return 0;
    return static_cast<std::int32_t>(FensterNummer(f->Control(control)));
}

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
    for (int i = 0; i < 12; ++i) d.HotkeyFelder[i] = Feld(kFelder[i].form, kFelder[i].feld);
    d.Palette = Feld(L"TformEditorTavolex", L"catbtnBefehle");
    for (int i = 0; i < 12; ++i) {
        const THotKey& h = prg.HotKeys[i];
        d.Hotkeys[i] = {h.Code, h.Shift != 0, h.Strg != 0, h.Alt != 0};
    }
    if (Anbindung().SchnellStart.Hotkeys)
        for (const auto& h : Anbindung().SchnellStart.Hotkeys())
            d.SchnellStart.push_back({h.Code, h.Shift, h.Strg, h.Alt});
    {
        LeseSperre s(prg.SperrSync);
        for (const auto& e : prg.SperrEintraege)
            if (e.Aktiv) d.Eintraege.push_back({e.Code, e.Shift != 0, e.Strg != 0, e.Alt != 0});
    }
    d.Aktiviert = prg.HotKeys.Aktiviert;
    d.Ausgesetzt = prg.SperrlisteAusgesetzt != 0;
    d.AufnahmeExistiert = prg.Aufnahme.AufnahmeStatus != 2;
    d.MakrosAktiv = AnzahlAktiveMakros() > 0;
    return d;
}

// A lock-list program started after the program's hooks were set (brought back, or slower to start than
// start-up to set the hooks) has the newer hooks, which the system asks first; on a busy machine the program
// then got no key at all, although the lock-list program hands every key on. Set again once the list reaches
// such a program, the program's hooks are the newer ones. Hooks not set yet are left alone.
void HakenErneuern() {
    const TPrg& prg = Prg();
    const auto& haken = Anbindung().Hooks;
    if (!haken.Stop || !haken.Start) return;
    for (int art = 0; art < 2; ++art) {
        if (!(art == 0 ? prg.TastaturHookAktiv : prg.MausHookAktiv)) continue;
        haken.Stop(art);
        haken.Start(art);
    }
}

}  // namespace

SperrlisteAufschub::SperrlisteAufschub() { ++gAufschub; }

SperrlisteAufschub::~SperrlisteAufschub() {
    if (--gAufschub > 0 || !gAufgeschoben) return;
    gAufgeschoben = false;
    SperrlisteSenden(std::exchange(gAufgeschobenesFenster, 0));
}

void SperrlisteProgrammStarten() {
    gSperrlisteJeGestartet = true;
    gSperrlisteGestartet = GetTickCount();
    CompanionStarten(L"TavolexIISperrliste.exe");
}

void SperrlisteNochmalSenden() {
    const intptr_t fenster = gNochmal ? gNochmalFenster : 0;
    SperrlisteSenden(fenster);
}

void SperrlisteUeberwachen() {
    TPrg& prg = Prg();
    if (prg.ProgrammStatus == 2 || !prg.SperrlisteFenster) return;
    if (IsWindow(reinterpret_cast<HWND>(prg.SperrlisteFenster))) return;
    SperrlisteSenden(0);
}

void SperrlisteSenden(intptr_t fenster) {
    try {
        if (!AufHauptThread()) {
            // Interpreter threads never touch windows of this process.
            if (const HWND main = HauptfensterHandle())
                PostMessageW(main, WM_TX_SPERRLISTE, static_cast<WPARAM>(fenster), 0);
            return;
        }
        if (gAufschub > 0) {
            gAufgeschoben = true;
            if (fenster) gAufgeschobenesFenster = fenster;
            return;
        }
        const std::wstring text = SperrlisteText(SperrlisteDatenSammeln(fenster));
        TPrg& prg = Prg();
        HWND ziel = reinterpret_cast<HWND>(prg.SperrlisteFenster);
        if (!ziel || !IsWindow(ziel)) {
            ziel = FindWindowW(kSperrlisteKlasse, kSperrlisteTitel);
            prg.SperrlisteFenster = reinterpret_cast<intptr_t>(ziel);
        }
        if (!ziel) {
            // Start the program without waiting for it (this may run inside a hook
            // handler) and send again once it had time to create its window.
            // A closing program does not bring the lock-list program back.
            if (prg.ProgrammStatus == 2) return;
            const DWORD jetzt = GetTickCount();
            if (!gSperrlisteJeGestartet || jetzt - gSperrlisteGestartet >= kSperrlisteStartAbstand)
                SperrlisteProgrammStarten();
            const auto& nochmal = Anbindung().Hauptfenster.SperrlisteNochmal;
            if (nochmal && prg.ProgrammStatus != 2 && GetTickCount() - gSperrlisteGestartet < kSperrlisteStartAbstand)
                nochmal();
            return;
        }
        if (ziel != gErreicht) HakenErneuern();
        gErreicht = ziel;
        if (CopyDataSenden(ziel, nullptr, kSperrlisteKennung, text, CopyDataSendeArt::Zeitlimit, 250)) {
            gNochmal = false;
            gNochmalFenster = 0;
            return;
        }
        gNochmal = true;
        gNochmalFenster = fenster;
        if (const auto& nochmal = Anbindung().Hauptfenster.SperrlisteNochmal; nochmal && prg.ProgrammStatus != 2)
            nochmal();
    } catch (...) {
    }
}

}  // namespace tx::shell
