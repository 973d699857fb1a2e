/*
 * Tests whether a path names an existing regular file; the error code and the catch-all turn every
 * failure into false.
 */
#include "interpreter/werte/text.h"

#include <filesystem>
#include <system_error>

namespace tx::interpreter {

using namespace tx::common;

bool DateiVorhanden(const std::wstring& pfad) {
    try {
        std::error_code fehler;
        return std::filesystem::is_regular_file(DateiPfad(pfad), fehler);
    } catch (...) {
        return false;
    }
}

}  // namespace tx::interpreter
