#include "support/funde.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace tx::test {

std::vector<std::pair<std::string, std::string>> Funde(const std::string& ziel) {
    namespace fs = std::filesystem;
    std::string ordner = std::string(TX_FUNDE_DIR) + "/" + ziel;
#ifdef _WIN32
    ordner = "Z:" + ordner;  // Wine maps the host's root to drive Z:
#endif
    std::vector<std::pair<std::string, std::string>> funde;
    std::error_code f;
    for (fs::directory_iterator i(fs::path(ordner), f), ende; !f && i != ende; i.increment(f)) {
        if (!i->is_regular_file()) continue;
        std::ifstream datei(i->path(), std::ios::binary);
        funde.emplace_back(i->path().filename().string(),
                           std::string(std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>()));
    }
    std::sort(funde.begin(), funde.end());
    return funde;
}

}  // namespace tx::test
