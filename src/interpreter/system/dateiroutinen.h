// The process routines of the file commands, built on the platform's process list, and the CSIDL
// names of the special folders.
#pragma once

#include <string>
#include <vector>

namespace tx::interpreter {

class Platform;

struct TProzessInfo {
    unsigned long id = 0;
    std::wstring Caption;         // the program's file name
    std::wstring ExecutablePath;  // the full path, or the file name when it cannot be read
};
using TProzessListe = std::vector<TProzessInfo>;

// The id of the first process whose file name (or, with kompletterPfad, full path) is the name,
// without regard to case; 0 when none matches; -1 when the list cannot be read.
long ProzessSuchen(Platform& platform, const std::wstring& name, bool kompletterPfad);
// Ends the first matching process: 1 ended, 0 none ended, -1 the list cannot be read.
int ProzessBeenden(Platform& platform, const std::wstring& name, bool kompletterPfad);

// The CSIDL number of a name such as "CSIDL_PERSONAL"; -1 for a name outside the known list.
int CsidlAusName(const std::wstring& name);

}  // namespace tx::interpreter
