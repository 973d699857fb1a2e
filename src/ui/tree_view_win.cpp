/*
 * Turns method calls into TVM_ messages to a tree view control. The control holds all nodes and
 * the selection; the class keeps the handle alone, so indexes and node lists are worked out anew
 * by walking the control at each call. That walk is Collect, which Nodes, AbsoluteIndex and
 * ExpandAll share.
 */
#include "ui/tree_view_win.h"

namespace tx::ui {

namespace {
HTREEITEM Next(HWND tree, HTREEITEM node, UINT code) {
    return reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_GETNEXTITEM, code, reinterpret_cast<LPARAM>(node)));
}

// Appends `first`, its later siblings and everything below them. The stack holds the ancestors
// whose children are being walked; when a level runs out, the walk goes on with the sibling after
// the topmost one. With A (children B, C) followed by D: A is pushed, B and C are listed, A is
// popped, D follows, giving A, B, C, D.
void Collect(HWND tree, HTREEITEM first, std::vector<HTREEITEM>& out) {
    // Iterative, so that deep trees cannot exhaust the stack.
    std::vector<HTREEITEM> stack;
    for (HTREEITEM n = first; n || !stack.empty();) {
        if (!n) {
            n = Next(tree, stack.back(), TVGN_NEXT);
            stack.pop_back();
            continue;
        }
        out.push_back(n);
        if (HTREEITEM child = Next(tree, n, TVGN_CHILD)) {
            stack.push_back(n);
            n = child;
        } else {
            n = Next(tree, n, TVGN_NEXT);
        }
    }
}
}  // namespace

HTREEITEM TreeView::Add(HTREEITEM parent, const std::wstring& text) {
    TVINSERTSTRUCTW insert{};
    insert.hParent = parent ? parent : TVI_ROOT;
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = TVIF_TEXT;
    insert.item.pszText = const_cast<wchar_t*>(text.c_str());
    return reinterpret_cast<HTREEITEM>(SendMessageW(hwnd_, TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&insert)));
}

void TreeView::Clear() { SendMessageW(hwnd_, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(TVI_ROOT)); }

int TreeView::Count() const { return static_cast<int>(SendMessageW(hwnd_, TVM_GETCOUNT, 0, 0)); }

std::wstring TreeView::Text(HTREEITEM node) const {
    // Room for 1023 characters and the terminator; a longer text comes back cut off.
    std::wstring buffer(1024, L'\0');
    TVITEMW item{};
    item.mask = TVIF_TEXT;
    item.hItem = node;
    item.pszText = buffer.data();
    item.cchTextMax = static_cast<int>(buffer.size());
    if (!node || !SendMessageW(hwnd_, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item))) return {};
    buffer.resize(wcsnlen(buffer.c_str(), buffer.size()));
    return buffer;
}

std::vector<HTREEITEM> TreeView::Nodes() const {
    std::vector<HTREEITEM> out;
    out.reserve(static_cast<size_t>(std::max(0, Count())));
    Collect(hwnd_, Next(hwnd_, nullptr, TVGN_ROOT), out);
    return out;
}

// Walks the whole tree at each call, so for many nodes take Nodes() once and search in that.
int TreeView::AbsoluteIndex(HTREEITEM node) const {
    const auto nodes = Nodes();
    for (size_t i = 0; i < nodes.size(); ++i)
        if (nodes[i] == node) return static_cast<int>(i);
    return -1;
}

HTREEITEM TreeView::Selected() const { return Next(hwnd_, nullptr, TVGN_CARET); }

void TreeView::Select(HTREEITEM node) {
    SendMessageW(hwnd_, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(node));
}

void TreeView::ExpandAll(HTREEITEM node) {
    if (!node) return;
    std::vector<HTREEITEM> below;
    below.push_back(node);
    // Starts at the first child and not at the node itself, because Collect also follows the
    // siblings of its start and would expand the node's neighbours too.
    if (HTREEITEM child = Next(hwnd_, node, TVGN_CHILD)) Collect(hwnd_, child, below);
    for (HTREEITEM n : below) SendMessageW(hwnd_, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(n));
}

HTREEITEM TreeView::NodeAt(POINT client) const {
    TVHITTESTINFO hit{};
    hit.pt = client;
    return reinterpret_cast<HTREEITEM>(SendMessageW(hwnd_, TVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)));
}

void TreeView::EnsureVisible(HTREEITEM node) {
    SendMessageW(hwnd_, TVM_ENSUREVISIBLE, 0, reinterpret_cast<LPARAM>(node));
}

// The redraw flag does not count: with nested pairs the first EndUpdate already resumes painting.
void TreeView::BeginUpdate() { SendMessageW(hwnd_, WM_SETREDRAW, FALSE, 0); }

void TreeView::EndUpdate() {
    SendMessageW(hwnd_, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(hwnd_, nullptr, TRUE);
}

}  // namespace tx::ui
