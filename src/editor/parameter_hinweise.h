#pragma once
// The parameter hints of the macro language: one template per command, the command name, "(", its
// parameter labels joined by the written separator and a blank, and ");". The editor's text and the
// debugger's source view show them.

#include <string>
#include <vector>

namespace tx::editor {

const std::vector<std::wstring>& ParameterHinweise();

}  // namespace tx::editor
