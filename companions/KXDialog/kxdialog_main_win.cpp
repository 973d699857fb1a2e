// The dialog program: started by a macro with its macro file and the handle of
// its macro window, it announces its own window, carries out the request it
// receives (a dialog, a menu, a file search, a print) and sends the result back
// to the macro window after it has returned from the request. One instance
// serves one request; it ends when the macro window is gone or on "Schließen".
#include <windows.h>
#include <objbase.h>
#include <shellapi.h>

#include <deque>
#include <string>

#include "common/notation.h"
#include "common/protokolltext.h"
#include "common/protokolltext_win.h"
#include "common/zahlen.h"
#include "common/dialogprogramm.h"
#include "kxdialog_dienste_win.h"
#include "kxdialog_formulare_win.h"

using namespace tx::common;
using namespace tx::kxdialog;

namespace {

constexpr UINT WM_ANFRAGE = WM_APP + 1;
constexpr UINT_PTR kWaechter = 1;

HWND gFenster = nullptr;
HWND gMakroFenster = nullptr;
std::deque<std::wstring> gAnfragen;
bool gBeschaeftigt = false;
bool gSchliessen = false;

BOOL CALLBACK DialogSchliessen(HWND fenster, LPARAM) {
    if (fenster != gFenster) PostMessageW(fenster, WM_CLOSE, 0, 0);
    return TRUE;
}

// Ends the program; open dialogs are closed first so that their loops return.
void Beenden() {
    gSchliessen = true;
    EnumThreadWindows(GetCurrentThreadId(), DialogSchliessen, 0);
    if (!gBeschaeftigt) PostQuitMessage(0);
}

void Antworten(const std::wstring& text) {
    if (!gSchliessen) CopyDataSenden(gMakroFenster, gFenster, kProtokollKennung, text);
}

int Zahl(const DialogprogrammAnfrage& a, size_t i) { return GanzzahlLesen(Trimmen(a.Wert(i))).value_or(0); }

// Position fields from `ab`: X, Y, [Breite, Hoehe,] HZentrieren, VZentrieren.
DialogPlatz Platz(const DialogprogrammAnfrage& a, size_t ab, bool mitGroesse) {
    DialogPlatz p;
    p.X = Zahl(a, ab);
    p.Y = Zahl(a, ab + 1);
    size_t i = ab + 2;
    if (mitGroesse) {
        p.Breite = Zahl(a, i);
        p.Hoehe = Zahl(a, i + 1);
        i += 2;
    }
    p.HZentrieren = JaFeld(a.Wert(i));
    p.VZentrieren = JaFeld(a.Wert(i + 1));
    return p;
}

// Carries out one request and answers it; a request the program does not know
// is answered with an empty value, so that no macro waits for it in vain.
void Ausfuehren(const std::wstring& text) {
    const DialogprogrammAnfrage a = DialogAnfrageLesen(text);
    const std::wstring& b = a.Befehl;
    if (b == L"Dialog_Meldung") {
        TformKXDialogMeldung::Knoepfe k{JaFeld(a.Wert(2)), JaFeld(a.Wert(3)), JaFeld(a.Wert(4)), JaFeld(a.Wert(5))};
        TformKXDialogMeldung form(a.Wert(0), a.Wert(1), k, JaFeld(a.Wert(12)));
        Antworten(DialogAntwort(form.Ausfuehren(Platz(a, 6, true)), a.Ergebnis()));
    } else if (b == L"Dialog_Eingabe") {
        TformKXDialogEingabe form(a.Wert(0), a.Wert(1), Zahl(a, 2), a.Wert(3));
        std::wstring eingabe;
        form.Ausfuehren(Platz(a, 4, true), eingabe);
        Antworten(DialogAntwort(eingabe, a.Ergebnis()));
    } else if (b == L"Dialog_Verzeichniswahl") {
        Antworten(DialogAntwort(VerzeichnisWaehlen(gFenster, a.Wert(0), a.Wert(1), Platz(a, 2, true)).value_or(L""),
                                a.Ergebnis()));
    } else if (b == L"Dialog_Datei_\u00D6ffnen" || b == L"Dialog_Datei_Speichern") {
        const bool speichern = b == L"Dialog_Datei_Speichern";
        Antworten(DialogAntwort(
            DateiWaehlen(gFenster, speichern, a.Wert(0), a.Wert(1), Platz(a, 2, true)).value_or(L""), a.Ergebnis()));
    } else if (b == L"Dialog_Farbwahl") {
        Antworten(DialogAntwort(FarbeWaehlen(gFenster, a.Wert(0), a.Wert(1), Platz(a, 2, false)).value_or(L""),
                                a.Ergebnis()));
    } else if (b == L"Dialog_Men\u00FC") {
        Antworten(DialogAntwort(MenueZeigen(gFenster, a.Wert(0), Zahl(a, 1), Zahl(a, 2)), a.Ergebnis()));
    } else if (b == L"Datei_Suchen") {
        const DateiSuche suche = DateiSucheLesen(a);
        std::wstring liste;
        for (const std::wstring& pfad : DateienSuchen(suche)) liste += (liste.empty() ? L"" : L"\r\n") + pfad;
        Antworten(DialogAntwort(ZeilenumbruchWandeln(liste, 0), suche.Ergebnis));
    } else if (b == L"Datei_Pr\u00FCfsumme") {
        Antworten(DateiSuchAntwort(DateienSuchen(DateiSucheLesen(a))));
    } else if (b == L"Drucken") {
        // Printing has no answer: the macro went on at once.
        Drucken(gFenster, a);
    } else {
        Antworten(DialogAntwort(L"", a.Ergebnis()));
    }
}

void AnfragenAbarbeiten() {
    if (gBeschaeftigt) return;
    gBeschaeftigt = true;
    while (!gAnfragen.empty() && !gSchliessen) {
        const std::wstring text = std::move(gAnfragen.front());
        gAnfragen.pop_front();
        try {
            Ausfuehren(text);
        } catch (...) {
            Antworten(DialogAntwort(L"", DialogAnfrageLesen(text).Ergebnis()));
        }
    }
    gBeschaeftigt = false;
    // Every request starts a new instance: this one has done its work.
    PostQuitMessage(0);
}

LRESULT CALLBACK FensterProzedur(HWND fenster, UINT nachricht, WPARAM wp, LPARAM lp) {
    switch (nachricht) {
        case WM_COPYDATA: {
            const auto* daten = reinterpret_cast<const COPYDATASTRUCT*>(lp);
            if (!daten || daten->dwData != kProtokollKennung) return FALSE;
            std::wstring text = CopyDataTextLesen(daten);
            if (ProtokollTextZerlegen(text).empty()) return TRUE;
            if (ProtokollTextZerlegen(text).front() == L"Schlie\u00DFen") {
                Beenden();
                return TRUE;
            }
            // The answer follows after this message has returned.
            gAnfragen.push_back(std::move(text));
            PostMessageW(fenster, WM_ANFRAGE, 0, 0);
            return TRUE;
        }
        case WM_ANFRAGE: AnfragenAbarbeiten(); return 0;
        case WM_TIMER:
            if (wp == kWaechter && !IsWindow(gMakroFenster)) Beenden();
            return 0;
        case WM_CLOSE: Beenden(); return 0;
        default: return DefWindowProcW(fenster, nachricht, wp, lp);
    }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instanz, HINSTANCE, PWSTR, int) {
    int anzahl = 0;
    LPWSTR* argumente = CommandLineToArgvW(GetCommandLineW(), &anzahl);
    // Without a macro window (the start-up call) there is nobody to serve.
    std::optional<int32_t> handle = argumente && anzahl >= 3 ? GanzzahlLesen(Trimmen(argumente[2])) : std::nullopt;
    if (argumente) LocalFree(argumente);
    if (!handle) return 0;
    gMakroFenster = reinterpret_cast<HWND>(static_cast<intptr_t>(*handle));
    if (!IsWindow(gMakroFenster)) return 0;

    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    WNDCLASSW klasse{};
    klasse.lpfnWndProc = FensterProzedur;
    klasse.hInstance = instanz;
    klasse.lpszClassName = L"TformKXDialog";
    RegisterClassW(&klasse);
    gFenster = CreateWindowExW(WS_EX_TOOLWINDOW, klasse.lpszClassName, L"KXDialog", WS_POPUP, 0, 0, 0, 0, nullptr,
                               nullptr, instanz, nullptr);
    if (!gFenster) return 1;
    // Requests come from another process: let WM_COPYDATA through a filtered window too.
    ChangeWindowMessageFilterEx(gFenster, WM_COPYDATA, MSGFLT_ALLOW, nullptr);
    SetTimer(gFenster, kWaechter, 1000, nullptr);

    SendMessageW(gMakroFenster, RegisterWindowMessageW(L"KXDialog_Initialisierung"), reinterpret_cast<WPARAM>(gFenster),
                 0);

    MSG m;
    while (GetMessageW(&m, nullptr, 0, 0) > 0) {
        TranslateMessage(&m);
        DispatchMessageW(&m);
    }
    DestroyWindow(gFenster);
    CoUninitialize();
    return 0;
}
