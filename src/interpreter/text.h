// Text helpers the interpreter core uses, mapped onto the shared ones.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Declares the interpreter's global helpers for parsing numbers and command lines, trimming
// delimiters, and reading and writing text files. An empty optional tells a failed parse or read
// apart from a valid 0 or an empty file.
std::optional<int32_t> Ganzzahl(const std::wstring& text);
int32_t GanzzahlOder(const std::wstring& text, int32_t ersatz);
std::wstring GrossSchreiben(const std::wstring& text);
bool IstBefehlsZeile(const std::wstring& zeile);
std::wstring BefehlsnameAusZeile(const std::wstring& zeile);
// Negative counts mean no limit; the front is stripped before the back.
std::wstring BegrenzerEntfernen(const std::wstring& text, const std::wstring& vorne, const std::wstring& hinten,
                                int anzahlVorne, int anzahlHinten, bool grossKlein);
std::wstring MD5Text(const std::wstring& text);
std::wstring ZeitspanneText(int64_t ms);
std::optional<std::wstring> AnsiDateiLesen(const std::wstring& pfad);
bool AnsiDateiSchreiben(const std::wstring& pfad, const std::wstring& text);
bool DateiVorhanden(const std::wstring& pfad);
