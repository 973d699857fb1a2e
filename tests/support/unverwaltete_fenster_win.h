// Under Wine without a window manager, hiding a top-level window that Wine hands to the X server as a
// managed window waits about two seconds for a window manager's answer. Wine's per-program setting
// "Managed"="N" makes a program's windows unmanaged; the program reads it when it starts, so it applies
// to programs started while this object lives.
#pragma once

#include <windows.h>

#include <string>

namespace tx::test {

class UnverwalteteFenster {
public:
    // `exe`: the program's file name, e.g. L"Tavolex_II.exe".
    explicit UnverwalteteFenster(const std::wstring& exe)
        : schluessel_(L"Software\\Wine\\AppDefaults\\" + exe + L"\\X11 Driver") {
        HKEY k = nullptr;
        if (RegCreateKeyExW(HKEY_CURRENT_USER, schluessel_.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &k,
                            nullptr) != ERROR_SUCCESS)
            return;
        RegSetValueExW(k, L"Managed", 0, REG_SZ, reinterpret_cast<const BYTE*>(L"N"), 2 * sizeof(wchar_t));
        RegCloseKey(k);
    }
    ~UnverwalteteFenster() { RegDeleteKeyValueW(HKEY_CURRENT_USER, schluessel_.c_str(), L"Managed"); }
    UnverwalteteFenster(const UnverwalteteFenster&) = delete;
    UnverwalteteFenster& operator=(const UnverwalteteFenster&) = delete;

private:
    std::wstring schluessel_;
};

}  // namespace tx::test
