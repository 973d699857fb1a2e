/*
 * Maps the number of a predefined clipboard format to its bare name, by table for 1 to 17 and by
 * switch or range for the scattered higher numbers; other numbers give an empty string.
 */
#include "common/zwischenablage_formate.h"

namespace tx::common {

std::wstring VordefinierterFormatname(unsigned f) {
    static const wchar_t* const kNamen[] = {nullptr,    L"TEXT",   L"BITMAP",  L"METAFILEPICT", L"SYLK",
                                            L"DIF",     L"TIFF",   L"OEMTEXT", L"DIB",          L"PALETTE",
                                            L"PENDATA", L"RIFF",   L"WAVE",    L"UNICODETEXT",  L"ENHMETAFILE",
                                            L"HDROP",   L"LOCALE", L"MAX"};
    // Entry 0 is a null pointer, from which no std::wstring may be built, so the test starts at 1.
    if (f >= 1 && f <= 17) return kNamen[f];
    switch (f) {
        case 128: return L"OWNERDISPLAY";
        case 129: return L"DSPTEXT";
        case 130: return L"DSPBITMAP";
        case 131: return L"DSPMETAFILEPICT";
        case 142: return L"DSPENHMETAFILE";
        default: break;
    }
    if (f >= 512 && f <= 767) return L"PRIVATE";
    if (f >= 768 && f <= 1023) return L"GDIOBJ";
    return std::wstring();
}

}  // namespace tx::common
