#pragma once
// DevToolsActivePort, which the browser writes into its profile once it listens: the port on the
// first line, the browser's WebSocket path on the second.

#include <optional>
#include <string>
#include <string_view>

namespace tx::webmodule {

struct PortDatei {
    int port = 0;
    std::string pfad;  // "/devtools/browser/<id>"
};

// Nothing until both lines are complete: a port 1 to 65535 ended by a line break, and the whole path.
std::optional<PortDatei> PortDateiLesen(std::string_view inhalt);

}  // namespace tx::webmodule
