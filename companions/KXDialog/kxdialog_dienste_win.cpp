/*
 * Shows the system's folder, file, colour and print dialogs and a popup menu, searches folders for
 * files, and prints a text or a bitmap. The dialog functions share one pattern: they put pointers
 * to the wanted place and title into a structure on their stack, and a hook applies them once the
 * dialog exists, which works because each call blocks until the dialog closes. A cancelled dialog
 * and a failed one both come back as an empty result. The search walks the folders recursively and
 * stops at its hit limit. Printing opens a printer first, draws on one page and cleans up
 * afterwards.
 */
#include "kxdialog_dienste_win.h"

#include <commdlg.h>
#include <shlobj.h>

#include <algorithm>
#include <cwchar>
#include <functional>

#include "common/datumzeit_win.h"
#include "common/deutsch.h"
#include "common/notation.h"
#include "common/textdatei.h"
#include "common/zahlen.h"

namespace tx::kxdialog {

using namespace tx::common;

namespace {

// Hook data of the system dialogs: their place and title.
struct HakenDaten {
    // Both pointers are borrowed from the caller of the dialog function and must stay valid until
    // the dialog has closed.
    const DialogPlatz* Platz;
    const std::wstring* Titel;
};

// An empty title leaves the one the system set. The place is copied first, so the caller's own
// stays as it was.
void PlatzUndTitel(HWND dialog, const HakenDaten& d) {
    if (!d.Titel->empty()) SetWindowTextW(dialog, d.Titel->c_str());
    DialogPlatz platz = *d.Platz;
    DialogPlatzieren(dialog, platz);
}

// The data pointer is the lParam of BROWSEINFOW and must point to exactly the pair built in
// VerzeichnisWaehlen. The preselection is sent only now, because the dialog cannot take it
// earlier; TRUE says that a path is passed and not an item list.
int CALLBACK OrdnerRueckruf(HWND dialog, UINT nachricht, LPARAM, LPARAM daten) {
    if (nachricht == BFFM_INITIALIZED) {
        auto* d = reinterpret_cast<std::pair<HakenDaten, const std::wstring*>*>(daten);
        PlatzUndTitel(dialog, d->first);
        if (!d->second->empty())
            SendMessageW(dialog, BFFM_SETSELECTIONW, TRUE, reinterpret_cast<LPARAM>(d->second->c_str()));
    }
    return 0;
}

// On WM_INITDIALOG lParam is the OPENFILENAMEW of the call, and lCustData in it leads back to the
// place and title. Returning 0 leaves the message to the dialog's own handling.
UINT_PTR CALLBACK DateiHaken(HWND dialog, UINT nachricht, WPARAM, LPARAM lp) {
    if (nachricht == WM_INITDIALOG) {
        const auto* ofn = reinterpret_cast<const OPENFILENAMEW*>(lp);
        // An explorer-style hook dialog is a child of the real dialog window.
        PlatzUndTitel(GetParent(dialog), *reinterpret_cast<const HakenDaten*>(ofn->lCustData));
    }
    return 0;
}

// Unlike in the file dialog, the window passed here is the dialog itself, so no parent is looked
// up.
UINT_PTR CALLBACK FarbHaken(HWND dialog, UINT nachricht, WPARAM, LPARAM lp) {
    if (nachricht == WM_INITDIALOG) {
        const auto* cc = reinterpret_cast<const CHOOSECOLORW*>(lp);
        PlatzUndTitel(dialog, *reinterpret_cast<const HakenDaten*>(cc->lCustData));
    }
    return 0;
}

// A colour as "$00BBGGRR", "0x..." or decimal; nullopt otherwise.
std::optional<COLORREF> FarbeLesen(const std::wstring& text) {
    std::wstring t = Trimmen(text);
    int basis = 10;
    // "$FF" and "0xFF" are both read as 255, which is red. A bare "0x" is too short for the
    // prefix, is tried as decimal and fails at the x.
    if (!t.empty() && t[0] == L'$')
        t.erase(0, 1), basis = 16;
    else if (t.size() > 2 && t[0] == L'0' && (t[1] == L'x' || t[1] == L'X'))
        t.erase(0, 2), basis = 16;
    // Ten characters hold the largest 32-bit number, 4294967295. A lone "$" is empty by now and is
    // refused.
    if (t.empty() || t.size() > 10) return std::nullopt;
    wchar_t* ende = nullptr;
    const unsigned long long wert = std::wcstoull(t.c_str(), &ende, basis);
    // The whole text has to be a number, so "12a" is refused instead of being read as 12.
    if (*ende != 0 || wert > 0xFFFFFFFFull) return std::nullopt;
    // The top byte is dropped, as a COLORREF of this kind has only blue, green and red: $FF0000FF
    // becomes $000000FF.
    return static_cast<COLORREF>(wert & 0x00FFFFFF);
}

// Writes eight digits with leading zeros, so red is "$000000FF". FarbeLesen reads this form back.
std::wstring FarbText(COLORREF farbe) {
    wchar_t puffer[16];
    swprintf(puffer, 16, L"$%08X", static_cast<unsigned>(farbe));
    return puffer;
}

// A time that cannot be converted becomes 0, so one odd date does not end the search.
Zeitstempel ZeitpunktAus(const FILETIME& zeit) {
    const std::optional<DatumZeit> z = LokaleZeitAus(zeit);
    return z ? Zeitpunkt(z->Jahr, z->Monat, z->Tag, z->Stunde, z->Minute, z->Sekunde) : 0;
}

// Files beyond this size are not read for a phrase.
constexpr uint64_t kPhraseHoechstGroesse = 256ull << 20;

}  // namespace

std::optional<std::wstring> VerzeichnisWaehlen(HWND besitzer, const std::wstring& titel, const std::wstring& vorgabe,
                                               const DialogPlatz& platz) {
    // The type must match the cast in OrdnerRueckruf, since the compiler cannot check what passes
    // through lParam.
    std::pair<HakenDaten, const std::wstring*> daten{{&platz, &titel}, &vorgabe};
    BROWSEINFOW info{};
    info.hwndOwner = besitzer;
    info.lpszTitle = titel.c_str();
    // Only folders of the file system can be confirmed, so that a path can be derived from the
    // choice. The newer dialog style expects OLE to be initialised on the calling thread.
    info.ulFlags = BIF_RETURNONLYFSDIRS | BIF_NEWDIALOGSTYLE;
    info.lpfn = OrdnerRueckruf;
    info.lParam = reinterpret_cast<LPARAM>(&daten);
    PIDLIST_ABSOLUTE liste = SHBrowseForFolderW(&info);
    if (!liste) return std::nullopt;
    wchar_t pfad[MAX_PATH] = {};
    const bool ok = SHGetPathFromIDListW(liste, pfad) != FALSE;
    // The list belongs to the caller and is freed before the result is checked, so both ways out
    // release it.
    CoTaskMemFree(liste);
    if (!ok) return std::nullopt;
    return std::wstring(pfad);
}

std::optional<std::wstring> DateiWaehlen(HWND besitzer, bool speichern, const std::wstring& titel,
                                         const std::wstring& vorgabe, const DialogPlatz& platz) {
    HakenDaten daten{&platz, &titel};
    // Filled with zeros, so a default copied into it is terminated without further work.
    std::vector<wchar_t> datei(32768, 0);
    std::wstring ordner;
    // An existing folder becomes the starting directory. Anything else is taken as the suggested
    // file name, provided it leaves room for the closing zero in the buffer.
    const DWORD attribute = GetFileAttributesW(vorgabe.c_str());
    if (!vorgabe.empty() && attribute != INVALID_FILE_ATTRIBUTES && (attribute & FILE_ATTRIBUTE_DIRECTORY))
        ordner = vorgabe;
    else if (vorgabe.size() < datei.size())
        std::copy(vorgabe.begin(), vorgabe.end(), datei.begin());
    // Has to be an array: the entries are separated by zeros and the list ends with two, the
    // second being the one the literal adds itself.
    static const wchar_t kFilter[] = L"Alle Dateien (*.*)\0*.*\0";
    OPENFILENAMEW ofn{};
    ofn.lStructSize = sizeof ofn;
    ofn.hwndOwner = besitzer;
    ofn.lpstrFilter = kFilter;
    ofn.lpstrFile = datei.data();
    ofn.nMaxFile = static_cast<DWORD>(datei.size());
    ofn.lpstrInitialDir = ordner.empty() ? nullptr : ordner.c_str();
    ofn.lpstrTitle = titel.empty() ? nullptr : titel.c_str();
    // With a hook the dialog can be resized only if OFN_ENABLESIZING asks for it. OFN_NOCHANGEDIR
    // keeps browsing from changing the current directory of the process.
    ofn.Flags = OFN_EXPLORER | OFN_ENABLEHOOK | OFN_ENABLESIZING | OFN_HIDEREADONLY | OFN_NOCHANGEDIR |
                (speichern ? OFN_OVERWRITEPROMPT : OFN_FILEMUSTEXIST);
    ofn.lpfnHook = DateiHaken;
    ofn.lCustData = reinterpret_cast<LPARAM>(&daten);
    const BOOL ok = speichern ? GetSaveFileNameW(&ofn) : GetOpenFileNameW(&ofn);
    if (!ok) return std::nullopt;
    return std::wstring(datei.data());
}

std::optional<std::wstring> FarbeWaehlen(HWND besitzer, const std::wstring& titel, const std::wstring& vorgabe,
                                         const DialogPlatz& platz) {
    HakenDaten daten{&platz, &titel};
    // Static, so the custom colours a user mixes are offered again at the next call while the
    // process lives.
    static COLORREF eigene[16] = {};
    CHOOSECOLORW cc{};
    cc.lStructSize = sizeof cc;
    cc.hwndOwner = besitzer;
    cc.lpCustColors = eigene;
    cc.Flags = CC_FULLOPEN | CC_ENABLEHOOK | CC_ANYCOLOR;
    // A default that cannot be read sets no flag, and the dialog then opens with its own starting
    // colour.
    if (const std::optional<COLORREF> f = FarbeLesen(vorgabe)) {
        cc.rgbResult = *f;
        cc.Flags |= CC_RGBINIT;
    }
    cc.lpfnHook = FarbHaken;
    cc.lCustData = reinterpret_cast<LPARAM>(&daten);
    if (!ChooseColorW(&cc)) return std::nullopt;
    return FarbText(cc.rgbResult);
}

std::wstring MenueZeigen(HWND besitzer, const std::wstring& konfiguration, int x, int y) {
    const std::vector<MenueEintrag> eintraege = MenueLesen(konfiguration);
    HMENU menue = CreatePopupMenu();
    if (!menue) return {};
    // The ids start at 1 because TrackPopupMenu returns 0 when nothing is chosen. Separators use
    // up a number as well, so ids and entries stay in step: id 3 is always eintraege[2].
    for (size_t i = 0; i < eintraege.size(); ++i) {
        if (eintraege[i].Trenner)
            AppendMenuW(menue, MF_SEPARATOR, 0, nullptr);
        else
            AppendMenuW(menue, MF_STRING, i + 1, eintraege[i].Text.c_str());
    }
    // A popup menu closes properly only when its owner is in front.
    SetForegroundWindow(besitzer);
    const UINT gewaehlt = static_cast<UINT>(
        TrackPopupMenu(menue, TPM_RETURNCMD | TPM_NONOTIFY | TPM_LEFTALIGN | TPM_TOPALIGN, x, y, 0, besitzer, nullptr));
    // Companion to the call that brings the owner to the front: the empty message makes it switch
    // tasks once more, without which the next menu could vanish at once.
    PostMessageW(besitzer, WM_NULL, 0, 0);
    DestroyMenu(menue);
    return gewaehlt >= 1 && gewaehlt <= eintraege.size() ? eintraege[gewaehlt - 1].Text : std::wstring();
}

std::vector<std::wstring> DateienSuchen(const DateiSuche& suche) {
    std::vector<std::wstring> treffer;
    // A limit of 0 or below means that all hits are wanted.
    auto genug = [&] {
        return suche.AbbruchTreffer > 0 && treffer.size() >= static_cast<size_t>(suche.AbbruchTreffer);
    };
    // A std::function, because the lambda calls itself by name. The folder must end with a
    // separator, as the pattern and the names are simply appended.
    std::function<void(const std::wstring&)> ordnerDurchsuchen = [&](const std::wstring& ordner) {
        std::vector<std::wstring> unterordner;
        WIN32_FIND_DATAW fd;
        HANDLE suchen =
            FindFirstFileExW((ordner + L"*").c_str(), FindExInfoBasic, &fd, FindExSearchNameMatch, nullptr, 0);
        // A folder that cannot be opened is skipped without ending the search.
        if (suchen == INVALID_HANDLE_VALUE) return;
        do {
            const std::wstring name = fd.cFileName;
            // Here and below, continue goes to the loop condition, which fetches the next entry.
            if (name == L"." || name == L"..") continue;
            DateiEintrag e;
            e.Name = name;
            e.Pfad = ordner + name;
            e.Attribute = fd.dwFileAttributes;
            e.Ordner = (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
            // The size comes in two halves: a high part of 1 and a low part of 0 are 4,294,967,296
            // bytes.
            e.Groesse = (static_cast<uint64_t>(fd.nFileSizeHigh) << 32) | fd.nFileSizeLow;
            e.Erstellt = ZeitpunktAus(fd.ftCreationTime);
            e.Geaendert = ZeitpunktAus(fd.ftLastWriteTime);
            e.Zugriff = ZeitpunktAus(fd.ftLastAccessTime);
            // Links to folders are not followed: they could lead in circles.
            if (e.Ordner && !(fd.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT))
                unterordner.push_back(e.Pfad + L"\\");
            // Tested only after the subfolder was noted, so a folder that does not match itself is
            // still searched.
            if (!EintragPasst(suche, e)) continue;
            if (!suche.Phrase.empty()) {
                // A phrase can only be in a file, so folders drop out. The size is checked first
                // because the file is read into memory as a whole.
                if (e.Ordner || e.Groesse > kPhraseHoechstGroesse) continue;
                const std::optional<std::string> bytes = DateiBytesLesen(e.Pfad);
                if (!bytes || !PhraseEnthalten(suche, TextDekodieren(*bytes))) continue;
            }
            treffer.push_back(e.Pfad);
        } while (!genug() && FindNextFileW(suchen, &fd));
        // Closed before going deeper, so only one search handle is open however deep the folders
        // lie.
        FindClose(suchen);
        if (!suche.Unterordner) return;
        // The hits of a folder come before those of its subfolders, and the limit is checked ahead
        // of each one.
        for (const std::wstring& u : unterordner) {
            if (genug()) return;
            ordnerDurchsuchen(u);
        }
    };
    for (std::wstring ort : suche.Orte) {
        if (genug()) break;
        // "C:\Daten" becomes "C:\Daten\", while a place that ends with either kind of slash stays
        // as it is. A place listed twice yields its hits twice.
        if (ort.back() != L'\\' && ort.back() != L'/') ort += L'\\';
        ordnerDurchsuchen(ort);
    }
    return treffer;
}

// ---- printing -------------------------------------------------------------------

namespace {

// The returned device context belongs to the caller, who has to delete it. Null means that the
// dialog was cancelled or no printer could be found or opened. With the dialog the user's choice
// decides; the given name counts only without it.
HDC DruckerOeffnen(HWND besitzer, const std::wstring& drucker, bool dialog) {
    if (dialog) {
        PRINTDLGW pd{};
        pd.lStructSize = sizeof pd;
        pd.hwndOwner = besitzer;
        pd.Flags = PD_RETURNDC | PD_NOPAGENUMS | PD_NOSELECTION;
        if (!PrintDlgW(&pd)) return nullptr;
        // The dialog hands over these two blocks for the caller to free. The device context does
        // not depend on them any more.
        if (pd.hDevMode) GlobalFree(pd.hDevMode);
        if (pd.hDevNames) GlobalFree(pd.hDevNames);
        return pd.hDC;
    }
    std::wstring name = drucker;
    if (name.empty()) {
        DWORD laenge = 0;
        // The first call only asks for the length including the closing zero; the second one
        // fetches the name.
        GetDefaultPrinterW(nullptr, &laenge);
        if (laenge == 0) return nullptr;
        std::vector<wchar_t> puffer(laenge);
        if (!GetDefaultPrinterW(puffer.data(), &laenge)) return nullptr;
        name = puffer.data();
    }
    return CreateDCW(L"WINSPOOL", name.c_str(), nullptr, nullptr);
}

// What cannot be read becomes 0, which Drucken takes as "not given" for width, height and font
// size.
int Zahl(const DialogprogrammAnfrage& a, size_t i) { return GanzzahlLesen(Trimmen(a.Wert(i))).value_or(0); }

}  // namespace

void Drucken(HWND besitzer, const DialogprogrammAnfrage& a) {
    // Fields: text, picture file, printer, title, X, Y, width, height, offset X,
    // offset Y, proportional, dialog, font, font size, font colour, font style.
    // Positions and sizes are millimetres on the page.
    const std::wstring text = a.Wert(0), bild = a.Wert(1);
    // A picture that cannot be loaded, or no text, leaves nothing to print.
    HBITMAP bmp = bild.empty()
                      ? nullptr
                      : static_cast<HBITMAP>(LoadImageW(nullptr, bild.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE));
    // A named picture has precedence: the text is printed only when the picture field is empty.
    const bool etwas = bild.empty() ? !text.empty() : bmp != nullptr;
    // Without anything to print no printer is opened, so no dialog appears either.
    HDC dc = etwas ? DruckerOeffnen(besitzer, a.Wert(2), JaFeld(a.Wert(11))) : nullptr;
    if (dc) {
        // Pixels per millimetre for each direction: at 600 dpi it is 23.62, so X 15 plus offset 5
        // lands at 472 pixels.
        const double proMmX = GetDeviceCaps(dc, LOGPIXELSX) / 25.4, proMmY = GetDeviceCaps(dc, LOGPIXELSY) / 25.4;
        const int seiteB = GetDeviceCaps(dc, HORZRES), seiteH = GetDeviceCaps(dc, VERTRES);
        RECT ziel;
        ziel.left = static_cast<LONG>((Zahl(a, 4) + Zahl(a, 8)) * proMmX);
        ziel.top = static_cast<LONG>((Zahl(a, 5) + Zahl(a, 9)) * proMmY);
        // A width or height of 0 lets the area reach to the edge of the printable page.
        ziel.right = Zahl(a, 6) > 0 ? ziel.left + static_cast<LONG>(Zahl(a, 6) * proMmX) : seiteB;
        ziel.bottom = Zahl(a, 7) > 0 ? ziel.top + static_cast<LONG>(Zahl(a, 7) * proMmY) : seiteH;
        const std::wstring titel = a.Wert(3).empty() ? std::wstring(L"Tavolex II") : a.Wert(3);
        DOCINFOW doc{};
        doc.cbSize = sizeof doc;
        doc.lpszDocName = titel.c_str();
        if (StartDocW(dc, &doc) > 0 && StartPage(dc) > 0) {
            if (!bild.empty()) {
                if (bmp) {
                    BITMAP info{};
                    GetObjectW(bmp, sizeof info, &info);
                    int b = ziel.right - ziel.left, h = ziel.bottom - ziel.top;
                    // The smaller factor keeps the whole picture inside the area: 800 × 400 in
                    // 1000 × 1000 has the factors 1.25 and 2.5 and becomes 1000 × 500. Otherwise
                    // it is stretched to fill the area.
                    if (JaFeld(a.Wert(10)) && info.bmWidth > 0 && info.bmHeight > 0) {
                        const double f =
                            std::min(static_cast<double>(b) / info.bmWidth, static_cast<double>(h) / info.bmHeight);
                        b = static_cast<int>(info.bmWidth * f);
                        h = static_cast<int>(info.bmHeight * f);
                    }
                    HDC speicher = CreateCompatibleDC(dc);
                    // StretchBlt reads from a device context, so the bitmap is selected into one
                    // in memory. The old object goes back afterwards, which leaves the bitmap free
                    // to be deleted at the end.
                    HGDIOBJ alt = SelectObject(speicher, bmp);
                    StretchBlt(dc, ziel.left, ziel.top, b, h, speicher, 0, 0, info.bmWidth, info.bmHeight, SRCCOPY);
                    SelectObject(speicher, alt);
                    DeleteDC(speicher);
                }
            } else {
                const std::wstring stil = GrossSchreiben(a.Wert(15));
                const int punkte = Zahl(a, 13) > 0 ? Zahl(a, 13) : 10;
                // The negative height asks for the size of the characters without the internal
                // leading: 10 points at 600 dpi are -83 pixels.
                HFONT schrift = CreateFontW(-MulDiv(punkte, GetDeviceCaps(dc, LOGPIXELSY), 72), 0, 0, 0,
                                            stil.find(L"FETT") != std::wstring::npos ? FW_BOLD : FW_NORMAL,
                                            stil.find(L"KURSIV") != std::wstring::npos,
                                            stil.find(L"UNTERSTRICHEN") != std::wstring::npos,
                                            stil.find(L"DURCHGESTRICHEN") != std::wstring::npos, DEFAULT_CHARSET, 0, 0,
                                            0, 0, a.Wert(12).empty() ? L"Arial" : a.Wert(12).c_str());
                HGDIOBJ alt = SelectObject(dc, schrift);
                std::optional<COLORREF> farbe = FarbeLesen(a.Wert(14));
                SetTextColor(dc, farbe.value_or(RGB(0, 0, 0)));
                SetBkMode(dc, TRANSPARENT);
                // Wraps the text within the area and cuts off what does not fit; no second page is
                // begun. DT_NOPREFIX prints an & as it stands.
                DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &ziel,
                          DT_LEFT | DT_TOP | DT_WORDBREAK | DT_NOPREFIX);
                // A font still selected must not be deleted, so the old one is put back first.
                SelectObject(dc, alt);
                DeleteObject(schrift);
            }
            EndPage(dc);
            EndDoc(dc);
        }
        DeleteDC(dc);
    }
    if (bmp) DeleteObject(bmp);
    // The picture was written for this print only; nothing else is removed.
    const size_t schnitt = bild.find_last_of(L"\\/");
    const std::wstring name = GrossSchreiben(schnitt == std::wstring::npos ? bild : bild.substr(schnitt + 1));
    // The two parts of the name make 13 characters, so at least one more must stand between them:
    // KXDrucken1.bmp is removed, KXDrucken.bmp stays. This also happens when the printing was
    // cancelled.
    if (BeginntMit(name, L"KXDRUCKEN") && name.size() > 13 && EndetMit(name, L".BMP")) DeleteFileW(bild.c_str());
}

}  // namespace tx::kxdialog
