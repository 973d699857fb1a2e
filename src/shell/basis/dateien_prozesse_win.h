// Files and processes as the shell needs them.
#pragma once

#include <string>

namespace tx::shell {

// The program folder: the folder of the program file, with a trailing backslash.
std::wstring ProgrammOrdner();
bool DateiExistiert(const std::wstring& path);
// Deletes a folder with everything below it; links to folders are removed, not followed.
bool OrdnerLoeschen(const std::wstring& folder);
// Appends one line in Windows-1252; false on failure.
bool AnsiZeileAnhaengen(const std::wstring& path, const std::wstring& line);
// Starts a program from the program folder, hidden, without waiting for it.
void CompanionStarten(const wchar_t* exeName);
// Waits up to `ms` until every companion start has made its process (or failed): a program ended by name
// while its start was under way would outlive that. False when one is still under way.
bool CompanionStartsAbwarten(unsigned long ms);

}  // namespace tx::shell
