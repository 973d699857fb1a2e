// The Windows clipboard for the clipboard commands (zwischenablage_win.cpp; the host build has
// stand-ins that fail). No call may be made while a slot lock is held.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "interpreter/werte/bild.h"

namespace tx::interpreter {

// Saves every format that holds a memory block into a clipboard file (created or replaced).
bool ZwischenablageSpeichern(const std::wstring& datei);
// Empties the clipboard and puts the entries of a clipboard file on it; registered names get the
// number the system now has for them.
bool ZwischenablageLaden(const std::wstring& datei);
bool ZwischenablageLeeren();
// The names of all formats on the clipboard in its order, joined with CR LF.
std::wstring ZwischenablageFormate();

bool ZwischenablageTextSetzen(const std::wstring& text);
// The clipboard's text; without text the names of a file list joined with CR LF; else nothing.
std::optional<std::wstring> ZwischenablageTextLesen();
bool ZwischenablageDateienSetzen(const std::vector<std::wstring>& dateien);
bool ZwischenablageBildSetzen(const TBild& bild);
std::optional<TBild> ZwischenablageBildLesen();

}  // namespace tx::interpreter
