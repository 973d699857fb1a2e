// The windows of the panels with handlers beyond their description: managing variables, the
// file and font dialogs, the style flags, the drawn tabs of the file search, the add-on description.
#pragma once

#include <windows.h>

#include <map>
#include <string>

#include "panels/rahmen/win32/panel_fabrik_win.h"
#include "panels/rahmen/win32/panel_frame_win.h"

namespace tx::panels {

// The factories of the classes that have a window of their own, by class name.
std::map<std::wstring, PanelFabrik> EigeneFenster();

class TframeVar_Verwalten : public PanelFrame {
public:
    explicit TframeVar_Verwalten(PanelHost& host);
    void butnNeuClick();
    void butnUmbenennenClick();
    void butnLoeschenClick();

protected:
    void ControlCommand(const std::wstring& name, int code) override;

private:
    void Auswaehlen(const std::wstring& name);
};

class TframeVar_Zuweisen : public PanelFrame {
public:
    explicit TframeVar_Zuweisen(PanelHost& host);
    void butnDateiClick();

protected:
    void ControlCommand(const std::wstring& name, int code) override;
};

class TframeVar_Drucken : public PanelFrame {
public:
    explicit TframeVar_Drucken(PanelHost& host);
    void butnSchriftartClick();

protected:
    void ControlCommand(const std::wstring& name, int code) override;
};

class TframeDatei_Oeffnen : public PanelFrame {
public:
    explicit TframeDatei_Oeffnen(PanelHost& host);
    void butnDateiClick();

protected:
    void ControlCommand(const std::wstring& name, int code) override;
};

class TframeZwischenablage : public PanelFrame {
public:
    explicit TframeZwischenablage(PanelHost& host);
    void butnDateiClick();

protected:
    void ControlCommand(const std::wstring& name, int code) override;
};

class TframeDatei_Suchen : public PanelFrame {
public:
    explicit TframeDatei_Suchen(PanelHost& host);
    // The outer tabs: the active one on RGB(184, 190, 250), the others on the button face.
    void PageControlDrawTab(const DRAWITEMSTRUCT& zeichnen);

protected:
    void FormCreate() override;

private:
    static LRESULT ElternProc(const ui::ProcMessage& m);
};

class TframeFenster_Anpassen : public PanelFrame {
public:
    explicit TframeFenster_Anpassen(PanelHost& host);
    // The list of the style flags for «Style» or «ExStyle», checked as the value has them; "OK"
    // writes the value of the checked flags into the value box.
    void butnStyleClick();

protected:
    void ControlCommand(const std::wstring& name, int code) override;
};

class TframeAddons : public PanelFrame {
public:
    explicit TframeAddons(PanelHost& host);

protected:
    void FormCreate() override;
    // A line read back shows its add-on's description, as a change of the add-on box does.
    void VorDemSetzen(PanelState& state, const common::TStringArray& argumente) override;
};

}  // namespace tx::panels
