#include "interpreter/fenster/detailsuche.h"

#include "interpreter/werte/text.h"

namespace tx::interpreter {

namespace {
void Neubeginn(SuchStand s, SuchUmgebung& u) {
    s.listenLaenge = u.ListeErstellen();
    s.index = 0;
    s.treffer = 0;
    s.ergebnis.Wert.clear();
}

bool ZeitUm(const SuchStand s, SuchUmgebung& u) {
    return s.details.TimeOut > 0 && u.Jetzt() - s.start > s.details.TimeOut;
}
}  // namespace

void SucheBeginnen(SuchStand s, SuchUmgebung& u) {
    FensterDatenInitialisieren(s.ergebnis.Fenster);
    Neubeginn(s, u);
    s.start = u.Jetzt();
}

bool SuchSchritt(SuchStand s, SuchUmgebung& u) {
    const auto laenge = static_cast<std::int32_t>(s.listenLaenge);
    if (s.details.AlleFenster) {
        if (s.index < laenge) {
            const std::wstring r = u.Pruefen(s.details, static_cast<std::size_t>(s.index));
            if (r != L"0") {
                if (s.treffer > 0) s.ergebnis.Wert += L"\r\n";
                s.ergebnis.Wert += r;
                ++s.treffer;
            }
            ++s.index;
        }
        if (ZeitUm(s, u)) return false;
        if (s.index >= laenge) {
            if (s.treffer == 0 && s.details.Wiederholen) {
                u.RundenPause();
                Neubeginn(s, u);
                return true;
            }
            return false;
        }
        return true;
    }

    if (s.index < laenge) {
        s.ergebnis.Wert = u.Pruefen(s.details, static_cast<std::size_t>(s.index));
        ++s.index;
    }
    const std::int32_t h = common::GanzzahlLesen(s.ergebnis.Wert).value_or(0);
    if (h > 0) u.DatenLesen(h, s.ergebnis.Fenster);
    if (ZeitUm(s, u) || h > 0) return false;
    if (s.index >= laenge) {
        if (h == 0 && s.details.Wiederholen) {
            u.RundenPause();
            Neubeginn(s, u);
            return true;
        }
        return false;
    }
    return true;
}

}  // namespace tx::interpreter
