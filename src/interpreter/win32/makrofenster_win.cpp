/*
 * Turns the messages that reach a macro's hidden window into changes of that macro's state.
 * MakroFensterProzedur hands them to handlers, which find the macro's slot, usually let
 * MakroPostfach judge the message under the SyncEreignis lock, and act on the answer once the lock
 * is released. The window's own data hangs on GWLP_USERDATA from MakroFensterEinrichten until
 * WM_NCDESTROY; without it the handlers do nothing. The slot is looked up by file for each
 * message, since a macro can end while its window still receives messages.
 */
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

struct MakroFensterDaten {
    std::wstring Datei;
    MakroPostfach Postfach;
    bool Beobachtet = false;  // registered as a clipboard format listener
};

MakroFensterDaten* Daten(HWND h) { return reinterpret_cast<MakroFensterDaten*>(GetWindowLongPtrW(h, GWLP_USERDATA)); }

// The macro's slot, or -1 when the program is closing or the macro is gone.
int SlotVon(HWND h) {
    MakroFensterDaten* d = Daten(h);
    if (!d || Prg().ProgrammStatus == 2) return -1;
    const int slot = MakroIndexSuchen(d->Datei);
    // Callers dereference Thread without a check of their own, so a slot whose thread is gone
    // counts as no slot.
    if (slot < 0 || !Prg().Wiedergabe.Slot(slot)->Thread) return -1;
    return slot;
}

// Everything that follows an answer of the mailbox, with no slot lock held.
void Ausfuehren(int slot, const PostfachErgebnis& e, const std::wstring& text) {
    // Results are stored before MakroFortsetzen, so the macro finds its search result and
    // variables in place when it runs on. A playback request comes last.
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
    // The sender's memory is valid only while WM_COPYDATA is being handled, so the text is taken
    // into a string of its own first.
    const std::wstring text = CopyDataTextLesen(cds);
    TMakroDaten& daten = *Prg().Wiedergabe.Slot(slot);
    TMakroThread& t = *daten.Thread;
    PostfachErgebnis e;
    {
        SchreibSperre s(daten.SyncEreignis);
        e = Daten(h)->Postfach.TextEmpfangen(static_cast<uint32_t>(cds->dwData), text, t.Erwartet,
                                             DatumZeitText(LokaleZeitJetzt()));
        if (e.WarteEnde) t.Erwartet.Ereignis.clear();
        // Never drops below zero: with two answers open, three arriving ones count 1, 0, 0.
        if (e.KlickAntwort && t.Erwartet.OffeneKlickAntworten > 0) --t.Erwartet.OffeneKlickAntworten;
    }
    Ausfuehren(slot, e, text);
}

void NachrichtEmpfangen(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    const int slot = SlotVon(h);
    if (slot < 0) return;
    const TPrg& prg = Prg();
    // The test of msg keeps an entry that is still 0 from matching.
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
        // The list of registered messages has a lock of its own, released before SyncEreignis is
        // taken, so the two are not nested here.
        LeseSperre s(daten.SyncNachrichten);
        for (const MakroNachricht& n : t.Nachrichten) registriert = registriert || n.ID == msg;
    }
    PostfachErgebnis e;
    {
        SchreibSperre s(daten.SyncEreignis);
        // wp goes in twice, cut to 32 bits and in full width: in a 64-bit build 0x100000005
        // arrives as 5 and as 0x100000005.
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
    Ausfuehren(slot, e, {});
}

void Beobachten(HWND h, bool an) {
    MakroFensterDaten* d = Daten(h);
    if (!d || d->Beobachtet == an) return;
    // A failed registration leaves Beobachtet false, so the next request tries again. The comma
    // expression removes the listener and then yields false.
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
    // A wait that has not ended keeps the listener; an ended wait or none at all removes it. Only
    // an ended wait goes on to the result below.
    if (!wartet || ende) Beobachten(h, false);
    if (!ende) return;
    if (!variable.empty()) MakroVariableSetzen(WertVariable(variable, ZwischenablageFormate(h)), slot);
    MakroFortsetzen(slot, false);
}

}  // namespace

void MakroFensterEinrichten(HWND fenster, const std::wstring& datei) {
    // The window owns this block until WM_NCDESTROY. Call once per window: a second call would
    // replace the pointer without freeing the first block.
    auto* d = new MakroFensterDaten;
    d->Datei = datei;
    SetWindowLongPtrW(fenster, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(d));
}

LRESULT CALLBACK MakroFensterProzedur(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    // No exception may leave a window procedure into Windows; after one, the message gets the
    // default handling below.
    try {
        switch (msg) {
            case WM_COPYDATA: TextEmpfangen(h, reinterpret_cast<const COPYDATASTRUCT*>(lp)); return TRUE;
            case WM_CLIPBOARDUPDATE: ZwischenablageGeaendert(h); return 0;
            case kMakroFensterZwischenablage: Beobachten(h, wp == 1); return 0;
            case WM_QUERYENDSESSION:
                // Windows may end; a macro waiting for this message hears of it.
                NachrichtEmpfangen(h, msg, wp, lp);
                return TRUE;
            case WM_NCDESTROY: {
                // Must precede the delete, since Beobachten reads the window's data. Clearing the
                // pointer afterwards makes Daten return null.
                Beobachten(h, false);
                delete Daten(h);
                SetWindowLongPtrW(h, GWLP_USERDATA, 0);
                break;
            }
            default:
                // 0xC000 to 0xFFFF is the range of RegisterWindowMessage. The default result is
                // fetched first and returned whatever the macro does with the message.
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
