/*
 * Passes message boxes to a replaceable function, or to MessageBoxW while none is set.
 */
#include "ui/message_box_win.h"

namespace tx::ui {

namespace {
MessageBoxFunction& Ersatz() {
    static MessageBoxFunction f;
    return f;
}
}  // namespace

int PlatformMessageBox(HWND owner, const std::wstring& text, const std::wstring& caption, UINT type) {
    if (const MessageBoxFunction& f = Ersatz()) return f(owner, text, caption, type);
    return MessageBoxW(owner, text.c_str(), caption.c_str(), type);
}

MessageBoxFunction SetPlatformMessageBox(MessageBoxFunction replacement) {
    // The old function is moved out before the new one takes its place, so the caller can restore
    // it.
    MessageBoxFunction alt = std::move(Ersatz());
    Ersatz() = std::move(replacement);
    return alt;
}

}  // namespace tx::ui
