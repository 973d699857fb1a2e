#include "shell/hilfe/hilfeseite_win.h"

#include <ole2.h>
#include <richedit.h>
#include <richole.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string_view>

#include "common/textdatei.h"
#include "common/win32/unique_handle.h"

namespace tx::shell {

using common::UniqueHandle;

namespace {

DWORD CALLBACK AusDateiLesen(DWORD_PTR cookie, LPBYTE puffer, LONG groesse, LONG* gelesen) {
    DWORD n = 0;
    if (!ReadFile(reinterpret_cast<HANDLE>(cookie), puffer, static_cast<DWORD>(groesse), &n, nullptr)) return 1;
    *gelesen = static_cast<LONG>(n);
    return 0;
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
// background is slow, so pages without any skip it.
bool HatHintergrund(HWND editor) {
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
    if (h) {
        EDITSTREAM es{};
        es.dwCookie = reinterpret_cast<DWORD_PTR>(h.Get());
        es.pfnCallback = &AusDateiLesen;
        SendMessageW(editor, EM_STREAMIN, SF_RTF, reinterpret_cast<LPARAM>(&es));
        ok = es.dwError == 0;
    }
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

bool HatObjekt(HWND editor) {
    IRichEditOle* ole = nullptr;
    if (SendMessageW(editor, EM_GETOLEINTERFACE, 0, reinterpret_cast<LPARAM>(&ole)) && ole) {
        const LONG n = ole->GetObjectCount();
        ole->Release();
        if (n > 0) return true;
    }
    return EditorText(editor).find(WCH_EMBEDDING) != std::wstring::npos;
}

std::vector<RtfAbsatz> DokumentLesen(HWND editor) {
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
            if (bis > von)
                a.laeufe.push_back(
                    {text.substr(static_cast<size_t>(von), static_cast<size_t>(bis - von)), laeufe[lauf].zeichen});
            if (laeufe[lauf].bis > stop) break;
        }
        if (stop < ende) {
            while (lauf < laeufe.size() && laeufe[lauf].bis <= stop) ++lauf;
            a.marke = lauf < laeufe.size() ? laeufe[lauf].zeichen : letzteMarke;
        } else {
            a.marke = letzteMarke;
        }
        // The line's colour travels on its paragraph mark.
        if (a.rahmenUnten > 0) a.rahmenFarbe = a.marke.farbe.value_or(0);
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
    if (HatObjekt(editor)) {
        grund = L"Die Seite enth\u00E4lt ein Bild oder Objekt";
        return false;
    }
    const std::string rtf = RtfSchreiben(DokumentLesen(editor));
    // Read the written file back before it replaces anything.
    const auto gleich = [editor](const std::wstring& temp) {
        HWND probe = CreateWindowExW(0, MSFTEDIT_CLASS, L"", WS_POPUP | ES_MULTILINE, 0, 0, 10, 10, nullptr, nullptr,
                                     GetModuleHandleW(nullptr), nullptr);
        if (!probe) return false;
        SendMessageW(probe, EM_EXLIMITTEXT, 0, 0x7FFFFFFF);
        // Only the text counts: without wrapping, the tiny window does not lay out a line per word.
        SendMessageW(probe, EM_SETTARGETDEVICE, 0, 1);
        const bool ok = SeiteLaden(probe, temp) && EditorText(probe) == EditorText(editor);
        DestroyWindow(probe);
        return ok;
    };
    return Ersetzen(datei, rtf, gleich, grund);
}

}  // namespace tx::shell
