#include "shell/fenster/formmeldung.h"

namespace tx::shell {

std::wstring MeldungAntwort(MeldungKnopf knopf, bool mitAuswahl, const std::wstring& auswahl) {
    switch (knopf) {
        case MeldungKnopf::Ja: return mitAuswahl ? auswahl : L"Ja";
        case MeldungKnopf::OK: return mitAuswahl ? auswahl : L"Ok";
        case MeldungKnopf::Nein: return L"Nein";
        default: return L"Abbrechen";
    }
}

MeldungKnopf MeldungFokusKnopf(bool abbrechen, bool ok, bool nein, bool ja) {
    if (ja) return MeldungKnopf::Ja;
    if (ok) return MeldungKnopf::OK;
    if (abbrechen) return MeldungKnopf::Abbrechen;
    if (nein) return MeldungKnopf::Nein;
    return MeldungKnopf::Keiner;
}

}  // namespace tx::shell
