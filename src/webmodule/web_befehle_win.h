#pragma once
// The web commands on an engine page: the element search over the page's documents with the element
// actions, the page's texts and selection, and the editing commands.

#include <winsock2.h>
#include <windows.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "webmodule/befehlslauf.h"
#include "webmodule/engine/seite_win.h"

namespace tx::webmodule {

// The first element that meets the criteria, walking the documents in order (one call per document);
// the hit stays in its document's world, which is returned. `mitScroll`: the scroll criteria count.
std::optional<Dokument> ElementSuchen(Seite& seite, const ElementSuchDaten& kriterien, bool mitScroll);
// The property of the first element that meets the criteria (without the scroll criteria).
std::optional<std::wstring> ElementLesen(Seite& seite, const ElementSuchDaten& kriterien,
                                         const std::wstring& eigenschaft);
// One action on the first element that meets all criteria; its success.
bool ElementAktionAusfuehren(Seite& seite, const ElementSuchDaten& kriterien, ElementAktion aktion,
                             const std::wstring& wert);

// Several actions on the first element that meets all criteria, in their order; the last one
// applied decides the result, false when none was given or nothing found.
bool ElementAktionenAusfuehren(Seite& seite, const ElementSuchDaten& kriterien,
                               const std::vector<std::pair<ElementAktion, std::wstring>>& aktionen);
// The snapshot of the parent of the element the inspector shows in the document `frame`, which then
// shows that parent; nothing when there is none.
std::optional<TElemente> ElternSchnappschuss(Seite& seite, const std::string& frame);
// The page view's screen origin and zoom, as the page script takes them for screen positions.
JsonWert SeitenLage(Seite& seite);

// A text of the page (not the status label's, nor the HTML and the links, which the page window
// collects); throws BefehlsFehler when the
// browser does not answer.
std::wstring SeitenText(Seite& seite, WebKontext::Inhalt was);
void SeitenAktion(Seite& seite, WebKontext::Aktion aktion);
// Replaces the selection of the top document (`oben`) or of the focused frame's document; nothing
// while that document is loading or has no selection.
void SeitenAuswahlErsetzen(Seite& seite, const std::wstring& text, bool html, bool oben = false);
// The word at a point of the top document's viewport (CSS pixels).
std::wstring SeitenWortBei(Seite& seite, double x, double y);
// Snapshots of every element of the document appended to `liste`; false when the document fails.
bool DokumentElemente(Seite& seite, const Dokument& d, const JsonWert& lage, std::vector<TElemente>& liste);
// Snapshots of every element of every document of the page, in the documents' order.
std::vector<TElemente> SeitenElemente(Seite& seite);
// A snapshot as the page script reports it (for the element under the mouse, too).
TElemente SchnappschussAusJson(const JsonWert& s, const std::string& frame);
// Takes the focus from the top document's focused element, so that its body has it.
void SeitenFokusAufBody(Seite& seite);
// The page's view as the bytes of a BMP file: 32 bits, top row first; nothing when there is no picture.
std::optional<std::string> SeitenBildAlsBmp(Seite& seite);
// Writes a new file; false (and no file) when that fails.
bool NeueDateiSchreiben(const std::wstring& datei, const std::string& bytes);

}  // namespace tx::webmodule
