/*
 * Keeps the table of open macros with their tabs, puts the one chosen into the single memo, and
 * looks after its names, position marks and save status. A macro's id is its index in makros_, and
 * a tab finds its macro by the number its caption starts with, so closing empties a table entry
 * instead of removing it. MakroNeu and MakroAktivieren change the macro shown, and both first let
 * AktivenMerken carry view and markers back from the memo. Names of variables, marks and blocks
 * sit in registry strings; marks and blocks count just while the text holds their command, and
 * asking for them drops stale ones.
 */
#include "editor/makro_editor.h"

#include <algorithm>
#include <set>
#include <filesystem>
#include <system_error>

#include "common/befehlszeile.h"
#include "common/deutsch.h"
#include "common/md5.h"
#include "common/notation.h"
#include "common/textdatei.h"
#include "common/zahlen.h"
#include "memo/model/memo_source.h"
#include "memo/model/quell_memo.h"
#include "panels/beschreibung/panel_einstellungen.h"

namespace tx::editor {

using namespace tx::common;
using memo::TQuellMemoSource;

// Defined here because the unique_ptr members need complete types where they are destroyed or
// moved, and the includes above supply them. The table grows by moving its entries, since the
// owned sources cannot be copied.
TEditorMakro::TEditorMakro() = default;
TEditorMakro::~TEditorMakro() = default;
TEditorMakro::TEditorMakro(TEditorMakro&&) noexcept = default;
TEditorMakro& TEditorMakro::operator=(TEditorMakro&&) noexcept = default;

namespace {

const std::wstring kTrennerText(1, kArgumentTrenner);
// This text and the next are the command up to the opening ‹, behind which the name follows
// directly. They are compared character by character with the macro lines, so each special
// character in them matters.
const std::wstring kPositionSetzen = L"WiedergabePosition(\u00ABSetzen\u00BB\u201A \u2039";
const std::wstring kBlockErstellen = L"WiedergabeBlock\u0081(\u00ABErstellen\u00BB\u201A \u2039";

std::wstring OhneSpitzeKlammern(const std::wstring& name) {
    return BegrenzerEntfernen(name, L"\u2039", L"\u203A", 1, 1, true);
}

bool Registriert(const std::wstring& registry, const std::wstring& name) {
    return IstVariable(name, registry);
}

// Each name stands between two separators, and neighbours share one. With "|" for the separator, A
// gives "|A|" and then B gives "|A|B|". Duplicates are not checked here; the callers do that
// first.
void Registrieren(std::wstring& registry, const std::wstring& name) {
    if (registry.empty())
        registry = kTrennerText + name + kTrennerText;
    else
        registry += name + kTrennerText;
}

// Searching with both separators keeps "A" from matching inside "AB". Erasing starts behind the
// front separator and takes the name and the one after it: "|A|B|" without A is "|B|". After the
// last name a single separator remains, to which Registrieren can append as usual.
void Entfernen(std::wstring& registry, const std::wstring& name) {
    const size_t p = registry.find(kTrennerText + name + kTrennerText);
    if (p != std::wstring::npos) registry.erase(p + 1, name.size() + 1);
}

}  // namespace

// Fills in just the services that work on files. The dialogs and window callbacks stay unset,
// which is why the editor tests each of these functions before calling it.
EditorDienste DateiDienste(std::wstring arbeitsOrdner, std::wstring sicherungsDatei) {
    EditorDienste d;
    d.ArbeitsOrdner = std::move(arbeitsOrdner);
    d.SicherungsDatei = std::move(sicherungsDatei);
    d.ZeilenLesen = [](const std::wstring& pfad) { return TextDateiZeilenLesen(pfad); };
    d.DateiSchreiben = [](const std::wstring& pfad, std::wstring_view text) { return AnsiDateiSchreiben(pfad, text); };
    // The error_code overload makes an unreadable path count as absent instead of throwing; a
    // folder is no file either.
    d.DateiExistiert = [](const std::wstring& pfad) {
        std::error_code f;
        return !pfad.empty() && std::filesystem::is_regular_file(DateiPfad(pfad), f);
    };
    // An existing target is overwritten. An error is dropped, so a failed copy of the side file
    // does not make the save of the macro fail.
    d.DateiKopieren = [](const std::wstring& von, const std::wstring& nach) {
        std::error_code f;
        std::filesystem::copy_file(DateiPfad(von), DateiPfad(nach), std::filesystem::copy_options::overwrite_existing,
                                   f);
    };
    return d;
}

// Puts the path at the front and moves the others down one place; a path already in front changes
// nothing. The list needs ten places, and the entry in the tenth falls out.
void ZuletztAktualisieren(ZuletztListe& liste, const std::wstring& pfad) {
    if (liste[0] == L"&1 " + pfad) return;
    // Runs from the back so that each entry is read before it is overwritten. Each gets the number
    // of its new place: "&1 a" becomes "&2 a" when b is put in front.
    for (int n = 9; n >= 1; --n) {
        if (!liste[n - 1].empty()) liste[n] = L"&" + std::to_wstring(n + 1) + L" " + ZuletztPfad(liste[n - 1]);
    }
    liste[0] = L"&1 " + pfad;
}

// Cuts at the first space, the one behind the number, so spaces in the path survive: "&2 C:\Meine
// Makros\a.txt" gives "C:\Meine Makros\a.txt". An empty entry gives an empty path.
std::wstring ZuletztPfad(const std::wstring& caption) {
    const size_t p = caption.find(L' ');
    return p == std::wstring::npos ? std::wstring() : caption.substr(p + 1);
}

// Opens an unnamed macro at once, so that there is a tab and an active macro from the start;
// MakroSchliessen keeps it that way.
MakroEditor::MakroEditor(memo::TQuellMemo& memo, memo::TQuellCustomMemoStyler* styler, EditorDienste dienste,
                         EditorProgramm& programm)
    : memo_(memo), styler_(styler), dienste_(std::move(dienste)), programm_(programm) {
    MakroNeu(L"", L"");
}

// The memo belongs to someone else and may live on, while the sources go with makros_ right after
// this body. It has to let go of the source first.
MakroEditor::~MakroEditor() { memo_.SetMemoSource(nullptr); }

// ---------------------------------------------------------------- table and tabs

int MakroEditor::MakroIndexVonTab(int tab) const {
    // -1 asks for the active tab; other numbers outside the tabs give -1 as the answer.
    if (tab == -1) tab = aktiverTab_;
    if (tab < 0 || tab >= static_cast<int>(tabs_.size())) return -1;
    // The caption "12_ Test " gives 12. A start that is no number gives -1 as well.
    return GanzzahlLesen(tabs_[tab].substr(0, tabs_[tab].find(L'_'))).value_or(-1);
}

int MakroEditor::TabVonId(int id) const {
    for (int t = 0; t < static_cast<int>(tabs_.size()); ++t)
        if (MakroIndexVonTab(t) == id) return t;
    return -1;
}

void MakroEditor::Melden() {
    if (dienste_.StatusGeaendert) dienste_.StatusGeaendert();
}

std::wstring MakroEditor::Frage(const std::wstring& caption, const std::wstring& text, unsigned knoepfe) {
    return programm_.Frage(caption, text, knoepfe);
}

// Has to run before aktiverTab_ or the memo's source changes, because it files what the memo shows
// now under the macro that is active now. During construction there is no tab yet, and nothing is
// kept.
void MakroEditor::AktivenMerken() {
    const int index = AktuellerMakroIndex();
    if (index < 0 || !makros_[index].Quelle) return;
    makros_[index].ObersteZeile = memo_.TopLine();
    makros_[index].Markerliste->Markers = memo_.MarkerList.Markers;
}

void MakroEditor::MakroNeu(const std::wstring& name, const std::wstring& pfad) {
    // The outgoing macro keeps its top line and markers, as a tab switch keeps them.
    AktivenMerken();
    TEditorMakro m;
    // Entries are not removed from the table, so its size is a number no earlier macro had, and
    // the id stays a valid index.
    m.Id = static_cast<int>(makros_.size());
    m.Name = name.empty() ? L"Neues Makro " + std::to_wstring(naechsteNummer_) : name;
    m.Pfad = pfad;
    m.IdText = std::to_wstring(m.Id);
    m.Quelle = std::make_unique<TQuellMemoSource>();
    m.Quelle->SetSyntaxStyler(styler_);
    m.Quelle->SetReadOnly(true);
    // An empty macro consists of one line with a space; MakroLaden uses the same placeholder for a
    // file without command lines.
    m.Quelle->Lines.Add(L" ");
    m.Markerliste = std::make_unique<memo::TQuellMarkerList>();
    makros_.push_back(std::move(m));
    // The push_back may have moved the table, so references to macros taken before a call of
    // MakroNeu are no longer valid and have to be fetched again. The memo's pointer to a source
    // survives, since the sources lie on the heap.
    TEditorMakro& neu = makros_.back();
    memo_.SetMemoSource(neu.Quelle.get());
    memo_.SetReadOnly(true);
    memo_.MarkerList.Markers = neu.Markerliste->Markers;
    // The number up to "_" is what MakroIndexVonTab reads back, and NachPfadSpeichern rebuilds the
    // caption in the same form.
    tabs_.push_back(neu.IdText + L"_ " + neu.Name + L" ");
    aktiverTab_ = static_cast<int>(tabs_.size()) - 1;
    ++naechsteNummer_;
    EditorStatusAktualisieren();
}

void MakroEditor::MakroAktivieren(int tab) {
    if (tab < 0 || tab >= static_cast<int>(tabs_.size())) return;
    // The outgoing macro is remembered while aktiverTab_ still points to it; one line later its
    // view would be stored with the wrong macro.
    AktivenMerken();
    aktiverTab_ = tab;
    TEditorMakro& m = Aktiv();
    memo_.SetMemoSource(m.Quelle.get());
    memo_.MarkerList.Markers = m.Markerliste->Markers;
    memo_.SetTopLine(m.ObersteZeile);
    ZeileAnwaehlen(m.Quelle->SelEndY, false);
    // Taking the document rebuilt its folding (or left it to be rebuilt before use): it is rebuilt
    // again only when position marks were added to its lines.
    if (PositionsmarkenLaden()) EditorAktualisieren();
    Melden();
}

// Asks about unsaved changes, brings another macro into the memo and then empties the table entry.
// Returns false, with nothing closed, when the user cancels or the save does not succeed.
bool MakroEditor::MakroSchliessen() {
    const int index = AktuellerMakroIndex();
    if (UngesicherteAenderungen(index)) {
        const std::wstring antwort =
            Frage(L"Makro schließen", L"Sollen die Änderungen gespeichert werden?", kNein | kJa);
        if (antwort == L"Ja") {
            if (!Speichern()) return false;
        } else if (antwort != L"Nein") {
            // Any answer other than "Ja" or "Nein", such as closing the question, keeps the macro
            // open.
            return false;
        }
    }
    const int tab = aktiverTab_;
    // The memo must show another macro before the source of this one is destroyed below. The right
    // neighbour is preferred; for the last tab it is the left one, and a sole tab is replaced by a
    // new macro, so there is never an editor without one.
    if (tabs_.size() == 1)
        MakroNeu(L"", L"");
    else
        MakroAktivieren(tab + 1 < static_cast<int>(tabs_.size()) ? tab + 1 : tab - 1);
    // Fetched after the switch, because MakroNeu may have moved the table. The emptied entry stays
    // as a gap so that the ids of the other macros keep their meaning.
    TEditorMakro& alt = makros_[index];
    alt.Name.clear();
    alt.Pfad.clear();
    alt.IdText.clear();
    alt.Quelle.reset();
    alt.Markerliste.reset();
    alt.Positionsmarken = {};
    alt.Undo = {};
    tabs_.erase(tabs_.begin() + tab);
    // Erasing shifts the tabs behind it: closing tab 1 of three activates tab 2, which then
    // becomes tab 1. The left neighbour of a closed last tab keeps its index.
    if (aktiverTab_ > tab) --aktiverTab_;
    EditorStatusAktualisieren();
    return true;
}

// Collects ids instead of tab numbers, since each closing shifts the tabs but not the ids. With
// five tabs and the third active, the tabs close in the order 1, 0, 4, 3. A cancelled question
// ends the round, and the rest stay open.
void MakroEditor::AlleAnderenSchliessen() {
    const int bleibt = AktuellerMakroIndex();
    std::vector<int> ids;
    for (int t = aktiverTab_ - 1; t >= 0; --t) ids.push_back(MakroIndexVonTab(t));
    for (int t = static_cast<int>(tabs_.size()) - 1; t > aktiverTab_; --t) ids.push_back(MakroIndexVonTab(t));
    for (int id : ids) {
        MakroAktivieren(TabVonId(id));
        if (!MakroSchliessen()) return;
    }
    MakroAktivieren(TabVonId(bleibt));
}

// Closing the last tab opens a new macro; its id is not in the list gathered beforehand, so the
// loop ends and does not chase it.
void MakroEditor::AllesSchliessen() {
    std::vector<int> ids;
    for (int t = static_cast<int>(tabs_.size()) - 1; t >= 0; --t) ids.push_back(MakroIndexVonTab(t));
    for (int id : ids) {
        MakroAktivieren(TabVonId(id));
        if (!MakroSchliessen()) return;
    }
}

// The target counts in the list after the tab has been taken out: moving 0 to 2 turns A, B, C into
// B, C, A. The active tab is found again by its macro's id, whichever way the others shifted.
void MakroEditor::TabVerschieben(int von, int nach) {
    const int n = static_cast<int>(tabs_.size());
    if (von < 0 || von >= n || nach < 0 || nach >= n || von == nach) return;
    const int aktiv = AktuellerMakroIndex();
    std::wstring caption = tabs_[von];
    tabs_.erase(tabs_.begin() + von);
    tabs_.insert(tabs_.begin() + nach, caption);
    aktiverTab_ = TabVonId(aktiv);
    Melden();
}

// Reads everything that comes from the memo, such as selection, breakpoints, line flags and text,
// before MakroNeu puts the new macro's source into it. The rest is copied from the table entry
// afterwards.
void MakroEditor::KopieErstellen() {
    const int quelle = AktuellerMakroIndex();
    TEditorMarkierung auswahl;
    MarkierungErmitteln(memo_, kRoh, auswahl);
    AktivenMerken();
    std::vector<int> haltepunkte, geaendert, gespeichert;
    for (int z = 0; z < memo_.Lines().Count(); ++z) {
        if (memo_.GetBreakPoint(z)) haltepunkte.push_back(z);
        if (memo_.GetLineModified(z)) geaendert.push_back(z);
        if (memo_.GetLineSaved(z)) gespeichert.push_back(z);
    }
    {
        // The block ends this reference before MakroNeu, whose push_back can move the table; s is
        // fetched anew below.
        TEditorMakro& s = makros_[quelle];
        s.GeaenderteZeilen = geaendert;
        s.GespeicherteZeilen = gespeichert;
    }
    std::vector<std::wstring> zeilen;
    for (int z = 0; z < memo_.Lines().Count(); ++z) zeilen.push_back(memo_.Lines().Get(z));
    MakroNeu(L"", L"");
    TEditorMakro& kopie = makros_.back();
    const TEditorMakro& s = makros_[quelle];
    BeginUpdate();
    memo_.Lines().Assign(zeilen);
    EndUpdate();
    memo_.MarkerList.Markers = s.Markerliste->Markers;
    for (int z : haltepunkte) memo_.SetBreakPoint(z, true);
    kopie.Positionsmarken = s.Positionsmarken;
    // The copy has no path: it would write the side file every new macro reads, so none is copied.
    kopie.Undo = s.Undo;
    // The copied undo history keeps its steps, but none of them is on disk for the copy. With -1
    // there is no save point to compare with, and the modified flags alone show the copy as
    // unsaved.
    kopie.Undo.GespeichertBei = -1;
    for (auto& d : kopie.Undo.Daten) d.Gespeichert = false;
    for (int z : s.GeaenderteZeilen) memo_.SetLineModified(z, true);
    // Lines that were saved in the source are set to modified as well, because the copy itself has
    // not been written anywhere.
    for (int z : s.GespeicherteZeilen) memo_.SetLineModified(z, true);
    kopie.Texte = s.Texte;
    kopie.Variablen = s.Variablen;
    kopie.WiedergabePositionen = s.WiedergabePositionen;
    kopie.WiedergabeBloecke = s.WiedergabeBloecke;
    kopie.Meldungen = s.Meldungen;
    ZeilenAuswaehlen(auswahl.Von, auswahl.Bis, auswahl.Bis);
    EditorAktualisieren();
}

// ---------------------------------------------------------------- view

void MakroEditor::BeginUpdate() {
    // Calls may nest; just the outermost pair reaches the memo, so a method that brackets its own
    // changes can run inside another's bracket.
    if (updateTiefe_++ == 0) memo_.BeginUpdate();
}

void MakroEditor::EndUpdate() {
    // An EndUpdate without a matching BeginUpdate is ignored and does not push the depth below
    // zero.
    if (updateTiefe_ > 0 && --updateTiefe_ == 0) memo_.EndUpdate();
}

void MakroEditor::ZeileAnwaehlen(int zeile, bool auswahlAufheben) {
    if (memo_.Lines().Count() == 0) return;
    // The qualifier selects the free function of the namespace; the bare name would find this
    // member instead.
    editor::ZeileAnwaehlen(memo_, zeile, auswahlAufheben);
    EditorStatusAktualisieren();
}

void MakroEditor::ZeilenAuswaehlen(int erste, int letzte, int caretZeile) {
    if (memo_.Lines().Count() == 0) return;
    editor::ZeilenAuswaehlen(memo_, erste, letzte, caretZeile);
    EditorStatusAktualisieren();
}

void MakroEditor::EditorAktualisieren() { memo_.UpdateCodeFolding(); }

// ---------------------------------------------------------------- named texts

bool MakroEditor::TextVorhanden(const std::wstring& name) {
    // Names are compared in upper case here and in the two methods below, so "Text" and "TEXT" are
    // the same entry.
    const std::wstring gross = GrossSchreiben(name);
    for (const auto& t : Aktiv().Texte)
        if (GrossSchreiben(t.Name) == gross) return true;
    return false;
}

// With ersetzen, the first entry of that name gets the new content and keeps its number and
// spelling. Without it, or if none is found, an entry is added even when the name exists already.
void MakroEditor::TextSpeichern(const std::wstring& name, const std::wstring& inhalt, bool ersetzen) {
    TMakroTexte& texte = Aktiv().Texte;
    TMakroText* ziel = nullptr;
    if (ersetzen) {
        const std::wstring gross = GrossSchreiben(name);
        for (auto& t : texte)
            if (GrossSchreiben(t.Name) == gross) {
                ziel = &t;
                break;
            }
    }
    if (!ziel) {
        // Takes the smallest free number: with 0, 1 and 3 in use the new text gets 2.
        int nummer = 0;
        while (std::any_of(texte.begin(), texte.end(), [&](const TMakroText& t) { return t.Nummer == nummer; }))
            ++nummer;
        texte.push_back({nummer, name, L""});
        ziel = &texte.back();
    }
    ziel->Inhalt = inhalt;
}

// A missing text and an empty one both give an empty string; TextVorhanden tells them apart.
std::wstring MakroEditor::TextLesen(const std::wstring& name) {
    const std::wstring gross = GrossSchreiben(name);
    for (const auto& t : Aktiv().Texte)
        if (GrossSchreiben(t.Name) == gross) return t.Inhalt;
    return L"";
}

// ---------------------------------------------------------------- registries

bool MakroEditor::IstVariable(const std::wstring& name) { return Aktiv().Variablen.Enthaelt(name); }

// Changes a copy of the registry text and hands it back through Setzen, as removing and renaming
// do. A name already known is not added again.
void MakroEditor::VariableRegistrieren(const std::wstring& name) {
    if (IstVariable(name)) return;
    std::wstring registry = Aktiv().Variablen.Text();
    Registrieren(registry, name);
    Aktiv().Variablen.Setzen(std::move(registry));
}

void MakroEditor::VariableEntfernen(const std::wstring& name) {
    std::wstring registry = Aktiv().Variablen.Text();
    Entfernen(registry, name);
    Aktiv().Variablen.Setzen(std::move(registry));
}

void MakroEditor::VariableUmbenennen(const std::wstring& alt, const std::wstring& neu) {
    TEditorMakro& m = Aktiv();
    m.Variablen.Setzen(AlleErsetzen(m.Variablen.Text(), alt, neu, false));
    // Only the lines that change are put back, flagged modified: breakpoints, folds and the other
    // flags of the text stay.
    BeginUpdate();
    for (int z = 0; z < memo_.Lines().Count(); ++z) {
        std::wstring text = AlleErsetzen(memo_.Lines().Get(z), alt, neu, false);
        if (text == memo_.Lines().Get(z)) continue;
        memo_.Lines().Put(z, std::move(text));
        memo_.SetLineModified(z, true);
    }
    EndUpdate();
}

bool MakroEditor::ImText(int index, const std::wstring& suche) {
    TEditorMakro& m = makros_.at(index);
    if (!m.Quelle) return false;
    // The search texts hold no line break: a search line by line finds what one in the whole text finds.
    for (int z = 0; z < m.Quelle->Lines.Count(); ++z)
        if (m.Quelle->Lines.Get(z).find(suche) != std::wstring::npos) return true;
    return false;
}

// Gathers all candidates in one pass over the text, so the lists below need one lookup per
// registered name instead of a search of the whole macro for each. If "A›B›" follows the front
// text, both "A" and "A›B" are taken, since the registry decides which is a real name.
std::set<std::wstring> MakroEditor::NamenImText(int index, const std::wstring& vorne, const std::wstring& hinten) {
    std::set<std::wstring> namen;
    TEditorMakro& m = makros_.at(index);
    if (!m.Quelle) return namen;
    for (int z = 0; z < m.Quelle->Lines.Count(); ++z) {
        const std::wstring& zeile = m.Quelle->Lines.Get(z);
        for (size_t p = zeile.find(vorne); p != std::wstring::npos; p = zeile.find(vorne, p + 1)) {
            // Every name the line holds between the two texts, also one that holds the closing text itself.
            const size_t a = p + vorne.size();
            for (size_t e = zeile.find(hinten, a); e != std::wstring::npos; e = zeile.find(hinten, e + 1))
                namen.insert(zeile.substr(a, e - a));
        }
    }
    return namen;
}

// Accepts the name with or without its ‹ ›. A registered name whose command has been deleted from
// the text is struck from the registry here, so a question about it can change the macro.
bool MakroEditor::PositionsmarkeVorhanden(const std::wstring& roh) {
    const std::wstring name = OhneSpitzeKlammern(roh);
    TEditorMakro& m = Aktiv();
    if (!Registriert(m.WiedergabePositionen, name)) return false;
    const std::wstring suche = kPositionSetzen + name + L"\u203A)";
    if (!ImText(m.Id, suche)) {
        Entfernen(m.WiedergabePositionen, name);
        return false;
    }
    return true;
}

// The check strikes a stale entry first, so the name appears once in the registry afterwards,
// whether it was new, valid or left over.
void MakroEditor::PositionsmarkeRegistrieren(const std::wstring& roh) {
    const std::wstring name = OhneSpitzeKlammern(roh);
    if (!PositionsmarkeVorhanden(name)) Registrieren(Aktiv().WiedergabePositionen, name);
}

void MakroEditor::PositionsmarkeEntfernen(const std::wstring& roh) {
    Entfernen(Aktiv().WiedergabePositionen, OhneSpitzeKlammern(roh));
}

bool MakroEditor::WiedergabeBlockVorhanden(const std::wstring& roh) {
    const std::wstring name = OhneSpitzeKlammern(roh);
    TEditorMakro& m = Aktiv();
    if (!Registriert(m.WiedergabeBloecke, name)) return false;
    // Ends with the closing ›, unlike the search for position marks, so whatever follows the name
    // in the command does not matter.
    const std::wstring suche = kBlockErstellen + name + L"\u203A";
    if (!ImText(m.Id, suche)) {
        Entfernen(m.WiedergabeBloecke, name);
        return false;
    }
    return true;
}

void MakroEditor::WiedergabeBlockRegistrieren(const std::wstring& roh) {
    const std::wstring name = OhneSpitzeKlammern(roh);
    if (!WiedergabeBlockVorhanden(name)) Registrieren(Aktiv().WiedergabeBloecke, name);
}

void MakroEditor::WiedergabeBlockEntfernen(const std::wstring& roh) {
    Entfernen(Aktiv().WiedergabeBloecke, OhneSpitzeKlammern(roh));
}

// Empty pieces are skipped, so the separators at both ends give no names: "|A|B|" yields A and B,
// and an empty registry or a lone separator yields nothing.
std::vector<std::wstring> MakroEditor::RegistryNamen(const std::wstring& registry) {
    std::vector<std::wstring> namen;
    size_t start = 0;
    while (start <= registry.size()) {
        size_t p = registry.find(kArgumentTrenner, start);
        if (p == std::wstring::npos) p = registry.size();
        if (p > start) namen.push_back(registry.substr(start, p - start));
        start = p + 1;
    }
    return namen;
}

namespace {
// Sorts its own copy without regard to case and appends it, leaving what the list held already in
// front. PositionsmarkenLaden relies on this for its fixed entries. Names that differ just in case
// keep their registered order.
void Sortiert(std::vector<std::wstring> namen, std::vector<std::wstring>& liste) {
    std::stable_sort(namen.begin(), namen.end(), [](const std::wstring& a, const std::wstring& b) {
        return GrossSchreiben(a) < GrossSchreiben(b);
    });
    liste.insert(liste.end(), namen.begin(), namen.end());
}
}  // namespace

// Variables are listed as registered, without a look at the text, unlike marks and blocks.
void MakroEditor::VariablenAuflisten(int index, std::vector<std::wstring>& liste) {
    Sortiert(RegistryNamen(makros_.at(index).Variablen.Text()), liste);
}

void MakroEditor::PositionsmarkenAuflisten(int index, std::vector<std::wstring>& liste) {
    TEditorMakro& m = makros_.at(index);
    const auto imText = NamenImText(index, kPositionSetzen, L"\u203A)");
    std::vector<std::wstring> namen;
    // The loop runs over a copy of the names, so striking stale ones from the registry does not
    // disturb it.
    for (auto& name : RegistryNamen(m.WiedergabePositionen)) {
        if (imText.count(name))
            namen.push_back(name);
        else
            Entfernen(m.WiedergabePositionen, name);
    }
    Sortiert(std::move(namen), liste);
}

void MakroEditor::WiedergabeBloeckeAuflisten(int index, std::vector<std::wstring>& liste) {
    TEditorMakro& m = makros_.at(index);
    const auto imText = NamenImText(index, kBlockErstellen, L"\u203A");
    std::vector<std::wstring> namen;
    for (auto& name : RegistryNamen(m.WiedergabeBloecke)) {
        if (imText.count(name))
            namen.push_back(name);
        else
            Entfernen(m.WiedergabeBloecke, name);
    }
    Sortiert(std::move(namen), liste);
}

// ---------------------------------------------------------------- position marks

std::wstring MakroEditor::SeitenDatei(const std::wstring& pfad) const {
    // The name depends on the path text alone, so a changed path means a different side file;
    // MakroSpeichern copies the old one for that reason.
    return dienste_.ArbeitsOrdner + L"WP_" + MD5Pruefsumme(pfad, false);
}

// Rebuilds the marks of the shown macro from its text and its side file, and then the list the
// window offers. Returns true if it added a mark character to a line, so that MakroAktivieren
// knows the folding has to be rebuilt.
bool MakroEditor::PositionsmarkenLaden() {
    TEditorMakro& m = Aktiv();
    marken_ = {L"Positionsmarken", L"Alle farblich hervorheben", L"Hervorhebungen entfernen"};
    auto& lines = memo_.Lines();
    m.Positionsmarken.AufnahmeMarken.clear();
    for (int z = 0; z < lines.Count(); ++z) {
        const std::wstring& text = lines.Get(z);
        // Takes the line without its last character as the mark's text; the test for an empty line
        // keeps size() - 1 from wrapping round.
        if (BeginntMitBefehl(L"* Aufnahme_Positionsmarke", text))
            m.Positionsmarken.AufnahmeMarken.push_back({text.substr(0, text.empty() ? 0 : text.size() - 1), z});
    }
    m.Positionsmarken.WiedergabeMarken.clear();
    bool geaendert = false;
    // A side file that cannot be read counts as absent.
    std::optional<std::vector<std::wstring>> datei;
    const std::wstring seite = SeitenDatei(m.Pfad);
    if (dienste_.DateiExistiert && dienste_.DateiExistiert(seite) && dienste_.ZeilenLesen)
        datei = dienste_.ZeilenLesen(seite);
    if (datei) {
        // The side file holds pairs of lines, the mark's text and then its line number. A last
        // line without a partner is left out, and a pair whose number is unreadable or negative is
        // skipped.
        for (size_t i = 0; i + 1 < datei->size(); i += 2) {
            const auto zeile = GanzzahlLesen((*datei)[i + 1]);
            if (!zeile || *zeile < 0) continue;
            m.Positionsmarken.WiedergabeMarken.push_back({(*datei)[i], *zeile});
            if (*zeile < lines.Count()) {
                const std::wstring& text = lines.Get(*zeile);
                // The character is appended just when the line has neither its plain nor its
                // highlighted form, so activating the tab again does not add a second one.
                if (text.find(kZeichenMarke) == std::wstring::npos &&
                    text.find(kZeichenMarkeHervorgehoben) == std::wstring::npos) {
                    lines.Put(*zeile, text + kZeichenMarke);
                    geaendert = true;
                }
            }
        }
    }
    // Marks behind the end of the text stay in the macro's lists but are not offered. The
    // registered names follow the recorded marks, sorted.
    for (const auto& marke : m.Positionsmarken.AufnahmeMarken)
        if (marke.Zeile < lines.Count()) marken_.push_back(marke.Text);
    for (const auto& marke : m.Positionsmarken.WiedergabeMarken)
        if (marke.Zeile < lines.Count()) marken_.push_back(marke.Text);
    PositionsmarkenAuflisten(m.Id, marken_);
    if (dienste_.PositionsmarkenGeaendert) dienste_.PositionsmarkenGeaendert();
    return geaendert;
}

// The numbers match the order in which PositionsmarkenLaden fills marken_: 0 is the heading and
// does nothing, 1 and 2 switch the highlighting, and from 3 on come the marks themselves. A mark
// no longer found leaves the caret where it is.
void MakroEditor::PositionsmarkeGewaehlt(int eintrag) {
    if (eintrag == 1) {
        panels::Panels().PositionsmarkenHervorgehoben = true;
        PositionsmarkenHervorheben(true);
    } else if (eintrag == 2) {
        panels::Panels().PositionsmarkenHervorgehoben = false;
        PositionsmarkenHervorheben(false);
    } else if (eintrag > 2 && eintrag < static_cast<int>(marken_.size())) {
        const int zeile = PositionsmarkeZeileSuchen(marken_[eintrag]);
        if (zeile >= 0) ZeileAnwaehlen(zeile, true);
    }
}

// Looks through the recording marks, then the playback marks, whose line numbers date from the
// last loading. If the name is also registered and its command stands in the text, that line wins,
// as it is searched for afresh. -1 means not found.
int MakroEditor::PositionsmarkeZeileSuchen(const std::wstring& name) {
    TEditorMakro& m = Aktiv();
    int ergebnis = -1;
    for (const auto& marke : m.Positionsmarken.AufnahmeMarken)
        if (marke.Text == name) {
            ergebnis = marke.Zeile;
            break;
        }
    if (ergebnis < 0)
        for (const auto& marke : m.Positionsmarken.WiedergabeMarken)
            if (marke.Text == name) {
                ergebnis = marke.Zeile;
                break;
            }
    if (Registriert(m.WiedergabePositionen, name)) {
        // With its closing "›", so that "A" never finds the line of "AB".
        const std::wstring suche = kPositionSetzen + name + L"\u203A";
        for (int z = 0; z < memo_.Lines().Count(); ++z)
            if (memo_.Lines().Get(z).find(suche) != std::wstring::npos) return z;
    }
    return ergebnis;
}

// If both kinds of mark lie on the line, the recording mark is the one returned.
std::wstring MakroEditor::PositionsmarkeAnZeile(int zeile) {
    TEditorMakro& m = Aktiv();
    for (const auto& marke : m.Positionsmarken.AufnahmeMarken)
        if (marke.Zeile == zeile) return marke.Text;
    for (const auto& marke : m.Positionsmarken.WiedergabeMarken)
        if (marke.Zeile == zeile) return marke.Text;
    return L"";
}

void MakroEditor::PositionsmarkenHervorheben(bool an) {
    TEditorMakro& m = Aktiv();
    auto& lines = memo_.Lines();
    const wchar_t von = an ? kZeichenMarke : kZeichenMarkeHervorgehoben;
    const wchar_t nach = an ? kZeichenMarkeHervorgehoben : kZeichenMarke;
    // A line may be reached through a list and again through the search below. The second time it
    // no longer holds the old character and is left alone. Valid catches line numbers that the
    // text has since become too short for.
    auto tauschen = [&](int z) {
        if (!lines.Valid(z)) return;
        std::wstring text = lines.Get(z);
        if (text.find(von) == std::wstring::npos) return;
        std::replace(text.begin(), text.end(), von, nach);
        lines.Put(z, std::move(text));
    };
    BeginUpdate();
    for (const auto& marke : m.Positionsmarken.AufnahmeMarken) tauschen(marke.Zeile);
    for (const auto& marke : m.Positionsmarken.WiedergabeMarken) tauschen(marke.Zeile);
    // Marks set by a command in the text stand in neither list, so their lines are looked up
    // directly.
    for (int z = 0; z < lines.Count(); ++z)
        if (lines.Get(z).find(L"WiedergabePosition(\u00ABSetzen\u00BB") != std::wstring::npos) tauschen(z);
    EndUpdate();
}

// ---------------------------------------------------------------- status

void MakroEditor::SpeicherStatusAnzeigen(bool gespeichert) {
    speicherStatus_ = gespeichert ? L"GESPEICHERT" : L"ungespeichert";
    speicherFarbe_ = gespeichert ? kFarbeGespeichert : kFarbeUngespeichert;
}

// Rebuilds caption, save status and selection text from the active macro and then notifies the
// window, so it has to run after the change it is meant to show. Without a path the caption falls
// back to the name.
void MakroEditor::EditorStatusAktualisieren() {
    const int index = AktuellerMakroIndex();
    if (index < 0) return;
    TEditorMakro& m = makros_[index];
    caption_ = L"Tavolex II - Editor   [" + (m.Pfad.empty() ? m.Name : m.Pfad) + L"]";
    SpeicherStatusAnzeigen(m.Gespeichert);
    TEditorMarkierung r;
    MarkierungsBereich(memo_, {true, true, false, 1, false}, r);
    const std::wstring gesamt = std::to_wstring(memo_.Lines().Count());
    markierung_ = r.Anzahl == 1 ? L"1 Zeile von " + gesamt + L" ausgewählt"
                                : std::to_wstring(r.Anzahl) + L" Zeilen von " + gesamt + L" ausgewählt";
    Melden();
}

// Three things count as a change: a line flagged as modified, an undo position away from the save
// point, and messages that differ from those last saved. A closed macro has none.
bool MakroEditor::UngesicherteAenderungen(int index) {
    TEditorMakro& m = makros_.at(index);
    if (!m.Quelle) return false;
    for (int z = 0; z < m.Quelle->Lines.Count(); ++z) {
        const auto* p = m.Quelle->Lines.Prop(z);
        if (p && p->Modified) return true;
    }
    // Catches changes that the flags of the remaining lines may not show, such as stepping back
    // behind the saved state. Without a save point the comparison is left out.
    if (m.Undo.GespeichertBei >= 0 && m.Undo.Index != m.Undo.GespeichertBei) return true;
    // A message the designer saved, renamed or deleted lives only here until the macro is saved.
    const auto gleich = [](const common::MakroDateiMeldung& a, const common::MakroDateiMeldung& b) {
        return a.Name == b.Name && a.Text == b.Text;
    };
    // The form with both ends also reports lists of different length, so an added or deleted
    // message counts, and so does a changed order.
    return !std::equal(m.Meldungen.begin(), m.Meldungen.end(), m.GespeicherteMeldungen.begin(),
                       m.GespeicherteMeldungen.end(), gleich);
}

}  // namespace tx::editor
