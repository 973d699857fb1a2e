// A web module without windows and browser for the runs: the page list, the arrangement, and a log
// of what the run asked for.
#pragma once

#include <string>
#include <vector>

#include "webmodule/befehlslauf.h"

namespace tx::webmodule {

// Stands in for the real web module, so that a command run can be tested by what it asks for.
// Operations such as navigating, zooming or waiting do nothing but add a short text to protokoll,
// in the order of the calls. Questions are answered from public fields that a test sets
// beforehand. The page list is a real TSeitenListe, so opening and closing change it as the run
// goes on. Prepared answers are collected apart from the log, each with the remaining wait at that
// moment.
struct VorbereiteteAntwort {
    SeitenId seite;
    std::wstring befehl, ergebnis, variable;
    int64_t restWarten;
};

class FakeWebKontext : public WebKontext {
public:
    bool bereit = true;
    bool navigierenScheitert = false;
    TSeitenListe seiten;
    int anordnung = Kacheln;
    int64_t restWarten = 777;
    std::vector<std::wstring> protokoll;
    std::vector<VorbereiteteAntwort> antworten;
    int beendet = 0;  // 1: with the stop message, 2: without
    std::wstring adresse = L"file:///seite.html";

    // Starts with one unnamed page, so a run finds a page without opening one.
    FakeWebKontext() { seiten.Anhaengen(L""); }

    bool BrowserBereit() override { return bereit; }
    TSeitenListe& Seiten() override { return seiten; }
    int BrowserOeffnen(const std::wstring& name) override {
        protokoll.push_back(L"oeffnen " + name);
        const int i = seiten.BrowserIndex(name);
        // A name already in the list gives its existing index; the request is logged either way.
        return i >= 0 ? i : seiten.Anhaengen(name);
    }
    void BrowserSchliessen(int index) override {
        protokoll.push_back(L"schliessen " + std::to_wstring(index));
        // The replacement is added before the last page goes, so the list never becomes empty:
        // closing index 0 of a single page leaves the new one.
        if (seiten.Anzahl() == 1) seiten.Anhaengen(L"");
        seiten.Entfernen(index);
    }
    int Anordnung() override { return anordnung; }
    void AnordnungAnwenden(int a) override {
        protokoll.push_back(L"anordnung " + std::to_wstring(a));
        // A value outside 0 to 3 is logged but changes nothing, so a test can tell the request
        // from its effect.
        if (a >= 0 && a <= 3) anordnung = a;
    }
    void ZoomSetzen(SeitenId, int prozent) override { protokoll.push_back(L"zoom " + std::to_wstring(prozent)); }
    void Navigieren(SeitenId, const std::wstring& a) override {
        protokoll.push_back(L"navigieren " + a);
        // Thrown after the entry is written, so a failed navigation is in the log too.
        if (navigierenScheitert) throw BefehlsFehler{};
    }
    std::wstring AdressText(SeitenId) override { return adresse; }
    void CacheLeeren() override { protokoll.push_back(L"cache"); }
    void Warten(int64_t ms) override { protokoll.push_back(L"warten " + std::to_wstring(ms)); }
    void ModulBeenden(bool stopp) override { beendet = stopp ? 1 : 2; }
    // Hands out a reference: what the run writes here is what later answers record.
    int64_t& RestWarten() override { return restWarten; }
    // The page's operations: what a query finds, and whether the page's texts fail.
    std::optional<std::wstring> elementWert;
    // Overwritten by queries and actions alike, so it holds the criteria of the latest call only.
    ElementSuchDaten letzteKriterien;
    bool texteScheitern = false;
    int zoom = 100;
    std::optional<std::wstring> ElementAbfragen(SeitenId, const ElementSuchDaten& k, const std::wstring& e) override {
        letzteKriterien = k;
        protokoll.push_back(L"abfragen " + e);
        // Stays empty unless a test sets it, which stands for an element that was not found.
        return elementWert;
    }
    bool ElementAnpassen(SeitenId, const ElementSuchDaten& k, ElementAktion a, const std::wstring& wert) override {
        letzteKriterien = k;
        // The action appears as its enum number, followed by the value; success is reported
        // whatever the criteria are.
        protokoll.push_back(L"anpassen " + std::to_wstring(static_cast<int>(a)) + L" " + wert);
        return true;
    }
    std::wstring TextLesen(SeitenId, Inhalt was) override {
        if (texteScheitern) throw BefehlsFehler{};
        return L"text " + std::to_wstring(static_cast<int>(was));
    }
    int Zoom(SeitenId) override { return zoom; }
    void SeiteAusfuehren(SeitenId, Aktion a) override {
        protokoll.push_back(L"aktion " + std::to_wstring(static_cast<int>(a)));
    }
    void Optionen(SeitenId, bool bilder, bool medien, bool cache) override {
        // The flags appear as digits without gaps: pictures on, media off and cache on give
        // "optionen 101".
        protokoll.push_back(L"optionen " + std::to_wstring(bilder) + std::to_wstring(medien) + std::to_wstring(cache));
    }
    void FokusSetzen(SeitenId, FokusZiel ziel) override {
        protokoll.push_back(L"fokus " + std::to_wstring(static_cast<int>(ziel)));
    }
    void ErgebnisVorbereiten(SeitenId seite, const std::wstring& befehl, const std::wstring& ergebnis,
                             const std::wstring& variable) override {
        // Copies the remaining wait, so a later change through RestWarten does not alter this
        // entry.
        antworten.push_back({seite, befehl, ergebnis, variable, restWarten});
    }
};

}  // namespace tx::webmodule
