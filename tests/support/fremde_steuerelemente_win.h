// Reading the list views and tree views of another process: their item structures and text buffers
// must lie in that process, so they are placed there with VirtualAllocEx and copied back.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <string>
#include <vector>

namespace tx::test {

// Memory in the process of a window, freed with the object.
class FremderPuffer {
public:
    FremderPuffer(HWND fenster, std::size_t groesse) : groesse_(groesse) {
        DWORD pid = 0;
        GetWindowThreadProcessId(fenster, &pid);
        prozess_ = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, pid);
        if (prozess_) adresse_ = VirtualAllocEx(prozess_, nullptr, groesse, MEM_COMMIT, PAGE_READWRITE);
    }
    ~FremderPuffer() {
        if (adresse_) VirtualFreeEx(prozess_, adresse_, 0, MEM_RELEASE);
        if (prozess_) CloseHandle(prozess_);
    }
    FremderPuffer(const FremderPuffer&) = delete;
    FremderPuffer& operator=(const FremderPuffer&) = delete;

    bool Ok() const { return adresse_ != nullptr; }
    void* Adresse() const { return adresse_; }
    bool Schreiben(const void* daten, std::size_t n, std::size_t ab = 0) {
        SIZE_T geschrieben = 0;
        return WriteProcessMemory(prozess_, static_cast<char*>(adresse_) + ab, daten, n, &geschrieben) &&
               geschrieben == n;
    }
    bool Lesen(void* daten, std::size_t n, std::size_t ab = 0) const {
        SIZE_T gelesen = 0;
        return ReadProcessMemory(prozess_, static_cast<char*>(adresse_) + ab, daten, n, &gelesen) && gelesen == n;
    }

private:
    HANDLE prozess_ = nullptr;
    void* adresse_ = nullptr;
    std::size_t groesse_;
};

// The text of a cell of a list view in report mode.
inline std::wstring ListViewZelle(HWND liste, int zeile, int spalte) {
    constexpr int kZeichen = 1024;
    FremderPuffer p(liste, sizeof(LVITEMW) + kZeichen * sizeof(wchar_t));
    if (!p.Ok()) return L"?";
    LVITEMW item{};
    item.iSubItem = spalte;
    item.cchTextMax = kZeichen;
    item.pszText = reinterpret_cast<wchar_t*>(static_cast<char*>(p.Adresse()) + sizeof(LVITEMW));
    p.Schreiben(&item, sizeof item);
    DWORD_PTR n = 0;
    SendMessageTimeoutW(liste, LVM_GETITEMTEXTW, static_cast<WPARAM>(zeile), reinterpret_cast<LPARAM>(p.Adresse()),
                        SMTO_BLOCK, 5000, &n);
    std::wstring text(kZeichen, L'\0');
    p.Lesen(text.data(), kZeichen * sizeof(wchar_t), sizeof(LVITEMW));
    text.resize(wcsnlen(text.c_str(), text.size()));
    return text;
}

// The texts of every node of a tree view in index order (each node, its descendants, its next sibling),
// and which one is selected (-1: none).
inline std::vector<std::wstring> TreeViewTexte(HWND baum, int* ausgewaehlt = nullptr) {
    constexpr int kZeichen = 1024;
    FremderPuffer p(baum, sizeof(TVITEMW) + kZeichen * sizeof(wchar_t));
    std::vector<std::wstring> texte;
    if (!p.Ok()) return texte;
    auto naechster = [baum](HTREEITEM k, UINT art) {
        DWORD_PTR r = 0;
        SendMessageTimeoutW(baum, TVM_GETNEXTITEM, art, reinterpret_cast<LPARAM>(k), SMTO_BLOCK, 5000, &r);
        return reinterpret_cast<HTREEITEM>(r);
    };
    const HTREEITEM auswahl = naechster(nullptr, TVGN_CARET);
    if (ausgewaehlt) *ausgewaehlt = -1;
    std::vector<HTREEITEM> stapel;
    for (HTREEITEM k = naechster(nullptr, TVGN_ROOT); k || !stapel.empty();) {
        if (!k) {
            k = naechster(stapel.back(), TVGN_NEXT);
            stapel.pop_back();
            continue;
        }
        TVITEMW item{};
        item.mask = TVIF_TEXT;
        item.hItem = k;
        item.cchTextMax = kZeichen;
        item.pszText = reinterpret_cast<wchar_t*>(static_cast<char*>(p.Adresse()) + sizeof(TVITEMW));
        p.Schreiben(&item, sizeof item);
        SendMessageTimeoutW(baum, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(p.Adresse()), SMTO_BLOCK, 5000, nullptr);
        std::wstring text(kZeichen, L'\0');
        p.Lesen(text.data(), kZeichen * sizeof(wchar_t), sizeof(TVITEMW));
        text.resize(wcsnlen(text.c_str(), text.size()));
        if (ausgewaehlt && k == auswahl) *ausgewaehlt = static_cast<int>(texte.size());
        texte.push_back(text);
        if (HTREEITEM kind = naechster(k, TVGN_CHILD)) {
            stapel.push_back(k);
            k = kind;
        } else {
            k = naechster(k, TVGN_NEXT);
        }
    }
    return texte;
}

}  // namespace tx::test
