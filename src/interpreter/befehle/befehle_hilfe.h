// Small helpers the command bodies of control flow, waits and requests share.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "interpreter/kern/argument.h"
#include "interpreter/kern/platform.h"
#include "interpreter/kern/makrothread.h"
#include "interpreter/system/dateipfad.h"

namespace tx::interpreter {

// The arguments of a line as a body reads them: the kept ones of the line the
// loop runs, or split for this call from any other text.
class Argumentliste {
public:
    explicit Argumentliste(const std::vector<std::wstring>& gemerkt) : teile_(&gemerkt) {}
    explicit Argumentliste(std::vector<std::wstring>&& eigene) : eigene_(std::move(eigene)), teile_(&eigene_) {}
    Argumentliste(const Argumentliste&) = delete;
    Argumentliste& operator=(const Argumentliste&) = delete;

    operator const std::vector<std::wstring>&() const { return *teile_; }
    size_t size() const { return teile_->size(); }
    bool empty() const { return teile_->empty(); }
    const std::wstring& operator[](size_t i) const { return (*teile_)[i]; }
    std::vector<std::wstring>::const_iterator begin() const { return teile_->begin(); }
    std::vector<std::wstring>::const_iterator end() const { return teile_->end(); }

private:
    std::vector<std::wstring> eigene_;
    const std::vector<std::wstring>* teile_;
};

// The line's arguments, split at the program's argument separator and trimmed.
// For the running line's own text the split is made once and kept with the line.
Argumentliste Argumente(TMakroThread& t, const std::wstring& zeile);
// The same at the separator setting as it stands, where an empty setting splits
// nothing (how the input and window commands read their lines).
Argumentliste ArgumenteEingestellt(TMakroThread& t, const std::wstring& zeile);
// The value of an argument as a 32-bit integer, or the fallback when it is none.
std::int32_t ZahlArgument(TMakroThread& t, const std::wstring& argument, std::int32_t ersatz = 0);
// True when the argument is exactly «Ja» as written.
bool IstJaWort(const std::wstring& argument);
// The identifier of a registered message of the program by its slot, registered on demand.
uint32_t ProgrammNachricht(TMakroThread& t, int slot, const wchar_t* name);
// The fallback folders of the create mode: the program's folder and its work folder.
Ausweichordner ProgrammAusweichordner();
// A macro file named by a command, resolved against the macro's own file:
// an existing path stays, else the macro's folder is tried; quotes at both
// ends are removed.
std::wstring MakroDateiAufloesen(TMakroThread& t, const std::wstring& name);

// Starts the dialog program, waits for its announcement and sends it the
// request; with `antwortAbwarten` the thread then waits for the reply.
void DialogProgrammFragen(TMakroThread& t, const std::wstring& text, bool antwortAbwarten);

}  // namespace tx::interpreter
