/*
 * Converts Windows times to DatumZeit: LokaleZeitAus takes a UTC file time through local file
 * time, LokaleZeitJetzt reads the local clock, and both end in AlsDatumZeit, which drops weekday
 * and milliseconds.
 */
#include "common/datumzeit_win.h"

namespace tx::common {

DatumZeit AlsDatumZeit(const SYSTEMTIME& st) {
    return {st.wYear, st.wMonth, st.wDay, st.wHour, st.wMinute, st.wSecond};
}

std::optional<DatumZeit> LokaleZeitAus(const FILETIME& utc) {
    FILETIME lokal;
    SYSTEMTIME st;
    if (!FileTimeToLocalFileTime(&utc, &lokal) || !FileTimeToSystemTime(&lokal, &st)) return std::nullopt;
    return AlsDatumZeit(st);
}

DatumZeit LokaleZeitJetzt() {
    SYSTEMTIME st;
    GetLocalTime(&st);
    return AlsDatumZeit(st);
}

}  // namespace tx::common
