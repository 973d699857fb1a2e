// Resolving file names that a macro gives against the macro's own folder, and unique names,
// over a file-system seam.
#pragma once

#include <string>

#include "common/datumzeit.h"

namespace tx::interpreter {

class Dateisystem {
public:
    virtual ~Dateisystem() = default;
    virtual bool DateiExistiert(const std::wstring& pfad) const = 0;  // a file, not a folder
    virtual bool OrdnerExistiert(const std::wstring& pfad) const = 0;
    // A file can be created at the path: the test file is created, closed and deleted again.
    virtual bool DateiAnlegbar(const std::wstring& pfad) const = 0;
    virtual common::DatumZeit Jetzt() const = 0;  // local time
};

// The folders the fallbacks of the create mode use, each ending with "\".
struct Ausweichordner {
    std::wstring programm;
    std::wstring arbeit;  // the work folder "Temp\" below the program folder
};

// True for a network path ("\\...") or a name beginning with a drive letter and ":".
bool IstAbsoluterPfad(const std::wstring& pfad);

// A folder or a file of that path exists (one trailing "\" removed first).
bool PfadExistiert(const Dateisystem& fs, const std::wstring& pfad);

// The path ends with "\" or names an existing folder; false for the empty text.
bool IstVerzeichnis(const Dateisystem& fs, const std::wstring& pfad);

// A path that does not exist yet, made from an existing file or folder by the mode "Nummer",
// "DatumZeit", "Datum" or "Zeit"; other modes and paths that do not exist give the path.
std::wstring EindeutigerName(const Dateisystem& fs, const std::wstring& pfad, const std::wstring& modus);

// Resolves a file name of a macro. Empty or blank names give the empty text. In the existing mode
// (`vorhanden`) a name that exists stays, else the first existing of the macro's folder + the name and
// the macro's folder + the file name is taken, else the name itself; in the create mode relative names
// come out absolute, against the macro's folder unless a fallback folder was taken.
std::wstring DateiPfadAufloesen(const Dateisystem& fs, const Ausweichordner& ordner, const std::wstring& name,
                                const std::wstring& makroPfad, bool vorhanden, bool eindeutig,
                                const std::wstring& modus);

}  // namespace tx::interpreter
