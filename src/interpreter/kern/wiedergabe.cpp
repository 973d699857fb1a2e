/*
 * Starts, pauses, resumes and stops macros that live in the slots of the playback table, addressed
 * by slot, by file or through the list of running macros. A macro's Status is 0 while running, 1
 * while paused and 2 once ended; halting its thread is a separate request, guarded by SyncHalt.
 * While the list is shown, Eingefroren is set, and halts and resumes are only counted in
 * Anforderungen; closing the list wakes the parked macros and then replays the counts. Where both
 * locks are needed, SyncStatus is taken before SyncHalt, and new code must keep that order.
 */
#include "interpreter/kern/wiedergabe.h"

#include <algorithm>
#include <thread>

#include "common/makrodatei.h"
#include "common/textdatei.h"
#include "interpreter/kern/platform.h"
#include "interpreter/kern/makrothread.h"
#include "interpreter/kern/quelltext.h"
#include "interpreter/werte/text.h"

namespace tx::interpreter {

using namespace tx::common;

namespace {

const wchar_t kNeueZeilen[] = L"\r\n\r\n";

TWiedergabe& W() { return Prg().Wiedergabe; }

// Slot i with a thread, else nullptr.
TMakroThread* ThreadVon(int i) {
    // The slot stays at its address, but MakroStarten replaces the thread object in it, so the
    // pointer returned here must not be kept across a start.
    TMakroDaten* d = W().Slot(i);
    return d && d->Thread ? d->Thread.get() : nullptr;
}

bool DateiGleich(const std::wstring& a, const std::wstring& b) { return GrossSchreiben(a) == GrossSchreiben(b); }

void Fehler(const std::wstring& text) { ActivePlatform().Hinweis(text, true); }

// The designed messages of the macro file: one run-time window each. The section is read as the
// editor reads it; a message that fails to build leaves the others standing.
void MeldungenErstellen(TMakroDaten& d, TMakroThread& t, int slot, const std::optional<std::wstring>& text) {
    // Both lists are emptied even when there is no text, so a reused slot shows no messages of its
    // former macro.
    d.Meldungen.clear();
    t.Meldungsfenster.clear();
    if (!text) return;
    const MakroDatei datei = MakroDateiLesen(ZeilenTeilen(*text), MakroLeseArt::Wiedergabe);
    for (const MakroDateiMeldung& gelesen : datei.Meldungen) {
        try {
            TMakroMeldung m;
            m.Name = gelesen.Name;
            m.ElementText = gelesen.Text;
            // The window is told the place its message is about to take in d.Meldungen. If this
            // call throws, nothing has been added yet, and the next message gets the same index.
            m.Fenster = ActivePlatform().MeldungsfensterErstellen(d, slot, static_cast<int>(d.Meldungen.size()));
            d.Meldungen.push_back(m);
            t.Meldungsfenster.push_back({m.Name, m.Fenster});
            ActivePlatform().MeldungErstellen(d, slot, m.Fenster, m.Name);
        } catch (...) {
            // This message has no window, or a window without (all of) its elements.
        }
    }
}

}  // namespace

// Cuts after the last backslash, slash or colon: "C:\Makros\a.kx2" gives "a.kx2", and "C:a.kx2"
// gives the same. A path ending in a separator gives an empty text.
std::wstring DateiNameOhneOrdner(const std::wstring& pfad) {
    const size_t p = pfad.find_last_of(L"\\/:");
    return p == std::wstring::npos ? pfad : pfad.substr(p + 1);
}

// Counts paused macros as active too, since only Status 2 is left out. Each status is read on its
// own, so the sum is a snapshot that may be outdated when a macro ends meanwhile.
int AnzahlAktiveMakros() {
    int n = 0;
    for (int i = 0; i < W().Anzahl(); ++i)
        if (W().Slot(i)->StatusLesen() != 2) ++n;
    return n;
}

int AnzahlPausierteMakros() {
    int n = 0;
    for (int i = 0; i < W().Anzahl(); ++i)
        if (W().Slot(i)->StatusLesen() == 1) ++n;
    return n;
}

// Compares the path exactly, letter case included, unlike the searches that go through
// DateiGleich. Returns -1 when no slot holds the file.
int MakroIndexSuchen(const std::wstring& datei) {
    for (int i = 0; i < W().Anzahl(); ++i) {
        TMakroThread* t = ThreadVon(i);
        if (t && t->Datei == datei) return i;
    }
    return -1;
}

bool MakroWartet(int slot) {
    TMakroDaten* d = W().Slot(slot);
    if (!d || !d->Thread) return false;
    LeseSperre s(d->SyncAngehalten);
    return d->Thread->Angehalten != 0;
}

namespace {

// After a stop request: lets the macro go on until it no longer waits, so that it reaches its end.
void BisZumEndeWecken(int slot) {
    // One wake may not be enough, as the macro can run into a further wait before it sees its end,
    // hence the loop. Eingefroren must be off here: while it is set, MakroFortsetzen merely lowers
    // the counter, the macro stays asleep and the loop would not finish.
    while (MakroWartet(slot)) {
        MakroFortsetzen(slot, false);
        std::this_thread::yield();
    }
}

}  // namespace

// A halt that is still pending absorbs further ones, so they are neither set again nor counted.
// Geparkt is cleared along with the new request; unless it is set again, a later MakroFortsetzen
// with nurGeparkt withdraws the request without waking the thread.
void MakroAnhalten(int slot) {
    TMakroDaten* d = W().Slot(slot);
    if (!d || !d->Thread) return;
    TMakroThread& t = *d->Thread;
    SchreibSperre s(d->SyncHalt);
    if (t.HalteAnforderung) return;
    if (Prg().Eingefroren) {
        ++d->Anforderungen;
    } else {
        t.Geparkt = 0;
        t.HalteAnforderung = 1;
    }
}

// Outside the freeze this withdraws a pending halt in either case, but wakes the thread only if it
// is parked or nurGeparkt is false. With false, a macro waiting for an event is woken as well.
// While frozen, the pending halt stays and the same condition decides whether the counter falls by
// one; a counted halt and a counted resume thus cancel out to 0.
void MakroFortsetzen(int slot, bool nurGeparkt) {
    TMakroDaten* d = W().Slot(slot);
    if (!d || !d->Thread) return;
    TMakroThread& t = *d->Thread;
    SchreibSperre s(d->SyncHalt);
    const bool geparkt = t.Geparkt != 0;
    if (!Prg().Eingefroren) t.HalteAnforderung = 0;
    if (!nurGeparkt || geparkt) {
        if (Prg().Eingefroren)
            --d->Anforderungen;
        else
            t.ThreadFortsetzen();
    }
}

// Check and change of Status happen under one write lock, so of two callers at the same time just
// one gets true. A macro already paused or ended gives false and is not halted again.
bool MakroPausieren(int slot) {
    TMakroDaten* d = W().Slot(slot);
    if (!d || !d->Thread) return false;
    SchreibSperre s(d->SyncStatus);
    if (d->Thread->Status != 0) return false;
    d->Thread->Status = 1;
    MakroAnhalten(slot);
    return true;
}

// Counterpart of MakroPausieren: only Status 1 is accepted, and nurGeparkt is passed on to decide
// whether a wait other than parking is ended too.
bool MakroPauseBeenden(int slot, bool nurGeparkt) {
    TMakroDaten* d = W().Slot(slot);
    if (!d || !d->Thread) return false;
    SchreibSperre s(d->SyncStatus);
    if (d->Thread->Status != 1) return false;
    d->Thread->Status = 0;
    MakroFortsetzen(slot, nurGeparkt);
    return true;
}

namespace {

// An empty file name stands for any macro.
bool SpieltDatei(const TMakroThread& t, const std::wstring& datei) {
    return datei.empty() || DateiGleich(t.Datei, datei);
}

}  // namespace

int ErstesMakroPausieren(const std::wstring& datei) {
    for (int i = 0; i < W().Anzahl(); ++i) {
        TMakroThread* t = ThreadVon(i);
        // A slot that fits but can't be paused does not end the search: with an ended run of the
        // file in slot 0 and a running one in slot 3, the result is 3.
        if (t && SpieltDatei(*t, datei) && MakroPausieren(i)) return i;
    }
    return -1;
}

int ErstesMakroFortsetzen(const std::wstring& datei, bool nurGeparkt) {
    for (int i = 0; i < W().Anzahl(); ++i) {
        TMakroThread* t = ThreadVon(i);
        if (t && SpieltDatei(*t, datei) && MakroPauseBeenden(i, nurGeparkt)) return i;
    }
    return -1;
}

bool MakroDateiAktiv(const std::wstring& datei) {
    for (int i = 0; i < W().Anzahl(); ++i) {
        TMakroThread* t = ThreadVon(i);
        if (t && DateiGleich(t->Datei, datei) && W().Slot(i)->StatusLesen() != 2) return true;
    }
    return false;
}

// Reaches only macros already in the table; a macro started later takes its mode from the
// DebugModus setting of the playback state, which is left alone here.
void MakroDebugModusSetzen(bool an) {
    for (int i = 0; i < W().Anzahl(); ++i) {
        TMakroDaten* d = W().Slot(i);
        if (!d || !d->Thread) continue;
        SchreibSperre s(d->SyncDebug);
        d->Thread->Debug.DebugModus = an ? 1 : 0;
    }
}

// Place 0 belongs to the fixed entry for tests from the editor, files follow from place 1 with the
// newest first. The entry is restored if the list is empty, because begin() + 1 below needs at
// least one element.
void ZuletztGestartetEintragen(const std::wstring& datei) {
    std::vector<std::wstring>& liste = W().ZuletztGestartet;
    if (liste.empty()) liste.push_back(L"Test aus Editor");
    // Files are named without regard to letter case, as everywhere in playback:
    // the same file written otherwise takes the place of its old entry.
    auto it =
        std::find_if(liste.begin() + 1, liste.end(), [&](const std::wstring& e) { return DateiGleich(e, datei); });
    if (it != liste.end()) liste.erase(it);
    liste.insert(liste.begin() + 1, datei);
    // The fixed entry plus ten files: a new file in a full list makes 12 entries, and the cut
    // drops the oldest.
    if (liste.size() > 11) liste.resize(11);
    ActivePlatform().ZuletztGestartetGeaendert();
}

// Returns the slot of the started macro, or -1 if a check refuses. All checks come before the
// table is touched, so a refused start leaves no slot or window behind.
int MakroStarten(const std::wstring& datei, const std::wstring& parameter, bool relativ, bool ausEditor,
                 const std::wstring& aufrufer) {
    TPrg& prg = Prg();
    if (prg.Eingefroren) return -1;
    // Closing: the macros have been stopped, and nothing would stop a new one again.
    if (prg.ProgrammStatus == 2) return -1;
    // Covers both -2 (no key) and 0 (cleared by the user): without a stop key the user could not
    // break off the macro by hotkey.
    if (prg.HotKeys[HK_WiedergabeStoppen].Code <= 0) {
        Fehler(std::wstring(L"Wiedergabe kann nicht gestartet werden!") + kNeueZeilen +
               L"Sie haben keinen Hotkey zum Beenden (Abbrechen) einer Wiedergabe vergeben!");
        return -1;
    }
    if (prg.Aufnahme.AufnahmeStatus != 2 && !W().WiedergabeWaehrendAufnahme) {
        Fehler(std::wstring(L"Wiedergabe kann nicht gestartet werden!") + kNeueZeilen +
               L"Es wird zurzeit ein Makro aufgenommen.\r\nSie k\u00F6nnen diese Einstellung im "
               L"Wiedergabe-Dialog \u00E4ndern.");
        return -1;
    }
    if (ausEditor && ActivePlatform().EditorTextLeer()) return -1;
    // A paused macro of the same file blocks the start as well; only an ended one does not.
    for (int i = 0; i < W().Anzahl(); ++i) {
        TMakroThread* t = ThreadVon(i);
        if (t && W().Slot(i)->StatusLesen() != 2 && DateiGleich(t->Datei, datei)) {
            Fehler(std::wstring(L"Es l\u00E4uft bereits ein Makro dieser Datei!") + kNeueZeilen +
                   DateiNameOhneOrdner(datei));
            return -1;
        }
    }
    if (!ActivePlatform().MakroVersionPruefen(datei)) return -1;

    // A slot is reused only once its old thread has ended.
    int slot = -1;
    for (int i = 0; i < W().Anzahl() && slot < 0; ++i)
        if (W().Slot(i)->StatusLesen() == 2) slot = i;
    if (slot < 0) slot = W().Anhaengen();
    TMakroDaten& d = *W().Slot(slot);
    if (d.Thread) d.Thread->Verbinden();
    {
        // The lock covers just the exchange of the thread object. It must be released before
        // MakroFortsetzen below, which calls Slot() and takes the read side of the same mutex; a
        // std::shared_mutex must not be locked again by the thread that holds it.
        std::unique_lock<std::shared_mutex> tabelle(W().TabelleSync);
        d.Thread = std::make_unique<TMakroThread>(d);
    }
    // The slot outlives its thread object, so what the previous run left in it is reset by hand.
    d.Anforderungen = 0;
    d.Meldungen.clear();

    // Everything the macro runs with is filled in before MakroFortsetzen lets it go. Settings such
    // as Beschleunigen and DebugModus are taken as they stand at this moment.
    TMakroThread& t = *d.Thread;
    t.Status = 0;
    t.Datei = datei;
    t.Slot = slot;
    t.Erwartet.Ereignis.clear();
    t.MausRelativ = relativ ? 1 : 0;
    t.StartParameter = parameter;
    t.Aufnahme = TAufnahme{};
    t.Positionsmarken.clear();
    t.Aufrufer = aufrufer;
    t.Beschleunigen = W().Beschleunigen ? 1 : 0;
    t.Debug.Haltepunkte.clear();
    t.Debug.Einzelschritt = 0;
    t.Debug.DebugModus = W().DebugModus ? 1 : 0;
    t.Seam = &ActivePlatform();

    ActivePlatform().FensterErstellen(d, t);
    {
        // Read once: the thread starts from the same text.
        std::optional<std::wstring> text = ActivePlatform().LoadText(t.Datei);
        MeldungenErstellen(d, t, slot, text);
        // Moved only after the messages have been built from it.
        t.GelesenerText = std::move(text);
    }
    // With false the thread is released whatever Geparkt says.
    MakroFortsetzen(slot, false);

    ActivePlatform().Hinweis(std::wstring(L"Wiedergabe gestartet!") + kNeueZeilen + DateiNameOhneOrdner(datei), false);
    ActivePlatform().SperrlisteSenden();
    // Runs from the editor already have their fixed entry at the top of the list.
    if (!ausEditor) ZuletztGestartetEintragen(datei);
    return slot;
}

namespace {

// The slots a pause or resume by file addresses; false when the list must be shown instead.
bool AuswahlMoeglich(const std::wstring& datei) {
    if (ActivePlatform().ListeSichtbar()) return false;
    // Without a file name the choice is clear only if exactly one macro is active: with none or
    // two the list is shown. A given file name is enough whatever the number.
    return !(datei.empty() && AnzahlAktiveMakros() != 1);
}

}  // namespace

void WiedergabePausieren(const std::wstring& datei) {
    if (!AuswahlMoeglich(datei)) {
        WiedergabeListeAnzeigen();
        return;
    }
    const int slot = ErstesMakroPausieren(datei);
    if (slot >= 0)
        ActivePlatform().Hinweis(
            std::wstring(L"Wiedergabe pausiert!") + kNeueZeilen + DateiNameOhneOrdner(ThreadVon(slot)->Datei), false);
}

void WiedergabeFortsetzen(const std::wstring& datei) {
    if (!AuswahlMoeglich(datei)) {
        WiedergabeListeAnzeigen();
        return;
    }
    // With true, a macro that is not parked but waits for an event keeps waiting.
    const int slot = ErstesMakroFortsetzen(datei, true);
    if (slot >= 0)
        ActivePlatform().Hinweis(
            std::wstring(L"Wiedergabe fortgesetzt!") + kNeueZeilen + DateiNameOhneOrdner(ThreadVon(slot)->Datei),
            false);
}

void WiedergabeStoppen(const std::wstring& datei) {
    if (ActivePlatform().ListeSichtbar()) return;
    if (datei.empty() && AnzahlAktiveMakros() != 1) {
        WiedergabeListeAnzeigen();
        ActivePlatform().SperrlisteSenden();
        return;
    }
    int slot = -1;
    for (int i = 0; i < W().Anzahl(); ++i) {
        TMakroThread* t = ThreadVon(i);
        if (!t) continue;
        const bool aktiv = W().Slot(i)->StatusLesen() != 2;
        // Example: slot 0 holds an ended run of the file and slot 2 a running one. Slot 0 is noted
        // first, then slot 2 replaces it and ends the search.
        if (datei.empty() ? aktiv : DateiGleich(t->Datei, datei)) {
            // A running macro of that file goes before an ended one.
            if (slot < 0 || aktiv) slot = i;
            if (aktiv) break;
        }
    }
    if (slot >= 0) {
        // The stop request is made before the wake, so the macro meets it when it goes on.
        W().Slot(slot)->Thread->Beenden();
        BisZumEndeWecken(slot);
    }
    ActivePlatform().SperrlisteSenden();
}

void WiedergabeListeAnzeigen() {
    TPrg& prg = Prg();
    if (prg.Eingefroren) return;
    std::vector<std::wstring> aktiv, pausiert;
    for (int i = 0; i < W().Anzahl(); ++i) {
        TMakroDaten& d = *W().Slot(i);
        const uint8_t status = d.StatusLesen();
        if (status == 2) continue;
        // A stopped macro is on its way out (its last steps wait for the main thread): it is listed no
        // more and not halted on its way.
        if (d.Thread->Beendet()) continue;
        (status == 0 ? aktiv : pausiert).push_back(d.Thread->Datei);
        MakroAnhalten(i);
    }
    // The order matters: the halts above must be made while Eingefroren is still off, or they
    // would only be counted. The counters then start at 0 for what the user does in the list.
    for (int i = 0; i < W().Anzahl(); ++i) W().Slot(i)->Anforderungen = 0;
    prg.Eingefroren = true;
    // If the list can't be shown, the thaw follows at once, since otherwise the macros would stay
    // halted.
    if (!ActivePlatform().ListeZeigen(aktiv, pausiert)) WiedergabeListeGeschlossen();
}

namespace {

// The requests a slot counted while frozen, made now; the count starts again at 0.
void AnforderungenNachholen(int slot) {
    // The counter is a balance, so at most one of the two loops runs: 1 gives one halt, -2 gives
    // two resumes. Eingefroren must be off, or the calls would be counted again instead of carried
    // out.
    TMakroDaten& d = *W().Slot(slot);
    const int32_t n = d.Anforderungen;
    d.Anforderungen = 0;
    for (int32_t k = 0; k < n; ++k) MakroAnhalten(slot);
    for (int32_t k = 0; k > n; --k) MakroFortsetzen(slot, false);
}

}  // namespace

void WiedergabeListeGeschlossen() {
    Prg().Eingefroren = false;
    // All parked macros are woken first and the counts replayed in a second pass. The other way
    // round, the wake would withdraw the halts just replayed, and a macro paused in the list would
    // run on.
    for (int i = 0; i < W().Anzahl(); ++i) MakroFortsetzen(i, true);
    for (int i = 0; i < W().Anzahl(); ++i) AnforderungenNachholen(i);
}

void MakroStoppen(int slot) {
    TMakroThread* t = ThreadVon(slot);
    if (!t) return;
    t->Beenden();
    // The flag holds for the whole program; it is cleared here so that the following calls act on
    // the thread at once. A halt replayed from the counter does no harm, as the last call wakes
    // the macro until it no longer waits.
    Prg().Eingefroren = false;
    MakroFortsetzen(slot, true);
    AnforderungenNachholen(slot);
    BisZumEndeWecken(slot);
}

bool AlleMakrosBeenden() {
    Prg().Eingefroren = false;
    bool einer = false;
    for (int i = 0; i < W().Anzahl(); ++i) {
        if (!ThreadVon(i)) continue;
        // Read before the stop, because afterwards the macro may already have ended. The result
        // tells whether any macro was still running or paused.
        einer = einer || W().Slot(i)->StatusLesen() != 2;
        MakroStoppen(i);
    }
    return einer;
}

namespace {

// Resumes a paused macro in the list. While frozen nothing is counted: the thaw wakes the macro
// where it parked at a line boundary, and a macro that waits for an outside event goes on with that
// event. A counted resume replayed after the thaw would end such a wait without its event.
bool ListeFortsetzen(int slot) {
    TMakroDaten* d = W().Slot(slot);
    if (!d || !d->Thread) return false;
    SchreibSperre s(d->SyncStatus);
    if (d->Thread->Status != 1) return false;
    d->Thread->Status = 0;
    // Eingefroren may already be off, as MakroStoppen clears it; the macro is then resumed
    // directly if it is parked.
    if (!Prg().Eingefroren) MakroFortsetzen(slot, true);
    return true;
}

// Asks for the macro's debugger at its next line boundary. Nothing is counted: a replayed resume
// could release a stop that was just announced, or end a wait; FehlersucheWecken does what is needed.
bool ListeFehlersuche(int slot) {
    TMakroDaten* d = W().Slot(slot);
    if (!d || !d->Thread) return false;
    SchreibSperre s(d->SyncStatus);
    // A paused macro is accepted and keeps its Status.
    if (d->Thread->Status == 2) return false;
    d->Thread->Debug.Einzelschritt = 1;
    return true;
}

std::wstring Mit(const wchar_t* text, const std::wstring& pfad) {
    return std::wstring(text) + kNeueZeilen + DateiNameOhneOrdner(pfad);
}

}  // namespace

ListenErgebnis ListeAuswahlAktion(ListenAktion aktion, const std::wstring& pfad) {
    ListenErgebnis e;
    Platform& p = ActivePlatform();
    if (pfad.empty()) {
        p.Hinweis(L"Sie m\u00FCssen ein Makro ausw\u00E4hlen!", aktion == ListenAktion::Beenden);
        e.Schliessen = false;
        return e;
    }
    const int slot = MakroIndexSuchen(pfad);
    // The macro is no longer in the table: the default result goes back without a message.
    if (slot < 0) return e;
    switch (aktion) {
        case ListenAktion::Pausieren:
            if (MakroPausieren(slot)) p.Hinweis(Mit(L"Wiedergabe pausiert!", pfad), false);
            break;
        case ListenAktion::Fortsetzen:
            if (ListeFortsetzen(slot)) p.Hinweis(Mit(L"Wiedergabe fortgesetzt!", pfad), false);
            break;
        case ListenAktion::Beenden: MakroStoppen(slot); break;
        case ListenAktion::Fehlersuche:
            if (ListeFehlersuche(slot)) {
                p.DebugModusSetzen(true);
                // The slot is handed back instead of being woken here, since FehlersucheWecken
                // does nothing while Eingefroren is set.
                e.Fehlersuche.push_back(slot);
            }
            break;
    }
    return e;
}

ListenErgebnis ListeAlleAktion(ListenAktion aktion) {
    ListenErgebnis e;
    Platform& p = ActivePlatform();
    // Stopping needs no loop over the slots here, so this action never reaches the switch below;
    // its case there only completes the list.
    if (aktion == ListenAktion::Beenden) {
        if (AlleMakrosBeenden()) p.Hinweis(L"Alle Wiedergaben beendet!", false);
        e.Neuladen = false;
        return e;
    }
    int geaendert = 0;
    for (int i = 0; i < W().Anzahl(); ++i) {
        TMakroThread* t = ThreadVon(i);
        if (!t) continue;
        switch (aktion) {
            case ListenAktion::Pausieren:
                if (MakroPausieren(i)) {
                    ++geaendert;
                    p.Protokoll(L"Wiedergabe pausiert (" + t->Datei + L")");
                }
                break;
            case ListenAktion::Fortsetzen:
                if (ListeFortsetzen(i)) {
                    ++geaendert;
                    p.Protokoll(L"Wiedergabe fortgesetzt (" + t->Datei + L")");
                }
                break;
            case ListenAktion::Fehlersuche:
                if (ListeFehlersuche(i)) e.Fehlersuche.push_back(i);
                break;
            case ListenAktion::Beenden: break;
        }
    }
    if (!e.Fehlersuche.empty()) p.DebugModusSetzen(true);
    // Only pausing and resuming raise the counter, so the choice between two texts is enough. The
    // user gets one message for all, the protocol one line for each macro.
    if (geaendert > 0)
        p.Hinweis(aktion == ListenAktion::Pausieren ? L"Wiedergabe pausiert!" : L"Wiedergabe fortgesetzt!", false);
    return e;
}

void FehlersucheWecken(const std::vector<int>& slots) {
    if (Prg().Eingefroren) return;
    for (const int slot : slots) {
        TMakroDaten* d = W().Slot(slot);
        if (!d || !d->Thread || !MakroWartet(slot)) continue;
        bool ereignis;
        {
            LeseSperre s(d->SyncEreignis);
            const std::wstring& e = d->Thread->Erwartet.Ereignis;
            // Other waits are left alone. The result is kept in a variable so that SyncEreignis is
            // released before MakroFortsetzen takes SyncHalt.
            ereignis = e == L"Tastatur" || e == L"Maus" || e == L"Nachricht" || e == L"ScrollRad" ||
                       e == L"Zwischenablage";
        }
        // The woken wait withdraws itself and runs its line again, where the debugger stops it.
        if (ereignis) MakroFortsetzen(slot, false);
    }
}

void WiedergabePositionsmarke() {
    if (ActivePlatform().ListeSichtbar()) return;
    // Read once, so all macros get the same time.
    const std::wstring zeit = ActivePlatform().UhrzeitText();
    ActivePlatform().Hinweis(L"Positionsmarke: " + zeit, false);
    for (int i = 0; i < W().Anzahl(); ++i) {
        TMakroDaten& d = *W().Slot(i);
        if (!d.Thread) continue;
        TMakroThread& t = *d.Thread;
        SchreibSperre s(d.SyncPositionsmarken);
        int32_t zeile;
        {
            LeseSperre z(d.SyncZeile);
            zeile = t.AktuelleZeile;
        }
        // Numbers start at 1 for each macro. The write lock is held from reading the size to
        // adding the mark, so no two marks get the same number: after two marks the next one is 3.
        const size_t nummer = t.Positionsmarken.size() + 1;
        t.Positionsmarken.push_back(
            {L"Wiedergabe_Positionsmarke(" + std::to_wstring(nummer) + L"): " + zeit + L"\u0081", zeile});
    }
}

}  // namespace tx::interpreter
