#pragma once
// One run of the web command interpreter (timerBefehlsListeTimer) on a request text: the command is
// line 1, its arguments the lines after it. An empty command does nothing; every other run ends by
// preparing the reply, also when its row failed on the way.
//
// Every web command has its row; the dialog commands only answer here (their dialogs follow the
// reply). A name that is no web command ends the module.

#include <cstdint>
#include <optional>
#include <string>

#include "webmodule/seitenliste.h"
#include "webmodule/web_befehle.h"

namespace tx::webmodule {

// Ends the row it is thrown in: a missing argument line, a failing browser call.
struct BefehlsFehler {};

// What a run needs of the module. Operations that fail throw BefehlsFehler.
class WebKontext {
public:
    virtual ~WebKontext() = default;
    // The browser runs; without it every row but those that end the module fails.
    virtual bool BrowserBereit() = 0;

    virtual TSeitenListe& Seiten() = 0;
    // The page of that name, appended when there is none; its index.
    virtual int BrowserOeffnen(const std::wstring& name) = 0;
    virtual void BrowserSchliessen(int index) = 0;
    virtual int Anordnung() = 0;
    // Lays the pages out (and sets the arrangement): through the menu item of arrangement a.
    virtual void AnordnungAnwenden(int anordnung) = 0;

    virtual void ZoomSetzen(SeitenId seite, int prozent) = 0;
    virtual void Navigieren(SeitenId seite, const std::wstring& adresse) = 0;
    // The text of the page's address field.
    virtual std::wstring AdressText(SeitenId seite) = 0;
    virtual void CacheLeeren() = 0;
    // A wait that serves the module's messages.
    virtual void Warten(int64_t ms) = 0;

    // Arms the module's end; with `stoppMeldung` the closing main window tells the macro to stop.
    virtual void ModulBeenden(bool stoppMeldung) = 0;
    virtual int64_t& RestWarten() = 0;

    // The page's operations; those a module does not have fail.
    // The property of the first element that meets the criteria; nothing without a hit or value.
    virtual std::optional<std::wstring> ElementAbfragen(SeitenId, const ElementSuchDaten&, const std::wstring&) {
        throw BefehlsFehler{};
    }
    // One action on the first element that meets the criteria (all 25 of them); its success.
    virtual bool ElementAnpassen(SeitenId, const ElementSuchDaten&, ElementAktion, const std::wstring&) {
        throw BefehlsFehler{};
    }
    enum class Inhalt { Titel, Text, HTML, Links, Status, AuswahlText, AuswahlHTML };
    virtual std::wstring TextLesen(SeitenId, Inhalt) { throw BefehlsFehler{}; }
    // The zoom last written to the page, also where the applied one was brought into its range.
    virtual int Zoom(SeitenId) { throw BefehlsFehler{}; }
    enum class Aktion {
        Stopp,
        Aktualisieren,
        Zurueck,
        Vorwaerts,
        AllesMarkieren,
        MarkierungEntfernen,
        Ausschneiden,
        Kopieren,
        Einfuegen,
        Loeschen
    };
    virtual void SeiteAusfuehren(SeitenId, Aktion) { throw BefehlsFehler{}; }
    virtual void AuswahlErsetzen(SeitenId, const std::wstring&, bool /*html*/) { throw BefehlsFehler{}; }
    // A picture of the page's view in a new file; the file's name.
    virtual std::wstring BildSpeichern(SeitenId) { throw BefehlsFehler{}; }
    // Loads an address into a file; a failure is not reported.
    virtual void Herunterladen(SeitenId, const std::wstring& /*adresse*/, const std::wstring& /*datei*/) {
        throw BefehlsFehler{};
    }
    // What the page loads: images, media, and whether the browser's cache is used.
    virtual void Optionen(SeitenId, bool /*bilder*/, bool /*medien*/, bool /*cache*/) { throw BefehlsFehler{}; }
    // The word at a point of the screen in the page's top document.
    virtual std::wstring WortBei(SeitenId, int /*x*/, int /*y*/) { throw BefehlsFehler{}; }
    // The main window's state, border and menu and the pages' bars.
    virtual void FensterGroesse(const GroessenPlan&) { throw BefehlsFehler{}; }
    // Focus to the document, its body, the page window, or the page brought to the front.
    enum class FokusZiel { Dokument, Body, Parent, Browser };
    virtual void FokusSetzen(SeitenId, FokusZiel) { throw BefehlsFehler{}; }
    virtual void ErgebnisVorbereiten(SeitenId seite, const std::wstring& befehl, const std::wstring& ergebnis,
                                     const std::wstring& variable) = 0;
};

void BefehlAusfuehren(const std::wstring& befehlsText, WebKontext& k);

}  // namespace tx::webmodule
