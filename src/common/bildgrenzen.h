#pragma once
// The largest picture any reader of outside data decodes: a damaged or hostile header declaring more
// pixels than this is refused before a single row is allocated.

#include <cstdint>

namespace tx::common {

inline constexpr std::uint64_t kGroesstePixelzahl = std::uint64_t{64} * 1024 * 1024;

}  // namespace tx::common
