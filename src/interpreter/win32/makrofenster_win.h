// The hidden macro window of a running macro: its window procedure and the
// message the interpreter thread uses to have it watch the clipboard.
#pragma once

#include <windows.h>

#include <string>

namespace tx::interpreter {

LRESULT CALLBACK MakroFensterProzedur(HWND fenster, UINT nachricht, WPARAM wParam, LPARAM lParam);

// Gives a freshly created macro window its macro file and an empty list of
// received texts.
void MakroFensterEinrichten(HWND fenster, const std::wstring& datei);

// wParam 1: begin watching the clipboard for a waiting macro; 0: stop.
inline constexpr UINT kMakroFensterZwischenablage = WM_APP + 0x120;

// A companion program the macro started, to be watched by its macro window.
struct BegleiterProzess {
    HANDLE Prozess;  // the window owns it once the send returns 1
    std::wstring Pfad;
};
// Sent with wParam the Begleitprogramm and lParam a BegleiterProzess*: the window watches the
// process in place of an earlier one of that program. 1 when the window took the handle.
inline constexpr UINT kMakroFensterBegleiter = WM_APP + 0x121;

}  // namespace tx::interpreter
