/*
 * Turns a flat list of entries with parent ids into a depth-first order, each parent before its
 * children.
 */
#include "webmodule/engine/dokumente.h"

#include <algorithm>
#include <functional>
#include <set>

namespace tx::webmodule {

std::vector<std::string> DokumentReihenfolge(const std::vector<FrameEintrag>& frames) {
    std::vector<std::string> folge;
    std::set<std::string> besucht;
    std::function<void(const std::string&)> besuchen = [&](const std::string& id) {
        if (!besucht.insert(id).second) return;  // a loop in damaged data
        folge.push_back(id);
        std::vector<const FrameEintrag*> kinder;
        for (const auto& f : frames)
            if (f.eltern == id && !f.eltern.empty()) kinder.push_back(&f);
        // Siblings with equal positions keep their order from the input.
        std::stable_sort(kinder.begin(), kinder.end(),
                         [](const FrameEintrag* a, const FrameEintrag* b) { return a->position < b->position; });
        for (const auto* k : kinder) besuchen(k->id);
    };
    // Walks start only at entries without a parent, so one whose parent id is not in the list does
    // not appear in the result.
    for (const auto& f : frames)
        if (f.eltern.empty()) besuchen(f.id);
    return folge;
}

}  // namespace tx::webmodule
