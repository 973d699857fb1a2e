// The source lines of a running macro, held in one text with the bounds of
// each line, so that loading a long macro costs one allocation, not one per line.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace tx::interpreter {

// The lines of a text as views into it: lines end at CR LF, LF or CR; a final
// line break makes no empty last line.
std::vector<std::wstring_view> TextZeilen(std::wstring_view text);

// The same lines, one after the other, without a list: f(line, offset of the
// line in the text) returns false to stop.
template <class F>
void ZeilenDurchlaufen(std::wstring_view text, F&& f) {
    const wchar_t* const basis = text.data();
    const size_t laenge = text.size();
    size_t anfang = 0;
    while (anfang < laenge) {
        size_t ende = anfang;
        while (ende < laenge && basis[ende] != L'\r' && basis[ende] != L'\n') ++ende;
        const size_t zeilenAnfang = anfang;
        const size_t zeilenLaenge = ende - anfang;
        if (ende < laenge && basis[ende] == L'\r' && ende + 1 < laenge && basis[ende + 1] == L'\n') ++ende;
        anfang = ende + 1;
        if (!f(std::wstring_view(basis + zeilenAnfang, zeilenLaenge), zeilenAnfang)) return;
    }
}

class QuelltextZeilen {
public:
    QuelltextZeilen() = default;
    // From separate lines (tests, rewritten files).
    QuelltextZeilen(const std::vector<std::wstring>& zeilen);
    QuelltextZeilen(std::initializer_list<std::wstring> zeilen) : QuelltextZeilen(std::vector<std::wstring>(zeilen)) {}

    // Takes the text and the lines of it that form the source; the views must
    // point into the text.
    void Setzen(std::wstring&& text, const std::vector<std::wstring_view>& zeilen);
    // Takes the text without lines; the lines are then added by their place in it.
    void TextUebernehmen(std::wstring&& text, size_t zeilenErwartet);
    const std::wstring& GanzerText() const { return text_; }
    void ZeileImText(size_t anfang, size_t laenge) {
        bereiche_.push_back({static_cast<uint32_t>(anfang), static_cast<uint32_t>(laenge), 0});
    }
    // Appends one line (the closing line "Abschluss").
    void Anhaengen(std::wstring_view zeile);

    size_t size() const { return bereiche_.size(); }
    bool empty() const { return bereiche_.empty(); }
    void clear();
    std::wstring_view operator[](size_t i) const;
    // All lines joined with CRLF.
    std::wstring Text() const;
    std::vector<std::wstring> Zeilen() const;

private:
    struct Bereich {
        uint32_t Anfang;
        uint32_t Laenge : 31;
        uint32_t Angehaengt : 1;
    };
    std::wstring text_;
    std::wstring anhang_;  // appended lines, one after the other
    std::vector<Bereich> bereiche_;
};

}  // namespace tx::interpreter
