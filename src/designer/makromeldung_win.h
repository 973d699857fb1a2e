// The window of a designed message while its macro runs: built from the message's element text,
// driven by the interpreter thread's WM_COPYDATA commands, and acting on clicks on its elements.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/elementtext.h"
#include "designer/element_win.h"
#include "interpreter/win32/platform_win.h"
#include "ui/form_win.h"

namespace tx::designer {

inline constexpr wchar_t kMakroMeldungKlasse[] = L"TformMakroMeldung";

class TformMakroMeldung : public ui::Form {
public:
    // A hidden window without owner for message `index` of the macro in `slot`, playing `makroPfad`.
    TformMakroMeldung(int slot, int index, std::wstring makroPfad);
    ~TformMakroMeldung() override;

    // Turns the element text into records and controls; record 0 is this window.
    void MeldungErstellen(const std::wstring& elementText, const std::wstring& name);

    std::wstring EigenschaftLesen(const std::wstring& element, const std::wstring& schluessel);
    bool EigenschaftSchreiben(const std::wstring& element, const std::wstring& schluessel, const std::wstring& wert);
    void ElementeAktualisieren();
    void ElementDatenAktualisieren(size_t index);
    void ElementEigenschaftenSetzen(size_t index);
    // Runs the action of the element whose control (or the window) this is.
    void ControlClick(HWND control);
    // Hides the window; a macro waiting for its message windows goes on.
    void Ausblenden();
    // Handles a command text as the WM_COPYDATA handler does.
    void BefehlAusfuehren(const std::wstring& text);

    // The caption buttons' hit test, installed by the program (it knows the input hook's presses);
    // true when it gave the result.
    std::function<bool(WPARAM, LPARAM, LRESULT&)> NCHitTest;

    const common::TElementArray& Elemente() const { return elemente_; }
    const std::wstring& ErgebnisVariable() const { return ergebnisVariable_; }
    HWND ElementHandle(const std::wstring& name) const;

protected:
    bool HandleMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) override;
    void FormClose(ui::CloseAction& action) override;

private:
    // The macro that built the window still runs, and the window was not told to close.
    bool MakroLebt() const;
    void FormHide();
    void FensterSetzen(const common::TMeldungsElement& e);
    void FensterLesen(common::TMeldungsElement& e);
    void Ausrichten();
    void TabReihenfolge(size_t index, int32_t tabIndex);
    void TabOrdnen(size_t container);
    // Applies every record; the tab order is set once at the end.
    void AlleAnwenden();
    HWND ElementSuchen(HWND standard, const std::wstring& name) const;
    std::wstring ContainerName(HWND control) const;
    void VariableSetzen(const std::wstring& name, const std::wstring& wert,
                        const interpreter::Pixelbild* bild = nullptr);

    int slot_;
    int index_;
    std::wstring makroPfad_;
    const void* thread_ = nullptr;  // the macro thread that built the window
    bool geschlossen_ = false;
    std::wstring ergebnisVariable_;
    common::TElementArray elemente_;
    std::vector<std::unique_ptr<ElementFenster>> steuerungen_;  // one per record; nullptr: none
    std::vector<std::vector<size_t>> tabReihen_;                // per record: its children in tab order
    bool magnetisch_ = true;
    bool sammeln_ = false;
};

// The run-time side of the interpreter's message hooks: a new hidden window for a message of the macro
// in the slot (the window frees itself), and the building of a message by its name.
std::intptr_t MeldungsfensterErstellen(int slot, int index, const std::wstring& makroPfad);
void MeldungErstellen(int slot, std::intptr_t fenster, const std::wstring& name);

// The Windows platform whose macros show their designed messages.
class MeldungsPlattform : public interpreter::Win32Platform {
public:
    std::intptr_t MeldungsfensterErstellen(interpreter::TMakroDaten& daten, int slot, int index) override;
    void MeldungErstellen(interpreter::TMakroDaten& daten, int slot, std::intptr_t fenster,
                          const std::wstring& name) override;
};

// The window behind a handle of class TformMakroMeldung, or nullptr.
TformMakroMeldung* MakroMeldungVon(HWND hwnd);

}  // namespace tx::designer
