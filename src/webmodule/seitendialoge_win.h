#pragma once
// The dialogs a macro opens for a page: Save As, Find, Print, Page Setup and the print preview. Each
// is modal to the main window; the page is looked up again after every wait, since a request of the
// macro may close it meanwhile. Failures are not reported: the macro has had its reply already.

#include <winsock2.h>
#include <windows.h>

#include <functional>
#include <string>

namespace tx::webmodule {

class Seite;

// The page settings of Page Setup, used by every print: margins in 1/100 mm and the printer with its
// paper as the dialogs return them.
class DruckEinrichtung {
public:
    DruckEinrichtung() = default;
    ~DruckEinrichtung();
    DruckEinrichtung(const DruckEinrichtung&) = delete;
    DruckEinrichtung& operator=(const DruckEinrichtung&) = delete;

    RECT raender{2000, 2000, 2000, 2000};
    HGLOBAL devMode = nullptr;
    HGLOBAL devNames = nullptr;
};

// The page of the dialog, or nullptr once it is gone.
using SeitenSuche = std::function<Seite*()>;

// Shows the dialog a command names ("Web_Speichern_Dialog", "Web_Suchen_Dialog", "Web_Drucken_Dialog",
// "Web_Seiten_Dialog", "Web_DruckVorschau") for the page, owned by `eigner`.
void SeitenDialogZeigen(HWND eigner, const SeitenSuche& seite, const std::wstring& befehl,
                        DruckEinrichtung& einrichtung);

// Closes the dialogs of this thread that SeitenDialogZeigen opened, as Cancel does (the module ends).
void SeitenDialogeSchliessen();

inline constexpr wchar_t kVorschauKlasse[] = L"TformDruckvorschau";
inline constexpr wchar_t kVorschauTitel[] = L"Druckvorschau";

}  // namespace tx::webmodule
