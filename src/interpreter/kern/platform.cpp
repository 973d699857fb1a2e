// What every platform shares (a real clock, real waits and macro files on the host's file system), and
// the platform without Windows: no windows, no input, no shell, no processes and no clipboard.
#include "interpreter/kern/platform.h"

#include <chrono>
#include <map>
#include <mutex>
#include <thread>

#include "common/datumzeit.h"
#include "common/deutsch.h"
#include "common/textdatei.h"
#include "common/uhr.h"
#include "common/zahlen.h"
#include "interpreter/kern/makrothread.h"
#include "interpreter/kern/prg.h"
#include "interpreter/kern/wiedergabe.h"
#include "interpreter/werte/text.h"
#include "interpreter/werte/textregeln.h"

namespace tx::interpreter {

namespace {

// Stands between the interpreter and the system it runs on. A macro thread's call goes to the
// platform in its Seam if it has one, else to the installed one, else to gStandard. The Platform
// bodies pass clock, wait and file requests on to helpers that reach the real host, while the
// NativePlatform bodies mostly ignore their arguments and return the fixed answer that means
// nothing was there or nothing was done. Real effects remain in a few of them: message numbers,
// text order, the debug mode and the clearing of a macro's window data.
NativePlatform gStandard;
// Borrowed, not owned: nothing here deletes it, so an installed platform must outlive every use.
// Null selects gStandard.
Platform* gAktiv = nullptr;

// A search over an empty desktop.
class LeereSuche final : public SuchUmgebung {
public:
    std::size_t ListeErstellen() override { return 0; }
    std::wstring Pruefen(const TFenster_Suchen_Details&, std::size_t) override { return L"0"; }
    void DatenLesen(FensterHandle, TFensterDaten& d) override { FensterDatenInitialisieren(d); }
    // This clock stands still: two calls differ by 0 however much time passes between them, and
    // RundenPause returns at once.
    std::int64_t Jetzt() override { return 0; }
    void RundenPause() override {}
};

// A file system in which nothing exists and nothing can be created.
class KeinDateisystem final : public Dateisystem {
public:
    bool DateiExistiert(const std::wstring&) const override { return false; }
    bool OrdnerExistiert(const std::wstring&) const override { return false; }
    bool DateiAnlegbar(const std::wstring&) const override { return false; }
    // A default-constructed value, not the current time; JetztDatumZeit is the operation that
    // reads the real clock.
    common::DatumZeit Jetzt() const override { return common::DatumZeit{}; }
};

}  // namespace

// Looks the pointer up on each call. A reference obtained earlier keeps naming the old platform
// after InstallPlatform has switched.
Platform& ActivePlatform() { return gAktiv ? *gAktiv : gStandard; }
void InstallPlatform(Platform* platform) { gAktiv = platform; }
// Seam wins even when another platform is installed later. With a null Seam the choice is made
// anew on each call.
Platform& PlatformOf(const TMakroThread& t) { return t.Seam ? *t.Seam : ActivePlatform(); }

// --- clock, waits, macro files: every platform's ---

int64_t Platform::MillisekundenZaehler() { return common::MillisekundenZaehler(); }
bool Platform::PraeziseWarten(int64_t ms, const std::function<bool()>& stop) {
    return common::PraeziseWarten(ms, common::SystemClock(), stop);
}
// A loop that polls with this runs at most about 100 times a second, and may notice a change some
// 10 ms late.
void Platform::Idle() { std::this_thread::sleep_for(std::chrono::milliseconds(10)); }
// The fraction is the time of day: 1.5 is noon on 31.12.1899. Local time can jump, for example at
// the change to summer time, so the difference of two values is not a reliable duration.
double Platform::JetztDatumZeit() { return common::DatumZeitSerie(common::LokaleZeitJetzt()); }

std::optional<std::wstring> Platform::LoadText(const std::wstring& path) { return common::TextDateiLesen(path); }
// Asks the host's file system, so NativePlatform can answer true here for a path that its
// Dateien() reports as missing.
bool Platform::FileExists(const std::wstring& path) { return DateiVorhanden(path); }
bool Platform::SaveText(const std::wstring& path, const std::wstring& text) {
    return common::AnsiDateiSchreiben(path, text);
}

// Runs f in the calling thread, whichever that is, without a lock or a switch. An exception from f
// reaches the caller, and f must not take a non-recursive mutex the caller already holds.
void NativePlatform::RunOnMainThread(const std::function<void()>& f) { f(); }
void NativePlatform::Protokoll(const std::wstring&) {}

// --- windows and messages ---

bool NativePlatform::IstFenster(std::intptr_t) { return false; }
bool NativePlatform::IstEigenesFenster(FensterHandle) { return false; }
std::wstring NativePlatform::KlassenName(FensterHandle) { return {}; }
bool NativePlatform::KlasseVonUns(FensterHandle) { return false; }

uint32_t NativePlatform::NachrichtRegistrieren(const std::wstring& name) {
    // One stable number per name, in the range of registered messages.
    static std::mutex m;
    static std::map<std::wstring, uint32_t> namen;
    // Covers lookup and insertion together. Otherwise two threads with new names could read the
    // same size and hand out the same number.
    std::lock_guard<std::mutex> l(m);
    auto it = namen.find(name);
    if (it != namen.end()) return it->second;
    // The size before insertion is the offset: the first name gets 0xC000, the second 0xC001, and
    // asking for the first again returns 0xC000 from the lookup. Entries must never be erased, or
    // a shrunken size would give a number out twice. Numbers follow the order of first requests,
    // so they can differ between runs.
    const uint32_t id = 0xC000u + static_cast<uint32_t>(namen.size());
    namen.emplace(name, id);
    return id;
}

std::intptr_t NativePlatform::NachrichtSenden(const std::wstring&, FensterHandle, uint32_t, std::intptr_t,
                                              std::intptr_t, uint32_t) {
    return 0;
}
std::optional<std::intptr_t> NativePlatform::CopyDataSenden(const std::wstring&, std::intptr_t, std::intptr_t,
                                                            const std::wstring&, uint32_t) {
    // Nothing, rather than 0, because 0 could be a receiver's genuine answer.
    return std::nullopt;
}
void NativePlatform::DatenLesen(FensterHandle, TFensterDaten& daten) { FensterDatenInitialisieren(daten); }
FensterHandle NativePlatform::StandardFenster(FensterTyp, FensterHandle) { return 0; }
SuchUmgebung& NativePlatform::Suche() {
    // Keeps nothing, so all threads share it; never destroyed, as threads may still search while the
    // program ends.
    static LeereSuche* const suche = new LeereSuche;
    return *suche;
}
void NativePlatform::Anpassen(FensterHandle, Anpassung, const AnpassenWerte&) {}
void NativePlatform::Schliessen(FensterHandle, bool, bool, int64_t, uint32_t, const std::function<bool()>&) {}
// Negative because 0 would be a valid colour, black.
int32_t NativePlatform::PixelFarbe(FensterHandle, int32_t, int32_t) { return -1; }
void NativePlatform::BildErfassen(FensterHandle, bool, int32_t, int32_t, int32_t, int32_t, Pixelbild& bild) {
    // Emptied explicitly, so that a picture the caller reuses does not pass for a new capture.
    bild.Leeren();
}
// Leaves r untouched; callers must check the result before reading it.
bool NativePlatform::AussenRechteck(FensterHandle, Rechteck&) { return false; }
// Reports a match although IstFenster denies every window, so a caller waiting for a match has it
// on the first check.
bool NativePlatform::FensterPasstEintrag(TMakroThread&, const std::wstring&, int, const std::wstring&, bool, bool) {
    return true;
}

// --- input ---

Punkt NativePlatform::CursorPosition() { return {}; }
void NativePlatform::EingabeSenden(FensterHandle, bool, bool, bool, int32_t, int32_t, int32_t, int32_t, bool) {}
void NativePlatform::SperrlisteMelden(int32_t, int32_t) {}
void NativePlatform::TextTippen(const std::wstring&, bool, std::array<uint8_t, 6>*, const std::function<bool()>&) {}
bool NativePlatform::TastenStatus(int32_t, const std::wstring&) { return false; }
void NativePlatform::TasteLoslassen(int) {}

// --- the macro's own windows ---

void NativePlatform::MakroFensterText(TMakroThread&, const std::wstring&) {}
void NativePlatform::MakroFensterNachricht(TMakroThread&, uint32_t, std::intptr_t, std::intptr_t) {}
void NativePlatform::ZwischenablageBeobachten(TMakroThread&, bool) {}
void NativePlatform::DebugFensterZeigen(TMakroThread&, int) {}
// True although DebugFensterZeigen shows nothing. By the contract in the header a breakpoint is
// then not passed over, so whoever runs macros on this class has to let them go on.
bool NativePlatform::DebuggerVorhanden(const TMakroThread&) { return true; }
void NativePlatform::EingabeMerken(TMakroThread&) {}
void NativePlatform::EingabeWiederherstellen(TMakroThread&) {}
void NativePlatform::SperrlisteErneuern(TMakroThread&) {}
void NativePlatform::EndeFensterSchliessen(TMakroThread&) {}
void NativePlatform::BrowserSchliessen(TMakroThread&) {}
void NativePlatform::AufruferFortsetzen(TMakroThread&) {}

// --- programs, files and processes ---

long NativePlatform::ProgrammAusfuehrenUndWarten(const std::wstring&, const std::wstring&, const std::wstring&,
                                                 long long, bool, int, const std::wstring&,
                                                 const std::function<bool()>&) {
    // 0 would not do here: it stands for a start that gave no process to wait for, and
    // BegleiterStarten counts it as success.
    return -1;
}
bool NativePlatform::BegleiterStarten(TMakroThread&, Begleitprogramm, const std::wstring& pfad,
                                      const std::wstring& parameter, int anzeige) {
    // A virtual call, so a derived class that overrides only ProgrammAusfuehrenUndWarten also
    // decides this result. With the -1 above it is false; 0 or 259 would make it true. The quotes
    // keep a path with spaces in one piece. The stop function passed is empty, so an override must
    // test it before calling it.
    return ProgrammAusfuehrenUndWarten(L"open", L"\"" + pfad + L"\"", parameter, 0, false, anzeige, L"", {}) >= 0;
}
unsigned long NativePlatform::ProgrammStarten(const std::wstring&, bool, long long, const std::function<bool()>&,
                                              std::wstring* grund) {
    if (grund) *grund = L"Programme starten nur unter Windows.";
    return 0;
}
std::wstring NativePlatform::ZugeordnetesProgramm(const std::wstring&) { return std::wstring(); }
const Dateisystem& NativePlatform::Dateien() {
    static const KeinDateisystem fs;
    return fs;
}
bool NativePlatform::DateiKopieren(const std::wstring&, const std::wstring&) { return false; }
bool NativePlatform::DateiVerschieben(const std::wstring&, const std::wstring&) { return false; }
bool NativePlatform::DateiUmbenennen(const std::wstring&, const std::wstring&) { return false; }
bool NativePlatform::DateiLoeschen(const std::wstring&, bool) { return false; }
bool NativePlatform::VerzeichnisErstellen(const std::wstring&) { return false; }
bool NativePlatform::LeereDateiErstellen(const std::wstring&, bool) { return false; }
std::wstring NativePlatform::SpezialOrdner(int) { return std::wstring(); }
// Returned as given, since no component exists here to be respelt; KurzerPfadname answers the same
// situation with an empty text.
std::wstring NativePlatform::LangerPfadname(const std::wstring& pfad) { return pfad; }
std::wstring NativePlatform::KurzerPfadname(const std::wstring&) { return std::wstring(); }
// Adds nothing and does not clear the list, so entries the caller already had stay in it.
void NativePlatform::DateienAuflisten(const std::wstring&, const std::wstring&, std::vector<std::wstring>&) {}
std::vector<std::wstring> NativePlatform::UnterordnerAuflisten(const std::wstring&) { return {}; }
int NativePlatform::TexteOrtsueblichVergleichen(const std::wstring& a, const std::wstring& b, bool grossKlein) {
    if (grossKlein) return TextVergleichen(a, b);
    // Both texts are capitalised, then compared by character code. "a" against "B" becomes "A"
    // against "B" and is negative, though the raw codes 97 and 66 would order them the other way.
    // "Ä" (196) comes after "Z" (90). Only the sign of the result has a meaning.
    return common::GrossSchreiben(a).compare(common::GrossSchreiben(b));
}
bool NativePlatform::ProzessListeLesen(TProzessListe&) { return false; }
bool NativePlatform::ProzessMitIdBeenden(unsigned long) { return false; }
std::wstring NativePlatform::InfosSystemWert(const std::wstring&, const std::wstring&, unsigned long long) {
    return std::wstring();
}

// --- the clipboard ---

bool NativePlatform::ZwischenablageSpeichern(const std::wstring&) { return false; }
bool NativePlatform::ZwischenablageLaden(const std::wstring&) { return false; }
bool NativePlatform::ZwischenablageLeeren() { return false; }
std::wstring NativePlatform::ZwischenablageFormate() { return std::wstring(); }
bool NativePlatform::ZwischenablageTextSetzen(const std::wstring&) { return false; }
std::optional<std::wstring> NativePlatform::ZwischenablageTextLesen() { return std::nullopt; }
bool NativePlatform::ZwischenablageDateienSetzen(const std::vector<std::wstring>&) { return false; }
bool NativePlatform::ZwischenablageBildSetzen(const Pixelbild&) { return false; }
std::optional<Pixelbild> NativePlatform::ZwischenablageBildLesen() { return std::nullopt; }

// --- main thread ---

void NativePlatform::Hinweis(const std::wstring&, bool) {}
void NativePlatform::HinweisAnzeigen(const std::wstring&, const std::wstring&, bool) {}
void NativePlatform::HinweisAusblenden() {}
std::wstring Platform::UhrzeitText() { return common::UhrzeitText(common::LokaleZeitJetzt().Uhrzeit()); }
bool Platform::MillisekundenWarten(int64_t ms) { return common::MillisekundenWarten(ms); }
void NativePlatform::SperrlisteSenden() {}
// Accepts each file without opening it.
bool NativePlatform::MakroVersionPruefen(const std::wstring&) { return true; }
bool NativePlatform::EditorTextLeer() { return false; }
void NativePlatform::EditorTestlauf() {}
void NativePlatform::FensterErstellen(TMakroDaten&, TMakroThread&) {}
std::intptr_t NativePlatform::MeldungsfensterErstellen(TMakroDaten&, int, int) { return 0; }
void NativePlatform::MeldungErstellen(TMakroDaten&, int, std::intptr_t, const std::wstring&) {}
// Only resets the records and destroys no window, which suits FensterErstellen and
// MeldungsfensterErstellen creating none. A derived class with real windows must destroy them
// before calling this, as the handles are lost afterwards.
void NativePlatform::FensterFreigeben(TMakroDaten& daten) {
    daten.Meldungen.clear();
    daten.MakroFormular = 0;
    daten.DebugFormular = 0;
}
bool NativePlatform::ListeSichtbar() { return false; }
void NativePlatform::DebugModusSetzen(bool an) {
    // The setting and the macros' own flags are stored apart; both are set here so that they
    // agree.
    Prg().Wiedergabe.DebugModus = an;
    MakroDebugModusSetzen(an);
}
// False tells the caller that nobody can thaw the macros from a list, so it must let them go
// itself.
bool NativePlatform::ListeZeigen(const std::vector<std::wstring>&, const std::vector<std::wstring>&) { return false; }
void NativePlatform::ZuletztGestartetGeaendert() {}
// Returns normally without ending anything, so the code after the call still runs.
void NativePlatform::ProgrammBeendenAusloesen() {}

}  // namespace tx::interpreter
