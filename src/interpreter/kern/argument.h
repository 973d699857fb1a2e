// One argument of a line by its index, for the command bodies and the request texts built from a line.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace tx::interpreter {

// The argument at the index, empty when the line has fewer.
inline const std::wstring& Arg(const std::vector<std::wstring>& a, size_t i) {
    static const std::wstring leer;
    return i < a.size() ? a[i] : leer;
}

}  // namespace tx::interpreter
