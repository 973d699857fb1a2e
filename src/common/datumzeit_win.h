#pragma once
// Local date and time from the Windows time structures.

#include <windows.h>

#include <optional>

#include "common/datumzeit.h"

namespace tx::common {

DatumZeit AlsDatumZeit(const SYSTEMTIME& st);
// A file time (UTC) in local time; nullopt when Windows cannot convert it.
std::optional<DatumZeit> LokaleZeitAus(const FILETIME& utc);

}  // namespace tx::common
