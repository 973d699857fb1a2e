/*
 * Keeps the source of a macro as one text plus a table with offset and length of each line. Lines
 * lie either in the text taken over by move or in a second buffer for lines added singly, and a
 * flag in the table entry tells which. Reading a line builds a view from entry and buffer, without
 * a copy.
 */
#include "interpreter/kern/quelltext.h"

namespace tx::interpreter {

std::vector<std::wstring_view> TextZeilen(std::wstring_view text) {
    std::vector<std::wstring_view> zeilen;
    ZeilenDurchlaufen(text, [&zeilen](std::wstring_view z, size_t) {
        zeilen.push_back(z);
        return true;
    });
    return zeilen;
}

QuelltextZeilen::QuelltextZeilen(const std::vector<std::wstring>& zeilen) {
    for (const std::wstring& z : zeilen) Anhaengen(z);
}

void QuelltextZeilen::Setzen(std::wstring&& text, const std::vector<std::wstring_view>& zeilen) {
    const wchar_t* basis = text.data();
    bereiche_.clear();
    // One place more than there are lines, so a single line appended afterwards needs no new
    // table.
    bereiche_.reserve(zeilen.size() + 1);
    for (std::wstring_view z : zeilen)
        bereiche_.push_back({static_cast<uint32_t>(z.data() - basis), static_cast<uint32_t>(z.size()), 0});
    // The bounds are offsets, so they hold wherever the characters end up.
    text_ = std::move(text);
    anhang_.clear();
}

void QuelltextZeilen::TextUebernehmen(std::wstring&& text, size_t zeilenErwartet) {
    bereiche_.clear();
    bereiche_.reserve(zeilenErwartet);
    text_ = std::move(text);
    anhang_.clear();
}

void QuelltextZeilen::Anhaengen(std::wstring_view zeile) {
    // The start is the buffer's size before the append: adding "ab" and then "cde" gives starts 0
    // and 2.
    bereiche_.push_back({static_cast<uint32_t>(anhang_.size()), static_cast<uint32_t>(zeile.size()), 1});
    anhang_.append(zeile);
}

void QuelltextZeilen::clear() {
    text_.clear();
    text_.shrink_to_fit();
    anhang_.clear();
    bereiche_.clear();
    bereiche_.shrink_to_fit();
}

// i must be below size(); the view holds only until the object is next changed.
std::wstring_view QuelltextZeilen::operator[](size_t i) const {
    const Bereich& b = bereiche_[i];
    const std::wstring& quelle = b.Angehaengt ? anhang_ : text_;
    return std::wstring_view(quelle).substr(b.Anfang, b.Laenge);
}

std::wstring QuelltextZeilen::Text() const {
    std::wstring ergebnis;
    for (size_t i = 0; i < size(); ++i) {
        if (i) ergebnis += L"\r\n";
        ergebnis += (*this)[i];
    }
    return ergebnis;
}

std::vector<std::wstring> QuelltextZeilen::Zeilen() const {
    std::vector<std::wstring> ergebnis;
    ergebnis.reserve(size());
    for (size_t i = 0; i < size(); ++i) ergebnis.emplace_back((*this)[i]);
    return ergebnis;
}

}  // namespace tx::interpreter
