// The shared text helpers of src/common that the interpreter core uses, and its file test.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/befehlszeile.h"
#include "common/deutsch.h"
#include "common/md5.h"
#include "common/notation.h"
#include "common/textdatei.h"
#include "common/zahlen.h"

namespace tx::interpreter {

// True for a path that names an existing file (not a folder).
bool DateiVorhanden(const std::wstring& pfad);

}  // namespace tx::interpreter
