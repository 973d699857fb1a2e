#include "shell/fenster/formhinweis_win.h"

#include <windowsx.h>

#include "common/win32/gdi.h"
#include "interpreter/kern/prg.h"
#include "shell/basis/protokoll.h"
#include "shell/basis/fenstersatz_win.h"
#include "shell/fenster/farben_win.h"

namespace tx::shell {

using namespace tx::common;
using namespace tx::interpreter;

namespace {

constexpr COLORREF kHintergrund = 0xEFD3C6;
constexpr UINT kAktivierungAbgeben = WM_APP + 1;  // to the toast itself

const ui::ControlSpec kHinweisControls[] = {
    {ui::Kind::Label, L"lablTitel", {8, 8, 233, 18}},
    {ui::Kind::Label, L"lablText", {8, 30, 233, 100}},
};

ui::FormStyle HinweisStil() {
    ui::FormStyle s;
    s.clientWidth = 250;
    s.clientHeight = 139;
    s.style = WS_POPUP;
    s.exStyle = WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_LAYERED | WS_EX_NOACTIVATE;
    return s;
}

}  // namespace

TformHinweisTavolex::TformHinweisTavolex()
    : ui::Form(L"TformHinweisTavolex", L"Tavolex II", HinweisStil(), kHinweisControls),
      timerHinweis_(std::make_unique<TMMTimer>()),
      titelSchrift_(L"Tahoma", 10, true),
      textSchrift_(L"Tahoma", 8) {
    timerHinweis_->SetPeriodic(false);
    timerHinweis_->SetInterval(2000);
    timerHinweis_->OnTimer = [this](TMMTimer&, unsigned) { timerHinweisTimer(); };
}

TformHinweisTavolex::~TformHinweisTavolex() { timerHinweis_->SetEnabled(false); }

void TformHinweisTavolex::FormCreate() {
    // The labels keep title and text for anyone who reads them; the window paints both itself, so
    // that the whole window reacts to the mouse.
    ShowWindow(Control(L"lablTitel"), SW_HIDE);
    ShowWindow(Control(L"lablText"), SW_HIDE);
}

void TformHinweisTavolex::AktivierungAbgeben() {
    // The toast never takes the activation, but some window systems hand it over anyway when the active
    // window hides while the toast shows. Changed while active, the toast turns into a framed window
    // there, and each later hiding waits up to two seconds for a confirmation that never comes, holding
    // up the main thread (a recording's countdown, the input hooks). It gives the activation up before
    // it changes.
    if (Handle() && GetActiveWindow() == Handle()) SetActiveWindow(nullptr);
}

void TformHinweisTavolex::Anzeigen(const std::wstring& titel, const std::wstring& text) {
    if (!Handle()) Create();
    Ausblenden();
    SetText(L"lablTitel", titel);
    SetText(L"lablText", text);
    POINT p = ui::BottomRightOfWorkArea(OuterSize());
    verlauf_.Start();
    SetLayeredWindowAttributes(Handle(), 0, static_cast<BYTE>(verlauf_.Alpha), LWA_ALPHA);
    SetWindowPos(Handle(), HWND_TOPMOST, p.x, p.y, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    InvalidateRect(Handle(), nullptr, TRUE);
    GetCursorPos(&letzteMaus_);
    timerHinweis_->SetInterval(static_cast<unsigned>(verlauf_.Intervall));
    timerHinweis_->SetEnabled(true);
}

void TformHinweisTavolex::Ausblenden() {
    timerHinweis_->SetEnabled(false);
    verlauf_.Aktiv = false;
    if (!Handle()) return;
    AktivierungAbgeben();
    SetWindowPos(Handle(), HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_HIDEWINDOW);
}

void TformHinweisTavolex::timerHinweisTimer() {
    AktivierungAbgeben();
    if (verlauf_.Tick()) {
        Ausblenden();
        return;
    }
    SetLayeredWindowAttributes(Handle(), 0, static_cast<BYTE>(verlauf_.Alpha), LWA_ALPHA);
    timerHinweis_->SetInterval(static_cast<unsigned>(verlauf_.Intervall));
    timerHinweis_->SetEnabled(true);
}

bool TformHinweisTavolex::HandleMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
    switch (msg) {
        case WM_ERASEBKGND: result = 1; return true;
        case WM_PAINT: {
            const PaintDC paint(Handle());
            const HDC dc = paint.Get();
            RECT rc;
            GetClientRect(Handle(), &rc);
            FillRect(dc, &rc, UniqueBrush(CreateSolidBrush(kHintergrund)).Get());
            {
                const UniquePen rahmen(CreatePen(PS_SOLID, 3, kNavy));
                const SelectGuard stift(dc, rahmen.Get());
                const SelectGuard pinsel(dc, GetStockObject(NULL_BRUSH));
                Rectangle(dc, 1, 1, rc.right - 1, rc.bottom - 1);
            }
            SetBkMode(dc, TRANSPARENT);
            SetTextColor(dc, kNavy);
            const SelectGuard schrift(dc, titelSchrift_.Handle());
            RECT titel{8, 8, 241, 26};
            std::wstring t = Text(L"lablTitel");
            DrawTextW(dc, t.c_str(), -1, &titel, DT_LEFT | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX);
            SelectObject(dc, textSchrift_.Handle());
            SetTextColor(dc, RGB(0, 0, 0));
            RECT text{8, 30, 241, 130};
            std::wstring x = Text(L"lablText");
            DrawTextW(dc, x.c_str(), -1, &text, DT_LEFT | DT_WORDBREAK | DT_NOPREFIX);
            result = 0;
            return true;
        }
        case WM_MOUSEACTIVATE: result = MA_NOACTIVATE; return true;
        case WM_ACTIVATE:
            // Given up once the activation is complete, not inside it.
            if (LOWORD(wp) != WA_INACTIVE) PostMessageW(Handle(), kAktivierungAbgeben, 0, 0);
            return false;
        case kAktivierungAbgeben: AktivierungAbgeben(); result = 0; return true;
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN:
        case WM_NCLBUTTONDOWN:
            Ausblenden();
            result = 0;
            return true;
        case WM_MOUSEMOVE: {
            // A mouse that moves onto the toast hides it; a mouse that was already over the toast when it
            // appeared (the previous position lies inside it) leaves it alone.
            RECT wr;
            GetWindowRect(Handle(), &wr);
            POINT now{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
            ClientToScreen(Handle(), &now);
            bool vorherDrin = letzteMaus_.x >= wr.left && letzteMaus_.y >= wr.top;
            letzteMaus_ = now;
            if (!vorherDrin) Ausblenden();
            result = 0;
            return true;
        }
        default: return false;
    }
}

TformHinweisTavolex& HinweisFenster() {
    return static_cast<TformHinweisTavolex&>(*FensterDesSatzes(L"TformHinweisTavolex"));
}

void HinweisAnzeigen(const std::wstring& titel, const std::wstring& text, bool immer) {
    ProtokollSchreiben(HinweisProtokollText(titel, text));
    const TPrg& prg = Prg();
    if (!HinweisSichtbar(titel, immer, prg.HinweiseAufnahme, prg.HinweiseWiedergabe)) return;
    HinweisFenster().Anzeigen(titel, text);
}

void HinweisAusblenden() { HinweisFenster().Ausblenden(); }

}  // namespace tx::shell
