#pragma once
// The editor's open macros: one document per tab, the tab order, named texts, name registries,
// position marks, undo snapshots, the macro file and its backup, the recent list and the test run.
// Works on the text control's model; the window supplies the services below.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "common/makrodatei.h"
#include "editor/zeilen.h"
#include "memo/model/markers.h"

namespace tx::memo {
class TQuellMemo;
class TQuellMemoSource;
class TQuellCustomMemoStyler;
}  // namespace tx::memo

namespace tx::editor {

struct TPositionsMarke {
    std::wstring Text;
    int Zeile = 0;
};

struct TEditorPositionsMarken {
    std::vector<TPositionsMarke> AufnahmeMarken;
    std::vector<TPositionsMarke> WiedergabeMarken;
};

// One line of an undo snapshot: its characters in a block that all lines a snapshot took at once
// share (one allocation for the whole text, not one per line).
class TUndoZeile {
public:
    TUndoZeile(std::shared_ptr<const wchar_t> anfang, size_t laenge) : anfang_(std::move(anfang)), laenge_(laenge) {}
    std::wstring_view operator*() const { return {anfang_.get(), laenge_}; }

private:
    std::shared_ptr<const wchar_t> anfang_;
    size_t laenge_ = 0;
};

// One undo snapshot. Unchanged lines are shared with the neighbouring snapshot; a line once taken
// is never changed, so restoring gives what a full copy would.
struct TUndoDaten {
    int ObersteZeile = 0;
    std::vector<TUndoZeile> Text;
    TEditorMarkierung Markierung;
    memo::TQuellMarkerList Markerliste;
    std::vector<int> GeaenderteZeilen;
    std::vector<int> GespeicherteZeilen;
    std::vector<int> Haltepunkte;
    bool Gespeichert = false;
    std::wstring Variablen;
    std::wstring WiedergabePositionen;
    std::wstring WiedergabeBloecke;
    common::TMakroTexte Texte;
};

struct TEditorUndo {
    int Index = -1;
    std::vector<TUndoDaten> Daten;
    // The snapshot whose state the file holds (-1: none); only there is the macro saved.
    int GespeichertBei = -1;
};

struct TEditorMakro {
    int Id = 0;
    std::wstring Name;
    std::wstring Pfad;
    std::wstring IdText;
    std::unique_ptr<memo::TQuellMemoSource> Quelle;
    std::unique_ptr<memo::TQuellMarkerList> Markerliste;
    TEditorPositionsMarken Positionsmarken;
    TEditorUndo Undo;
    std::vector<int> GeaenderteZeilen;
    std::vector<int> GespeicherteZeilen;
    bool Gespeichert = false;
    int ObersteZeile = 0;
    common::TMakroTexte Texte;
    common::NamensRegister Variablen;  // looked up through its set of names
    std::wstring WiedergabePositionen;
    std::wstring WiedergabeBloecke;
    std::vector<common::MakroDateiMeldung> Meldungen;
    // The designed messages as the macro's file holds them: others in Meldungen are unsaved changes.
    std::vector<common::MakroDateiMeldung> GespeicherteMeldungen;

    TEditorMakro();
    ~TEditorMakro();
    TEditorMakro(TEditorMakro&&) noexcept;
    TEditorMakro& operator=(TEditorMakro&&) noexcept;
};

// Buttons of the program's message box.
enum Knopf : unsigned { kAbbrechen = 1, kOk = 2, kNein = 4, kJa = 8 };

// What only the program around the editor can give it: its message box, its check of a macro file's
// version and its playback for the test run. Every operation is abstract: a program that leaves one
// out does not build.
class EditorProgramm {
public:
    virtual ~EditorProgramm() = default;
    // The program's message box: caption, text, buttons (Knopf); the answer "Ja", "Nein", "Ok",
    // "Abbrechen", or "" when it was closed otherwise.
    virtual std::wstring Frage(const std::wstring& caption, const std::wstring& text, unsigned knoepfe) = 0;
    // False for a file of a newer version of the program, which it has then told the user about.
    virtual bool VersionPruefen(const std::wstring& pfad) = 0;
    // Plays the file as the editor's test run: from the editor, without parameters.
    virtual void MakroStarten(const std::wstring& pfad) = 0;
};

// What the editor needs of the files and the window around it. Unset entries do nothing (file reads
// fail, dialogs are cancelled).
struct EditorDienste {
    std::wstring ArbeitsOrdner;    // "Temp\" of the program folder, with its trailing "\"
    std::wstring SicherungsDatei;  // "AutomatischeSicherung.~kx2~" in the program folder
    std::wstring SchnelleAufnahmeDatei;  // "SchnelleAufnahme.kx2" in the program folder
    std::wstring AddonOrdner;            // "Addons\" of the program folder, with its trailing "\"
    std::function<std::optional<std::vector<std::wstring>>(const std::wstring&)> ZeilenLesen;
    std::function<bool(const std::wstring&, std::wstring_view)> DateiSchreiben;  // ANSI, whole file
    std::function<bool(const std::wstring&)> DateiExistiert;
    std::function<void(const std::wstring&, const std::wstring&)> DateiKopieren;
    std::function<void(const std::wstring&)> Hinweis;  // the plain message dialog
    std::function<std::optional<std::wstring>(const std::wstring&)> OeffnenDialog;
    std::function<std::optional<std::wstring>(const std::wstring&)> SpeichernDialog;
    std::function<bool()> WiedergabeListeOffen;
    std::function<bool()> FensterSichtbar;
    std::function<void()> FensterSchliessen;
    std::function<void()> StatusGeaendert;  // caption, labels, tabs or position marks changed
    std::function<void()> PositionsmarkenGeaendert;
};

// Pure file services: files through the common text files, paths as given.
EditorDienste DateiDienste(std::wstring arbeitsOrdner, std::wstring sicherungsDatei);

// "&1 " + path ... "&10 " + path; empty captions are hidden items.
using ZuletztListe = std::array<std::wstring, 10>;
void ZuletztAktualisieren(ZuletztListe& liste, const std::wstring& pfad);
std::wstring ZuletztPfad(const std::wstring& caption);  // the caption after its first blank

// Colours of the saved label (0x00BBGGRR).
inline constexpr uint32_t kFarbeGespeichert = 0x008000;
inline constexpr uint32_t kFarbeUngespeichert = 0x000080;

class MakroEditor {
public:
    MakroEditor(memo::TQuellMemo& memo, memo::TQuellCustomMemoStyler* styler, EditorDienste dienste,
                EditorProgramm& programm);
    ~MakroEditor();
    MakroEditor(const MakroEditor&) = delete;
    MakroEditor& operator=(const MakroEditor&) = delete;

    memo::TQuellMemo& Memo() { return memo_; }
    EditorDienste& Dienste() { return dienste_; }
    EditorProgramm& Programm() { return programm_; }

    // ---- table and tabs
    std::vector<TEditorMakro>& Makros() { return makros_; }
    TEditorMakro& Makro(int index) { return makros_.at(index); }
    TEditorMakro& Aktiv() { return makros_.at(AktuellerMakroIndex()); }
    const std::vector<std::wstring>& Tabs() const { return tabs_; }
    int AktiverTab() const { return aktiverTab_; }
    int AktuellerMakroIndex() const { return MakroIndexVonTab(-1); }
    int MakroIndexVonTab(int tab) const;
    void MakroNeu(const std::wstring& name, const std::wstring& pfad);
    void MakroAktivieren(int tab);
    bool MakroSchliessen();  // false: the close was abandoned
    void AlleAnderenSchliessen();
    void AllesSchliessen();
    void KopieErstellen();
    void TabVerschieben(int von, int nach);

    // ---- view
    void BeginUpdate();
    void EndUpdate();
    void ZeileAnwaehlen(int zeile, bool auswahlAufheben);
    void ZeilenAuswaehlen(int erste, int letzte, int caretZeile);
    void EditorAktualisieren();

    // ---- named texts
    bool TextVorhanden(const std::wstring& name);
    void TextSpeichern(const std::wstring& name, const std::wstring& inhalt, bool ersetzen);
    std::wstring TextLesen(const std::wstring& name);

    // ---- registries
    bool IstVariable(const std::wstring& name);
    void VariableRegistrieren(const std::wstring& name);
    void VariableEntfernen(const std::wstring& name);
    void VariableUmbenennen(const std::wstring& alt, const std::wstring& neu);
    bool PositionsmarkeVorhanden(const std::wstring& name);
    void PositionsmarkeRegistrieren(const std::wstring& name);
    void PositionsmarkeEntfernen(const std::wstring& name);
    bool WiedergabeBlockVorhanden(const std::wstring& name);
    void WiedergabeBlockRegistrieren(const std::wstring& name);
    void WiedergabeBlockEntfernen(const std::wstring& name);
    void VariablenAuflisten(int index, std::vector<std::wstring>& liste);
    void PositionsmarkenAuflisten(int index, std::vector<std::wstring>& liste);
    void WiedergabeBloeckeAuflisten(int index, std::vector<std::wstring>& liste);

    // ---- position marks
    std::wstring SeitenDatei(const std::wstring& pfad) const;  // work folder + "WP_" + MD5
    // True when marks were added to lines of the text.
    bool PositionsmarkenLaden();
    const std::vector<std::wstring>& PositionsmarkenEintraege() const { return marken_; }
    void PositionsmarkeGewaehlt(int eintrag);
    int PositionsmarkeZeileSuchen(const std::wstring& name);
    std::wstring PositionsmarkeAnZeile(int zeile);
    void PositionsmarkenHervorheben(bool an);

    // ---- status
    void SpeicherStatusAnzeigen(bool gespeichert);
    void EditorStatusAktualisieren();
    const std::wstring& Caption() const { return caption_; }
    const std::wstring& SpeicherStatus() const { return speicherStatus_; }
    uint32_t SpeicherStatusFarbe() const { return speicherFarbe_; }
    const std::wstring& MarkierungsText() const { return markierung_; }
    // Lines flagged modified, or an undo step away from the saved state.
    bool UngesicherteAenderungen(int index);

    // ---- undo
    void UndoSchritt(bool vorher);
    void Rueckgaengig();
    void Wiederherstellen();

    // ---- file
    std::wstring MakroSerialisieren(int index);
    bool MakroSpeichern(int index, const std::wstring& pfad);
    bool MakroLaden(const std::wstring& pfad, const std::wstring& name);
    void SicherungSchreiben();
    void SicherungLaden();
    // Opens the work folder's "LetzteAufnahme.txt" as a new macro of that name in the work folder.
    void LetzteAufnahmeLaden(const std::wstring& name);
    bool Speichern();
    bool SpeichernUnter();
    void AllesSpeichern();
    void Oeffnen();
    void ZuletztGewaehlt(int item);  // 0..9
    void Testen();
    ZuletztListe& Zuletzt() { return zuletzt_; }

private:
    TEditorMakro& MakroVon(int index) { return makros_.at(index); }
    void AktivenMerken();
    void SchnappschussAnhaengen(TEditorMakro& m);
    void SchnappschussAuffrischen(TEditorMakro& m);
    void SchnappschussHerstellen(TEditorMakro& m, int ziel);
    void GanzenTextSetzen(const std::vector<std::wstring>& zeilen);
    void TextAngleichen(const std::vector<TUndoZeile>& ziel);
    bool ImArbeitsOrdner(const std::wstring& pfad) const;
    bool NachPfadSpeichern(TEditorMakro& m, const std::wstring& pfad);
    // Asks before characters without a byte in the file's code page are written as "?".
    bool ZeichensatzPruefen(const std::wstring& text);
    std::wstring Frage(const std::wstring& caption, const std::wstring& text, unsigned knoepfe);
    void Melden();
    int TabVonId(int id) const;
    bool ImText(int index, const std::wstring& suche);
    std::set<std::wstring> NamenImText(int index, const std::wstring& vorne, const std::wstring& hinten);
    std::vector<std::wstring> RegistryNamen(const std::wstring& registry);

    memo::TQuellMemo& memo_;
    memo::TQuellCustomMemoStyler* styler_;
    EditorDienste dienste_;
    EditorProgramm& programm_;
    std::vector<TEditorMakro> makros_;
    std::vector<std::wstring> tabs_;
    int aktiverTab_ = -1;
    int naechsteNummer_ = 1;
    int updateTiefe_ = 0;
    std::vector<std::wstring> marken_;
    ZuletztListe zuletzt_;
    std::wstring caption_, speicherStatus_, markierung_;
    uint32_t speicherFarbe_ = kFarbeUngespeichert;
};

}  // namespace tx::editor
