// The macro text of the memo benchmarks: blocks, comment lines and commented-out lines in the mix a
// long recorded macro has.
#pragma once

#include <string>

namespace tx::bench {

inline std::wstring Makrotext(int lines) {
    const std::wstring t = L"[0000000000]  ";
    std::wstring out;
    out.reserve(std::size_t(lines) * 48);
    int n = 0;
    while (n < lines) {
        out += t + L"Var_Wenn_Dann(\u00B7Zahl\u00B7\u201A 150\u201A \u00ABGleich\u00BB)\n";
        out += t + L"begin\n";
        out += t + L"  Var_Zuweisen(\u00B7Text\u00B7\u201A \u2039Hallo Welt\u203A)\n";
        out += t + L"  Pause_Intervall(500\u201A \u00ABms\u00BB)\n";
        out += t + L"end\n";
        out += t + L"Tastatur_Text_Senden(\u2039abc\u203A\u201A \u00ABNein\u00BB)\u0090\n";
        out += L"  Kommentar\u008F\n";
        out += t + L"Maus_Position_Setzen(100\u201A 200)\n";
        n += 8;
    }
    return out;
}

}  // namespace tx::bench
