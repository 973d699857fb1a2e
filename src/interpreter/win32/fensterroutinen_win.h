#pragma once
// The window routines against the real window manager: reading a window's data, the search list and the
// sibling index, texts, clicks, lists, focus and foreground, transparency and shape, screen capture and
// pixels, closing and centring. They work on foreign windows through messages with time-outs and run on
// whichever thread calls them.

#include <windows.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "interpreter/fenster/fenstersuche.h"
#include "interpreter/fenster/detailsuche.h"
#include "interpreter/fenster/fenstersuche_runde.h"
#include "interpreter/fenster/fenster_befehle_tabellen.h"

namespace tx::interpreter {

// Handle <-> the 32-bit signed value that macros see.
inline HWND FensterAusHandle(std::int32_t h) { return reinterpret_cast<HWND>(static_cast<std::intptr_t>(h)); }
inline std::int32_t HandleAusFenster(HWND w) { return static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(w)); }
// A window the thread keeps as a pointer-sized value (the macro's own windows) as its handle.
inline HWND FensterAusWert(std::intptr_t h) { return reinterpret_cast<HWND>(h); }

// SMTO_BLOCK | SMTO_ABORTIFHUNG
inline constexpr UINT kTimeOutFlags = SMTO_BLOCK | SMTO_ABORTIFHUNG;

// Sends by the mode word ("Send", "Post", "TimeOut"/"SendTimeOut", any case); 0 for any other word.
LRESULT FensterNachrichtSenden(const std::wstring& modus, HWND fenster, UINT nachricht, WPARAM wParam, LPARAM lParam,
                               UINT timeOutMs, UINT flags);
// A text as WM_COPYDATA (wParam 0) by the mode word: "Send" or "TimeOut"/"SendTimeOut" (any case);
// "Post" and any other word send nothing, as the text lives only while the call lasts. The
// receiver's result; nothing when nothing was sent, the window does not exist or the time ran out.
std::optional<LRESULT> FensterCopyDataSenden(const std::wstring& modus, HWND fenster, ULONG_PTR kennung,
                                             const std::wstring& text, UINT timeOutMs);
// The same in the time-out mode with the flags 3.
LRESULT NachrichtMitTimeOut(HWND fenster, UINT nachricht, WPARAM wParam, LPARAM lParam, UINT timeOutMs);

std::wstring FensterTextLesen(HWND fenster, UINT timeOutMs = 250);
bool FensterTextSetzen(HWND fenster, const std::wstring& text, bool ersetzen);
void MausKlickNachricht(HWND fenster, int x, int y, int taste, bool senden);
bool CheckboxMarkiert(HWND fenster);
bool CheckboxSetzen(HWND fenster, bool zustand);
int ListenAuswahlIndex(HWND fenster);
int ListenAnzahl(HWND fenster);
std::wstring ListenEintraegeLesen(HWND fenster);
bool ComboboxAuswaehlen(HWND fenster, int index);
// 0x00BBGGRR of the screen pixel, relative to the window's outer top-left corner when it exists; -1
// outside the screen.
std::int32_t PixelFarbeLesen(HWND fenster, int x, int y);
HWND FensterUnterMaus();
HWND FokusFensterLesen();
bool FokusSetzen(HWND fenster);
bool FensterInVordergrund(HWND fenster);
void FensterTransparenzSetzen(HWND fenster, COLORREF farbe, int menge, bool alpha, bool farbschluessel);
// A region of the bitmap's size without the pixels of the colour; the caller owns it.
HRGN RegionAusBitmap(HBITMAP bitmap, COLORREF farbe);
// Copies a screen area (the window's outer rectangle, or the virtual desktop) into a new bitmap that no
// longer depends on the screen; the caller owns it. Width or height 0 mean up to the area's edge.
HBITMAP FensterBildErfassen(HWND fenster, int x, int y, int breite, int hoehe, bool mitCursor);
void FensterRahmenZeichnen(HWND fenster, const RECT& rechteck, COLORREF farbe, bool fensterDC, bool rechteckNutzen,
                           bool ohneFuellung);
// Closes a window, if need be by ending the program that owned it when the close was asked; never ends
// our own process. Once stop() is true the waits end and nothing is forced: a stopped macro ends at once
// and leaves the program alone.
void FensterSchliessen(HWND fenster, bool topLevel, bool warten, std::int64_t timeOutMs, std::uint32_t erstePauseMs,
                       const std::function<bool()>& stop = {});
void FensterZentrieren(HWND bezug, HWND fenster);
// Moves a window to a position given in screen coordinates, keeping its size when breite/hoehe are < 0.
void FensterBewegenBildschirm(HWND fenster, int x, int y, int breite = -1, int hoehe = -1);
std::wstring ProzessPfadLesen(DWORD prozessId);
std::wstring KlassenName(HWND fenster);
HWND ParentOderOwner(HWND fenster);

// The list of every window (each top-level window in the system's order, then its descendants), with
// the short entries Handle to Parent of each; the index counted along this same list. `anzahl` runs once
// with the number of windows before they are read, `fortschritt` after each one.
struct FensterListenEintrag {
    FensterHandle handle = 0;
    TFensterDaten daten;
};
std::vector<FensterListenEintrag> FensterListeKurzLesen(const std::function<void(std::size_t)>& anzahl = {},
                                                        const std::function<void()>& fortschritt = {});

// Makes the windows below a screen rectangle repaint it, by showing an invisible window over it for a
// moment. Any thread; the program installs the window that does it (nothing happens before).
void BereichNeuZeichnen(const RECT& bereich);
void BereichNeuZeichnenEinrichten(std::function<void(const RECT&)> ausfuehren);

// Fenster_Anpassen of one property on one window. The shape takes its value literally: the handle of a
// window whose shape is copied, a bitmap file whose pixels other than the colour give it, the picture of
// `bild`, or else no shape of its own.
void FensterAnpassen(HWND fenster, Anpassung was, const AnpassenWerte& werte);
void FensterformSetzen(HWND fenster, const AnpassenWerte& werte);

// Reads the window's data: every entry (or, with a name, only the entry of that name; with the short
// flag only Handle to Parent). Entries that cannot be read keep their defaults.
void FensterDatenLesen(HWND fenster, bool kurz, const std::wstring& name, TFensterDaten& daten);
TFensterDatenSatz FensterEintragLesen(HWND fenster, int eintrag);
std::int32_t FensterIndexErmitteln(HWND fenster);

// The window manager as the pure search code sees it.
class Win32FensterQuelle final : public FensterQuelle {
public:
    std::vector<FensterHandle> TopLevelFenster() override;
    std::vector<FensterHandle> Nachfahren(FensterHandle fenster) override;
    std::vector<FensterHandle> NachfahrenMitParents(FensterHandle fenster,
                                                    std::vector<FensterHandle>& parents) override;
    FensterHandle ParentVon(FensterHandle fenster) override;
    std::wstring KlasseVon(FensterHandle fenster) override;
    std::uint32_t KlassenSchluessel(FensterHandle fenster) override;
    std::optional<FensterHandle> BaumVon(FensterHandle fenster) override;
};

// The search list of the calling thread: every thread keeps its own, so searches of several macros do
// not disturb each other. FensterPruefen reads each datum of a window at most once per list (a round),
// and takes the Index and ParentIndex entries from sibling indexes counted along that list rather than
// enumerating every window again for each one.
void FensterListeErstellen(FensterHandle filter);
const std::vector<FensterHandle>& FensterSuchListe();
std::wstring FensterPruefen(const TFensterDaten& kriterien, std::int32_t grossMaske, std::int32_t exaktMaske,
                            std::size_t index);

// The detailed search of the calling thread over the real window list, with the program's clock; the
// rest before a new round is a short sleep.
class Win32SuchUmgebung final : public SuchUmgebung {
public:
    std::size_t ListeErstellen() override;
    std::wstring Pruefen(const TFenster_Suchen_Details& details, std::size_t index) override;
    void DatenLesen(FensterHandle fenster, TFensterDaten& daten) override;
    std::int64_t Jetzt() override;
    void RundenPause() override;
};

}  // namespace tx::interpreter
