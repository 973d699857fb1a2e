// The picture facet of a macro variable: a 32-bit bitmap in memory that can be read from and
// written to BMP, PNG and JPEG files (PNG through libpng on zlib, JPEG through libjpeg).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

enum class TBildFormat { Bmp, Png, Jpeg };

class TBild {
public:
    TBild() = default;
    // Pixels top-down, one 32-bit value per pixel as a 32-bit DIB holds it in memory:
    // blue, green, red, alpha (0xAARRGGBB read as a little-endian integer).
    TBild(int breite, int hoehe, std::vector<uint32_t> pixel, TBildFormat format = TBildFormat::Bmp);

    int Breite() const { return breite_; }
    int Hoehe() const { return hoehe_; }
    bool Leer() const { return breite_ <= 0 || hoehe_ <= 0; }
    const std::vector<uint32_t>& Pixel() const { return pixel_; }
    uint32_t PixelAn(int x, int y) const { return pixel_[static_cast<size_t>(y) * breite_ + x]; }
    void PixelSetzen(int x, int y, uint32_t farbe) { pixel_[static_cast<size_t>(y) * breite_ + x] = farbe; }

    // The format the picture came from; pictures are written in it unless a file name asks for another.
    TBildFormat Format() const { return format_; }
    // True when the alpha bytes carry transparency (a PNG with an alpha channel); otherwise they are 0.
    bool Transparenz() const { return transparenz_; }
    void TransparenzSetzen(bool an) { transparenz_ = an; }

    void Leeren();

    // Encoders. An empty picture gives no bytes.
    std::vector<uint8_t> AlsBmp() const;
    std::vector<uint8_t> AlsDib() const;  // BITMAPINFOHEADER and pixels, as the clipboard's DIB format
    std::vector<uint8_t> AlsPng() const;
    std::vector<uint8_t> AlsJpeg(int qualitaet = 90) const;
    std::vector<uint8_t> AlsFormat(TBildFormat format) const;

    // Decoders: every length is checked; a broken or hostile file gives nothing.
    static std::optional<TBild> AusBmp(const uint8_t* daten, size_t laenge);
    static std::optional<TBild> AusDib(const uint8_t* daten, size_t laenge);
    static std::optional<TBild> AusPng(const uint8_t* daten, size_t laenge);
    static std::optional<TBild> AusJpeg(const uint8_t* daten, size_t laenge);
    // Chooses the decoder by the leading signature bytes.
    static std::optional<TBild> AusDaten(const uint8_t* daten, size_t laenge);
    static std::optional<TBild> AusDaten(const std::vector<uint8_t>& d) { return AusDaten(d.data(), d.size()); }

private:
    static std::optional<TBild> AusDibMitPixelOffset(const uint8_t* daten, size_t laenge, size_t pixelOffset);

    int breite_ = 0;
    int hoehe_ = 0;
    std::vector<uint32_t> pixel_;
    TBildFormat format_ = TBildFormat::Bmp;
    bool transparenz_ = false;
};

// The format a file name asks for by its extension (.bmp, .png, .jpg, .jpeg, .jpe, .jfif); nothing
// for any other extension.
std::optional<TBildFormat> BildFormatAusEndung(const std::wstring& dateiname);

// Loads a picture file: the extension chooses the decoder; a file whose bytes do not match its
// extension is decoded by its signature. Nothing when the file cannot be read or is no picture.
std::optional<TBild> BildLaden(const std::wstring& dateiname);
// Saves in the format the extension names, or in the picture's own format for other extensions.
bool BildSpeichern(const TBild& bild, const std::wstring& dateiname);

// True when both pictures are the same as 32-bit bitmaps: same size, same bytes. Two empty
// pictures are equal.
bool BilderGleich(const TBild& a, const TBild& b);
