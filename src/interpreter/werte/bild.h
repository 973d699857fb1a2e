// The picture facet of a macro variable: a 32-bit bitmap in memory, and its BMP, PNG and JPEG
// files (PNG through libpng on zlib, JPEG through libjpeg).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tx::interpreter {

enum class BildFormat : uint8_t { Bmp, Png, Jpeg };

// Pixels row by row from the top, one 32-bit value each as a 32-bit DIB holds it in memory:
// blue, green, red, alpha (0xAARRGGBB as a little-endian number). An empty picture has no pixels.
struct Pixelbild {
    int32_t Breite = 0;
    int32_t Hoehe = 0;
    std::vector<uint32_t> Pixel;  // Breite * Hoehe
    // The file format the picture came from; it is written in it unless a file name asks for another.
    BildFormat Format = BildFormat::Bmp;
    // The alpha bytes carry transparency (a PNG with an alpha channel); otherwise they are 0.
    bool Transparenz = false;

    bool Leer() const { return Breite <= 0 || Hoehe <= 0 || Pixel.empty(); }
    void Leeren() {
        Breite = 0;
        Hoehe = 0;
        Pixel.clear();
        Format = BildFormat::Bmp;
        Transparenz = false;
    }
};

// True when both pictures have the same size and pixels; two empty pictures are equal.
// Neither picture is changed.
bool BilderGleich(const Pixelbild& a, const Pixelbild& b);

// A picture of that size with the given pixels (missing ones black); empty for a size of 0.
Pixelbild BildAusPixeln(int32_t breite, int32_t hoehe, std::vector<uint32_t> pixel);

// Encoders. An empty picture gives no bytes.
std::vector<uint8_t> BildAlsBmp(const Pixelbild& bild);
std::vector<uint8_t> BildAlsDib(const Pixelbild& bild);  // BITMAPINFOHEADER and pixels, as the clipboard's DIB
std::vector<uint8_t> BildAlsPng(const Pixelbild& bild);
std::vector<uint8_t> BildAlsJpeg(const Pixelbild& bild, int qualitaet = 90);
std::vector<uint8_t> BildAlsFormat(const Pixelbild& bild, BildFormat format);

// Decoders: every length is checked; a broken or hostile file gives nothing.
std::optional<Pixelbild> BildAusBmp(const uint8_t* daten, size_t laenge);
std::optional<Pixelbild> BildAusDib(const uint8_t* daten, size_t laenge);
std::optional<Pixelbild> BildAusPng(const uint8_t* daten, size_t laenge);
std::optional<Pixelbild> BildAusJpeg(const uint8_t* daten, size_t laenge);
// Chooses the decoder by the leading signature bytes.
std::optional<Pixelbild> BildAusDaten(const uint8_t* daten, size_t laenge);
inline std::optional<Pixelbild> BildAusDaten(const std::vector<uint8_t>& d) { return BildAusDaten(d.data(), d.size()); }

// The format a file name asks for by its extension (.bmp, .dib, .png, .jpg, .jpeg, .jpe, .jfif);
// nothing for any other extension.
std::optional<BildFormat> BildFormatAusEndung(const std::wstring& dateiname);

// Loads a picture file: the extension chooses the decoder; a file whose bytes do not match its
// extension is decoded by its signature. Nothing when the file cannot be read or is no picture.
std::optional<Pixelbild> BildLaden(const std::wstring& dateiname);
// Saves in the format the extension names, or in the picture's own format for other extensions.
bool BildSpeichern(const Pixelbild& bild, const std::wstring& dateiname);

}  // namespace tx::interpreter
