// The program log: hints, start-up failures and macro events, written to a
// text file or kept in memory for the protocol window.
#pragma once

#include <functional>
#include <string>

#include "common/datumzeit.h"

namespace tx::interpreter {
struct TProtokoll;
}  // namespace tx::interpreter

namespace tx::shell {

// Appends one entry to the in-memory log: the first entry stands alone, every
// later one follows an empty line and a line of 76 dots.
void ProtokollAnhaengen(std::wstring& log, const std::wstring& stamp, const std::wstring& text);

struct ProtokollUmgebung {
    std::function<common::DatumZeit()> Jetzt;  // local time
    // Appends one line (without its line end) to a file; false when it failed.
    std::function<bool(const std::wstring& path, const std::wstring& line)> ZeileAnhaengen;
    // Called after an entry was appended to the in-memory log, with the appended text (the
    // separator and the entry).
    std::function<void(const std::wstring& angehaengt)> Geaendert;
};

// The log file: the configured one, or PrgProtokoll.txt in the work folder.
std::wstring ProtokollDatei(const interpreter::TProtokoll& p, const std::wstring& arbeitsordner);

// Never throws: a log that cannot be written drops the entry.
void ProtokollSchreiben(interpreter::TProtokoll& p, const std::wstring& arbeitsordner, const std::wstring& text,
                        const ProtokollUmgebung& u) noexcept;

// The program's log in the global state, with the installed environment.
void ProtokollSchreiben(const std::wstring& text) noexcept;
void ProtokollUmgebungSetzen(ProtokollUmgebung u);

}  // namespace tx::shell
