/*
 * Supplies FensterSystem's default behaviour, which finds no windows and sends nothing, and keeps
 * the pointer that selects the system in use. AktivesFensterSystem hands out the system that was
 * set, or gStandard when there is none, so callers always get a usable reference.
 */
#include "interpreter/fenster/fenstersystem.h"

#include <atomic>

namespace tx::interpreter {

namespace {
// A search over an empty desktop.
class LeereSuche final : public SuchUmgebung {
public:
    std::size_t ListeErstellen() override { return 0; }
    // The same "0" that FensterPruefen gives for a window that does not match.
    std::wstring Pruefen(const TFenster_Suchen_Details&, std::size_t) override { return L"0"; }
    void DatenLesen(FensterHandle, TFensterDaten& d) override { FensterDatenInitialisieren(d); }
    // Time stands still here and the pause returns at once, so a loop that measures its wait with
    // this clock sees none pass.
    std::int64_t Jetzt() override { return 0; }
    void RundenPause() override {}
};

FensterSystem gStandard;
std::atomic<FensterSystem*> gAktiv{nullptr};
}  // namespace

bool FensterSystem::IstFenster(FensterHandle) { return false; }
bool FensterSystem::IstEigenesFenster(FensterHandle) { return false; }
std::wstring FensterSystem::KlassenName(FensterHandle) { return {}; }
bool FensterSystem::KlasseVonUns(FensterHandle) { return false; }
void FensterSystem::DatenLesen(FensterHandle, TFensterDaten& daten) { FensterDatenInitialisieren(daten); }
FensterHandle FensterSystem::StandardFenster(FensterTyp, FensterHandle) { return 0; }
SuchUmgebung& FensterSystem::Suche() {
    // Keeps nothing, so all threads share it; never destroyed, as threads may still search while the
    // program ends.
    static LeereSuche* const suche = new LeereSuche;
    return *suche;
}
std::intptr_t FensterSystem::NachrichtSenden(const std::wstring&, FensterHandle, std::uint32_t, std::intptr_t,
                                             std::intptr_t, std::uint32_t) {
    return 0;
}
std::intptr_t FensterSystem::CopyDataSenden(const std::wstring&, FensterHandle, std::intptr_t, const std::wstring&,
                                            std::uint32_t) {
    return 0;
}
std::uint32_t FensterSystem::NachrichtRegistrieren(const std::wstring&) { return 0; }
void FensterSystem::Anpassen(FensterHandle, Anpassung, const AnpassenWerte&) {}
void FensterSystem::Schliessen(FensterHandle, bool, bool, std::int64_t, std::uint32_t, const std::function<bool()>&) {}
// 0 would be a colour itself, black, so -1 marks that no pixel was read.
std::int32_t FensterSystem::PixelFarbe(FensterHandle, std::int32_t, std::int32_t) { return -1; }
void FensterSystem::BildErfassen(FensterHandle, bool, std::int32_t, std::int32_t, std::int32_t, std::int32_t,
                                 TBild& bild) {
    bild.Leeren();
}
// The rectangle is left untouched, so the result must be checked before it is used.
bool FensterSystem::AussenRechteck(FensterHandle, Rechteck&) { return false; }
Punkt FensterSystem::CursorPosition() { return {}; }
void FensterSystem::EingabeSenden(FensterHandle, bool, bool, bool, std::int32_t, std::int32_t, std::int32_t,
                                  std::int32_t, bool) {}
void FensterSystem::SperrlisteMelden(std::int32_t, std::int32_t) {}
void FensterSystem::TextTippen(const std::wstring&, bool, std::array<std::uint8_t, 6>*, const std::function<bool()>&) {}
bool FensterSystem::TastenStatus(std::int32_t, const std::wstring&) { return false; }

FensterSystem& AktivesFensterSystem() {
    // Loaded once, so the test and the use see the same pointer even if another thread sets a new
    // system in between.
    FensterSystem* s = gAktiv.load();
    return s ? *s : gStandard;
}

// Takes no ownership: the object must outlive every reference already handed out. Null brings back
// gStandard.
void FensterSystemSetzen(FensterSystem* system) { gAktiv.store(system); }

}  // namespace tx::interpreter
