/*
 * Routes questions and error reports to replaceable services and turns the way a box was left into
 * an answer. MeldungModalZeigen packs its arguments into a request for MeldungFragen, which asks a
 * service, derives the result through MeldungsErgebnisAus and stores it for the two Letzte
 * functions. The services and the last result are shared state without a lock.
 */
#include "shell/basis/nachfrage.h"

#include <algorithm>

#include "common/textdatei.h"

namespace tx::shell {

namespace {

struct Dienste {
    MeldungsDienst fensterMeldung;
    FehlerDienst fensterFehler;
    MeldungsDienst meldung;
    FehlerDienst fehler;
    MeldungsErgebnis letztes;
};

Dienste& D() {
    static Dienste d;
    return d;
}

}  // namespace

MeldungsDienst MeldungsDienstSetzen(MeldungsDienst dienst) {
    // The previous service is handed back so that a caller can put it in place again afterwards.
    MeldungsDienst old = std::move(D().meldung);
    D().meldung = std::move(dienst);
    return old;
}

FehlerDienst FehlerDienstSetzen(FehlerDienst dienst) {
    FehlerDienst old = std::move(D().fehler);
    D().fehler = std::move(dienst);
    return old;
}

void FensterDiensteSetzen(MeldungsDienst meldung, FehlerDienst fehler) {
    D().fensterMeldung = std::move(meldung);
    D().fensterFehler = std::move(fehler);
}

std::wstring MeldungAntwort(MeldungKnopf knopf, bool mitAuswahl, const std::wstring& auswahl) {
    switch (knopf) {
        case MeldungKnopf::Ja: return mitAuswahl ? auswahl : L"Ja";
        case MeldungKnopf::OK: return mitAuswahl ? auswahl : L"Ok";
        case MeldungKnopf::Nein: return L"Nein";
        // Abbrechen and Keiner both end here.
        default: return L"Abbrechen";
    }
}

std::vector<std::wstring> MeldungsAuswahl(const MeldungsAnfrage& anfrage) {
    return common::ZeilenTeilen(anfrage.AuswahlListe);
}

MeldungsErgebnis MeldungsErgebnisAus(const MeldungsAnfrage& anfrage, const MeldungsSchluss& schluss) {
    MeldungsErgebnis e;
    e.Knopf = schluss.Knopf;
    // A hidden input field cannot have been edited, so whatever the service reports for it is
    // ignored.
    e.Eingabe = anfrage.MitEingabe ? schluss.Eingabe : anfrage.EingabeVorgabe;
    const std::vector<std::wstring> liste = MeldungsAuswahl(anfrage);
    if (!liste.empty())
        e.Auswahl = std::find(liste.begin(), liste.end(), schluss.Auswahl) != liste.end() ? schluss.Auswahl : liste[0];
    e.Antwort = MeldungAntwort(schluss.Knopf, !liste.empty(), e.Auswahl);
    return e;
}

MeldungsErgebnis MeldungFragen(const MeldungsAnfrage& anfrage) {
    MeldungsSchluss schluss;
    // Nobody to ask: as if the box had been closed at once.
    schluss.Eingabe = anfrage.EingabeVorgabe;
    if (D().meldung)
        schluss = D().meldung(anfrage);
    else if (D().fensterMeldung)
        schluss = D().fensterMeldung(anfrage);
    // Stored after the service returns, so a question asked from within the service leaves its
    // result only until this one replaces it.
    D().letztes = MeldungsErgebnisAus(anfrage, schluss);
    return D().letztes;
}

void FehlerZeigen(const std::wstring& ort, const std::vector<std::wstring>& zeilen) {
    // With neither service installed the report is dropped without a message.
    if (D().fehler) {
        D().fehler(ort, zeilen);
    } else if (D().fensterFehler) {
        D().fensterFehler(ort, zeilen);
    }
}

void MeldungModalZeigen(const std::wstring& ueberschrift, const std::wstring& text, const std::wstring& bildDatei,
                        std::wstring& ergebnis, const std::wstring& eingabeVorgabe, const std::wstring& auswahlListe,
                        bool mitAbbrechen, bool mitOK, bool mitNein, bool mitJa, bool mitEingabe, int hoehe, int breite,
                        int oben, int links) {
    MeldungsAnfrage a;
    a.Ueberschrift = ueberschrift;
    a.Text = text;
    a.BildDatei = bildDatei;
    a.EingabeVorgabe = eingabeVorgabe;
    a.AuswahlListe = auswahlListe;
    a.MitAbbrechen = mitAbbrechen;
    a.MitOK = mitOK;
    a.MitNein = mitNein;
    a.MitJa = mitJa;
    a.MitEingabe = mitEingabe;
    a.Hoehe = hoehe;
    a.Breite = breite;
    a.Oben = oben;
    a.Links = links;
    // Colours and owner have no argument here and keep the defaults of the request.
    ergebnis = MeldungFragen(a).Antwort;
}

// Both references point into the stored result, so the next question changes the text behind them;
// copy it to keep it longer.
const std::wstring& LetzteMeldungEingabe() { return D().letztes.Eingabe; }
const std::wstring& LetzteMeldungAuswahl() { return D().letztes.Auswahl; }

}  // namespace tx::shell
