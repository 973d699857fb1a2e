// The ready-made dialogs: one table of the arguments they share, one of each member's argument
// order, and Dialog_Menü on its own.
#include <algorithm>
#include <memory>

#include "common/zahlen.h"
#include "panels/beschreibung/panel_argumente.h"
#include "panels/ablauf/panel_makro.h"
#include "panels/meldungen/panel_meldung.h"

namespace tx::panels {

namespace {

const std::wstring kEinleitung = L"Der Dialog wird angezeigt und das Ergebnis wird in der Variable gespeichert.";
const std::wstring kKnoepfeFehlen =
    L"Sie m\u00FCssen mindestenst eine Schaltfl\u00E4che anzeigen lassen (Ja, Nein, Ok, Abbrechen).";

std::wstring GanzzahlMeldung(const std::wstring& was) {
    return L"Sie m\u00FCssen " + was + L" als ganzzahligen (Integer) Wert eingeben.";
}

// True means the text is not acceptable, as the checks expect. An empty box gets no exception
// here, unlike the criteria of the window search.
bool KeineGanzzahl(const PanelState& st, const BauKontext& k, const std::wstring& name) {
    const std::wstring& t = st.Wert(name);
    return !k.Host.IstVariable(t) && !common::IstGanzzahl(t);
}

// Writing adds the brackets and reading removes them, so the box shows the bare text.
ArgRow TextBox(const wchar_t* name, const wchar_t* label) {
    return {.Name = name,
            .Beschriftung = label,
            .Art = Steuerung::Kombibox,
            .Schreiben = Schreibregel::Umschlossen,
            .Lesen = Leseregel::Entklammern};
}

ArgRow ZahlBox(const wchar_t* name, const wchar_t* label) {
    return {.Name = name,
            .Beschriftung = label,
            .Art = Steuerung::Kombibox,
            .Schreiben = Schreibregel::GanzzahlOhneNullen,
            .Lesen = Leseregel::Entklammern};
}

// One argument of the family: its control, and the check box that centres it (a centred coordinate
// is written as typed and not checked).
struct DialogArgument {
    // The key that the members' argument orders use; it is not the name of the control, which
    // stands in the row.
    const wchar_t* Schluessel;
    ArgRow Zeile;
    // Null for an argument that no check box centres; only X and Y have one.
    const wchar_t* ZentriertDurch = nullptr;
};

// In the order the panel shows them.
const std::vector<DialogArgument>& Argumente() {
    // This order decides the display alone; the order in the line comes from each member's Folge.
    // The table is never changed after the first call, so references to its entries stay valid.
    static const std::vector<DialogArgument> a = {
        {L"Titel", TextBox(L"cmbxTitel", L"Titel")},
        {L"Text", TextBox(L"cmbxText", L"Text")},
        {L"Textbereich", ZahlBox(L"cmbxTextbereich", L"H\u00F6he des oberen Textbereichs")},
        {L"Vorgabe", TextBox(L"cmbxVorgabe", L"Vorgabe")},
        {L"Ja", Flagge(L"chbxJa", L"Ja", 260)},
        {L"Nein", Flagge(L"chbxNein", L"Nein", 260)},
        {L"Ok", Flagge(L"chbxOk", L"Ok", 260)},
        {L"Abbrechen", Flagge(L"chbxAbbrechen", L"Abbrechen", 260)},
        {L"X", ZahlBox(L"cmbxX", L"X"), L"chbxHZentrieren"},
        {L"Y", ZahlBox(L"cmbxY", L"Y"), L"chbxVZentrieren"},
        {L"Breite", ZahlBox(L"cmbxBreite", L"Breite")},
        {L"Hoehe", ZahlBox(L"cmbxHoehe", L"H\u00F6he")},
        {L"HZentrieren", Flagge(L"chbxHZentrieren", L"horiz. zentrieren", 260)},
        {L"VZentrieren", Flagge(L"chbxVZentrieren", L"vert. zentrieren", 260)},
        {L"ZeilenUmbruch", Flagge(L"chbxZeilenUmbruch", L"Zeilenumbruch", 260)},
        {L"Ergebnis",
         {.Name = L"cmbxErgebnis",
          .Beschriftung = L"Ergebnis",
          .Art = Steuerung::Auswahlliste,
          .Lesen = Leseregel::Auswaehlen}},
    };
    return a;
}

// A key that is not in the table yields the first entry, Titel, without any report, so the keys in
// Mitglieder must be spelled exactly as in the table.
const DialogArgument& Argument(std::wstring_view schluessel) {
    for (const DialogArgument& a : Argumente())
        if (schluessel == a.Schluessel) return a;
    return Argumente().front();
}

struct Mitglied {
    const wchar_t* Befehl;
    std::vector<std::wstring> Folge;  // argument keys in line order
};

// Shared by the directory and the two file dialogs. The colour dialog has its own list, as it
// takes no width and height.
const std::vector<std::wstring> kDateiFolge = {L"Titel", L"Vorgabe",     L"X",           L"Y",       L"Breite",
                                               L"Hoehe", L"HZentrieren", L"VZentrieren", L"Ergebnis"};

const std::vector<Mitglied>& Mitglieder() {
    static const std::vector<Mitglied> m = {
        {L"Dialog_Meldung",
         {L"Titel", L"Text", L"Ja", L"Nein", L"Ok", L"Abbrechen", L"X", L"Y", L"Breite", L"Hoehe", L"HZentrieren",
          L"VZentrieren", L"ZeilenUmbruch", L"Ergebnis"}},
        {L"Dialog_Eingabe",
         {L"Titel", L"Text", L"Textbereich", L"Vorgabe", L"X", L"Y", L"Breite", L"Hoehe", L"HZentrieren",
          L"VZentrieren", L"Ergebnis"}},
        {L"Dialog_Verzeichniswahl", kDateiFolge},
        {L"Dialog_Datei_\u00D6ffnen", kDateiFolge},
        {L"Dialog_Datei_Speichern", kDateiFolge},
        {L"Dialog_Farbwahl", {L"Titel", L"Vorgabe", L"X", L"Y", L"HZentrieren", L"VZentrieren", L"Ergebnis"}},
    };
    return m;
}

// Derives a whole panel from a member's list of keys: the rows it shows, the order for reading and
// writing, and the checks that apply. A new member of the family therefore needs only an entry in
// Mitglieder, as long as its arguments are in the shared table.
PanelBeschreibung FamilienPanel(const Mitglied& m) {
    PanelBeschreibung s = PanelMitEinleitung(m.Befehl, kEinleitung);
    const auto hat = [&m](const std::wstring& k) {
        return std::find(m.Folge.begin(), m.Folge.end(), k) != m.Folge.end();
    };
    for (const DialogArgument& a : Argumente())
        if (hat(a.Schluessel)) s.Zeilen.push_back(a.Zeile);

    // The rows in line order; the older form of Dialog_Meldung has no ZeilenUmbruch.
    auto folge = std::make_shared<std::vector<std::wstring>>();
    // Held by shared pointers because LeseFolge returns a reference: copies of the closure then
    // refer to the same lists, and these live as long as any copy does.
    auto kurz = std::make_shared<std::vector<std::wstring>>();
    for (const std::wstring& k : m.Folge) {
        folge->push_back(Argument(k).Zeile.Name);
        if (k != L"ZeilenUmbruch") kurz->push_back(Argument(k).Zeile.Name);
    }
    const bool alteForm = hat(L"ZeilenUmbruch");
    s.LeseFolge = [folge, kurz, alteForm](const common::TStringArray& args) -> const std::vector<std::wstring>& {
        // The number of arguments tells the forms apart. Dialog_Meldung has 14, the older form 13;
        // with 13 the last one is read into the result and not into the line-break box. For other
        // members both lists are equal and the full one is used.
        return alteForm && args.size() == kurz->size() ? *kurz : *folge;
    };
    std::vector<std::wstring> schluessel = m.Folge;
    s.Argumente = [schluessel](const PanelState& st) {
        std::vector<ArgQuelle> q;
        for (const std::wstring& k : schluessel) {
            const DialogArgument& a = Argument(k);
            // The second field holds finished text, so the centred coordinate bypasses the row's
            // writing rule for integers. Otherwise the row is named and its own rule applies.
            if (a.ZentriertDurch && st.Gehakt(a.ZentriertDurch))
                q.push_back({L"", st.Wert(a.Zeile.Name)});
            else
                q.push_back({a.Zeile.Name, L""});
        }
        return q;
    };

    // Checks in this order, whatever the argument order.
    for (const wchar_t* k : {L"X", L"Y", L"Breite", L"Hoehe", L"Textbereich"}) {
        // Members without the argument get no check for it; the colour dialog, for example, is
        // checked for X and Y only.
        if (!hat(k)) continue;
        const DialogArgument& a = Argument(k);
        const std::wstring name = a.Zeile.Name;
        // The empty name stands for "no centring box" and spares the closure a null pointer.
        const std::wstring zentriert = a.ZentriertDurch ? a.ZentriertDurch : L"";
        s.Pruefungen.push_back(
            {[name, zentriert](const PanelState& st, const BauKontext& kontext) {
                 if (!zentriert.empty() && st.Gehakt(zentriert)) return false;
                 return KeineGanzzahl(st, kontext, name);
             },
             GanzzahlMeldung(k == std::wstring(L"Textbereich") ? L"die Hoehe des oberen Textbereichs" : k)});
    }
    // Ja stands for the whole group of buttons: the one member that has it has all four, and at
    // least one of them must be checked.
    if (hat(L"Ja"))
        s.Pruefungen.push_back({[](const PanelState& st, const BauKontext&) {
                                    return !st.Gehakt(L"chbxJa") && !st.Gehakt(L"chbxNein") && !st.Gehakt(L"chbxOk") &&
                                           !st.Gehakt(L"chbxAbbrechen");
                                },
                                kKnoepfeFehlen});
    return s;
}

// Not part of the family, since both the menu data and the result must be variables and there are
// no centring boxes. It sets neither Argumente nor LeseFolge.
PanelBeschreibung MenuePanel() {
    PanelBeschreibung s = PanelMitEinleitung(L"Dialog_Men\u00FC",
                                             L"Zeigt ein Kontextmen\u00FC entsprechend der Konfigurationsdaten an. Das "
                                             L"Ergebnis wird in der Variable gespeichert.");
    const auto variable = [](const wchar_t* name, const wchar_t* label) {
        return ArgRow{
            .Name = name, .Beschriftung = label, .Art = Steuerung::Auswahlliste, .Lesen = Leseregel::Auswaehlen};
    };
    s.Zeilen.insert(s.Zeilen.end(),
                    {ZahlBox(L"cmbxX", L"X"), ZahlBox(L"cmbxY", L"Y"), variable(L"cmbxKonfig", L"Konfigurationsdaten"),
                     variable(L"cmbxErgebnis", L"Ergebnis")});
    // The returned check owns a copy of the name and so does not depend on the pointer passed in.
    const auto keineVariable = [](const wchar_t* name) {
        const std::wstring n = name;
        return [n](const PanelState& st, const BauKontext& k) { return !k.Host.IstVariable(st.Wert(n)); };
    };
    // The menu data is checked before the coordinates, although its row stands below them. X and Y
    // have no exception here and must be an integer or a variable.
    s.Pruefungen = {
        {keineVariable(L"cmbxKonfig"),
         L"Sie m\u00FCssen eine Variable w\u00E4hlen, die die Men\u00FCkonfiguration "
         L"enth\u00E4lt."},
        {[](const PanelState& st, const BauKontext& k) { return KeineGanzzahl(st, k, L"cmbxX"); },
         GanzzahlMeldung(L"X")},
        {[](const PanelState& st, const BauKontext& k) { return KeineGanzzahl(st, k, L"cmbxY"); },
         GanzzahlMeldung(L"Y")},
        {keineVariable(L"cmbxErgebnis"),
         L"Sie m\u00FCssen eine Variable w\u00E4hlen, in der das Ergebnis des Dialogs gespeichert werden soll."},
    };
    return s;
}

}  // namespace

// Gives the six family panels in the order of Mitglieder, then Dialog_Menü as the last.
const std::vector<const PanelBeschreibung*>& DialogBeschreibungen() {
    static const std::vector<PanelBeschreibung> panels = [] {
        std::vector<PanelBeschreibung> p;
        for (const Mitglied& m : Mitglieder()) p.push_back(FamilienPanel(m));
        p.push_back(MenuePanel());
        return p;
    }();
    // The pointers are taken only once the list above is complete, as a growing vector would move
    // its elements. It is constant and static, so the pointers stay valid.
    static const std::vector<const PanelBeschreibung*> zeiger = [] {
        std::vector<const PanelBeschreibung*> z;
        for (const PanelBeschreibung& b : panels) z.push_back(&b);
        return z;
    }();
    return zeiger;
}

}  // namespace tx::panels
