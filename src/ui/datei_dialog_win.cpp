/*
 * Fills one OPENFILENAMEW from the request and runs the open or save dialog on it at most twice:
 * first with the proposed name, then with an empty one if Windows refused the first. The structure
 * only points at the filter text, the path buffer and the request's strings, so all of them must
 * live until the dialog returns.
 */
#include "ui/datei_dialog_win.h"

#include <algorithm>

namespace tx::ui {

std::optional<DateiDialogErgebnis> DateiDialogZeigen(const DateiDialogAnfrage& anfrage) {
    const std::wstring filter = DateiFilterText(anfrage.Filter);
    std::vector<wchar_t> puffer(kDateiDialogPfadLaenge, L'\0');
    OPENFILENAMEW ofn{};
    ofn.lStructSize = sizeof(ofn);
    ofn.hwndOwner = anfrage.Besitzer;
    ofn.lpstrFilter = filter.empty() ? nullptr : filter.c_str();
    ofn.nFilterIndex = 1;
    ofn.nMaxFile = static_cast<DWORD>(puffer.size());
    ofn.lpstrInitialDir = anfrage.Ordner.empty() ? nullptr : anfrage.Ordner.c_str();
    ofn.lpstrTitle = anfrage.Titel.empty() ? nullptr : anfrage.Titel.c_str();
    ofn.lpstrDefExt = anfrage.StandardEndung.empty() ? nullptr : anfrage.StandardEndung.c_str();
    ofn.Flags = anfrage.Optionen | (anfrage.Hook ? OFN_ENABLEHOOK : 0);
    ofn.lpfnHook = anfrage.Hook;
    // A name longer than any path is not cut to a different one: the dialog starts empty instead.
    const std::wstring& name = anfrage.Name.size() < puffer.size() ? anfrage.Name : std::wstring();
    for (const std::wstring& anfang : {name, std::wstring()}) {
        // Clears what a refused first try left behind; the name copied in is shorter than the
        // buffer, so a NUL still follows it.
        std::fill(puffer.begin(), puffer.end(), L'\0');
        std::copy(anfang.begin(), anfang.end(), puffer.begin());
        ofn.lpstrFile = puffer.data();
        if (anfrage.Speichern ? GetSaveFileNameW(&ofn) : GetOpenFileNameW(&ofn)) {
            DateiDialogErgebnis e;
            e.Pfad = puffer.data();
            e.FilterNummer = static_cast<int>(ofn.nFilterIndex);
            // The offset is that of the first character after the dot: 5 for C:\a.txt, where index
            // 4 holds the dot.
            e.MitEndung = ofn.nFileExtension > 0 && ofn.nFileExtension <= e.Pfad.size() &&
                          e.Pfad[ofn.nFileExtension - 1] == L'.';
            return e;
        }
        // Cancelled, or failed for another reason than the name proposed.
        if (anfang.empty() || CommDlgExtendedError() != FNERR_INVALIDFILENAME) return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace tx::ui
