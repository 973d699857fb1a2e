#pragma once
#include <chrono>
#include <string>

namespace tx::test {

// The build's program folder (Tavolex_II.exe, KXBrowser.exe, companions). In the Windows build it is
// given as a Windows path (Wine maps the host's root to drive Z:), in the native build as it is.
std::wstring BinDir();

// A fresh, empty folder for one test, unique per call. The caller may remove it; whatever is left is
// removed when the test program ends (TempOrdnerEntfernen).
std::wstring TempDir(const std::wstring& name);

// Removes the folders TempDir made in this program. Called by the test programs' entry point after the
// last test; a file still held open by a program that outlived its test stays behind.
void TempOrdnerEntfernen();

// Removes the folders of earlier test programs that ended without removing theirs (ended by the
// watchdog, crashed, killed) once they are older than `alter`; younger ones may belong to a test program
// running at the same time. Called by the entry point before the first test.
void AlteTempOrdnerEntfernen(std::chrono::hours alter);

}  // namespace tx::test
