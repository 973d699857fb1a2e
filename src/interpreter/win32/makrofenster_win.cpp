#include "interpreter/win32/makrofenster_win.h"

#include "common/datumzeit.h"
#include "common/protokolltext_win.h"
#include "interpreter/kern/platform.h"
#include "interpreter/anfragen/makrofenster_postfach.h"
#include "interpreter/kern/makrothread.h"
#include "interpreter/kern/prg.h"
#include "interpreter/kern/wiedergabe.h"
#include "interpreter/win32/zwischenablage_win.h"

namespace tx::interpreter {

using namespace tx::common;

namespace {

// Posted by the thread pool when a watched companion's process ended: wParam the program, lParam the
// number of its watch.
constexpr UINT kBegleiterBeendet = WM_APP + 0x122;

// The process of one companion program, watched until it ends or the macro does.
struct BegleiterWache {
    HWND Fenster = nullptr;
    Begleitprogramm Programm = Begleitprogramm::Keiner;
    HANDLE Prozess = nullptr;
    HANDLE Warte = nullptr;
    DWORD ProzessId = 0;
    std::wstring Pfad;
    LPARAM Nummer = 0;
};

constexpr size_t kBegleiter = 4;  // indexed by Begleitprogramm

struct MakroFensterDaten {
    std::wstring Datei;
    MakroPostfach Postfach;
    bool Beobachtet = false;  // registered as a clipboard format listener
    BegleiterWache Begleiter[kBegleiter];
    DWORD GemeldetProzess[kBegleiter] = {};  // the process whose window announced itself last
};

MakroFensterDaten* Daten(HWND h) { return reinterpret_cast<MakroFensterDaten*>(GetWindowLongPtrW(h, GWLP_USERDATA)); }

// The macro's slot, or -1 when the program is closing or the macro is gone.
int SlotVon(HWND h) {
    MakroFensterDaten* d = Daten(h);
    if (!d || Prg().ProgrammStatus == 2) return -1;
    const int slot = MakroIndexSuchen(d->Datei);
    if (slot < 0 || !Prg().Wiedergabe.Slot(slot)->Thread) return -1;
    return slot;
}

// Everything that follows an answer of the mailbox, with no slot lock held.
void Ausfuehren(int slot, const PostfachErgebnis& e, const std::wstring& text) {
    TMakroDaten& daten = *Prg().Wiedergabe.Slot(slot);
    TMakroThread& t = *daten.Thread;
    if (e.Protokollieren) ActivePlatform().Protokoll(text);
    if (e.DateiSuchergebnis) {
        SchreibSperre s(daten.SyncErgebnis);
        t.DateiSuchergebnis = *e.DateiSuchergebnis;
    }
    // A Web_Bild picture is read here, before the store takes its lock.
    for (const TVariable& v : ZuSpeicherndeVariablen(e)) MakroVariableSetzen(v, slot);
    if (e.Fortsetzen) MakroFortsetzen(slot, false);

    const WiedergabeAnforderung& w = e.Wiedergabe;
    switch (w.Art) {
        case WiedergabeArt::Starten:
            if (MakroStarten(w.Datei, w.Parameter, w.Relativ, false, w.Aufrufer) < 0 && !w.Aufrufer.empty()) {
                // The caller may have paused itself until the started macro ends:
                // with no start it goes on at once.
                const int aufrufer = MakroIndexSuchen(w.Aufrufer);
                if (aufrufer >= 0) MakroPauseBeenden(aufrufer, true);
            }
            break;
        case WiedergabeArt::Pausieren: WiedergabePausieren(w.Datei); break;
        case WiedergabeArt::Fortsetzen: WiedergabeFortsetzen(w.Datei); break;
        case WiedergabeArt::Stoppen: WiedergabeStoppen(w.Datei); break;
        case WiedergabeArt::Keine: break;
    }
}

void TextEmpfangen(HWND h, const COPYDATASTRUCT* cds) {
    const int slot = SlotVon(h);
    if (slot < 0 || !cds) return;
    const std::wstring text = CopyDataTextLesen(cds);
    TMakroDaten& daten = *Prg().Wiedergabe.Slot(slot);
    TMakroThread& t = *daten.Thread;
    PostfachErgebnis e;
    {
        SchreibSperre s(daten.SyncEreignis);
        e = Daten(h)->Postfach.TextEmpfangen(static_cast<uint32_t>(cds->dwData), text, t.Erwartet,
                                             DatumZeitText(LokaleZeitJetzt()));
        if (e.WarteEnde) t.Erwartet.Ereignis.clear();
        if (e.KlickAntwort && t.Erwartet.OffeneKlickAntworten > 0) --t.Erwartet.OffeneKlickAntworten;
    }
    Ausfuehren(slot, e, text);
}

void NachrichtEmpfangen(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    const int slot = SlotVon(h);
    if (slot < 0) return;
    const TPrg& prg = Prg();
    if (msg == prg.Nachrichten[MSG_KXHotKeys] && msg) {
        Prg().HotKeys.Aktiviert = wp == 1;
        return;
    }
    if (msg == prg.Nachrichten[MSG_SperrListe] && msg) {
        ActivePlatform().SperrlisteSenden();
        return;
    }
    TMakroDaten& daten = *Prg().Wiedergabe.Slot(slot);
    TMakroThread& t = *daten.Thread;
    bool registriert = false;
    {
        LeseSperre s(daten.SyncNachrichten);
        for (const MakroNachricht& n : t.Nachrichten) registriert = registriert || n.ID == msg;
    }
    PostfachErgebnis e;
    {
        SchreibSperre s(daten.SyncEreignis);
        e = MakroPostfach::NachrichtEmpfangen(msg, static_cast<int32_t>(wp), static_cast<int32_t>(lp),
                                              static_cast<intptr_t>(wp), registriert, t.Erwartet);
        if (e.WarteEnde) t.Erwartet.Ereignis.clear();
        switch (e.Begleiter) {
            case Begleitprogramm::Dialog: t.DialogFenster = e.BegleiterFenster; break;
            case Begleitprogramm::Addon: t.AddonFenster = e.BegleiterFenster; break;
            case Begleitprogramm::Browser: t.BrowserFenster = e.BegleiterFenster; break;
            case Begleitprogramm::Keiner: break;
        }
    }
    const auto programm = static_cast<size_t>(e.Begleiter);
    if (e.Begleiter != Begleitprogramm::Keiner && programm < kBegleiter) {
        DWORD prozess = 0;
        GetWindowThreadProcessId(reinterpret_cast<HWND>(e.BegleiterFenster), &prozess);
        Daten(h)->GemeldetProzess[programm] = prozess;
    }
    Ausfuehren(slot, e, {});
}

// Stops watching; waits until a callback that is running has posted.
void WacheBeenden(BegleiterWache& w) {
    if (w.Warte) UnregisterWaitEx(w.Warte, INVALID_HANDLE_VALUE);
    if (w.Prozess) CloseHandle(w.Prozess);
    w.Warte = nullptr;
    w.Prozess = nullptr;
}

void CALLBACK ProzessBeendet(void* kontext, BOOLEAN) {
    const auto* w = static_cast<const BegleiterWache*>(kontext);
    PostMessageW(w->Fenster, kBegleiterBeendet, static_cast<WPARAM>(w->Programm), w->Nummer);
}

LRESULT BegleiterBeobachten(HWND h, WPARAM programm, const BegleiterProzess* p) {
    MakroFensterDaten* d = Daten(h);
    if (!d || !p || !p->Prozess || programm == 0 || programm >= kBegleiter) return 0;
    BegleiterWache& w = d->Begleiter[programm];
    WacheBeenden(w);
    w.Fenster = h;
    w.Programm = static_cast<Begleitprogramm>(programm);
    w.Prozess = p->Prozess;
    w.ProzessId = GetProcessId(p->Prozess);
    w.Pfad = p->Pfad;
    ++w.Nummer;
    if (!RegisterWaitForSingleObject(&w.Warte, w.Prozess, ProzessBeendet, &w, INFINITE,
                                     WT_EXECUTEONLYONCE | WT_EXECUTEINWAITTHREAD))
        w.Warte = nullptr;
    return 1;
}

// A watched companion ended: a wait of the macro for it ends, with a line in the log.
void BegleiterBeendet(HWND h, WPARAM programm, LPARAM nummer) {
    MakroFensterDaten* d = Daten(h);
    if (!d || programm == 0 || programm >= kBegleiter) return;
    BegleiterWache& w = d->Begleiter[programm];
    // A watch replaced since: its program is not the one the macro talks to.
    if (w.Nummer != nummer || !w.Prozess) return;
    const std::wstring pfad = w.Pfad;
    const bool gemeldet = w.ProzessId != 0 && d->GemeldetProzess[programm] == w.ProzessId;
    WacheBeenden(w);
    const int slot = SlotVon(h);
    if (slot < 0) return;
    TMakroDaten& daten = *Prg().Wiedergabe.Slot(slot);
    TMakroThread& t = *daten.Thread;
    std::optional<std::wstring> text;
    {
        SchreibSperre s(daten.SyncEreignis);
        text = MakroPostfach::BegleiterBeendet(static_cast<Begleitprogramm>(programm), gemeldet, pfad, t.Erwartet);
        if (text) t.Erwartet.Ereignis.clear();
    }
    if (!text) return;
    ActivePlatform().Protokoll(*text + L" (" + d->Datei + L")");
    MakroFortsetzen(slot, false);
}

void Beobachten(HWND h, bool an) {
    MakroFensterDaten* d = Daten(h);
    if (!d || d->Beobachtet == an) return;
    d->Beobachtet = an ? AddClipboardFormatListener(h) != FALSE : (RemoveClipboardFormatListener(h), false);
}

void ZwischenablageGeaendert(HWND h) {
    const int slot = SlotVon(h);
    if (slot < 0) {
        Beobachten(h, false);
        return;
    }
    TMakroDaten& daten = *Prg().Wiedergabe.Slot(slot);
    TMakroThread& t = *daten.Thread;
    bool ende = false, wartet = false;
    std::wstring variable;
    {
        SchreibSperre s(daten.SyncEreignis);
        wartet = t.Erwartet.Ereignis == L"Zwischenablage";
        ende = MakroPostfach::ZwischenablageWarteEnde(t.Erwartet, ActivePlatform().MillisekundenZaehler());
        if (ende) {
            t.Erwartet.Ereignis.clear();
            variable = t.Erwartet.ErgebnisVariable;
        }
    }
    if (!wartet || ende) Beobachten(h, false);
    if (!ende) return;
    if (!variable.empty()) MakroVariableSetzen(WertVariable(variable, ZwischenablageFormate(h)), slot);
    MakroFortsetzen(slot, false);
}

}  // namespace

void MakroFensterEinrichten(HWND fenster, const std::wstring& datei) {
    auto* d = new MakroFensterDaten;
    d->Datei = datei;
    SetWindowLongPtrW(fenster, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(d));
}

LRESULT CALLBACK MakroFensterProzedur(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    try {
        switch (msg) {
            case WM_COPYDATA: TextEmpfangen(h, reinterpret_cast<const COPYDATASTRUCT*>(lp)); return TRUE;
            case WM_CLIPBOARDUPDATE: ZwischenablageGeaendert(h); return 0;
            case kMakroFensterZwischenablage: Beobachten(h, wp == 1); return 0;
            case kMakroFensterBegleiter:
                return BegleiterBeobachten(h, wp, reinterpret_cast<const BegleiterProzess*>(lp));
            case kBegleiterBeendet: BegleiterBeendet(h, wp, lp); return 0;
            case WM_QUERYENDSESSION:
                // Windows may end; a macro waiting for this message hears of it.
                NachrichtEmpfangen(h, msg, wp, lp);
                return TRUE;
            case WM_NCDESTROY: {
                Beobachten(h, false);
                if (MakroFensterDaten* d = Daten(h))
                    for (BegleiterWache& w : d->Begleiter) WacheBeenden(w);
                delete Daten(h);
                SetWindowLongPtrW(h, GWLP_USERDATA, 0);
                break;
            }
            default:
                if (msg >= 0xC000 && msg <= 0xFFFF) {
                    const LRESULT r = DefWindowProcW(h, msg, wp, lp);
                    NachrichtEmpfangen(h, msg, wp, lp);
                    return r;
                }
                break;
        }
    } catch (...) {
    }
    return DefWindowProcW(h, msg, wp, lp);
}

}  // namespace tx::interpreter
