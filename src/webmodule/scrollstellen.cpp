/*
 * Converts scroll positions between the scripts' JSON lists and flat ScrollStelle entries:
 * ScrollStellenLesen collects them document by document, ScrollStellenJeDokument sorts them back
 * into one list per document.
 */
#include "webmodule/scrollstellen.h"

namespace tx::webmodule {

void ScrollStellenLesen(const JsonWert& liste, int dokument, std::vector<ScrollStelle>& stellen) {
    for (size_t i = 0; i < liste.Laenge(); ++i) {
        const JsonWert e = liste.Element(i);
        // A malformed entry is skipped alone; the rest of the list is still read.
        if (!e.IstListe() || e.Laenge() != 3 || !e.Element(0).IstZahl() || !e.Element(1).IstZahl() ||
            !e.Element(2).IstZahl() || e.Element(0).AlsGanzzahl(-1) < 0)
            continue;
        stellen.push_back({dokument, static_cast<int>(e.Element(0).AlsGanzzahl()), e.Element(1).AlsZahl(),
                           e.Element(2).AlsZahl()});
    }
}

std::vector<JsonWert> ScrollStellenJeDokument(const std::vector<ScrollStelle>& stellen, int anzahl) {
    // A negative anzahl becomes 0 here; cast directly, it would be a huge size.
    std::vector<JsonWert> je(static_cast<size_t>(std::max(0, anzahl)), JsonWert::Liste());
    for (const ScrollStelle& s : stellen) {
        if (s.dokument < 0 || s.dokument >= anzahl) continue;
        JsonWert e = JsonWert::Liste();
        e.Anhaengen(s.element).Anhaengen(s.links).Anhaengen(s.oben);
        je[static_cast<size_t>(s.dokument)].Anhaengen(std::move(e));
    }
    return je;
}

}  // namespace tx::webmodule
