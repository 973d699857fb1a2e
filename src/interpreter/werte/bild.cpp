/*
 * Converts pictures between BMP, PNG or JPEG bytes and one common form, a Pixelbild with 32-bit
 * pixels stored row by row from the top. The readers check signature or header and the size before
 * they allocate the pixels, and give no value when they fail; the writers give no bytes for an
 * empty picture. Loading tries the reader that fits the file extension and then goes by the
 * signature, while saving goes by the extension and then by the picture's own format. Errors
 * inside libpng and libjpeg come back by longjmp into the function that called the library.
 */
#include "interpreter/werte/bild.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <jpeglib.h>
#include <png.h>

#include "common/bildgrenzen.h"
#include "common/deutsch.h"
#include "common/textdatei.h"
#include "interpreter/system/dateibytes.h"

namespace tx::interpreter {

using namespace tx::common;

namespace {

// Pictures beyond common::kGroesstePixelzahl are refused when read, so that a hostile header cannot
// make us allocate gigabytes.
constexpr int kMaxKante = 65535;

// The edges are tested before the product is formed, so b * h is at most 65535 * 65535 and cannot
// overflow 64 bits.
bool GroesseZulaessig(int64_t b, int64_t h) {
    return b > 0 && h > 0 && b <= kMaxKante && h <= kMaxKante && static_cast<uint64_t>(b * h) <= kGroesstePixelzahl;
}

// Built from single bytes, so neither alignment nor the byte order of the machine matters. The
// caller must have checked that the bytes exist.
uint16_t Le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint32_t Le32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}
void Put16(std::vector<uint8_t>& v, uint16_t x) {
    v.push_back(static_cast<uint8_t>(x));
    v.push_back(static_cast<uint8_t>(x >> 8));
}
void Put32(std::vector<uint8_t>& v, uint32_t x) {
    for (int i = 0; i < 4; ++i) v.push_back(static_cast<uint8_t>(x >> (8 * i)));
}

// Red 0x11, green 0x22, blue 0x33 and alpha 0 give 0x00112233. Stored low byte first this is the
// order blue, green, red, alpha, which is also that of a 32-bit DIB pixel.
uint32_t Bgra(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    return static_cast<uint32_t>(b) | (static_cast<uint32_t>(g) << 8) | (static_cast<uint32_t>(r) << 16) |
           (static_cast<uint32_t>(a) << 24);
}
uint8_t Rot(uint32_t p) { return static_cast<uint8_t>(p >> 16); }
uint8_t Gruen(uint32_t p) { return static_cast<uint8_t>(p >> 8); }
uint8_t Blau(uint32_t p) { return static_cast<uint8_t>(p); }
uint8_t Alpha(uint32_t p) { return static_cast<uint8_t>(p >> 24); }

// Number of trailing zero bits and width of a colour mask, for BI_BITFIELDS.
struct Maske {
    uint32_t maske = 0;
    int shift = 0;
    int bits = 0;
    // A zero mask returns early because the first loop would find no set bit to stop at; bits
    // stays 0 and Wert then gives 0. For 0x03E0 shift and bits both become 5.
    explicit Maske(uint32_t m) : maske(m) {
        if (!m) return;
        while (!((m >> shift) & 1)) ++shift;
        while (shift + bits < 32 && ((m >> (shift + bits)) & 1)) ++bits;
    }
    // Brings a channel to 8 bits. Wider channels lose their low bits, narrower ones are scaled
    // with rounding: in 5 bits, 31 becomes 255 and 16 becomes (16 * 255 + 15) / 31 = 132.
    uint8_t Wert(uint32_t x) const {
        if (!bits) return 0;
        uint32_t v = (x & maske) >> shift;
        if (bits >= 8) return static_cast<uint8_t>(v >> (bits - 8));
        uint32_t max = (1u << bits) - 1;
        return static_cast<uint8_t>((v * 255 + max / 2) / max);
    }
};

}  // namespace

Pixelbild BildAusPixeln(int32_t breite, int32_t hoehe, std::vector<uint32_t> pixel) {
    Pixelbild b;
    if (breite <= 0 || hoehe <= 0) return b;
    b.Breite = breite;
    b.Hoehe = hoehe;
    b.Pixel = std::move(pixel);
    // Makes the vector fit the size exactly, filling up with 0 or cutting off the surplus, since
    // PixelAn indexes without a check of its own.
    b.Pixel.resize(static_cast<size_t>(breite) * static_cast<size_t>(hoehe), 0);
    return b;
}

namespace {

// Narrows the sides to 32 bits without a test, so callers pass sizes that GroesseZulaessig has
// accepted.
Pixelbild Neu(int64_t breite, int64_t hoehe, std::vector<uint32_t> pixel, BildFormat format, bool transparenz) {
    Pixelbild b = BildAusPixeln(static_cast<int32_t>(breite), static_cast<int32_t>(hoehe), std::move(pixel));
    b.Format = format;
    b.Transparenz = transparenz;
    return b;
}

// Row 0 is the top row. The caller keeps x and y inside the picture.
uint32_t PixelAn(const Pixelbild& b, int x, int y) { return b.Pixel[static_cast<size_t>(y) * b.Breite + x]; }

}  // namespace

// ---------------------------------------------------------------------------------------------
// BMP

std::vector<uint8_t> BildAlsDib(const Pixelbild& bild) {
    std::vector<uint8_t> v;
    if (bild.Leer()) return v;
    // Alpha is written only for a picture marked transparent. DibMitPixelOffset marks an
    // uncompressed 32-bit picture as transparent and a 24-bit one as not, so the mark survives
    // writing and reading back.
    const int bpp = bild.Transparenz ? 32 : 24;
    // Rows are padded to a multiple of 4 bytes: 5 pixels at 24 bits need 15 bytes, and (120 + 31)
    // / 32 * 4 gives 16.
    const uint32_t zeile = ((static_cast<uint32_t>(bild.Breite) * bpp + 31) / 32) * 4;
    v.reserve(40 + static_cast<size_t>(zeile) * bild.Hoehe);
    Put32(v, 40);
    Put32(v, static_cast<uint32_t>(bild.Breite));
    Put32(v, static_cast<uint32_t>(bild.Hoehe));  // bottom-up
    Put16(v, 1);
    Put16(v, static_cast<uint16_t>(bpp));
    Put32(v, 0);  // BI_RGB
    Put32(v, zeile * static_cast<uint32_t>(bild.Hoehe));
    Put32(v, 3780);  // 96 dpi
    Put32(v, 3780);
    Put32(v, 0);
    Put32(v, 0);
    // The height in the header is positive, which means that the bottom row comes first.
    for (int y = bild.Hoehe - 1; y >= 0; --y) {
        size_t start = v.size();
        for (int x = 0; x < bild.Breite; ++x) {
            uint32_t p = PixelAn(bild, x, y);
            v.push_back(Blau(p));
            v.push_back(Gruen(p));
            v.push_back(Rot(p));
            if (bpp == 32) v.push_back(Alpha(p));
        }
        // Appends the zero bytes that pad the row; at 32 bits there are none.
        v.resize(start + zeile, 0);
    }
    return v;
}

std::vector<uint8_t> BildAlsBmp(const Pixelbild& bild) {
    std::vector<uint8_t> dib = BildAlsDib(bild);
    if (dib.empty()) return dib;
    std::vector<uint8_t> v;
    v.reserve(14 + dib.size());
    v.push_back('B');
    v.push_back('M');
    Put32(v, static_cast<uint32_t>(14 + dib.size()));
    Put32(v, 0);
    // The pixels start right after the 14-byte file header and the 40-byte DIB header, because
    // BildAlsDib writes neither masks nor a palette.
    Put32(v, 14 + 40);
    v.insert(v.end(), dib.begin(), dib.end());
    return v;
}

namespace {

// Reads header, masks and palette in file order, with nachKopf moving past each part, then checks
// that the pixel rows fit into n before it unpacks them. pixelOffset counts from d; 0 means that
// the pixels follow directly after these parts. Gives no value for depths or compressions it does
// not handle.
std::optional<Pixelbild> DibMitPixelOffset(const uint8_t* d, size_t n, size_t pixelOffset) {
    if (!d || n < 12) return std::nullopt;
    const uint32_t kopf = Le32(d);
    int64_t breite, hoehe;
    int bpp;
    uint32_t kompression = 0;
    uint32_t farben = 0;
    size_t palettenEintrag = 4;
    // The 12-byte header has 16-bit sides and palette entries of 3 bytes instead of 4, and no
    // fields for compression or colour count.
    if (kopf == 12) {
        breite = Le16(d + 4);
        hoehe = static_cast<int16_t>(Le16(d + 6));
        bpp = Le16(d + 10);
        palettenEintrag = 3;
    } else if (kopf >= 40 && kopf <= n) {
        breite = static_cast<int32_t>(Le32(d + 4));
        hoehe = static_cast<int32_t>(Le32(d + 8));
        bpp = Le16(d + 14);
        kompression = Le32(d + 16);
        farben = Le32(d + 32);
    } else {
        return std::nullopt;
    }
    if (kopf > n) return std::nullopt;
    const bool obenNachUnten = hoehe < 0;
    // A negative height marks rows stored from the top. In 64 bits even the smallest 32-bit value
    // can be negated without overflow.
    if (obenNachUnten) hoehe = -hoehe;
    if (!GroesseZulaessig(breite, hoehe)) return std::nullopt;

    uint32_t masken[4] = {0, 0, 0, 0};
    size_t nachKopf = kopf;
    bool mitMasken = false;
    if (kompression == 3 || kompression == 6) {  // BI_BITFIELDS, BI_ALPHABITFIELDS
        if (bpp != 16 && bpp != 32) return std::nullopt;
        mitMasken = true;
        if (kopf >= 52) {
            // Headers of 52 bytes or more contain the masks themselves. The bound lets the fourth
            // one, for alpha, be read only from 56 bytes on; with 52 it stays 0.
            for (int i = 0; i < 4 && 40 + 4 * i + 4 <= static_cast<int>(kopf); ++i) masken[i] = Le32(d + 40 + 4 * i);
        } else {
            size_t anzahl = kompression == 6 ? 4 : 3;
            if (nachKopf + 4 * anzahl > n) return std::nullopt;
            for (size_t i = 0; i < anzahl; ++i) masken[i] = Le32(d + nachKopf + 4 * i);
            // Here the masks lie between header and pixels, so the start of what follows moves by
            // 12 or 16 bytes.
            nachKopf += 4 * anzahl;
        }
    } else if (kompression != 0) {
        return std::nullopt;  // run-length and embedded formats are not read
    }
    if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32) return std::nullopt;

    std::vector<uint32_t> palette;
    if (bpp <= 8) {
        // A colour count of 0 stands for the full palette of the depth, such as 16 entries at 4
        // bits.
        uint32_t anzahl = farben ? farben : (1u << bpp);
        if (anzahl > 256) return std::nullopt;
        if (nachKopf + palettenEintrag * anzahl > n) return std::nullopt;
        // The palette gets its full size even if the file holds fewer colours, so that every index
        // a pixel can contain stays in range. With 10 colours at 4 bits, indices 10 to 15 give 0,
        // which is black.
        palette.resize(1u << bpp, 0);
        for (uint32_t i = 0; i < anzahl && i < palette.size(); ++i) {
            const uint8_t* p = d + nachKopf + palettenEintrag * i;
            palette[i] = Bgra(p[2], p[1], p[0], 0);
        }
        // Moves past all entries in the file, including those beyond the depth's palette that the
        // loop left out.
        nachKopf += palettenEintrag * anzahl;
    }

    const size_t start = pixelOffset ? pixelOffset : nachKopf;
    const uint64_t zeile = ((static_cast<uint64_t>(breite) * bpp + 31) / 32) * 4;
    // start is compared first, as n - start would otherwise wrap around. After this test the loops
    // below read without further checks.
    if (start > n || zeile * static_cast<uint64_t>(hoehe) > n - start) return std::nullopt;

    Maske mr(masken[0]), mg(masken[1]), mb(masken[2]), ma(masken[3]);
    // Without masks 16-bit pixels have 5 bits per colour, with red on top and the highest bit
    // unused.
    if (bpp == 16 && !mitMasken) {
        mr = Maske(0x7C00);
        mg = Maske(0x03E0);
        mb = Maske(0x001F);
    }
    // Plain 32-bit pixels count as carrying alpha; pixels with masks do so only if an alpha mask
    // is given.
    const bool alpha32 = bpp == 32 && (!mitMasken || masken[3] != 0);

    std::vector<uint32_t> pixel(static_cast<size_t>(breite * hoehe));
    for (int64_t z = 0; z < hoehe; ++z) {
        const uint8_t* q = d + start + zeile * static_cast<uint64_t>(z);
        // For rows stored from the bottom, row 0 of the file becomes row hoehe - 1 of the picture.
        int64_t y = obenNachUnten ? z : hoehe - 1 - z;
        uint32_t* ziel = pixel.data() + y * breite;
        for (int64_t x = 0; x < breite; ++x) {
            uint32_t p = 0;
            switch (bpp) {
                // The highest bit is the leftmost pixel: x = 10 reads byte 1 and shifts by 5.
                case 1: p = palette[(q[x >> 3] >> (7 - (x & 7))) & 1]; break;
                // The left pixel of a pair, with even x, is in the upper half of the byte.
                case 4: p = palette[(q[x >> 1] >> ((x & 1) ? 0 : 4)) & 15]; break;
                case 8: p = palette[q[x]]; break;
                case 16: {
                    uint32_t w = Le16(q + 2 * x);
                    p = Bgra(mr.Wert(w), mg.Wert(w), mb.Wert(w), 0);
                    break;
                }
                case 24: p = Bgra(q[3 * x + 2], q[3 * x + 1], q[3 * x], 0); break;
                case 32: {
                    uint32_t w = Le32(q + 4 * x);
                    if (mitMasken)
                        p = Bgra(mr.Wert(w), mg.Wert(w), mb.Wert(w), ma.Wert(w));
                    else
                        p = w;
                    break;
                }
            }
            ziel[x] = p;
        }
    }
    return Neu(breite, hoehe, std::move(pixel), BildFormat::Bmp, alpha32);
}

}  // namespace

std::optional<Pixelbild> BildAusDib(const uint8_t* d, size_t n) { return DibMitPixelOffset(d, n, 0); }

std::optional<Pixelbild> BildAusBmp(const uint8_t* d, size_t n) {
    if (!d || n < 14 + 12 || d[0] != 'B' || d[1] != 'M') return std::nullopt;
    const uint32_t offset = Le32(d + 10);
    // An offset in use must lie behind the file header and the smallest DIB header. It is
    // therefore still at least 12 after subtracting 14 and cannot be mistaken for the 0 that means
    // no offset.
    if (offset != 0 && (offset < 14 + 12 || offset > n)) return std::nullopt;
    return DibMitPixelOffset(d + 14, n - 14, offset ? offset - 14 : 0);
}

// ---------------------------------------------------------------------------------------------
// PNG

namespace {

// Read position within bytes that belong to the caller; pos never goes beyond laenge, which
// PngLesen relies on when it subtracts.
struct PngLeser {
    const uint8_t* daten;
    size_t laenge;
    size_t pos;
};

void PngLesen(png_structp png, png_bytep ziel, png_size_t anzahl) {
    auto* l = static_cast<PngLeser*>(png_get_io_ptr(png));
    // Compared with what is left, not by adding to pos, so a huge count cannot overflow. png_error
    // does not return, so nothing is copied from beyond the end.
    if (anzahl > l->laenge - l->pos) png_error(png, "abgeschnitten");
    std::memcpy(ziel, l->daten + l->pos, anzahl);
    l->pos += anzahl;
}

void PngSchreiben(png_structp png, png_bytep quelle, png_size_t anzahl) {
    auto* v = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    v->insert(v->end(), quelle, quelle + anzahl);
}

// Nothing to flush, since PngSchreiben appends straight to the vector.
void PngLeeren(png_structp) {}

void PngWarnung(png_structp, png_const_charp) {}

// Drops the message and jumps to the setjmp of the running read or write function. libpng requires
// that an error handler does not return.
[[noreturn]] void PngFehler(png_structp png, png_const_charp) { png_longjmp(png, 1); }

}  // namespace

std::optional<Pixelbild> BildAusPng(const uint8_t* d, size_t n) {
    if (!d || n < 8 || png_sig_cmp(d, 0, 8) != 0) return std::nullopt;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, PngFehler, PngWarnung);
    if (!png) return std::nullopt;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return std::nullopt;
    }
    PngLeser leser{d, n, 0};
    // Declared before setjmp on purpose: a longjmp over a vector declared later would skip its
    // destructor.
    std::vector<uint8_t> rgba;
    std::vector<png_bytep> zeilen;
    png_uint_32 breite = 0, hoehe = 0;
    bool alpha = false;
    // Gives 0 when first passed and 1 when PngFehler jumps here, so later errors share this one
    // clean-up. It has to come before the library calls that can fail.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return std::nullopt;
    }
    png_set_read_fn(png, &leser, PngLesen);
    png_set_user_limits(png, kMaxKante, kMaxKante);
    png_read_info(png, info);
    int bittiefe = 0, farbtyp = 0;
    png_get_IHDR(png, info, &breite, &hoehe, &bittiefe, &farbtyp, nullptr, nullptr, nullptr);
    // Refuses the picture before rgba is allocated. Going through png_error reaches the clean-up
    // above.
    if (!GroesseZulaessig(breite, hoehe)) png_error(png, "zu gross");
    // Transparency comes either from an alpha channel or from a tRNS chunk, which palette, grey
    // and RGB pictures can have.
    alpha = (farbtyp & PNG_COLOR_MASK_ALPHA) || png_get_valid(png, info, PNG_INFO_tRNS);
    // These settings bring the different colour types to four bytes per pixel, red, green, blue,
    // alpha: 16 bits are cut to 8, palette and grey become RGB, tRNS becomes alpha, and pictures
    // with neither alpha nor tRNS get a filler byte.
    if (bittiefe == 16) png_set_strip_16(png);
    if (farbtyp == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (farbtyp == PNG_COLOR_TYPE_GRAY && bittiefe < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
    if (farbtyp == PNG_COLOR_TYPE_GRAY || farbtyp == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    if (!(farbtyp & PNG_COLOR_MASK_ALPHA) && !png_get_valid(png, info, PNG_INFO_tRNS))
        png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    // Must follow the settings above, as only then does png_get_rowbytes give the row size after
    // conversion, which the next line compares with 4 bytes per pixel.
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != static_cast<size_t>(breite) * 4) png_error(png, "Format");
    rgba.resize(static_cast<size_t>(breite) * hoehe * 4);
    zeilen.resize(hoehe);
    // The row pointers lead into rgba, so it must not be resized before reading is finished.
    for (png_uint_32 y = 0; y < hoehe; ++y) zeilen[y] = rgba.data() + static_cast<size_t>(y) * breite * 4;
    png_read_image(png, zeilen.data());
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);

    std::vector<uint32_t> pixel(static_cast<size_t>(breite) * hoehe);
    for (size_t i = 0; i < pixel.size(); ++i) {
        const uint8_t* p = rgba.data() + 4 * i;
        // Without transparency the filler 0xFF is replaced by 0, the alpha value that the BMP and
        // JPEG readers also give to opaque pixels.
        pixel[i] = Bgra(p[0], p[1], p[2], alpha ? p[3] : 0);
    }
    return Neu(breite, hoehe, std::move(pixel), BildFormat::Png, alpha);
}

std::vector<uint8_t> BildAlsPng(const Pixelbild& bild) {
    std::vector<uint8_t> ausgabe;
    if (bild.Leer()) return ausgabe;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, PngFehler, PngWarnung);
    if (!png) return ausgabe;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return ausgabe;
    }
    const int kanaele = bild.Transparenz ? 4 : 3;
    std::vector<uint8_t> zeile(static_cast<size_t>(bild.Breite) * kanaele);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        // Throws away what was already written, so that a caller never gets half a file; empty
        // means failure.
        ausgabe.clear();
        return ausgabe;
    }
    png_set_write_fn(png, &ausgabe, PngSchreiben, PngLeeren);
    png_set_IHDR(png, info, static_cast<png_uint_32>(bild.Breite), static_cast<png_uint_32>(bild.Hoehe), 8,
                 bild.Transparenz ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // One row buffer is enough, since libpng has taken over the row when png_write_row returns.
    for (int y = 0; y < bild.Hoehe; ++y) {
        for (int x = 0; x < bild.Breite; ++x) {
            uint32_t p = PixelAn(bild, x, y);
            uint8_t* z = zeile.data() + static_cast<size_t>(x) * kanaele;
            z[0] = Rot(p);
            z[1] = Gruen(p);
            z[2] = Blau(p);
            if (kanaele == 4) z[3] = Alpha(p);
        }
        png_write_row(png, zeile.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return ausgabe;
}

// ---------------------------------------------------------------------------------------------
// JPEG

namespace {

// mgr has to stay the first member: the library knows only its address, and JpegFehlerAusgang
// casts that back to the whole struct to reach sprung.
struct JpegFehler {
    jpeg_error_mgr mgr;
    std::jmp_buf sprung;
};

// Replaces the library's standard handler, which would end the process. It must not return either.
void JpegFehlerAusgang(j_common_ptr cinfo) {
    auto* f = reinterpret_cast<JpegFehler*>(cinfo->err);
    std::longjmp(f->sprung, 1);
}

// Keeps the library from printing its messages to stderr.
void JpegKeineMeldung(j_common_ptr) {}

}  // namespace

std::optional<Pixelbild> BildAusJpeg(const uint8_t* d, size_t n) {
    if (!d || n < 3 || d[0] != 0xFF || d[1] != 0xD8) return std::nullopt;
    jpeg_decompress_struct cinfo;
    JpegFehler fehler;
    cinfo.err = jpeg_std_error(&fehler.mgr);
    fehler.mgr.error_exit = JpegFehlerAusgang;
    fehler.mgr.output_message = JpegKeineMeldung;
    std::vector<uint8_t> rgb;
    // Errors raised by the calls below arrive here; the working memory of the library is released
    // and the picture counts as unreadable.
    if (setjmp(fehler.sprung)) {
        jpeg_destroy_decompress(&cinfo);
        return std::nullopt;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, const_cast<unsigned char*>(d), static_cast<unsigned long>(n));
    if (jpeg_read_header(&cinfo, TRUE) != JPEG_HEADER_OK) {
        jpeg_destroy_decompress(&cinfo);
        return std::nullopt;
    }
    // Set between reading the header and starting, because reading the header fills in a default.
    // Grey pictures also come out with three components this way.
    cinfo.out_color_space = JCS_RGB;
    // Tested on the header's values before decompression starts and memory for the picture is
    // taken.
    if (!GroesseZulaessig(cinfo.image_width, cinfo.image_height)) {
        jpeg_destroy_decompress(&cinfo);
        return std::nullopt;
    }
    jpeg_start_decompress(&cinfo);
    const size_t breite = cinfo.output_width;
    const size_t hoehe = cinfo.output_height;
    if (cinfo.output_components != 3 || !GroesseZulaessig(breite, hoehe)) {
        jpeg_destroy_decompress(&cinfo);
        return std::nullopt;
    }
    rgb.resize(breite * hoehe * 3);
    // The library advances output_scanline itself; each pass decodes one row straight into its
    // place in rgb.
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW zeile = rgb.data() + static_cast<size_t>(cinfo.output_scanline) * breite * 3;
        jpeg_read_scanlines(&cinfo, &zeile, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);

    std::vector<uint32_t> pixel(breite * hoehe);
    for (size_t i = 0; i < pixel.size(); ++i) pixel[i] = Bgra(rgb[3 * i], rgb[3 * i + 1], rgb[3 * i + 2], 0);
    return Neu(static_cast<int64_t>(breite), static_cast<int64_t>(hoehe), std::move(pixel), BildFormat::Jpeg, false);
}

std::vector<uint8_t> BildAlsJpeg(const Pixelbild& bild, int qualitaet) {
    std::vector<uint8_t> ausgabe;
    if (bild.Leer()) return ausgabe;
    jpeg_compress_struct cinfo;
    JpegFehler fehler;
    cinfo.err = jpeg_std_error(&fehler.mgr);
    fehler.mgr.error_exit = JpegFehlerAusgang;
    fehler.mgr.output_message = JpegKeineMeldung;
    // libjpeg allocates this buffer and may replace it with a larger one while writing. It belongs
    // to this function, so both the error path and the normal one free it, separately from cinfo.
    unsigned char* puffer = nullptr;
    unsigned long groesse = 0;
    std::vector<uint8_t> zeile(static_cast<size_t>(bild.Breite) * 3);
    if (setjmp(fehler.sprung)) {
        jpeg_destroy_compress(&cinfo);
        std::free(puffer);
        return {};
    }
    jpeg_create_compress(&cinfo);
    jpeg_mem_dest(&cinfo, &puffer, &groesse);
    cinfo.image_width = static_cast<JDIMENSION>(bild.Breite);
    cinfo.image_height = static_cast<JDIMENSION>(bild.Hoehe);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    // TRUE keeps the quantisation tables within the 8-bit range of baseline JPEG.
    jpeg_set_quality(&cinfo, qualitaet, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        const int y = static_cast<int>(cinfo.next_scanline);
        for (int x = 0; x < bild.Breite; ++x) {
            // JPEG has no alpha channel, so that byte of the pixel is dropped.
            uint32_t p = PixelAn(bild, x, y);
            zeile[3 * x] = Rot(p);
            zeile[3 * x + 1] = Gruen(p);
            zeile[3 * x + 2] = Blau(p);
        }
        JSAMPROW z = zeile.data();
        jpeg_write_scanlines(&cinfo, &z, 1);
    }
    jpeg_finish_compress(&cinfo);
    // Only after jpeg_finish_compress are puffer and groesse final. The bytes are copied before
    // the buffer is freed.
    ausgabe.assign(puffer, puffer + groesse);
    jpeg_destroy_compress(&cinfo);
    std::free(puffer);
    return ausgabe;
}

// ---------------------------------------------------------------------------------------------

std::vector<uint8_t> BildAlsFormat(const Pixelbild& bild, BildFormat format) {
    switch (format) {
        case BildFormat::Png: return BildAlsPng(bild);
        case BildFormat::Jpeg: return BildAlsJpeg(bild);
        case BildFormat::Bmp: break;
    }
    return BildAlsBmp(bild);
}

std::optional<Pixelbild> BildAusDaten(const uint8_t* d, size_t n) {
    if (!d || n < 2) return std::nullopt;
    if (d[0] == 'B' && d[1] == 'M') return BildAusBmp(d, n);
    // The length is tested first because the PNG signature takes 8 bytes, while the check at the
    // top guarantees only 2.
    if (n >= 8 && png_sig_cmp(d, 0, 8) == 0) return BildAusPng(d, n);
    if (d[0] == 0xFF && d[1] == 0xD8) return BildAusJpeg(d, n);
    return std::nullopt;
}

std::optional<BildFormat> BildFormatAusEndung(const std::wstring& dateiname) {
    size_t punkt = dateiname.find_last_of(L'.');
    size_t trenner = dateiname.find_last_of(L"\\/");
    // A dot before the last separator belongs to a folder: "a.b/bild" has no extension. Both kinds
    // of slash count as separators.
    if (punkt == std::wstring::npos || (trenner != std::wstring::npos && punkt < trenner)) return std::nullopt;
    const std::wstring endung = common::KleinSchreiben(std::wstring_view(dateiname).substr(punkt + 1));
    if (endung == L"bmp" || endung == L"dib") return BildFormat::Bmp;
    if (endung == L"png") return BildFormat::Png;
    if (endung == L"jpg" || endung == L"jpeg" || endung == L"jpe" || endung == L"jfif") return BildFormat::Jpeg;
    return std::nullopt;
}

std::optional<Pixelbild> BildLaden(const std::wstring& dateiname) {
    auto gelesen = DateiBytesLesen(dateiname);
    if (!gelesen) return std::nullopt;
    const std::vector<uint8_t> bytes(gelesen->begin(), gelesen->end());
    const std::vector<uint8_t>* daten = &bytes;
    if (auto format = BildFormatAusEndung(dateiname)) {
        std::optional<Pixelbild> b;
        switch (*format) {
            case BildFormat::Bmp: b = BildAusBmp(daten->data(), daten->size()); break;
            case BildFormat::Png: b = BildAusPng(daten->data(), daten->size()); break;
            case BildFormat::Jpeg: b = BildAusJpeg(daten->data(), daten->size()); break;
        }
        // If the reader chosen by extension fails, the signature decides below, so a PNG file
        // named .jpg is still loaded.
        if (b) return b;
    }
    return BildAusDaten(*daten);
}

bool BildSpeichern(const Pixelbild& bild, const std::wstring& dateiname) {
    if (bild.Leer()) return false;
    // A known extension wins over the format the picture was read from; without one that format is
    // kept.
    BildFormat format = BildFormatAusEndung(dateiname).value_or(bild.Format);
    std::vector<uint8_t> daten = BildAlsFormat(bild, format);
    // No bytes means that encoding failed; returning here leaves an existing file untouched.
    if (daten.empty()) return false;
    return DateiBytesSchreiben(dateiname, daten);
}

}  // namespace tx::interpreter
