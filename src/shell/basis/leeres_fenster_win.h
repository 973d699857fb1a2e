// A window of the program whose own part is not built yet: the right class and caption, nothing else.
#pragma once

#include "ui/form_win.h"

namespace tx::shell {

class LeeresFenster : public ui::Form {
public:
    LeeresFenster(const wchar_t* className, const wchar_t* caption);
};

}  // namespace tx::shell
