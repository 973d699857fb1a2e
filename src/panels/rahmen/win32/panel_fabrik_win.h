// The table from panel class to the factory that makes its window, as the command-details loader
// uses it. A panel's window is made once and kept: opening it again resets it, because making the
// many controls of a large panel under the platform takes far longer than resetting them.
#pragma once

#include <windows.h>

#include <memory>
#include <string>

#include "panels/beschreibung/panel_host.h"
#include "panels/rahmen/win32/panel_frame_win.h"

namespace tx::panels {

using PanelFabrik = std::unique_ptr<PanelFrame> (*)(PanelHost& host);

// Registers a factory of its own for a class (a panel with handlers beyond its description).
void PanelFabrikSetzen(const std::wstring& klasse, PanelFabrik fabrik);
bool HatPanel(const std::wstring& klasse, const std::wstring& befehl = L"");

// The panel of the class inside `parent`, reset and fitted into it; nullptr for an unknown class.
// Then the loader calls SetUp, Fill and SetVariant. A web panel is made for its command (`befehl`)
// and kept per command: its boxes are pick lists or edit combos by the command.
PanelFrame* CreatePanel(const std::wstring& klasse, PanelHost& host, HWND parent, const std::wstring& befehl = L"");
// The same for a panel that Fill sets from a line next: its controls keep what they show until
// then, so that Fill changes only those whose values differ from the line's.
PanelFrame* CreatePanelFuerZeile(const std::wstring& klasse, PanelHost& host, HWND parent,
                                 const std::wstring& befehl = L"");
// Takes a panel out of view (once the waiting messages are handled, or at once when another panel
// opens); it is kept for the next opening. Never called by a panel itself.
void PanelFreigeben(PanelFrame* panel);
// The key handler's entry while the editor is in front: the shown key panel of the current command
// takes a pressed key when its key box has the focus. False when no panel took it.
bool PanelTasteErfassen(const std::wstring& name, int code);
// The command a kept panel's window was made for (a web panel is kept per command); empty for a
// window that is no kept panel.
std::wstring PanelBefehl(HWND panel);
// Has the list boxes of the panels made ahead while the calling thread waits for input, as many of
// each kind as the panel with the most of them has: the first opening of a panel only moves them in.
// Called by the window that shows the panels, when it is made.
void PanelsVorbereiten();
// Destroys every kept panel window (the editor window goes, or a test ends).
void PanelsZerstoeren();

}  // namespace tx::panels
