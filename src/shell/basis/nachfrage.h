// Asking the user: the message box and the error window as the editor, the panels and the designer
// call them. Both go through a replaceable service, so that logic which asks can be tested with
// answers given in advance instead of a modal window.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tx::shell {

struct MeldungsAnfrage {
    std::wstring Ueberschrift;
    std::wstring Text;
    std::wstring BildDatei;
    std::wstring EingabeVorgabe;
    std::wstring AuswahlListe;  // one choice per line; empty hides the list
    bool MitAbbrechen = false, MitOK = false, MitNein = false, MitJa = false, MitEingabe = false;
    int Hoehe = 200, Breite = 400, Oben = -1, Links = -1;
    // The box's colour and its text colour for this showing ($00BBGGRR); -1 keeps navy and white.
    std::int64_t Farbe = -1, SchriftFarbe = -1;
    // The window the box belongs to, which owns it while it is shown (so the box stands in front of
    // it); 0: the window the user is working in, the active one of the program.
    std::intptr_t Besitzer = 0;
};

// The buttons of the message box; Keiner: the box was closed otherwise (its caption button, Esc).
enum class MeldungKnopf { Ja, Nein, OK, Abbrechen, Keiner };

// How the user left the box: the button, what the input field held and the entry the choice list
// showed. The box and every stand-in for it give no more than this; the answer is made from it by
// MeldungsErgebnisAus alone.
struct MeldungsSchluss {
    MeldungKnopf Knopf = MeldungKnopf::Keiner;
    std::wstring Eingabe;
    std::wstring Auswahl;
};

struct MeldungsErgebnis {
    std::wstring Antwort;  // "Ja", "Nein", "Ok", "Abbrechen" or the chosen entry
    std::wstring Eingabe;  // what the input field holds after closing
    std::wstring Auswahl;  // the chosen entry of the choice list
    MeldungKnopf Knopf = MeldungKnopf::Keiner;
};

// The answer for the button that closed the box. With a choice list, "Ja" and "OK" answer the chosen
// entry's text. Closing by the caption button, Esc or anything else answers "Abbrechen".
std::wstring MeldungAntwort(MeldungKnopf knopf, bool mitAuswahl, const std::wstring& auswahl);

// The entries of a request's choice list, one a line; none hides the list.
std::vector<std::wstring> MeldungsAuswahl(const MeldungsAnfrage& anfrage);

// What asking with the request gives when the box was left so: the answer by MeldungAntwort; the input
// field's text (its default while the field is hidden); the chosen entry, one of the list's (the first,
// which the box preselects, when the entry given is none of them) or nothing without a list.
MeldungsErgebnis MeldungsErgebnisAus(const MeldungsAnfrage& anfrage, const MeldungsSchluss& schluss);

// The box, or a stand-in that tells how the user left it.
using MeldungsDienst = std::function<MeldungsSchluss(const MeldungsAnfrage&)>;
// The error window: place and one line per problem.
using FehlerDienst = std::function<void(const std::wstring& ort, const std::vector<std::wstring>& zeilen)>;

// Replaces the services; an empty function restores the windows. Returns the previous service.
MeldungsDienst MeldungsDienstSetzen(MeldungsDienst dienst);
FehlerDienst FehlerDienstSetzen(FehlerDienst dienst);

// Asks through the service (a stand-in first, else the box) and makes the answer by MeldungsErgebnisAus.
MeldungsErgebnis MeldungFragen(const MeldungsAnfrage& anfrage);
void FehlerZeigen(const std::wstring& ort, const std::vector<std::wstring>& zeilen);

// The message box with its fifteen arguments: the answer goes to `ergebnis`; the typed text and the
// chosen entry stay readable afterwards through LetzteMeldungEingabe and LetzteMeldungAuswahl.
void MeldungModalZeigen(const std::wstring& ueberschrift, const std::wstring& text, const std::wstring& bildDatei,
                        std::wstring& ergebnis, const std::wstring& eingabeVorgabe, const std::wstring& auswahlListe,
                        bool mitAbbrechen, bool mitOK, bool mitNein, bool mitJa, bool mitEingabe, int hoehe, int breite,
                        int oben, int links);
const std::wstring& LetzteMeldungEingabe();
const std::wstring& LetzteMeldungAuswahl();

// Installed by the windows at start-up (Windows build); the defaults answer "Abbrechen" and show nothing.
void FensterDiensteSetzen(MeldungsDienst meldung, FehlerDienst fehler);

}  // namespace tx::shell
