#include "shell/start/programmfenster_win.h"

#include <atomic>
#include <vector>

#include "designer/designer_input_win.h"
#include "designer/designer_win.h"
#include "shell/basis/anbindung.h"
#include "shell/start/editorfenster_win.h"
#include "shell/aufnahme/formaufnahme_win.h"
#include "shell/fenster/formeinstellungen_win.h"
#include "shell/tools/formeraser_win.h"
#include "shell/fenster/formfehlermeldung_win.h"
#include "shell/hilfe/formhilfe_win.h"
#include "shell/fenster/formhinweis_win.h"
#include "shell/hilfe/formkontexthilfe_win.h"
#include "shell/start/formmain_win.h"
#include "shell/fenster/formmeldung_win.h"
#include "shell/fenster/formmenue_win.h"
#include "shell/tools/formtools_win.h"
#include "shell/tools/formtoolsnachricht_win.h"
#include "shell/tools/formwindowstyle_win.h"
#include "shell/wiedergabe/formprotokoll_win.h"
#include "shell/wiedergabe/formwiedergabe_win.h"
#include "shell/wiedergabe/formwiedergabeliste_win.h"
#include "shell/basis/nachfrage.h"
#include "shell/schnellstart/schnellstart_win.h"
#include "shell/schnellstart/schnellstartoptionen_win.h"

namespace tx::shell {

namespace {

template <typename T>
std::unique_ptr<ui::Form> Neu(const FensterZeile&) {
    return std::make_unique<T>();
}

// The designer form takes the mouse hook's events for its own window.
std::unique_ptr<ui::Form> Designer(const FensterZeile&) {
    auto form = std::make_unique<designer::TformTavolexDesignerMeldung>();
    Anbindung().Designer.Maus = [](int art, int taste, int x, int y) {
        if (designer::TformTavolexDesignerMeldung* d = designer::DesignerForm()) d->DesignerMaus(art, taste, x, y);
    };
    return form;
}

// The first row is the main window.
const FensterZeile kFenster[] = {
    {L"TformMainTavolex_II", L"Tavolex_II", Neu<TformMainTavolex_II>},
    {L"TformEraser", L"", Neu<TformEraser>},
    {L"TformMenueTavolex", L"Tavolex II", Neu<TformMenueTavolex>},
    {L"TformAufnahmeTavolex", L"Tavolex II - Aufnahme", Neu<TformAufnahmeTavolex>},
    {L"TformWiedergabeTavolex", L"Tavolex II - Wiedergabe", Neu<TformWiedergabeTavolex>},
    {L"TformWiedergabeListeTavolex", L"Tavolex II - Aktive Makros", Neu<TformWiedergabeListeTavolex>},
    {L"TformEinstellungenTavolex", L"Tavolex II - Einstellungen", Neu<TformEinstellungenTavolex>},
    {L"TformToolsTavolex", L"Tavolex II - Tools", Neu<TformToolsTavolex>},
    {L"TformWindowStyleTavolex", L"Style & ExStyle", Neu<TformWindowStyleTavolex>},
    {L"TformHinweisTavolex", L"Tavolex II", Neu<TformHinweisTavolex>},
    {L"TformFehlerMeldungTavolex", L"Tavolex II - Fehlermeldung", Neu<TformFehlerMeldungTavolex>},
    {L"TformMeldungTavolex", L"\u00DCberschrift", Neu<TformMeldungTavolex>},
    {L"TformEditorTavolex", L"Tavolex II - Editor", EditorFensterErstellen},
    {L"TformProtokollTavolex", L"Tavolex II - Protokoll", Neu<TformProtokollTavolex>},
    {L"TformTavolexDesignerMeldung", L"Tavolex II - Meldung", Designer},
    {L"TformDesignerInputTavolex", L"Tavolex II - Editor", Neu<designer::TformDesignerInputTavolex>},
    {L"TformToolsNachricht", L"Tavolex II - Tools - Nachricht senden", Neu<TformToolsNachricht>},
    {L"TformSchnellStart", L"Tavolex II - Schnellstart", Neu<TformSchnellStart>},
    {L"TformSchnellStartOptionen", L"SchnellStart - Optionen", Neu<TformSchnellStartOptionen>},
    {L"TformKontextHilfeTavolex", L"Tavolex II - Kontexthilfe (STRG = Hilfe zu Objekt unter der Maus)",
     Neu<TformKontextHilfeTavolex>},
    {L"TformHilfeTavolex", L"Tavolex II - Hilfe", Neu<TformHilfeTavolex>},
};

// Never destroyed itself: windows made on first use outside start-up (tests) live until the process ends.
std::vector<std::unique_ptr<ui::Form>>& Satz() {
    static auto* satz = new std::vector<std::unique_ptr<ui::Form>>();
    return *satz;
}

TformMainTavolex_II* gMain = nullptr;
std::atomic<HWND> gMainHandle{nullptr};

ui::Form* ImSatz(const std::wstring& klasse) {
    for (const auto& f : Satz())
        if (f->ClassName() == klasse) return f.get();
    return nullptr;
}

const FensterZeile* Zeile(const std::wstring& klasse) {
    for (const FensterZeile& z : kFenster)
        if (klasse == z.klasse) return &z;
    return nullptr;
}

// The set keeps the window before it is created: its creation may already ask the set for it.
ui::Form* Erzeugen(const FensterZeile& zeile, bool& erstellt) {
    ui::Form* form = Satz().emplace_back(zeile.erstellen(zeile)).get();
    erstellt = form->Create();
    return form;
}

}  // namespace

std::span<const FensterZeile> FensterTabelle() { return kFenster; }

bool FensterErstellen() {
    for (const FensterZeile& zeile : kFenster) {
        if (ImSatz(zeile.klasse)) continue;
        bool erstellt = false;
        ui::Form* form = Erzeugen(zeile, erstellt);
        if (&zeile == &kFenster[0]) {
            gMain = static_cast<TformMainTavolex_II*>(form);
            if (!erstellt) return false;
            gMainHandle = gMain->Handle();
        }
    }
    FensterDiensteEinrichten();
    return true;
}

void FensterFreigeben() {
    // Macro threads that have not ended yet may still ask for the main window: from here on they find none.
    gMainHandle = nullptr;
    gMain = nullptr;
    auto& satz = Satz();
    while (!satz.empty()) satz.pop_back();
}

ui::Form* FensterDesSatzes(const wchar_t* klasse) {
    if (ui::Form* f = ImSatz(klasse)) return f;
    const FensterZeile* zeile = Zeile(klasse);
    if (!zeile) return nullptr;
    bool erstellt = false;
    return Erzeugen(*zeile, erstellt);
}

ui::Form* FensterVonKlasse(const std::wstring& className) {
    if (ui::Form* f = ImSatz(className)) return f;
    // A window of the form layer made outside the set.
    struct Suche {
        const std::wstring* cls;
        ui::Form* form = nullptr;
    } suche{&className};
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND w, LPARAM lp) -> BOOL {
            auto* s = reinterpret_cast<Suche*>(lp);
            // The class name of a window of this process is read without asking the window system;
            // the form behind a window is not, so only windows of the class are asked for it.
            wchar_t klasse[256];
            const int laenge = GetClassNameW(w, klasse, 256);
            if (laenge <= 0 || s->cls->compare(0, std::wstring::npos, klasse, static_cast<size_t>(laenge)) != 0)
                return TRUE;
            ui::Form* f = ui::Form::FromHandle(w);
            if (f && f->ClassName() == *s->cls) {
                s->form = f;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&suche));
    return suche.form;
}

TformMainTavolex_II* Hauptfenster() { return gMain; }

HWND HauptfensterHandle() { return gMainHandle.load(); }

bool AufHauptThread() {
    const HWND main = gMainHandle.load();
    return main && GetWindowThreadProcessId(main, nullptr) == GetCurrentThreadId();
}

TformEinstellungenTavolex* Einstellungsfenster() {
    return dynamic_cast<TformEinstellungenTavolex*>(ImSatz(L"TformEinstellungenTavolex"));
}

void FensterDiensteEinrichten() {
    FehlerFenster();
    MeldungFenster();
    FensterDiensteSetzen([](const MeldungsAnfrage& a) { return MeldungFenster().Zeigen(a); },
                         [](const std::wstring& ort, const std::vector<std::wstring>& zeilen) {
                             TformFehlerMeldungTavolex& f = FehlerFenster();
                             f.Leeren();
                             for (const auto& z : zeilen) f.ZeileHinzufuegen(z);
                             f.OrtSetzen(ort);
                             FehlerMeldungAnzeigen(GetForegroundWindow());
                         });
}

}  // namespace tx::shell
