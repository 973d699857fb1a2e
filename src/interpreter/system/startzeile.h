// Splitting the text that names a program to start into the program and its parameters.
#pragma once

#include <string>

namespace tx::interpreter {

struct StartTeile {
    std::wstring programm;
    std::wstring parameter;
};

// For opening a file: a program in double quotes ends at the next double quote (the quotes are
// taken off), any other ends at the first blank after its first character; the rest, trimmed,
// are the parameters.
StartTeile DateiOeffnenZerlegen(const std::wstring& text);

// For starting a program: the text trimmed, every "" made one "; the program ends at the first
// blank outside double quotes and loses its quotes; the rest, trimmed, are the parameters.
StartTeile ProgrammTextZerlegen(const std::wstring& text);

// The time-out of the open command in milliseconds for the unit (upper-cased "STUNDEN",
// "MINUTEN", "SEKUNDEN", any other: milliseconds), in 64 bits.
long long ZeitInMillisekunden(long long anzahl, const std::wstring& einheitGross);

// Web and mail addresses that the shell opens: texts beginning, in any case, with "WWW.",
// "HTTP", "FTP" or "MAILTO:".
bool IstWebAdresse(const std::wstring& text);

}  // namespace tx::interpreter
