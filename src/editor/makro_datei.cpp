// The macro file, the backup, the recent list and the test run.

#include <algorithm>

#include "common/cp1252.h"
#include "common/deutsch.h"
#include "common/notation.h"
#include "common/textdatei.h"
#include "editor/makro_editor.h"
#include "memo/model/memo_source.h"
#include "memo/model/quell_memo.h"

namespace tx::editor {

using namespace tx::common;

namespace {

// Cuts behind the last separator of either kind, so "C:\Makros\a.txt" and "C:/Makros/a.txt" both
// give "a.txt". A path without a separator comes back whole, and one that ends in a separator
// gives an empty name.
std::wstring DateiName(const std::wstring& pfad) {
    const size_t p = pfad.find_last_of(L"\\/");
    return p == std::wstring::npos ? pfad : pfad.substr(p + 1);
}

// The lines of ",3,,17,": every number that stands between two commas, as the file writes it.
std::vector<int> HaltePunktZeilen(std::wstring_view text) {
    std::vector<int> zeilen;
    // The scan moves on by one character, not past the number found, so the comma that closes one
    // number can open the next: ",3,17," gives 3 and 17 just as ",3,,17," does.
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != L',') continue;
        // Takes at most nine digits, so the largest value is 999999999 and std::stoi cannot
        // overflow an int. A tenth digit then stands where the closing comma is expected, and the
        // entry is skipped.
        size_t e = i + 1;
        while (e < text.size() && e - i <= 9 && text[e] >= L'0' && text[e] <= L'9') ++e;
        if (e == i + 1 || e >= text.size() || text[e] != L',') continue;
        const std::wstring ziffern(text.substr(i + 1, e - i - 1));
        // A lone "0" is the first line and counts; "07" is not a form the file writes and is
        // passed over.
        if (ziffern.size() > 1 && ziffern[0] == L'0') continue;
        zeilen.push_back(std::stoi(ziffern));
    }
    return zeilen;
}

// A file whose only flaw is a "[Version<]" on its last line is whole.
bool Beschaedigt(const std::vector<std::wstring>& zeilen, const MakroDatei& datei) {
    if (!datei.Unvollstaendig) return false;
    if (zeilen.empty() || !GleichOhneGrossKlein(zeilen.back(), L"[Version<]")) return true;
    // Reads the file a second time without its last line: if the rest is complete, the cut version
    // line was the sole flaw.
    std::vector<std::wstring> ohne(zeilen.begin(), zeilen.end() - 1);
    return MakroDateiLesen(ohne, MakroLeseArt::Editor).Unvollstaendig;
}

}  // namespace

// Without the test for an empty folder, find would succeed at position 0 for every path, and each
// macro would count as lying in the working folder.
bool MakroEditor::ImArbeitsOrdner(const std::wstring& pfad) const {
    return !dienste_.ArbeitsOrdner.empty() && pfad.find(dienste_.ArbeitsOrdner) != std::wstring::npos;
}

// Works for any macro of the table, shown or not; a closed one, whose source is gone, gives the
// text of an empty macro file. It is not a pure read: listing the marks and blocks drops the
// registered names whose command the text no longer holds.
std::wstring MakroEditor::MakroSerialisieren(int index) {
    TEditorMakro& m = makros_.at(index);
    MakroDatei datei;
    if (!m.Quelle) return MakroDateiText(datei);
    const bool aktiv = index == AktuellerMakroIndex();
    auto& lines = m.Quelle->Lines;
    datei.Texte = m.Texte;
    VariablenAuflisten(index, datei.Variablen);
    PositionsmarkenAuflisten(index, datei.WiedergabePositionen);
    WiedergabeBloeckeAuflisten(index, datei.WiedergabeBloecke);
    datei.Meldungen = m.Meldungen;
    std::vector<int> eingeklappt, haltepunkte;
    for (int z = 0; z < lines.Count(); ++z) {
        // The shown macro is asked through the memo, which brings stale fold regions up to date
        // before it answers. For the others the flag stored with the line has to do.
        const bool start = aktiv ? memo_.IsRegionStart(z) : (lines.Prop(z) && lines.Prop(z)->RegionStart);
        const auto* p = lines.Prop(z);
        if (start && p && !p->Expanded) eingeklappt.push_back(z);
        if (p && p->Breakpoint) haltepunkte.push_back(z);
    }
    datei.Codefolding = CodefoldingText(eingeklappt);
    datei.HaltePunkte = HaltePunkteText(haltepunkte);
    datei.QuellCode.reserve(lines.Count());
    for (int z = 0; z < lines.Count(); ++z) datei.QuellCode.push_back(lines.Get(z));
    return MakroDateiText(datei);
}

// Returns true without a question when each character has a place in the file's character set. The
// line reported counts the line breaks of the whole macro file, so it is not the line number in
// the editor.
bool MakroEditor::ZeichensatzPruefen(const std::wstring& text) {
    int zeile = 1;
    for (wchar_t c : text) {
        if (c == L'\n') ++zeile;
        if (Cp1252Byte(c) >= 0) continue;
        wchar_t code[8];
        swprintf(code, 8, L"%04X", static_cast<unsigned>(c));
        const std::wstring antwort =
            Frage(L"Makro speichern",
                  L"Das Zeichen \u201E" + std::wstring(1, c) + L"\u201C (U+" + code + L") in Zeile " +
                      std::to_wstring(zeile) +
                      L" der Makrodatei hat im Zeichensatz der Datei keinen Platz und wird als \u201E?\u201C "
                      L"gespeichert.",
                  kOk | kAbbrechen);
        // The first character without a place decides for the whole text: the loop ends here, and
        // later ones are not asked about. Any answer but "Ok" stops the save before something is
        // written.
        return antwort == L"Ok";
    }
    return true;
}

// Builds and checks the text before it touches the disk, so a cancelled question leaves the old
// file as it was. m.Pfad and m.Name are not changed here; a caller that saves under a new path
// sets them afterwards.
bool MakroEditor::MakroSpeichern(int index, const std::wstring& pfad) {
    TEditorMakro& m = makros_.at(index);
    const std::wstring text = MakroSerialisieren(index);
    if (!ZeichensatzPruefen(text)) return false;
    if (pfad.empty() || !dienste_.DateiSchreiben || !dienste_.DateiSchreiben(pfad, text)) {
        Frage(L"Fehler beim Speichern", L"Das Makro konnte nicht gespeichert werden!", kOk);
        return false;
    }
    // The side file with the position marks is named after the macro's path, so a macro saved
    // elsewhere needs a copy under the name belonging to the new path. This relies on m.Pfad still
    // being the old path.
    if (pfad != m.Pfad && dienste_.DateiKopieren && dienste_.DateiExistiert &&
        dienste_.DateiExistiert(SeitenDatei(m.Pfad)))
        dienste_.DateiKopieren(SeitenDatei(m.Pfad), SeitenDatei(pfad));
    // A copy written into the working folder, as for a test run, does not count as saved: flags,
    // undo save point and recent list stay untouched, and closing the macro still asks.
    if (!ImArbeitsOrdner(pfad)) {
        auto& lines = m.Quelle->Lines;
        for (int z = 0; z < lines.Count(); ++z) {
            auto* p = lines.Prop(z);
            if (!p || !p->Modified) continue;
            p->Modified = false;
            p->Saved = true;
        }
        ZuletztAktualisieren(zuletzt_, pfad);
        m.Gespeichert = true;
        // UngesicherteAenderungen compares the messages with this copy, so it has to move along
        // with every real save.
        m.GespeicherteMeldungen = m.Meldungen;
        if (m.Undo.Index >= 0) {
            m.Undo.GespeichertBei = m.Undo.Index;
            if (index == AktuellerMakroIndex()) SchnappschussAuffrischen(m);
        }
        if (index == AktuellerMakroIndex()) memo_.ViewPort().InvalidateGutter();
    }
    EditorStatusAktualisieren();
    return true;
}

// The version check and the reading come before MakroNeu, so a file that is refused or cannot be
// read opens no tab. Afterwards the macro is filled in place: text first, then what refers to its
// line numbers.
bool MakroEditor::MakroLaden(const std::wstring& pfad, const std::wstring& name) {
    if (!programm_.VersionPruefen(pfad)) return false;
    std::optional<std::vector<std::wstring>> zeilen;
    if (dienste_.ZeilenLesen) zeilen = dienste_.ZeilenLesen(pfad);
    if (!zeilen) {
        if (dienste_.FensterSichtbar && dienste_.FensterSichtbar() && dienste_.Hinweis)
            dienste_.Hinweis(L"Die Datei konnte nicht geöffnet werden.");
        return false;
    }
    MakroNeu(name.empty() ? DateiName(pfad) : name, pfad);
    TEditorMakro& m = Aktiv();
    ZeilenBereich quelle;
    MakroDatei datei = MakroDateiLesen(*zeilen, MakroLeseArt::Editor, quelle);
    // Has to be asked while zeilen is still complete; the erasing below leaves just the command
    // lines in it.
    bool beschaedigt = Beschaedigt(*zeilen, datei);
    // The command lines are taken over from the lines read, in their place: neither they nor the
    // list of them is copied.
    zeilen->erase(zeilen->begin() + static_cast<std::ptrdiff_t>(quelle.Bis), zeilen->end());
    zeilen->erase(zeilen->begin(), zeilen->begin() + static_cast<std::ptrdiff_t>(quelle.Von));
    datei.QuellCode = std::move(*zeilen);
    zeilen.reset();
    // A text without lines opens as the placeholder an empty macro consists of.
    if (datei.QuellCode.empty()) datei.QuellCode.push_back(L" ");
    BeginUpdate();
    memo_.Lines().Assign(std::move(datei.QuellCode));
    EndUpdate();
    const int n = memo_.Lines().Count();
    // Line numbers from the file may point behind the text, for instance after it was edited
    // elsewhere; those are ignored.
    for (int z : HaltePunktZeilen(datei.HaltePunkte))
        if (z < n) memo_.SetBreakPoint(z, true);
    // The memo rebuilt the fold regions for the text it was given (and rebuilds them before any
    // question about them while they are stale): building them once more here would give the same.
    // All at once: collapsing region by region would lay out the view after every one.
    std::vector<int> eingeklappt;
    for (int z : CodefoldingZeilen(datei.Codefolding))
        if (z >= 0 && z < n) eingeklappt.push_back(z);
    memo_.SetExpandedLines(eingeklappt, false);
    // The registry separates its names by the argument separator: a line holding it names no
    // variable a command line could use, and registered it would come back as several.
    for (const auto& v : datei.Variablen) {
        if (v.find(kArgumentTrenner) != std::wstring::npos)
            beschaedigt = true;
        else
            VariableRegistrieren(v);
    }
    // Registering checks for the name first, so one listed twice in the file ends up in the
    // registry once.
    for (const auto& p : datei.WiedergabePositionen) PositionsmarkeRegistrieren(p);
    for (const auto& b : datei.WiedergabeBloecke) WiedergabeBlockRegistrieren(b);
    m.Meldungen = std::move(datei.Meldungen);
    m.GespeicherteMeldungen = m.Meldungen;
    m.Texte = std::move(datei.Texte);
    // A macro from the working folder or a damaged file opens as unsaved: the first is just a
    // working copy, the second lacks something its file may still hold.
    m.Gespeichert = !ImArbeitsOrdner(pfad) && !beschaedigt;
    // The text has not changed since: the regions stand as built.
    ZeileAnwaehlen(0, true);
    UndoSchritt(false);
    // The undo step just taken holds the loaded state and becomes the save point that later
    // changes are measured against.
    if (m.Gespeichert) m.Undo.GespeichertBei = m.Undo.Index;
    EditorStatusAktualisieren();
    if (beschaedigt && dienste_.Hinweis) dienste_.Hinweis(L"Die Datei konnte nicht vollständig gelesen werden.");
    return true;
}

// The path is the working folder plus the name, the very form Speichern takes for a macro without
// a place of its own, so the first save of a named recording asks where to put it.
void MakroEditor::LetzteAufnahmeLaden(const std::wstring& name) {
    MakroNeu(name, dienste_.ArbeitsOrdner + name);
    auto zeilen =
        dienste_.ZeilenLesen ? dienste_.ZeilenLesen(dienste_.ArbeitsOrdner + L"LetzteAufnahme.txt") : std::nullopt;
    // If the recording is missing or empty, the macro keeps the one blank line MakroNeu gave it.
    if (zeilen && !zeilen->empty()) {
        BeginUpdate();
        memo_.Lines().Assign(*zeilen);
        EndUpdate();
    }
    ZeileAnwaehlen(0, true);
    EditorAktualisieren();
    UndoSchritt(false);
}

// Writes the open macros in tab order into one file, each behind a line "[Makro<Name>]" by which
// SicherungLaden splits them again. An empty backup path turns this off.
void MakroEditor::SicherungSchreiben() {
    if (dienste_.SicherungsDatei.empty()) return;
    std::wstring text;
    for (int t = 0; t < static_cast<int>(tabs_.size()); ++t) {
        const int index = MakroIndexVonTab(t);
        if (index < 0) continue;
        text += L"[Makro<" + makros_[index].Name + L">]\r\n" + MakroSerialisieren(index) + L"\r\n";
    }
    if (dienste_.DateiSchreiben) dienste_.DateiSchreiben(dienste_.SicherungsDatei, text);
}

// Splits the backup at its head lines, writes each section as a file of its own into the working
// folder and opens that with MakroLaden. Because of that folder the restored macros count as
// unsaved. A section that cannot be written or loaded ends the restoring.
void MakroEditor::SicherungLaden() {
    if (dienste_.SicherungsDatei.empty() || !dienste_.ZeilenLesen || !dienste_.DateiSchreiben) return;
    const auto zeilen = dienste_.ZeilenLesen(dienste_.SicherungsDatei);
    if (!zeilen) return;
    int n = 0;
    std::wstring name;
    std::vector<std::wstring> gesammelt;
    // With no lines this wraps round to the largest size_t, but the loop below then does not run.
    const size_t letzte = zeilen->size() - 1;
    for (size_t i = 0; i < zeilen->size(); ++i) {
        const std::wstring& zeile = (*zeilen)[i];
        const bool kopf = BeginntMit(zeile, L"[Makro<");
        if (!kopf && i != letzte) {
            gesammelt.push_back(zeile);
            continue;
        }
        if (i != 0) {
            ++n;
            // The running number keeps macros of the same name apart.
            const std::wstring datei = dienste_.ArbeitsOrdner + L"~Sicherung" + std::to_wstring(n) + L" " + name + L"~";
            if (!dienste_.DateiSchreiben(datei, ZeilenVerbinden(gesammelt))) return;
            if (!MakroLaden(datei, L"")) return;
            gesammelt.clear();
        }
        if (kopf) {
            // 7 is the length of "[Makro<". In "[Makro<Test>]" the ">" is found at 11, and the
            // four characters from 7 on give "Test". Without a ">" the rest of the line is the
            // name.
            const size_t ende = zeile.find(L'>', 7);
            name = zeile.substr(7, ende == std::wstring::npos ? std::wstring::npos : ende - 7);
        }
    }
}

// Saves without asking when the macro's file exists and is not the working folder's copy of that
// name; otherwise the dialog decides, and cancelling it returns false, which also stops
// MakroSchliessen.
bool MakroEditor::Speichern() {
    TEditorMakro& m = Aktiv();
    std::wstring pfad;
    if (dienste_.DateiExistiert && dienste_.DateiExistiert(m.Pfad) && m.Pfad != dienste_.ArbeitsOrdner + m.Name) {
        pfad = m.Pfad;
    } else {
        auto gewaehlt = dienste_.SpeichernDialog ? dienste_.SpeichernDialog(DateiName(m.Pfad)) : std::nullopt;
        if (!gewaehlt) return false;
        pfad = *gewaehlt;
    }
    return NachPfadSpeichern(m, pfad);
}

bool MakroEditor::SpeichernUnter() {
    TEditorMakro& m = Aktiv();
    auto gewaehlt = dienste_.SpeichernDialog ? dienste_.SpeichernDialog(DateiName(m.Pfad)) : std::nullopt;
    return gewaehlt && NachPfadSpeichern(m, *gewaehlt);
}

// The save runs while m.Pfad is still the old path, because MakroSpeichern needs it to find the
// side file. Name, path and caption change after success, so a failed save leaves them alone.
bool MakroEditor::NachPfadSpeichern(TEditorMakro& m, const std::wstring& pfad) {
    if (!MakroSpeichern(m.Id, pfad)) return false;
    const std::wstring alt = m.IdText + L"_ ";
    m.Pfad = pfad;
    m.Name = DateiName(pfad);
    // The number with "_ " behind it identifies the tab: "1_ " does not match the caption "12_
    // Test ". The captions keep this prefix because the tab finds its macro by it.
    for (auto& caption : tabs_)
        if (BeginntMit(caption, alt)) caption = alt + m.Name + L" ";
    EditorStatusAktualisieren();
    return true;
}

// Speichern works on the active macro, so each tab is activated in turn. A cancelled or failed
// save does not stop the round, and the macro shown before is brought back by its id.
void MakroEditor::AllesSpeichern() {
    const int zurueck = AktuellerMakroIndex();
    for (int t = 0; t < static_cast<int>(tabs_.size()); ++t) {
        MakroAktivieren(t);
        Speichern();
    }
    MakroAktivieren(TabVonId(zurueck));
}

void MakroEditor::Oeffnen() {
    if (!dienste_.OeffnenDialog) return;
    if (auto pfad = dienste_.OeffnenDialog(L"")) MakroLaden(*pfad, L"");
}

void MakroEditor::ZuletztGewaehlt(int item) {
    if (item < 0 || item >= static_cast<int>(zuletzt_.size()) || zuletzt_[item].empty()) return;
    MakroLaden(ZuletztPfad(zuletzt_[item]), L"");
}

// The backup is written first, before the save and the start can go wrong. A macro whose file
// exists is saved over that file; one without a file goes into the working folder, where the save
// leaves it marked as unsaved.
void MakroEditor::Testen() {
    if (dienste_.WiedergabeListeOffen && dienste_.WiedergabeListeOffen()) return;
    SicherungSchreiben();
    TEditorMakro& m = Aktiv();
    if (!dienste_.DateiExistiert || !dienste_.DateiExistiert(m.Pfad))
        m.Pfad = dienste_.ArbeitsOrdner + DateiName(m.Name);
    // A failed save would play an old file or none: the editor stays open.
    if (!MakroSpeichern(m.Id, m.Pfad)) return;
    if (dienste_.FensterSchliessen) dienste_.FensterSchliessen();
    programm_.MakroStarten(m.Pfad);
}

}  // namespace tx::editor
