// Hands the lock-list text to the lock-list program.
#pragma once

#include <cstdint>

namespace tx::shell {

// Builds the lock-list text and hands it to the lock-list program. From any thread: other threads hand
// the send to the main thread. Never waits for the lock-list program to start.
void SperrlisteSenden(intptr_t fenster);
// Main thread, a while after a send that did not reach the lock-list program (not started yet, or it did
// not take the list in time): sends the list again, with the window of a send that was not taken.
void SperrlisteNochmalSenden();
// Main thread, now and then while the program runs: when the lock-list program that got the list is gone
// (ended from outside, or an earlier one that was closing when this program started, which made the one
// started for this program give way), sends the list again, which starts the program anew.
void SperrlisteUeberwachen();
// While one lives (main thread), SperrlisteSenden only marks the list; the last one to end sends it
// once. The input handlers decide without sending to another process.
class SperrlisteAufschub {
public:
    SperrlisteAufschub();
    ~SperrlisteAufschub();
    SperrlisteAufschub(const SperrlisteAufschub&) = delete;
    SperrlisteAufschub& operator=(const SperrlisteAufschub&) = delete;
};

// Starts the lock-list program hidden, at most once every few seconds when called through
// SperrlisteSenden.
void SperrlisteProgrammStarten();

}  // namespace tx::shell
