#include "shell/hilfe/hilfeseite_win.h"

#include <ole2.h>
#include <richedit.h>
#include <richole.h>
#include <tom.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <functional>
#include <optional>
#include <string_view>

#include "common/textdatei.h"
#include "common/win32/gdi.h"
#include "common/win32/unique_handle.h"
#include "ui/window_proc_win.h"

namespace tx::shell {

using common::UniqueHandle;

namespace {

// Reads from a text in memory: the cookie points to the part not yet read.
DWORD CALLBACK AusTextLesen(DWORD_PTR cookie, LPBYTE puffer, LONG groesse, LONG* gelesen) {
    auto* rest = reinterpret_cast<std::string_view*>(cookie);
    const size_t n = std::min(rest->size(), static_cast<size_t>(std::max<LONG>(0, groesse)));
    std::copy_n(rest->data(), n, reinterpret_cast<char*>(puffer));
    rest->remove_prefix(n);
    *gelesen = static_cast<LONG>(n);
    return 0;
}

// ---- pictures ----------------------------------------------------------------------------------

// Twips of a length in 0.01 mm.
int Twips(LONG hundertstelMm) { return MulDiv(hundertstelMm, 1440, 2540); }

// No picture of a page is larger than this.
constexpr size_t kGroessteBildDatei = size_t{64} << 20;

std::optional<RtfBild> EmfBild(HENHMETAFILE emf) {
    ENHMETAHEADER kopf{};
    const UINT n = emf ? GetEnhMetaFileBits(emf, 0, nullptr) : 0;
    if (n == 0 || n > kGroessteBildDatei || !GetEnhMetaFileHeader(emf, sizeof kopf, &kopf)) return std::nullopt;
    RtfBild b;
    b.art = RtfBild::Emf;
    b.daten.resize(n);
    if (GetEnhMetaFileBits(emf, n, reinterpret_cast<BYTE*>(b.daten.data())) != n) return std::nullopt;
    b.breite = kopf.rclFrame.right - kopf.rclFrame.left;
    b.hoehe = kopf.rclFrame.bottom - kopf.rclFrame.top;
    if (b.breite <= 0 || b.hoehe <= 0) return std::nullopt;
    b.zielBreite = Twips(b.breite);
    b.zielHoehe = Twips(b.hoehe);
    return b;
}

std::optional<RtfBild> BitmapBild(HBITMAP bitmap) {
    BITMAP bm{};
    if (!bitmap || !GetObjectW(bitmap, sizeof bm, &bm) || bm.bmWidth <= 0 || bm.bmHeight <= 0) return std::nullopt;
    const size_t zeile = (static_cast<size_t>(bm.bmWidth) * 24 + 31) / 32 * 4;
    if (zeile * static_cast<size_t>(bm.bmHeight) > kGroessteBildDatei) return std::nullopt;
    BITMAPINFOHEADER kopf{};
    kopf.biSize = sizeof kopf;
    kopf.biWidth = bm.bmWidth;
    kopf.biHeight = bm.bmHeight;
    kopf.biPlanes = 1;
    kopf.biBitCount = 24;
    kopf.biCompression = BI_RGB;
    std::string dib(sizeof kopf + zeile * static_cast<size_t>(bm.bmHeight), '\0');
    std::memcpy(dib.data(), &kopf, sizeof kopf);
    const common::WindowDC dc(nullptr);
    if (GetDIBits(dc.Get(), bitmap, 0, static_cast<UINT>(bm.bmHeight), dib.data() + sizeof kopf,
                  reinterpret_cast<BITMAPINFO*>(dib.data()), DIB_RGB_COLORS) != bm.bmHeight)
        return std::nullopt;
    return DibBild(dib);
}

std::optional<RtfBild> SpeicherBild(HGLOBAL speicher) {
    const SIZE_T groesse = speicher ? GlobalSize(speicher) : 0;
    const void* p = groesse ? GlobalLock(speicher) : nullptr;
    if (!p) return std::nullopt;
    std::optional<RtfBild> b = DibBild(std::string_view(static_cast<const char*>(p), groesse));
    GlobalUnlock(speicher);
    return b;
}

// A metafile drawn into a bitmap of its size on the screen: not every control shows a metafile.
std::optional<RtfBild> MetafileBitmap(HENHMETAFILE emf) {
    ENHMETAHEADER kopf{};
    if (!emf || !GetEnhMetaFileHeader(emf, sizeof kopf, &kopf)) return std::nullopt;
    const common::WindowDC bildschirm(nullptr);
    const int breite =
        MulDiv(kopf.rclFrame.right - kopf.rclFrame.left, GetDeviceCaps(bildschirm.Get(), LOGPIXELSX), 2540);
    const int hoehe =
        MulDiv(kopf.rclFrame.bottom - kopf.rclFrame.top, GetDeviceCaps(bildschirm.Get(), LOGPIXELSY), 2540);
    if (breite <= 0 || hoehe <= 0 || static_cast<int64_t>(breite) * hoehe > (int64_t{1} << 24)) return std::nullopt;
    const common::UniqueDC speicher(CreateCompatibleDC(bildschirm.Get()));
    const common::UniqueBitmap bild(CreateCompatibleBitmap(bildschirm.Get(), breite, hoehe));
    if (!speicher.Get() || !bild.Get()) return std::nullopt;
    {
        const common::SelectGuard hinein(speicher.Get(), bild.Get());
        const RECT r{0, 0, breite, hoehe};
        FillRect(speicher.Get(), &r, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        PlayEnhMetaFile(speicher.Get(), emf, &r);
    }
    return BitmapBild(bild.Get());
}

// Whether the control's reader takes a bitmap's pixels 4 bytes behind its 40-byte header, as Wine's
// does: asked once of a hidden control with a bitmap of two known pixels.
bool LeserVersetztBitmaps() {
    static const bool versetzt = [] {
        HWND probe = CreateWindowExW(0, MSFTEDIT_CLASS, L"", WS_POPUP | ES_MULTILINE, 0, 0, 10, 10, nullptr, nullptr,
                                     GetModuleHandleW(nullptr), nullptr);
        if (!probe) return false;
        std::string dib(40, '\0');
        const unsigned char kopf[] = {40, 0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0, 1, 0, 24, 0};
        std::copy(std::begin(kopf), std::end(kopf), dib.begin());
        dib += std::string("\x11\x22\x33\x44\x55\x66\0\0", 8);
        const std::string rtf = RtfBildDokument(*DibBild(dib));
        std::string_view rest = rtf;
        EDITSTREAM es{};
        es.dwCookie = reinterpret_cast<DWORD_PTR>(&rest);
        es.pfnCallback = &AusTextLesen;
        SendMessageW(probe, EM_STREAMIN, SF_RTF, reinterpret_cast<LPARAM>(&es));
        int ohneBild = 0;
        const std::map<LONG, RtfBild> bilder = BilderLesen(probe, ohneBild);
        DestroyWindow(probe);
        return bilder.size() == 1 && bilder.begin()->second.daten.substr(40, 6) != dib.substr(40, 6);
    }();
    return versetzt;
}

// Puts RTF in where the caret stands (or in place of the whole text), for the control's reader.
bool RtfEinlesen(HWND editor, std::string_view rtf, bool auswahl) {
    const std::string text = LeserVersetztBitmaps() ? BitmapsVersetzen(rtf) : std::string(rtf);
    std::string_view rest = text;
    EDITSTREAM es{};
    es.dwCookie = reinterpret_cast<DWORD_PTR>(&rest);
    es.pfnCallback = &AusTextLesen;
    SendMessageW(editor, EM_STREAMIN, SF_RTF | (auswahl ? SFF_SELECTION : 0), reinterpret_cast<LPARAM>(&es));
    return es.dwError == 0;
}

// The picture an object of the control shows: the metafile or bitmap it holds, else what it draws.
std::optional<RtfBild> ObjektBild(IOleObject* objekt, SIZEL groesse) {
    std::optional<RtfBild> b;
    IDataObject* daten = nullptr;
    if (SUCCEEDED(objekt->QueryInterface(IID_IDataObject, reinterpret_cast<void**>(&daten))) && daten) {
        // A bitmap as the system hands it out: the packed copy some caches make of it does not always
        // match its header.
        const std::pair<CLIPFORMAT, DWORD> kFormate[] = {
            {CF_ENHMETAFILE, TYMED_ENHMF}, {CF_BITMAP, TYMED_GDI}, {CF_DIB, TYMED_HGLOBAL}};
        for (const auto& [format, art] : kFormate) {
            FORMATETC f{format, nullptr, DVASPECT_CONTENT, -1, art};
            STGMEDIUM m{};
            if (daten->GetData(&f, &m) != S_OK) continue;
            if (m.tymed == TYMED_ENHMF) b = EmfBild(m.hEnhMetaFile);
            if (m.tymed == TYMED_HGLOBAL) b = SpeicherBild(m.hGlobal);
            if (m.tymed == TYMED_GDI) b = BitmapBild(m.hBitmap);
            ReleaseStgMedium(&m);
            if (b) break;
        }
        daten->Release();
    }
    if (!b && groesse.cx > 0 && groesse.cy > 0) {
        // Drawn into a metafile of its size.
        const RECT rahmen{0, 0, groesse.cx, groesse.cy};
        if (HDC mf = CreateEnhMetaFileW(nullptr, nullptr, &rahmen, nullptr)) {
            const common::WindowDC bildschirm(nullptr);
            const RECTL ziel{0, 0, MulDiv(groesse.cx, GetDeviceCaps(bildschirm.Get(), LOGPIXELSX), 2540),
                             MulDiv(groesse.cy, GetDeviceCaps(bildschirm.Get(), LOGPIXELSY), 2540)};
            const bool gezeichnet =
                SUCCEEDED(OleDraw(objekt, DVASPECT_CONTENT, mf, reinterpret_cast<const RECT*>(&ziel)));
            HENHMETAFILE emf = CloseEnhMetaFile(mf);
            if (gezeichnet) b = EmfBild(emf);
            DeleteEnhMetaFile(emf);
        }
    }
    // As large as the control shows it.
    if (b && groesse.cx > 0 && groesse.cy > 0) {
        b->zielBreite = Twips(groesse.cx);
        b->zielHoehe = Twips(groesse.cy);
    }
    return b;
}

void LaufAnhaengen(std::vector<RtfLauf>& laeufe, const std::wstring& text, LONG von, LONG bis,
                   const RtfZeichen& zeichen, const std::map<LONG, RtfBild>& bilder) {
    LONG anfang = von;
    // An object's character reads as U+FFFC, under Wine as a blank: the objects' places tell.
    for (LONG i = von; i < bis; ++i) {
        const auto b = bilder.find(i);
        if (b == bilder.end() && text[static_cast<size_t>(i)] != WCH_EMBEDDING) continue;
        if (i > anfang)
            laeufe.push_back({text.substr(static_cast<size_t>(anfang), static_cast<size_t>(i - anfang)), zeichen});
        if (b != bilder.end()) laeufe.push_back({L"", zeichen, b->second});
        anfang = i + 1;
    }
    if (bis > anfang)
        laeufe.push_back({text.substr(static_cast<size_t>(anfang), static_cast<size_t>(bis - anfang)), zeichen});
}

std::wstring Fehlertext(const wchar_t* was, int fehler) {
    return std::wstring(was) + L" (Fehler " + std::to_wstring(fehler) + L")";
}

// Selection, redraw and notifications of the control, put back when the reader is done.
class VersteckteAuswahl {
public:
    explicit VersteckteAuswahl(HWND editor) : editor_(editor) {
        SendMessageW(editor_, EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&auswahl_));
        maske_ = static_cast<DWORD>(SendMessageW(editor_, EM_SETEVENTMASK, 0, 0));
        SendMessageW(editor_, WM_SETREDRAW, FALSE, 0);
        SendMessageW(editor_, EM_HIDESELECTION, TRUE, 0);
    }
    ~VersteckteAuswahl() {
        SendMessageW(editor_, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&auswahl_));
        SendMessageW(editor_, EM_HIDESELECTION, FALSE, 0);
        SendMessageW(editor_, WM_SETREDRAW, TRUE, 0);
        SendMessageW(editor_, EM_SETEVENTMASK, 0, maske_);
        InvalidateRect(editor_, nullptr, TRUE);
    }
    VersteckteAuswahl(const VersteckteAuswahl&) = delete;
    VersteckteAuswahl& operator=(const VersteckteAuswahl&) = delete;

private:
    HWND editor_;
    CHARRANGE auswahl_{};
    DWORD maske_ = 0;
};

constexpr DWORD kZeichenMaske = CFM_FACE | CFM_SIZE | CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_COLOR | CFM_BACKCOLOR;

CHARFORMAT2W FormatVon(HWND editor, LONG von, LONG bis) {
    CHARRANGE r{von, bis};
    SendMessageW(editor, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&r));
    CHARFORMAT2W cf{};
    cf.cbSize = sizeof(cf);
    SendMessageW(editor, EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&cf));
    return cf;
}

bool Einheitlich(HWND editor, LONG von, LONG bis) {
    return (FormatVon(editor, von, bis).dwMask & kZeichenMaske) == kZeichenMaske;
}

RtfZeichen Zeichen(const CHARFORMAT2W& cf) {
    RtfZeichen z;
    z.schrift = cf.szFaceName;
    z.halbpunkte = std::max(1, static_cast<int>(cf.yHeight / 10));
    z.fett = cf.dwEffects & CFE_BOLD;
    z.kursiv = cf.dwEffects & CFE_ITALIC;
    z.unterstrichen = cf.dwEffects & CFE_UNDERLINE;
    if (!(cf.dwEffects & CFE_AUTOCOLOR)) z.farbe = cf.crTextColor & 0xFFFFFF;
    if (!(cf.dwEffects & CFE_AUTOBACKCOLOR)) z.hintergrund = cf.crBackColor & 0xFFFFFF;
    return z;
}

std::optional<uint32_t> Hintergrund(HWND editor, LONG i) {
    const CHARFORMAT2W cf = FormatVon(editor, i, i + 1);
    if (cf.dwEffects & CFE_AUTOBACKCOLOR) return std::nullopt;
    return cf.crBackColor & 0xFFFFFF;
}

struct Lauf {
    LONG von, bis;
    RtfZeichen zeichen;
};

DWORD CALLBACK InTextSchreiben(DWORD_PTR cookie, LPBYTE puffer, LONG groesse, LONG* geschrieben) {
    reinterpret_cast<std::string*>(cookie)->append(reinterpret_cast<const char*>(puffer), static_cast<size_t>(groesse));
    *geschrieben = groesse;
    return 0;
}

// Whether any text has a background: the control's own writer names it. Reading every character's
// background is slow, so pages without any skip it. Not every writer goes past an object (Wine's ends
// the document at the first one): a page with objects is read character by character.
bool HatHintergrund(HWND editor) {
    IRichEditOle* ole = nullptr;
    if (SendMessageW(editor, EM_GETOLEINTERFACE, 0, reinterpret_cast<LPARAM>(&ole)) && ole) {
        const LONG objekte = ole->GetObjectCount();
        ole->Release();
        if (objekte > 0) return true;
    }
    std::string rtf;
    EDITSTREAM es{};
    es.dwCookie = reinterpret_cast<DWORD_PTR>(&rtf);
    es.pfnCallback = &InTextSchreiben;
    SendMessageW(editor, EM_STREAMOUT, SF_RTF, reinterpret_cast<LPARAM>(&es));
    return es.dwError != 0 || rtf.find("\\highlight") != std::string::npos || rtf.find("\\cb") != std::string::npos;
}

// The runs of equal character format over [0, ende): each run found by galloping, then halving.
// The control compares every run inside a range it is asked about, so no question reaches far
// beyond the run's own end.
std::vector<Lauf> LaeufeLesen(HWND editor, LONG ende) {
    const bool hintergrund = HatHintergrund(editor);
    std::vector<Lauf> laeufe;
    LONG a = 0;
    while (a < ende) {
        LONG gut = a + 1;          // one character is always uniform
        LONG schlecht = ende + 1;  // the first end known to be mixed
        for (LONG schritt = 2; gut < ende; schritt *= 2) {
            const LONG bis = std::min(a + schritt, ende);
            if (Einheitlich(editor, a, bis)) {
                gut = bis;
            } else {
                schlecht = bis;
                break;
            }
        }
        while (schlecht - gut > 1) {
            LONG mitte = gut + (schlecht - gut) / 2;
            if (Einheitlich(editor, a, mitte))
                gut = mitte;
            else
                schlecht = mitte;
        }
        // Not every control compares the background over a range: each character's is read.
        const RtfZeichen z = Zeichen(FormatVon(editor, a, gut));
        if (!hintergrund) {
            laeufe.push_back({a, gut, z});
            laeufe.back().zeichen.hintergrund.reset();
            a = gut;
            continue;
        }
        LONG von = a;
        std::optional<uint32_t> grund = Hintergrund(editor, a);
        for (LONG i = a + 1; i <= gut; ++i) {
            std::optional<uint32_t> hier = i < gut ? Hintergrund(editor, i) : grund;
            if (i < gut && hier == grund) continue;
            laeufe.push_back({von, i, z});
            laeufe.back().zeichen.hintergrund = grund;
            von = i;
            grund = hier;
        }
        a = gut;
    }
    return laeufe;
}

// Replaces `datei` with `bytes` through the program's safe writer; `pruefen` reads the written
// temporary file before it replaces anything.
bool Ersetzen(const std::wstring& datei, std::string_view bytes,
              const std::function<bool(const std::wstring& temp)>& pruefen, std::wstring& grund) {
    // A write-protected page stays as it is (not every system refuses to replace it).
    const DWORD attribute = GetFileAttributesW(datei.c_str());
    if (attribute != INVALID_FILE_ATTRIBUTES && (attribute & FILE_ATTRIBUTE_READONLY)) {
        grund = L"Die Datei ist schreibgesch\u00FCtzt";
        return false;
    }
    const common::Ersetzung e = common::DateiBytesErsetzen(datei, bytes, pruefen);
    switch (e.schritt) {
        case common::Ersetzung::Ersetzt: return true;
        case common::Ersetzung::Anlegen:
            grund = Fehlertext(L"Die Datei kann nicht angelegt werden", e.systemFehler);
            break;
        case common::Ersetzung::Schreiben:
            grund = Fehlertext(L"Die Datei kann nicht geschrieben werden", e.systemFehler);
            break;
        case common::Ersetzung::Pruefung: grund = L"Die geschriebene Seite gibt den Text nicht wieder"; break;
        case common::Ersetzung::Ersetzen:
            grund = Fehlertext(L"Die Datei kann nicht ersetzt werden", e.systemFehler);
            break;
    }
    return false;
}

}  // namespace

bool SeiteLaden(HWND editor, const std::wstring& datei) {
    bool ok = false;
    UniqueHandle h(CreateFileW(datei.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                               FILE_ATTRIBUTE_NORMAL, nullptr));
    LARGE_INTEGER groesse{};
    if (h && GetFileSizeEx(h.Get(), &groesse) && groesse.QuadPart < (LONGLONG{1} << 30)) {
        std::string rtf(static_cast<size_t>(groesse.QuadPart), '\0');
        DWORD gelesen = 0;
        if (rtf.empty() || ReadFile(h.Get(), rtf.data(), static_cast<DWORD>(rtf.size()), &gelesen, nullptr)) {
            rtf.resize(gelesen);
            ok = RtfEinlesen(editor, rtf, false);
        }
    }
    if (!ok) SetWindowTextW(editor, L"");
    SendMessageW(editor, EM_SETMODIFY, FALSE, 0);
    return ok;
}

std::wstring EditorText(HWND editor) {
    GETTEXTLENGTHEX gl{GTL_NUMCHARS | GTL_PRECISE, 1200};
    LONG n = static_cast<LONG>(SendMessageW(editor, EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(&gl), 0));
    std::wstring text(static_cast<size_t>(std::max<LONG>(0, n)) + 1, L'\0');
    TEXTRANGEW tr{{0, n}, text.data()};
    LONG got = static_cast<LONG>(SendMessageW(editor, EM_GETTEXTRANGE, 0, reinterpret_cast<LPARAM>(&tr)));
    text.resize(static_cast<size_t>(std::clamp<LONG>(got, 0, n)));
    return text;
}

std::map<LONG, RtfBild> BilderLesen(HWND editor, int& ohneBild) {
    std::map<LONG, RtfBild> bilder;
    ohneBild = 0;
    IRichEditOle* ole = nullptr;
    if (SendMessageW(editor, EM_GETOLEINTERFACE, 0, reinterpret_cast<LPARAM>(&ole)) && ole) {
        const LONG n = ole->GetObjectCount();
        for (LONG i = 0; i < n; ++i) {
            REOBJECT r{};
            r.cbStruct = sizeof r;
            if (ole->GetObject(i, &r, REO_GETOBJ_POLEOBJ) != S_OK || !r.poleobj) {
                ++ohneBild;
                continue;
            }
            if (std::optional<RtfBild> b = ObjektBild(r.poleobj, r.sizel))
                bilder[r.cp] = std::move(*b);
            else
                ++ohneBild;
            r.poleobj->Release();
        }
        ole->Release();
    }
    // An object's character that the control lists no object for.
    const std::wstring text = EditorText(editor);
    for (size_t i = 0; i < text.size(); ++i)
        if (text[i] == WCH_EMBEDDING && !bilder.contains(static_cast<LONG>(i))) ++ohneBild;
    return bilder;
}

std::vector<RtfAbsatz> DokumentLesen(HWND editor, const std::map<LONG, RtfBild>& bilder) {
    const std::wstring text = EditorText(editor);
    const LONG ende = static_cast<LONG>(text.size());
    VersteckteAuswahl versteckt(editor);
    std::vector<Lauf> laeufe = LaeufeLesen(editor, ende);
    // The final paragraph's mark lies behind the text.
    const RtfZeichen letzteMarke = Zeichen(FormatVon(editor, ende, ende + 1));

    std::vector<RtfAbsatz> absaetze;
    size_t lauf = 0;
    LONG start = 0;
    while (true) {
        LONG stop = start;
        while (stop < ende && text[static_cast<size_t>(stop)] != L'\r') ++stop;
        RtfAbsatz a;
        CHARRANGE r{start, start};
        SendMessageW(editor, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&r));
        PARAFORMAT2 pf{};
        pf.cbSize = sizeof(pf);
        SendMessageW(editor, EM_GETPARAFORMAT, 0, reinterpret_cast<LPARAM>(&pf));
        switch (pf.wAlignment) {
            case PFA_RIGHT: a.ausrichtung = AusrichtungRechts; break;
            case PFA_CENTER: a.ausrichtung = AusrichtungMitte; break;
            case PFA_JUSTIFY: a.ausrichtung = AusrichtungBlock; break;
            default: a.ausrichtung = AusrichtungLinks; break;
        }
        a.startEinzug = pf.dxStartIndent;
        a.versatz = pf.dxOffset;
        if ((pf.wBorders & 8) && pf.wBorderWidth > 0) a.rahmenUnten = pf.wBorderWidth;
        // The text of the runs inside this paragraph.
        for (; lauf < laeufe.size() && laeufe[lauf].von < stop; ++lauf) {
            LONG von = std::max(laeufe[lauf].von, start), bis = std::min(laeufe[lauf].bis, stop);
            if (bis > von) LaufAnhaengen(a.laeufe, text, von, bis, laeufe[lauf].zeichen, bilder);
            if (laeufe[lauf].bis > stop) break;
        }
        if (stop < ende) {
            while (lauf < laeufe.size() && laeufe[lauf].bis <= stop) ++lauf;
            a.marke = lauf < laeufe.size() ? laeufe[lauf].zeichen : letzteMarke;
        } else {
            a.marke = letzteMarke;
        }
        // The line's colour travels on its paragraph mark, and so does the paragraph's background.
        if (a.rahmenUnten > 0) a.rahmenFarbe = a.marke.farbe.value_or(0);
        a.hintergrund = a.marke.hintergrund;
        absaetze.push_back(std::move(a));
        if (stop >= ende) break;
        start = stop + 1;
    }
    return absaetze;
}

std::string DateiAnfangLesen(const std::wstring& datei, size_t hoechstens) {
    UniqueHandle h(CreateFileW(datei.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                               FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!h) return {};
    std::string bytes(hoechstens, '\0');
    DWORD n = 0;
    if (!ReadFile(h.Get(), bytes.data(), static_cast<DWORD>(hoechstens), &n, nullptr)) return {};
    bytes.resize(n);
    return bytes;
}

bool DateiErsetzen(const std::wstring& datei, const std::string& bytes, std::wstring& grund) {
    return Ersetzen(datei, bytes, {}, grund);
}

bool SeiteSpeichern(HWND editor, const std::wstring& datei, std::wstring& grund) {
    int ohneBild = 0;
    const std::map<LONG, RtfBild> bilder = BilderLesen(editor, ohneBild);
    if (ohneBild > 0) {
        grund = L"Die Seite enth\u00E4lt ein Objekt, das kein Bild zeigt";
        return false;
    }
    const std::string rtf = RtfSchreiben(DokumentLesen(editor, bilder));
    // Read the written file back before it replaces anything.
    const auto gleich = [editor, &bilder](const std::wstring& temp) {
        HWND probe = CreateWindowExW(0, MSFTEDIT_CLASS, L"", WS_POPUP | ES_MULTILINE, 0, 0, 10, 10, nullptr, nullptr,
                                     GetModuleHandleW(nullptr), nullptr);
        if (!probe) return false;
        SendMessageW(probe, EM_EXLIMITTEXT, 0, 0x7FFFFFFF);
        // Only the text counts: without wrapping, the tiny window does not lay out a line per word.
        SendMessageW(probe, EM_SETTARGETDEVICE, 0, 1);
        int ohneBild = 0;
        const bool ok = SeiteLaden(probe, temp) && EditorText(probe) == EditorText(editor) &&
                        BilderLesen(probe, ohneBild).size() == bilder.size() && ohneBild == 0;
        DestroyWindow(probe);
        return ok;
    };
    return Ersetzen(datei, rtf, gleich, grund);
}

bool SeiteEinfuegen(HWND editor) {
    if (GetWindowLongW(editor, GWL_STYLE) & ES_READONLY) return false;
    static const UINT rtfFormat = RegisterClipboardFormatW(CF_RTF);
    // Formatted text with its pictures, else a picture (a bitmap as it was copied, else a metafile).
    std::string rtf;
    std::optional<RtfBild> bild;
    if (OpenClipboard(editor)) {
        if (HANDLE h = GetClipboardData(rtfFormat)) {
            const SIZE_T n = GlobalSize(h);
            if (const char* p = n ? static_cast<const char*>(GlobalLock(h)) : nullptr) {
                rtf.assign(p, strnlen(p, n));
                GlobalUnlock(h);
            }
        }
        if (rtf.empty())
            if (HANDLE dib = GetClipboardData(CF_DIB)) bild = SpeicherBild(static_cast<HGLOBAL>(dib));
        if (rtf.empty() && !bild)
            if (HANDLE emf = GetClipboardData(CF_ENHMETAFILE)) bild = MetafileBitmap(static_cast<HENHMETAFILE>(emf));
        CloseClipboard();
    }
    if (bild) rtf = RtfBildDokument(*bild);
    if (!rtf.empty()) {
        const bool ok = RtfEinlesen(editor, rtf, true);
        SendMessageW(editor, EM_SETMODIFY, TRUE, 0);
        return ok;
    }
    if (!IsClipboardFormatAvailable(CF_UNICODETEXT)) return false;
    SendMessageW(editor, EM_PASTESPECIAL, CF_UNICODETEXT, 0);
    return true;
}

namespace {

// The text object model of the control: formats of any range without touching the selection.
// {8CC497C0-A1DF-11CE-8098-00AA0047BE5D}
constexpr GUID kTextDokument = {0x8cc497c0, 0xa1df, 0x11ce, {0x80, 0x98, 0x00, 0xaa, 0x00, 0x47, 0xbe, 0x5d}};

class TextDokument {
public:
    explicit TextDokument(HWND editor) {
        IRichEditOle* ole = nullptr;
        if (!SendMessageW(editor, EM_GETOLEINTERFACE, 0, reinterpret_cast<LPARAM>(&ole)) || !ole) return;
        ole->QueryInterface(kTextDokument, reinterpret_cast<void**>(&dok_));
        ole->Release();
    }
    ~TextDokument() {
        if (dok_) dok_->Release();
    }
    TextDokument(const TextDokument&) = delete;
    TextDokument& operator=(const TextDokument&) = delete;
    explicit operator bool() const { return dok_ != nullptr; }

    // The font of the character at `cp`; null when the control has none to give.
    ITextFont* Schrift(LONG cp) {
        ITextRange* r = nullptr;
        ITextFont* f = nullptr;
        if (dok_ && dok_->Range(cp, cp + 1, &r) == S_OK && r) {
            r->GetFont(&f);
            r->Release();
        }
        return f;
    }

private:
    ITextDocument* dok_ = nullptr;
};

POINT StelleVon(HWND editor, LONG cp) {
    POINTL p{};
    SendMessageW(editor, EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&p), cp);
    return {p.x, p.y};
}

// The height of a row whose biggest font is that of `schrift`, as the control lays rows out.
int ZeilenHoehe(HDC dc, ITextFont* schrift) {
    BSTR name = nullptr;
    float punkte = 8;
    long fett = tomFalse, kursiv = tomFalse;
    schrift->GetName(&name);
    schrift->GetSize(&punkte);
    schrift->GetBold(&fett);
    schrift->GetItalic(&kursiv);
    LOGFONTW lf{};
    lf.lfHeight = -MulDiv(static_cast<int>(punkte * 20 + 0.5f), GetDeviceCaps(dc, LOGPIXELSY), 1440);
    lf.lfWeight = fett == tomTrue ? FW_BOLD : FW_NORMAL;
    lf.lfItalic = kursiv == tomTrue;
    lf.lfCharSet = DEFAULT_CHARSET;
    if (name) lstrcpynW(lf.lfFaceName, name, LF_FACESIZE);
    SysFreeString(name);
    const common::UniqueFont font(CreateFontIndirectW(&lf));
    const common::SelectGuard gewaehlt(dc, font.Get());
    TEXTMETRICW tm{};
    GetTextMetricsW(dc, &tm);
    return std::max(1, static_cast<int>(tm.tmAscent + tm.tmDescent));
}

}  // namespace

void ZeilenfarbenMalen(HWND editor, HDC dc) {
    TextDokument dok(editor);
    if (!dok) return;
    const std::wstring text = EditorText(editor);
    const LONG ende = static_cast<LONG>(text.size());
    RECT client{};
    GetClientRect(editor, &client);
    // The page keeps the system's colour (itemNeuClick puts it back).
    const COLORREF grund = GetSysColor(COLOR_WINDOW);
    const LONG zeilen = static_cast<LONG>(SendMessageW(editor, EM_GETLINECOUNT, 0, 0));
    POINTL oben{client.left, client.top}, unten{client.right - 1, client.bottom - 1};
    LONG von = static_cast<LONG>(SendMessageW(editor, EM_CHARFROMPOS, 0, reinterpret_cast<LPARAM>(&oben)));
    const LONG bis = static_cast<LONG>(SendMessageW(editor, EM_CHARFROMPOS, 0, reinterpret_cast<LPARAM>(&unten)));
    // From the start of the first paragraph in view to the end of the last one.
    von = std::clamp<LONG>(von, 0, ende);
    while (von > 0 && text[static_cast<size_t>(von - 1)] != L'\r') --von;
    HideCaret(editor);
    for (LONG start = von; start <= ende && start <= std::max(bis, von);) {
        LONG marke = start;
        while (marke < ende && text[static_cast<size_t>(marke)] != L'\r') ++marke;
        ITextFont* schrift = dok.Schrift(marke);
        long farbe = tomAutoColor;
        if (schrift) schrift->GetBackColor(&farbe);
        // Without a colour of its own the mark reads as automatic, or (under Wine) as the page's colour.
        if (schrift && farbe >= 0 && static_cast<COLORREF>(farbe) != grund) {
            const common::UniqueBrush pinsel(CreateSolidBrush(static_cast<COLORREF>(farbe)));
            const LONG ersteZeile = static_cast<LONG>(SendMessageW(editor, EM_EXLINEFROMCHAR, 0, start));
            const LONG letzteZeile = static_cast<LONG>(SendMessageW(editor, EM_EXLINEFROMCHAR, 0, marke));
            for (LONG z = ersteZeile; z <= letzteZeile; ++z) {
                const LONG anfang = static_cast<LONG>(SendMessageW(editor, EM_LINEINDEX, z, 0));
                const LONG naechste =
                    z + 1 < zeilen ? static_cast<LONG>(SendMessageW(editor, EM_LINEINDEX, z + 1, 0)) : -1;
                const POINT links = StelleVon(editor, anfang);
                const int hoehe = naechste >= 0 ? StelleVon(editor, naechste).y - links.y : ZeilenHoehe(dc, schrift);
                if (links.y + hoehe < client.top || links.y > client.bottom) continue;
                // Left of the text, and right of it: behind the mark on the paragraph's last row, behind
                // the blank a row breaks at before that (a word broken in the middle fills its row).
                RECT r{client.left, links.y, links.x, links.y + hoehe};
                FillRect(dc, &r, pinsel.Get());
                LONG rechts = -1;
                if (z == letzteZeile)
                    rechts = StelleVon(editor, marke).x;
                else if (naechste > 0 && (text[static_cast<size_t>(naechste - 1)] == L' ' ||
                                          text[static_cast<size_t>(naechste - 1)] == L'\t'))
                    rechts = StelleVon(editor, naechste - 1).x;
                if (rechts >= 0) {
                    r = {rechts, links.y, client.right, links.y + hoehe};
                    FillRect(dc, &r, pinsel.Get());
                }
            }
        }
        if (schrift) schrift->Release();
        if (marke >= ende) break;
        start = marke + 1;
    }
    ShowCaret(editor);
}

namespace {

LRESULT ZeilenfarbenProc(const ui::ProcMessage& m) {
    if (m.msg != WM_PAINT) return m.CallNext();
    const LRESULT ergebnis = m.CallNext();
    const common::WindowDC dc(m.hwnd);
    ZeilenfarbenMalen(m.hwnd, dc.Get());
    return ergebnis;
}

}  // namespace

void ZeilenfarbenZeigen(HWND editor) { ui::ReplaceProc(editor, &ZeilenfarbenProc, nullptr); }

}  // namespace tx::shell
