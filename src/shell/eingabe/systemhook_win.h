// The input hook component: binds the hook library, receives its notifications on the main thread
// and turns them into the five events of the main window's handlers.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "common/win32/message_window.h"
#include "shell/eingabe/systemhook.h"

namespace tx::shell {

class TRQ_SystemHook {
public:
    using TKeyNativeEvent =
        std::function<void(TRQ_SystemHook& sender, int KeyCode, const std::wstring& KeyName, TKeyStatus KeyStatus,
                           TShiftState Shift)>;
    using TMouseEvent = std::function<void(TRQ_SystemHook& sender, int Fenster, TMouseButton Button, TShiftState Shift,
                                           int X, int Y)>;
    using TMouseMoveEvent = std::function<void(TRQ_SystemHook& sender, int Fenster, TShiftState Shift, int X, int Y)>;
    using TMouseWheelEvent = std::function<void(TRQ_SystemHook& sender, TShiftState Shift, int Delta)>;

    TRQ_SystemHook();
    ~TRQ_SystemHook();
    TRQ_SystemHook(const TRQ_SystemHook&) = delete;
    TRQ_SystemHook& operator=(const TRQ_SystemHook&) = delete;

    std::wstring SourceDLL;
    TKeyNativeEvent Hook_OnKeyNative;
    TMouseEvent Hook_OnMouseDown;
    TMouseMoveEvent Hook_OnMouseMove;
    TMouseWheelEvent Hook_OnMouseWheel;
    TMouseEvent Hook_OnMouseUp;
    // A load failure that ends the program: shows the text and does not return. Unset, the process
    // ends with code 1.
    std::function<void(const std::wstring& text)> Abbruch;

    void StartHook(int kind);
    void StopHook(int kind);
    bool Geladen() const { return bibliothek_ != nullptr; }
    HWND Empfaenger() const { return empfaenger_.Handle(); }
    // While an event is handled: when it happened, as the hook library stamped it, in ms of the
    // program's clock (common::MillisekundenZaehler). None when the library keeps no time for it.
    std::optional<std::int64_t> EreignisZeit() const { return ereignisZeit_; }

private:
    using StartWatchingFn = void(WINAPI*)(int);
    using StopWatchingFn = void(WINAPI*)(int);
    using StopAllFn = void(WINAPI*)();
    using StillWatchingFn = BOOLEAN(WINAPI*)();
    using SetReceiverFn = BOOLEAN(WINAPI*)(HWND);
    using GetReceiverFn = HWND(WINAPI*)();
    using EventTimeFn = BOOLEAN(WINAPI*)(BOOLEAN, WPARAM, LPARAM, LONGLONG*);

    void LoadHookLibrary();
    void UnloadHookLibrary();
    void Beenden(const std::wstring& text);
    static LRESULT CALLBACK HookWndProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
    void DoKeyEvent(WPARAM code, LPARAM lp);
    void DoMouseEvent(WPARAM nachricht, LPARAM lp);
    std::optional<std::int64_t> Stempel(bool maus, WPARAM wp, LPARAM lp) const;

    common::MessageWindow empfaenger_;
    HMODULE bibliothek_ = nullptr;
    bool angehalten_ = false;
    UINT tastenNachricht_ = 0;
    UINT mausNachricht_ = 0;
    StartWatchingFn StartWatching_ = nullptr;
    StopWatchingFn StopWatching_ = nullptr;
    StopAllFn StopAll_ = nullptr;
    StillWatchingFn StillWatching_ = nullptr;
    SetReceiverFn SetReceiver_ = nullptr;
    GetReceiverFn GetReceiver_ = nullptr;
    EventTimeFn EventTime_ = nullptr;  // optional: without it events are timed when handled
    std::optional<std::int64_t> ereignisZeit_;
    EingabeStrom strom_;
};

}  // namespace tx::shell
