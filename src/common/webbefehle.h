#pragma once
// The web commands that a macro sends to the web module: their names as the module compares them
// (exactly), the number of arguments a macro line gives them, and for the queries the argument that
// names the result variable (it travels unresolved, with its "·" delimiters).

#include <span>
#include <string_view>

namespace tx::common {

struct WebBefehl {
    std::wstring_view name;
    int argumente;         // arguments of the macro line
    bool abfrage;          // answers into a variable
    int ergebnisArgument;  // for a query the argument (from 1) naming the variable, else 0
};

// All 39 commands, in the order of the module's command table.
std::span<const WebBefehl> WebBefehle();
// The command of that exact name, or nullptr.
const WebBefehl* WebBefehlSuchen(std::wstring_view name);

}  // namespace tx::common
