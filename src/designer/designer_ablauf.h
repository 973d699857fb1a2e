#pragma once
// The designer's operations on whole messages: new, open, save, delete, import, export, close and
// the renaming prompts. They keep the element list and ask through the designer's dialogs; what
// shows on the screen goes through DesignerFlaeche, which the designer form implements.

#include <optional>
#include <string>
#include <vector>

#include "common/elementtext.h"
#include "designer/designer_host.h"

namespace tx::designer {

class DesignerFlaeche {
public:
    virtual ~DesignerFlaeche() = default;
    virtual bool FormSichtbar() const = 0;
    virtual void NodesVerbergen() = 0;
    // Releases the controls of records 1 on; the form stays until a message is built into it or the
    // view is emptied.
    virtual void ControlsFreigeben() = 0;
    // The same for a message built right after: its controls may stay shown until then.
    virtual void ControlsWeitergeben() { ControlsFreigeben(); }
    // Starts an empty message form of that name and shows it; `elemente` (empty) gets its record.
    virtual void NeuesFormular(common::TElementArray& elemente, const std::wstring& name) = 0;
    // Builds the form and a control for each record, applies the records and shows the form.
    virtual void MeldungAufbauen(common::TElementArray& elemente) = 0;
    virtual void SpeicherStatusAnzeigen(bool gespeichert) = 0;
    // Empties the element combo box and the grid, stops the placing timer and hides the form.
    virtual void AnsichtLeeren() = 0;
};

inline constexpr wchar_t kDesignerOrt[] = L"MeldungsDesigner";

class DesignerAblauf {
public:
    DesignerAblauf(DesignerHost& host, DesignerFlaeche& flaeche, const DesignerDienste& dienste)
        : host_(host), flaeche_(flaeche), dienste_(dienste) {}

    common::TElementArray Elemente;

    // "MeldungsDesigner": the view opens for the macro of the active tab.
    void AnsichtOeffnen();
    bool AnsichtOffen() const { return offen_; }
    int Makro() const { return makro_; }
    std::wstring MakroPfad() const;

    void NeueMeldung(bool nachLoeschen);
    void Oeffnen();
    // Opens the macro's message of that name or, when there is none, the file of that name.
    void MeldungOeffnen(const std::wstring& nameOderPfad);
    // An empty path stores into the macro the view was opened for; a path writes the export file.
    void MeldungSpeichern(const std::wstring& pfad);
    // The message shown, when the macro the view was opened for does not hold it as it is now, is stored
    // into that macro as "Speichern (in Makro)" does, without a word: what the program's end does before
    // it writes the automatic backup, which so keeps the message with its macro. False when nothing was
    // stored (no message shown, the macro closed, or holding it already).
    bool UngesichertUebernehmen();
    void Loeschen();
    void Importieren();
    void Exportieren();
    void Schliessen();

    // The rename prompt of the Name row: the accepted name, nothing for "Abbrechen". For the message
    // form the macro's entry of the message takes the name too.
    std::optional<std::wstring> Umbenennen(size_t index);

    // The names of the macro's other messages (the shown one left out).
    std::vector<std::wstring> AndereMeldungen() const;

private:
    // The question before the message is replaced; false when the operation ends.
    bool VorErsetzen(const std::wstring& titel);
    // Releases the controls; the list names none of them from here on.
    void Freigeben();
    std::optional<std::wstring> NameErfragen(const std::wstring& titel, std::wstring text, const std::wstring& abgelehnt,
                                             const common::TElementArray& pruefen,
                                             const std::vector<std::wstring>& andere);
    void Fehler(const std::vector<std::wstring>& zeilen);

    DesignerHost& host_;
    DesignerFlaeche& flaeche_;
    const DesignerDienste& dienste_;
    bool offen_ = false;
    int makro_ = -1;
};

}  // namespace tx::designer
