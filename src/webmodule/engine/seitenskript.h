#pragma once
// The module's page script (src/webmodule/seite.js), compiled in by the build.

namespace tx::webmodule {

extern const char* const kSeiteSkript;
inline constexpr const char* kSkriptWelt = "kx";          // the isolated world it runs in
inline constexpr const char* kMeldeBindung = "kxMelden";  // the binding it reports through

}  // namespace tx::webmodule
