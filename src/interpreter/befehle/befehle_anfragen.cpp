// Requests to the macro's message windows, the dialog program, add-ons and
// the web module.
#include "common/deutsch.h"
#include "common/protokolltext.h"
#include "common/textdatei.h"
#include "interpreter/anfragen/anfragen_texte.h"
#include "interpreter/befehle/befehle.h"
#include "interpreter/befehle/befehle_hilfe.h"
#include "interpreter/kern/makrothread.h"
#include "interpreter/kern/prg.h"

namespace tx::interpreter {

namespace {

ParameterAufloeser Aufloeser(TMakroThread& t) {
    return [&t](const std::wstring& a) { return t.ParameterWert(a); };
}

// A protocol text to a companion's window; with a time limit the send gives up after it. False when
// it did not reach the window.
bool TextSenden(Platform& platform, intptr_t fenster, intptr_t kennung, const std::wstring& text,
                uint32_t zeitlimitMs) {
    return platform.IstFenster(fenster) &&
           platform.CopyDataSenden(zeitlimitMs ? L"TimeOut" : L"Send", fenster, kennung, text, zeitlimitMs).has_value();
}

void EreignisSetzen(TMakroThread& t, const std::wstring& ereignis) {
    SchreibSperre s(t.Daten.SyncEreignis);
    t.Erwartet.Ereignis = ereignis;
}

// A wait that was announced and published but cannot be met: cleared, and the
// announced park is taken back at once so that no later resume is kept for it.
void WarteAufgeben(TMakroThread& t, const std::wstring& grund) {
    {
        SchreibSperre s(t.Daten.SyncEreignis);
        t.Erwartet.Ereignis.clear();
    }
    t.ThreadFortsetzen();
    t.ThreadAnhalten();
    PlatformOf(t).Protokoll(grund + L" (" + t.Datei + L")");
}

void Warten(TMakroThread& t) {
    t.ThreadAnhalten();
    if (t.Beendet()) EreignisSetzen(t, L"");
}

using Programm = Begleitprogramm;

intptr_t& FensterVon(TMakroThread& t, Programm p) {
    return p == Programm::Dialog ? t.DialogFenster : p == Programm::Addon ? t.AddonFenster : t.BrowserFenster;
}

// Starts a companion program with the macro's file and window and waits for
// its announcement (or its end). False when it could not be started.
bool Starten(TMakroThread& t, Programm p, const std::wstring& addon = {}) {
    Platform& platform = PlatformOf(t);
    const TPrg& prg = Prg();
    std::wstring ereignis, pfad;
    uint32_t id;
    switch (p) {
        case Programm::Dialog:
            ereignis = L"KXDialog_Initialisierung";
            id = ProgrammNachricht(t, MSG_KXDialogInit, ereignis.c_str());
            pfad = prg.Dirs.Programm + L"KXDialog.exe";
            break;
        case Programm::Addon:
            ereignis = L"KXAddon_Initialisierung";
            id = ProgrammNachricht(t, MSG_KXAddonInit, ereignis.c_str());
            pfad = prg.Dirs.Addons + addon + L".exe";
            break;
        default:
            ereignis = L"KXWeb_Initialisierung";
            id = ProgrammNachricht(t, MSG_KXWebInit, ereignis.c_str());
            pfad = prg.Dirs.Programm + L"KXBrowser.exe";
            break;
    }
    t.AnhaltenVorbereiten();
    {
        SchreibSperre s(t.Daten.SyncEreignis);
        t.Erwartet.Ereignis = ereignis;
        t.Erwartet.ErwarteteNachrichtID = id;
    }
    const std::wstring argumente =
        L"\"" + t.Datei + L"\" \"" + std::to_wstring(static_cast<int32_t>(t.MakroFenster)) + L"\"";
    constexpr int kSwHide = 0, kSwShowNormal = 1;
    // Watched: a program that ends before it announces itself ends the wait.
    if (!platform.BegleiterStarten(t, p, pfad, argumente, p != Programm::Dialog ? kSwShowNormal : kSwHide)) {
        // The window of an earlier instance is no answer to this start.
        FensterVon(t, p) = 0;
        WarteAufgeben(t, L"Programm konnte nicht gestartet werden: " + pfad);
        return false;
    }
    Warten(t);
    return true;
}

// Sends a request and waits for its reply (unless `warten` is false). A request
// that reaches no window does not wait.
void Anfragen(TMakroThread& t, Programm p, const std::wstring& ereignis, const std::wstring& text, bool warten,
              const std::wstring& webBefehl = {}) {
    Platform& platform = PlatformOf(t);
    if (warten) t.AnhaltenVorbereiten();
    {
        SchreibSperre s(t.Daten.SyncEreignis);
        t.Erwartet.Ereignis = ereignis;
        t.Erwartet.ErwarteterWebBefehl = webBefehl;
    }
    const intptr_t fenster = FensterVon(t, p);
    const bool gesendet = TextSenden(platform, fenster, common::kProtokollKennung, text, 0);
    if (!gesendet) {
        if (warten) {
            WarteAufgeben(t, L"Anfrage konnte nicht gesendet werden: " + ereignis);
        } else {
            EreignisSetzen(t, L"");
            platform.Protokoll(L"Anfrage konnte nicht gesendet werden: " + ereignis + L" (" + t.Datei + L")");
        }
        return;
    }
    if (warten) Warten(t);
}

void DialogBefehl(TMakroThread& t, const std::wstring& zeile) {
    if (!ZeitcodeAbwarten(t, zeile)) return;
    const std::optional<std::wstring> text = DialogAnfrage(t.BefehlsName(t.Zeile), Argumente(t, zeile), Aufloeser(t));
    if (!text) return;
    Starten(t, Programm::Dialog);
    if (t.Beendet()) return;
    Anfragen(t, Programm::Dialog, L"KXDialog_Ergebnis", *text, true);
}

const TMakroMeldungInfo* MeldungsFenster(TMakroThread& t, const std::vector<std::wstring>& a) {
    const std::wstring name = t.ParameterWert(Arg(a, 0));
    for (const TMakroMeldungInfo& m : t.Meldungsfenster)
        if (m.Name == name) return PlatformOf(t).IstFenster(m.Fenster) ? &m : nullptr;
    return nullptr;
}

void MeldungBefehl(TMakroThread& t, const std::wstring& zeile) {
    if (!ZeitcodeAbwarten(t, zeile)) return;
    const Argumentliste a = Argumente(t, zeile);
    const std::wstring befehl = t.BefehlsName(t.Zeile);
    const std::optional<std::wstring> text = MeldungAnfrage(befehl, a, Aufloeser(t));
    if (!text) return;
    const TMakroMeldungInfo* m = MeldungsFenster(t, a);
    const bool pause = befehl == L"Meldung_Anzeigen" && Arg(a, 1) == L"\u00ABJa\u00BB";
    if (pause) {
        // Published before the window shows, so that hiding it at once ends the wait.
        t.AnhaltenVorbereiten();
        EreignisSetzen(t, L"Meldung");
    }
    const bool gesendet = m && TextSenden(PlatformOf(t), m->Fenster, 0, *text, 0);
    if (!pause) return;
    if (gesendet)
        Warten(t);
    else
        WarteAufgeben(t, L"Meldung nicht gefunden: " + t.ParameterWert(Arg(a, 0)));
}

}  // namespace

void DialogProgrammFragen(TMakroThread& t, const std::wstring& text, bool antwortAbwarten) {
    Starten(t, Programm::Dialog);
    if (t.Beendet()) return;
    if (antwortAbwarten) {
        Anfragen(t, Programm::Dialog, L"KXDialog_Ergebnis", text, true);
        return;
    }
    // No reply comes: nothing is awaited.
    Platform& platform = PlatformOf(t);
    TextSenden(platform, t.DialogFenster, common::kProtokollKennung, text, 0);
}

void Befehl_Meldung_Anzeigen(TMakroThread& t, const std::wstring& zeile) { MeldungBefehl(t, zeile); }
void Befehl_Meldung_Schliessen(TMakroThread& t, const std::wstring& zeile) { MeldungBefehl(t, zeile); }
void Befehl_Meldung_Element_Anpassen(TMakroThread& t, const std::wstring& zeile) { MeldungBefehl(t, zeile); }
void Befehl_Meldung_Element_Abfragen(TMakroThread& t, const std::wstring& zeile) { MeldungBefehl(t, zeile); }

void Befehl_Dialog_Meldung(TMakroThread& t, const std::wstring& zeile) { DialogBefehl(t, zeile); }
void Befehl_Dialog_Eingabe(TMakroThread& t, const std::wstring& zeile) { DialogBefehl(t, zeile); }
void Befehl_Dialog_Verzeichniswahl(TMakroThread& t, const std::wstring& zeile) { DialogBefehl(t, zeile); }
void Befehl_Dialog_Datei_Oeffnen(TMakroThread& t, const std::wstring& zeile) { DialogBefehl(t, zeile); }
void Befehl_Dialog_Datei_Speichern(TMakroThread& t, const std::wstring& zeile) { DialogBefehl(t, zeile); }
void Befehl_Dialog_Farbwahl(TMakroThread& t, const std::wstring& zeile) { DialogBefehl(t, zeile); }
void Befehl_Dialog_Menue(TMakroThread& t, const std::wstring& zeile) { DialogBefehl(t, zeile); }

void Befehl_Addon_Ausfuehren(TMakroThread& t, const std::wstring& zeile) {
    if (!ZeitcodeAbwarten(t, zeile)) return;
    const Argumentliste a = Argumente(t, zeile);
    const std::wstring text = AddonAnfrage(a, Aufloeser(t));
    if (!Starten(t, Programm::Addon, AddonName(a, Aufloeser(t))) || t.Beendet()) return;
    // The macro goes on at once; an add-on that answers while it handles the
    // request hands its result over before the send returns.
    Anfragen(t, Programm::Addon, L"KXAddon_Ergebnis", text, false);
}

void Befehl_Web(TMakroThread& t, const std::wstring& zeile) {
    if (!ZeitcodeAbwarten(t, zeile)) return;
    Platform& platform = PlatformOf(t);
    const Argumentliste a = Argumente(t, zeile);
    const std::wstring befehl = t.BefehlsName(t.Zeile);
    const std::wstring text = WebAnfrage(befehl, a, Aufloeser(t));
    if (!platform.IstFenster(t.BrowserFenster)) {
        {
            // A new module: replies of clicks sent to the old one never come.
            SchreibSperre s(t.Daten.SyncEreignis);
            t.Erwartet.OffeneKlickAntworten = 0;
        }
        Starten(t, Programm::Browser);
        if (t.Beendet()) return;
    }
    if (befehl == L"Web_Element_Anpassen" && Arg(a, 26) == L"\u00ABKlick ausl\u00F6sen\u00BB") {
        // The module answers every click it receives, also when it is busy beyond the send's time-out:
        // the click counts when the window was live, before the send, so that a reply arriving at once
        // finds it counted.
        if (!platform.IstFenster(t.BrowserFenster)) return;
        {
            SchreibSperre s(t.Daten.SyncEreignis);
            ++t.Erwartet.OffeneKlickAntworten;
        }
        TextSenden(platform, t.BrowserFenster, common::kProtokollKennung, text, 500);
        t.PraeziseWarten(500);
        return;
    }
    if (befehl == L"Web_WarteBisGeladen") t.PraeziseWarten(500);
    Anfragen(t, Programm::Browser, L"KXWeb_Ergebnis", text, true, befehl);
    if (const auto zeilen = common::ZeilenTeilen(text);
        befehl == L"Web_Schlie\u00DFen" && zeilen.size() > 1 && zeilen[1] == L"Alles") {
        // The module ends right after this reply: the next web line starts a new one instead of
        // sending to the one that is going.
        for (int i = 0; i < 250 && platform.IstFenster(t.BrowserFenster) && !t.Beendet(); ++i) t.PraeziseWarten(20);
    }
}

}  // namespace tx::interpreter
