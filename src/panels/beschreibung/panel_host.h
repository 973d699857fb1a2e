#pragma once
// What a command panel needs of the editor around it: the open macro's names and lines, the
// selection, and the operations that change the text. The editor window fills it; tests give a fake.
// Every operation is abstract: a host that leaves one out does not build, so none can be forgotten.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "panels/beschreibung/panel_einstellungen.h"

namespace tx::panels {

// The selection of the active macro: the raw first line and count, and the range widened to
// whole blocks.
struct PanelAuswahl {
    std::wstring ErsteZeile;
    int Anzahl = 0;
    int Von = -1;
    int Bis = -1;
};

// A titled comment block: its header line ("…( title )") and its body lines, as they stand.
struct KommentarBlock {
    bool Gefunden = false;
    std::wstring Kopf;
    std::vector<std::wstring> Zeilen;
};

// A question in the program's message box: its answer ("Ok", "Abbrechen", "Ja", "Nein") and the
// text of its input field.
struct PanelFrage {
    std::wstring Ueberschrift;
    std::wstring Text;
    bool MitEingabe = false;
    bool MitOK = true;
    bool MitNein = false;
    bool MitJa = false;
    bool MitAbbrechen = true;
};
struct PanelAntwort {
    std::wstring Antwort;
    std::wstring Eingabe;
};

// A font as the font dialog takes and gives it.
struct PanelSchrift {
    std::wstring Name;
    int Groesse = 10;
    int Farbe = 0;
    bool Fett = false, Kursiv = false, Unterstrichen = false, Durchgestrichen = false;
};

class PanelHost {
public:
    virtual ~PanelHost() = default;

    // ---- queries
    virtual PanelEinstellungen& Einstellungen() = 0;
    // The variables of the active macro, with their "·" delimiters, in declaration order.
    virtual std::vector<std::wstring> Variablen() const = 0;
    virtual bool IstVariable(const std::wstring& name) const = 0;
    virtual std::vector<std::wstring> Positionsmarken() const = 0;
    virtual bool PositionsmarkeVorhanden(const std::wstring& name) const = 0;
    virtual std::vector<std::wstring> WiedergabeBloecke() const = 0;
    virtual bool WiedergabeBlockVorhanden(const std::wstring& name) const = 0;
    // The names of the active macro's designed messages (without "‹" "›"), in the order the macro
    // keeps them.
    virtual std::vector<std::wstring> Meldungen() const = 0;
    virtual PanelAuswahl Auswahl() const = 0;
    // Lines that carry a "Marker" marker.
    virtual int MarkerZeilen() const = 0;
    // The lines a replace would take, joined with CRLF (empty: none): on "Auswahl" the selection, on
    // "Marker" the marker lines, each grown to its block as the replace grows it; for a block command
    // (`block`) a lone line of a block gives the block's header, whose body stays.
    virtual std::wstring ErsetzZiel(bool anAuswahl, bool block) const = 0;
    virtual KommentarBlock KommentarBlockUm(int zeile) const = 0;
    virtual bool StrgTasteGedrueckt() const = 0;
    virtual std::vector<std::wstring> MakroZeilen() const = 0;
    // One line of the macro (empty past its end); a host answers it without copying the text.
    virtual std::wstring MakroZeile(int zeile) const = 0;
    // The editor window the error window centres over (0: the work area).
    virtual intptr_t EditorFenster() const = 0;

    // ---- actions
    // `text`: the lines joined with CRLF, without a final CRLF.
    virtual void BefehlEinfuegen(const std::wstring& text, bool anAuswahl, bool timeCodeBehalten,
                                 const std::wstring& blockVariante) = 0;
    virtual void BefehlErsetzen(const std::wstring& text, bool anAuswahl, bool timeCodeBehalten,
                                const std::wstring& blockVariante) = 0;
    virtual void PositionsmarkeRegistrieren(const std::wstring& name) = 0;
    virtual void WiedergabeBlockRegistrieren(const std::wstring& name) = 0;
    virtual void UndoSchritt(bool vorher) = 0;
    virtual void BereichEinruecken(int von, int bis) = 0;
    // Selects one line (the selection is cleared first).
    virtual void ZeileAnwaehlen(int zeile) = 0;
    // Replaces these lines (index, new text) inside one update of the text control.
    virtual void ZeilenAendern(const std::vector<std::pair<int, std::wstring>>& zeilen) = 0;
    virtual void EditorAktualisieren() = 0;
    virtual void EditorStatusAktualisieren() = 0;
    // The error window: place "Editor", one line per problem, modal over the editor.
    virtual void FehlerAnzeigen(const std::vector<std::wstring>& zeilen) = 0;
    // A file-open dialog; nothing when cancelled.
    virtual std::optional<std::wstring> DateiWaehlen(const std::wstring& titel) = 0;
    // A file-save dialog; nothing when cancelled.
    virtual std::optional<std::wstring> DateiSpeichernWaehlen(const std::wstring& titel) = 0;
    // The font dialog prepared with `vorgabe`; nothing when cancelled.
    virtual std::optional<PanelSchrift> SchriftWaehlen(const PanelSchrift& vorgabe) = 0;
    // The message box, centred over the editor.
    virtual PanelAntwort Fragen(const PanelFrage& frage) = 0;

    // ---- the active macro's named texts (names compared without regard to case)
    virtual std::vector<std::wstring> TextNamen() const = 0;
    virtual bool TextVorhanden(const std::wstring& name) const = 0;
    // The lines of the named text.
    virtual std::vector<std::wstring> TextLesen(const std::wstring& name) const = 0;
    // Stores the lines under the name: a new named text, or the content of the one there is.
    virtual void TextSpeichern(const std::wstring& name, const std::vector<std::wstring>& zeilen) = 0;

    // ---- the active macro's variables (names with their "·")
    virtual void VariableRegistrieren(const std::wstring& name) = 0;
    // Renames in the list and throughout the macro text.
    virtual void VariableUmbenennen(const std::wstring& alt, const std::wstring& neu) = 0;
    virtual void VariableEntfernen(const std::wstring& name) = 0;
    // The saved flag of the active macro.
    virtual void Gespeichert(bool gespeichert) = 0;

    // ---- the program's surroundings
    // The add-on folder, with its final "\".
    virtual std::wstring AddonOrdner() const = 0;
    // The installed printers, in the platform's order.
    virtual std::vector<std::wstring> Drucker() const = 0;
};

}  // namespace tx::panels
