#pragma once
// The browser's protocol over one connection: commands with ids go out, answers come back to the
// call that waits for them, events go to the target (session) they belong to. Broken texts and
// answers nobody waits for are dropped.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "webmodule/engine/json_wert.h"

namespace tx::webmodule {

inline constexpr int64_t kAufrufFrist = 10000;  // ms a call waits for its answer

struct CdpAntwort {
    bool ok = false;
    JsonWert ergebnis;   // "result" of a successful call
    std::string fehler;  // the browser's error message, or why there is no answer
};

struct CdpEreignis {
    std::string methode;
    std::string sitzung;  // empty for the browser itself
    JsonWert params;
};

class CdpProtokoll {
public:
    using Ziel = std::function<void(const CdpEreignis&)>;

    // A command as it goes out; `fertig` (optional) is called with the answer. The id is returned.
    int64_t Befehl(std::string_view methode, const JsonWert& params, std::string_view sitzung, int64_t jetzt,
                   std::string& text, std::function<void(const CdpAntwort&)> fertig = {}, int64_t frist = kAufrufFrist);

    // One text from the browser.
    void Eingang(std::string_view text);

    // The answer of a call once it is there (taken away by the call); calls with a `fertig` callback
    // never show up here.
    bool Beantwortet(int64_t id) const;
    std::optional<CdpAntwort> Nehmen(int64_t id);
    // Calls past their time limit get the error "Zeitüberschreitung".
    void FristenPruefen(int64_t jetzt);
    // Every open call fails with the reason (the connection is gone).
    void AllesAbbrechen(const std::string& grund);
    size_t Offen() const { return offen_.size(); }

    // Events of a session go to its target; events of the browser to the target "".
    void ZielSetzen(const std::string& sitzung, Ziel ziel) { ziele_[sitzung] = std::move(ziel); }
    void ZielEntfernen(const std::string& sitzung) { ziele_.erase(sitzung); }

private:
    struct OffenerAufruf {
        int64_t frist;
        std::function<void(const CdpAntwort&)> fertig;
    };
    void Beenden(int64_t id, CdpAntwort antwort);

    int64_t naechsteId_ = 1;
    std::map<int64_t, OffenerAufruf> offen_;
    std::map<int64_t, CdpAntwort> fertig_;
    std::map<std::string, Ziel> ziele_;
};

}  // namespace tx::webmodule
