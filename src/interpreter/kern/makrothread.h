// The interpreter thread of one running macro (TMakroThread) and its slot in
// the table of running macros (TMakroDaten).
#pragma once

#include <array>
#include <atomic>
#include <functional>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "common/parkgate.h"
#include "interpreter/befehle/befehle.h"
#include "interpreter/fenster/detailsuche.h"
#include "interpreter/kern/erwartetes_ereignis.h"
#include "interpreter/kern/prg.h"
#include "interpreter/kern/quelltext.h"
#include "interpreter/kern/sync.h"
#include "interpreter/werte/variablen.h"

namespace tx::interpreter {

class TMakroThread;

struct TMakroText {
    int32_t Nummer = 0;
    std::wstring Name;
    std::wstring Inhalt;  // lines joined with CRLF
};
using TMakroTexte = std::vector<TMakroText>;

struct TPositionsMarke {
    std::wstring Text;
    int32_t Zeile = 0;
};
using TPositionsMarken = std::vector<TPositionsMarke>;

struct MakroNachricht {
    std::wstring Name;
    uint32_t ID = 0;
};
using TMakroNachrichten = std::vector<MakroNachricht>;

// Name and window of one run-time message window of the macro.
struct TMakroMeldungInfo {
    std::wstring Name;
    intptr_t Fenster = 0;
};

// One run-time message window of a running macro, kept in its slot.
struct TMakroMeldung {
    intptr_t Fenster = 0;
    std::wstring Name;
    std::wstring ElementText;
};

struct TWiedergabeBlock {
    std::wstring Name;
    std::vector<int32_t> Ruecksprung;
    int32_t Beginn = -1;
    int32_t Ende = -1;
};

struct TWiederholungen {
    std::wstring Art;  // "Intervall", "DatumZeit", "Anzahl", "BisVariable"; empty = free
    int64_t EndeMs = 0;
    double EndeZeit = 0;  // date-time as days since 30.12.1899
    int32_t Anzahl = 0;
    std::wstring Wert1;
    std::wstring Wert2;
    int32_t Kopf = -1;
    int32_t Koerper = -1;
    int32_t Ende = -1;
};

// The debugger's state of a macro thread.
struct DebugZustand {
    uint8_t DebugModus = 0;                 // [SyncDebug] breakpoints are honoured
    std::wstring Haltepunkte;               // breakpoint lines, each between commas: ",3,17,"; the thread's own, and
                                            // the debugger window's while the thread is parked at a stop
    std::atomic<uint8_t> Einzelschritt{0};  // a stop at the next line boundary was asked for (atomic)
    std::wstring DebugQuelltext;            // the source handed to the debugger window at a stop
    int32_t DebugSprungziel = -1;           // the line the debugger chose to go on at; -1 none
    // Set by the thread before it announces a stop to its debugger window, cleared by the window's
    // close before it resumes the thread, and by the thread when it wakes. The window acts on a stop
    // only while it is set, and writes Haltepunkte and DebugSprungziel only then (the thread is held).
    std::atomic<bool> StoppAngekuendigt{false};
};

// One slot of the table of running macros. Lives from its first use to the end
// of the program; reused once its thread has ended.
class TMakroDaten {
public:
    // The eleven locks, in their fixed order.
    common::ReadWriteLock SyncVariablen;
    common::ReadWriteLock SyncZeile;
    common::ReadWriteLock SyncEreignis;
    common::ReadWriteLock SyncStatus;
    common::ReadWriteLock SyncPositionsmarken;
    common::ReadWriteLock SyncAufnahme;
    common::ReadWriteLock SyncNachrichten;
    common::ReadWriteLock SyncHalt;
    common::ReadWriteLock SyncAngehalten;
    common::ReadWriteLock SyncErgebnis;
    common::ReadWriteLock SyncDebug;

    std::vector<TMakroMeldung> Meldungen;  // main thread only
    intptr_t MakroFormular = 0;            // hidden macro window; main thread only
    intptr_t DebugFormular = 0;            // debugger window; main thread only
    int32_t Anforderungen = 0;             // pause (+1) / resume (-1) requests while frozen; main thread only
    // Replaced by the main thread under the table's TabelleSync (write side).
    std::unique_ptr<TMakroThread> Thread;

    // Status of the slot's thread, read under SyncStatus; 2 when the slot has no thread.
    uint8_t StatusLesen();
    void StatusSetzen(uint8_t status);
};

class Platform;

// What a source line yields for its bodies, worked out when the line runs
// again and kept with it: its time code, its arguments as the separator split
// them, and for each argument the variable it names. A line that runs once (most
// lines of most macros) keeps nothing: keeping would cost it more than it saves.
struct GemerkteZeile {
    std::wstring Text;  // the line as its bodies get it, copied once
    bool ZeitcodeGelesen = false;
    std::optional<int32_t> Zeitcode;
    wchar_t Trenner = 0;  // the separator Teile were split at; 0 not split yet
    std::vector<std::wstring> Teile;
    std::vector<int32_t> Variable;  // per argument: its index in Variablen, -1 none
};

class TMakroThread {
public:
    explicit TMakroThread(TMakroDaten& daten);
    ~TMakroThread();
    TMakroThread(const TMakroThread&) = delete;
    TMakroThread& operator=(const TMakroThread&) = delete;

    TMakroDaten& Daten;  // the slot this thread belongs to

    // --- source and position (the thread's own) ---
    QuelltextZeilen Quelltext;  // the source lines, then "Abschluss"
    uint8_t LadeFehler = 0;
    int32_t Zeile = 0;
    int32_t LetzteZeile = 0;
    int32_t Sprungziel = -1;
    // [SyncZeile] for its readers; the thread stores it once per line without
    // taking the lock, which the atomic makes safe for a single value.
    std::atomic<int32_t> AktuelleZeile{0};
    int64_t Restwartezeit = 0;
    uint8_t ZeileWiederholen = 0;
    uint8_t ZeileErneut = 0;
    SuchZustand Suche;  // the detailed window search over several passes
    std::vector<int32_t> PositionsStapel;
    std::vector<TWiedergabeBlock> Bloecke;
    std::vector<TWiederholungen> Schleifen;
    TMakroTexte Texte;

    // --- identity and start data, set before the thread runs ---
    std::wstring Datei;
    // The macro file's text as MakroStarten read it for the designed messages;
    // loading takes it instead of reading the file a second time.
    std::optional<std::wstring> GelesenerText;
    int32_t Slot = -1;
    std::wstring StartParameter;
    std::wstring Aufrufer;
    uint8_t MausRelativ = 0;
    uint8_t Beschleunigen = 0;
    DebugZustand Debug;    // breakpoints, single steps and the debugger window's source
    TAufnahme Aufnahme;    // [SyncAufnahme]
    double StartZeit = 0;  // date-time when Execute began
    int64_t StartMs = 0;

    // --- windows the thread talks to ---
    intptr_t MakroFenster = 0;
    intptr_t DebugFenster = 0;
    std::vector<TMakroMeldungInfo> Meldungsfenster;
    intptr_t DialogFenster = 0;
    intptr_t AddonFenster = 0;
    intptr_t BrowserFenster = 0;
    int32_t RelativX = 0;  // reference of relative mouse positions
    int32_t RelativY = 0;
    bool RelativGesetzt = false;
    // The mouse position and the focused window at a debugger stop, given back when the macro goes on.
    int32_t GemerkteMausX = 0;
    int32_t GemerkteMausY = 0;
    intptr_t GemerkterFokus = 0;

    // --- shared state ---
    std::vector<TVariable> Variablen;          // [SyncVariablen]
    TMakroNachrichten Nachrichten;             // [SyncNachrichten]
    TPositionsMarken Positionsmarken;          // [SyncPositionsmarken]
    uint8_t Status = 0;                        // [SyncStatus] 0 running, 1 paused, 2 ended
    uint8_t HalteAnforderung = 0;              // [SyncHalt]
    uint8_t Geparkt = 0;                       // [SyncHalt]
    uint8_t Angehalten = 0;                    // [SyncAngehalten]
    std::array<uint8_t, 6> GehalteneTasten{};  // l/r Shift, l/r Strg, l/r Alt held down
    std::wstring DateiSuchergebnis;            // [SyncErgebnis]

    ErwartetesEreignis Erwartet;  // [SyncEreignis] the awaited event and its parameters

    // --- thread body ---
    // The whole run: loading, the loop, the end of the macro. Called on the
    // interpreter thread (or directly by tests).
    void Execute();
    void Laden();
    void Schleife();
    void EndeAusfuehren();

    // Pre-delay protocol; true: the body returns and the line runs again.
    bool ZeilenVerzoegerung(int64_t millisekunden);
    // Waits on the clock; returns at once when asked to terminate.
    bool PraeziseWarten(int64_t millisekunden);
    // Resolves one split argument: «leer», a declared variable, or literal text.
    std::wstring ParameterWert(const std::wstring& argument);
    std::wstring BefehlsName(int zeile) const;
    void NachrichtRegistrieren(const std::wstring& name);
    void AbschlussAusfuehren();

    // --- parking ---
    // The thread parks itself until resumed by ThreadFortsetzen or asked to
    // terminate. A wait for an outside event calls AnhaltenVorbereiten before
    // it publishes Ereignis, so that an event that arrives before the thread
    // has parked still wakes it.
    void AnhaltenVorbereiten();
    void ThreadAnhalten();
    // Main thread: starts the thread the first time, later wakes it when it
    // parks or is about to park; a running thread is not affected.
    void ThreadFortsetzen();

    // Asks the thread to terminate; wakes it when it is parked.
    void Beenden();
    bool Beendet() const { return beenden_.load(std::memory_order_relaxed); }
    bool Laeuft() const { return thread_.joinable(); }
    // Waits until the thread's body has returned (never from the thread itself).
    void Verbinden();

    // The kept pieces of the line whose body runs now, when `zeile` is the text
    // the loop handed to that body; nullptr for any other text.
    GemerkteZeile* GemerktFuer(const std::wstring& zeile) {
        return laufend_ && &zeile == &laufend_->Text ? laufend_ : nullptr;
    }
    // Looks up the variables the kept arguments name (after a split).
    void VariablenMerken(GemerkteZeile& gemerkt);

    // --- variable store ---
    // A name that is one of the kept arguments of the running line is found by
    // the index kept with it; any other name by its text.
    int VariablenIndex(const std::wstring& name);
    bool VariableExistiert(const std::wstring& name) { return VariablenIndex(name) != -1; }
    std::wstring VariablenFeldLesen(const std::wstring& name, const std::wstring& feld);
    bool VariableSetzen(const TVariable& variable);
    // Stores a value with an empty picture and default window data, in place.
    // Not to be called inside a write section of SyncVariablen.
    bool VariableWertSetzen(const std::wstring& name, std::wstring wert);
    void VariableKopieren(const std::wstring& quelle, const std::wstring& ziel, const std::wstring& feld);

    // The platform this thread uses (the active one when it started, unless a test set another).
    Platform* Seam = nullptr;
    // The command set the lines are dispatched by (the program's unless a test
    // set another before the start).
    const Befehlssatz* Befehle = nullptr;
    // When set, runs each dispatched line in place of calling its body directly
    // (tests record the passes through it).
    std::function<void(TMakroThread& t, int zeile, Befehlskoerper koerper)> Verteiler;

    // Per-line data worked out once, at the line's first execution; room for it
    // is made as the loop reaches the lines.
    struct ZeilenInfo {
        bool Ermittelt = false;   // the fields below hold the line's data
        int16_t Befehl = -1;      // dispatch row, -1 none
        bool Uebergehen = false;  // commented out, deactivated or comment-block line
        bool EndeZeile = false;   // empty name and begins with "end"
        int32_t Gemerkt = -1;     // its kept pieces in gemerkt_; -1 not run yet, -2 run once
    };
    std::vector<ZeilenInfo> Zeilen;

private:
    int VariablenIndexOhneSperre(const std::wstring& name) const;
    // The index kept for a name that is one of the running line's kept arguments; -2 when it is none.
    int GemerkterIndex(const std::wstring& name) const;
    bool HaltepunktAuf(int zeile) const;
    // Makes room in Zeilen up to the line (the closing line's data is known from loading).
    void ZeilenPlatz(int zeile);
    ZeilenInfo abschluss_;
    void ZustandMerken(int zeile, int anzeigeZeile);

    std::wstring zeilenText_;  // the line being dispatched, when it keeps nothing
    // The kept pieces of the lines run so far (a deque: what a body holds stays in place).
    std::deque<GemerkteZeile> gemerkt_;
    GemerkteZeile* laufend_ = nullptr;  // those of the line whose body runs now
    // Per variable: picture and window data at their defaults as VariableWertSetzen left them. Valid
    // while SyncVariablen's write count is still `eigenerStand_`, the count after this thread's last
    // VariableWertSetzen: any other write since may have changed them.
    std::vector<uint8_t> facettenStandard_;
    uint32_t eigenerStand_ = 0;
    std::thread thread_;
    bool gestartet_ = false;
    std::atomic<bool> beenden_{false};
    common::ParkGate tor_;
};

// Shortens the time codes of the command lines of the source section (quick playback).
std::vector<std::wstring> ZeitcodesBeschleunigen(const std::vector<std::wstring>& zeilen);

// Whether a macro text holds a section header line ("[QuellCode<]", "[Variablen<]", …). A text
// without any is played and accelerated as if all its lines were the source section.
bool MakroHatAbschnitte(std::wstring_view text);

// Reads a line's time code (the ten characters after "["); nullopt when it is no 32-bit integer.
std::optional<int32_t> ZeitcodeLesen(const std::wstring& zeile);

}  // namespace tx::interpreter
