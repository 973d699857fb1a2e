#pragma once
// What the message designer needs from the window that hosts its view (the editor) and from the
// dialogs it asks the user with. Both are seams: the editor fills the host, the program fills the
// dialogs with its message box and the common dialogs, and tests give answers in advance.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/makrodatei.h"

namespace tx::designer {

class DesignerHost {
public:
    virtual ~DesignerHost() = default;
    // The macro of the active tab, as an id the host recognises later; taken once when the view opens.
    virtual int AktiverMakro() = 0;
    // The designed messages of that macro; nullptr once the macro is closed.
    virtual std::vector<common::MakroDateiMeldung>* Meldungen(int makro) = 0;
    virtual std::wstring MakroPfad(int makro) = 0;
    // Its variable names, sorted.
    virtual std::vector<std::wstring> Variablen(int makro) = 0;
    // Marks the macro unsaved and refreshes the status line.
    virtual void MakroUngespeichert(int makro) = 0;
    // The host window (HWND): owner of the designer form, parent of the view.
    virtual void* EditorFenster() = 0;
    // Brings the designer panel and its menu (true) or the macro panel and the main menu (false) to
    // the front.
    virtual void AnsichtZeigen(bool designer) = 0;
};

struct SchriftWahl {
    std::wstring Name;
    int32_t Farbe = 0;
    int32_t Groesse = 8;
    bool Fett = false, Kursiv = false, Unterstrichen = false, Durchgestrichen = false;
};

// The questions and dialogs of the designer. An empty function answers as "Abbrechen" would.
struct DesignerDienste {
    // The question before a message is replaced, with the operation's title: "Abbrechen", "Nein", "Ja".
    std::function<std::wstring(const std::wstring& titel)> SpeichernFragen;
    // A prompt with an input field: the text entered, nothing for "Abbrechen".
    std::function<std::optional<std::wstring>(const std::wstring& titel, const std::wstring& text)> NameFragen;
    // A choice list: the chosen entry, nothing for "Abbrechen" or no choice.
    std::function<std::optional<std::wstring>(const std::wstring& titel, const std::wstring& text,
                                              const std::vector<std::wstring>& liste)>
        AuswahlFragen;
    // "OK" (true) or "Abbrechen".
    std::function<bool(const std::wstring& titel, const std::wstring& text)> Bestaetigen;
    // The error window: place and lines.
    std::function<void(const std::wstring& ort, const std::vector<std::wstring>& zeilen)> Fehler;
    // The open and save dialogs (no filter): the chosen file.
    std::function<std::optional<std::wstring>(const std::wstring& titel)> DateiOeffnen;
    std::function<std::optional<std::wstring>(const std::wstring& titel)> DateiSpeichern;
    // The colour and font dialogs, preset with the current value.
    std::function<std::optional<int32_t>(int32_t farbe)> FarbeWaehlen;
    std::function<std::optional<SchriftWahl>(const SchriftWahl& schrift)> SchriftWaehlen;
    // The input dialog of the Text and Items rows, given the row's value and the macro's variables:
    // the variable's name or the entered text in its one-line form; nothing when cancelled.
    std::function<std::optional<std::wstring>(const std::wstring& wert, const std::vector<std::wstring>& variablen)>
        TextEingeben;
};

}  // namespace tx::designer
