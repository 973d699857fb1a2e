/*
 * Gives a form with the caller's class and caption a fixed style: a tool window with a 320 by 200
 * client area.
 */
#include "shell/basis/leeres_fenster_win.h"

namespace tx::shell {

namespace {

ui::FormStyle Stil() {
    ui::FormStyle s;
    s.clientWidth = 320;
    s.clientHeight = 200;
    s.exStyle = WS_EX_TOOLWINDOW;
    return s;
}

}  // namespace

LeeresFenster::LeeresFenster(const wchar_t* className, const wchar_t* caption) : ui::Form(className, caption, Stil()) {}

}  // namespace tx::shell
