#pragma once
// The frames of the pages' screencasts between the main thread and the decoding thread: per page only
// the newest frame waits, and frames of an older generation (the view has since changed size or
// restarted its screencast) are dropped, undecoded or decoded.

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace tx::webmodule {

struct BgrxBild {
    int breite = 0, hoehe = 0;
    std::vector<uint32_t> pixel;  // top row first, 0x00RRGGBB as a little-endian number (B, G, R, X)
};

// A JPEG straight to BGRX; nothing for bytes that are no JPEG, for a picture beyond
// common::kGroesstePixelzahl, or for one wider or higher than the given bounds (0: no bound), all
// refused from the header before decoding.
std::optional<BgrxBild> JpegZuBgrx(const uint8_t* daten, size_t laenge, int hoechstBreite = 0, int hoechstHoehe = 0);

struct BildAuftrag {
    int seite = 0;
    uint64_t generation = 0;
    std::string base64;         // the frame as the browser sends it
    int breite = 0, hoehe = 0;  // the view the screencast was asked for: a larger frame is refused (0: none)
};

struct FertigesBild {
    uint64_t generation = 0;
    BgrxBild bild;
};

class BildPost {
public:
    // Main thread: a frame arrived. A frame still waiting for the same page is replaced.
    void Einwerfen(BildAuftrag auftrag);
    // Main thread: frames of this page older than `generation` are dropped from now on.
    void GenerationSetzen(int seite, uint64_t generation);
    // Main thread: the newest decoded frame of the page, taken away.
    std::optional<FertigesBild> Abholen(int seite);
    // Main thread: forgets the page.
    void Entfernen(int seite);

    // Decoding thread: waits for a frame; false once Beenden was called.
    bool Nehmen(BildAuftrag& auftrag);
    // Decoding thread: a frame is decoded. Returns false when it was dropped as stale.
    bool Ablegen(int seite, FertigesBild bild);

    void Beenden();
    // Called (on the decoding thread) after a frame was put down for the page.
    std::function<void(int seite)> beiFertig;

private:
    struct Fach {
        uint64_t generation = 0;
        std::optional<BildAuftrag> wartend;
        std::optional<FertigesBild> fertig;
    };
    std::mutex mutex_;
    std::condition_variable signal_;
    std::map<int, Fach> faecher_;
    std::vector<int> reihe_;  // pages with a waiting frame, in arrival order
    bool ende_ = false;
};

// Decodes one job (base64, then JPEG) for the decoding thread; nothing for broken data.
std::optional<BgrxBild> AuftragDekodieren(const BildAuftrag& auftrag);

}  // namespace tx::webmodule
