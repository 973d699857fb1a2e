// The program's global state record: folders, hotkeys, recording and playback
// settings, the table of running macros, the lock list and the registered
// message identifiers. One instance lives for the whole run (Prg()).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <shared_mutex>
#include <string>
#include <vector>

#include "interpreter/kern/sync.h"

namespace tx::interpreter {

class TMakroDaten;

struct TDirs {
    std::wstring Programm;      // program folder, with trailing backslash
    std::wstring Temp;          // work folder "Temp\"
    std::wstring Addons;        // "Addons\"
    std::wstring Hilfe;         // "Hilfe\"
    std::wstring Kontext;       // "Hilfe\Kontext\"
    std::wstring SchnellStart;  // "SchnellStart\"

    // Fills all six from the program folder (a trailing backslash is added when missing).
    void Setzen(const std::wstring& programmOrdner);
};

struct THotKey {
    std::wstring Bezeichnung;  // display text
    int32_t Code = -2;         // virtual-key code; -2 none, 0 cleared by the user
    uint8_t Shift = 0;
    uint8_t Strg = 0;
    uint8_t Alt = 0;
};

// The twelve program hotkeys in their fixed order.
enum HotKeyIndex : int {
    HK_SchnelleAufnahme = 0,
    HK_AufnahmeStarten,
    HK_AufnahmePausieren,
    HK_AufnahmeStoppen,
    HK_AufnahmePositionsmarke,
    HK_SchnelleWiedergabe,
    HK_WiedergabeStarten,
    HK_WiedergabePausieren,
    HK_WiedergabeStoppen,
    HK_WiedergabePositionsmarke,
    HK_EditorOeffnen,
    HK_SchnellstartAnzeigen,
    HK_Anzahl
};

struct THotKeys {
    std::array<THotKey, HK_Anzahl> Tasten{};
    bool Aktiviert = true;  // common switch of all program hotkeys

    THotKey& operator[](int i) { return Tasten[static_cast<size_t>(i)]; }
    const THotKey& operator[](int i) const { return Tasten[static_cast<size_t>(i)]; }
};

// One recording: the user's (in TPrg) or a macro's own (in TMakroThread).
struct TAufnahme {
    uint8_t AufnahmeStatus = 2;  // 0 recording, 1 paused, 2 none
    uint8_t RecTastatur = 0;
    uint8_t RecMausklick = 0;
    uint8_t RecMausbewegung = 0;
    uint8_t RecMausNurMitTaste = 0;
    int32_t MarkenZaehler = 0;
    int64_t AnzahlZeilen = 0;
    std::wstring Zieldatei;
    std::wstring Aufzeichnung;
    std::wstring HotkeySpur;
    int64_t LetzteEreigniszeit = 0;
    int64_t PausenVorlauf = 0;
    uint8_t IstSchnelleAufnahme = 0;
    uint8_t KeineWiederholung = 0;
    uint8_t KeineWiederholungShift = 0;
    uint8_t AufnahmeWaehrendWiedergabe = 0;
    uint8_t StoppAngefordert = 0;
};

// One lock-list entry.
struct TSperrInfo {
    int32_t Code = 0;   // virtual key, or mouse button 1 left, 2 middle, 3 right, 254 any
    uint8_t Unten = 0;  // 1 press, 0 release
    uint8_t Shift = 0;
    uint8_t Strg = 0;
    uint8_t Alt = 0;
    uint8_t Aktiv = 0;
    std::wstring Datei;  // owning macro file
};

struct TVorbereiteteWiedergabe {
    std::wstring Vorgang;
    std::wstring Datei;
    std::wstring Parameter;
    uint8_t Relativ = 0;
    std::wstring Zusatztext;
    int32_t Taste = 0;
    std::array<int32_t, 6> Umschalttasten{};
};

// One place of the key history.
struct TTastenVerlaufEintrag {
    int32_t Code = 0;
    uint8_t Gedrueckt = 0;
};

// One place of the mouse history; Taste 0 for a move, 1 left, 2 middle, 3 right.
struct TMausVerlaufEintrag {
    int32_t Taste = 0;
    int32_t X = 0;
    int32_t Y = 0;
    uint8_t Gedrueckt = 0;
};

// A history of the last 100 events, place 0 the newest.
template <class T>
struct TVerlauf {
    std::array<T, 100> Plaetze{};
    void Eintragen(const T& e) {
        for (size_t i = Plaetze.size() - 1; i > 0; --i) Plaetze[i] = Plaetze[i - 1];
        Plaetze[0] = e;
    }
    void Leeren() { Plaetze.fill(T{}); }
    const T& operator[](size_t i) const { return Plaetze[i]; }
};

struct THilfe {
    std::wstring Thema;
    std::wstring Seitenname;
    std::wstring Verweis;
    std::wstring Datei;
};

struct TProtokoll {
    std::wstring Datei;
    bool DirektSchreiben = false;
    bool Aktiv = false;
    std::wstring Speicher;
};

struct EditorEinstellungen {
    std::wstring Trennzeichen = L"\u201A";  // argument separator
};

// Registered window message identifiers, in their slot order (slot 12 stays 0).
enum NachrichtSlot : int {
    MSG_KXHotKeys = 1,
    MSG_SperrListe = 2,
    MSG_IsLastSentKey = 3,
    MSG_IsLastSentKeyDelete = 4,
    MSG_SetLastSentKey = 5,
    MSG_KXDialogInit = 6,
    MSG_KXAddonInit = 7,
    MSG_KXWebInit = 8,
    MSG_KXEinfrieren = 9,
    MSG_KXAuftauen = 10,
    MSG_KXDebugFenster = 11,
    MSG_PauseFensterHook = 13,
};

// Playback state with the table of running macros.
//
// Slots are never removed and each lives at a fixed address, so a pointer
// taken from Slot() stays valid for the whole run. The table itself only
// grows, under TabelleSync; readers on other threads take the read side.
struct TWiedergabe {
    bool WiedergabeWaehrendAufnahme = false;
    bool DebugModus = false;     // setting: play macros in debug mode
    bool Beschleunigen = false;  // check box "Beschleunigen" of the playback window
    bool Relativ = false;        // check box of the playback window (quick playback)
    std::vector<std::wstring> ZuletztGestartet{L"Test aus Editor"};  // recent-start list

    int Anzahl() const;
    TMakroDaten* Slot(int index) const;  // nullptr outside the table
    // Appends a new slot (main thread only) and returns its index.
    int Anhaengen();

    mutable std::shared_mutex TabelleSync;
    std::vector<std::unique_ptr<TMakroDaten>> Makros;  // [TabelleSync]

    TWiedergabe();
    ~TWiedergabe();
    TWiedergabe(const TWiedergabe&) = delete;
    TWiedergabe& operator=(const TWiedergabe&) = delete;
};

struct TPrg {
    uint8_t ProgrammStatus = 0;  // 0 creating windows, 1 ready, 2 closing
    uint8_t Sprache = 0;         // 0 German
    TDirs Dirs;
    std::wstring HookDll;
    std::wstring Dateiendung = L"kx2";  // macro file extension without dot
    std::wstring ProgrammVersion = L"1.34";
    EditorEinstellungen Editor;
    std::array<std::wstring, 5> WahrWoerter{L"Ja", L"1", L"True", L"Richtig", L"Wahr"};
    std::array<std::wstring, 5> FalschWoerter{L"Nein", L"0", L"False", L"Falsch", L"Unwahr"};
    std::array<uint32_t, 14> Nachrichten{};  // index = NachrichtSlot

    THotKeys HotKeys;
    THilfe Hilfe;
    TProtokoll Protokoll;
    TAufnahme Aufnahme;  // the user recording
    TWiedergabe Wiedergabe;
    bool Eingefroren = false;  // running macros frozen while their list is shown

    bool HinweiseAufnahme = true;
    bool HinweiseWiedergabe = true;
    bool HinweiseFehlerImmer = true;

    // Lock list and pressed keys, each with its own reader/writer lock.
    common::ReadWriteLock SperrSync;
    std::vector<TSperrInfo> SperrEintraege;  // [SperrSync]
    uint8_t SperrlisteAusgesetzt = 0;
    intptr_t SperrlisteFenster = 0;
    common::ReadWriteLock TastenSync;
    std::wstring GedrueckteTasten;  // [TastenSync]
    std::wstring IgnorierteTasten;  // main thread only
    TVerlauf<TTastenVerlaufEintrag> TastenVerlauf;  // main thread only
    TVerlauf<TMausVerlaufEintrag> MausVerlauf;      // main thread only

    std::vector<TVorbereiteteWiedergabe> VorbereiteteWiedergaben;
    int AktuellesTraySymbol = 0;
    bool TastaturHookAktiv = false;
    bool MausHookAktiv = false;
};

// The one global state record.
TPrg& Prg();

}  // namespace tx::interpreter
