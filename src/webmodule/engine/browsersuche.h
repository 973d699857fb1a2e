#pragma once
// Where the browser is looked for, and the command line it is started with.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tx::webmodule {

struct SuchOrte {
    bool wine = false;                                  // under Wine the host's browsers are Unix programs
    std::vector<std::wstring> appPaths;                 // registered paths of msedge.exe and chrome.exe, in that order
    std::wstring programme, programmeX86, lokaleDaten;  // %ProgramFiles%, %ProgramFiles(x86)%, %LOCALAPPDATA%
};

// The places in the order they are tried; under Wine Unix paths.
std::vector<std::wstring> BrowserKandidaten(const SuchOrte& orte);
// The first candidate that exists.
std::optional<std::wstring> BrowserWaehlen(const std::vector<std::wstring>& kandidaten,
                                           const std::function<bool(const std::wstring&)>& existiert);

// One argument quoted so that the receiving program's command-line splitting gives it back unchanged.
std::wstring ArgumentQuoten(std::wstring_view argument);
std::wstring BefehlszeileBauen(const std::vector<std::wstring>& argumente);

// The browser's flags: headless, a debugging port it chooses itself, its own profile, nothing that
// reaches out to the network by itself, windows a site opens allowed. `ohneSandbox` for root.
std::vector<std::wstring> BrowserArgumente(const std::wstring& profil, bool ohneSandbox);

// The bash script that watches a browser under Wine. Run as `bash -c <script> <browser> <flags…>`:
// all output goes to /dev/null, it connects to the engine's listener on `port` and starts the browser
// (adding --no-sandbox as root); when that connection ends it ends the browser (TERM, after 2 s KILL).
std::wstring WachhundSkript(int port);

}  // namespace tx::webmodule
