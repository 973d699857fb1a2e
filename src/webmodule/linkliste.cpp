/*
 * Unpacks a page script's link list into lines of text and address, rebuilding each address from
 * the one before it. The result joins the caller's string only after the whole input has parsed.
 */
#include "webmodule/linkliste.h"

namespace tx::webmodule {

namespace {
// A decimal number up to `ende`; false when there is none or it is out of reach.
bool Zahl(std::wstring_view t, size_t& i, wchar_t ende, size_t& n) {
    const size_t beginn = i;
    n = 0;
    for (; i < t.size() && t[i] >= L'0' && t[i] <= L'9'; ++i) {
        // Tested before multiplying, so a long run of digits cannot overflow n.
        if (n > t.size()) return false;
        n = n * 10 + static_cast<size_t>(t[i] - L'0');
    }
    if (i == beginn || i >= t.size() || t[i] != ende) return false;
    ++i;
    return true;
}
}  // namespace

bool LinksAnhaengen(std::wstring_view kurz, std::wstring& links) {
    std::wstring neu;
    neu.reserve(kurz.size() * 2);
    std::wstring adresse;
    for (size_t i = 0; i < kurz.size();) {
        size_t text, gleich, rest;
        if (!Zahl(kurz, i, L',', text) || !Zahl(kurz, i, L',', gleich) || !Zahl(kurz, i, L':', rest)) return false;
        // Subtracting from what is left keeps huge lengths from wrapping. The first entry must
        // share 0 characters.
        if (gleich > adresse.size() || text > kurz.size() - i || rest > kurz.size() - i - text) return false;
        neu.append(kurz.substr(i, text));
        neu += L"\r\n";
        i += text;
        // Keeping 3 characters of "abcd" and appending "xy" gives "abcxy".
        adresse.resize(gleich);
        adresse.append(kurz.substr(i, rest));
        i += rest;
        neu += adresse;
        neu += L"\r\n";
    }
    links += neu;
    return true;
}

}  // namespace tx::webmodule
