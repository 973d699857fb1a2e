#pragma once
// The life of one browser as the engine sees it. No restart: once ended, failed or lost it stays so.
//
//   Aus -> Startet -> Verbindet -> Bereit -> Schliesst -> Beendet
//   Startet/Verbindet -> Fehlgeschlagen(Grund)   (no port file or no answer within the start limit)
//   Bereit -> Verloren(Grund)                     (connection or process gone)

#include <cstdint>
#include <string>

#include "common/uhr.h"

namespace tx::webmodule {

enum class BrowserZustand { Aus, Startet, Verbindet, Bereit, Schliesst, Beendet, Fehlgeschlagen, Verloren };

inline constexpr int64_t kStartFrist = 10000;    // from the start to the first answer
inline constexpr int64_t kSchliessFrist = 2000;  // from Browser.close to the closed connection

const wchar_t* ZustandName(BrowserZustand z);

class Lebenszyklus {
public:
    explicit Lebenszyklus(common::Clock& uhr, int64_t startFrist = kStartFrist, int64_t schliessFrist = kSchliessFrist)
        : uhr_(uhr), startFrist_(startFrist), schliessFrist_(schliessFrist) {}

    BrowserZustand Zustand() const { return zustand_; }
    const std::wstring& Grund() const { return grund_; }
    bool Laeuft() const { return zustand_ == BrowserZustand::Bereit; }
    bool Ende() const;  // Beendet, Fehlgeschlagen or Verloren

    bool Starten();      // Aus -> Startet
    bool PortGelesen();  // Startet -> Verbindet
    bool Geantwortet();  // Verbindet -> Bereit
    // A failure: during the start it fails the start, while running the browser is lost, while
    // closing it counts as closed.
    void Fehler(const std::wstring& grund);
    bool Schliessen();   // Startet, Verbindet or Bereit -> Schliesst
    void Geschlossen();  // Schliesst -> Beendet
    // Applies the time limits; true when it just gave up waiting for the browser to close (the caller
    // then ends the process itself).
    bool FristenPruefen();
    // Milliseconds until the current limit runs out (0 when none runs).
    int64_t Restzeit();

private:
    void Wechseln(BrowserZustand z);
    common::Clock& uhr_;
    int64_t startFrist_, schliessFrist_;
    BrowserZustand zustand_ = BrowserZustand::Aus;
    std::wstring grund_;
    int64_t seit_ = 0;  // clock at the start, or at the close
};

}  // namespace tx::webmodule
