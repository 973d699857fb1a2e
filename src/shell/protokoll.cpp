/*
 * Stamps log entries and sends each one either to a file or to the text kept in the log record.
 * The short ProtokollSchreiben collects the program-wide log settings, the temp folder and the
 * installed callbacks and passes them to the long form, which does the work on its arguments
 * alone. The callbacks have to be installed through ProtokollUmgebungSetzen first, since a direct
 * write without one drops its entry.
 */
#include "shell/protokoll.h"

#include "interpreter/kern/prg.h"

namespace tx::shell {

using namespace tx::interpreter;
namespace {

std::wstring Zwei(int v) {
    std::wstring s = std::to_wstring(v);
    return s.size() < 2 ? L"0" + s : s;
}

std::wstring Vier(int v) {
    std::wstring s = std::to_wstring(v);
    while (s.size() < 4) s = L"0" + s;
    return s;
}

ProtokollUmgebung& Umgebung() {
    static ProtokollUmgebung u;
    return u;
}

}  // namespace

std::wstring ProtokollZeitstempel(const Zeitpunkt& z) {
    return Zwei(z.Tag) + L"." + Zwei(z.Monat) + L"." + Vier(z.Jahr) + L" " + Zwei(z.Stunde) + L":" + Zwei(z.Minute) +
           L":" + Zwei(z.Sekunde);
}

void ProtokollAnhaengen(std::wstring& log, const std::wstring& stamp, const std::wstring& text) {
    // The log already ends with a line break, so the leading one here produces the empty line
    // above the dots.
    if (!log.empty()) log += L"\r\n" + std::wstring(76, L'.') + L"\r\n";
    log += stamp + L"   " + text + L"\r\n";
}

std::wstring ProtokollDatei(const TProtokoll& p, const std::wstring& arbeitsordner) {
    return p.Datei.empty() ? arbeitsordner + L"PrgProtokoll.txt" : p.Datei;
}

void ProtokollSchreiben(TProtokoll& p, const std::wstring& arbeitsordner, const std::wstring& text,
                        const ProtokollUmgebung& u) noexcept {
    if (!p.Aktiv) return;
    try {
        // Without a clock the entry is stamped 01.01.2000 00:00:00.
        const std::wstring stamp = ProtokollZeitstempel(u.Jetzt ? u.Jetzt() : Zeitpunkt{});
        if (p.DirektSchreiben) {
            // A failed append is ignored; the entry does not fall back to memory.
            if (u.ZeileAnhaengen) u.ZeileAnhaengen(ProtokollDatei(p, arbeitsordner), stamp + L"   " + text);
            return;
        }
        ProtokollAnhaengen(p.Speicher, stamp, text);
        if (u.Geaendert) u.Geaendert(p.Speicher);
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
