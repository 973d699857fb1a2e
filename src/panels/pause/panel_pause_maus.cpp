/*
 * Describes the panel for the command Pause_Maus, which waits for a mouse event that meets the
 * chosen criteria. Each coordinate has a button beside it whose text is the comparison sign, and a
 * click moves to the next sign. On writing, the sign is framed with its axis as an argument before
 * the coordinate; NachLesen removes the frame again. The modifier and result rows come from the
 * helpers shared by the pause panels.
 */
#include "common/notation.h"
#include "panels/eingabe/panel_eingabe.h"
#include "panels/pause/panel_pause.h"

namespace tx::panels {

namespace {

ArgRow Vergleich(const wchar_t* name) {
    return {.Name = name, .Art = Steuerung::Schalter, .Vorgabe = L"=", .Neben = true, .Breite = 28};
}

std::wstring VergleichSchreiben(const PanelState& st, const wchar_t* knopf, const wchar_t* achse) {
    // For the axis X and the sign "<" this gives "« X < »". VergleichLesen relies on these exact
    // blanks.
    return L"\u00AB " + std::wstring(achse) + L" " + st.Wert(knopf) + L" \u00BB";
}

// The argument without a leading "« X " and a trailing " »".
std::wstring VergleichLesen(std::wstring arg, const wchar_t* achse) {
    const std::wstring vorne = L"\u00AB " + std::wstring(achse) + L" ";
    // "« X < »" loses its first four characters and becomes "< »", then its last two and becomes
    // "<". Each end is tested separately, so a text without the frame comes back unchanged.
    if (common::BeginntMit(arg, vorne)) arg.erase(0, vorne.size());
    if (common::EndetMit(arg, L" \u00BB")) arg.erase(arg.size() - 2);
    return arg;
}

PanelBeschreibung PauseMausBauen() {
    PanelBeschreibung s;
    s.Befehl = L"Pause_Maus";
    s.Klasse = KlassenName(s.Befehl);
    s.Titel = s.Befehl;
    s.Zeilen = {
        {.Name = L"lablHinweis",
         .Beschriftung = L"W\u00E4hlen Sie ein oder mehr Kriterien als Ausl\u00F6ser f\u00FCr das Ende der Pause.",
         .Art = Steuerung::Fest,
         .Breite = 560},
        {.Name = L"cmbxTaste",
         .Beschriftung = L"Taste",
         .Art = Steuerung::Auswahlliste,
         .Eintraege = {L"\u00ABLinks\u00BB", L"\u00ABMitte\u00BB", L"\u00ABRechts\u00BB", L"\u00ABJede Taste\u00BB"},
         .Lesen = Leseregel::Auswaehlen},
        {.Name = L"cmbxStatus",
         .Beschriftung = L"Status",
         .Art = Steuerung::Auswahlliste,
         .Eintraege = {L"\u00ABUnten\u00BB", L"\u00ABOben\u00BB", L"\u00ABUnten oder Oben\u00BB"},
         .Lesen = Leseregel::Auswaehlen},
        KoordinatenBox(L"cmbxX", L"X"),
        Vergleich(L"butnX"),
        KoordinatenBox(L"cmbxY", L"Y"),
        Vergleich(L"butnY"),
    };
    // The loop keeps the returned vector alive until it ends, so its rows can be moved out. They
    // are added here to stand between the coordinates and the result lists.
    for (ArgRow& r : ModifikatorHaken()) s.Zeilen.push_back(std::move(r));
    s.Zeilen.push_back(ErgebnisListe(L"cmbxErgebnisTaste", L"Ergebnis - TastenCode"));
    s.Zeilen.push_back(ErgebnisListe(L"cmbxErgebnisStatus", L"Ergebnis - Status"));
    s.Argumente = [](const PanelState& st) {
        return std::vector<ArgQuelle>{{L"cmbxTaste", L""},
                                      {L"cmbxStatus", L""},
                                      {L"", VergleichSchreiben(st, L"butnX", L"X")},
                                      {L"cmbxX", L""},
                                      {L"", VergleichSchreiben(st, L"butnY", L"Y")},
                                      {L"cmbxY", L""},
                                      {L"chbxSHIFT", L""},
                                      {L"chbxSTRG", L""},
                                      {L"chbxALT", L""},
                                      {L"chbxSperren", L""},
                                      {L"cmbxErgebnisTaste", L""},
                                      {L"cmbxErgebnisStatus", L""}};
    };
    s.LeseFolge = [](const common::TStringArray&) -> const std::vector<std::wstring>& {
        // Twelve positions matching Argumente. The blanks at 2 and 4 are the framed signs, which
        // cannot go into the buttons as they are.
        static const std::vector<std::wstring> richtig = {L"cmbxTaste",   L"cmbxStatus",       L"",
                                                          L"cmbxX",       L"",                 L"cmbxY",
                                                          L"chbxSHIFT",   L"chbxSTRG",         L"chbxALT",
                                                          L"chbxSperren", L"cmbxErgebnisTaste", L"cmbxErgebnisStatus"};
        return richtig;
    };
    s.NachLesen = [](PanelState& st, const common::TStringArray& args) {
        // A missing argument leaves the button text empty; the next click then sets "=", as any
        // sign other than "=" or "<" does.
        st.Setzen(L"butnX", VergleichLesen(args.size() > 2 ? args[2] : L"", L"X"));
        st.Setzen(L"butnY", VergleichLesen(args.size() > 4 ? args[4] : L"", L"Y"));
    };
    // "=" → "<" → ">" → "=".
    s.Geaendert = [](const std::wstring& name, PanelState& st, PanelHost&) {
        if (name != L"butnX" && name != L"butnY") return;
        const std::wstring& jetzt = st.Wert(name);
        // The new sign is chosen before Setzen runs, so the reference to the old text is not read
        // after the change.
        st.Setzen(name, jetzt == L"=" ? L"<" : jetzt == L"<" ? L">" : L"=");
    };
    s.Pruefungen = KoordinatenPruefungen(L"cmbxX", L"cmbxY");
    return s;
}

}  // namespace

const PanelBeschreibung& PauseMausBeschreibung() {
    static const PanelBeschreibung beschreibung = PauseMausBauen();
    return beschreibung;
}

}  // namespace tx::panels
