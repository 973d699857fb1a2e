// The context-help window: one help page at a time, chosen from a list or by the control under the
// mouse while Ctrl is held; in help authoring mode it also edits, formats, saves and links pages. The
// help editor frame (its list, its rich-text control and its editing menu) lives on it.
#pragma once

#include <windows.h>

#include <memory>
#include <optional>
#include <string>

#include "shell/hilfe/kontexthilfe.h"
#include "ui/form_win.h"
#include "ui/popup_menu_win.h"

namespace tx::shell {

class TformKontextHilfeTavolex : public ui::Form {
public:
    TformKontextHilfeTavolex();
    ~TformKontextHilfeTavolex() override;

    // Switches to a topic and shows its page (the list's path: may ask and show boxes).
    void HilfeThemaLaden(const std::wstring& thema);
    // The topic of whatever lies under a screen point; switches to its page (the mouse path: no
    // dialogs, no boxes). Does nothing while one of the help's dialogs, a load or a save runs.
    void KontextHilfeAnMaus(POINT punkt);
    // Saves the open page; false when nothing was saved (also after writing a redirect).
    bool HilfeSpeichern();
    // Asks whether a modified page is to be saved; false: the caller stops.
    bool SpeichernAbfragen();
    // The help window's "Hilfe" after `SpeichernAbfragen`: the main page, its redirect followed, even
    // when it is the current topic; then the window shown on top without taking the focus.
    bool HauptseiteZeigen();

    // Help authoring mode: shows the editing panel, the editing menu and its shortcuts.
    void BearbeitenSetzen(bool an);
    bool Bearbeiten() const { return bearbeiten_; }
    HWND Editor() const { return Control(L"rveHilfe"); }

    // ---- the help editor frame (`TframeHilfeEditor`) ----
    struct TframeHilfeEditor {
        std::wstring Datei;  // the file it last opened or saved; empty for a new page
        bool Fett = false, Kursiv = false, Unterstrichen = false;
        int Ausrichtung = 0;  // 0 left, 1 right, 2 centre, 3 justified
    } Frame;

    void cmbxHilfeSelect();
    void editLinkChange();
    // Menu "Datei".
    void itemNeuClick();
    void itemOeffnenClick();
    void itemSpeichernUnterClick();
    // Menu "Ausrichtung" (0 left, 1 right, 2 centre, 3 justified) and "Einzug" (+1 / -1).
    void AusrichtungClick(int ausrichtung);
    void EinzugClick(int richtung);
    // Menu "Schrift".
    void itemFettClick();
    void itemKursivClick();
    void itemUnterstrichenClick();
    void itemSchriftartClick();
    void itemVordergrundfarbeClick();
    void itemHintergrundfarbeClick();
    // Menu "Linie einfügen" (the colour as 0x00BBGGRR) and "Zeilenfarbe".
    void LinieEinfuegenClick(COLORREF farbe);
    void itemZeilenfarbeClick();
    void itemSpeichernClick();
    void itemSperrenClick();
    bool Gesperrt() const;

    // Text style changes of the selection: 1 bold, 2 italic, 3 underline (by the frame's toggles),
    // 5 font (`schrift`), 7 text colour, 8 text background (`farbe`; clNone:
    // none). Paragraph changes: 1 alignment := the frame's, 2 indent +20 px, 3 indent −20 px,
    // 4 background of the selected paragraphs' text (`farbe`; clNone: none).
    struct Schrift {
        std::wstring name;
        int punkte = 8;
        bool fett = false, kursiv = false, unterstrichen = false;
    };
    void rveHilfeStyleConversion(int code, COLORREF farbe = 0, const Schrift* schrift = nullptr);
    void rveHilfeParaStyleConversion(int code, COLORREF farbe = 0);

    // The editing menu (`PopupMenu1`); shown by a right click in authoring mode only.
    ui::PopupMenu& Menue() { return *PopupMenu1; }
    void MenueZeigen(POINT punkt);

protected:
    void FormCreate() override;
    void ControlCommand(const std::wstring& name, int code) override;
    bool HandleMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) override;
    HBRUSH ControlColours(const std::wstring& name, HDC dc) override;

private:
    enum class Ausgang { Gespeichert, Umgeleitet, Fehler, Abgebrochen };
    Ausgang Speichern(bool maus);
    bool ThemaWechseln(const std::wstring& thema, bool maus);
    void SeiteZeigen(const std::wstring& thema);
    std::optional<std::wstring> SchluesselAnPunkt(POINT punkt);
    bool VerweisteSeiteLaden();
    int Frage(const std::wstring& text, const std::wstring& titel, UINT art);
    std::optional<COLORREF> FarbeWaehlen(COLORREF vorgabe);
    std::optional<COLORREF> FarbeFragen(const std::wstring& text, const std::wstring& titel, COLORREF aktuell);
    void Anordnen();
    void Fehler(const std::wstring& text, bool maus);

    // What the names of the deepest window at the mouse gave last time: hovering over one control
    // asks the windows once, not at every move.
    struct LetzteStelle {
        HWND tief = nullptr;
        HWND wurzel = nullptr;
        bool eigen = false;   // a window that one of our forms made
        EigeneStelle stelle;  // without the facts that change while the window stays
        HWND webPanel = nullptr;
    };
    LetzteStelle letzte_;

    class Beschaeftigt;
    int beschaeftigt_ = 0;
    bool bearbeiten_ = false;
    HBRUSH linkPinsel_ = nullptr;
    std::unique_ptr<ui::PopupMenu> PopupMenu1;
    void MenueAufbauen();
};

// The program's context-help window (made by the window set).
TformKontextHilfeTavolex* KontextHilfeFenster();

// The hook's entry on the main thread: the page of whatever lies under the screen point.
void KontextHilfeAnMaus(POINT punkt);

// The address behind the help window's link.
inline constexpr wchar_t kHilfeWebAdresse[] = L"https://www.tavolex.de/";

}  // namespace tx::shell
