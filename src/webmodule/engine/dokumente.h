#pragma once
// The documents of a page in the order the collectors walk them: depth first, each document before
// its frames, the frames of a document in the order of their frame elements.

#include <string>
#include <vector>

namespace tx::webmodule {

struct FrameEintrag {
    std::string id;
    std::string eltern;  // empty for the top document
    int position = 0;    // index of its frame element among its parent's frame elements
};

// Frame ids in walking order; frames whose parent is unknown are left out.
std::vector<std::string> DokumentReihenfolge(const std::vector<FrameEintrag>& frames);

}  // namespace tx::webmodule
