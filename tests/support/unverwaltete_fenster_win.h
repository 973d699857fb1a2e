// Under Wine without a window manager, hiding a top-level window that Wine hands to the X server as a
// managed window waits about two seconds for a window manager's answer. Wine's per-program setting
// "Managed" says whether a program's windows are managed ("Y") or not ("N"); the program reads it when
// it starts, so it applies to programs started while such an object lives.
#pragma once

#include <windows.h>

#include <string>

namespace tx::test {

class FensterVerwaltung {
public:
    // `exe`: the program's file name, e.g. L"Tavolex_II.exe".
    FensterVerwaltung(const std::wstring& exe, bool verwaltet)
        : schluessel_(L"Software\\Wine\\AppDefaults\\" + exe + L"\\X11 Driver") {
        HKEY k = nullptr;
        if (RegCreateKeyExW(HKEY_CURRENT_USER, schluessel_.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &k,
                            nullptr) != ERROR_SUCCESS)
            return;
        RegSetValueExW(k, L"Managed", 0, REG_SZ, reinterpret_cast<const BYTE*>(verwaltet ? L"Y" : L"N"),
                       2 * sizeof(wchar_t));
        RegCloseKey(k);
    }
    ~FensterVerwaltung() { RegDeleteKeyValueW(HKEY_CURRENT_USER, schluessel_.c_str(), L"Managed"); }
    FensterVerwaltung(const FensterVerwaltung&) = delete;
    FensterVerwaltung& operator=(const FensterVerwaltung&) = delete;

private:
    std::wstring schluessel_;
};

// The program's windows unmanaged: no hide waits for a window manager.
class UnverwalteteFenster : public FensterVerwaltung {
public:
    explicit UnverwalteteFenster(const std::wstring& exe) : FensterVerwaltung(exe, false) {}
};

}  // namespace tx::test
