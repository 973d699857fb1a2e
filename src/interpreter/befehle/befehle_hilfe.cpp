/*
 * Splits macro lines into arguments, reads numbers from them and resolves macro file names for the
 * command bodies. Both argument readers go through ArgumenteAn and differ only in the separator
 * they use when the setting is empty. The list they return may point at the split kept with the
 * line, so it must not be used after that line has been split again.
 */
#include "interpreter/befehle/befehle_hilfe.h"

#include "common/notation.h"
#include "common/zahlen.h"
#include "interpreter/kern/prg.h"

namespace tx::interpreter {

using namespace tx::common;

namespace {

Argumentliste ArgumenteAn(TMakroThread& t, const std::wstring& zeile, wchar_t trenner) {
    GemerkteZeile* gemerkt = t.GemerktFuer(zeile);
    // Text the thread does not remember is split for this call, and the list owns the parts.
    if (!gemerkt) return Argumentliste(ParameterZerlegen(zeile, trenner, true));
    // Split again only when the separator has changed since.
    if (gemerkt->Trenner != trenner || trenner == 0) {
        gemerkt->Teile = ParameterZerlegen(zeile, trenner, true);
        gemerkt->Trenner = trenner;
        // Has to follow each new split, since it works on the parts just replaced.
        t.VariablenMerken(*gemerkt);
    }
    return Argumentliste(gemerkt->Teile);
}

}  // namespace

Argumentliste Argumente(TMakroThread& t, const std::wstring& zeile) {
    const std::wstring& trenner = Prg().Editor.Trennzeichen;
    return ArgumenteAn(t, zeile, trenner.empty() ? kArgumentTrenner : trenner[0]);
}

Argumentliste ArgumenteEingestellt(TMakroThread& t, const std::wstring& zeile) {
    // Without a separator nothing splits; U+FFFF never occurs in macro text.
    const std::wstring& trenner = Prg().Editor.Trennzeichen;
    return ArgumenteAn(t, zeile, trenner.empty() ? L'\xFFFF' : trenner[0]);
}

std::int32_t ZahlArgument(TMakroThread& t, const std::wstring& argument, std::int32_t ersatz) {
    return GanzzahlLesen(t.ParameterWert(argument)).value_or(ersatz);
}

bool IstJaWort(const std::wstring& argument) { return argument == L"\u00ABJa\u00BB"; }

uint32_t ProgrammNachricht(TMakroThread& t, int slot, const wchar_t* name) {
    // An empty slot (0) is registered by name; the slot itself is not filled here.
    const uint32_t id = Prg().Nachrichten[static_cast<size_t>(slot)];
    return id ? id : PlatformOf(t).NachrichtRegistrieren(name);
}

Ausweichordner ProgrammAusweichordner() { return Ausweichordner{Prg().Dirs.Programm, Prg().Dirs.Temp}; }

std::wstring MakroDateiAufloesen(TMakroThread& t, const std::wstring& name) {
    std::wstring pfad = name;
    while (!pfad.empty() && pfad.front() == L'"') pfad.erase(0, 1);
    while (!pfad.empty() && pfad.back() == L'"') pfad.pop_back();
    if (pfad.empty()) return pfad;
    Platform& platform = PlatformOf(t);
    if (platform.FileExists(pfad)) return pfad;
    const size_t s = pfad.find_last_of(L'\\');
    std::wstring ordner = s == std::wstring::npos ? std::wstring() : pfad.substr(0, s + 1);
    const std::wstring datei = s == std::wstring::npos ? pfad : pfad.substr(s + 1);
    const bool absolut =
        ordner.size() > 1 && (ordner.rfind(L"\\\\", 0) == 0 ||
                              (((ordner[0] | 0x20) >= L'a' && (ordner[0] | 0x20) <= L'z') && ordner[1] == L':'));
    if (absolut) return pfad;
    // The macro's folder already ends in a backslash.
    if (!ordner.empty() && ordner[0] == L'\\') ordner.erase(0, 1);
    const size_t m = t.Datei.find_last_of(L'\\');
    const std::wstring makroOrdner = m == std::wstring::npos ? std::wstring() : t.Datei.substr(0, m + 1);
    // For macro C:\M\a.txt and name Sub\b.txt this tries C:\M\Sub\b.txt, then C:\M\b.txt. Without
    // a hit the name comes back unresolved, only its quotes removed.
    for (const std::wstring& kandidat : {makroOrdner + ordner + datei, makroOrdner + datei})
        if (!datei.empty() && platform.FileExists(kandidat)) return kandidat;
    return pfad;
}

}  // namespace tx::interpreter
