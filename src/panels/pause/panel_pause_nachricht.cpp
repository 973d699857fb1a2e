/*
 * Describes the panel for the command Pause_Nachricht, which waits for a window message and can
 * ignore, compare or store its two parameters. The mode of each parameter is held only in three
 * radio buttons; ModusVon derives it from them, and the writing helpers and checks build on that.
 * Each parameter is written as a mode word followed by a value, and ModusLesen sets the buttons
 * again from the word. Choosing WM_COPYDATA changes the mode words, the labels and the checks,
 * because the parameters then stand for an ID and a text.
 */
#include "common/zahlen.h"
#include "panels/pause/panel_pause.h"

namespace tx::panels {

namespace {

// Used both as the entry in the list and for the comparison in CopyData, so the two cannot drift
// apart.
const std::wstring kWmCopyData = L"\u00ABWM_COPYDATA\u00BB";
// The characters allowed in a message name. The error text below spells out the same set and has
// to be changed with it.
const std::wstring kZeichen = L"AaBbCcDdEeFfGgHhIiJjKkLlMmNnOoPpQqRrSsTtUuVvWwXxYyZz_0123456789";

enum class Modus { Ignorieren, Vergleichen, Speichern };

// The radio buttons and the box of parameter 1 and 2 (index 1 and 2).
const wchar_t* const kIgnorieren[] = {L"", L"rbtnP1Ignorieren", L"rbtnP2Ignorieren"};
const wchar_t* const kVergleichen[] = {L"", L"rbtnP1Vergleichen", L"rbtnP2Vergleichen"};
const wchar_t* const kSpeichern[] = {L"", L"rbtnP1Speichern", L"rbtnP2Speichern"};
const wchar_t* const kBox[] = {L"", L"cmbxParameter1", L"cmbxParameter2"};

// Ignorieren is the fallback when neither of the other two buttons is ticked. The parameter number
// p must be 1 or 2, as index 0 of the name tables is only a filler.
Modus ModusVon(const PanelState& st, int p) {
    if (st.Gehakt(kVergleichen[p])) return Modus::Vergleichen;
    if (st.Gehakt(kSpeichern[p])) return Modus::Speichern;
    return Modus::Ignorieren;
}

bool CopyData(const PanelState& st) { return st.Wert(L"cmbxNachricht") == kWmCopyData; }

// The parameter as the builder sees it: emptied when its mode is "ignorieren".
const std::wstring& Parameter(const PanelState& st, int p) {
    // Static because the function returns a reference, which must stay valid after the call.
    static const std::wstring leer;
    return ModusVon(st, p) == Modus::Ignorieren ? leer : st.Wert(kBox[p]);
}

// Parameter 1 compared under WM_COPYDATA gives "«ID vergleichen»"; parameter 2 stored under
// another message gives "«P2 speichern»".
std::wstring ModusWort(const PanelState& st, int p) {
    const bool copy = CopyData(st);
    const std::wstring wort = p == 1 ? (copy ? L"ID" : L"P1") : (copy ? L"Text" : L"P2");
    const Modus m = ModusVon(st, p);
    const wchar_t* modus = m == Modus::Ignorieren ? L"ignorieren" : m == Modus::Vergleichen ? L"vergleichen" : L"speichern";
    return L"\u00AB" + wort + L" " + modus + L"\u00BB";
}

// A message that is neither one of the fixed entry nor a variable: a name the system registers.
bool ZuRegistrieren(const PanelState& st, const PanelHost& host) {
    const std::wstring& n = st.Wert(L"cmbxNachricht");
    // An empty name also counts as one to register, unless the host takes it for a variable; the
    // first check reports the empty field.
    return n != kWmCopyData && !host.IstVariable(n);
}

std::wstring ParameterSchreiben(const PanelState& st, const PanelHost& host, int p) {
    const std::wstring& wert = Parameter(st, p);
    // A variable is written bare, and so is a target for storing, whatever it contains. A value to
    // compare such as 5 becomes "‹5›". An ignored parameter still yields an argument, so the
    // positions after it do not move.
    if (host.IstVariable(wert) || ModusVon(st, p) == Modus::Speichern) return wert;
    return L"\u2039" + wert + L"\u203A";
}

// Storing needs a variable as its target; in the other modes this is false whatever the box holds.
bool KeineVariable(const PanelState& st, const BauKontext& k, int p) {
    return ModusVon(st, p) == Modus::Speichern && !k.Host.IstVariable(Parameter(st, p));
}

bool KeineGanzzahl(const PanelState& st, const BauKontext& k, int p) {
    const std::wstring& wert = Parameter(st, p);
    // Empty text passes, and so does an ignored parameter, which Parameter has already emptied. A
    // leftover text in the box of an ignored parameter therefore raises no message.
    return !wert.empty() && !k.Host.IstVariable(wert) && !common::IstGanzzahl(wert);
}

// The options carry the same names that ModusVon reads and ModusLesen sets, so the group and the
// stored state agree. A new panel starts with the parameter ignored.
ArgRow ModusZeile(int p) {
    return {.Name = L"ModusP" + std::to_wstring(p),
            .Art = Steuerung::Optionen,
            .Optionen = {{kIgnorieren[p], L"ignorieren", L"", L""},
                         {kVergleichen[p], L"vergleichen", L"", L""},
                         {kSpeichern[p], L"speichern", L"", L""}},
            .Vorgabe = kIgnorieren[p],
            .Neben = true};
}

void ModusLesen(PanelState& st, int p, const std::wstring& arg) {
    // Only the mode is looked for, with its leading blank and closing guillemet, so "«P1
    // ignorieren»" and "«ID ignorieren»" are read alike.
    const bool ignorieren = arg.find(L" ignorieren\u00BB") != std::wstring::npos;
    const bool vergleichen = !ignorieren && arg.find(L" vergleichen\u00BB") != std::wstring::npos;
    st.Haken(kIgnorieren[p], ignorieren);
    st.Haken(kVergleichen[p], vergleichen);
    // Whatever is neither of the other two words, including an empty argument, ticks speichern.
    // All three buttons are set on each call, so exactly one is ticked afterwards.
    st.Haken(kSpeichern[p], !ignorieren && !vergleichen);
}

PanelBeschreibung PauseNachrichtBauen() {
    PanelBeschreibung s;
    s.Befehl = L"Pause_Nachricht";
    s.Klasse = KlassenName(s.Befehl);
    s.Titel = s.Befehl;
    s.Zeilen = {
        {.Name = L"lablHinweis",
         .Beschriftung =
             L"Sie k\u00F6nnen eine Nachricht w\u00E4hlen, oder eine Zeichenfolge angeben die als Nachricht im System "
             L"registriert wird. Diese Nachricht kann von anderen Makros oder Programmen an dieses Makro gesendet "
             L"werden (siehe Hilfe). Das Makro pausiert bis es diese Nachricht empf\u00E4ngt. Sie k\u00F6nnen auch die "
             L"Parameter der Nachricht vergleichen oder in einer Variable speichern. Mit der Nachricht \u00ABWM_COPYDATA"
             L"\u00BB kann Text empfangen werden.",
         .Art = Steuerung::Fest,
         .Breite = 600},
        {.Name = L"cmbxNachricht",
         .Beschriftung = L"Nachricht",
         .Art = Steuerung::Kombibox,
         .Eintraege = {kWmCopyData},
         .Lesen = Leseregel::Entklammern},
        ModusZeile(1),
        {.Name = L"cmbxParameter1",
         .Beschriftung = L"Parameter 1 (Integer)",
         .Art = Steuerung::Kombibox,
         .Lesen = Leseregel::Entklammern,
         .LabelName = L"lablParameter1"},
        ModusZeile(2),
        {.Name = L"cmbxParameter2",
         .Beschriftung = L"Parameter 2 (Integer)",
         .Art = Steuerung::Kombibox,
         .Lesen = Leseregel::Entklammern,
         .LabelName = L"lablParameter2"},
    };
    s.ArgumenteBeimBauen = [](const PanelState& st, const PanelHost& host) {
        const std::wstring& n = st.Wert(L"cmbxNachricht");
        // Five arguments: the message, then mode and value for each parameter. A name to register
        // is wrapped, while a variable and the WM_COPYDATA keyword stay bare.
        return std::vector<ArgQuelle>{{L"", ZuRegistrieren(st, host) ? L"\u2039" + n + L"\u203A" : n},
                                      {L"", ModusWort(st, 1)},
                                      {L"", ParameterSchreiben(st, host, 1)},
                                      {L"", ModusWort(st, 2)},
                                      {L"", ParameterSchreiben(st, host, 2)}};
    };
    s.LeseFolge = [](const common::TStringArray&) -> const std::vector<std::wstring>& {
        // The blanks at 1 and 3 are the mode words; NachLesen spreads each over three radio
        // buttons.
        static const std::vector<std::wstring> folge = {L"cmbxNachricht", L"", L"cmbxParameter1", L"",
                                                        L"cmbxParameter2"};
        return folge;
    };
    s.NachLesen = [](PanelState& st, const common::TStringArray& args) {
        ModusLesen(st, 1, args.size() > 1 ? args[1] : L"");
        ModusLesen(st, 2, args.size() > 3 ? args[3] : L"");
    };
    // Both labels are returned for either case, so switching away from WM_COPYDATA brings back the
    // general wording.
    s.Beschriftungen = [](const PanelState& st) {
        const bool copy = CopyData(st);
        return std::map<std::wstring, std::wstring>{{L"lablParameter1", copy ? L"ID (Integer)" : L"Parameter 1 (Integer)"},
                                                     {L"lablParameter2", copy ? L"Text" : L"Parameter 2 (Integer)"}};
    };
    // The checks come in pairs, one worded for WM_COPYDATA and one for other messages. Parameter 2
    // has no integer check under WM_COPYDATA, where it is text.
    s.Pruefungen = {
        {[](const PanelState& st, const BauKontext&) { return st.Wert(L"cmbxNachricht").empty(); },
         L"Sie m\u00FCssen eine Nachricht w\u00E4hlen, auf deren Empfang Sie reagieren wollen."},
        {[](const PanelState& st, const BauKontext& k) {
             // Variables and the fixed entry are exempt; their guillemets or other marks would
             // fail the character test.
             if (!ZuRegistrieren(st, k.Host)) return false;
             const std::wstring& n = st.Wert(L"cmbxNachricht");
             // Digits belong to the allowed set, so a leading one needs its own test: "1Test" is
             // refused here, "Test 1" below for its blank. The test for empty guards the access to
             // n[0].
             if (!n.empty() && n[0] >= L'0' && n[0] <= L'9') return true;
             return n.find_first_not_of(kZeichen) != std::wstring::npos;
         },
         L"Der Name der Nachricht darf nur aus folgenden Zeichen bestehen, keine Leerzeichen enthalten, und mu\u00DF "
         L"mit einem Buchstaben beginnen:\r\n\r\nAaBbCcDdEeFfGgHhIiJjKkLlMmNnOoPpQqRrSsTtUuVvWwXxYyZz\r\n"
         L"_0123456789\r\n"},
        {[](const PanelState& st, const BauKontext& k) { return CopyData(st) && KeineVariable(st, k, 1); },
         L"Sie m\u00FCssen eine Variable w\u00E4hlen, in der die ID der Nachricht gespeichert werden soll."},
        {[](const PanelState& st, const BauKontext& k) { return !CopyData(st) && KeineVariable(st, k, 1); },
         L"Sie m\u00FCssen eine Variable w\u00E4hlen, in der der Parameter 1 der Nachricht gespeichert werden soll."},
        // Parameter 2 only once parameter 1 passed: at most one of these messages.
        {[](const PanelState& st, const BauKontext& k) {
             return CopyData(st) && !KeineVariable(st, k, 1) && KeineVariable(st, k, 2);
         },
         L"Sie m\u00FCssen eine Variable w\u00E4hlen, in der der Text der Nachricht gespeichert werden soll."},
        {[](const PanelState& st, const BauKontext& k) {
             return !CopyData(st) && !KeineVariable(st, k, 1) && KeineVariable(st, k, 2);
         },
         L"Sie m\u00FCssen eine Variable w\u00E4hlen, in der der Parameter 2 der Nachricht gespeichert werden soll."},
        {[](const PanelState& st, const BauKontext& k) { return CopyData(st) && KeineGanzzahl(st, k, 1); },
         L"Die ID muss als Integer (Ganze Zahl) angegeben werden."},
        {[](const PanelState& st, const BauKontext& k) { return !CopyData(st) && KeineGanzzahl(st, k, 1); },
         L"Parameter 1 muss als Integer (Ganze Zahl) angegeben werden."},
        {[](const PanelState& st, const BauKontext& k) { return !CopyData(st) && KeineGanzzahl(st, k, 2); },
         L"Parameter 2 muss als Integer (Ganze Zahl) angegeben werden."},
    };
    return s;
}

}  // namespace

const PanelBeschreibung& PauseNachrichtBeschreibung() {
    static const PanelBeschreibung beschreibung = PauseNachrichtBauen();
    return beschreibung;
}

}  // namespace tx::panels
