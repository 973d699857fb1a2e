#include "interpreter/aufnahme/aufnahme.h"

#include <algorithm>
#include <optional>
#include <set>
#include <string_view>
#include <utility>

#include "common/notation.h"
#include "common/zahlen.h"
#include "interpreter/kern/platform.h"
#include "interpreter/kern/makrothread.h"
#include "interpreter/kern/prg.h"
#include "interpreter/kern/wiedergabe.h"

namespace tx::interpreter {

using namespace tx::common;

namespace {

const std::wstring kTitel = L"Tavolex - Aufnahme";
const std::wstring kZeilenende = L"\r\n";
constexpr int64_t kGroessteVerzoegerung = 9999999999;

// The own recording of the macro in a slot, or nullptr.
TMakroDaten* SlotDaten(int slot) {
    TMakroDaten* d = Prg().Wiedergabe.Slot(slot);
    return d && d->Thread ? d : nullptr;
}

// The time of the input being handled on this thread, while one is set.
thread_local std::optional<int64_t> gEreignisZeit;

int64_t Jetzt() { return gEreignisZeit ? *gEreignisZeit : ActivePlatform().MillisekundenZaehler(); }

void Hinweis(const std::wstring& text, bool immer) { ActivePlatform().HinweisAnzeigen(kTitel, text, immer); }

// The delay of the next timed line of one recording; moves its event time to now.
int64_t Verzoegerung(TAufnahme& a, int64_t jetzt) {
    int64_t d = a.LetzteEreigniszeit > 0 ? jetzt - a.LetzteEreigniszeit : 0;
    a.LetzteEreigniszeit = jetzt;
    return std::clamp<int64_t>(d, 0, kGroessteVerzoegerung);
}

// A timed line added while the recording is paused (the pause and resume lines) takes the time before
// the pause, once; the pause itself counts nowhere, so playing the recording does not wait it out.
int64_t ZeilenVerzoegerung(TAufnahme& a, int64_t jetzt) {
    if (a.AufnahmeStatus != 1) return Verzoegerung(a, jetzt);
    const int64_t d = a.PausenVorlauf;
    a.PausenVorlauf = 0;
    return d;
}

void ZeileAnhaengen(TAufnahme& a, const std::wstring& name, const std::vector<std::wstring>& argumente, int64_t jetzt) {
    const std::wstring zeitcode = argumente.empty() ? std::wstring() : AufnahmeZeitcode(ZeilenVerzoegerung(a, jetzt));
    a.Aufzeichnung += AufnahmeZeile(zeitcode, name, argumente) + kZeilenende;
    ++a.AnzahlZeilen;
}

// Splits a text into its lines at CRLF (or a lone LF); the empty piece after a
// final line break is no line. The lines are views into the text.
std::vector<std::wstring_view> Zeilen(std::wstring_view text) {
    std::vector<std::wstring_view> z;
    z.reserve(static_cast<size_t>(std::count(text.begin(), text.end(), L'\n')) + 1);
    size_t anfang = 0;
    while (anfang < text.size()) {
        size_t ende = text.find(L'\n', anfang);
        if (ende == std::wstring_view::npos) ende = text.size();
        size_t bis = ende;
        if (bis > anfang && text[bis - 1] == L'\r') --bis;
        z.push_back(text.substr(anfang, bis - anfang));
        anfang = ende + 1;
    }
    return z;
}

// A key line of the recording: its code and whether it is a press.
struct Tastenzeile {
    int32_t Code = 0;
    bool Unten = false;
};

std::optional<Tastenzeile> TastenzeileLesen(std::wstring_view zeile) {
    std::wstring_view rest = zeile;
    while (!rest.empty() && rest.front() == L' ') rest.remove_prefix(1);
    if (!rest.empty() && rest.front() == L'[') {
        rest.remove_prefix(std::min<size_t>(14, rest.size()));
        while (!rest.empty() && rest.front() == L' ') rest.remove_prefix(1);
    }
    const size_t klammer = rest.find(L'(');
    if (klammer == std::wstring_view::npos || rest.substr(0, klammer) != L"Tastatur_Taste_Senden") return std::nullopt;
    const TStringArray a = ParameterZerlegen(rest, kArgumentTrenner, true);
    if (a.size() < 3) return std::nullopt;
    const std::optional<int32_t> code = GanzzahlLesen(a[1]);
    if (!code) return std::nullopt;
    if (a[2] == L"\u00ABUnten\u00BB") return Tastenzeile{*code, true};
    if (a[2] == L"\u00ABOben\u00BB") return Tastenzeile{*code, false};
    return std::nullopt;
}

struct SpurEintrag {
    int64_t Zeile = 0;
    int32_t Code = 0;
    bool Shift = false, Strg = false, Alt = false;
    bool Vor = false;
};

std::optional<SpurEintrag> SpurEintragLesen(std::wstring_view text) {
    const TStringArray f = ParameterZerlegen(text, kArgumentTrenner, true);
    if (f.size() != 4 || f[2].size() != 3) return std::nullopt;
    const std::optional<int32_t> zeile = GanzzahlLesen(f[0]);
    const std::optional<int32_t> code = GanzzahlLesen(f[1]);
    if (!zeile || !code) return std::nullopt;
    SpurEintrag e;
    e.Zeile = *zeile;
    e.Code = *code;
    e.Shift = f[2][0] == L'1';
    e.Strg = f[2][1] == L'1';
    e.Alt = f[2][2] == L'1';
    if (f[3] == L"vor")
        e.Vor = true;
    else if (f[3] != L"zur\u00FCck")
        return std::nullopt;
    return e;
}

// Whether a key line belongs to the hotkey of a trace entry: its own key
// (unless the entry concerns the modifiers only) or one of its modifiers.
bool GehoertZumHotkey(const SpurEintrag& e, int32_t code) {
    if (e.Code != 0 && code == e.Code) return true;
    if (e.Shift && (code == 160 || code == 161)) return true;
    if (e.Strg && (code == 162 || code == 163)) return true;
    if (e.Alt && (code == 164 || code == 165)) return true;
    return false;
}

// Marks the keystrokes of one trace entry: "vor" the releases from its line
// on, "zurück" the presses from its line back; other lines are passed over and
// the first other key line ends the walk.
void SpurMarkieren(const SpurEintrag& e, const std::vector<std::wstring_view>& zeilen, std::set<size_t>& weg) {
    const int64_t n = static_cast<int64_t>(zeilen.size());
    if (e.Zeile < 0 || e.Zeile >= n) return;
    const int64_t schritt = e.Vor ? 1 : -1;
    for (int64_t i = e.Zeile; i >= 0 && i < n; i += schritt) {
        const std::optional<Tastenzeile> t = TastenzeileLesen(zeilen[static_cast<size_t>(i)]);
        if (!t) continue;
        if (t->Unten == e.Vor || !GehoertZumHotkey(e, t->Code)) break;
        weg.insert(static_cast<size_t>(i));
    }
}

// The lines a recording is saved as, as views into `aufzeichnung`: the lines the trace names and the
// last `verwerfen` lines go, in one pass; a single blank line when nothing is left.
std::vector<std::wstring_view> BereinigteZeilen(std::wstring_view aufzeichnung, std::wstring_view spur, int verwerfen) {
    std::vector<std::wstring_view> zeilen = Zeilen(aufzeichnung);
    std::set<size_t> weg;
    for (std::wstring_view text : Zeilen(spur))
        if (const std::optional<SpurEintrag> e = SpurEintragLesen(text)) SpurMarkieren(*e, zeilen, weg);
    if (!weg.empty()) {
        size_t ziel = 0;
        auto naechste = weg.begin();
        for (size_t i = 0; i < zeilen.size(); ++i) {
            if (naechste != weg.end() && *naechste == i) {
                ++naechste;
                continue;
            }
            zeilen[ziel++] = zeilen[i];
        }
        zeilen.resize(ziel);
    }
    const size_t letzte = static_cast<size_t>(std::max(verwerfen, 0));
    zeilen.resize(zeilen.size() - std::min(letzte, zeilen.size()));
    static const std::wstring kLeerzeile = L" ";
    if (zeilen.empty()) zeilen.push_back(kLeerzeile);
    return zeilen;
}

// Saves the lines, each followed by CRLF; a failure is shown with the file's name.
bool AufzeichnungSpeichern(const std::wstring& datei, const std::vector<std::wstring_view>& zeilen) {
    size_t laenge = 0;
    for (std::wstring_view z : zeilen) laenge += z.size() + kZeilenende.size();
    std::wstring text;
    text.reserve(laenge);
    for (std::wstring_view z : zeilen) {
        text += z;
        text += kZeilenende;
    }
    if (ActivePlatform().SaveText(datei, text)) return true;
    Hinweis(L"Speichern in Datei nicht m\u00F6glich!\r\n[" + datei + L"]", true);
    return false;
}

bool StoppHotkeyFehlt() {
    if (Prg().HotKeys[HK_WiedergabeStoppen].Code > 0) return false;
    Hinweis(
        L"Aufnahme kann nicht gestartet werden!\r\n\r\n"
        L"Sie haben keinen Hotkey zum Beenden (Abbrechen) einer Wiedergabe vergeben!",
        true);
    return true;
}

// A countdown of the user's recording is running (main thread only). Its waits process messages, so a
// hotkey or a remote command could otherwise start a second recording inside it.
bool gCountdownLaeuft = false;

// The countdown of the user's recording; false when the stop hotkey or the program's shut-down ended it.
bool Countdown(TAufnahme& a, int sekunden, bool schnell) {
    gCountdownLaeuft = true;
    auto abgebrochen = [&a] { return a.StoppAngefordert != 0 || Prg().ProgrammStatus == 2; };
    for (int c = sekunden; c >= 1 && !abgebrochen(); --c) {
        Hinweis((schnell ? L"Schnelle Aufnahme in  " : L"Aufnahme in  ") + std::to_wstring(c) + L"  Sekunden.", true);
        for (int i = 0; i < 4 && !abgebrochen(); ++i) ActivePlatform().MillisekundenWarten(250);
    }
    gCountdownLaeuft = false;
    return !abgebrochen();
}

// An empty recording towards `datei`, not yet recording (state 2).
void NeuBeginnen(TAufnahme& a, const std::wstring& datei, bool schnell, int64_t seit) {
    a.AufnahmeStatus = 2;
    a.Zieldatei = datei;
    a.Aufzeichnung.clear();
    a.HotkeySpur.clear();
    a.AnzahlZeilen = 0;
    a.MarkenZaehler = 0;
    a.LetzteEreigniszeit = seit;
    a.IstSchnelleAufnahme = schnell;
}

bool BenutzerAufnahmeStarten(const std::wstring& datei, int sekunden, bool schnell) {
    TPrg& prg = Prg();
    TAufnahme& a = prg.Aufnahme;
    if (gCountdownLaeuft) return false;
    if (AnzahlAktiveMakros() > 0 && !a.AufnahmeWaehrendWiedergabe) {
        Hinweis(
            L"Aufnahme kann nicht gestartet werden!\r\n\r\nEs werden zurzeit Makros wiedergegeben.\r\n"
            L"Sie k\u00F6nnen diese Einstellung im Aufnahme-Dialog \u00E4ndern.",
            true);
        return false;
    }
    AufnahmeFensterAnbindung& fenster = AufnahmeFenster();
    const AufnahmeAuswahl w = fenster.Auswahl ? fenster.Auswahl() : AufnahmeAuswahl{};
    if (!w.Tastatur && !w.Mausklick && !w.Mausbewegung && !w.MausNurMitTaste) {
        if (fenster.Zeigen) fenster.Zeigen();
        Hinweis(
            L"Sie haben keine Ereignisse f\u00FCr die Aufnahme ausgew\u00E4hlt.\r\n\r\n"
            L"Die Aufnahme wird nicht gestartet!",
            true);
        return false;
    }
    a.RecTastatur = w.Tastatur;
    a.RecMausklick = w.Mausklick;
    a.RecMausbewegung = w.Mausbewegung;
    a.RecMausNurMitTaste = w.MausNurMitTaste;
    NeuBeginnen(a, datei, schnell, 0);
    a.StoppAngefordert = 0;
    if (!Countdown(a, sekunden, schnell)) {
        ActivePlatform().HinweisAusblenden();
        return false;
    }
    Hinweis(schnell ? L"Schnelle Aufnahme gestartet!" : L"Aufnahme gestartet!", false);
    // Started at once by a hotkey, the recording runs from the hotkey's press; after a countdown from now.
    a.LetzteEreigniszeit = sekunden > 0 ? ActivePlatform().MillisekundenZaehler() : Jetzt();
    a.AufnahmeStatus = 0;
    ActivePlatform().SperrlisteSenden();
    return true;
}

}  // namespace

// ---------------------------------------------------------------------------
// Line format

std::wstring AufnahmeZeitcode(int64_t ms) {
    std::wstring ziffern = std::to_wstring(std::clamp<int64_t>(ms, 0, kGroessteVerzoegerung));
    return std::wstring(10 - ziffern.size(), L'0') + ziffern;
}

std::wstring AufnahmeZeile(const std::wstring& zeitcode, const std::wstring& name,
                           const std::vector<std::wstring>& argumente) {
    if (argumente.empty()) return name;
    std::wstring zeile = L"[" + zeitcode + L"]  " + name + L"(";
    for (size_t i = 0; i < argumente.size(); ++i) {
        if (i > 0) zeile += L"\u201A ";
        zeile += argumente[i];
    }
    return zeile + L")";
}

std::wstring AufnahmePositionsmarkeZeile(int32_t n, const std::wstring& zeit) {
    return L"* Aufnahme_Positionsmarke(" + std::to_wstring(n) + L"): \u2039" + zeit + L"\u203A\u0081";
}

std::wstring HotkeySpurEintrag(int64_t zeile, int32_t code, bool shift, bool strg, bool alt,
                               const std::wstring& richtung) {
    std::wstring e = std::to_wstring(zeile) + L"\u201A" + std::to_wstring(code) + L"\u201A";
    e += shift ? L'1' : L'0';
    e += strg ? L'1' : L'0';
    e += alt ? L'1' : L'0';
    return e + L"\u201A" + richtung;
}

std::vector<std::wstring> AufnahmeBereinigen(const std::wstring& aufzeichnung, const std::wstring& spur,
                                             int verwerfen) {
    std::vector<std::wstring> zeilen;
    for (std::wstring_view z : BereinigteZeilen(aufzeichnung, spur, verwerfen)) zeilen.emplace_back(z);
    return zeilen;
}

bool AufnahmeCountdownLaeuft() { return gCountdownLaeuft; }

bool LetzteZeileIstMausDruck(const std::wstring& aufzeichnung) {
    std::wstring_view zeile = aufzeichnung;
    while (!zeile.empty() && (zeile.back() == L'\n' || zeile.back() == L'\r')) zeile.remove_suffix(1);
    if (const size_t umbruch = zeile.find_last_of(L"\r\n"); umbruch != std::wstring_view::npos)
        zeile.remove_prefix(umbruch + 1);
    if (!zeile.empty() && zeile.front() == L'[') {
        const size_t zu = zeile.find(L']');
        if (zu == std::wstring_view::npos) return false;
        zeile.remove_prefix(zu + 1);
    }
    while (!zeile.empty() && zeile.front() == L' ') zeile.remove_prefix(1);
    const size_t klammer = zeile.find(L'(');
    if (klammer == std::wstring_view::npos || zeile.substr(0, klammer) != L"Maus_Taste_Senden") return false;
    const TStringArray a = ParameterZerlegen(zeile, kArgumentTrenner, true);
    return a.size() >= 2 && a[1] == L"\u00ABUnten\u00BB";
}

AufnahmeFensterAnbindung& AufnahmeFenster() {
    static AufnahmeFensterAnbindung anbindung;
    return anbindung;
}

std::wstring AufnahmeDateiName(const std::wstring& zieldatei, bool schnell) {
    const TPrg& prg = Prg();
    if (schnell) return prg.Dirs.Programm + L"SchnelleAufnahme." + prg.Dateiendung;
    if (!zieldatei.empty()) return zieldatei;
    return prg.Dirs.Temp + L"LetzteAufnahme.txt";
}

// ---------------------------------------------------------------------------
// Recording operations

AufnahmeEreignisZeit::AufnahmeEreignisZeit(std::optional<int64_t> ms) : vorher_(gEreignisZeit) { gEreignisZeit = ms; }

AufnahmeEreignisZeit::~AufnahmeEreignisZeit() { gEreignisZeit = vorher_; }

void AufnahmeZeileHinzufuegen(const std::wstring& name, const std::vector<std::wstring>& argumente, int slot) {
    const int64_t jetzt = Jetzt();
    if (slot == -1) {
        ZeileAnhaengen(Prg().Aufnahme, name, argumente, jetzt);
        return;
    }
    TMakroDaten* d = SlotDaten(slot);
    if (!d) return;
    SchreibSperre s(d->SyncAufnahme);
    ZeileAnhaengen(d->Thread->Aufnahme, name, argumente, jetzt);
}

bool AufnahmeZeileWennAktiv(int slot, const std::function<bool(const TAufnahme&)>& nimmt, const std::wstring& name,
                            const std::vector<std::wstring>& argumente) {
    TMakroDaten* d = SlotDaten(slot);
    if (!d) return false;
    const int64_t jetzt = Jetzt();
    SchreibSperre s(d->SyncAufnahme);
    if (!d->Thread || !nimmt(d->Thread->Aufnahme)) return false;
    ZeileAnhaengen(d->Thread->Aufnahme, name, argumente, jetzt);
    return true;
}

int64_t AufnahmeVerzoegerung(int slot) {
    const int64_t jetzt = Jetzt();
    if (slot == -1) return Verzoegerung(Prg().Aufnahme, jetzt);
    TMakroDaten* d = SlotDaten(slot);
    if (!d) return 0;
    SchreibSperre s(d->SyncAufnahme);
    return Verzoegerung(d->Thread->Aufnahme, jetzt);
}

std::wstring AufnahmeZeitstempel(int slot) { return AufnahmeZeitcode(AufnahmeVerzoegerung(slot)); }

bool AufnahmeStarten(const std::wstring& datei, int sekunden, bool schnell, int slot) {
    if (StoppHotkeyFehlt()) return false;
    if (slot == -1) return BenutzerAufnahmeStarten(datei, sekunden, schnell);
    TMakroDaten* d = SlotDaten(slot);
    if (!d) return false;
    {
        SchreibSperre s(d->SyncAufnahme);
        TAufnahme& a = d->Thread->Aufnahme;
        if (!a.RecTastatur && !a.RecMausklick && !a.RecMausbewegung && !a.RecMausNurMitTaste) return false;
        NeuBeginnen(a, datei, false, ActivePlatform().MillisekundenZaehler());
        a.AufnahmeStatus = 0;
    }
    // The lock list is built from the slots' state: sent with no slot lock held.
    ActivePlatform().SperrlisteSenden();
    return true;
}

void AufnahmePausieren(int slot) {
    const int64_t jetzt = Jetzt();
    if (slot == -1) {
        TAufnahme& a = Prg().Aufnahme;
        if (a.AufnahmeStatus != 0) return;
        a.AufnahmeStatus = 1;
        a.PausenVorlauf = Verzoegerung(a, jetzt);
        Hinweis(L"Aufnahme pausiert!", false);
        return;
    }
    TMakroDaten* d = SlotDaten(slot);
    if (!d) return;
    SchreibSperre s(d->SyncAufnahme);
    TAufnahme& a = d->Thread->Aufnahme;
    if (a.AufnahmeStatus != 0) return;
    a.AufnahmeStatus = 1;
    a.PausenVorlauf = Verzoegerung(a, jetzt);
}

void AufnahmeFortsetzen(int slot) {
    const int64_t jetzt = Jetzt();
    auto fortsetzen = [jetzt](TAufnahme& a) {
        if (a.AufnahmeStatus != 1) return false;
        a.LetzteEreigniszeit = jetzt - a.PausenVorlauf;
        a.AufnahmeStatus = 0;
        return true;
    };
    if (slot == -1) {
        if (fortsetzen(Prg().Aufnahme)) Hinweis(L"Aufnahme wird fortgesetzt!", false);
        return;
    }
    TMakroDaten* d = SlotDaten(slot);
    if (!d) return;
    SchreibSperre s(d->SyncAufnahme);
    fortsetzen(d->Thread->Aufnahme);
}

bool AufnahmeStoppen(int verwerfen, int slot) {
    std::wstring aufzeichnung, spur, datei;
    if (slot == -1) {
        TAufnahme& a = Prg().Aufnahme;
        if (a.AufnahmeStatus == 2) return false;
        a.AufnahmeStatus = 2;
        Hinweis(a.IstSchnelleAufnahme ? L"Schnelle Aufnahme gestoppt!" : L"Aufnahme gestoppt!", false);
        // The stopped recording's text is not read again; the next start empties it anyway.
        aufzeichnung = std::move(a.Aufzeichnung);
        a.Aufzeichnung.clear();
        spur = a.HotkeySpur;
        datei = AufnahmeDateiName(a.Zieldatei, a.IstSchnelleAufnahme != 0);
    } else {
        TMakroDaten* d = SlotDaten(slot);
        if (!d) return false;
        SchreibSperre s(d->SyncAufnahme);
        TAufnahme& a = d->Thread->Aufnahme;
        if (a.AufnahmeStatus == 2) return false;
        a.AufnahmeStatus = 2;
        aufzeichnung = a.Aufzeichnung;
        spur = a.HotkeySpur;
        datei = a.Zieldatei;
    }
    ActivePlatform().SperrlisteSenden();
    return AufzeichnungSpeichern(datei, BereinigteZeilen(aufzeichnung, spur, verwerfen));
}

void HotkeySpurMerken(int64_t zeile, int32_t code, bool shift, bool strg, bool alt, const std::wstring& richtung) {
    std::wstring& spur = Prg().Aufnahme.HotkeySpur;
    if (!spur.empty()) spur += kZeilenende;
    spur += HotkeySpurEintrag(zeile, code, shift, strg, alt, richtung);
}

}  // namespace tx::interpreter
