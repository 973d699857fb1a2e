// File and process routines over the Windows shell and Toolhelp (dateiroutinen_win.cpp; the
// host build has stand-ins on which every operation fails). They keep no state and may be called
// from any thread.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "interpreter/system/dateipfad.h"

namespace tx::interpreter {

// The real file system for the path resolution.
const TDateisystem& WindowsDateisystem();

// The shell's silent file operations; one trailing "\" is taken off each path. Empty paths and
// relative paths are refused (false): they would act on whatever the current folder is.
bool DateiKopieren(const std::wstring& quelle, const std::wstring& ziel);
bool DateiVerschieben(const std::wstring& quelle, const std::wstring& ziel);
// A bare new name (without a folder) stays in the folder of the source.
bool DateiUmbenennen(const std::wstring& quelle, const std::wstring& ziel);
bool DateiLoeschen(const std::wstring& pfad, bool papierkorb);
// Creates the folder with all missing parents; true when it exists afterwards.
bool VerzeichnisErstellen(const std::wstring& pfad);
// Writes a file of zero bytes (replacing an existing one only when ersetzen is set).
bool LeereDateiErstellen(const std::wstring& pfad, bool ersetzen);

// The path of a shell special folder by its CSIDL number, or empty.
std::wstring SpezialOrdner(int csidl);
// The CSIDL number of a name such as "CSIDL_PERSONAL"; -1 for a name outside the known list.
int CsidlAusName(const std::wstring& name);
// The full path (expanded against the current folder) with every existing component spelt as the
// file system stores it; from the first component that does not exist (or holds "*" or "?") on,
// the rest as given. Macros and remote commands use it alike.
std::wstring LangerPfadname(const std::wstring& pfad);
// The short form of an existing path; empty when the path does not exist.
std::wstring KurzerPfadname(const std::wstring& pfad);
void DateienAuflisten(const std::wstring& ordner, const std::wstring& maske, std::vector<std::wstring>& liste);
// The names of the subfolders of a folder (ending with "\"), without "." and "..".
std::vector<std::wstring> UnterordnerAuflisten(const std::wstring& ordner);

struct TProzessInfo {
    unsigned long id = 0;
    std::wstring Caption;         // the program's file name
    std::wstring ExecutablePath;  // the full path, or the file name when it cannot be read
};
using TProzessListe = std::vector<TProzessInfo>;

// False when the process list cannot be read.
bool ProzessListeLesen(TProzessListe& liste);
// 0 when none matches; -1 when the list cannot be read.
long ProzessSuchen(const std::wstring& name, bool kompletterPfad);
// Ends the first matching process: 1 ended, 0 none ended, -1 the list cannot be read.
int ProzessBeenden(const std::wstring& name, bool kompletterPfad);

// Starts through the shell; with warten waits in 100 ms slices (processing messages) until the
// process ends, the time-out (ms, 0 for none) has passed or abbrechen answers true. Result: the
// exit code, 259 while it still runs, -1 when nothing could be started.
long ProgrammAusfuehrenUndWarten(const std::wstring& verb, const std::wstring& datei, const std::wstring& parameter,
                                 long long zeitlimitMs, bool warten, int anzeige, const std::wstring& ordner,
                                 const std::function<bool()>& abbrechen);

// Starts a command text as a process (programs, batch files, documents through their associated
// program; web addresses through the shell). Result: the process id, 0 when none was started.
unsigned long ProgrammStarten(const std::wstring& text, bool warten, long long zeitlimitMs,
                              const std::function<bool()>& abbrechen);

}  // namespace tx::interpreter
