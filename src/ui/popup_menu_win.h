// Menus built from named items: pop-up menus shown at a point, and a window's menu bar. Each item has
// a caption, an action, an optional shortcut (shown after the caption and, once registered, taken by
// the form before its focused control), and check, enable and visible states. The action runs after
// the menu has closed.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tx::ui {

class Form;

// The first command id of a menu's items. Ids below stay free for the dialog ids (IDOK 1, IDCANCEL 2,
// ...): a form whose dialog keys the platform handles receives Enter and Escape as WM_COMMAND 1 and 2,
// which must never run a menu item.
constexpr UINT kFirstMenuCommandId = 0x4000;

class PopupMenu {
public:
    // Answers a menu's WM_MEASUREITEM and WM_DRAWITEM for an item's picture, sent to the menu's owner
    // window. The pictures are drawn here with their alpha: the system's own drawing of a menu picture
    // copies the pixels as they are on some platforms, and the transparent ground then shows black.
    static bool PictureMessage(UINT msg, LPARAM lp, LRESULT& result);

    struct Item {
        std::wstring name;
        std::wstring caption;
        std::function<void()> action;
        UINT key = 0;            // virtual key of the shortcut, 0: none
        unsigned modifiers = 0;  // ShortcutModifier flags
        bool checked = false;
        bool enabled = true;
        bool visible = true;
        bool separator = false;
        bool radio = false;  // checked shows a dot instead of a tick
        // A picture beside the caption, owned by the menu's owner: 32 bits with alpha (transparent where
        // the alpha is 0). The owner window draws it when the menu asks (PictureMessage); forms do.
        HBITMAP bitmap = nullptr;
        std::unique_ptr<PopupMenu> sub;
        UINT id = 0;  // command id while the menu's handle exists
    };

    PopupMenu() = default;
    ~PopupMenu();
    PopupMenu(const PopupMenu&) = delete;
    PopupMenu& operator=(const PopupMenu&) = delete;

    // Appends an item; returns it for further settings.
    Item& Add(const std::wstring& name, const std::wstring& caption, std::function<void()> action, UINT key = 0,
              unsigned modifiers = 0);
    void AddSeparator();
    // Appends a sub-menu and returns it.
    PopupMenu& AddSubmenu(const std::wstring& name, const std::wstring& caption);
    void Clear();

    // The item of this name here or in a sub-menu, or nullptr.
    Item* Find(const std::wstring& name);
    const Item* Find(const std::wstring& name) const;
    const std::vector<std::unique_ptr<Item>>& Items() const { return items_; }

    void SetChecked(const std::wstring& name, bool checked);
    void SetEnabled(const std::wstring& name, bool enabled);
    // Visibility and captions take effect when the menu is next shown or attached.
    void SetVisible(const std::wstring& name, bool visible);
    void SetCaption(const std::wstring& name, const std::wstring& caption);
    bool Checked(const std::wstring& name) const;
    bool Enabled(const std::wstring& name) const;

    // Runs the item as a click would: only when it exists, is visible and enabled. True when it ran.
    bool Click(const std::wstring& name);

    // Runs before the menu is shown (to set the states of its items).
    std::function<void()> OnPopup;

    // Shows the menu at a screen point for `owner` and waits for the choice; the chosen item's action
    // runs once the menu has closed. True when an item was chosen.
    bool ShowAt(HWND owner, POINT screen);
    bool ShowAtCursor(HWND owner);

    // Adds the shortcut of every item (sub-menus included) to the form's table; it runs the item as
    // Click does. `onlyWhileFocused`: only while that control has the focus. The menu must outlive
    // the form's table.
    void RegisterShortcuts(Form& form, HWND onlyWhileFocused = nullptr);

    // Makes this menu the menu bar of `window`: its items are the bar's entries, their sub-menus
    // drop down. A WM_COMMAND from the bar reaches the menu through Command.
    bool AttachAsMenuBar(HWND window);
    // Runs the item with this command id (from a menu bar's WM_COMMAND). True when one ran.
    bool Command(UINT id);
    // The live menu handle, while shown or attached.
    HMENU Handle() const { return handle_; }

private:
    HMENU Build(bool bar, UINT& nextId);
    void Destroy();
    void Refresh(const Item& item);
    Item* FindId(UINT id);

    std::vector<std::unique_ptr<Item>> items_;
    HMENU handle_ = nullptr;
    bool ownsHandle_ = false;
    HMENU root_ = nullptr;  // the top menu's handle, for state updates of sub-menu items
};

}  // namespace tx::ui
