/*
 * Runs the page dialogs a macro asks for, chosen by command name in SeitenDialogZeigen. Printing
 * and the preview share one path: GanzeSeiteAufnehmen renders the page to a single bitmap, Planen
 * cuts it into strips that fit the sheet inside the margins, and SeiteZeichnen draws one strip
 * with its title and page count. The caller's DruckEinrichtung carries margins and printer from
 * one dialog to the next. Find runs a message loop of its own around the system's modeless dialog.
 */
#include "webmodule/seitendialoge_win.h"

#include <commdlg.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "common/utf8.h"
#include "ui/datei_dialog_win.h"
#include "ui/form_win.h"
#include "ui/message_box_win.h"
#include "webmodule/engine/bildpost.h"
#include "webmodule/engine/seite_win.h"
#include "webmodule/web_befehle.h"

namespace tx::webmodule {

// The handles come from the system's print dialogs, which leave freeing them to the caller. The
// class cannot be copied, so each handle is freed once.
DruckEinrichtung::~DruckEinrichtung() {
    if (devMode) GlobalFree(devMode);
    if (devNames) GlobalFree(devNames);
}

namespace {

// ---- Save As -------------------------------------------------------------------------------------

bool DateiSchreiben(const std::wstring& datei, const std::string& bytes) {
    HANDLE h = CreateFileW(datei.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return false;
    DWORD geschrieben = 0;
    // The byte count is compared too, because a write that reports success must also have stored
    // the whole content.
    const bool ok = WriteFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &geschrieben, nullptr) &&
                    geschrieben == bytes.size();
    CloseHandle(h);
    // A partly written file is removed, so that no truncated page stays behind under the chosen
    // name.
    if (!ok) DeleteFileW(datei.c_str());
    return ok;
}

void Speichern(HWND eigner, const SeitenSuche& suche) {
    Seite* seite = suche();
    if (!seite) return;
    ui::DateiDialogAnfrage a;
    a.Besitzer = eigner;
    a.Speichern = true;
    a.Titel = L"Webseite speichern";
    a.Filter = {{L"Webarchiv, einzelne Datei (*.mht)", L"*.mht"}, {L"Webseite, nur HTML (*.htm;*.html)", L"*.htm;*.html"}};
    // A very long title makes a shorter proposal.
    a.Name = DateinameAusTitel(seite->Titel()).substr(0, MAX_PATH * 4 - 1);
    a.Optionen = OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
    const auto gewaehlt = ui::DateiDialogZeigen(a);
    if (!gewaehlt) return;
    // Filter numbers count from 1, so 2 is the HTML entry of the list above.
    const bool nurHtml = gewaehlt->FilterNummer == 2;
    std::wstring pfad = gewaehlt->Pfad;
    // The type chosen gives a name without an extension its own.
    if (!gewaehlt->MitEndung) pfad += nurHtml ? L".html" : L".mht";
    seite = suche();
    if (!seite) return;
    std::optional<std::string> inhalt;
    if (nurHtml) {
        // outerHTML leaves out the doctype, and without it a browser would show the saved page in
        // quirks mode. It is therefore serialized separately and put in front.
        const auto html = seite->Auswerten(seite->ObersteDokument(),
                                           "(document.doctype ? new XMLSerializer().serializeToString(document.doctype)"
                                           " + '\\n' : '') + document.documentElement.outerHTML");
        if (html) inhalt = common::Utf8Kodieren(html->AlsWText());
    } else {
        inhalt = seite->Mhtml();
    }
    // Without content from the page nothing is written, so an existing file under that name stays
    // as it is.
    if (inhalt) DateiSchreiben(pfad, *inhalt);
}

// ---- Find ----------------------------------------------------------------------------------------

const UINT kSuchMeldung = RegisterWindowMessageW(FINDMSGSTRINGW);
// The find dialog reports under a message number that is registered at run time, so it cannot be a
// case label; 0 means the registration failed.
constexpr wchar_t kSuchEignerKlasse[] = L"TKXSuchEigner";

// State of one open find dialog. The dialog works on fr and text by address, and lCustData points
// back to this object, so it must neither move nor end before the dialog does.
struct Suche {
    FINDREPLACEW fr{};
    wchar_t text[256] = {};
    SeitenSuche seite;
    HWND dialog = nullptr;

    void Weiter() {
        Seite* s = seite();
        if (!s) {
            // The page is gone. Destroying the dialog ends the loop in Suchen, which tests the
            // window itself as well as the stored handle.
            if (dialog) DestroyWindow(dialog);
            return;
        }
        // window.find takes the text, match case, backwards, wrap around, whole word, search in
        // frames and show dialog. Wrapping is off, so a search that reaches the end of the page
        // reports no hit. A missing FR_DOWN means backwards.
        const auto treffer = s->Aufrufen(
            s->ObersteDokument(),
            "function (t, gross, zurueck, wort) { return window.find(t, gross, zurueck, false, wort, true, false); }",
            {std::wstring(text), (fr.Flags & FR_MATCHCASE) != 0, (fr.Flags & FR_DOWN) == 0,
             (fr.Flags & FR_WHOLEWORD) != 0});
        // An empty result means that the call itself failed; only a definite false is reported as
        // no hit.
        if (treffer && !treffer->AlsBool() && dialog)
            ui::PlatformMessageBox(dialog, L"Suche beendet. Kein Treffer.", L"Suchen", MB_OK | MB_ICONINFORMATION);
    }
};

LRESULT CALLBACK SuchEignerProc(HWND h, UINT m, WPARAM wp, LPARAM lp) {
    // A failed registration leaves 0, which is also WM_NULL. Without the second test such a
    // message would have its lp read as a pointer.
    if (m == kSuchMeldung && kSuchMeldung != 0) {
        auto* fr = reinterpret_cast<FINDREPLACEW*>(lp);
        auto* suche = reinterpret_cast<Suche*>(fr->lCustData);
        // The dialog is closing and its handle is about to become invalid. Clearing it ends the
        // loop in Suchen.
        if (fr->Flags & FR_DIALOGTERM)
            suche->dialog = nullptr;
        else if (fr->Flags & FR_FINDNEXT)
            suche->Weiter();
        return 0;
    }
    return DefWindowProcW(h, m, wp, lp);
}

void Suchen(HWND eigner, const SeitenSuche& seite) {
    if (!seite()) return;
    WNDCLASSW wc{};
    wc.lpfnWndProc = SuchEignerProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = kSuchEignerKlasse;
    RegisterClassW(&wc);  // a second registration fails harmlessly
    // The dialog reports to a window of its own, owned by the main window.
    HWND empfaenger = CreateWindowExW(0, kSuchEignerKlasse, L"", WS_POPUP, 0, 0, 0, 0, eigner, nullptr,
                                      GetModuleHandleW(nullptr), nullptr);
    if (!empfaenger) return;
    // Lives on the heap until this function returns, after both the dialog and its receiver are
    // destroyed, so no notification can reach a dead object.
    auto suche = std::make_unique<Suche>();
    suche->seite = seite;
    suche->fr.lStructSize = sizeof suche->fr;
    suche->fr.hwndOwner = empfaenger;
    suche->fr.lpstrFindWhat = suche->text;
    suche->fr.wFindWhatLen = static_cast<WORD>(std::size(suche->text));
    suche->fr.Flags = FR_DOWN;
    suche->fr.lCustData = reinterpret_cast<LPARAM>(suche.get());
    suche->dialog = FindTextW(&suche->fr);
    if (!suche->dialog) {
        DestroyWindow(empfaenger);
        return;
    }
    // Modal: the main window takes no input while the dialog is open; requests still run.
    const bool warAn = eigner && IsWindowEnabled(eigner);
    // An owner that was disabled before, say by an outer modal dialog, is left alone here and is
    // not enabled at the end either.
    if (warAn) EnableWindow(eigner, FALSE);
    MSG msg;
    bool quit = false;
    int quitCode = 0;
    // Ends when FR_DIALOGTERM has cleared the handle, or when the window was destroyed without
    // that notice.
    while (suche->dialog && IsWindow(suche->dialog)) {
        const BOOL got = GetMessageW(&msg, nullptr, 0, 0);
        // GetMessageW returns 0 for WM_QUIT and -1 for an error. Both leave the loop, but only the
        // quit is passed on below.
        if (got == 0 || got == -1) {
            quit = got == 0;
            quitCode = static_cast<int>(msg.wParam);
            break;
        }
        if (!ui::FilterMessage(msg)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }
    // The owner is enabled before the remaining windows go, because a disabled window cannot take
    // over the activation. It may itself have been destroyed while the loop ran.
    if (warAn && IsWindow(eigner)) EnableWindow(eigner, TRUE);
    if (suche->dialog && IsWindow(suche->dialog)) DestroyWindow(suche->dialog);
    DestroyWindow(empfaenger);
    // This loop took WM_QUIT out of the queue, so it is posted again with its exit code for the
    // loop outside.
    if (quit) PostQuitMessage(quitCode);
}

// ---- Page Setup ----------------------------------------------------------------------------------

void Einrichten(HWND eigner, DruckEinrichtung& e) {
    PAGESETUPDLGW p{};
    p.lStructSize = sizeof p;
    p.hwndOwner = eigner;
    p.hDevMode = e.devMode;
    p.hDevNames = e.devNames;
    // Margins go in and come back in 1/100 mm, so 2000 is 20 mm. PSD_MARGINS makes the dialog
    // start with the stored margins instead of its own defaults.
    p.Flags = PSD_INHUNDREDTHSOFMILLIMETERS | PSD_MARGINS;
    p.rtMargin = e.raender;
    const bool ok = PageSetupDlgW(&p);
    // The dialog may hand back new handles either way; they are ours now.
    e.devMode = p.hDevMode;
    e.devNames = p.hDevNames;
    // Cancel leaves the stored margins untouched.
    if (ok) e.raender = p.rtMargin;
}

// ---- the printed pages ---------------------------------------------------------------------------

// A sheet in device pixels: the whole paper, the printable part's offset on it, pixels per mm.
struct Blatt {
    int breite = 0, hoehe = 0;
    int versatzX = 0, versatzY = 0;
    double proMmX = 1, proMmY = 1;
};

Blatt BlattVon(HDC dc) {
    Blatt b;
    b.breite = GetDeviceCaps(dc, PHYSICALWIDTH);
    b.hoehe = GetDeviceCaps(dc, PHYSICALHEIGHT);
    b.versatzX = GetDeviceCaps(dc, PHYSICALOFFSETX);
    b.versatzY = GetDeviceCaps(dc, PHYSICALOFFSETY);
    // LOGPIXELS counts pixels per inch of 25.4 mm: 600 dpi give about 23.62 pixels per mm.
    b.proMmX = GetDeviceCaps(dc, LOGPIXELSX) / 25.4;
    b.proMmY = GetDeviceCaps(dc, LOGPIXELSY) / 25.4;
    // A device without physical paper reports no paper size. Its drawing area then counts as the
    // whole sheet, with no offset.
    if (b.breite <= 0 || b.hoehe <= 0) {
        b.breite = GetDeviceCaps(dc, HORZRES);
        b.hoehe = GetDeviceCaps(dc, VERTRES);
        b.versatzX = b.versatzY = 0;
    }
    return b;
}

// The page's whole rendering, at its CSS size.
std::optional<BgrxBild> GanzeSeiteAufnehmen(Seite& seite) {
    // One picture of the whole page at scale 1; Planen later stretches it to the width of the
    // sheet. The result is empty when either the rendering or its decoding fails.
    const auto jpeg = seite.GanzeSeite(1, "jpeg");
    if (!jpeg) return std::nullopt;
    auto bild = JpegZuBgrx(reinterpret_cast<const uint8_t*>(jpeg->data()), jpeg->size());
    if (!bild || bild->breite <= 0 || bild->hoehe <= 0) return std::nullopt;
    return bild;
}

// Where the rendering goes on a sheet: the part inside the margins, the rendering's scale and its strips.
struct DruckPlan {
    RECT inhalt{};  // sheet coordinates
    double skala = 1;
    std::vector<DruckStreifen> streifen;
};

// Fits the picture's width between the margins and derives how many of its rows go on one sheet.
// Example: A4 at 600 dpi is 4961 by 7016 pixels, and margins of 2000 take 472 on each side,
// leaving 4017 by 6072. A picture 1000 wide gets scale 4.017, so a sheet holds up to 1511 of its
// rows.
DruckPlan Planen(const Blatt& b, const RECT& raender, const BgrxBild& bild) {
    DruckPlan p;
    p.inhalt = {static_cast<LONG>(raender.left / 100.0 * b.proMmX), static_cast<LONG>(raender.top / 100.0 * b.proMmY),
                b.breite - static_cast<LONG>(raender.right / 100.0 * b.proMmX),
                b.hoehe - static_cast<LONG>(raender.bottom / 100.0 * b.proMmY)};
    // Margins that leave less than a quarter of the sheet's width or height are replaced by a
    // tenth of the sheet on each side. This also keeps the scale from becoming zero or negative.
    if (p.inhalt.right - p.inhalt.left < b.breite / 4 || p.inhalt.bottom - p.inhalt.top < b.hoehe / 4)
        p.inhalt = {b.breite / 10, b.hoehe / 10, b.breite - b.breite / 10, b.hoehe - b.hoehe / 10};
    p.skala = static_cast<double>(p.inhalt.right - p.inhalt.left) / bild.breite;
    // A very narrow picture gets a large scale, and the division could then round down to 0 rows;
    // each strip keeps at least one.
    const int seitenHoehe = std::max(1, static_cast<int>((p.inhalt.bottom - p.inhalt.top) / p.skala));
    p.streifen = DruckSeitenTeilen(bild.hoehe, seitenHoehe);
    return p;
}

// Draws page `index` of the plan, with the title above and the page count below. `x0`, `y0`: where the
// sheet's corner is in the DC.
void SeiteZeichnen(HDC dc, const Blatt& b, int x0, int y0, const DruckPlan& p, const BgrxBild& bild, size_t index,
                   const std::wstring& titel) {
    const DruckStreifen& s = p.streifen[index];
    const int links = x0 + p.inhalt.left, oben = y0 + p.inhalt.top;
    if (s.hoehe > 0) {
        BITMAPINFO bi{};
        bi.bmiHeader.biSize = sizeof bi.bmiHeader;
        bi.bmiHeader.biWidth = bild.breite;
        // A negative height marks the rows as running from top to bottom. A positive one would
        // draw the strip upside down.
        bi.bmiHeader.biHeight = -s.hoehe;
        bi.bmiHeader.biPlanes = 1;
        bi.bmiHeader.biBitCount = 32;
        bi.bmiHeader.biCompression = BI_RGB;
        // HALFTONE averages pixels when shrinking, which keeps small text readable in the preview.
        // GDI requires the brush origin to be set after choosing this mode.
        SetStretchBltMode(dc, HALFTONE);
        SetBrushOrgEx(dc, 0, 0, nullptr);
        // The source pointer already stands on the strip's first row, so the header describes this
        // strip alone and the source offset is 0.
        StretchDIBits(dc, links, oben, static_cast<int>(bild.breite * p.skala), static_cast<int>(s.hoehe * p.skala), 0,
                      0, bild.breite, s.hoehe, bild.pixel.data() + static_cast<size_t>(s.oben) * bild.breite, &bi,
                      DIB_RGB_COLORS, SRCCOPY);
    }
    // Text is 3.5 mm high but at least 6 pixels: 82 pixels at 600 dpi. Title and page count are
    // drawn in the margins, reaching two text heights away from the content.
    const int schrift = std::max(6, static_cast<int>(3.5 * b.proMmY));
    HFONT font = CreateFontW(-schrift, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                             CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, L"Arial");
    HGDIOBJ alt = SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(0, 0, 0));
    RECT kopf{links, oben - schrift * 2, x0 + p.inhalt.right, oben - schrift / 2};
    // DT_NOPREFIX keeps an & in the title from being taken as a shortcut mark.
    DrawTextW(dc, titel.c_str(), -1, &kopf, DT_LEFT | DT_BOTTOM | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX);
    const std::wstring zaehler = SeitenZaehler(static_cast<int>(index) + 1, static_cast<int>(p.streifen.size()));
    RECT fuss{links, y0 + p.inhalt.bottom + schrift / 2, x0 + p.inhalt.right, y0 + p.inhalt.bottom + schrift * 2};
    DrawTextW(dc, zaehler.c_str(), -1, &fuss, DT_CENTER | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
    // The old font goes back first, because a font must not be deleted while it is selected in a
    // DC.
    SelectObject(dc, alt);
    DeleteObject(font);
}

// Asks for the printer and prints the page in portrait; false when nothing was printed.
bool Drucken(HWND eigner, const SeitenSuche& suche, DruckEinrichtung& e) {
    // The dialog is to open in portrait even if the stored printer settings say otherwise.
    if (e.devMode)
        if (auto* dm = static_cast<DEVMODEW*>(GlobalLock(e.devMode))) {
            dm->dmOrientation = DMORIENT_PORTRAIT;
            dm->dmFields |= DM_ORIENTATION;
            GlobalUnlock(e.devMode);
        }
    PRINTDLGW pd{};
    pd.lStructSize = sizeof pd;
    pd.hwndOwner = eigner;
    pd.hDevMode = e.devMode;
    pd.hDevNames = e.devNames;
    pd.Flags = PD_RETURNDC | PD_NOSELECTION | PD_NOPAGENUMS | PD_USEDEVMODECOPIESANDCOLLATE;
    const bool ok = PrintDlgW(&pd);
    // Stored even after Cancel, since the dialog may have replaced the handles and the old values
    // would then be stale.
    e.devMode = pd.hDevMode;
    e.devNames = pd.hDevNames;
    if (!ok || !pd.hDC) return false;
    HDC dc = pd.hDC;
    // Landscape may have been chosen in the dialog, so portrait is set again. ResetDCW carries it
    // over to the DC that the dialog has already created, which has to happen before the first
    // page starts.
    if (e.devMode)
        if (auto* dm = static_cast<DEVMODEW*>(GlobalLock(e.devMode))) {
            dm->dmOrientation = DMORIENT_PORTRAIT;
            dm->dmFields |= DM_ORIENTATION;
            ResetDCW(dc, dm);
            GlobalUnlock(e.devMode);
        }
    bool gedruckt = false;
    // Rendered after the dialog has closed, so the print shows the page as it is then, not as it
    // was when the command came.
    Seite* seite = suche();
    std::optional<BgrxBild> bild = seite ? GanzeSeiteAufnehmen(*seite) : std::nullopt;
    // The rendering may take a while, so the pointer from before it is not used for the title.
    seite = suche();
    if (seite && bild) {
        const std::wstring titel = seite->Titel();
        const Blatt b = BlattVon(dc);
        const DruckPlan plan = Planen(b, e.raender, *bild);
        DOCINFOW di{};
        di.cbSize = sizeof di;
        di.lpszDocName = titel.empty() ? L"Webseite" : titel.c_str();
        if (StartDocW(dc, &di) > 0) {
            gedruckt = true;
            for (size_t i = 0; i < plan.streifen.size() && gedruckt; ++i) {
                gedruckt = StartPage(dc) > 0;
                if (!gedruckt) break;
                // The printer's DC starts at the corner of the printable part, the plan at the
                // corner of the paper. With an offset of 100 pixels, content planned at 472 is
                // drawn at 372.
                SeiteZeichnen(dc, b, -b.versatzX, -b.versatzY, plan, *bild, i, titel);
                gedruckt = EndPage(dc) > 0;
            }
            // One failed page discards the job and makes the result false.
            if (gedruckt)
                EndDoc(dc);
            else
                AbortDoc(dc);
        }
    }
    DeleteDC(dc);
    return gedruckt;
}

// ---- print preview -------------------------------------------------------------------------------

const ui::ControlSpec kVorschauSteuerelemente[] = {
    {ui::Kind::Button, L"btnDrucken", {8, 8, 80, 25}, L"Drucken"},
    {ui::Kind::Button, L"btnZurueck", {96, 8, 30, 25}, L"<"},
    {ui::Kind::Button, L"btnVor", {130, 8, 30, 25}, L">"},
    {ui::Kind::Button, L"btnSchliessen", {168, 8, 80, 25}, L"Schlie\u00DFen"},
    {ui::Kind::Label, L"lablSeite", {264, 13, 200, 17}, L""},
};
// Height of the button bar, below which the sheet area starts. The buttons end at 33, which leaves
// 8 free under them.
constexpr int kLeiste = 41;

// The sheet the preview shows: the printer's of the settings when there is one, else A4.
Blatt VorschauBlatt(const DruckEinrichtung& e, double proMm) {
    double breiteMm = 210, hoeheMm = 297;
    if (e.devNames) {
        if (auto* dn = static_cast<DEVNAMES*>(GlobalLock(e.devNames))) {
            const wchar_t* basis = reinterpret_cast<const wchar_t*>(dn);
            auto* dm = e.devMode ? static_cast<DEVMODEW*>(GlobalLock(e.devMode)) : nullptr;
            if (dm) {
                dm->dmOrientation = DMORIENT_PORTRAIT;
                dm->dmFields |= DM_ORIENTATION;
            }
            // The offsets in DEVNAMES count characters from the start of the structure. The DC
            // serves only to read the paper size, converted to mm so that it no longer depends on
            // the printer's resolution.
            if (HDC dc = CreateDCW(basis + dn->wDriverOffset, basis + dn->wDeviceOffset, nullptr, dm)) {
                const Blatt b = BlattVon(dc);
                if (b.breite > 0 && b.hoehe > 0 && b.proMmX > 0 && b.proMmY > 0) {
                    breiteMm = b.breite / b.proMmX;
                    hoeheMm = b.hoehe / b.proMmY;
                }
                DeleteDC(dc);
            }
            if (dm) GlobalUnlock(e.devMode);
            GlobalUnlock(e.devNames);
        }
    }
    // The printable part's offset stays 0, because the preview shows the whole paper.
    Blatt b;
    b.breite = static_cast<int>(breiteMm * proMm);
    b.hoehe = static_cast<int>(hoeheMm * proMm);
    b.proMmX = b.proMmY = proMm;
    return b;
}

// Preview of one picture taken before the window opens. The plan is not stored but computed from
// the current window size wherever it is needed. e_ is a reference, so the settings must outlive
// the form.
class TformDruckvorschau : public ui::Form {
public:
    TformDruckvorschau(SeitenSuche suche, DruckEinrichtung& e, BgrxBild bild, std::wstring titel)
        : ui::Form(kVorschauKlasse, kVorschauTitel, Stil(), kVorschauSteuerelemente),
          suche_(std::move(suche)),
          e_(e),
          bild_(std::move(bild)),
          titel_(std::move(titel)) {}

protected:
    void FormCreate() override { Anzeigen(); }
    void ControlCommand(const std::wstring& name, int code) override {
        if (code != BN_CLICKED) return;
        if (name == L"btnSchliessen") {
            SetModalResult(ui::mrCancel);
        } else if (name == L"btnZurueck" && seite_ > 0) {
            --seite_;
            Anzeigen();
        } else if (name == L"btnVor" && seite_ + 1 < Plan().streifen.size()) {
            ++seite_;
            Anzeigen();
        } else if (name == L"btnDrucken") {
            // Prints a fresh rendering fetched through suche_, not bild_. The preview stays open
            // when nothing was printed, for example after Cancel in the printer dialog.
            if (Drucken(Handle(), suche_, e_)) SetModalResult(ui::mrOk);
        }
    }
    bool HandleMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) override {
        (void)wp, (void)lp;
        // The sheet scales with the window, so everything is redrawn, not just the part that
        // became visible.
        if (msg == WM_SIZE) {
            InvalidateRect(Handle(), nullptr, TRUE);
            return false;
        }
        if (msg != WM_PAINT) return false;
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(Handle(), &ps);
        RECT c;
        GetClientRect(Handle(), &c);
        RECT flaeche{0, kLeiste, c.right, c.bottom};
        FillRect(dc, &flaeche, reinterpret_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)));
        const Blatt b = SichtBlatt();
        const DruckPlan plan = Planen(b, e_.raender, bild_);
        const int x0 = std::max<int>(8, (c.right - b.breite) / 2), y0 = kLeiste + 8;
        RECT papier{x0, y0, x0 + b.breite, y0 + b.hoehe};
        FillRect(dc, &papier, reinterpret_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        FrameRect(dc, &papier, reinterpret_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        // A resize changes the rounding in Planen and may yield fewer strips than when seite_ was
        // set, so the index is held to the last one.
        SeiteZeichnen(dc, b, x0, y0, plan, bild_, std::min(seite_, plan.streifen.size() - 1), titel_);
        EndPaint(Handle(), &ps);
        result = 0;
        return true;
    }

private:
    static ui::FormStyle Stil() {
        ui::FormStyle s;
        s.clientWidth = 620;
        s.clientHeight = 860;
        s.style = WS_OVERLAPPEDWINDOW;
        return s;
    }
    // The sheet at the size the window shows it.
    Blatt SichtBlatt() const {
        RECT c;
        GetClientRect(Handle(), &c);
        // The sheet keeps 8 pixels free on each side, and the lower bound keeps the scale positive
        // in a tiny window. A client area of 620 by 860 leaves 604 by 803, and the height decides:
        // 803 / 297 is about 2.70 pixels per mm.
        const double hoch = std::max<LONG>(100, c.bottom - kLeiste - 16), breit = std::max<LONG>(100, c.right - 16);
        return VorschauBlatt(e_, std::min(hoch / 297.0, breit / 210.0));
    }
    DruckPlan Plan() const { return Planen(SichtBlatt(), e_.raender, bild_); }
    // Brings label, buttons and picture in line with seite_, which counts from 0 while the label
    // counts from 1. To be called after each change of seite_.
    void Anzeigen() {
        const size_t seiten = Plan().streifen.size();
        SetText(L"lablSeite", SeitenZaehler(static_cast<int>(seite_) + 1, static_cast<int>(seiten)));
        EnableWindow(Control(L"btnZurueck"), seite_ > 0);
        EnableWindow(Control(L"btnVor"), seite_ + 1 < seiten);
        InvalidateRect(Handle(), nullptr, TRUE);
    }

    SeitenSuche suche_;
    DruckEinrichtung& e_;
    BgrxBild bild_;
    std::wstring titel_;
    size_t seite_ = 0;
};

void Vorschau(HWND eigner, const SeitenSuche& suche, DruckEinrichtung& e) {
    Seite* seite = suche();
    if (!seite) return;
    auto bild = GanzeSeiteAufnehmen(*seite);
    // The title needs a live page, so the page is looked up again after the rendering.
    seite = suche();
    if (!seite || !bild) return;
    TformDruckvorschau vorschau(suche, e, std::move(*bild), seite->Titel());
    if (!vorschau.Create(eigner)) return;
    vorschau.ShowModal();
}

// "#32770" is the window class of the system's standard dialogs. The match is by class alone, so
// any visible dialog of that class on the thread gets the Cancel. Returning TRUE goes on to the
// next window.
BOOL CALLBACK DialogSchliessen(HWND h, LPARAM) {
    wchar_t klasse[64] = {};
    GetClassNameW(h, klasse, 64);
    if (std::wstring(klasse) == L"#32770" && IsWindowVisible(h))
        PostMessageW(h, WM_COMMAND, IDCANCEL, 0);
    else if (std::wstring(klasse) == kVorschauKlasse)
        PostMessageW(h, WM_CLOSE, 0, 0);
    return TRUE;
}

}  // namespace

// The messages are only posted: each dialog closes when its own loop gets to them, after this call
// has returned. It has to run on the thread that shows the dialogs.
void SeitenDialogeSchliessen() { EnumThreadWindows(GetCurrentThreadId(), DialogSchliessen, 0); }

void SeitenDialogZeigen(HWND eigner, const SeitenSuche& seite, const std::wstring& befehl,
                        DruckEinrichtung& einrichtung) {
    // An unknown command does nothing. Page Setup alone works without looking up the page.
    if (befehl == L"Web_Speichern_Dialog")
        Speichern(eigner, seite);
    else if (befehl == L"Web_Suchen_Dialog")
        Suchen(eigner, seite);
    else if (befehl == L"Web_Drucken_Dialog")
        Drucken(eigner, seite, einrichtung);
    else if (befehl == L"Web_Seiten_Dialog")
        Einrichten(eigner, einrichtung);
    else if (befehl == L"Web_DruckVorschau")
        Vorschau(eigner, seite, einrichtung);
}

}  // namespace tx::webmodule
