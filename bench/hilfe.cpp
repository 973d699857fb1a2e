// The context help under Wine: the page switch at a point over a control four levels deep while the
// topic stays (2000 calls, median and 99th percentile), loading a page of about 50 KB into the
// rich-text control and saving it with its read-back (medians of 9), and the page writer alone on that
// document (median of 50).
//   scripts/wine-env.sh wine build/windows/bin/bench/hilfe.exe
#include <windows.h>

#include <cstdio>
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "interpreter/kern/prg.h"
#include "messung.h"
#include "shell/fenster/formeinstellungen_win.h"
#include "shell/hilfe/formkontexthilfe_win.h"
#include "shell/hilfe/hilfeseite_win.h"
#include "shell/hilfe/kontexthilfe.h"
#include "shell/start/programmfenster_win.h"

using namespace tx::shell;

namespace {

using tx::bench::Jetzt;
using tx::bench::Median;

double Perzentil(std::vector<double> werte, double p) {
    std::sort(werte.begin(), werte.end());
    return werte.empty() ? 0 : werte[std::min(werte.size() - 1, static_cast<size_t>(p * werte.size()))];
}

// About 50 KB of RTF: paragraphs of plain text with a bold and a coloured word in each.
std::vector<RtfAbsatz> Dokument() {
    std::vector<RtfAbsatz> absaetze;
    RtfZeichen fett;
    fett.fett = true;
    RtfZeichen rot;
    rot.farbe = 0x0000FF;
    for (int i = 0; i < 340; ++i) {
        RtfAbsatz a;
        a.ausrichtung = i % 4;
        a.laeufe.push_back({L"Absatz " + std::to_wstring(i) + L": Die Kontexthilfe zeigt eine Seite je Thema, ", {}});
        a.laeufe.push_back({L"fett", fett});
        a.laeufe.push_back({L" und ", {}});
        a.laeufe.push_back({L"rot", rot});
        a.laeufe.push_back({L" mit \u00E4, \u00F6, \u00FC und \u00DF im Text.", {}});
        absaetze.push_back(std::move(a));
    }
    return absaetze;
}

}  // namespace

int main() {
    FensterTabelleEinrichten();
    using namespace tx::interpreter;
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    const std::wstring ordner = std::wstring(temp) + L"tx_bench_hilfe\\";
    std::filesystem::create_directories(std::filesystem::path(ordner));
    Prg().Dirs.Kontext = ordner;

    tx::ui::Form* einstellungen = FensterDesSatzes(L"TformEinstellungenTavolex");
    auto* kontext = KontextHilfeFenster();
    if (!einstellungen || !kontext) return 1;
    einstellungen->MoveTo(0, 0);
    einstellungen->Show();
    einstellungen->SelectPage(L"pgctEinstellungen", 3);
    kontext->HauptseiteZeigen();
    kontext->MoveTo(0, 0);  // the settings window shows itself at the bottom-right corner
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);

    RECT r{};
    GetWindowRect(einstellungen->Control(L"chbxDebugModus"), &r);
    const POINT p{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    kontext->KontextHilfeAnMaus(p);
    std::printf("Thema: %ls\n", Prg().Hilfe.Thema.c_str());
    std::vector<double> maus;
    for (int i = 0; i < 2000; ++i) {
        const double t = Jetzt();
        kontext->KontextHilfeAnMaus(p);
        maus.push_back((Jetzt() - t) * 1000.0);
    }
    std::printf("KontextHilfeAnMaus, topic unchanged: median %.1f us, p99 %.1f us\n", Median(maus),
                Perzentil(maus, 0.99));

    const std::vector<RtfAbsatz> dokument = Dokument();
    const std::string rtf = RtfSchreiben(dokument);
    const std::wstring datei = ordner + L"gross.rtf";
    std::wstring grund;
    DateiErsetzen(datei, rtf, grund);
    HWND editor = kontext->Editor();
    std::vector<double> laden, speichern, schreiben;
    for (int i = 0; i < 9; ++i) {
        const double t = Jetzt();
        SetWindowTextW(editor, L"");
        SeiteLaden(editor, datei);
        laden.push_back(Jetzt() - t);
    }
    std::printf("page of %zu bytes RTF, %zu characters\n", rtf.size(), EditorText(editor).size());
    for (int i = 0; i < 9; ++i) {
        const double t = Jetzt();
        if (!SeiteSpeichern(editor, ordner + L"kopie.rtf", grund)) std::printf("save failed: %ls\n", grund.c_str());
        speichern.push_back(Jetzt() - t);
    }
    const std::vector<RtfAbsatz> gelesen = DokumentLesen(editor);
    for (int i = 0; i < 50; ++i) {
        const double t = Jetzt();
        volatile size_t n = RtfSchreiben(gelesen).size();
        (void)n;
        schreiben.push_back(Jetzt() - t);
    }
    std::printf("load: median %.1f ms\nsave with read-back: median %.1f ms (%.2f x load)\n", Median(laden),
                Median(speichern), Median(speichern) / Median(laden));
    std::printf("writer alone: median %.2f ms\n", Median(schreiben));
    std::error_code ec;
    std::filesystem::remove_all(std::filesystem::path(ordner), ec);
    return 0;
}
