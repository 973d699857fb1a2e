// A help page in the rich-text control: loading with the control's own reader, reading the document's
// paragraphs and runs back out of it, and saving through our own writer with a read-back check.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "shell/hilfe/kontexthilfe.h"

namespace tx::shell {

// Loads an RTF file into the control and clears its modified flag. False when the file cannot be read
// (the control is then empty).
bool SeiteLaden(HWND editor, const std::wstring& datei);

// The control's whole text, paragraphs separated by CR.
std::wstring EditorText(HWND editor);

// The document's paragraphs and runs. The selection is hidden while they are read and put back after.
std::vector<RtfAbsatz> DokumentLesen(HWND editor);

// True when the document holds an object (a picture): our writer writes none.
bool HatObjekt(HWND editor);

// Saves the document as RTF to `datei`: a temporary file beside it is written, read back into a hidden
// control and compared as plain text; only then does it replace `datei`. On failure the old file stays
// and `grund` says why.
bool SeiteSpeichern(HWND editor, const std::wstring& datei, std::wstring& grund);

// Writes bytes to `datei` through a temporary file beside it that then replaces it.
bool DateiErsetzen(const std::wstring& datei, const std::string& bytes, std::wstring& grund);

// The first bytes of a file, at most `hoechstens`; empty when it cannot be read.
std::string DateiAnfangLesen(const std::wstring& datei, size_t hoechstens);

}  // namespace tx::shell
