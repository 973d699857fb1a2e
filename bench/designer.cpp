// The message designer in a host window: opening a message of 200 elements without combo boxes
// over the same message shown (median of 9) and into the emptied view (median of 5), one drag step of an element (moved, nodes placed, position rows listed, the grid
// redrawn once; median and 99th percentile of 300) and listing the form's 34 rows (median of 100).
//   scripts/wine-env.sh wine build/windows/bin/bench/designer.exe
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "common/elementtext.h"
#include "designer/designer_win.h"
#include "messung.h"
#include "ui/form_win.h"

using namespace tx;
using namespace tx::designer;

namespace {

using bench::Jetzt;
using bench::Median;
using bench::P99;

// Plays the editor's part for the designer: one macro, number 1, whose messages are returned
// whatever index is asked for. The designer gets a pointer into this object, so it has to outlive
// the form; main declares it first for that.
struct BenchHost : DesignerHost {
    HWND fenster = nullptr;
    std::vector<common::MakroDateiMeldung> meldungen;
    int AktiverMakro() override { return 1; }
    std::vector<common::MakroDateiMeldung>* Meldungen(int) override { return &meldungen; }
    std::wstring MakroPfad(int) override { return L"C:\\bench.txt"; }
    std::vector<std::wstring> Variablen(int) override { return {}; }
    void MakroUngespeichert(int) override {}
    void* EditorFenster() override { return fenster; }
    void AnsichtZeigen(bool) override {}
};

// Builds a record anchored left and top with its name as text. Fields not set here keep their
// defaults.
common::TMeldungsElement Element(const std::wstring& name, const std::wstring& klasse, int x, int y, int b, int h) {
    common::TMeldungsElement e;
    e.Name = name;
    e.Klasse = klasse;
    e.Position = L"Ohne";
    e.AnkerLinks = e.AnkerOben = true;
    e.X = x;
    e.Y = y;
    e.Breite = b;
    e.Hoehe = h;
    e.Text = name;
    e.Schriftart = L"Tahoma";
    e.SchriftGroesse = 8;
    e.Farbe = -16777201;
    e.TransparenteFarbe = -1;
    e.ItemIndex = -1;
    return e;
}

// Record 0 is the form itself, followed by 199 elements, 200 in all. Classes rotate with i % 9 and
// positions run twelve to a row: E13 is a TMemo at x 70, y 38. The last row starts at y 608, so
// everything fits into the 900 x 700 form. The result is text, the form in which the host keeps
// messages.
std::wstring GrosseMeldung() {
    const wchar_t* const klassen[] = {L"TButton", L"TPanel",      L"TLabelPanel", L"TEdit",     L"TMemo",
                                      L"TListBox", L"TImagePanel", L"TCheckBox",   L"TRadioButton"};
    common::TElementArray m{Element(L"Gross", L"TformTavolexDesignerMeldung", 0, 0, 900, 700)};
    m[0].RahmenStil = L"Sizeable";
    m[0].IconSys = true;
    m[0].FormStil = L"Normal";
    m[0].FensterStatus = L"Normal";
    m[0].Text = L"Tavolex II - Meldung";
    for (int i = 1; i < 200; ++i) {
        const std::wstring klasse = klassen[i % 9];
        m.push_back(Element(L"E" + std::to_wstring(i), klasse, (i % 12) * 70, (i / 12) * 38, 64, 30));
        if (klasse == L"TListBox") m.back().Items = L"a\u00AC\u00A4b";
    }
    return common::ElementText(m);
}

}  // namespace

int main() {
    ui::Form host(L"TBenchDesignerHost", L"Host", [] {
        ui::FormStyle s;
        s.clientWidth = 1200;
        s.clientHeight = 800;
        s.style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
        return s;
    }());
    host.Create();
    host.Show();
    BenchHost bh;
    bh.fenster = host.Handle();
    bh.meldungen.push_back({L"Gross", GrosseMeldung()});
    TformTavolexDesignerMeldung form;
    form.Create();
    form.Verbinden(bh, host.Handle(), {});
    form.DesignerOeffnen();
    ShowWindow(form.panlMeldungsDesigner(), SW_SHOW);
    // Handles what showing the windows left in the queue, so it does not count towards the first
    // opening.
    bench::Pumpen();

    std::vector<double> oeffnen;
    for (int lauf = 0; lauf < 9; ++lauf) {
        const double t0 = Jetzt();
        form.Ablauf().MeldungOeffnen(L"Gross");
        oeffnen.push_back(Jetzt() - t0);
        // Pumped after the time is taken: painting that waits in the queue is not part of the
        // figure, but is done before the next round.
        bench::Pumpen();
    }
    // Read before the next loop clears the records; the exit code depends on it.
    const size_t anzahl = form.Ablauf().Elemente.size();

    // The same into the emptied view: building alone, without releasing the message shown before.
    std::vector<double> leer;
    for (int lauf = 0; lauf < 5; ++lauf) {
        // All the emptying and its messages come before t0, which leaves only the building in the
        // measurement.
        form.ControlsFreigeben();
        form.Ablauf().Elemente.clear();
        form.AnsichtLeeren();
        bench::Pumpen();
        const double t0 = Jetzt();
        form.Ablauf().MeldungOeffnen(L"Gross");
        leer.push_back(Jetzt() - t0);
        bench::Pumpen();
    }

    // Drag steps of one element: each moves the cursor one pixel and runs the move handler.
    HWND element = form.ElementControlSuchen(L"E13");
    RECT r;
    // Read once before the drag, so the cursor targets stay fixed while the element itself moves.
    GetWindowRect(element, &r);
    SetCursorPos(r.left + 5, r.top + 5);
    // The mouse handlers receive the window but no coordinates, so the cursor has to be in place
    // before each call.
    form.ControlMouseDown(element);
    std::vector<double> schritte;
    for (int i = 1; i <= 300; ++i) {
        // The remainders keep the cursor near its start: y falls back from +39 to 0 at i = 40, x
        // from +59 to 0 at i = 60. Those steps jump further than one pixel, and the position
        // differs from the one before in every step.
        SetCursorPos(r.left + 5 + (i % 60), r.top + 5 + (i % 40));
        const double t0 = Jetzt();
        form.ControlMouseMove(element);
        schritte.push_back(Jetzt() - t0);
    }
    // Ends the drag before the property listing is timed.
    form.ControlMouseUp(element);
    bench::Pumpen();

    std::vector<double> listen;
    for (int i = 0; i < 100; ++i) {
        const double t0 = Jetzt();
        // Passing the form's own handle lists the properties of the form, not those of the element
        // just dragged.
        form.ElementEigenschaftenAnzeigen(form.Handle(), false, false);
        listen.push_back(Jetzt() - t0);
    }
    const int zeilen = form.ValueListEditor().RowCount();

    std::printf("open 200 elements (no combo boxes): median %.1f ms of 9, %zu records\n", Median(oeffnen), anzahl);
    std::printf("open them into the emptied view: median %.1f ms of 5\n", Median(leer));
    std::printf("drag step: median %.2f ms, p99 %.2f ms of 300\n", Median(schritte), P99(schritte));
    std::printf("list the form's %d rows: median %.2f ms of 100\n", zeilen, Median(listen));
    // Succeeds only if all 200 records were opened and 34 rows listed, so timings of an incomplete
    // message do not pass. The times themselves do not affect the exit code.
    return anzahl == 200 && zeilen == 34 ? 0 : 1;
}
