#pragma once
// The links of a document as its page script sends them: per link "<text length>,<shared>,<rest
// length>:", the text and the rest of the address, whose first <shared> characters are those of the
// address before. Lengths count UTF-16 units.

#include <string>
#include <string_view>

namespace tx::webmodule {

// Appends each link as its text, CR LF, its address, CR LF; false (with `links` unchanged) when
// `kurz` is not of that form.
bool LinksAnhaengen(std::wstring_view kurz, std::wstring& links);

}  // namespace tx::webmodule
