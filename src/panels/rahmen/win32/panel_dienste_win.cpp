/*
 * Translates the panels' font record to and from the font dialog's, and lists printer names by
 * asking the spooler twice, first for the size, then for the data.
 */
#include "panels/rahmen/win32/panel_dienste_win.h"

#include <winspool.h>

#include "ui/font_dialog_win.h"

namespace tx::panels {

std::optional<PanelSchrift> SchriftDialog(HWND besitzer, const PanelSchrift& vorgabe) {
    const auto f = ui::SchriftDialogZeigen(besitzer, {vorgabe.Name, vorgabe.Groesse, vorgabe.Farbe, vorgabe.Fett,
                                                      vorgabe.Kursiv, vorgabe.Unterstrichen, vorgabe.Durchgestrichen});
    if (!f) return std::nullopt;
    return PanelSchrift{f->Name, f->Groesse, f->Farbe, f->Fett, f->Kursiv, f->Unterstrichen, f->Durchgestrichen};
}

std::vector<std::wstring> InstallierteDrucker() {
    std::vector<std::wstring> namen;
    DWORD bytes = 0, anzahl = 0;
    const DWORD arten = PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS;
    // Without a buffer this call fails as intended, but leaves the needed size in bytes.
    EnumPrintersW(arten, nullptr, 4, nullptr, 0, &bytes, &anzahl);
    if (bytes == 0) return namen;
    std::vector<BYTE> puffer(bytes);
    // If the list has outgrown the buffer since the first call, the result is empty, not partial.
    if (!EnumPrintersW(arten, nullptr, 4, puffer.data(), bytes, &bytes, &anzahl)) return namen;
    const auto* info = reinterpret_cast<const PRINTER_INFO_4W*>(puffer.data());
    // The names point into puffer, so each is copied before it goes.
    for (DWORD i = 0; i < anzahl; ++i)
        if (info[i].pPrinterName) namen.emplace_back(info[i].pPrinterName);
    return namen;
}

}  // namespace tx::panels
