/*
 * Writes a byte vector in binary mode through a FILE handle that closes itself on an early return.
 */
#include "interpreter/system/dateibytes.h"

#include <cstdio>
#include <memory>

#include "common/textdatei.h"

namespace tx::interpreter {

namespace {

struct DateiSchliessen {
    void operator()(FILE* f) const {
        if (f) std::fclose(f);
    }
};
using DateiZeiger = std::unique_ptr<FILE, DateiSchliessen>;

DateiZeiger Oeffnen(const std::wstring& pfad, bool schreiben) {
#ifdef _WIN32
    return DateiZeiger(_wfopen(pfad.c_str(), schreiben ? L"wb" : L"rb"));
#else
    return DateiZeiger(std::fopen(common::DateiPfad(pfad).string().c_str(), schreiben ? "wb" : "rb"));
#endif
}

}  // namespace

bool DateiBytesSchreiben(const std::wstring& pfad, const std::vector<uint8_t>& daten) {
    if (pfad.empty()) return false;
    DateiZeiger f = Oeffnen(pfad, true);
    if (!f) return false;
    // An empty vector skips fwrite and leaves a file of length 0.
    if (!daten.empty() && std::fwrite(daten.data(), 1, daten.size(), f.get()) != daten.size()) return false;
    // release() keeps the deleter from closing a second time; the result counts because buffered
    // bytes may be written only on closing.
    return std::fclose(f.release()) == 0;
}

}  // namespace tx::interpreter
