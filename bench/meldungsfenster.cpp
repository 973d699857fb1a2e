// The run-time message window under Wine: building a message of 200 elements (no combo boxes), showing
// it until the send returns and until it is fully painted, and one "Element_Abfragen" round trip; then
// a message of 20 combo boxes and its first full paint. Medians of 9 runs.
//   scripts/wine-env.sh wine build/windows/bin/bench/meldungsfenster.exe
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "common/elementtext.h"
#include "common/protokolltext_win.h"
#include "designer/makromeldung_win.h"
#include "messung.h"

using namespace tx::common;
using namespace tx::designer;

namespace {

using tx::bench::Jetzt;
using tx::bench::Median;

TMeldungsElement Element(const std::wstring& name, const std::wstring& klasse, int i) {
    TMeldungsElement e;
    e.Name = name;
    e.Klasse = klasse;
    e.Position = L"Ohne";
    e.X = 5 + (i % 10) * 60;
    e.Y = 5 + (i / 10) * 24;
    e.Breite = 55;
    e.Hoehe = 21;
    e.Text = L"Text " + std::to_wstring(i);
    e.Items = L"a\u00AC\u00A4b\u00AC\u00A4c";
    e.ItemIndex = 1;
    e.Schriftart = L"Tahoma";
    e.SchriftGroesse = 8;
    e.Farbe = -16777201;
    e.TransparenteFarbe = -1;
    e.TabIndex = i;
    return e;
}

std::wstring Meldung(bool nurCombos, int anzahl) {
    const wchar_t* const klassen[] = {L"TButton", L"TPanel", L"TLabelPanel", L"TEdit", L"TMemo",
                                      L"TListBox", L"TImagePanel", L"TCheckBox", L"TRadioButton"};
    TElementArray m;
    TMeldungsElement f = Element(L"Bench", L"TformTavolexDesignerMeldung", 0);
    f.X = 20;
    f.Y = 20;
    f.Breite = 640;
    f.Hoehe = 560;
    f.FormStil = L"Normal";
    m.push_back(f);
    for (int i = 0; i < anzahl; ++i)
        m.push_back(Element(L"E" + std::to_wstring(i), nurCombos ? L"TComboBoxNeu" : klassen[i % 9], i));
    return ElementText(m);
}

void Pumpen() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

}  // namespace

int main() {
    const std::wstring zweihundert = Meldung(false, 200);
    const std::wstring combos = Meldung(true, 20);
    std::vector<double> bauen, einblenden, gemalt, abfragen, comboBauen, comboMalen;
    for (int lauf = 0; lauf < 9; ++lauf) {
        {
            TformMakroMeldung f(-1, 0, L"C:\\bench.kx2");
            f.Create(nullptr);
            double t0 = Jetzt();
            f.MeldungErstellen(zweihundert, L"Bench");
            bauen.push_back(Jetzt() - t0);
            // The window of a running macro takes the command from its handler; the send is the same.
            t0 = Jetzt();
            f.BefehlAusfuehren(L"Einblenden");
            einblenden.push_back(Jetzt() - t0);
            // The window paints from the message loop.
            Pumpen();
            RedrawWindow(f.Handle(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
            gemalt.push_back(Jetzt() - t0);
            t0 = Jetzt();
            const int runden = 100;
            for (int i = 0; i < runden; ++i) f.BefehlAusfuehren(L"Element_Abfragen\r\nE7\r\nChecked\r\n\u00B7v\u00B7");
            abfragen.push_back((Jetzt() - t0) / runden);
        }
        {
            TformMakroMeldung f(-1, 0, L"C:\\bench.kx2");
            f.Create(nullptr);
            double t0 = Jetzt();
            f.MeldungErstellen(combos, L"Bench");
            comboBauen.push_back(Jetzt() - t0);
            t0 = Jetzt();
            ShowWindow(f.Handle(), SW_SHOWNORMAL);
            RedrawWindow(f.Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
            comboMalen.push_back(Jetzt() - t0);
        }
        Pumpen();
    }
    std::printf("MeldungErstellen, 200 elements without combo boxes: median %.2f ms of 9\n", Median(bauen));
    std::printf("Einblenden of it until the handler returns:        median %.2f ms of 9\n", Median(einblenden));
    std::printf("Einblenden until it is fully painted:              median %.2f ms of 9\n", Median(gemalt));
    std::printf("Element_Abfragen round trip:                        median %.3f ms of 9\n", Median(abfragen));
    std::printf("MeldungErstellen, 20 combo boxes:                   median %.2f ms of 9\n", Median(comboBauen));
    std::printf("first full paint of the 20 combo boxes:             median %.2f ms of 9\n", Median(comboMalen));
    return 0;
}
