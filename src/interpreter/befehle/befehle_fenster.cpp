// Window commands: search, scroll, query, adjust, message, close, colour
// test and screenshot. They reach the windows through the macro's
// platform.
#include <algorithm>

#include "common/notation.h"
#include "interpreter/befehle/befehle.h"
#include "interpreter/befehle/befehle_hilfe.h"
#include "interpreter/kern/platform.h"
#include "interpreter/kern/makrothread.h"
#include "interpreter/kern/prg.h"
#include "interpreter/werte/text.h"

namespace tx::interpreter {

using namespace tx::common;

namespace {

// One "«" at the start and one "»" at the end removed.
std::wstring OhneSpitzklammern(const std::wstring& text) {
    return BegrenzerEntfernen(text, L"\u00AB", L"\u00BB", 1, 1, true);
}

void Speichern(TMakroThread& t, const std::wstring& name, const std::wstring& wert,
               const TFensterDaten* daten = nullptr, Pixelbild* bild = nullptr) {
    TVariable v = WertVariable(name, wert);
    if (daten) v.Fenster = *daten;
    if (bild) v.Bild = std::move(*bild);
    t.VariableSetzen(v);
}

void HandleMitDatenSpeichern(TMakroThread& t, const std::wstring& name, FensterHandle h) {
    TFensterDaten d;
    PlatformOf(t).DatenLesen(h, d);
    Speichern(t, name, std::to_wstring(h), &d);
}

FensterHandle Handle(std::intptr_t fenster) { return static_cast<FensterHandle>(fenster); }

// No screen reaches this far from the origin: a position beyond it names no
// pixel and is not handed on (the window routines add window offsets to it).
constexpr std::int32_t kGroessteKoordinate = 1 << 24;
// A capture is at most this wide or high and holds at most this many pixels;
// anything larger is a typing error in the macro, not a screen area.
constexpr std::int32_t kGroessteBildSeite = 32767;
constexpr std::int64_t kGroessteBildFlaeche = std::int64_t{1} << 28;

bool KoordinateMoeglich(std::int32_t v) { return v > -kGroessteKoordinate && v < kGroessteKoordinate; }

// Fills the search details from the 34 arguments; false when a truth argument is unreadable.
bool DetailsLesen(TMakroThread& t, const TStringArray& a, TFenster_Suchen_Details& d) {
    FensterDatenInitialisieren(d.Kriterien);
    for (int i = 0; i < FD_Anzahl; ++i) {
        const std::wstring& arg = a[static_cast<std::size_t>(i)];
        if (arg.empty()) continue;
        std::wstring wert = t.ParameterWert(arg);
        // The window size is held as a number: 0 minimised, 1 normal, 2 maximised.
        if (i == FD_FensterGroesse) {
            if (wert == L"Minimiert")
                wert = L"0";
            else if (wert == L"Normal")
                wert = L"1";
            else if (wert == L"Maximiert")
                wert = L"2";
        }
        DatenSatzAusText(d.Kriterien[i], wert);
    }
    d.Ergebnisname = a[28];
    d.GrossMaske = MaskeAusText(a[29]);
    d.ExaktMaske = MaskeAusText(a[30]);
    const auto wiederholen = WahrheitAusText(OhneSpitzklammern(a[31]));
    const auto alle = WahrheitAusText(OhneSpitzklammern(a[33]));
    if (!wiederholen || !alle) return false;
    d.Wiederholen = *wiederholen;
    d.AlleFenster = *alle;
    d.TimeOut = std::int64_t{ZahlArgument(t, a[32])} * 1000;
    return true;
}

}  // namespace

void Befehl_Fenster_Suchen_Standard(TMakroThread& t, const std::wstring& zeile) {
    if (!ZeitcodeAbwarten(t, zeile)) return;
    const Argumentliste a = ArgumenteEingestellt(t, zeile);
    if (a.size() < 3) return;
    const FensterTyp typ = FensterTypAusText(t.ParameterWert(a[0]));
    FensterHandle h = 0;
    if (typ == FensterTyp::MakroFenster)
        h = Handle(t.MakroFenster);
    else if (typ == FensterTyp::Browser)
        h = Handle(t.BrowserFenster);
    else if (typ != FensterTyp::Keiner)
        h = PlatformOf(t).StandardFenster(typ, ZahlArgument(t, a[1]));
    HandleMitDatenSpeichern(t, a[2], h);
}

void Befehl_Fenster_Suchen_Details(TMakroThread& t, const std::wstring& zeile) {
    SuchUmgebung& u = PlatformOf(t).Suche();
    SuchZustand& s = t.Suche;
    try {
        // The pre-delay and the arguments belong to the first pass only.
        if (!t.ZeileErneut) {
            if (!ZeitcodeAbwarten(t, zeile)) return;
            const Argumentliste a = ArgumenteEingestellt(t, zeile);
            if (a.size() < 34) return;
            s.SuchErgebnis = TVariable();
            if (!DetailsLesen(t, a, s.SuchDetails)) return;
            t.ZeileErneut = 1;
            SucheBeginnen(s, u);
        }
        if (SuchSchritt(s, u)) return;
        t.ZeileErneut = 0;
        s.SuchErgebnis.Name = s.SuchDetails.Ergebnisname;
        t.VariableSetzen(s.SuchErgebnis);
        s.SuchErgebnis.Bild.Leeren();
    } catch (...) {
        // A failing pass ends the search; the line must not run again forever.
        t.ZeileErneut = 0;
    }
}

void Befehl_Fenster_Scrollen(TMakroThread& t, const std::wstring& zeile) {
    if (!ZeitcodeAbwarten(t, zeile)) return;
    const Argumentliste a = ArgumenteEingestellt(t, zeile);
    if (a.size() < 3) return;
    const FensterHandle h = ZahlArgument(t, a[0]);
    const auto richtung = ScrollRichtung(t.ParameterWert(a[1]));
    const std::int32_t einheiten = ZahlArgument(t, a[2]);
    // A handle that names no window gets no message (0 would post into this
    // thread's own queue, 0xFFFF to every window).
    if (!richtung || !PlatformOf(t).IstFenster(h)) return;
    for (std::int32_t i = 0; i < einheiten && !t.Beendet(); ++i)
        PlatformOf(t).NachrichtSenden(L"Post", h, richtung->nachricht, richtung->wParam, 0, 0);
}

void Befehl_Fenster_Abfragen(TMakroThread& t, const std::wstring& zeile) {
    if (!ZeitcodeAbwarten(t, zeile)) return;
    const Argumentliste a = ArgumenteEingestellt(t, zeile);
    if (a.size() < 2) return;
    HandleMitDatenSpeichern(t, a[1], ZahlArgument(t, a[0]));
}

void Befehl_Fenster_Anpassen(TMakroThread& t, const std::wstring& zeile) {
    if (!ZeitcodeAbwarten(t, zeile)) return;
    const Argumentliste a = ArgumenteEingestellt(t, zeile);
    if (a.size() < 3) return;
    const FensterHandle h = ZahlArgument(t, a[0]);
    const Anpassung was = AnpassungAusText(GrossSchreiben(t.ParameterWert(a[1])));
    if (was == Anpassung::Keine) return;
    AnpassenWerte w;
    w.roh = a[2];
    w.wert = t.ParameterWert(a[2]);
    w.farbe = a.size() > 3 ? ZahlArgument(t, a[3], 0x1FFFFFFF) : 0x1FFFFFFF;
    w.option = a.size() > 4 ? OhneSpitzklammern(a[4]) : std::wstring();
    Pixelbild bild;
    if (was == Anpassung::Fensterform) {
        const int i = t.VariablenIndex(a[2]);
        if (i >= 0) {
            LeseSperre sperre(t.Daten.SyncVariablen);
            bild = t.Variablen[static_cast<std::size_t>(i)].Bild;
            w.bild = &bild;
        }
    }
    PlatformOf(t).Anpassen(h, was, w);
}

void Befehl_Fenster_Nachricht(TMakroThread& t, const std::wstring& zeile) {
    if (!ZeitcodeAbwarten(t, zeile)) return;
    const Argumentliste a = ArgumenteEingestellt(t, zeile);
    if (a.size() < 11) return;
    Platform& sys = PlatformOf(t);
    const FensterHandle h = ZahlArgument(t, a[0]);
    const std::wstring name = t.ParameterWert(a[1]);
    std::uint32_t nachricht;
    if (const auto benannt = BenannteNachricht(name))
        nachricht = *benannt;
    else if (const auto zahl = GanzzahlLesen(name))
        nachricht = static_cast<std::uint32_t>(*zahl);
    else
        nachricht = sys.NachrichtRegistrieren(name);
    const std::int32_t p1 = ZahlArgument(t, a[2]);
    const std::int32_t p2 = ZahlArgument(t, a[5]);
    const std::wstring modus = t.ParameterWert(a[8]);
    const auto timeOut = static_cast<std::uint32_t>(std::max(0, ZahlArgument(t, a[9], 10)));
    std::intptr_t ergebnis = 0;
    // A handle that names no window gets nothing: 0 would post into this thread's own queue and 0xFFFF
    // reach every window. Our own windows get only messages that carry no pointer or that this command
    // builds itself; other programs' windows no message whose lParam the system would copy as a pointer
    // out of or into our memory. A refused message is logged, and the macro goes on.
    if (sys.IstFenster(h)) {
        const bool eigen = sys.IstEigenesFenster(h);
        const NachrichtVerweigert verweigert =
            NachrichtPruefen(nachricht, p2, eigen, eigen ? sys.KlassenName(h) : L"", eigen && sys.KlasseVonUns(h));
        if (verweigert != NachrichtVerweigert::Nein)
            sys.Protokoll(
                L"Fenster_Nachricht: Nachricht " + std::to_wstring(nachricht) + L" an Fenster " + std::to_wstring(h) +
                (verweigert == NachrichtVerweigert::Zeiger
                     ? L" nicht gesendet: Parameter_2 " + std::to_wstring(p2) + L" w\u00E4re ein Zeiger in Tavolex II"
                     : std::wstring(L" nicht gesendet: Fenster von Tavolex II")) +
                L" (" + t.Datei + L")");
        else if (nachricht == kWmCopyData)
            ergebnis = sys.CopyDataSenden(modus, h, p1, t.ParameterWert(a[5]), timeOut).value_or(0);
        else
            ergebnis = sys.NachrichtSenden(modus, h, nachricht, p1, p2, timeOut);
    }
    TFensterDaten d;
    sys.DatenLesen(h, d);
    Speichern(t, a[10], std::to_wstring(static_cast<std::int32_t>(ergebnis)), &d);
}

void Befehl_Fenster_Schliessen(TMakroThread& t, const std::wstring& zeile) {
    if (!ZeitcodeAbwarten(t, zeile)) return;
    const Argumentliste a = ArgumenteEingestellt(t, zeile);
    if (a.size() < 3) return;
    const FensterHandle h = ZahlArgument(t, a[0]);
    const std::int32_t timeOut = SchliessenTimeOut(ZahlArgument(t, a[1]), GrossSchreiben(t.ParameterWert(a[2])));
    const bool anwendung = a.size() > 3 && t.ParameterWert(a[3]) == L"Ja";
    PlatformOf(t).Schliessen(h, anwendung, timeOut > 0, timeOut, 1000, [&t] { return t.Beendet(); });
}

void Befehl_FarbePruefen(TMakroThread& t, const std::wstring& zeile) {
    if (!ZeitcodeAbwarten(t, zeile)) return;
    const Argumentliste a = ArgumenteEingestellt(t, zeile);
    if (a.size() < 4) return;
    const std::int32_t x = ZahlArgument(t, a[1]), y = ZahlArgument(t, a[2]);
    // A point off every screen has no colour.
    const std::int32_t farbe =
        KoordinateMoeglich(x) && KoordinateMoeglich(y) ? PlatformOf(t).PixelFarbe(ZahlArgument(t, a[0]), x, y) : -1;
    Speichern(t, a[3], std::to_wstring(farbe));
}

void Befehl_BildschirmFoto(TMakroThread& t, const std::wstring& zeile) {
    if (!ZeitcodeAbwarten(t, zeile)) return;
    const Argumentliste a = ArgumenteEingestellt(t, zeile);
    if (a.size() < 7) return;
    Pixelbild bild;
    const std::int32_t x = ZahlArgument(t, a[2]), y = ZahlArgument(t, a[3]), breite = ZahlArgument(t, a[4]),
                       hoehe = ZahlArgument(t, a[5]);
    // An area no screen can have captures nothing, as a failed capture does,
    // instead of asking for a bitmap of gigabytes.
    const bool moeglich = KoordinateMoeglich(x) && KoordinateMoeglich(y) && breite >= 0 && hoehe >= 0 &&
                          breite <= kGroessteBildSeite && hoehe <= kGroessteBildSeite &&
                          std::int64_t{breite} * hoehe <= kGroessteBildFlaeche;
    if (moeglich)
        PlatformOf(t).BildErfassen(ZahlArgument(t, a[0]), t.ParameterWert(a[1]) == L"Ja", x, y, breite, hoehe, bild);
    Speichern(t, a[6], L"", nullptr, &bild);
}

}  // namespace tx::interpreter
