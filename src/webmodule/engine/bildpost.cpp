/*
 * Hands screencast frames from the main thread to a decoding thread and the finished pictures
 * back, and does the decoding itself. A frame goes in through Einwerfen, is taken by Nehmen,
 * decoded by AuftragDekodieren, put down by Ablegen and fetched by Abholen. One mutex guards the
 * slots, the queue and the end flag; decoding runs outside it. The generation is compared both on
 * the way in and on the way back, since it can rise while a frame is being decoded.
 */
#include "webmodule/engine/bildpost.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

#include "common/bildgrenzen.h"
#include "webmodule/engine/base64.h"

namespace tx::webmodule {

namespace {

// mgr has to stay the first member: libjpeg hands back a pointer to it, and JpegFehlerAusgang
// casts that to the whole struct to reach the jump buffer.
struct JpegFehler {
    jpeg_error_mgr mgr;
    std::jmp_buf sprung;
};

// libjpeg expects error_exit not to return, and its default ends the process; the jump leads back
// into JpegZuBgrx instead.
void JpegFehlerAusgang(j_common_ptr cinfo) { std::longjmp(reinterpret_cast<JpegFehler*>(cinfo->err)->sprung, 1); }
void JpegKeineMeldung(j_common_ptr) {}

}  // namespace

std::optional<BgrxBild> JpegZuBgrx(const uint8_t* d, size_t n, int hoechstBreite, int hoechstHoehe) {
    // Looks for the JPEG start marker before any libjpeg object exists, so there is nothing to
    // destroy on this way out.
    if (!d || n < 3 || d[0] != 0xFF || d[1] != 0xD8) return std::nullopt;
    jpeg_decompress_struct cinfo;
    JpegFehler fehler;
    cinfo.err = jpeg_std_error(&fehler.mgr);
    fehler.mgr.error_exit = JpegFehlerAusgang;
    fehler.mgr.output_message = JpegKeineMeldung;
    BgrxBild bild;  // before the jump target, so a failure frees it normally
    if (setjmp(fehler.sprung)) {
        jpeg_destroy_decompress(&cinfo);
        return std::nullopt;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, const_cast<unsigned char*>(d), static_cast<unsigned long>(n));
    // The header alone decides here, before memory for the pixels is taken. The product is formed
    // in 64 bits because two 32-bit sides could overflow it.
    if (jpeg_read_header(&cinfo, TRUE) != JPEG_HEADER_OK || cinfo.image_width == 0 || cinfo.image_height == 0 ||
        std::uint64_t{cinfo.image_width} * cinfo.image_height > common::kGroesstePixelzahl ||
        (hoechstBreite > 0 && cinfo.image_width > static_cast<unsigned>(hoechstBreite)) ||
        (hoechstHoehe > 0 && cinfo.image_height > static_cast<unsigned>(hoechstHoehe))) {
        jpeg_destroy_decompress(&cinfo);
        return std::nullopt;
    }
    cinfo.out_color_space = JCS_EXT_BGRX;
    cinfo.dct_method = JDCT_ISLOW;
    jpeg_start_decompress(&cinfo);
    if (cinfo.output_components != 4) {
        jpeg_destroy_decompress(&cinfo);
        return std::nullopt;
    }
    bild.breite = static_cast<int>(cinfo.output_width);
    bild.hoehe = static_cast<int>(cinfo.output_height);
    bild.pixel.resize(size_t(bild.breite) * bild.hoehe);
    while (cinfo.output_scanline < cinfo.output_height) {
        // libjpeg writes straight into the row's place in the vector, which works because one
        // output pixel is exactly the four bytes of a uint32_t.
        JSAMPROW zeile = reinterpret_cast<JSAMPROW>(bild.pixel.data() + size_t(cinfo.output_scanline) * bild.breite);
        jpeg_read_scanlines(&cinfo, &zeile, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    // Clears the unused X byte, so that pixels have the promised form 0x00RRGGBB whatever the
    // library put there.
    for (auto& p : bild.pixel) p &= 0x00FFFFFFu;
    return bild;
}

std::optional<BgrxBild> AuftragDekodieren(const BildAuftrag& a) {
    const auto bytes = Base64Dekodieren(a.base64);
    if (!bytes) return std::nullopt;
    return JpegZuBgrx(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size(), a.breite, a.hoehe);
}

// A page that already has a waiting frame keeps its place in the queue and just gets the newer
// content, so a busy page does not push others back. The notification follows after the lock is
// released.
void BildPost::Einwerfen(BildAuftrag a) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (ende_) return;
        Fach& f = faecher_[a.seite];
        if (a.generation < f.generation) return;
        if (!f.wartend) reihe_.push_back(a.seite);
        f.wartend = std::move(a);
    }
    signal_.notify_one();
}

void BildPost::GenerationSetzen(int seite, uint64_t generation) {
    std::lock_guard<std::mutex> lock(mutex_);
    Fach& f = faecher_[seite];
    // The generation can only rise: after 5, a late call with 3 leaves it at 5.
    f.generation = std::max(f.generation, generation);
    if (f.wartend && f.wartend->generation < f.generation) f.wartend.reset();
    if (f.fertig && f.fertig->generation < f.generation) f.fertig.reset();
}

std::optional<FertigesBild> BildPost::Abholen(int seite) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = faecher_.find(seite);
    if (it == faecher_.end() || !it->second.fertig) return std::nullopt;
    std::optional<FertigesBild> b = std::move(it->second.fertig);
    it->second.fertig.reset();
    return b;
}

void BildPost::Entfernen(int seite) {
    std::lock_guard<std::mutex> lock(mutex_);
    faecher_.erase(seite);
}

// Blocks until there is a job or the end. Queue entries can outlive their frame, since
// GenerationSetzen and Entfernen leave the queue alone; such entries are skipped.
bool BildPost::Nehmen(BildAuftrag& auftrag) {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        if (ende_) return false;
        while (!reihe_.empty()) {
            const int seite = reihe_.front();
            reihe_.erase(reihe_.begin());
            auto it = faecher_.find(seite);
            if (it == faecher_.end() || !it->second.wartend) continue;  // dropped meanwhile
            auftrag = std::move(*it->second.wartend);
            it->second.wartend.reset();
            return true;
        }
        // Releases the mutex while waiting; the loop then checks the end flag and queue again, so
        // a spurious wakeup does no harm.
        signal_.wait(lock);
    }
}

// The page may have been removed or moved to a newer generation during decoding, so both are
// checked again here.
bool BildPost::Ablegen(int seite, FertigesBild bild) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        auto it = faecher_.find(seite);
        if (ende_ || it == faecher_.end() || bild.generation < it->second.generation) return false;
        if (it->second.fertig && it->second.fertig->generation > bild.generation) return false;
        it->second.fertig = std::move(bild);
    }
    // Called without the lock, so the callback may itself use this object; the mutex is not
    // recursive.
    if (beiFertig) beiFertig(seite);
    return true;
}

void BildPost::Beenden() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        ende_ = true;
        reihe_.clear();
    }
    signal_.notify_all();
}

}  // namespace tx::webmodule
