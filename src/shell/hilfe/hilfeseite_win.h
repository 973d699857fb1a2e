// A help page in the rich-text control: loading with the control's own reader, reading the document's
// paragraphs, runs and pictures back out of it, saving through our own writer with a read-back check,
// and pasting what another program copied with its formats and pictures.
#pragma once

#include <windows.h>

#include <map>
#include <string>
#include <vector>

#include "shell/hilfe/kontexthilfe.h"

namespace tx::shell {

// Loads an RTF file into the control and clears its modified flag. False when the file cannot be read
// (the control is then empty).
bool SeiteLaden(HWND editor, const std::wstring& datei);

// The control's whole text, paragraphs separated by CR.
std::wstring EditorText(HWND editor);

// The pictures of the document by their character position; `ohneBild` counts the objects that show no
// picture that could be written.
std::map<LONG, RtfBild> BilderLesen(HWND editor, int& ohneBild);

// The document's paragraphs and runs, each object a run of its own with its picture from
// `bilder`. The selection is hidden while they are read and put back after.
std::vector<RtfAbsatz> DokumentLesen(HWND editor, const std::map<LONG, RtfBild>& bilder = {});

// Saves the document with its pictures as RTF to `datei`: a temporary file beside it is written, read
// back into a hidden control and compared as plain text and count of pictures; only then
// does it replace `datei`. On failure the old file stays and `grund` says why.
bool SeiteSpeichern(HWND editor, const std::wstring& datei, std::wstring& grund);

// Puts in what the clipboard holds as it was copied, where the caret stands: formatted text with its
// pictures (RTF), else a picture (bitmap or metafile), else plain text. False when the control is
// read-only or the clipboard holds none of them.
bool SeiteEinfuegen(HWND editor);

// "Zeilenfarbe" over the whole width of the page: a paragraph whose mark has a background colour shows
// it left and right of its text as well, painted after the control's own painting.
void ZeilenfarbenZeigen(HWND editor);
// Paints those colours of the rows in view onto `dc` (the control's client area).
void ZeilenfarbenMalen(HWND editor, HDC dc);

// Writes bytes to `datei` through a temporary file beside it that then replaces it.
bool DateiErsetzen(const std::wstring& datei, const std::string& bytes, std::wstring& grund);

// The first bytes of a file, at most `hoechstens`; empty when it cannot be read.
std::string DateiAnfangLesen(const std::wstring& datei, size_t hoechstens);

}  // namespace tx::shell
