// The eight resize nodes around the selected element and dragging them.
#include "designer/designer_win.h"

#include "designer/designer_gemeinsam_win.h"
#include "designer/designer_regeln.h"

namespace tx::designer {

using namespace designer_intern;

namespace {

constexpr COLORREF kNodeFarbe = RGB(0, 0, 255);
const wchar_t kNodeKlasse[] = L"TDesignerNode";
const wchar_t kNodeIndexProp[] = L"TxDesignerNode";

}  // namespace

// ---------------------------------------------------------------- nodes

LRESULT CALLBACK TformTavolexDesignerMeldung::NodeProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    TformTavolexDesignerMeldung* self = gDesigner;
    // The property stores the index plus one, because GetPropW answers null for a window without
    // the property. Such a window, for example one still being created, gives -1, which the range
    // checks below turn away.
    const int i = static_cast<int>(reinterpret_cast<INT_PTR>(GetPropW(h, kNodeIndexProp))) - 1;
    try {
        switch (msg) {
            // The background is the node's whole picture, so it is filled here; returning 1 tells
            // Windows that nothing is left to erase.
            case WM_ERASEBKGND: {
                RECT r;
                GetClientRect(h, &r);
                HBRUSH b = CreateSolidBrush(kNodeFarbe);
                FillRect(reinterpret_cast<HDC>(wp), &r, b);
                DeleteObject(b);
                return 1;
            }
            case WM_SETCURSOR: {
                // One pointer for each node, in the clockwise order from the top left corner that
                // ControlNodes and FormNodes use: node 0 and the opposite node 4 share a diagonal.
                static const LPCWSTR kZeiger[] = {IDC_SIZENWSE, IDC_SIZENS, IDC_SIZENESW, IDC_SIZEWE,
                                                  IDC_SIZENWSE, IDC_SIZENS, IDC_SIZENESW, IDC_SIZEWE};
                if (i >= 0 && i < 8) SetCursor(LoadCursorW(nullptr, kZeiger[i]));
                return TRUE;
            }
            case WM_LBUTTONDOWN:
            case WM_RBUTTONDOWN:
            case WM_MBUTTONDOWN:
                if (self) self->NodeMouseDown(i);
                return 0;
            case WM_MOUSEMOVE:
                if (self) self->NodeMouseMove(i);
                return 0;
            case WM_LBUTTONUP:
            case WM_RBUTTONUP:
            case WM_MBUTTONUP:
                if (self) self->NodeMouseUp(i);
                return 0;
            // A window's properties have to be removed before the window is gone, and this is its
            // last message.
            case WM_NCDESTROY: RemovePropW(h, kNodeIndexProp); break;
        }
    } catch (...) {
    }
    return DefWindowProcW(h, msg, wp, lp);
}

// The nodes are made without WS_VISIBLE as children of the form; PositionNodes later gives them
// place and parent.
void TformTavolexDesignerMeldung::CreateNodes() {
    KlasseRegistrieren(kNodeKlasse, NodeProc);
    for (int i = 0; i < 8; ++i) {
        const std::wstring name = L"Node" + std::to_wstring(i);
        HWND n = CreateWindowExW(0, kNodeKlasse, name.c_str(), WS_CHILD | WS_CLIPSIBLINGS, 0, 0, 5, 5, Handle(),
                                 nullptr, GetModuleHandleW(nullptr), nullptr);
        SetPropW(n, kNodeIndexProp, reinterpret_cast<HANDLE>(static_cast<INT_PTR>(i + 1)));
        nodes_[static_cast<size_t>(i)] = n;
    }
}

void TformTavolexDesignerMeldung::PositionNodes(HWND control) {
    if (!control || !Handle()) return;
    // Cleared until the nodes stand again, so a call that gives up below leaves no element to
    // drag.
    nodeElement_ = nullptr;
    std::array<Punkt, 8> punkte;
    HWND eltern;
    if (control == Handle()) {
        if (!panel_) return;
        const RECT r = FensterRechteck(Handle());
        // With the splitter at 200 the corner is x = 205, and DesignerPosition makes it (225, 20).
        POINT ecke{splitter_.Position() + kSplitterBreite, 0};
        const Punkt d = DesignerPosition(ecke.x, ecke.y);
        punkte = FormNodes(d, r.right - r.left, r.bottom - r.top);
        eltern = panel_;
    } else {
        // Around the control in its container, over its neighbours but never over the control itself.
        eltern = GetParent(control);
        RECT k{};
        GetClientRect(eltern, &k);
        punkte = ControlNodes(LageIn(control), k.right, k.bottom);
    }
    for (HWND n : nodes_)
        if (HWND vorher = GetParent(n); vorher != eltern) {
            SetParent(n, eltern);
            NodeStelleAuffrischen(vorher);
        }
    HDWP lage = BeginDeferWindowPos(8);
    // DeferWindowPos returns null when it fails and the handle must not be used any more, hence
    // the test in the loop and before EndDeferWindowPos.
    for (size_t i = 0; i < 8 && lage; ++i)
        lage = DeferWindowPos(lage, nodes_[i], HWND_TOP, punkte[i].x, punkte[i].y, 5, 5, SWP_NOACTIVATE);
    if (lage) EndDeferWindowPos(lage);
    NodeStelleAuffrischen(eltern);
    // Painted anew where they stand now: a node moved before it had painted would otherwise take along
    // what stood under it.
    for (HWND n : nodes_) RedrawWindow(n, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE);
    nodeElement_ = control;
    SetNodesVisible(true);
}

void TformTavolexDesignerMeldung::SetNodesVisible(bool sichtbar) {
    HWND verlassen = nullptr;
    for (HWND n : nodes_) {
        if (!n) continue;
        if (sichtbar) {
            if (!(GetWindowLongPtrW(n, GWL_STYLE) & WS_VISIBLE)) ShowWindow(n, SW_SHOWNA);
        } else {
            ShowWindow(n, SW_HIDE);
            // Hidden nodes go back to the form. Windows destroys child windows together with their
            // parent, so nodes left in a container would vanish when that container is deleted.
            if (GetParent(n) != Handle()) {
                verlassen = GetParent(n);
                SetParent(n, Handle());
            }
        }
    }
    if (verlassen) NodeStelleAuffrischen(verlassen);
    if (!sichtbar) nodeElement_ = nullptr;
}

// The nodes stand in an element's container, over its other elements and their inner controls (a
// label's text): where a node stood, the container and everything in it is painted again, or a text
// stays cut where the node was.
void TformTavolexDesignerMeldung::NodeStelleAuffrischen(HWND element) {
    if (element && element != Handle() && element != panel_ && IsWindow(element))
        RedrawWindow(element, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void TformTavolexDesignerMeldung::NodeMouseDown(int node) {
    if (node < 0 || node > 7) return;
    nodeZiehen_ = true;
    // With the mouse captured, the node keeps getting moves and the button's release even when the
    // pointer has left its few pixels.
    SetCapture(nodes_[static_cast<size_t>(node)]);
    mausPosition_ = Cursor();
}

void TformTavolexDesignerMeldung::NodeMouseMove(int node) {
    if (!nodeZiehen_ || node < 0 || node > 7) return;
    const POINT p = Cursor();
    // Windows also sends WM_MOUSEMOVE when the pointer has not moved; such a message would cause
    // needless repainting.
    if (p.x == mausPosition_.x && p.y == mausPosition_.y) return;
    HWND element = nodeElement_;
    if (!element) return;
    const int dx = p.x - mausPosition_.x, dy = p.y - mausPosition_.y;
    // Each move is measured from the previous one, not from the start of the drag, because the
    // bounds read below already contain the earlier steps.
    mausPosition_ = p;
    // The form is measured in screen coordinates and keeps its top left corner; an element is
    // measured in its container's client area and can move each edge.
    if (element == Handle()) {
        const RECT r = FensterRechteck(element);
        const ui::Bounds b = NodeGezogen({r.left, r.top, r.right - r.left, r.bottom - r.top}, node, dx, dy, true);
        SetWindowPos(element, nullptr, b.x, b.y, b.w, b.h, SWP_NOZORDER | SWP_NOACTIVATE);
    } else {
        const ui::Bounds b = NodeGezogen(LageIn(element), node, dx, dy, false);
        SetWindowPos(element, nullptr, b.x, b.y, b.w, b.h, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    ElementEigenschaftenAnzeigen(element, true, false);
    // The nodes are set anew after each step, which also restores nodeElement_ for the next one.
    PositionNodes(element);
}

void TformTavolexDesignerMeldung::NodeMouseUp(int) {
    if (!nodeZiehen_) return;
    SetCursor(LoadCursorW(nullptr, IDC_ARROW));
    ReleaseCapture();
    nodeZiehen_ = false;
}

}  // namespace tx::designer
