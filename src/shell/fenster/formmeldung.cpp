/*
 * Picks the focus button by testing the flags in a fixed order, so Nein wins only when shown
 * alone.
 */
#include "shell/fenster/formmeldung.h"

namespace tx::shell {

MeldungKnopf MeldungFokusKnopf(bool abbrechen, bool ok, bool nein, bool ja) {
    if (ja) return MeldungKnopf::Ja;
    if (ok) return MeldungKnopf::OK;
    if (abbrechen) return MeldungKnopf::Abbrechen;
    if (nein) return MeldungKnopf::Nein;
    return MeldungKnopf::Keiner;
}

}  // namespace tx::shell
