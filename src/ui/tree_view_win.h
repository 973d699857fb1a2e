// Access to a tree view (the kind TreeView of the form layer): nodes added under a parent, their texts in
// index order (depth first, collapsed ones included), selection, expanding and scrolling into view.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tx::ui {

class TreeView {
public:
    explicit TreeView(HWND hwnd) : hwnd_(hwnd) {}
    HWND Handle() const { return hwnd_; }

    // Appends a node under the parent (nullptr: at the top level).
    HTREEITEM Add(HTREEITEM parent, const std::wstring& text);
    void Clear();
    int Count() const;
    std::wstring Text(HTREEITEM node) const;

    // Every node in index order: each node, then its descendants, then its next sibling.
    std::vector<HTREEITEM> Nodes() const;
    // The node's position in that order, -1 when absent.
    int AbsoluteIndex(HTREEITEM node) const;

    HTREEITEM Selected() const;
    void Select(HTREEITEM node);
    // Expands the node and every node below it.
    void ExpandAll(HTREEITEM node);
    // The node at a client point, or nullptr.
    HTREEITEM NodeAt(POINT client) const;
    void EnsureVisible(HTREEITEM node);

    // Stops and resumes painting around many changes.
    void BeginUpdate();
    void EndUpdate();

private:
    HWND hwnd_;
};

}  // namespace tx::ui
