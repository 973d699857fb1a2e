// Writing whole files of bytes by wide path, in both builds.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tx::interpreter {

// Creates or replaces the file.
bool DateiBytesSchreiben(const std::wstring& pfad, const std::vector<uint8_t>& daten);

}  // namespace tx::interpreter
