// The designer's questions and error window through the program's message box and error window.
#pragma once

#include "designer/designer_host.h"

namespace tx::shell {

// The question, prompt, choice, confirmation and error functions of the designer's dialog seam,
// asked through MeldungFragen and FehlerZeigen (and so answered in advance by tests).
designer::DesignerDienste DesignerFragen();

}  // namespace tx::shell
