/*
 * Formats log entries and routes them either to a file or to the in-memory text, through callbacks
 * held in one function-local environment. ProtokollUmgebungSetzen replaces that environment; until
 * then its callbacks are empty, so direct entries are dropped and memory entries carry a default
 * time stamp.
 */
#include "shell/basis/protokoll.h"

#include "interpreter/kern/prg.h"

namespace tx::shell {

using namespace tx::interpreter;
namespace {

ProtokollUmgebung& Umgebung() {
    static ProtokollUmgebung u;
    return u;
}

}  // namespace

void ProtokollAnhaengen(std::wstring& log, const std::wstring& stamp, const std::wstring& text) {
    if (!log.empty()) log += L"\r\n" + std::wstring(76, L'.') + L"\r\n";
    log += stamp + L"   " + text + L"\r\n";
}

std::wstring ProtokollDatei(const TProtokoll& p, const std::wstring& arbeitsordner) {
    // The folder is joined without a separator, so it must already end in one.
    return p.Datei.empty() ? arbeitsordner + L"PrgProtokoll.txt" : p.Datei;
}

void ProtokollSchreiben(TProtokoll& p, const std::wstring& arbeitsordner, const std::wstring& text,
                        const ProtokollUmgebung& u) noexcept {
    if (!p.Aktiv) return;
    try {
        const std::wstring stamp = common::DatumZeitText(u.Jetzt ? u.Jetzt() : common::DatumZeit{});
        if (p.DirektSchreiben) {
            if (u.ZeileAnhaengen) u.ZeileAnhaengen(ProtokollDatei(p, arbeitsordner), stamp + L"   " + text);
            return;
        }
        // The old length marks where the new part starts, so the callback receives the separator
        // and entry without the earlier log.
        const size_t vorher = p.Speicher.size();
        ProtokollAnhaengen(p.Speicher, stamp, text);
        if (u.Geaendert) u.Geaendert(p.Speicher.substr(vorher));
    } catch (...) {
        // The log is a witness, not a participant: its failures end nothing.
    }
}

void ProtokollSchreiben(const std::wstring& text) noexcept {
    TPrg& prg = Prg();
    ProtokollSchreiben(prg.Protokoll, prg.Dirs.Temp, text, Umgebung());
}

void ProtokollUmgebungSetzen(ProtokollUmgebung u) { Umgebung() = std::move(u); }

}  // namespace tx::shell
