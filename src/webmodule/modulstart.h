#pragma once
// What the web module takes from its start: the macro it serves and that macro's window, its folders,
// and the agent its pages name to web sites.

#include <cstdint>
#include <string>
#include <vector>

namespace tx::webmodule {

struct StartArgumente {
    bool beenden = true;  // started without arguments: there is nobody to serve
    std::wstring makroDatei;
    int32_t makroFenster = 0;  // the macro window's handle as the main program wrote it; 0 when none
};

// The arguments after the program's own name.
StartArgumente StartArgumenteLesen(const std::vector<std::wstring>& argumente);

// The folder of a program file with its trailing backslash, and the work folder below it.
std::wstring ProgrammOrdnerVon(const std::wstring& programmDatei);
std::wstring ArbeitsOrdnerVon(const std::wstring& programmOrdner);

// The browser's own agent, without the headless marker that sites refuse.
std::wstring NutzerAgent(const std::wstring& browserAgent);

}  // namespace tx::webmodule
