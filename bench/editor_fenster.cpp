// The editor window on the 100,000-line macro of the memo benchmarks, with a stand-in panel for every
// command of the text: opening the file and bringing the window to the front until painted, the Down
// key at line 90,000 with "Befehlsdetails sofort anzeigen" on, a palette click until the panel shows
// and the palette has folded, a font size change, and folding and unfolding all. Each step ends with
// its repaint: the palette click and the Down key end once what they changed is painted, the other
// steps repaint the whole window. Prints medians (and p99 where asked) in milliseconds.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "common/textdatei.h"
#include "common/win32/gdi.h"
#include "editor/win32/formeditor_win.h"
#include "editor_programm.h"
#include "makrotext.h"
#include "messung.h"
#include "panels/beschreibung/panel_beschreibung.h"
#include "panels/rahmen/win32/panel_fabrik_win.h"

using namespace tx;
using tx::bench::Jetzt;
using tx::bench::Median;
using tx::bench::P99;
using tx::bench::Pumpen;

namespace {

template <const wchar_t* Befehl>
std::unique_ptr<panels::PanelFrame> StandIn(panels::PanelHost& host) {
    static const panels::PanelBeschreibung b = [] {
        panels::PanelBeschreibung d;
        d.Befehl = Befehl;
        d.Klasse = std::wstring(L"Tframe") + Befehl;
        d.Titel = Befehl;
        return d;
    }();
    return std::make_unique<panels::PanelFrame>(b, host);
}

// The pixels of the window's client area as they are now, children included.
std::vector<uint32_t> Bild(HWND fenster) {
    RECT r{};
    GetClientRect(fenster, &r);
    std::vector<uint32_t> pixel(static_cast<size_t>(r.right) * static_cast<size_t>(r.bottom));
    const common::WindowDC quelle(fenster);
    const common::UniqueDC speicher(CreateCompatibleDC(quelle.Get()));
    void* bits = nullptr;
    const common::UniqueBitmap bmp(common::TopDownBitmap(quelle.Get(), r.right, r.bottom, &bits));
    if (!bmp.Get() || !bits) return pixel;
    const common::SelectGuard mitBild(speicher.Get(), bmp.Get());
    BitBlt(speicher.Get(), 0, 0, r.right, r.bottom, quelle.Get(), 0, 0, SRCCOPY);
    GdiFlush();
    std::copy_n(static_cast<const uint32_t*>(bits), pixel.size(), pixel.begin());
    return pixel;
}

size_t Unterschiede(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
    if (a.size() != b.size()) return std::max(a.size(), b.size());
    size_t n = 0;
    for (size_t i = 0; i < a.size(); ++i) n += (a[i] & 0xFFFFFF) != (b[i] & 0xFFFFFF);
    return n;
}

constexpr wchar_t kVar[] = L"Var_Wenn_Dann", kZuweisen[] = L"Var_Zuweisen", kPause[] = L"Pause_Intervall",
                  kText[] = L"Tastatur_Text_Senden", kMaus[] = L"Maus_Position_Setzen";

}  // namespace

int main() {
    panels::PanelFabrikSetzen(L"TframeVar_Wenn_Dann", &StandIn<kVar>);
    panels::PanelFabrikSetzen(L"TframeVar_Zuweisen", &StandIn<kZuweisen>);
    panels::PanelFabrikSetzen(L"TframePause_Intervall", &StandIn<kPause>);
    panels::PanelFabrikSetzen(L"TframeTastatur_Text_Senden", &StandIn<kText>);
    panels::PanelFabrikSetzen(L"TframeMaus_Position_Setzen", &StandIn<kMaus>);

    wchar_t temp[MAX_PATH] = L"";
    GetTempPathW(MAX_PATH, temp);
    const std::wstring ordner = std::wstring(temp) + L"editor_fenster_bench";
    CreateDirectoryW(ordner.c_str(), nullptr);
    const std::wstring datei = ordner + L"\\gross.kx2";
    std::wstring text = L"[QuellCode<]\r\n";
    for (wchar_t c : bench::Makrotext(100000)) text += c == L'\n' ? std::wstring(L"\r\n") : std::wstring(1, c);
    text += L"[>QuellCode]\r\n";
    common::AnsiDateiSchreiben(datei, text);

    bench::BenchEditorProgramm programm;
    editor::TformEditorTavolex form(editor::DateiDienste(ordner + L"\\", ordner + L"\\Sicherung.~kx2~"), programm);
    form.Create();
    // No activating click from the benchmark: the foreground either comes or it does not.
    form.KlickSenden = [](POINT) {};
    Pumpen();
    HWND memo = form.memoEditor().Handle();
    const auto zeichnen = [&] {
        RedrawWindow(form.Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    };

    double t0 = Jetzt();
    form.Editor().MakroLaden(datei, L"");
    form.Anzeigen();
    form.EditorNachVorne();
    zeichnen();
    const double oeffnen = Jetzt() - t0;
    std::printf("MakroLaden + EditorNachVorne until painted: %.1f ms (%d lines, including the 100 ms wait)\n", oeffnen,
                form.memoEditor().Lines().Count());

    form.SetChecked(L"chbxDetailsSofortAnzeigen", true);
    SendMessageW(form.Handle(), WM_COMMAND,
                 MAKEWPARAM(GetDlgCtrlID(form.Control(L"chbxDetailsSofortAnzeigen")), BN_CLICKED),
                 reinterpret_cast<LPARAM>(form.Control(L"chbxDetailsSofortAnzeigen")));
    form.Editor().ZeileAnwaehlen(90000, true);
    SetFocus(memo);
    Pumpen();
    std::vector<double> runter;
    // As after a click: a repaint of the whole window after a key must change no pixel.
    size_t runterVeraltet = 0;
    for (int i = 0; i < 300; ++i) {
        t0 = Jetzt();
        SendMessageW(memo, WM_KEYDOWN, VK_DOWN, 0);
        UpdateWindow(form.Handle());
        RedrawWindow(form.Handle(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        runter.push_back(Jetzt() - t0);
        SendMessageW(memo, WM_KEYUP, VK_DOWN, 0);
        Pumpen();
        if (i % 10 == 9) {
            const std::vector<uint32_t> gezeigt = Bild(form.Handle());
            zeichnen();
            runterVeraltet += Unterschiede(gezeigt, Bild(form.Handle()));
            Pumpen();
        }
    }
    std::printf("Down key at line 90,000 with details shown: median %.2f ms, p99 %.2f ms (300 keys; %zu pixels "
                "differ from a full repaint)\n",
                Median(runter), P99(runter), runterVeraltet);

    ui::CategoryButtonsControl& palette = form.catbtnBefehle();
    auto& m = palette.Model();
    // A click repaints what it changed (the palette, the details area), as a real click does. A repaint
    // of the whole window after it must change no pixel: otherwise the click left stale pixels behind.
    const auto nachholen = [&] { RedrawWindow(form.Handle(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN); };
    std::vector<double> klick, ganz;
    size_t veraltet = 0;
    for (int i = 0; i < 100; ++i) {
        // Pause_Intervall in Favoriten, then Var_Zuweisen in Variablen, in turn.
        const bool favorit = i % 2 == 0;
        const int k = favorit ? 0 : m.FindCategory(L"Variablen");
        m.SetCollapsed(k, false);
        palette.Changed();
        Pumpen();
        // A press on a button selects it; the release shows its panel (the press itself would start the
        // drag layer's loop, which waits for the real mouse).
        t0 = Jetzt();
        palette.SelectItem({k, favorit ? 3 : 1});
        form.CatButnSelektieren(false);
        form.timerBefehlCollapsTimer();
        nachholen();
        klick.push_back(Jetzt() - t0);
        const std::vector<uint32_t> gezeigt = Bild(form.Handle());
        t0 = Jetzt();
        zeichnen();
        ganz.push_back(Jetzt() - t0);
        veraltet += Unterschiede(gezeigt, Bild(form.Handle()));
        Pumpen();
    }
    std::printf("Palette click until the panel shows and the palette has folded: median %.2f ms (100 clicks; "
                "%zu pixels differ from a full repaint)\n",
                Median(klick), veraltet);
    std::printf("  repainting the whole window after it: median %.2f ms\n", Median(ganz));

    std::vector<double> groesse;
    for (int i = 0; i < 40; ++i) {
        t0 = Jetzt();
        form.SchriftGroesseWaehlen(i % 2 ? 10 : 14);
        zeichnen();
        groesse.push_back(Jetzt() - t0);
    }
    std::printf("Font size change with repaint: median %.2f ms (40 changes)\n", Median(groesse));

    std::vector<double> aus, ein;
    for (int i = 0; i < 20; ++i) {
        t0 = Jetzt();
        form.popupEditor().Click(L"itemAllesAusblenden");
        zeichnen();
        aus.push_back(Jetzt() - t0);
        t0 = Jetzt();
        form.popupEditor().Click(L"itemAllesEinblenden");
        zeichnen();
        ein.push_back(Jetzt() - t0);
    }
    std::printf("\"Alles ausblenden\" with repaint: median %.2f ms; \"Alles einblenden\": median %.2f ms (20 each)\n",
                Median(aus), Median(ein));

    std::error_code f;
    std::filesystem::remove_all(ordner, f);
    return 0;
}
