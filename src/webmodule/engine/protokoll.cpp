/*
 * Pairs commands with their answers by id and passes events to the target of their session. Befehl
 * only builds the text, which the caller sends; Eingang takes what comes back. An answer goes to
 * the command's callback or, without one, waits until Nehmen fetches it. Times come from the
 * caller.
 */
#include "webmodule/engine/protokoll.h"

#include <vector>

namespace tx::webmodule {

int64_t CdpProtokoll::Befehl(std::string_view methode, const JsonWert& params, std::string_view sitzung, int64_t jetzt,
                             std::string& text, std::function<void(const CdpAntwort&)> fertig, int64_t frist) {
    const int64_t id = naechsteId_++;
    JsonWert b = JsonWert::Objekt({{"id", id}, {"method", methode}});
    if (!params.IstNull()) b.Setzen("params", params);
    if (!sitzung.empty()) b.Setzen("sessionId", sitzung);
    text = b.Text();
    // `frist` is a duration; what is stored is the moment it ends.
    offen_[id] = {jetzt + frist, std::move(fertig)};
    return id;
}

void CdpProtokoll::Beenden(int64_t id, CdpAntwort antwort) {
    auto it = offen_.find(id);
    if (it == offen_.end()) return;
    auto fertig = std::move(it->second.fertig);
    // Removed before the callback runs, so the callback may send or abort commands. An answer
    // arriving after a timeout finds no entry and is ignored.
    offen_.erase(it);
    if (fertig)
        fertig(antwort);
    else
        fertig_[id] = std::move(antwort);
}

void CdpProtokoll::Eingang(std::string_view text) {
    auto wert = JsonWert::Lesen(text);
    if (!wert || !wert->IstObjekt()) return;
    const JsonWert id = wert->Feld("id");
    // A message with an id is an answer, one without is an event.
    if (!id.IstNull()) {
        if (!id.IstZahl()) return;
        CdpAntwort a;
        const JsonWert fehler = wert->Feld("error");
        if (fehler.IstNull()) {
            a.ok = true;
            a.ergebnis = wert->Feld("result");
        } else {
            a.fehler = fehler.FeldText("message");
            if (a.fehler.empty()) a.fehler = "Fehler " + std::to_string(fehler.FeldZahl("code"));
        }
        Beenden(id.AlsGanzzahl(-1), std::move(a));
        return;
    }
    CdpEreignis e;
    e.methode = wert->FeldText("method");
    if (e.methode.empty()) return;
    e.sitzung = wert->FeldText("sessionId");
    const auto ziel = ziele_.find(e.sitzung);
    if (ziel == ziele_.end() || !ziel->second) return;
    e.params = wert->Feld("params");
    // A copy: the target may remove itself or others while it handles the event.
    const Ziel z = ziel->second;
    z(e);
}

bool CdpProtokoll::Beantwortet(int64_t id) const { return fertig_.count(id) != 0; }

// Hands out an answer once; a second call for the same id gives nothing.
std::optional<CdpAntwort> CdpProtokoll::Nehmen(int64_t id) {
    auto it = fertig_.find(id);
    if (it == fertig_.end()) return std::nullopt;
    CdpAntwort a = std::move(it->second);
    fertig_.erase(it);
    return a;
}

void CdpProtokoll::FristenPruefen(int64_t jetzt) {
    // Collected first, because Beenden erases from `offen_` and its callbacks may change it during
    // the loop.
    std::vector<int64_t> abgelaufen;
    for (const auto& [id, aufruf] : offen_)
        if (jetzt >= aufruf.frist) abgelaufen.push_back(id);
    for (int64_t id : abgelaufen) Beenden(id, {false, {}, "Zeitüberschreitung"});
}

void CdpProtokoll::AllesAbbrechen(const std::string& grund) {
    // Commands sent by a callback during the abort are not in this list and stay open.
    std::vector<int64_t> ids;
    for (const auto& [id, aufruf] : offen_) ids.push_back(id);
    for (int64_t id : ids) Beenden(id, {false, {}, grund});
}

}  // namespace tx::webmodule
