/*
 * Keeps a tree of menu items and builds a Win32 menu from it for a pop-up or a window's menu bar.
 * The items are the lasting state; the handles and command ids belong to one build, and Destroy
 * resets them. A choice travels back as an id, which FindId turns into the item whose action runs,
 * while shortcuts and callers reach items by name through Click. Only the top menu of a build has
 * root_ set, and ownsHandle_ tells whether Destroy must free the handle or a parent menu or window
 * does.
 */
#include "ui/popup_menu_win.h"

#include "ui/form_win.h"
#include "ui/shortcut_text.h"

namespace tx::ui {

PopupMenu::~PopupMenu() { Destroy(); }

PopupMenu::Item& PopupMenu::Add(const std::wstring& name, const std::wstring& caption, std::function<void()> action,
                                UINT key, unsigned modifiers) {
    auto item = std::make_unique<Item>();
    item->name = name;
    item->caption = caption;
    item->action = std::move(action);
    item->key = key;
    item->modifiers = modifiers;
    items_.push_back(std::move(item));
    // Items live on the heap, so this reference stays valid while items_ grows, until Clear.
    return *items_.back();
}

void PopupMenu::AddSeparator() {
    auto item = std::make_unique<Item>();
    item->separator = true;
    items_.push_back(std::move(item));
}

PopupMenu& PopupMenu::AddSubmenu(const std::wstring& name, const std::wstring& caption) {
    Item& item = Add(name, caption, nullptr);
    item.sub = std::make_unique<PopupMenu>();
    return *item.sub;
}

void PopupMenu::Clear() {
    Destroy();
    items_.clear();
}

PopupMenu::Item* PopupMenu::Find(const std::wstring& name) {
    for (auto& item : items_) {
        // The search goes depth first and the first match wins, so a name used twice hides the
        // later item.
        if (!item->separator && item->name == name) return item.get();
        if (item->sub)
            if (Item* found = item->sub->Find(name)) return found;
    }
    return nullptr;
}

const PopupMenu::Item* PopupMenu::Find(const std::wstring& name) const {
    return const_cast<PopupMenu*>(this)->Find(name);
}

PopupMenu::Item* PopupMenu::FindId(UINT id) {
    for (auto& item : items_) {
        if (item->id == id && !item->sub && !item->separator) return item.get();
        if (item->sub)
            if (Item* found = item->sub->FindId(id)) return found;
    }
    return nullptr;
}

void PopupMenu::Refresh(const Item& item) {
    // Without a built menu, or for an item that has no id, the stored flag is enough: the next
    // Build reads it. Lookup by command reaches into submenus, so root_ serves nested items too.
    if (!root_ || !item.id) return;
    CheckMenuItem(root_, item.id, MF_BYCOMMAND | (item.checked ? MF_CHECKED : MF_UNCHECKED));
    EnableMenuItem(root_, item.id, MF_BYCOMMAND | (item.enabled ? MF_ENABLED : MF_GRAYED));
}

void PopupMenu::SetChecked(const std::wstring& name, bool checked) {
    if (Item* item = Find(name)) {
        item->checked = checked;
        Refresh(*item);
    }
}

void PopupMenu::SetEnabled(const std::wstring& name, bool enabled) {
    if (Item* item = Find(name)) {
        item->enabled = enabled;
        Refresh(*item);
    }
}

void PopupMenu::SetVisible(const std::wstring& name, bool visible) {
    // A menu already built stays as it is; the change shows after the next Build.
    if (Item* item = Find(name)) item->visible = visible;
}

void PopupMenu::SetCaption(const std::wstring& name, const std::wstring& caption) {
    if (Item* item = Find(name)) item->caption = caption;
}

bool PopupMenu::Checked(const std::wstring& name) const {
    const Item* item = Find(name);
    return item && item->checked;
}

bool PopupMenu::Enabled(const std::wstring& name) const {
    const Item* item = Find(name);
    return item && item->enabled;
}

bool PopupMenu::Click(const std::wstring& name) {
    Item* item = Find(name);
    if (!item || !item->visible || !item->enabled || !item->action) return false;
    // A copy: the action may change the menu.
    const std::function<void()> action = item->action;
    action();
    return true;
}

namespace {

// The picture a menu item carries in its data, or nullptr for an item of another kind.
HBITMAP MenuPicture(UINT type, ULONG_PTR data) {
    // The data of an owner-drawn item can be anything its creator chose, so it counts as a picture
    // only when GDI knows it as a bitmap.
    if (type != ODT_MENU || !data) return nullptr;
    const auto bild = reinterpret_cast<HBITMAP>(data);
    return GetObjectType(bild) == OBJ_BITMAP ? bild : nullptr;
}

}  // namespace

bool PopupMenu::PictureMessage(UINT msg, LPARAM lp, LRESULT& result) {
    if (msg == WM_MEASUREITEM) {
        auto* m = reinterpret_cast<MEASUREITEMSTRUCT*>(lp);
        HBITMAP bild = m ? MenuPicture(m->CtlType, m->itemData) : nullptr;
        BITMAP b{};
        if (!bild || !GetObjectW(bild, sizeof(b), &b)) return false;
        m->itemWidth = static_cast<UINT>(b.bmWidth);
        m->itemHeight = static_cast<UINT>(b.bmHeight);
        result = TRUE;
        return true;
    }
    if (msg != WM_DRAWITEM) return false;
    const auto* d = reinterpret_cast<const DRAWITEMSTRUCT*>(lp);
    HBITMAP bild = d ? MenuPicture(d->CtlType, d->itemData) : nullptr;
    BITMAP b{};
    if (!bild || !GetObjectW(bild, sizeof(b), &b)) return false;
    // Centres the picture: one 16 pixels wide in an item 20 wide starts 2 pixels in.
    const int x = d->rcItem.left + (d->rcItem.right - d->rcItem.left - b.bmWidth) / 2;
    const int y = d->rcItem.top + (d->rcItem.bottom - d->rcItem.top - b.bmHeight) / 2;
    if (HDC quelle = CreateCompatibleDC(d->hDC)) {
        HGDIOBJ alt = SelectObject(quelle, bild);
        // AC_SRC_ALPHA takes the alpha of each pixel, which needs a 32-bit bitmap with
        // premultiplied colours.
        const BLENDFUNCTION mischung{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
        GdiAlphaBlend(d->hDC, x, y, b.bmWidth, b.bmHeight, quelle, 0, 0, b.bmWidth, b.bmHeight, mischung);
        SelectObject(quelle, alt);
        DeleteDC(quelle);
    }
    result = TRUE;
    return true;
}

// Submenus are built by recursion and share nextId, so ids are unique across the tree: an item, a
// submenu of two and another item get the first id and the three after it. Hidden items,
// separators and submenu entries keep id 0.
HMENU PopupMenu::Build(bool bar, UINT& nextId) {
    HMENU menu = bar ? CreateMenu() : CreatePopupMenu();
    if (!menu) return nullptr;
    for (auto& item : items_) {
        item->id = 0;
        if (!item->visible) continue;
        if (item->separator) {
            AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
            continue;
        }
        std::wstring text = item->caption;
        const std::wstring shortcut = ShortcutText(item->key, item->modifiers);
        // The menu sets text after a tab in a column of its own, where the shortcut belongs.
        if (!shortcut.empty()) text += L"\t" + shortcut;
        UINT flags = MF_STRING | (item->enabled ? MF_ENABLED : MF_GRAYED) | (item->checked ? MF_CHECKED : 0);
        if (item->sub) {
            HMENU sub = item->sub->Build(false, nextId);
            item->sub->ownsHandle_ = false;  // destroyed with its parent
            AppendMenuW(menu, flags | MF_POPUP, reinterpret_cast<UINT_PTR>(sub), text.c_str());
            continue;
        }
        item->id = nextId++;
        AppendMenuW(menu, flags, item->id, text.c_str());
        if (item->bitmap) {
            MENUITEMINFOW info{};
            info.cbSize = sizeof(info);
            info.fMask = MIIM_BITMAP | MIIM_DATA;
            // With this value the menu asks its owner window to measure and draw the picture,
            // which PictureMessage answers from the item's data.
            info.hbmpItem = HBMMENU_CALLBACK;
            info.dwItemData = reinterpret_cast<ULONG_PTR>(item->bitmap);
            SetMenuItemInfoW(menu, item->id, FALSE, &info);
        }
        // The range is this one item, so it gets the bullet without clearing the check of its
        // neighbours.
        if (item->radio && item->checked) CheckMenuRadioItem(menu, item->id, item->id, item->id, MF_BYCOMMAND);
    }
    handle_ = menu;
    ownsHandle_ = true;
    return menu;
}

void PopupMenu::Destroy() {
    for (auto& item : items_) {
        item->id = 0;
        if (item->sub) {
            // DestroyMenu on the parent frees its submenus as well, so their handles are forgotten
            // first and the recursion only resets ids.
            item->sub->handle_ = nullptr;
            item->sub->root_ = nullptr;
            item->sub->Destroy();
        }
    }
    if (handle_ && ownsHandle_) DestroyMenu(handle_);
    handle_ = nullptr;
    root_ = nullptr;
    ownsHandle_ = false;
}

bool PopupMenu::ShowAt(HWND owner, POINT screen) {
    // Runs before the build, so the callback can still change items for this showing.
    if (OnPopup) OnPopup();
    Destroy();
    UINT nextId = kFirstMenuCommandId;
    HMENU menu = Build(false, nextId);
    if (!menu) return false;
    root_ = menu;
    // The menu closes when the user clicks elsewhere only while its owner is in the foreground.
    if (owner) SetForegroundWindow(owner);
    // TPM_RETURNCMD answers the chosen id here, or 0 when the menu was dismissed, and no
    // WM_COMMAND is sent.
    const UINT id = static_cast<UINT>(
        TrackPopupMenuEx(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY, screen.x, screen.y, owner, nullptr));
    // The empty message makes the owner's queue turn once, without which the next menu may close
    // at once.
    if (owner) PostMessageW(owner, WM_NULL, 0, 0);
    Item* chosen = id ? FindId(id) : nullptr;
    // Copied before the menu is torn down, since the action may change the items.
    std::function<void()> action = chosen && chosen->enabled ? chosen->action : nullptr;
    Destroy();
    if (!action) return false;
    action();
    return true;
}

bool PopupMenu::ShowAtCursor(HWND owner) {
    POINT p{};
    GetCursorPos(&p);
    return ShowAt(owner, p);
}

void PopupMenu::RegisterShortcuts(Form& form, HWND onlyWhileFocused) {
    for (auto& item : items_) {
        if (item->sub) item->sub->RegisterShortcuts(form, onlyWhileFocused);
        if (item->separator || item->key == 0) continue;
        // The shortcut looks the item up by name at each press, so an item since removed, hidden
        // or disabled does nothing. It holds this menu, which must outlive it.
        const std::wstring name = item->name;
        form.AddShortcut(Shortcut{item->key, item->modifiers, [this, name] { Click(name); }, onlyWhileFocused});
    }
}

bool PopupMenu::AttachAsMenuBar(HWND window) {
    // A bar attached earlier is only forgotten here, as the window owns it; GetMenu finds it again
    // below, and it is destroyed once the new one is in place.
    Destroy();
    UINT nextId = kFirstMenuCommandId;
    HMENU bar = Build(true, nextId);
    if (!bar) return false;
    root_ = bar;
    // The window owns the bar from now on: it destroys it with itself.
    ownsHandle_ = false;
    HMENU old = GetMenu(window);
    if (!SetMenu(window, bar)) {
        // The bar is already marked as not owned, so Destroy would not free it.
        DestroyMenu(bar);
        handle_ = root_ = nullptr;
        return false;
    }
    if (old && old != bar) DestroyMenu(old);
    DrawMenuBar(window);
    return true;
}

bool PopupMenu::Command(UINT id) {
    Item* item = id ? FindId(id) : nullptr;
    // False tells the caller that the id led to no action, so it can handle the command otherwise.
    if (!item || !item->enabled || !item->action) return false;
    const std::function<void()> action = item->action;
    action();
    return true;
}

}  // namespace tx::ui
