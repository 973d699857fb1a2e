// The message designer: the form being designed (a real window beside the host's designer panel),
// its element controls, the eight resize nodes, and the view in the host window (the designer panel
// with the element combo box, the property grid and the save label, its menu and its placing timer).
#pragma once

#include <windows.h>

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "common/mmtimer.h"
#include "designer/designer_ablauf.h"
#include "designer/designer_host.h"
#include "designer/element_win.h"
#include "ui/window_proc_win.h"
#include "ui/form_win.h"
#include "ui/popup_menu_win.h"
#include "ui/splitter_win.h"
#include "ui/value_list_win.h"

namespace tx::designer {

inline constexpr wchar_t kDesignerKlasse[] = L"TformTavolexDesignerMeldung";

class TformTavolexDesignerMeldung : public ui::Form, public DesignerFlaeche {
public:
    TformTavolexDesignerMeldung();
    ~TformTavolexDesignerMeldung() override;

    // Builds the view in `parent` (a window of the host) and takes the host and the dialogs. The
    // form's owner becomes the host window.
    void Verbinden(DesignerHost& host, HWND parent, DesignerDienste dienste);
    bool Verbunden() const { return host_ != nullptr; }

    // "MeldungsDesigner": the view opens for the active macro.
    void DesignerOeffnen();
    // The view is open (its menu is the host's menu).
    bool DesignerMenueAktiv() const;
    // "Schließen": what the host runs when it is closed while the view is open.
    void itemPopupDesignerSchliessenClick();

    // The program's mouse hook: art 0 move, 1 press, 2 release; taste the button (1 left; for a move
    // 1 while the left button is held); screen coordinates.
    void DesignerMaus(int art, int taste, int x, int y);
    // The injected left-button release; the system's input unless a test replaces it.
    std::function<void(int x, int y)> LinksLoslassen;

    // ---- the view
    HWND panlMeldungsDesigner() const { return panel_; }
    HWND panlLimks() const { return links_; }
    HWND cmbxElemente() const { return combo_; }
    HWND lablDesignerSpeicherStatus() const { return label_; }
    ui::Splitter& splittDesigner() { return splitter_; }
    ui::ValueListEditor& ValueListEditor() { return grid_; }
    ui::PopupMenu& DesignerMenu() { return designerMenu_; }
    ui::PopupMenu& PopupDesigner() { return popup_; }
    DesignerAblauf& Ablauf() { return *ablauf_; }
    // The panel's colour, set by "Hintergrundfarbe".
    COLORREF PanelFarbe() const { return panelFarbe_; }

    // ---- the surface
    // The control of the first record of that name; the form when there is none.
    HWND ElementControlSuchen(const std::wstring& name) const;
    // The component name of a control (the message name for the form), empty for none.
    std::wstring NameVon(HWND control) const;
    HWND AktivesElement() const { return aktiv_; }
    bool RahmenZiehen() const { return rahmenZiehen_; }
    HWND Node(int i) const { return nodes_[static_cast<size_t>(i)]; }
    bool Laden() const { return laden_; }
    // Where the form is placed beside the panel, in screen coordinates.
    POINT DesignerPunkt() const;

    void ElementAuswaehlen(HWND control);
    void ElementEigenschaftenAnzeigen(HWND control, bool onlyBounds, bool newMessage);
    void ElementEigenschaftenUebernehmen(HWND control);
    void EigenschaftUebernehmen(int col, int row, const std::wstring& wert, const std::wstring& key);
    void PositionNodes(HWND control);
    void SetNodesVisible(bool sichtbar);
    void NodeStelleAuffrischen(HWND element);
    // The ten insert items: a new element at the cursor position of the last pop-up.
    void ElementEinfuegen(common::ElementArt art);
    void itemPopupDesignerElementLoeschenClick();
    void PopupDesignerPopup();
    POINT PopupPosition() const { return popupPosition_; }
    void SetPopupPosition(POINT p) { popupPosition_ = p; }

    // ---- DesignerFlaeche
    bool FormSichtbar() const override;
    void NodesVerbergen() override { SetNodesVisible(false); }
    void ControlsFreigeben() override;
    void ControlsWeitergeben() override;
    void NeuesFormular(common::TElementArray& elemente, const std::wstring& name) override;
    void MeldungAufbauen(common::TElementArray& elemente) override;
    void SpeicherStatusAnzeigen(bool gespeichert) override;
    void AnsichtLeeren() override;

    // Mouse handlers of the elements, the form and the nodes, in screen coordinates.
    void ControlMouseDown(HWND control);
    void ControlMouseMove(HWND control);
    void ControlMouseUp(HWND control);
    void NodeMouseDown(int node);
    void NodeMouseMove(int node);
    void NodeMouseUp(int node);
    void FormMouseDown();

protected:
    void FormCreate() override;
    void FormClose(ui::CloseAction& action) override;
    bool HandleMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) override;

private:
    struct Steuerung {
        std::wstring Name;
        std::unique_ptr<ElementFenster> Fenster;
        bool Geloescht = false;  // deleted: hidden, its name stays taken
    };

    static LRESULT CALLBACK AnsichtProc(HWND h, UINT msg, WPARAM wp, LPARAM lp);
    static LRESULT CALLBACK NodeProc(HWND h, UINT msg, WPARAM wp, LPARAM lp);
    static LRESULT ElementProc(const ui::ProcMessage& m);

    void AnsichtErstellen(HWND parent);
    void AnsichtAnordnen();
    void AnsichtBefehl(HWND quelle, int code);
    void CreateNodes();
    void FormPlatzieren();
    // Shows the form above its owner without taking the focus.
    void Zeigen();
    void timerDesignerTimer();
    void SplittDesignerMoved();

    Steuerung* SteuerungVon(HWND control);
    const Steuerung* SteuerungVon(HWND control) const;
    int RecordIndex(const std::wstring& name) const;
    // Subclasses the control and every window inside it: their mouse input goes to the designer.
    void MausUmleiten(HWND control);
    HWND Container(HWND control) const;
    std::wstring ContainerName(HWND control) const;
    // The record of a control refreshed from it; for the form as a new message its anchors and X, Y.
    void RecordAuffrischen(common::TMeldungsElement& e, HWND control, bool newMessage);
    void FormularSetzen(const common::TMeldungsElement& e);
    // Applies the record to the control in the container its Kontainer names and lays out that container.
    void ControlSetzen(Steuerung& s, common::TMeldungsElement& e);
    // Applies the record to the control, put into `parent`.
    void ControlAnwenden(Steuerung& s, common::TMeldungsElement& e, HWND parent);
    void Ausrichten(HWND container);
    // What building a message takes over from the controls the message before left: by kind the places
    // in vorrat_ of those still free, in their order, and the control built last into each parent.
    struct Uebernahme {
        std::map<common::ElementArt, std::deque<size_t>> Frei;
        std::unordered_map<HWND, HWND> ZuletztIn;
    };
    // A control of that class with the designer's mouse handling, child of `parent`, made at the bounds
    // and with the text of the record where one is given. While a message is built (`uebernahme`), a
    // control of that class released before is taken over where there is one.
    Steuerung* ControlErstellen(common::ElementArt art, HWND parent, const std::wstring& name,
                                const common::TMeldungsElement* e = nullptr, Uebernahme* uebernahme = nullptr);
    // Destroys the released controls nobody took over.
    void VorratLeeren();
    // Releases the controls into the store, hidden or as they are.
    void ControlsAbgeben(bool verbergen);
    void ElementeListen();
    void ZeileGewaehlt(int row);
    void EditButtonClick();
    void ZeilenSetzen(const common::TMeldungsElement& e, common::ElementArt art);
    bool DrawCell(HDC dc, int col, int row, const RECT& rect);
    // The cells DrawCell draws: the Aktion key and the colour values.
    bool EigeneZelle(int col, int row) const;
    void FormRahmenNeuZeichnen();

    std::unique_ptr<DesignerAblauf> ablauf_;
    DesignerHost* host_ = nullptr;
    DesignerDienste dienste_;
    std::vector<Steuerung> steuerungen_;
    // The hidden controls of the message released last, in its order: the next message built takes
    // those of its classes over, and the rest go when it is built or the view is emptied.
    std::vector<Steuerung> vorrat_;
    HWND aktiv_ = nullptr;
    HWND nodeElement_ = nullptr;
    std::array<HWND, 8> nodes_{};
    bool ziehen_ = false;
    bool nodeZiehen_ = false;
    POINT mausPosition_{};
    POINT popupPosition_{};
    bool rahmenZiehen_ = false;
    bool laden_ = false;
    bool malenAufschieben_ = false;  // listing leaves the form's pending painting to the message loop
    HFONT formSchrift_ = nullptr;
    HBRUSH formPinsel_ = nullptr;
    COLORREF formFarbe_ = 0;

    // The view.
    HWND panel_ = nullptr, links_ = nullptr, combo_ = nullptr, unten_ = nullptr, label_ = nullptr;
    std::vector<std::wstring> comboNamen_;  // what the element combo box lists
    ui::Splitter splitter_;
    ui::ValueListEditor grid_;
    ui::PopupMenu designerMenu_;
    ui::PopupMenu popup_;
    HFONT labelSchrift_ = nullptr;
    bool gespeichert_ = false;
    COLORREF panelFarbe_ = RGB(255, 255, 255);
    HBRUSH panelPinsel_ = nullptr;
    int splitterPos_ = 349;
    common::TMMTimer timerDesigner_;

    // The row being edited.
    std::wstring zeilenTyp_;
    std::vector<std::wstring> zeilenListe_;
    std::wstring zeilenWert_;
};

// The designer form of the program, once it has been made; nullptr before.
TformTavolexDesignerMeldung* DesignerForm();

}  // namespace tx::designer
