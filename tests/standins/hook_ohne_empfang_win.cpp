// Stands in for the input-hook library with every export, but another receiver is always registered:
// SetReceiver answers false, as after a run that did not end properly.
#include <windows.h>

extern "C" {
void WINAPI StartWatching(int) {}
void WINAPI StopWatching(int) {}
void WINAPI StopAll() {}
BOOLEAN WINAPI StillWatching() { return 0; }
BOOLEAN WINAPI SetReceiver(HWND fenster) { return fenster ? 0 : 1; }
HWND WINAPI GetReceiver() { return nullptr; }
}
