/*
 * Builds the description of the arithmetic panel: its rows, and the callbacks that tie them to the
 * chosen action. The value of cmbxAktion decides which operator is written, whether the second
 * number and the option show, which options are offered and which inputs have to be filled. The
 * callbacks read it through Aktion, which looks up its place in the finished description, so they
 * may run only after ZahlenRechnenBauen has returned.
 */
#include "panels/beschreibung/panel_argumente.h"
#include "panels/texte/panel_strings.h"

namespace tx::panels {

namespace {

// Actions that work on one number. Rounding is absent because it uses the second field for the
// decimal places, so that field has to stay visible.
const std::wstring kOhneZahl2 = L"\u00ABQuadratwurzel\u00BB\u00ABSin\u00BB\u00ABCos\u00BB\u00ABTan\u00BB\u00ABArcSin\u00BB\u00ABArcCos\u00BB\u00ABArcTan\u00BB";
const std::wstring kMitOption = L"\u00ABRunden\u00BB\u00ABDivision\u00BB\u00ABSin\u00BB\u00ABCos\u00BB\u00ABTan\u00BB\u00ABArcSin\u00BB\u00ABArcCos\u00BB\u00ABArcTan\u00BB";
const std::wstring kTrigonometrie = L"\u00ABSin\u00BB\u00ABCos\u00BB\u00ABTan\u00BB\u00ABArcSin\u00BB\u00ABArcCos\u00BB\u00ABArcTan\u00BB";

// A plain substring search: a variable name never matches, an empty action never does.
bool Gefunden(const std::wstring& aktion, const std::wstring& in) {
    // The guillemets are part of the search text and keep whole words apart: «Sin» is not found
    // inside «ArcSin», where the opening guillemet stands before Arc.
    return !aktion.empty() && in.find(aktion) != std::wstring::npos;
}

// An action without a sign, such as «Sin» or «Runden», gives an empty text and not a null pointer,
// so callers may look at the first character without a null test.
const wchar_t* Operator(const std::wstring& aktion) {
    if (aktion == L"\u00ABAddition\u00BB") return L"+";
    if (aktion == L"\u00ABSubtraktion\u00BB") return L"-";
    if (aktion == L"\u00ABMultiplikation\u00BB") return L"*";
    if (aktion == L"\u00ABDivision\u00BB") return L"/";
    return L"";
}

// The action, by its place when the state was made for the panel.
const std::wstring& Aktion(const PanelState& st) {
    // Resolved once, on the first call. A call while the description is still being built would
    // enter its static initialisation again, which C++ leaves undefined.
    static const WertPlatz aktion = ZahlenRechnenBeschreibung().PlatzFuer(L"cmbxAktion");
    return aktion.Wert(st);
}

// The option belongs to the action: choosing one clears it.
void AktionGewaehlt(PanelState& st) {
    // The value and its entry in Zusatz go together, so that an option of the old action, such as
    // «Nur Rest», does not remain under «Runden».
    st.Setzen(L"cmbxOption", L"");
    st.Zusatz.erase(L"cmbxOption");
}

PanelBeschreibung ZahlenRechnenBauen() {
    PanelBeschreibung s;
    s.Befehl = L"Zahlen_Rechnen";
    s.Klasse = KlassenName(s.Befehl);
    s.Titel = s.Befehl;
    ArgRow zahl2 = RohFeld(L"cmbxZahl2", L"Zahl 2");
    // The label needs a name because Sichtbarkeit and Beschriftungen address it by that name.
    zahl2.LabelName = L"lablZahl2";
    s.Zeilen = {
        Hinweis(L"lablInfo", L"W\u00E4hlen Sie die Aktion und die Parameter."),
        Auswahl(L"cmbxAktion", L"Operation",
                {Kw(L"Addition"), Kw(L"Subtraktion"), Kw(L"Multiplikation"), Kw(L"Division"), Kw(L"Quadratwurzel"),
                 Kw(L"Sin"), Kw(L"Cos"), Kw(L"Tan"), Kw(L"ArcSin"), Kw(L"ArcCos"), Kw(L"ArcTan"), Kw(L"Runden")}),
        RohFeld(L"cmbxZahl1", L"Zahl 1"),
        Hinweis(L"lablOperator", L"", 40),
        zahl2,
        Auswahl(L"cmbxOption", L"Option"),
        Auswahl(L"cmbxErgebnis", L"Ergebnis"),
    };
    // Index 5 is cmbxOption, counting lablInfo as 0. A row inserted before it shifts the index,
    // and the name would land on another row.
    s.Zeilen[5].LabelName = L"lablOption";
    NurVorhandeneLesen(s);
    s.Argumente = [](const PanelState& st) {
        // The rows once, each argument by its row; the operator between the numbers.
        static const std::vector<ArgQuelle> vorlage = [] {
            std::vector<ArgQuelle> q;
            // The empty name yields a blank source that holds the operator's place at index 2.
            for (const wchar_t* n : {L"cmbxAktion", L"cmbxZahl1", L"", L"cmbxZahl2", L"cmbxOption", L"cmbxErgebnis"})
                q.push_back(*n ? ArgQuelle{{}, {}, ZahlenRechnenBeschreibung().Zeile(n)} : ArgQuelle{});
            return q;
        }();
        // Works on a copy, because the operator depends on the current action and must not stay
        // behind in the shared template.
        std::vector<ArgQuelle> q = vorlage;
        // «Addition» turns the third argument into ‹ + ›. For «Sin» it stays blank, and the list
        // still has six entries.
        if (const wchar_t* op = Operator(Aktion(st)); *op) q[2].Fest = L"\u2039 " + std::wstring(op) + L" \u203A";
        return q;
    };
    // Mirrors the six places of Argumente, with the blank name at the operator, so that cmbxZahl2
    // stands at the fourth argument. The two lists have to change together.
    s.LeseFolge = [](const common::TStringArray&) -> const std::vector<std::wstring>& {
        static const std::vector<std::wstring> folge = {L"cmbxAktion", L"cmbxZahl1", L"",
                                                        L"cmbxZahl2",  L"cmbxOption", L"cmbxErgebnis"};
        return folge;
    };
    s.Geaendert = [](const std::wstring& name, PanelState& st, PanelHost&) {
        if (name == L"cmbxAktion") AktionGewaehlt(st);
    };
    s.FesteEintraege = [](const std::wstring& zeile, const PanelState& st) -> std::vector<std::wstring> {
        if (zeile == L"cmbxOption") {
            static const std::vector<std::wstring> division = {Kw(L"Normal"), Kw(L"Ohne Rest"), Kw(L"Nur Rest")};
            static const std::vector<std::wstring> runden = {Kw(L"Normal"), Kw(L"Aufrunden"), Kw(L"Abrunden"),
                                                             Kw(L"Abschneiden")};
            static const std::vector<std::wstring> winkel = {Kw(L"Rad"), Kw(L"Deg"), Kw(L"Grad")};
            // An action outside these three groups, or none at all, offers no options.
            const std::wstring& a = Aktion(st);
            if (a == L"\u00ABDivision\u00BB") return division;
            if (a == L"\u00ABRunden\u00BB") return runden;
            if (Gefunden(a, kTrigonometrie)) return winkel;
            return {};
        }
        const ArgRow* row = ZahlenRechnenBeschreibung().Zeile(zeile);
        return row ? row->Eintraege : std::vector<std::wstring>{};
    };
    const wchar_t* option = L"Sie m\u00FCssen eine Option w\u00E4hlen.";
    s.Pruefungen = {
        MussWert(L"cmbxAktion", L"Sie m\u00FCssen eine Operation w\u00E4hlen."),
        MussWert(L"cmbxZahl1", L"Sie m\u00FCssen Zahl1 w\u00E4hlen."),
        {[](const PanelState& st, const BauKontext&) {
             return Gefunden(Aktion(st), kTrigonometrie) && st.Wert(L"cmbxOption").empty();
         },
         option},
        {[](const PanelState& st, const BauKontext&) {
             // Rounding is added here only: its field for the decimal places is shown but may stay
             // empty.
             static const std::wstring ohneZahl2 = kOhneZahl2 + L"\u00ABRunden\u00BB";
             return !Gefunden(Aktion(st), ohneZahl2) && st.Wert(L"cmbxZahl2").empty();
         },
         L"Sie m\u00FCssen Zahl2 w\u00E4hlen."},
        {[](const PanelState& st, const BauKontext&) {
             return (Aktion(st) == L"\u00ABDivision\u00BB" || Aktion(st) == L"\u00ABRunden\u00BB") && st.Wert(L"cmbxOption").empty();
         },
         option},
        MussVariable(L"cmbxErgebnis", L"Sie m\u00FCssen eine Ergebnis-Variable w\u00E4hlen."),
    };
    s.Sichtbarkeit = [](const PanelState& st) {
        // With no action chosen both searches fail, so the second number shows and the option
        // stays hidden.
        const bool zahl2 = !Gefunden(Aktion(st), kOhneZahl2), opt = Gefunden(Aktion(st), kMitOption);
        return std::map<std::wstring, bool>{
            {L"lablZahl2", zahl2}, {L"cmbxZahl2", zahl2}, {L"lablOption", opt}, {L"cmbxOption", opt}};
    };
    s.Beschriftungen = [](const PanelState& st) {
        const std::wstring a = Aktion(st);
        return std::map<std::wstring, std::wstring>{
            {L"lablZahl2", a == L"\u00ABRunden\u00BB" ? L"\u00ABNachkommastellen\u00BB" : a.empty() ? L"Zahl 2" : L"\u00ABZahl 2\u00BB"},
            {L"lablOperator", Operator(a)}};
    };
    return s;
}

}  // namespace

const PanelBeschreibung& ZahlenRechnenBeschreibung() {
    // The static keeps the rows at a fixed address, which the row pointers held in the argument
    // template rely on.
    static const PanelBeschreibung beschreibung = ZahlenRechnenBauen();
    return beschreibung;
}

}  // namespace tx::panels
