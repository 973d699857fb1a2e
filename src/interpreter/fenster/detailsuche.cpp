/*
 * Runs a window search in small steps: SucheBeginnen prepares the state, then SuchSchritt is
 * called until it returns false, testing at most one list entry per call. All-windows mode
 * collects every hit in one text, while the other mode stops at the first handle above 0 and loads
 * that window's data.
 */
#include "interpreter/fenster/detailsuche.h"

#include "interpreter/werte/text.h"

namespace tx::interpreter {

namespace {
// Leaves SuchStart alone, so the time limit covers all rounds together and not each one anew.
void Neubeginn(SuchZustand& s, SuchUmgebung& u) {
    s.SuchListenLaenge = u.ListeErstellen();
    s.SuchIndex = 0;
    s.SuchTreffer = 0;
    s.SuchErgebnis.Wert.clear();
}

bool ZeitUm(const SuchZustand& s, SuchUmgebung& u) {
    return s.SuchDetails.TimeOut > 0 && u.Jetzt() - s.SuchStart > s.SuchDetails.TimeOut;
}
}  // namespace

void SucheBeginnen(SuchZustand& s, SuchUmgebung& u) {
    FensterDatenInitialisieren(s.SuchErgebnis.Fenster);
    Neubeginn(s, u);
    s.SuchStart = u.Jetzt();
}

bool SuchSchritt(SuchZustand& s, SuchUmgebung& u) {
    const auto laenge = static_cast<std::int32_t>(s.SuchListenLaenge);
    if (s.SuchDetails.AlleFenster) {
        if (s.SuchIndex < laenge) {
            const std::wstring r = u.Pruefen(s.SuchDetails, static_cast<std::size_t>(s.SuchIndex));
            if (r != L"0") {
                // The separator goes before every hit but the first, so the text does not end in a
                // line break.
                if (s.SuchTreffer > 0) s.SuchErgebnis.Wert += L"\r\n";
                s.SuchErgebnis.Wert += r;
                ++s.SuchTreffer;
            }
            ++s.SuchIndex;
        }
        // Checked after the window was tested, so a hit from the last pass is still in the result.
        if (ZeitUm(s, u)) return false;
        if (s.SuchIndex >= laenge) {
            if (s.SuchTreffer == 0 && s.SuchDetails.Wiederholen) {
                u.RundenPause();
                Neubeginn(s, u);
                return true;
            }
            return false;
        }
        return true;
    }

    if (s.SuchIndex < laenge) {
        s.SuchErgebnis.Wert = u.Pruefen(s.SuchDetails, static_cast<std::size_t>(s.SuchIndex));
        ++s.SuchIndex;
    }
    // Text that is not a number counts as 0, that is, as no hit.
    const std::int32_t h = common::GanzzahlLesen(s.SuchErgebnis.Wert).value_or(0);
    if (h > 0) u.DatenLesen(h, s.SuchErgebnis.Fenster);
    if (ZeitUm(s, u) || h > 0) return false;
    if (s.SuchIndex >= laenge) {
        if (h == 0 && s.SuchDetails.Wiederholen) {
            u.RundenPause();
            Neubeginn(s, u);
            return true;
        }
        return false;
    }
    return true;
}

}  // namespace tx::interpreter
