// Whether the program can load a macro: the version in its "[Version<]" section is not newer than the
// program's.
#pragma once

#include <string>

namespace tx::shell {

// False, after telling the user, for a macro of a newer version; false too for a file that exists but
// cannot be read or ends right after the tag. A missing file passes: playing it reports that.
bool MakroVersionPruefen(const std::wstring& path);

}  // namespace tx::shell
