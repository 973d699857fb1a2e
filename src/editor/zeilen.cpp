#include "editor/zeilen.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "common/befehlszeile.h"
#include "memo/model/quell_memo.h"

namespace tx::editor {

using namespace tx::common;
using memo::TQuellCustomMemo;

namespace {

enum class Klammer { Keine, Oeffnet, Schliesst };

// What a line does to the block nesting, read with one look at its command text.
Klammer KlammerArt(const TQuellCustomMemo& memo, int zeile) {
    if (!memo.Lines().Valid(zeile)) return Klammer::Keine;
    const std::wstring_view text = BefehlsText(memo.Lines().Get(zeile));
    if (text.starts_with(L"end") || text.starts_with(L"\u201C")) return Klammer::Schliesst;
    if (text.starts_with(L"begin") || text.starts_with(L"\u201E")) return Klammer::Oeffnet;
    return Klammer::Keine;
}

const std::wstring& ZeilenText(const TQuellCustomMemo& memo, int zeile) {
    static const std::wstring leer;
    return memo.Lines().Valid(zeile) ? memo.Lines().Get(zeile) : leer;
}

// Where the blocks of a text open and close, worked out in one pass from the top and kept under the
// text's stamp. A search for the block around a line walks at most kSuchweite lines; what lies
// farther away is read here, so that no question scans the whole text. Any change of the text gives
// it a new stamp, and the next question that needs the index a new pass.
constexpr int kSuchweite = 1000;

struct BlockVerzeichnis {
    std::uint64_t Stempel = 0;
    std::vector<int> Offen;  // per line: the "begin" of the innermost block still open above it, or -1
    std::vector<int> Ende;   // per "begin" line: the "end" that closes it, or -1 (also for other lines)
};

const BlockVerzeichnis& Verzeichnis(const TQuellCustomMemo& memo) {
    // A few texts at a time (the editor's and those of its panels), one set per thread.
    thread_local std::array<BlockVerzeichnis, 4> kennt;
    thread_local std::size_t naechster = 0;
    const std::uint64_t stempel = memo.Lines().TextStamp();
    for (const auto& v : kennt)
        if (v.Stempel == stempel) return v;
    BlockVerzeichnis& v = kennt[naechster];
    naechster = (naechster + 1) % kennt.size();
    const int n = memo.Lines().Count();
    v.Offen.assign(static_cast<std::size_t>(n), -1);
    v.Ende.assign(static_cast<std::size_t>(n), -1);
    std::vector<int> stapel;
    for (int z = 0; z < n; ++z) {
        v.Offen[static_cast<std::size_t>(z)] = stapel.empty() ? -1 : stapel.back();
        const Klammer k = KlammerArt(memo, z);
        // An "end" without an open block closes nothing.
        if (k == Klammer::Schliesst) {
            if (!stapel.empty()) {
                v.Ende[static_cast<std::size_t>(stapel.back())] = z;
                stapel.pop_back();
            }
        } else if (k == Klammer::Oeffnet) {
            stapel.push_back(z);
        }
    }
    v.Stempel = stempel;
    return v;
}

// The "begin" of the innermost block still open above line `zeile`, or -1.
int OffenOberhalb(const TQuellCustomMemo& memo, int zeile) {
    int geoeffnet = 0, geschlossen = 0;
    const int grenze = std::max(0, zeile - kSuchweite);
    for (int m = zeile - 1; m >= grenze; --m) {
        const Klammer k = KlammerArt(memo, m);
        if (k == Klammer::Schliesst)
            ++geschlossen;
        else if (k == Klammer::Oeffnet && ++geoeffnet > geschlossen)
            return m;
    }
    return grenze == 0 ? -1 : Verzeichnis(memo).Offen[static_cast<std::size_t>(zeile)];
}

// The "end" that closes the block opened on line `begin`, or -1 when the text ends first.
int EndeSuchen(const TQuellCustomMemo& memo, int begin) {
    int offen = 1;
    const int n = memo.Lines().Count(), grenze = std::min(n, begin + 1 + kSuchweite);
    for (int z = begin + 1; z < grenze; ++z) {
        const Klammer k = KlammerArt(memo, z);
        if (k == Klammer::Oeffnet) {
            ++offen;
        } else if (k == Klammer::Schliesst) {
            if (--offen == 0) return z;
        }
    }
    return grenze == n ? -1 : Verzeichnis(memo).Ende[static_cast<std::size_t>(begin)];
}

void Kopf(const TQuellCustomMemo& memo, int kopf, TEditorBlock& b) {
    const std::wstring& text = ZeilenText(memo, kopf);
    b.Befehl = BefehlsnameOderKommentar(text);
    b.Parameter = ParameterZerlegen(text, kArgumentTrenner, true);
}

void Block(const TQuellCustomMemo& memo, int kopf, int begin, TEditorBlock& b) {
    Kopf(memo, kopf, b);
    b.BeginZeile = begin;
    const int ende = EndeSuchen(memo, begin);
    if (ende < 0) {
        b.EndZeile = b.ErsteZeile = b.LetzteZeile = begin;
        b.Anzahl = b.Gesamt = 0;
        return;
    }
    b.EndZeile = ende;
    b.ErsteZeile = begin + 1;
    b.LetzteZeile = ende - 1;
    b.Anzahl = ende - (begin + 1);
    b.Gesamt = b.Anzahl + 3;
}

void Ausserhalb(const TQuellCustomMemo& memo, int zeile, TEditorBlock& b) {
    const std::wstring& text = ZeilenText(memo, zeile);
    b.Befehl = BefehlsnameAusZeile(text);
    b.Parameter = ParameterZerlegen(text, kArgumentTrenner, true);
    b.BeginZeile = b.EndZeile = b.ErsteZeile = b.LetzteZeile = zeile;
    b.Anzahl = b.Gesamt = 0;
}

}  // namespace

bool IstPlatzhalterZeile(std::wstring_view zeile) { return zeile.empty() || zeile == L" "; }

bool IstLeererText(const TQuellCustomMemo& memo) {
    const int n = memo.Lines().Count();
    return n == 0 || (n == 1 && IstPlatzhalterZeile(memo.Lines().Get(0)));
}

void ZeichenAnhaengen(std::wstring& text, wchar_t zeichen) {
    if (text.find(zeichen) == std::wstring::npos) text += zeichen;
}

void ZeichenEntfernen(std::wstring& text, wchar_t zeichen) { std::erase(text, zeichen); }

int Einzug(std::wstring_view text) {
    if (text.size() < 2) return 0;
    const int e = BefehlsAnfang(text) - (IstBefehlsZeile(text) ? 15 : 1);
    return e <= 1 ? 0 : e;
}

int ZeilenEinzug(const TQuellCustomMemo& memo, int zeile) {
    return memo.Lines().Valid(zeile) ? Einzug(memo.Lines().Get(zeile)) : 0;
}

bool IstBefehlsZeileNr(const TQuellCustomMemo& memo, int zeile) {
    return memo.Lines().Valid(zeile) && IstBefehlsZeile(memo.Lines().Get(zeile));
}

bool ZeileBeginntMit(const TQuellCustomMemo& memo, std::wstring_view wort, int zeile) {
    return memo.Lines().Valid(zeile) && BeginntMitBefehl(wort, memo.Lines().Get(zeile));
}

bool ZeileOeffnetBlock(const TQuellCustomMemo& memo, int zeile) { return KlammerArt(memo, zeile) == Klammer::Oeffnet; }
bool ZeileSchliesstBlock(const TQuellCustomMemo& memo, int zeile) {
    return KlammerArt(memo, zeile) == Klammer::Schliesst;
}

int PositionInZeile(const TQuellCustomMemo& memo, int zeile, std::wstring_view text) {
    return memo.Lines().Valid(zeile) ? TextPosition(memo.Lines().Get(zeile), text) : 0;
}

void BlockErmitteln(TQuellCustomMemo& memo, int L, TEditorBlock& b) {
    if (L >= memo.Lines().Count() || L < 0) {
        b.Befehl.clear();
        b.Parameter = ParameterZerlegen(L"", kArgumentTrenner, true);
        b.BeginZeile = b.EndZeile = b.ErsteZeile = b.LetzteZeile = L;
        b.Anzahl = b.Gesamt = 0;
        b.Eingeklappt = false;
        return;
    }
    // A "begin" line belongs to the block it opens, a header to the block below it; any other line,
    // an "end" too, to the innermost block still open above it. A block opened on line 0 has no header.
    bool gefunden = false;
    const Klammer k = KlammerArt(memo, L);
    if (k == Klammer::Keine && ZeileOeffnetBlock(memo, L + 1)) {
        Block(memo, L, L + 1, b);
        gefunden = true;
    } else {
        const int begin = k == Klammer::Oeffnet ? L : OffenOberhalb(memo, L);
        if (begin > 0) {
            Block(memo, begin - 1, begin, b);
            gefunden = true;
        }
    }
    if (!gefunden) Ausserhalb(memo, L, b);
    b.Eingeklappt = b.Gesamt > 0 && !memo.IsExpanded(b.BeginZeile - 1);
}

bool IstKommentarBlock(TQuellCustomMemo& memo, int zeile) {
    TEditorBlock b;
    BlockErmitteln(memo, zeile, b);
    return b.Befehl == L"Kommentar";
}

std::vector<int> OffeneBloecke(const TQuellCustomMemo& memo, int bis) {
    bis = std::min(bis, memo.Lines().Count() - 1);
    std::vector<int> offen(static_cast<std::size_t>(std::max(bis + 1, 0)), -1);
    std::vector<int> stapel;
    for (int z = 0; z <= bis; ++z) {
        offen[static_cast<std::size_t>(z)] = stapel.empty() ? -1 : stapel.back();
        // An "end" without an open block closes nothing, as in the scan upwards.
        if (ZeileSchliesstBlock(memo, z)) {
            if (!stapel.empty()) stapel.pop_back();
        } else if (ZeileOeffnetBlock(memo, z)) {
            stapel.push_back(z);
        }
    }
    return offen;
}

bool IstKommentarBlock(const TQuellCustomMemo& memo, int zeile, int offen) {
    if (!memo.Lines().Valid(zeile)) return false;
    int kopf = -1;
    if (ZeileSchliesstBlock(memo, zeile)) {
        if (offen > 0) kopf = offen - 1;
    } else if (ZeileOeffnetBlock(memo, zeile)) {
        if (zeile > 0) kopf = zeile - 1;
    } else if (ZeileOeffnetBlock(memo, zeile + 1)) {
        kopf = zeile;
    } else if (offen > 0) {
        kopf = offen - 1;
    }
    // A line outside every block names its own command.
    const std::wstring& text = ZeilenText(memo, kopf < 0 ? zeile : kopf);
    return (kopf < 0 ? BefehlsnameAusZeile(text) : BefehlsnameOderKommentar(text)) == L"Kommentar";
}

std::wstring BefehlsnameEditorZeile(TQuellCustomMemo& memo, int zeile) {
    const std::wstring& text = ZeilenText(memo, zeile);
    if (text.find(kZeichenKommentarBlock) != std::wstring::npos) return L"Kommentar";
    const int anfang = BefehlsAnfang(text);
    if (anfang > 0 && text.compare(anfang - 1, 1, L"\u2026") == 0) return L"Kommentar";
    std::wstring name = BefehlsnameAusZeile(text);
    if (!name.empty()) return name;
    TEditorBlock b;
    BlockErmitteln(memo, zeile, b);
    return b.Befehl;
}

std::vector<std::wstring> MarkierungsZeilen(std::wstring_view text) {
    std::vector<std::wstring> zeilen;
    size_t start = 0;
    for (;;) {
        const size_t p = text.find(L"\r\n", start);
        zeilen.emplace_back(text.substr(start, p == std::wstring_view::npos ? std::wstring_view::npos : p - start));
        if (p == std::wstring_view::npos) return zeilen;
        start = p + 2;
    }
}

namespace {

bool Passt(const Erweiterung& art, const TEditorBlock& b, int zeile) {
    if (art.NurEingeklappt != 0 && static_cast<int>(b.Eingeklappt) != art.NurEingeklappt) return false;
    return (art.AmKopf && zeile == b.BeginZeile - 1) || (art.AmBegin && zeile == b.BeginZeile) ||
           (art.AmEnde && zeile == b.EndZeile);
}

void Erweitern(TQuellCustomMemo& memo, const Erweiterung& art, TEditorMarkierung& m) {
    if (!art.Erweitern) return;
    TEditorBlock b;
    if (m.Anzahl == 1) {
        BlockErmitteln(memo, m.Von, b);
        if (!Passt(art, b, m.Von)) return;
        if (b.Gesamt > 0) m.Von = std::min(m.Von, b.BeginZeile - 1);
        TEditorBlock bis;
        BlockErmitteln(memo, m.Bis, bis);
        if (bis.Gesamt > 0) m.Bis = std::max(m.Bis, bis.EndZeile);
    } else if (art.BloeckeGanz) {
        // A range that holds a header, "begin" or "end" of a block takes the whole block, so that
        // cutting or deleting it never leaves a "begin" without its "end".
        for (bool weiter = true; weiter;) {
            weiter = false;
            for (int z = m.Von; z <= m.Bis; ++z) {
                // Only a header, "begin" or "end" line can widen the range; the others would
                // each cost a scan upwards.
                if (!ZeileOeffnetBlock(memo, z) && !ZeileSchliesstBlock(memo, z) && !ZeileOeffnetBlock(memo, z + 1))
                    continue;
                BlockErmitteln(memo, z, b);
                if (b.Gesamt == 0 || (z != b.BeginZeile - 1 && z != b.BeginZeile && z != b.EndZeile)) continue;
                if (b.BeginZeile - 1 < m.Von || b.EndZeile > m.Bis) {
                    m.Von = std::min(m.Von, b.BeginZeile - 1);
                    m.Bis = std::max(m.Bis, b.EndZeile);
                    weiter = true;
                }
            }
        }
    }
    m.Anzahl = m.Bis - m.Von + 1;
}

void Fuellen(TQuellCustomMemo& memo, TEditorMarkierung& m) {
    m.Text.clear();
    // Sized once: a text of many lines grown by appending would be copied over and over.
    std::size_t laenge = 0;
    for (int z = m.Von; z <= m.Bis; ++z) laenge += ZeilenText(memo, z).size() + 2;
    m.Text.reserve(laenge);
    for (int z = m.Von; z <= m.Bis; ++z) {
        if (z > m.Von) m.Text += L"\r\n";
        m.Text += ZeilenText(memo, z);
    }
    m.Marker.clear();
    if (!memo.HasMarkers()) return;
    for (int z = m.Von; z <= m.Bis; ++z) {
        TMarker eintrag;
        if (const auto* marker = memo.MarkerList.Markers.GetMarker(z)) {
            eintrag.Zeile = marker->LineNumber;
            eintrag.Bild = marker->ImageIndex;
            eintrag.Text = marker->Text;
        }
        m.Marker.push_back(std::move(eintrag));
    }
}

}  // namespace

void ZeileErmitteln(TQuellCustomMemo& memo, int zeile, const Erweiterung& art, TEditorMarkierung& m) {
    m.Von = m.Bis = zeile;
    m.Anzahl = 1;
    Erweiterung immer = art;
    immer.Erweitern = true;
    Erweitern(memo, immer, m);
    Fuellen(memo, m);
}

void MarkierungsBereich(TQuellCustomMemo& memo, const Erweiterung& art, TEditorMarkierung& m) {
    m.Text.clear();
    m.Marker.clear();
    m.Von = m.Bis = memo.CurY();
    const int a = memo.SelStartY(), e = memo.SelEndY();
    if (a != e && memo.Lines().Valid(a) && memo.Lines().Valid(e)) {
        m.Von = std::min(a, e);
        m.Bis = std::max(a, e);
    }
    m.Anzahl = m.Bis - m.Von + 1;
    m.AuswahlVon = m.Von;
    m.AuswahlAnzahl = m.Anzahl;
    Erweitern(memo, art, m);
}
void MarkierungErmitteln(TQuellCustomMemo& memo, const Erweiterung& art, TEditorMarkierung& m) {
    MarkierungsBereich(memo, art, m);
    Fuellen(memo, m);
}

void ZeileAnwaehlen(TQuellCustomMemo& memo, int zeile, bool auswahlAufheben) {
    const int n = memo.Lines().Count();
    if (n == 0) return;
    zeile = std::clamp(zeile, 0, n - 1);
    if (auswahlAufheben) memo.SetSelLength(0);
    memo.SetCurY(zeile);
    memo.SetActiveLine(zeile);
}

void ZeilenAuswaehlen(TQuellCustomMemo& memo, int erste, int letzte, int caretZeile) {
    const int n = memo.Lines().Count();
    if (n == 0) return;
    erste = std::min(erste, n - 1);
    letzte = std::min(letzte, n - 1);
    if (caretZeile != -1 && (caretZeile < erste || caretZeile > letzte)) caretZeile = erste;
    int laenge = -2;
    for (int z = erste; z <= letzte; ++z) laenge += static_cast<int>(memo.Lines().Get(z).size()) + 2;
    memo.SetSelStart(memo.XYToCharIndex(0, erste));
    memo.SetSelLength(std::max(laenge, 0));
    if (caretZeile != -1) {
        memo.SetCurX(0);
        memo.SetCurY(caretZeile);
        memo.SetActiveLine(caretZeile);
    }
}

}  // namespace tx::editor
