#pragma once

#include <cstdint>
#include <functional>

namespace tx::common {

// Millisecond clock and the waits built on it.
//
// The waits take the clock as a parameter so that tests can drive them with a
// clock of their own; the program uses SystemClock().

class Clock {
public:
    virtual ~Clock() = default;
    virtual int64_t NowMs() = 0;  // milliseconds from an arbitrary start
    // The same clock in microseconds, where it has them; the waits use it so
    // that they never end early because of rounding to whole milliseconds.
    virtual int64_t NowUs() { return NowMs() * 1000; }
    virtual void SleepMs(int64_t ms) = 0;  // gives the processor away for about ms
};

// The high-resolution clock of the machine (on Windows the performance counter,
// read through MillisekundenZaehler).
Clock& SystemClock();

// Milliseconds of the performance counter, 0 when it cannot be read.
int64_t MillisekundenZaehler();

// counter / round(frequency / 1000), rounded; 0 when the frequency gives less
// than one count per millisecond or the counter is negative.
int64_t ZaehlerInMillisekunden(int64_t counter, int64_t frequency);

// A stop request; empty means "never".
using StopRequest = std::function<bool()>;

// The interpreter's wait: sleeps in 10 ms steps while more than 30 ms remain,
// then spins until ms have passed. Returns at the next step once stop() is
// true. True, or false when a fault occurred.
bool PraeziseWarten(int64_t ms, Clock& clock, const StopRequest& stop = {});

// The wait of the main thread: like PraeziseWarten, but after every step it
// lets pump() process pending messages. pump() returns false when it met the
// end of the message loop; the wait then ends early. True, or false when a
// fault occurred.
bool WartenMitNachrichten(int64_t ms, Clock& clock, const std::function<bool()>& pump, const StopRequest& stop = {});

// MillisekundenWarten on the real clock, processing the calling thread's messages
// (Windows). A WM_QUIT met while waiting ends the wait and is posted again so that
// the message loop sees it. Natively there are no messages: a plain wait. Ends early
// once stop() is true.
bool MillisekundenWarten(int64_t ms, const StopRequest& stop = {});

}  // namespace tx::common
