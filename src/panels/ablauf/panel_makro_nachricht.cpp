/*
 * Describes the panel for the command Makro_Nachricht, which has two pages: sending a message to a
 * macro and querying messages. The chosen page is kept in the state under kSeite and decides which
 * arguments are written and which checks apply. In the macro line a first argument «Abfragen»
 * marks a query; reading tests it to pick the argument order and then to set the page. Visibility
 * and captions follow the chosen send option, message and query.
 */
#include "panels/ablauf/panel_makro.h"

#include "common/zahlen.h"

namespace tx::panels {

namespace {

// These keywords are list entries or arguments and are also compared with the state or the line
// read, so the same constant has to serve both sides.
const std::wstring kAbfragen = L"\u00ABAbfragen\u00BB";
const std::wstring kSendTimeOut = L"\u00ABSendTimeOut\u00BB";
const std::wstring kAnzahl =
    L"\u00AB"
    L"Anzahl Nachrichten\u00BB";
const std::wstring kWmCopyData = L"\u00ABWM_COPYDATA\u00BB";
// State key of the page control; its value is the name of the selected tab.
const std::wstring kSeite = L"pageMakro_Nachricht";

bool AufAbfragen(const PanelState& st) { return st.Wert(kSeite) == L"tabsAbfragen"; }

// A label name is passed where the caption changes with the chosen message, as for the two
// parameters; the others pass an empty one.
ArgRow SendeWert(const wchar_t* name, const wchar_t* label, const wchar_t* labelName) {
    return {.Name = name,
            .Beschriftung = label,
            .Art = Steuerung::Kombibox,
            .Schreiben = Schreibregel::UmschlossenWennText,
            .Lesen = Leseregel::Entklammern,
            .LabelName = labelName,
            .Seite = L"tabsSenden"};
}

// Serves writing and reading alike, so a change of order here keeps the two in step but alters the
// meaning of lines already written.
const std::vector<std::wstring> kSendeFolge = {L"cmbxMakro",       L"cmbxNachricht",   L"cmbxParameter_1",
                                               L"cmbxParameter_2", L"cmbxSendeOption", L"cmbxTimeOut"};

PanelBeschreibung MakroNachrichtBauen() {
    PanelBeschreibung s;
    s.Befehl = L"Makro_Nachricht";
    s.Klasse = KlassenName(s.Befehl);
    s.Titel = s.Befehl;
    s.Seitensteuerungen = {{kSeite, {{L"tabsSenden", L"Senden"}, {L"tabsAbfragen", L"Abfragen"}}}};
    // Built apart from the table because SendeWert takes no list entries and this row offers one.
    ArgRow nachricht = SendeWert(L"cmbxNachricht", L"Nachricht", L"");
    nachricht.Eintraege = {kWmCopyData};
    s.Zeilen = {
        SendeWert(L"cmbxMakro", L"Makro", L""),
        nachricht,
        SendeWert(L"cmbxParameter_1", L"Parameter 1 (Integer)", L"lablParameter1"),
        SendeWert(L"cmbxParameter_2", L"Parameter 2 (Integer)", L"lablParameter2"),
        {.Name = L"cmbxSendeOption",
         .Beschriftung = L"SendeOption",
         .Art = Steuerung::Auswahlliste,
         .Eintraege = {L"\u00ABSend\u00BB", L"\u00ABPost\u00BB", kSendTimeOut},
         .Lesen = Leseregel::Auswaehlen,
         .Seite = L"tabsSenden"},
        {.Name = L"cmbxTimeOut",
         .Beschriftung = L"TimeOut (MSek)",
         .Art = Steuerung::Kombibox,
         .LabelName = L"lablTimeOut",
         .Seite = L"tabsSenden"},
        {.Name = L"cmbxAbfrage",
         .Beschriftung = L"Abfrage",
         .Art = Steuerung::Auswahlliste,
         .Eintraege = {kAnzahl, L"\u00ABID einer Nachricht\u00BB", L"\u00ABText einer Nachricht\u00BB",
                       L"\u00AB"
                       L"DatumZeit einer Nachricht\u00BB",
                       L"\u00ABID vorhanden?\u00BB", L"\u00ABText vorhanden?\u00BB"},
         .Lesen = Leseregel::Auswaehlen,
         .Seite = L"tabsAbfragen",
         .Breite = 260},
        // Written as the boxes of the other page: a text that reads back stripped is wrapped again.
        {.Name = L"cmbxNachrichtenNr",
         .Beschriftung = L"Nummer der Nachricht:",
         .Art = Steuerung::Kombibox,
         .Schreiben = Schreibregel::UmschlossenWennText,
         .Lesen = Leseregel::Entklammern,
         .LabelName = L"lablNachrichtenNr",
         .Seite = L"tabsAbfragen"},
        {.Name = L"cmbxErgebnis",
         .Beschriftung = L"Ergebnis",
         .Art = Steuerung::Auswahlliste,
         .Lesen = Leseregel::Auswaehlen,
         .Seite = L"tabsAbfragen"},
        {.Name = L"lablInfo", .Art = Steuerung::Fest, .Seite = L"tabsAbfragen", .Breite = 400},
    };
    s.Argumente = [](const PanelState& st) {
        std::vector<ArgQuelle> q;
        if (AufAbfragen(st)) {
            // Each source is either a row or a fixed text. The count query needs no message
            // number, but its slot is emptied instead of removed: the result variable stays the
            // fourth argument, where LeseFolge expects it.
            q = {{L"", kAbfragen}, {L"cmbxAbfrage", L""}, {L"cmbxNachrichtenNr", L""}, {L"cmbxErgebnis", L""}};
            if (st.Wert(L"cmbxAbfrage") == kAnzahl) q[2] = {L"", L""};
            return q;
        }
        for (const std::wstring& n : kSendeFolge) q.push_back({n, L""});
        return q;
    };
    s.LeseFolge = [](const common::TStringArray& args) -> const std::vector<std::wstring>& {
        // The empty first name stands for the keyword, which belongs to no row.
        static const std::vector<std::wstring> abfrageFolge = {L"", L"cmbxAbfrage", L"cmbxNachrichtenNr",
                                                               L"cmbxErgebnis"};
        return !args.empty() && args[0] == kAbfragen ? abfrageFolge : kSendeFolge;
    };
    // The keyword itself fills no row, so the page is set here. A line without arguments opens the
    // sending page.
    s.NachLesen = [](PanelState& st, const common::TStringArray& args) {
        st.Setzen(kSeite, !args.empty() && args[0] == kAbfragen ? L"tabsAbfragen" : L"tabsSenden");
    };
    // Ties a check to its page; otherwise an empty field on the page not in use would block the
    // build. The parameter is a plain function pointer, so the checks passed in must not capture
    // anything.
    const auto senden = [](bool (*f)(const PanelState&, const BauKontext&)) {
        return [f](const PanelState& st, const BauKontext& k) { return !AufAbfragen(st) && f(st, k); };
    };
    const auto abfragen = [](bool (*f)(const PanelState&, const BauKontext&)) {
        return [f](const PanelState& st, const BauKontext& k) { return AufAbfragen(st) && f(st, k); };
    };
    s.Pruefungen = {
        {senden([](const PanelState& st, const BauKontext&) { return Leer(st, L"cmbxMakro"); }),
         L"Sie m\u00FCssen ein Makro w\u00E4hlen."},
        {senden([](const PanelState& st, const BauKontext&) { return Leer(st, L"cmbxNachricht"); }),
         L"Sie m\u00FCssen eine Nachricht w\u00E4hlen."},
        {senden([](const PanelState& st, const BauKontext&) { return Leer(st, L"cmbxSendeOption"); }),
         L"Sie m\u00FCssen eine SendeOption w\u00E4hlen."},
        {senden([](const PanelState& st, const BauKontext& k) {
             const std::wstring& t = st.Wert(L"cmbxTimeOut");
             // Tested for «SendTimeOut» alone: there "250" or a variable passes, while an empty
             // field or other text is refused. With the other send options the field is hidden and
             // its content does not matter.
             return st.Wert(L"cmbxSendeOption") == kSendTimeOut && !k.Host.IstVariable(t) && !common::IstGanzzahl(t);
         }),
         L"Sie m\u00FCssen \"TimeOut\" als Integer angeben."},
        {abfragen([](const PanelState& st, const BauKontext&) { return Leer(st, L"cmbxAbfrage"); }),
         L"Sie m\u00FCssen eine Abfrage w\u00E4hlen."},
        {abfragen([](const PanelState& st, const BauKontext&) { return Leer(st, L"cmbxErgebnis"); }),
         L"Sie m\u00FCssen eine Ergebnisvariable w\u00E4hlen."},
    };
    s.Sichtbarkeit = [](const PanelState& st) {
        const bool timeOut = st.Wert(L"cmbxSendeOption") == kSendTimeOut;
        const std::wstring& abfrage = st.Wert(L"cmbxAbfrage");
        // The number row is hidden while no query is chosen and for the count query.
        const bool nummer = !abfrage.empty() && abfrage != kAnzahl;
        return std::map<std::wstring, bool>{{L"lablTimeOut", timeOut},
                                            {L"cmbxTimeOut", timeOut},
                                            {L"lablNachrichtenNr", nummer},
                                            {L"cmbxNachrichtenNr", nummer},
                                            {L"lablInfo", !abfrage.empty()}};
    };
    s.Beschriftungen = [](const PanelState& st) {
        std::map<std::wstring, std::wstring> b;
        // Both captions are set on each call, so choosing another message after «WM_COPYDATA»
        // brings the general wording back.
        const bool copyData = st.Wert(L"cmbxNachricht") == kWmCopyData;
        b[L"lablParameter1"] = copyData ? L"ID (Integer)" : L"Parameter 1 (Integer)";
        b[L"lablParameter2"] = copyData ? L"Text" : L"Parameter 2 (Integer)";
        const std::wstring& abfrage = st.Wert(L"cmbxAbfrage");
        // No caption is given for the number row here, nor for the info line when no query is
        // chosen; Sichtbarkeit hides them in these cases.
        if (abfrage == kAnzahl) {
            b[L"lablInfo"] = L"Die Anzahl der Nachrichten werden gespeichert.";
        } else if (abfrage == L"\u00ABID vorhanden?\u00BB" || abfrage == L"\u00ABText vorhanden?\u00BB") {
            b[L"lablNachrichtenNr"] = abfrage == L"\u00ABID vorhanden?\u00BB" ? L"ID:" : L"Text:";
            b[L"lablInfo"] = L"Wenn vorhanden, wird die Nr der Nachricht gespeichert - sonst 0.";
        } else if (!abfrage.empty()) {
            b[L"lablNachrichtenNr"] = L"Nummer der Nachricht:";
            b[L"lablInfo"] = L"Wenn vorhanden, wird der Wert gespeichert - sonst leer.";
        }
        return b;
    };
    return s;
}

}  // namespace

// The description is built once, on the first call; later calls return the same object.
const PanelBeschreibung& MakroNachrichtBeschreibung() {
    static const PanelBeschreibung beschreibung = MakroNachrichtBauen();
    return beschreibung;
}

}  // namespace tx::panels
