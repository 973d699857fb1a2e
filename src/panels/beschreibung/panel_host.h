#pragma once
// What a command panel needs of the editor around it: the open macro's names and lines, the
// selection, and the operations that change the text. The editor window fills it; tests give a fake.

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
    virtual std::vector<std::wstring> Positionsmarken() const { return {}; }
    virtual bool PositionsmarkeVorhanden(const std::wstring& name) const {
        (void)name;
        return false;
    }
    virtual std::vector<std::wstring> WiedergabeBloecke() const { return {}; }
    virtual bool WiedergabeBlockVorhanden(const std::wstring& name) const {
        (void)name;
        return false;
    }
    // The names of the active macro's designed messages (without "‹" "›"), in the order the macro
    // keeps them.
    virtual std::vector<std::wstring> Meldungen() const { return {}; }
    virtual PanelAuswahl Auswahl() const { return {}; }
    // Lines that carry a "Marker" marker.
    virtual int MarkerZeilen() const { return 0; }
    // The text a replace would hit (the selection or the marker lines).
    virtual std::wstring ErsetzZiel() const { return {}; }
    virtual KommentarBlock KommentarBlockUm(int zeile) const = 0;
    virtual bool StrgTasteGedrueckt() const { return false; }
    virtual std::vector<std::wstring> MakroZeilen() const = 0;
    // One line of the macro (empty past its end); a host answers it without copying the text.
    virtual std::wstring MakroZeile(int zeile) const {
        const std::vector<std::wstring> zeilen = MakroZeilen();
        return zeile >= 0 && zeile < static_cast<int>(zeilen.size()) ? zeilen[static_cast<size_t>(zeile)] : L"";
    }
    // The editor window the error window centres over (0: the work area).
    virtual intptr_t EditorFenster() const { return 0; }

    // ---- actions
    // `text`: the lines joined with CRLF, without a final CRLF.
    virtual void BefehlEinfuegen(const std::wstring& text, bool anAuswahl, bool timeCodeBehalten,
                                 const std::wstring& blockVariante) = 0;
    virtual void BefehlErsetzen(const std::wstring& text, bool anAuswahl, bool timeCodeBehalten,
                                const std::wstring& blockVariante) = 0;
    virtual void PositionsmarkeRegistrieren(const std::wstring& name) { (void)name; }
    virtual void WiedergabeBlockRegistrieren(const std::wstring& name) { (void)name; }
    virtual void UndoSchritt(bool vorher) { (void)vorher; }
    virtual void BereichEinruecken(int von, int bis) { (void)von, (void)bis; }
    // Selects one line (the selection is cleared first).
    virtual void ZeileAnwaehlen(int zeile) { (void)zeile; }
    // Replaces these lines (index, new text) inside one update of the text control.
    virtual void ZeilenAendern(const std::vector<std::pair<int, std::wstring>>& zeilen) = 0;
    virtual void EditorAktualisieren() {}
    virtual void EditorStatusAktualisieren() {}
    // The error window: place "Editor", one line per problem, modal over the editor.
    virtual void FehlerAnzeigen(const std::vector<std::wstring>& zeilen) = 0;
    // A file-open dialog; nothing when cancelled.
    virtual std::optional<std::wstring> DateiWaehlen(const std::wstring& titel) {
        (void)titel;
        return std::nullopt;
    }
    // A file-save dialog; nothing when cancelled.
    virtual std::optional<std::wstring> DateiSpeichernWaehlen(const std::wstring& titel) {
        (void)titel;
        return std::nullopt;
    }
    // The font dialog prepared with `vorgabe`; nothing when cancelled.
    virtual std::optional<PanelSchrift> SchriftWaehlen(const PanelSchrift& vorgabe) {
        (void)vorgabe;
        return std::nullopt;
    }
    // The message box, centred over the editor.
    virtual PanelAntwort Fragen(const PanelFrage& frage) {
        (void)frage;
        return {L"Abbrechen", L""};
    }

    // ---- the active macro's named texts (names compared without regard to case)
    virtual std::vector<std::wstring> TextNamen() const { return {}; }
    virtual bool TextVorhanden(const std::wstring& name) const {
        (void)name;
        return false;
    }
    // The lines of the named text.
    virtual std::vector<std::wstring> TextLesen(const std::wstring& name) const {
        (void)name;
        return {};
    }
    // Stores the lines under the name: a new named text, or the content of the one there is.
    virtual void TextSpeichern(const std::wstring& name, const std::vector<std::wstring>& zeilen) {
        (void)name, (void)zeilen;
    }

    // ---- the active macro's variables (names with their "·")
    virtual void VariableRegistrieren(const std::wstring& name) { (void)name; }
    // Renames in the list and throughout the macro text.
    virtual void VariableUmbenennen(const std::wstring& alt, const std::wstring& neu) { (void)alt, (void)neu; }
    virtual void VariableEntfernen(const std::wstring& name) { (void)name; }
    // The saved flag of the active macro.
    virtual void Gespeichert(bool gespeichert) { (void)gespeichert; }

    // ---- the program's surroundings
    // The add-on folder, with its final "\".
    virtual std::wstring AddonOrdner() const { return {}; }
    // The installed printers, in the platform's order.
    virtual std::vector<std::wstring> Drucker() const { return {}; }
};

}  // namespace tx::panels
