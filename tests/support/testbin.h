#pragma once
#include <string>

namespace tx::test {

// The build's program folder (Tavolex_II.exe, KXBrowser.exe, companions). In the Windows build it is
// given as a Windows path (Wine maps the host's root to drive Z:), in the native build as it is.
std::wstring BinDir();

// A fresh, empty folder for one test, removed by the caller if it likes; unique per call.
std::wstring TempDir(const std::wstring& name);

}  // namespace tx::test
