#pragma once
// One run of the web command interpreter (timerBefehlsListeTimer) on a request text: the command is
// line 1, its arguments the lines after it. An empty command does nothing; every other run ends by
// preparing the reply, also when its row failed on the way.
//
// The rows of this file: Schließen, Web_Öffnen, Web_WarteBisGeladen, Web_Schließen,
// Web_Anordnung_Abfragen, Web_Anordnung_Anpassen, Web_URL_Abfragen and Web_CacheLeeren. The other
// web commands are answered without result; a name that is no web command ends the module.

#include <cstdint>
#include <string>

#include "webmodule/seitenliste.h"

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
    virtual void ErgebnisVorbereiten(SeitenId seite, const std::wstring& befehl, const std::wstring& ergebnis,
                                     const std::wstring& variable) = 0;
};

void BefehlAusfuehren(const std::wstring& befehlsText, WebKontext& k);

}  // namespace tx::webmodule
