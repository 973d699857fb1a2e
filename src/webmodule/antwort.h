#pragma once
// The reply to the macro window and its sender. A reply goes out when its command ran, unless it
// waits for a page: then the sender looks every 100 ms whether the page is completely loaded or gone,
// counting the wait down by the tick, and sends it when either holds or the wait has run out.
//
// A reply is sent once and never replaced: a new reply sends a pending one first, so the macro gets
// one reply per request, in order.

#include <cstdint>
#include <string>

#include "webmodule/seitenliste.h"

namespace tx::webmodule {

// "KXWeb_Ergebnis" CR LF; with a variable followed by the command, the result made one line with
// "¬¤" and the variable, each line ending with CR LF.
std::wstring ErgebnisText(const std::wstring& befehl, const std::wstring& ergebnis, const std::wstring& variable);

// The reply of the last command until it is sent.
struct TErgebnis {
    SeitenId Seite = 0;  // the page the reply waits for, 0: none
    std::wstring Befehl;
    std::wstring Text;
    // Milliseconds the reply may still wait for its page; -1: it does not wait. Set by the command
    // before the reply is prepared, set to 0 by a page's completion.
    int64_t RestWarten = -1;
};

enum class SeitenStand { Weg, Laedt, Geladen };

// What the sender needs of the module.
class AntwortUmgebung {
public:
    virtual ~AntwortUmgebung() = default;
    virtual SeitenStand Stand(SeitenId seite) = 0;
    // The reply to the macro window; may throw.
    virtual void Senden(const std::wstring& text) = 0;
    // Right after a reply went out (the next request may run).
    virtual void Abgeschickt() {}
    // The dialog a dialog command shows after its reply; may throw.
    virtual void DialogZeigen(SeitenId seite, const std::wstring& befehl) = 0;
    // The page's time-out label.
    virtual void TimeOutZeigen(SeitenId seite, const std::wstring& text) = 0;
    // The next tick, kTakt ms from now.
    virtual void TickPlanen() = 0;
};

class AntwortSender {
public:
    static constexpr int64_t kTakt = 100;

    explicit AntwortSender(AntwortUmgebung& umgebung) : u_(umgebung) {}

    TErgebnis& Ergebnis() { return ergebnis_; }
    bool Offen() const { return offen_; }

    // ErgebnisVorbereiten: a reply still pending goes out first. The new reply goes out at once when
    // it does not wait or its page is gone or complete; otherwise the ticks look after it.
    void Vorbereiten(SeitenId seite, const std::wstring& befehl, const std::wstring& ergebnis,
                     const std::wstring& variable);
    // One tick of timerErgebnis.
    void Tick();

private:
    // Runs the check of a tick; `zaehlen` counts the wait down when it goes on.
    void Pruefen(bool zaehlen);
    void Abschicken();

    AntwortUmgebung& u_;
    TErgebnis ergebnis_;
    bool offen_ = false;
};

// Dialog commands whose dialog opens after the reply.
bool IstDialogBefehl(const std::wstring& befehl);

}  // namespace tx::webmodule
