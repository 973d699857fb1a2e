// Text rules of the text commands: case mapping, the lines of a text as a string list splits
// them, and the order in which the sort command puts lines. All of them locale-free.
#pragma once

#include <string>
#include <vector>

std::wstring GrossText(const std::wstring& text);
std::wstring KleinText(const std::wstring& text);

// The lines of a text: split at CR LF, CR or LF; a final line break makes no empty last line;
// the empty text has no lines.
std::vector<std::wstring> TextZeilen(const std::wstring& text);

// Every line followed by CR LF, the last one included.
std::wstring ZeilenVerbinden(const std::vector<std::wstring>& zeilen);

// The order of the sort command: words are compared by their letters first (a, ä and A next to
// each other, ß as ss), then by accents, then by case (small before capital letters); punctuation
// before digits before letters. Result below, equal to or above 0.
int TextVergleichen(const std::wstring& a, const std::wstring& b);
