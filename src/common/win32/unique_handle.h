// Owners of Win32 handles: each closes its handle exactly once, when it goes out of scope or is
// reset, and hands it on only by moving. A traits class names the empty value and the close call.
#pragma once

#include <windows.h>

#include <utility>

namespace tx::common {

template <typename Traits>
class UniqueResource {
public:
    using Pointer = typename Traits::Pointer;

    UniqueResource() noexcept = default;
    explicit UniqueResource(Pointer h) noexcept : h_(h) {}
    ~UniqueResource() { Reset(); }

    UniqueResource(UniqueResource&& other) noexcept : h_(other.Release()) {}
    UniqueResource& operator=(UniqueResource&& other) noexcept {
        if (this != &other) Reset(other.Release());
        return *this;
    }
    UniqueResource(const UniqueResource&) = delete;
    UniqueResource& operator=(const UniqueResource&) = delete;

    Pointer Get() const noexcept { return h_; }
    explicit operator bool() const noexcept { return Traits::Valid(h_); }

    // Gives up ownership without closing.
    Pointer Release() noexcept { return std::exchange(h_, Traits::Empty()); }
    // Closes the handle held (if any) and takes `h`.
    void Reset(Pointer h = Traits::Empty()) noexcept {
        const Pointer old = std::exchange(h_, h);
        if (Traits::Valid(old) && old != h) Traits::Close(old);
    }

private:
    Pointer h_ = Traits::Empty();
};

// Kernel objects closed with CloseHandle. Both null and INVALID_HANDLE_VALUE count as empty, as the
// creating calls return one or the other on failure (CreateFile and CreateToolhelp32Snapshot the latter).
struct KernelHandleTraits {
    using Pointer = HANDLE;
    static Pointer Empty() noexcept { return nullptr; }
    static bool Valid(Pointer h) noexcept { return h != nullptr && h != INVALID_HANDLE_VALUE; }
    static void Close(Pointer h) noexcept { CloseHandle(h); }
};
using UniqueHandle = UniqueResource<KernelHandleTraits>;
// A Toolhelp snapshot is a kernel handle.
using UniqueSnapshot = UniqueHandle;

// A FindFirstFile search, closed with FindClose.
struct FindHandleTraits {
    using Pointer = HANDLE;
    static Pointer Empty() noexcept { return INVALID_HANDLE_VALUE; }
    static bool Valid(Pointer h) noexcept { return h != nullptr && h != INVALID_HANDLE_VALUE; }
    static void Close(Pointer h) noexcept { FindClose(h); }
};
using UniqueFind = UniqueResource<FindHandleTraits>;

// A window this code created and destroys.
struct WindowTraits {
    using Pointer = HWND;
    static Pointer Empty() noexcept { return nullptr; }
    static bool Valid(Pointer h) noexcept { return h != nullptr; }
    static void Close(Pointer h) noexcept { DestroyWindow(h); }
};
using UniqueWindow = UniqueResource<WindowTraits>;

struct IconTraits {
    using Pointer = HICON;
    static Pointer Empty() noexcept { return nullptr; }
    static bool Valid(Pointer h) noexcept { return h != nullptr; }
    static void Close(Pointer h) noexcept { DestroyIcon(h); }
};
using UniqueIcon = UniqueResource<IconTraits>;

}  // namespace tx::common
