// The native defaults of the platform: a real clock, real waits and macro files on the host's file
// system; no windows, no input, no shell, no processes and no clipboard.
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

namespace tx::interpreter {

namespace {

Platform gStandard;
Platform* gAktiv = nullptr;

// A search over an empty desktop.
class LeereSuche final : public SuchUmgebung {
public:
    std::size_t ListeErstellen() override { return 0; }
    std::wstring Pruefen(const TFenster_Suchen_Details&, std::size_t) override { return L"0"; }
    void DatenLesen(FensterHandle, TFensterDaten& d) override { FensterDatenInitialisieren(d); }
    std::int64_t Jetzt() override { return 0; }
    void RundenPause() override {}
};

// A file system in which nothing exists and nothing can be created.
class KeinDateisystem final : public Dateisystem {
public:
    bool DateiExistiert(const std::wstring&) const override { return false; }
    bool OrdnerExistiert(const std::wstring&) const override { return false; }
    bool DateiAnlegbar(const std::wstring&) const override { return false; }
    common::DatumZeit Jetzt() const override { return common::DatumZeit{}; }
};

}  // namespace

Platform& ActivePlatform() { return gAktiv ? *gAktiv : gStandard; }
void InstallPlatform(Platform* platform) { gAktiv = platform; }
Platform& PlatformOf(const TMakroThread& t) { return t.Seam ? *t.Seam : ActivePlatform(); }

// --- clock, waits, macro files ---

int64_t Platform::MillisekundenZaehler() { return common::MillisekundenZaehler(); }
bool Platform::PraeziseWarten(int64_t ms, const std::function<bool()>& stop) {
    return common::PraeziseWarten(ms, common::SystemClock(), stop);
}
void Platform::Idle() { std::this_thread::sleep_for(std::chrono::milliseconds(10)); }
double Platform::JetztDatumZeit() { return common::DatumZeitSerie(common::LokaleZeitJetzt()); }

std::optional<std::wstring> Platform::LoadText(const std::wstring& path) { return common::TextDateiLesen(path); }
bool Platform::FileExists(const std::wstring& path) { return DateiVorhanden(path); }
bool Platform::SaveText(const std::wstring& path, const std::wstring& text) {
    return common::AnsiDateiSchreiben(path, text);
}

void Platform::RunOnMainThread(const std::function<void()>& f) { f(); }
void Platform::Protokoll(const std::wstring&) {}

// --- windows and messages ---

bool Platform::IstFenster(std::intptr_t) { return false; }
bool Platform::IstEigenesFenster(FensterHandle) { return false; }
std::wstring Platform::KlassenName(FensterHandle) { return {}; }
bool Platform::KlasseVonUns(FensterHandle) { return false; }

uint32_t Platform::NachrichtRegistrieren(const std::wstring& name) {
    // One stable number per name, in the range of registered messages.
    static std::mutex m;
    static std::map<std::wstring, uint32_t> namen;
    std::lock_guard<std::mutex> l(m);
    auto it = namen.find(name);
    if (it != namen.end()) return it->second;
    const uint32_t id = 0xC000u + static_cast<uint32_t>(namen.size());
    namen.emplace(name, id);
    return id;
}

std::intptr_t Platform::NachrichtSenden(const std::wstring&, FensterHandle, uint32_t, std::intptr_t, std::intptr_t,
                                        uint32_t) {
    return 0;
}
std::optional<std::intptr_t> Platform::CopyDataSenden(const std::wstring&, std::intptr_t, std::intptr_t,
                                                      const std::wstring&, uint32_t) {
    return std::nullopt;
}
void Platform::DatenLesen(FensterHandle, TFensterDaten& daten) { FensterDatenInitialisieren(daten); }
FensterHandle Platform::StandardFenster(FensterTyp, FensterHandle) { return 0; }
SuchUmgebung& Platform::Suche() {
    // Keeps nothing, so all threads share it; never destroyed, as threads may still search while the
    // program ends.
    static LeereSuche* const suche = new LeereSuche;
    return *suche;
}
void Platform::Anpassen(FensterHandle, Anpassung, const AnpassenWerte&) {}
void Platform::Schliessen(FensterHandle, bool, bool, int64_t, uint32_t, const std::function<bool()>&) {}
int32_t Platform::PixelFarbe(FensterHandle, int32_t, int32_t) { return -1; }
void Platform::BildErfassen(FensterHandle, bool, int32_t, int32_t, int32_t, int32_t, Pixelbild& bild) { bild.Leeren(); }
bool Platform::AussenRechteck(FensterHandle, Rechteck&) { return false; }
bool Platform::FensterPasstEintrag(TMakroThread&, const std::wstring&, int, const std::wstring&, bool, bool) {
    return true;
}

// --- input ---

Punkt Platform::CursorPosition() { return {}; }
void Platform::EingabeSenden(FensterHandle, bool, bool, bool, int32_t, int32_t, int32_t, int32_t, bool) {}
void Platform::SperrlisteMelden(int32_t, int32_t) {}
void Platform::TextTippen(const std::wstring&, bool, std::array<uint8_t, 6>*, const std::function<bool()>&) {}
bool Platform::TastenStatus(int32_t, const std::wstring&) { return false; }
void Platform::TasteLoslassen(int) {}

// --- the macro's own windows ---

void Platform::MakroFensterText(TMakroThread&, const std::wstring&) {}
void Platform::MakroFensterNachricht(TMakroThread&, uint32_t, std::intptr_t, std::intptr_t) {}
void Platform::ZwischenablageBeobachten(TMakroThread&, bool) {}
void Platform::DebugFensterZeigen(TMakroThread&, int) {}
bool Platform::DebuggerVorhanden(const TMakroThread&) { return true; }
void Platform::EingabeMerken(TMakroThread&) {}
void Platform::EingabeWiederherstellen(TMakroThread&) {}
void Platform::SperrlisteErneuern(TMakroThread&) {}
void Platform::EndeFensterSchliessen(TMakroThread&) {}
void Platform::BrowserSchliessen(TMakroThread&) {}
void Platform::AufruferFortsetzen(TMakroThread&) {}

// --- programs, files and processes ---

long Platform::ProgrammAusfuehrenUndWarten(const std::wstring&, const std::wstring&, const std::wstring&, long long,
                                           bool, int, const std::wstring&, const std::function<bool()>&) {
    return -1;
}
bool Platform::BegleiterStarten(TMakroThread&, Begleitprogramm, const std::wstring& pfad, const std::wstring& parameter,
                                int anzeige) {
    return ProgrammAusfuehrenUndWarten(L"open", L"\"" + pfad + L"\"", parameter, 0, false, anzeige, L"", {}) >= 0;
}
unsigned long Platform::ProgrammStarten(const std::wstring&, bool, long long, const std::function<bool()>&) {
    return 0;
}
const Dateisystem& Platform::Dateien() {
    static const KeinDateisystem fs;
    return fs;
}
bool Platform::DateiKopieren(const std::wstring&, const std::wstring&) { return false; }
bool Platform::DateiVerschieben(const std::wstring&, const std::wstring&) { return false; }
bool Platform::DateiUmbenennen(const std::wstring&, const std::wstring&) { return false; }
bool Platform::DateiLoeschen(const std::wstring&, bool) { return false; }
bool Platform::VerzeichnisErstellen(const std::wstring&) { return false; }
bool Platform::LeereDateiErstellen(const std::wstring&, bool) { return false; }
std::wstring Platform::SpezialOrdner(int) { return std::wstring(); }
std::wstring Platform::LangerPfadname(const std::wstring& pfad) { return pfad; }
std::wstring Platform::KurzerPfadname(const std::wstring&) { return std::wstring(); }
void Platform::DateienAuflisten(const std::wstring&, const std::wstring&, std::vector<std::wstring>&) {}
std::vector<std::wstring> Platform::UnterordnerAuflisten(const std::wstring&) { return {}; }
int Platform::TexteOrtsueblichVergleichen(const std::wstring& a, const std::wstring& b) {
    return common::GrossSchreiben(a).compare(common::GrossSchreiben(b));
}
bool Platform::ProzessListeLesen(TProzessListe&) { return false; }
bool Platform::ProzessMitIdBeenden(unsigned long) { return false; }
std::wstring Platform::InfosSystemWert(const std::wstring&, const std::wstring&, unsigned long long) {
    return std::wstring();
}

// --- the clipboard ---

bool Platform::ZwischenablageSpeichern(const std::wstring&) { return false; }
bool Platform::ZwischenablageLaden(const std::wstring&) { return false; }
bool Platform::ZwischenablageLeeren() { return false; }
std::wstring Platform::ZwischenablageFormate() { return std::wstring(); }
bool Platform::ZwischenablageTextSetzen(const std::wstring&) { return false; }
std::optional<std::wstring> Platform::ZwischenablageTextLesen() { return std::nullopt; }
bool Platform::ZwischenablageDateienSetzen(const std::vector<std::wstring>&) { return false; }
bool Platform::ZwischenablageBildSetzen(const Pixelbild&) { return false; }
std::optional<Pixelbild> Platform::ZwischenablageBildLesen() { return std::nullopt; }

// --- main thread ---

void Platform::Hinweis(const std::wstring&, bool) {}
void Platform::HinweisAnzeigen(const std::wstring&, const std::wstring&, bool) {}
void Platform::HinweisAusblenden() {}
std::wstring Platform::UhrzeitText() { return common::UhrzeitText(common::LokaleZeitJetzt().Uhrzeit()); }
bool Platform::MillisekundenWarten(int64_t ms) { return common::MillisekundenWarten(ms); }
void Platform::SperrlisteSenden() {}
bool Platform::MakroVersionPruefen(const std::wstring&) { return true; }
bool Platform::EditorTextLeer() { return false; }
void Platform::EditorTestlauf() {}
void Platform::FensterErstellen(TMakroDaten&, TMakroThread&) {}
std::intptr_t Platform::MeldungsfensterErstellen(TMakroDaten&, int, int) { return 0; }
void Platform::MeldungErstellen(TMakroDaten&, int, std::intptr_t, const std::wstring&) {}
void Platform::FensterFreigeben(TMakroDaten& daten) {
    daten.Meldungen.clear();
    daten.MakroFormular = 0;
    daten.DebugFormular = 0;
}
bool Platform::ListeSichtbar() { return false; }
void Platform::DebugModusSetzen(bool an) {
    Prg().Wiedergabe.DebugModus = an;
    MakroDebugModusSetzen(an);
}
bool Platform::ListeZeigen(const std::vector<std::wstring>&, const std::vector<std::wstring>&) { return false; }
void Platform::ZuletztGestartetGeaendert() {}
void Platform::ProgrammBeendenAusloesen() {}

}  // namespace tx::interpreter
