#pragma once
// Help pages: a redirect read from any page file names a page inside the help folder and writes back
// to the same redirect; the page writer turns any text into RTF of plain ASCII with its groups closed.

#include "fuzz/pruefungen/pruefung.h"
#include "shell/hilfe/kontexthilfe.h"

namespace tx::fuzz {

inline std::string HilfePruefen(std::string_view bytes) {
    using namespace shell;
    const VerweisZeile v = VerweisLesen(bytes);
    if (v.gueltig) {
        if (!v.istVerweis || !GueltigerVerweis(v.name)) return "a valid redirect with an invalid name";
        const std::wstring ordner = L"C:\\Tavolex\\Hilfe\\";
        const std::wstring datei = SeitenDatei(ordner, v.name);
        if (datei.compare(0, ordner.size(), ordner) != 0 ||
            datei.find_first_of(L"\\/:", ordner.size()) != std::wstring::npos ||
            datei.find(L"..") != std::wstring::npos)
            return "the redirect leads outside the help folder: " + Zeigen(datei);
        const VerweisZeile w = VerweisLesen(VerweisDatei(v.name));
        if (!w.gueltig || w.name != v.name) return "the redirect does not read back: " + Zeigen(v.name);
    } else if (!v.name.empty()) {
        return "an invalid redirect still names a page: " + Zeigen(v.name);
    }

    Skript s(bytes);
    const std::wstring text = AlsText(s.Text());
    std::vector<RtfAbsatz> absaetze(1 + s.Zahl(3));
    for (size_t i = 0; i < text.size();) {
        const size_t n = 1 + static_cast<size_t>(s.Zahl(40));
        RtfLauf lauf;
        lauf.text = text.substr(i, n);
        lauf.zeichen.schrift = s.Byte() & 1 ? L"Tahoma" : text.substr(i, 8);
        lauf.zeichen.fett = s.Byte() & 1;
        if (s.Byte() & 1) lauf.zeichen.farbe = s.Byte() << 16 | s.Byte();
        absaetze[static_cast<size_t>(s.Zahl(static_cast<int>(absaetze.size())))].laeufe.push_back(lauf);
        i += n;
    }
    const std::string rtf = RtfSchreiben(absaetze);
    int tiefe = 0;
    for (size_t i = 0; i < rtf.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(rtf[i]);
        if (c >= 128 || c == 0) return "RTF holds a byte outside ASCII: " + std::to_string(c);
        if (c == '\\') {
            ++i;  // an escaped character or the first letter of a control word
            continue;
        }
        if (c == '{') ++tiefe;
        if (c == '}' && --tiefe < 0) return "RTF closes a group it never opened";
        if (tiefe == 0 && c != '}' && c != '\r' && c != '\n') return "RTF text outside its group";
    }
    if (tiefe != 0) return "RTF leaves " + std::to_string(tiefe) + " groups open";
    return {};
}

}  // namespace tx::fuzz
