#include "interpreter/fenster/fenstersuche.h"

#include "interpreter/werte/text.h"

namespace tx::interpreter {

using namespace tx::common;

bool MaskenBit(std::int32_t maske, int i) {
    if (i < 0 || i >= FensterEintragAnzahl || maske < 0) return false;
    if (maske > kMaskeAlle) return true;
    return (maske >> i) & 1;
}

bool EintragVergleichen(const TFensterDatenSatz& k, const TFensterDatenSatz& e, bool gross, bool exakt) {
    if (k.Unbelegt) return true;
    std::wstring kt = k.Text, et = e.Text;
    if (!gross) {
        kt = GrossSchreiben(kt);
        et = GrossSchreiben(et);
    }
    if (exakt) return kt == et;
    return !kt.empty() && et.find(kt) != std::wstring::npos;
}

bool FensterPasst(FensterHandle fenster, const TFensterDaten& kriterien, std::wstring_view name, bool gross, bool exakt,
                  const EintragLeser& lesen) {
    for (const auto& info : kFensterEintraege) {
        const TFensterDatenSatz& k = kriterien[info.Index];
        const bool testen = name.empty() ? !k.Unbelegt : name == info.Name;
        if (!testen) continue;
        // An unset criterion passes without reading the window.
        if (k.Unbelegt) continue;
        if (!EintragVergleichen(k, lesen(fenster, info.Index), gross, exakt)) return false;
    }
    return true;
}

namespace {
// Entries read by asking the window's program (a message round trip each) or the screen or another
// process. A window must pass every criterion, so the order of the tests does not change the result:
// these come last and are only read for windows that passed the others.
bool TeuerZuLesen(int eintrag) {
    switch (eintrag) {
        case FD_Titel:
        case FD_ParentTitel:
        case FD_Checked:
        case FD_ItemIndex:
        case FD_ItemsCount:
        case FD_Items:
        case FD_Farbe:
        case FD_EingabeFokus:
        case FD_ExeName: return true;
        default: return false;
    }
}
}  // namespace

std::wstring FensterPruefen(const TFensterDaten& kriterien, std::int32_t grossMaske, std::int32_t exaktMaske,
                            const std::vector<FensterHandle>& liste, std::size_t index, const EintragLeser& lesen) {
    if (index >= liste.size()) return L"0";
    const FensterHandle w = liste[index];
    for (const bool teuer : {false, true}) {
        for (const auto& info : kFensterEintraege) {
            if (TeuerZuLesen(info.Index) != teuer) continue;
            // An entry without a criterion passes: no need to look for it by name.
            if (kriterien[info.Index].Unbelegt) continue;
            if (!FensterPasst(w, kriterien, info.Name, MaskenBit(grossMaske, info.Index),
                              MaskenBit(exaktMaske, info.Index), lesen))
                return L"0";
        }
    }
    return std::to_wstring(w);
}

std::vector<FensterHandle> FensterListeAufbauen(FensterQuelle& quelle, FensterHandle filter) {
    std::vector<FensterHandle> liste;
    const bool alle = filter == -1;
    for (FensterHandle t : quelle.TopLevelFenster()) {
        if (alle || quelle.ParentVon(t) == filter) liste.push_back(t);
        for (FensterHandle k : quelle.Nachfahren(t))
            if (alle || quelle.ParentVon(k) == filter) liste.push_back(k);
    }
    return liste;
}

std::int32_t FensterIndexZaehlen(FensterQuelle& quelle, FensterHandle fenster) {
    if (fenster == 0) return 0;
    const FensterHandle p = quelle.ParentVon(fenster);
    const std::wstring klasse = quelle.KlasseVon(fenster);
    std::int32_t n = 1;
    auto zaehlen = [&](FensterHandle h) {
        if (h == fenster) return true;
        if (quelle.ParentVon(h) == p && quelle.KlasseVon(h) == klasse) ++n;
        return false;
    };
    // Below other top-level windows no window has this parent, nor does the window itself live there: those
    // trees are left out.
    const std::optional<FensterHandle> baum = quelle.BaumVon(p);
    for (FensterHandle t : quelle.TopLevelFenster()) {
        if (zaehlen(t)) return n;
        if (baum && *baum != t) continue;
        for (FensterHandle k : quelle.Nachfahren(t))
            if (zaehlen(k)) return n;
    }
    return n;
}

}  // namespace tx::interpreter
