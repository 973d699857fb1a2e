// The end of a macro: the clean-up sequence on the interpreter thread, the
// position-mark side file and the end handler on the main thread.
#include <algorithm>

#include "interpreter/kern/platform.h"
#include "interpreter/kern/makrothread.h"
#include "interpreter/werte/text.h"
#include "interpreter/kern/wiedergabe.h"

namespace tx::interpreter {

using namespace tx::common;

void TMakroThread::EndeAusfuehren() {
    if (!Seam) Seam = &ActivePlatform();
    const bool abgebrochen = Beendet();

    // Modifier keys a stopped macro still holds: left/right Shift, Strg, Alt.
    if (abgebrochen) {
        for (size_t i = 0; i < GehalteneTasten.size(); ++i) {
            if (GehalteneTasten[i]) {
                Seam->TasteLoslassen(160 + static_cast<int>(i));
                GehalteneTasten[i] = 0;
            }
        }
    }
    {
        SchreibSperre s(Daten.SyncAngehalten);
        Angehalten = 0;
    }
    {
        SchreibSperre s(Prg().SperrSync);
        for (TSperrInfo& e : Prg().SperrEintraege)
            if (e.Aktiv && e.Datei == Datei) e.Aktiv = 0;
    }
    Seam->SperrlisteErneuern(*this);
    // "Schließen" to the message windows, the dialog program and the web module.
    // The slot's list of message windows is emptied on the main thread when the
    // windows are released.
    Seam->EndeFensterSchliessen(*this);
    Meldungsfenster.clear();
    if (!abgebrochen) PraeziseWarten(250);
    Seam->BrowserSchliessen(*this);
    PositionsmarkenSpeichern(*this);
    if (!Aufrufer.empty() && Seam->FileExists(Aufrufer)) Seam->AufruferFortsetzen(*this);
    {
        SchreibSperre s(Daten.SyncVariablen);
        Variablen.clear();
    }
    Bloecke.clear();
    Schleifen.clear();
    Quelltext.clear();
    Zeilen.clear();
    {
        SchreibSperre s(Daten.SyncNachrichten);
        Nachrichten.clear();
    }
    TMakroDaten& daten = Daten;
    Platform* platform = Seam;
    platform->RunOnMainThread([platform, &daten] { platform->FensterFreigeben(daten); });
}

std::wstring PositionsmarkenDatei(const std::wstring& makroDatei) {
    return Prg().Dirs.Temp + L"WP_" + MD5TextPruefsumme(makroDatei);
}

bool PositionsmarkenSpeichern(TMakroThread& t) {
    std::wstring text;
    {
        SchreibSperre s(t.Daten.SyncPositionsmarken);
        for (const TPositionsMarke& m : t.Positionsmarken)
            text += m.Text + L"\r\n" + std::to_wstring(m.Zeile) + L"\r\n";
    }
    Platform* platform = &PlatformOf(t);
    return platform->SaveText(PositionsmarkenDatei(t.Datei), text);
}

void MakroBeendet(TMakroThread& t) {
    Platform* platform = &PlatformOf(t);
    const int64_t dauer = platform->MillisekundenZaehler() - t.StartMs;
    t.Daten.StatusSetzen(2);
    if (AnzahlAktiveMakros() == 0) platform->SperrlisteSenden();
    const TPrg& prg = Prg();
    std::wstring text;
    if (t.Datei == prg.Dirs.Programm + L"SchnelleAufnahme." + prg.Dateiendung)
        text = L"Schnelle Wiedergabe beendet!\r\n(" + ZeitspanneText(dauer) + L")";
    else
        text = L"Wiedergabe beendet!\r\n(" + ZeitspanneText(dauer) + L")\r\n\r\n" + DateiNameOhneOrdner(t.Datei);
    platform->Hinweis(text, false);
}

}  // namespace tx::interpreter
