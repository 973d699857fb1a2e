// The outside event a macro thread waits for, with its parameters. The thread publishes it before it
// parks; the main thread (the macro window, a message window being hidden, the input hook handlers)
// reads it, empties Ereignis when the event came and resumes the thread. Every field is guarded by
// the slot's SyncEreignis: read and written only under that lock.
#pragma once

#include <cstdint>
#include <string>

namespace tx::interpreter {

struct ErwartetesEreignis {
    std::wstring Ereignis;  // empty: nothing is awaited
    // Pause_Tastatur, Pause_Maus, Pause_ScrollRad: key or button, state, position and modifiers.
    std::wstring ErwarteteTaste;
    std::wstring ErwarteterStatus;
    int32_t ErwarteterCode = 0;
    int32_t ErwartetX = 0;
    int32_t ErwartetY = 0;
    std::wstring VergleichX;
    std::wstring VergleichY;
    bool ErwartetShift = false;
    bool ErwartetStrg = false;
    bool ErwartetAlt = false;
    bool EingabeSperren = false;
    // The variables that get the key (or button) and the state.
    std::wstring ErgebnisTaste;
    std::wstring ErgebnisStatus;
    // Pause_Nachricht and the companion programs' announcements: the message and its parameters.
    uint32_t ErwarteteNachrichtID = 0;
    std::wstring NachrichtParameter1;
    std::wstring NachrichtParameter2;
    bool Parameter1Ignorieren = false;
    bool Parameter2Ignorieren = false;
    bool Parameter1Vergleichen = false;
    bool Parameter2Vergleichen = false;
    // Pause_Zwischenablage: the result variable and when the wait began.
    intptr_t ZwischenablageNachfolger = 0;
    std::wstring ErgebnisVariable;
    int64_t WarteBeginn = 0;
    // Web requests: the command whose reply is awaited, and how many replies to click requests (sent
    // without waiting) are still to come.
    std::wstring ErwarteterWebBefehl;
    int32_t OffeneKlickAntworten = 0;
};

}  // namespace tx::interpreter
