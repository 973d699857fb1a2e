/*
 * Turns incoming texts and window messages into a result record for the caller: which variables to
 * store, whether the current wait ends and whether the macro resumes. Each decision depends on the
 * one event the macro is waiting for, passed in as `w`. A helper program passes two stages:
 * NachrichtEmpfangen matches its announcement and hands over its window, then TextEmpfangen
 * matches its reply, while BegleiterBeendet supplies the error text if it ends during either.
 * Texts that no wait consumes and that request no playback go into the message list, which
 * Abfragen reads. ZuSpeicherndeVariablen finally turns the collected name and value pairs into
 * variables.
 */
#include "interpreter/anfragen/makrofenster_postfach.h"

#include "common/notation.h"
#include "common/protokolltext.h"
#include "common/zahlen.h"
#include "interpreter/werte/bild.h"

namespace tx::interpreter {

using namespace tx::common;

namespace {

const std::wstring kAbfrage = L"Makro_Nachricht_Abfragen";

// The mode of one parameter of a message wait against the received value.
// False when a compared parameter does not match; a parameter in store mode
// adds its variable and the value.
bool ParameterPruefen(bool ignorieren, bool vergleichen, const std::wstring& feld, const std::wstring& wert,
                      std::vector<VariablenWert>& speichern) {
    // Ignoring wins over comparing. With neither flag set, `feld` is the name of a variable, not
    // an expected value.
    if (ignorieren) return true;
    if (vergleichen) return feld == wert;
    speichern.push_back({feld, wert});
    return true;
}

bool ZahlParameterPruefen(bool ignorieren, bool vergleichen, const std::wstring& feld, int32_t wert,
                          std::vector<VariablenWert>& speichern) {
    if (ignorieren) return true;
    if (vergleichen) {
        // Compared as numbers, not as text; a field that yields no number matches no value.
        const std::optional<int32_t> soll = GanzzahlLesen(feld);
        return soll && *soll == wert;
    }
    speichern.push_back({feld, std::to_wstring(wert)});
    return true;
}

// A reply "keyword, value, variable" of the dialog program or an add-on.
void DreiZeilenAntwort(const std::vector<std::wstring>& zeilen, PostfachErgebnis& e) {
    // A reply with any other number of lines still ends the wait, but stores nothing.
    if (zeilen.size() == 3) e.Speichern.push_back({zeilen[2], ProtokollFeldWert(zeilen[1])});
    e.WarteEnde = true;
}

// `Art` is set only after the line count has been checked, so a start request with fewer than 5
// lines comes back as untouched as a text that is no request at all.
WiedergabeAnforderung WiedergabeLesen(const std::vector<std::wstring>& z) {
    WiedergabeAnforderung a;
    if (z.empty()) return a;
    const std::wstring& art = z[0];
    if (art == L"KXWiedergabe_Starten") {
        if (z.size() < 5) return a;
        a.Art = WiedergabeArt::Starten;
        a.Datei = z[1];
        a.Parameter = ProtokollFeldWert(z[2]);
        a.Relativ = z[3] == L"Ja";
        a.Aufrufer = z[4];
        return a;
    }
    if (z.size() < 2) return a;
    if (art == L"KXWiedergabe_Pausieren")
        a.Art = WiedergabeArt::Pausieren;
    else if (art == L"KXWiedergabe_Fortsetzen")
        a.Art = WiedergabeArt::Fortsetzen;
    else if (art == L"KXWiedergabe_Stoppen")
        a.Art = WiedergabeArt::Stoppen;
    else
        return a;
    a.Datei = z[1];
    return a;
}

}  // namespace

// The order of the checks matters: queries and click replies return before the awaited event is
// looked at, and only what is left over reaches the playback check and the list.
PostfachErgebnis MakroPostfach::TextEmpfangen(uint32_t id, const std::wstring& text, const ErwartetesEreignis& w,
                                              const std::wstring& datumZeit) {
    PostfachErgebnis e;
    const std::wstring idText = std::to_wstring(id);
    const std::vector<std::wstring> zeilen = ProtokollTextZerlegen(text);
    const bool protokoll = id == common::kProtokollKennung;

    // Set before the first return, so it also holds for a text that is dropped further down.
    if (id == kProtokollLogID) e.Protokollieren = true;

    if (protokoll && BeginntMit(text, kAbfrage)) {
        // Answered into the variable of line 4; a query without it is not processed.
        e.Abfrage = true;
        if (zeilen.size() >= 4) e.Speichern.push_back({zeilen[3], Abfragen(zeilen[1], zeilen[2])});
        return e;
    }

    bool verbraucht = false;
    const std::wstring erste = zeilen.empty() ? std::wstring() : zeilen[0];
    // Must come before the web wait below, which would otherwise take the one-line reply as its
    // own and end. With no click reply outstanding, the same text does end that wait.
    if (protokoll && erste == L"KXWeb_Ergebnis" && zeilen.size() == 1 && w.OffeneKlickAntworten > 0) {
        // The reply of a click request, which nobody waits for: counted down whenever it comes (also
        // in the pause after the click, when no reply is awaited) and never listed.
        e.KlickAntwort = true;
        return e;
    }
    if (w.Ereignis == L"KXAddon_Ergebnis") {
        if (protokoll && erste == L"KXAddon_Ergebnis") {
            verbraucht = true;
            DreiZeilenAntwort(zeilen, e);
            // The thread does not park for an add-on reply: it went on after its
            // request, so nothing is resumed.
        }
    } else if (w.Ereignis == L"KXDialog_Ergebnis") {
        if (protokoll && erste == L"KXDialog_Ergebnis") {
            verbraucht = true;
            DreiZeilenAntwort(zeilen, e);
            e.Fortsetzen = true;
        } else if (protokoll && erste == L"KXInterneDateiSuche" && zeilen.size() >= 2) {
            verbraucht = true;
            // The search result is handed over in its own field because this reply names no
            // variable to store it in.
            e.DateiSuchergebnis = ProtokollFeldWert(zeilen[1]);
            e.WarteEnde = true;
            e.Fortsetzen = true;
        }
    } else if (w.Ereignis == L"KXWeb_Ergebnis") {
        if (protokoll && erste == L"KXWeb_Ergebnis") {
            // Only a reply that names a command can be turned away. It stays unconsumed and
            // therefore ends up in the message list.
            if (zeilen.size() >= 2 && !w.ErwarteterWebBefehl.empty() && zeilen[1] != w.ErwarteterWebBefehl) {
                // A reply to another command: not ours to end this wait with.
            } else {
                verbraucht = true;
                // Keyword, command, value, variable. A reply of another length ends the wait
                // without storing anything.
                if (zeilen.size() == 4) {
                    e.Speichern.push_back({zeilen[3], ProtokollFeldWert(zeilen[2])});
                    if (zeilen[1] == L"Web_Bild") e.BildDatei = ProtokollFeldWert(zeilen[2]);
                }
                e.WarteEnde = true;
                e.Fortsetzen = true;
            }
        }
    } else if (w.Ereignis == L"Nachricht") {
        // Collected locally first: if parameter 1 is to be stored but parameter 2 then fails its
        // comparison, the pair already collected must not reach the result.
        std::vector<VariablenWert> speichern;
        const bool passt =
            ParameterPruefen(w.Parameter1Ignorieren, w.Parameter1Vergleichen, w.NachrichtParameter1, idText,
                             speichern) &&
            ParameterPruefen(w.Parameter2Ignorieren, w.Parameter2Vergleichen, w.NachrichtParameter2, text, speichern);
        if (!passt) return e;  // dropped: not listed, no playback request carried out
        e.Speichern = std::move(speichern);
        e.WarteEnde = true;
        e.Fortsetzen = true;
    }
    // A text that met a "Nachricht" wait is not marked as consumed, so besides ending the wait it
    // is also listed or carried out as a playback request.
    if (verbraucht) return e;

    if (protokoll) e.Wiedergabe = WiedergabeLesen(zeilen);
    if (e.Wiedergabe.Art == WiedergabeArt::Keine) liste_.push_back({idText, text, datumZeit});
    return e;
}

// Returns the error text if the ended program is the one the macro waits for, else nullopt: a
// browser ending during a wait for a dialog reply leaves that wait alone.
std::optional<std::wstring> MakroPostfach::BegleiterBeendet(Begleitprogramm programm, bool gemeldet,
                                                            const std::wstring& pfad, const ErwartetesEreignis& w) {
    struct Ereignisse {
        Begleitprogramm Programm;
        const wchar_t* Ankuendigung;
        const wchar_t* Antwort;
    };
    static const Ereignisse kEreignisse[] = {
        {Begleitprogramm::Dialog, L"KXDialog_Initialisierung", L"KXDialog_Ergebnis"},
        {Begleitprogramm::Addon, L"KXAddon_Initialisierung", L"KXAddon_Ergebnis"},
        {Begleitprogramm::Browser, L"KXWeb_Initialisierung", L"KXWeb_Ergebnis"},
    };
    for (const Ereignisse& e : kEreignisse) {
        if (e.Programm != programm) continue;
        // A program that announced itself is not the one a new start waits for (an earlier instance
        // ending late), and one that did not is not the one a request went to.
        if (!gemeldet && w.Ereignis == e.Ankuendigung) return pfad + L" wurde beendet, bevor es sich gemeldet hat";
        if (gemeldet && w.Ereignis == e.Antwort) return pfad + L" wurde beendet, bevor es geantwortet hat";
    }
    return std::nullopt;
}

PostfachErgebnis MakroPostfach::NachrichtEmpfangen(uint32_t nachricht, int32_t wParam, int32_t lParam,
                                                   intptr_t wParamFenster, bool registriert,
                                                   const ErwartetesEreignis& w) {
    PostfachErgebnis e;
    struct Ankuendigung {
        const wchar_t* Ereignis;
        Begleitprogramm Begleiter;
    };
    static const Ankuendigung kAnkuendigungen[] = {
        {L"KXDialog_Initialisierung", Begleitprogramm::Dialog},
        {L"KXAddon_Initialisierung", Begleitprogramm::Addon},
        {L"KXWeb_Initialisierung", Begleitprogramm::Browser},
    };
    for (const Ankuendigung& a : kAnkuendigungen) {
        if (w.Ereignis == a.Ereignis) {
            // ID 0 is excluded, so an expected ID that is still 0 cannot be met by message 0.
            if (nachricht == w.ErwarteteNachrichtID && nachricht != 0) {
                e.Begleiter = a.Begleiter;
                // Taken from the pointer-wide parameter, since the 32-bit `wParam` could cut off a
                // window handle.
                e.BegleiterFenster = wParamFenster;
                e.WarteEnde = true;
                e.Fortsetzen = true;
            }
            // Returns without a match too: during a wait for an announcement, no other message has
            // an effect.
            return e;
        }
    }
    if (w.Ereignis != L"Nachricht" || !registriert) return e;
    std::vector<VariablenWert> speichern;
    if (!ZahlParameterPruefen(w.Parameter1Ignorieren, w.Parameter1Vergleichen, w.NachrichtParameter1, wParam,
                              speichern) ||
        !ZahlParameterPruefen(w.Parameter2Ignorieren, w.Parameter2Vergleichen, w.NachrichtParameter2, lParam,
                              speichern))
        return e;
    e.Speichern = std::move(speichern);
    e.WarteEnde = true;
    e.Fortsetzen = true;
    return e;
}

bool MakroPostfach::ZwischenablageWarteEnde(const ErwartetesEreignis& w, int64_t jetzt) {
    // At least 50 units of `jetzt` must have passed: a wait begun at 1000 goes on at 1049 and ends
    // at 1050.
    return w.Ereignis == L"Zwischenablage" && jetzt - w.WarteBeginn >= 50;
}

std::wstring MakroPostfach::Abfragen(const std::wstring& art, const std::wstring& argument) const {
    const int64_t anzahl = static_cast<int64_t>(liste_.size());
    // Positions count from 1: with 3 entries, "3" gives index 2, while "0", "4" or a non-number
    // give null, which the queries answer with an empty text.
    auto eintrag = [&]() -> const TEmpfNachrichten* {
        const std::optional<int32_t> pos = GanzzahlLesen(argument);
        if (!pos || *pos < 1 || *pos > anzahl) return nullptr;
        return &liste_[static_cast<size_t>(*pos - 1)];
    };
    // Finds the first entry whose field equals the argument exactly and returns its position from
    // 1, which can serve as the argument of the position queries; "0" means not found.
    auto suchen = [&](auto feld) {
        for (size_t i = 0; i < liste_.size(); ++i)
            if (liste_[i].*feld == argument) return std::to_wstring(i + 1);
        return std::wstring(L"0");
    };
    if (art == L"Anzahl Nachrichten") return std::to_wstring(anzahl);
    if (art == L"ID einer Nachricht") {
        const TEmpfNachrichten* n = eintrag();
        return n ? n->ID : std::wstring();
    }
    if (art == L"Text einer Nachricht") {
        const TEmpfNachrichten* n = eintrag();
        return n ? n->Text : std::wstring();
    }
    if (art == L"DatumZeit einer Nachricht") {
        const TEmpfNachrichten* n = eintrag();
        return n ? n->DatumZeit : std::wstring();
    }
    if (art == L"ID vorhanden?") return suchen(&TEmpfNachrichten::ID);
    if (art == L"Text vorhanden?") return suchen(&TEmpfNachrichten::Text);
    return {};
}

std::vector<TVariable> ZuSpeicherndeVariablen(const PostfachErgebnis& e) {
    std::vector<TVariable> variablen;
    variablen.reserve(e.Speichern.size());
    for (const VariablenWert& v : e.Speichern) variablen.push_back(WertVariable(v.Variable, v.Wert));
    // TextEmpfangen sets `BildDatei` together with exactly one pair, so the first variable is the
    // one the picture belongs to. If loading fails, the variable keeps just its text value.
    if (e.BildDatei && !variablen.empty()) {
        if (std::optional<Pixelbild> bild = BildLaden(*e.BildDatei)) variablen.front().Bild = std::move(*bild);
    }
    return variablen;
}

}  // namespace tx::interpreter
