#include "common/notation.h"
#include "panels/beschreibung/panel_argumente.h"
#include "panels/dateien/panel_datei.h"

namespace tx::panels {

namespace {

bool Warten(const PanelState& st) { return st.Gehakt(L"chbxWarten"); }

PanelBeschreibung DateiOeffnenBauen() {
    PanelBeschreibung s;
    s.Befehl = L"Datei_\u00D6ffnen";
    s.Klasse = KlassenName(s.Befehl);
    s.Titel = s.Befehl;
    ArgRow datei = TextFeld(L"cmbxDatei", L"Datei inkl. Parameter", Schreibregel::Umschlossen);
    datei.Breite = 360;
    ArgRow timeOut = RohFeld(L"cmbxTimeOut", L"TimeOut");
    timeOut.Vorgabe = L"0";
    timeOut.Tasten = Tastensatz::Ganzzahl;
    // Written as it stands: a value that would not read back as itself bare ("‹ 5›") is kept whole.
    timeOut.Lesen = Leseregel::EntklammernWennVerlustfrei;
    timeOut.LabelName = L"lablTimeOut";
    // An integer only while the program is waited for.
    timeOut.Schreiber = [](const std::wstring&, const PanelState& st, const PanelHost& host) {
        const std::wstring& t = st.Wert(L"cmbxTimeOut");
        return Warten(st) && !host.IstVariable(t) ? common::FuehrendeNullenEntfernen(t) : t;
    };
    ArgRow einheit =
        Auswahl(L"cmbxEinheit", L"Einheit", {Kw(L"MilliSekunden"), Kw(L"Sekunden"), Kw(L"Minuten"), Kw(L"Stunden")});
    einheit.Vorgabe = Kw(L"MilliSekunden");
    einheit.LabelName = L"lablEinheit";
    s.Zeilen = {
        Hinweis(L"lablInfo", L"Startet eine Anwendung und / oder \u00F6ffnet eine Datei."),
        datei,
        {.Name = L"butnDatei", .Beschriftung = L"...", .Art = Steuerung::Knopf, .Neben = true, .Breite = 28},
        Flagge(L"chbxWarten", L"Warten bis Prozess beendet"),
        timeOut,
        einheit,
        TextFeld(L"cmbxDir", L"Ausf\u00FChren in (optinal, Verzeichnis):", Schreibregel::Umschlossen),
    };
    NurVorhandeneLesen(s);
    // The unit is chosen from its list, and then shows the argument less "‹›", unless what is left would
    // not read back as itself when written again as it stands (" «x»" of "‹ «x»›"): then it stays whole.
    s.NachLesen = [](PanelState& st, const common::TStringArray& a) {
        if (a.size() < 4) return;
        const std::wstring ohne = common::BegrenzerEntfernen(a[3], L"\u2039", L"\u203A", 1, 1, true);
        if (ohne != a[3] && BlossOderUmschlossen(ohne, true) == ohne) {
            st.Setzen(L"cmbxEinheit", ohne);
            st.Zusatz[L"cmbxEinheit"] = ohne;
        }
    };
    s.Pruefungen = {
        MussWert(L"cmbxDatei", L"Sie m\u00FCssen eine Datei angeben."),
        {[](const PanelState& st, const BauKontext& k) {
             return Warten(st) && !GanzzahlArgument(st.Wert(L"cmbxTimeOut"), k.Host, false);
         },
         L"Sie m\u00FCssen TimeOut als ganzzahligen (Integer) Wert eingeben."},
    };
    s.Sichtbarkeit = [](const PanelState& st) {
        const bool w = Warten(st);
        return std::map<std::wstring, bool>{
            {L"lablTimeOut", w}, {L"cmbxTimeOut", w}, {L"lablEinheit", w}, {L"cmbxEinheit", w}};
    };
    return s;
}

}  // namespace

const PanelBeschreibung& DateiOeffnenBeschreibung() {
    static const PanelBeschreibung beschreibung = DateiOeffnenBauen();
    return beschreibung;
}

}  // namespace tx::panels
