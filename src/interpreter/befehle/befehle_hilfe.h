// Small helpers the command bodies of control flow, waits and requests share.
#pragma once

#include <string>
#include <vector>

#include "interpreter/kern/platform.h"
#include "interpreter/kern/makrothread.h"

namespace tx::interpreter {

// The line's arguments, split at the program's argument separator and trimmed.
std::vector<std::wstring> Argumente(const std::wstring& zeile);
// The argument at the index, empty when the line has fewer.
const std::wstring& Arg(const std::vector<std::wstring>& a, size_t i);
// True when the argument is exactly «Ja» as written.
bool IstJaWort(const std::wstring& argument);
// The identifier of a registered message of the program by its slot, registered on demand.
uint32_t ProgrammNachricht(TMakroThread& t, int slot, const wchar_t* name);
// A macro file named by a command, resolved against the macro's own file:
// an existing path stays, else the macro's folder is tried; quotes at both
// ends are removed.
std::wstring MakroDateiAufloesen(TMakroThread& t, const std::wstring& name);

// Starts the dialog program, waits for its announcement and sends it the
// request; with `antwortAbwarten` the thread then waits for the reply.
void DialogProgrammFragen(TMakroThread& t, const std::wstring& text, bool antwortAbwarten);

}  // namespace tx::interpreter
