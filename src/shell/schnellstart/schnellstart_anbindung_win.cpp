// The seams of the quick-start collection and its windows.
#include <stdexcept>

#include "interpreter/kern/platform.h"
#include "interpreter/kern/prg.h"
#include "shell/basis/anbindung.h"
#include "shell/basis/einstellungen.h"
#include "shell/basis/fenstersatz_win.h"
#include "shell/schnellstart/schnellstart.h"
#include "shell/schnellstart/schnellstart_win.h"
#include "shell/schnellstart/schnellstartoptionen_win.h"

namespace tx::shell {

using namespace tx::interpreter;

void SchnellStartAnbindungSetzen(TformSchnellStart& leiste) {
    SchnellStartAnbindung& a = Anbindung().SchnellStart;
    a.Laden = [] {
        const std::wstring datei = ProgrammEinstellungen().SchnellStartDatei;
        // A damaged file changes nothing; start-up logs the failure.
        if (SchnellStartLaden(SchnellStart(), datei) == LadeErgebnis::Fehler)
            throw std::runtime_error("quick-start collection unreadable");
    };
    a.Speichern = [] {
        const TSchnellStart& s = SchnellStart();
        if (s.SammlungsDatei.empty()) return;
        // The next start opens the collection shown now.
        ProgrammEinstellungen().SchnellStartDatei = s.SammlungsDatei;
        if (!SchnellStartSpeichern(s, s.SammlungsDatei)) throw std::runtime_error("quick-start collection not written");
    };
    a.Hotkeys = [] { return SchnellStartHotkeys(SchnellStart()); };
    a.Zeigen = [&leiste](int x, int y) {
        // Showing a hidden bar clears both flags; a bar already shown keeps its menu state, so that its
        // auto-hide does not stay suspended.
        if (!leiste.Visible()) leiste.MenueOffen = true;
        leiste.MausWarDrin = false;
        leiste.SchnellStartAnzeigen(x, y, true, false);
    };
    a.Sichtbar = [&leiste] { return leiste.Handle() && leiste.Visible(); };
    a.Eintrag = [](int code, bool shift, bool strg, bool alt) {
        const TSchnellStart& s = SchnellStart();
        const int i = SchnellStartHotkeyEintrag(s, code, shift, strg, alt);
        return i < 0 ? std::wstring() : s.Eintraege[static_cast<size_t>(i)].Verknuepfung;
    };
    a.Starten = [](const std::wstring& verknuepfung) { SchnellStartVerknuepfungAusfuehren(verknuepfung); };
    a.NachWahl = [&leiste] { leiste.NachWahl(); };
    a.MausBewegt = [&leiste](int x, int y) { leiste.MausBewegt(x, y); };
    a.TasteErfassen = [](int code, bool unten, bool shift, bool strg, bool alt) {
        auto* o = static_cast<TformSchnellStartOptionen*>(FensterVonKlasse(L"TformSchnellStartOptionen"));
        return o && o->TasteErfassen(code, unten, shift, strg, alt);
    };
}

void SchnellStartAnbindungLoesen() { Anbindung().SchnellStart = SchnellStartAnbindung{}; }

}  // namespace tx::shell
