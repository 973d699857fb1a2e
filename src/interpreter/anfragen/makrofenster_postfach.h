// The mailbox of a macro window: what the window does with a received text,
// a registered message or a clipboard change, decided without touching a
// window, a lock or the variable store.
//
// The window asks the mailbox with the thread's awaited event while it holds
// the slot's event lock, writes back what the answer clears, releases the lock
// and only then stores variables, reads the clipboard or resumes the thread.
// No lock is held across a store, a clipboard call or a send.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "interpreter/kern/erwartetes_ereignis.h"
#include "interpreter/werte/variablen.h"

namespace tx::interpreter {

// One received text, as the macro's Makro_Nachricht queries see it.
struct TEmpfNachrichten {
    std::wstring ID;
    std::wstring Text;
    std::wstring DatumZeit;
};

struct VariablenWert {
    std::wstring Variable;
    std::wstring Wert;
    bool operator==(const VariablenWert&) const = default;
};

enum class WiedergabeArt { Keine, Starten, Pausieren, Fortsetzen, Stoppen };

// A playback request carried by a protocol text.
struct WiedergabeAnforderung {
    WiedergabeArt Art = WiedergabeArt::Keine;
    std::wstring Datei;
    std::wstring Parameter;
    bool Relativ = false;
    std::wstring Aufrufer;
};

// Which companion program announced its window.
enum class Begleitprogramm { Keiner, Dialog, Addon, Browser };

// What the window is to do after a text or a message.
struct PostfachErgebnis {
    bool Protokollieren = false;  // write the text to the program log
    bool WarteEnde = false;       // empty Ereignis
    bool Fortsetzen = false;      // resume the thread: it is parked on what ended
    bool KlickAntwort = false;    // one outstanding click reply arrived
    std::vector<VariablenWert> Speichern;
    std::optional<std::wstring> BildDatei;                // Web_Bild: picture of Speichern[0] from this file
    std::optional<std::wstring> DateiSuchergebnis;        // the dialog program's internal file search
    Begleitprogramm Begleiter = Begleitprogramm::Keiner;  // announced window in BegleiterFenster
    intptr_t BegleiterFenster = 0;
    WiedergabeAnforderung Wiedergabe;
    bool Abfrage = false;  // a query: its answer is Speichern[0], nothing else happens
};

// The mailbox of one macro window; lives on the main thread with the window.
class MakroPostfach {
public:
    // A WM_COPYDATA text: dwData, the text read within cbData, and the date and
    // time of receipt as the list shows it.
    PostfachErgebnis TextEmpfangen(uint32_t id, const std::wstring& text, const ErwartetesEreignis& warten,
                                   const std::wstring& datumZeit);

    // Any other message of the window. `registriert`: the message number is one
    // of the macro's registered messages (the caller looked it up).
    static PostfachErgebnis NachrichtEmpfangen(uint32_t nachricht, int32_t wParam, int32_t lParam,
                                               intptr_t wParamFenster, bool registriert,
                                               const ErwartetesEreignis& warten);

    // A clipboard change at the given clock time ends a clipboard wait once
    // 50 ms have passed since the wait began (joining the chain itself notifies).
    static bool ZwischenablageWarteEnde(const ErwartetesEreignis& warten, int64_t jetzt);

    // The answer to a query "Makro_Nachricht_Abfragen": kind and argument.
    std::wstring Abfragen(const std::wstring& art, const std::wstring& argument) const;

    const std::vector<TEmpfNachrichten>& Empfangsliste() const { return liste_; }

private:
    std::vector<TEmpfNachrichten> liste_;
};

// The variable records an answer stores: each value with an empty picture and
// default window data; a Web_Bild reply's variable also gets the picture of
// BildDatei, which stays empty when the file cannot be read or holds no picture.
// Reads that file: call it with no lock held.
std::vector<TVariable> ZuSpeicherndeVariablen(const PostfachErgebnis& ergebnis);

inline constexpr uint32_t kProtokollLogID = 99999u;

}  // namespace tx::interpreter
