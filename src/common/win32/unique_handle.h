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

// Handles that count as empty when null or INVALID_HANDLE_VALUE, as the calls that make them return
// one or the other on failure (CreateFile, CreateToolhelp32Snapshot and FindFirstFile the latter).
template <auto close, bool emptyIsInvalid = false>
struct HandleTraits {
    using Pointer = HANDLE;
    static Pointer Empty() noexcept { return emptyIsInvalid ? INVALID_HANDLE_VALUE : nullptr; }
    static bool Valid(Pointer h) noexcept { return h != nullptr && h != INVALID_HANDLE_VALUE; }
    static void Close(Pointer h) noexcept { close(h); }
};

// Handles that count as empty when null.
template <typename T, auto close>
struct NullHandleTraits {
    using Pointer = T;
    static Pointer Empty() noexcept { return nullptr; }
    static bool Valid(Pointer h) noexcept { return h != nullptr; }
    static void Close(Pointer h) noexcept { close(h); }
};

// Kernel objects.
using UniqueHandle = UniqueResource<HandleTraits<&CloseHandle>>;
// A Toolhelp snapshot is a kernel object.
using UniqueSnapshot = UniqueHandle;
// A FindFirstFile search.
using UniqueFind = UniqueResource<HandleTraits<&FindClose, true>>;
// A window this code created and destroys.
using UniqueWindow = UniqueResource<NullHandleTraits<HWND, &DestroyWindow>>;
using UniqueIcon = UniqueResource<NullHandleTraits<HICON, &DestroyIcon>>;

}  // namespace tx::common
