/*
 * Pure text and byte work behind the help pages, with no window or file access of its own. Form
 * and control names become a topic key. The first line of a page file is checked for a link to
 * another page, and that link together with the loaded file decides where a save goes. A document
 * given as paragraphs and runs becomes RTF through a writer that gathers its font and colour
 * tables before any body text. Device-independent bitmaps are checked and brought into one layout,
 * so that the writer can put their bytes into a picture group unchanged.
 */
#include "shell/hilfe/kontexthilfe.h"

#include <algorithm>
#include <cstdio>

#include "common/deutsch.h"

namespace tx::shell {

using namespace tx::common;

namespace {

bool Enthaelt(const std::wstring& text, std::wstring_view teil) { return text.find(teil) != std::wstring::npos; }

}  // namespace

// ---- topic keys ------------------------------------------------------------------------------------

std::wstring FormSchluesselName(const std::wstring& klasse) {
    // Drops just one leading T, so "TformMain" gives "formMain"; an empty name is returned as it
    // is.
    return !klasse.empty() && klasse[0] == L'T' ? klasse.substr(1) : klasse;
}

// Joins the names with dots and then applies the special cases in order, each on the key the one
// before has left. An empty list of names gives an empty key, which is not the same as nullopt.
std::optional<std::wstring> EigenerSchluessel(const EigeneStelle& stelle) {
    std::wstring key;
    for (const std::wstring& name : stelle.namen) {
        if (!key.empty()) key += L'.';
        key += name;
    }
    // Tested before the rewriting below, while the key still begins with the outermost name.
    if (key.starts_with(L"formKontextHilfeTavolex")) return std::nullopt;
    if (stelle.formKlasse == L"TformTavolexDesignerMeldung") key = L"TavolexDesignerMeldung";
    // The bottom bar of every command panel shares one set of topics.
    if (size_t p = key.find(L"frameBefehlsDetailsMenueUnten"); p != std::wstring::npos) key.erase(0, p);
    // Whatever stands around the name is dropped, so all controls of that form share one topic.
    if (Enthaelt(key, L"formSchnellStart")) key = L"formSchnellStart";
    // An exact comparison: a key that goes on to a control inside the editor gets no suffix.
    if (key == L"formEditorTavolex" && stelle.designerMenueSichtbar) key += L".MeldungsDesigner";
    // Panels 1 and 3 get a topic per command. Panel 2 does too, except for the size command, which
    // stays on the panel's own topic; other panel classes add nothing.
    if (Enthaelt(key, L"frameWeb_") && !stelle.webBefehl.empty()) {
        const std::wstring& k = stelle.webPanelKlasse;
        if (k == L"TframeWeb_1" || k == L"TframeWeb_3" ||
            (k == L"TframeWeb_2" && stelle.webBefehl != L"Web_Gr\u00F6\u00DFe"))
            key += L"." + stelle.webBefehl;
    }
    return key;
}

// Reduces a foreign window's class chain to one of three fixed topics. "Tools" counts only once
// the main form was found; without that form the answer is "Main", even for an empty list.
std::wstring FremderSchluessel(const std::vector<std::wstring>& klassen) {
    std::wstring key;
    for (const std::wstring& k : klassen) {
        if (!key.empty()) key += L'.';
        key += k;
    }
    if (!Enthaelt(key, L"TformMainSitorra")) return L"Main";
    if (!Enthaelt(key, L"Tools")) return L"TavolexKXBrowser";
    return L"TavolexKXBrowser.Tools";
}

// ---- page files -----------------------------------------------------------------------------------

bool GueltigerVerweis(std::wstring_view name) {
    // Only ASCII letters, digits, underscore and hyphen pass. A dot, colon or slash is refused, so
    // a link names a page within the folder and cannot carry a path or an extension of its own.
    if (name.empty() || name.size() > 64) return false;
    return std::all_of(name.begin(), name.end(), [](wchar_t c) {
        return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z') || (c >= L'0' && c <= L'9') || c == L'_' ||
               c == L'-';
    });
}

// Three outcomes: no link at all, a link with a usable name, or a link whose name is refused. In
// the last case `istVerweis` is set while `gueltig` is false and `name` stays empty, so a caller
// can tell a broken link from an ordinary page.
VerweisZeile VerweisLesen(std::string_view anfang) {
    VerweisZeile z;
    anfang = anfang.substr(0, kVerweisLeseGrenze);
    // A UTF-8 byte order mark in front of the line is no part of it.
    if (anfang.starts_with("\xEF\xBB\xBF")) anfang.remove_prefix(3);
    // Without a line end `ende` is npos and the whole beginning counts as the line.
    const size_t ende = anfang.find_first_of("\r\n");
    std::string_view zeile = anfang.substr(0, ende);
    if (!zeile.starts_with("Link=")) return z;
    z.istVerweis = true;
    zeile.remove_prefix(5);
    // Trailing blanks are no part of a name.
    while (!zeile.empty() && (zeile.back() == ' ' || zeile.back() == '\t')) zeile.remove_suffix(1);
    std::wstring name;
    // Widened through unsigned char, so a byte from 0x80 up becomes a character of 0x80 to 0xFF,
    // which the name check then refuses.
    for (char c : zeile) name += static_cast<wchar_t>(static_cast<unsigned char>(c));
    z.gueltig = GueltigerVerweis(name);
    if (z.gueltig) z.name = std::move(name);
    return z;
}

// The counterpart of VerweisLesen. The name is not checked here: a character outside ASCII turns
// into '?', and VerweisLesen would report such a line as an invalid link.
std::string VerweisDatei(const std::wstring& name) {
    std::string zeile = "Link=";
    for (wchar_t c : name) zeile += static_cast<char>(c < 0x80 ? c : '?');
    return zeile + "\r\n";
}

// Plain joining, so `ordner` has to end with its separator already.
std::wstring SeitenDatei(const std::wstring& ordner, const std::wstring& seite) {
    return ordner + seite + kSeitenEndung;
}

// Compares the spelling only; a relative and an absolute path to the same file count as different.
bool GleicheDatei(const std::wstring& a, const std::wstring& b) {
    return AsciiKleinSchreiben(a) == AsciiKleinSchreiben(b);
}

// The order of the cases decides: "Main" ignores links, an invalid link stops the save before any
// path is built from it, then a link to an existing page, and last the page itself. With no case
// met, `ziel` goes back as it was constructed.
SpeicherZiel SpeicherZielWaehlen(const SpeicherLage& lage, bool verweisSeiteExistiert) {
    SpeicherZiel ziel;
    if (!lage.aufKontextFenster) return ziel;
    if (lage.thema == L"Main") {
        ziel.art = SpeicherZiel::Datei;
        ziel.datei = SeitenDatei(lage.ordner, lage.seite);
        return ziel;
    }
    if (!lage.verweis.empty() && !GueltigerVerweis(lage.verweis)) {
        ziel.art = SpeicherZiel::UngueltigerVerweis;
        return ziel;
    }
    if (!lage.verweis.empty() && verweisSeiteExistiert) {
        const std::wstring verwiesen = SeitenDatei(lage.ordner, lage.verweis);
        // Say page A links to B. If B is what was loaded, the edited text belongs to B and is
        // written there. If another file was loaded, the target is A's own file and the kind is
        // `Verweis`.
        if (!GleicheDatei(lage.geladen, verwiesen)) {
            ziel.art = SpeicherZiel::Verweis;
            ziel.datei = SeitenDatei(lage.ordner, lage.seite);
        } else {
            ziel.art = SpeicherZiel::Datei;
            ziel.datei = verwiesen;
        }
        return ziel;
    }
    // Also reached by a valid link whose page does not exist; the save then goes to the page's own
    // file.
    if (!lage.seite.empty()) {
        ziel.art = SpeicherZiel::Datei;
        ziel.datei = SeitenDatei(lage.ordner, lage.seite);
    }
    return ziel;
}

// ---- paragraph commands ---------------------------------------------------------------------------

int EinzugNach(int twips, int richtung) {
    // A direction of 0 counts as forward. Clamping keeps a step back near the margin from giving a
    // negative indent.
    return std::clamp(twips + (richtung >= 0 ? kEinzugSchritt : -kEinzugSchritt), 0, kEinzugHoechstens);
}

// ---- the page writer --------------------------------------------------------------------------------

namespace {

void ZahlAnhaengen(std::string& out, const char* wort, long long wert) {
    char puffer[32];
    std::snprintf(puffer, sizeof puffer, "%lld", wert);
    out += wort;
    out += puffer;
}

// The picture group: its kind and sizes, then its bytes in hexadecimal, 64 to a line.
void BildGruppe(std::string& out, const RtfBild& b) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += b.art == RtfBild::Emf ? "{\\pict\\emfblip" : "{\\pict\\dibitmap0";
    ZahlAnhaengen(out, "\\picw", b.breite);
    ZahlAnhaengen(out, "\\pich", b.hoehe);
    ZahlAnhaengen(out, "\\picwgoal", b.zielBreite);
    ZahlAnhaengen(out, "\\pichgoal", b.zielHoehe);
    // Two digits a byte, and two characters of line break for every 64 bytes.
    out.reserve(out.size() + b.daten.size() * 2 + b.daten.size() / 32 + 8);
    for (size_t i = 0; i < b.daten.size(); ++i) {
        // The break before byte 0 is needed as well: it ends the last control word. Without it,
        // "\pichgoal1500" followed by the data "28" would be read as the number 150028.
        if (i % 64 == 0) out += "\r\n";
        const auto c = static_cast<unsigned char>(b.daten[i]);
        out += kHex[c >> 4];
        out += kHex[c & 15];
    }
    out += "}";
}

// Writes one document in two passes: the constructor collects fonts and colours, then Text writes
// the tables and the paragraphs. It keeps a reference to the paragraphs, which must outlive it,
// and Text moves its buffer out, so an object serves for one document only.
class RtfSchreiber {
public:
    explicit RtfSchreiber(const std::vector<RtfAbsatz>& absaetze) : absaetze_(absaetze) {
        // Must visit every font and colour that Absatz will ask for, with the same default of 0
        // for the border. The tables are written before the body, so an entry first added during
        // the body would get a number that the written table lacks.
        for (const RtfAbsatz& a : absaetze) {
            for (const RtfLauf& l : a.laeufe) Merken(l.zeichen);
            Merken(a.marke);
            if (a.rahmenUnten > 0) FarbNummer(a.rahmenFarbe.value_or(0));
            if (a.hintergrund) FarbNummer(*a.hintergrund);
        }
        // Happens only for a document without paragraphs, since each paragraph mark registers a
        // font; "\deff0" still needs an entry 0.
        if (schriften_.empty()) schriften_.push_back(L"Tahoma");
    }

    std::string Text() {
        out_.reserve(4096);
        out_ += "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl";
        for (size_t i = 0; i < schriften_.size(); ++i) {
            Zahl("{\\f", static_cast<int>(i));
            out_ += "\\fnil\\fcharset0 ";
            Escaped(schriften_[i]);
            out_ += ";}";
        }
        out_ += "}{\\colortbl ;";
        for (uint32_t c : farben_) {
            // The lowest byte is red: 0x0000FF gives "\red255\green0\blue0".
            Zahl("\\red", static_cast<int>(c & 0xFF));
            Zahl("\\green", static_cast<int>((c >> 8) & 0xFF));
            Zahl("\\blue", static_cast<int>((c >> 16) & 0xFF));
            out_ += ';';
        }
        out_ += "}\\viewkind4\r\n";
        for (size_t i = 0; i < absaetze_.size(); ++i) Absatz(absaetze_[i], i ? &absaetze_[i - 1] : nullptr);
        out_ += "}\r\n";
        return std::move(out_);
    }

private:
    void Merken(const RtfZeichen& z) {
        SchriftNummer(z.schrift);
        if (z.farbe) FarbNummer(*z.farbe);
        if (z.hintergrund) FarbNummer(*z.hintergrund);
    }
    int SchriftNummer(const std::wstring& name) {
        for (size_t i = 0; i < schriften_.size(); ++i)
            if (schriften_[i] == name) return static_cast<int>(i);
        schriften_.push_back(name);
        return static_cast<int>(schriften_.size() - 1);
    }
    // Colour 0 of the table is the automatic one.
    int FarbNummer(uint32_t farbe) {
        // The top byte is cut off first, so values differing only there share an entry. The first
        // colour stored gets number 1.
        farbe &= 0xFFFFFF;
        for (size_t i = 0; i < farben_.size(); ++i)
            if (farben_[i] == farbe) return static_cast<int>(i + 1);
        farben_.push_back(farbe);
        return static_cast<int>(farben_.size());
    }
    void Zahl(const char* wort, int wert) { ZahlAnhaengen(out_, wort, wert); }
    void Escaped(std::wstring_view text) {
        for (wchar_t c : text) {
            if (c == L'\\' || c == L'{' || c == L'}') {
                out_ += '\\';
                out_ += static_cast<char>(c);
            } else if (c == L'\t') {
                out_ += "\\tab ";
            } else if (c == 0x0B) {
                out_ += "\\line ";
            } else if (c < 0x20) {
                // No other control character belongs in a page.
            } else if (c < 0x80) {
                out_ += static_cast<char>(c);
            } else {
                Zahl("\\u", static_cast<int16_t>(c));
                out_ += '?';
            }
        }
    }
    // Only what changes is written: readers apply every control word on its own, which makes a page
    // of many runs slow to load.
    void Zeichen(const RtfZeichen& z) {
        if (aktuell_ && *aktuell_ == z) return;
        // Stands in for the format before the first run, with every attribute off. Together with
        // `erstes`, font and size are then always written, the rest only where it is set.
        const RtfZeichen alt = aktuell_.value_or(RtfZeichen{L"", 0, false, false, false, std::nullopt, std::nullopt});
        const bool erstes = !aktuell_;
        const size_t vorher = out_.size();
        if (erstes || alt.schrift != z.schrift) Zahl("\\f", SchriftNummer(z.schrift));
        if (erstes || alt.halbpunkte != z.halbpunkte) Zahl("\\fs", std::max(1, z.halbpunkte));
        if (alt.fett != z.fett) out_ += z.fett ? "\\b" : "\\b0";
        if (alt.kursiv != z.kursiv) out_ += z.kursiv ? "\\i" : "\\i0";
        if (alt.unterstrichen != z.unterstrichen) out_ += z.unterstrichen ? "\\ul" : "\\ulnone";
        if (alt.farbe != z.farbe) Zahl("\\cf", z.farbe ? FarbNummer(*z.farbe) : 0);
        // Readers differ: some take the background from "\\highlight", others from "\\cb".
        if (alt.hintergrund != z.hintergrund) {
            const int n = z.hintergrund ? FarbNummer(*z.hintergrund) : 0;
            Zahl("\\highlight", n);
            Zahl("\\cb", n);
        }
        // The blank ends the last control word and is not shown as text. Without it "\b" before
        // the word "alt" would be read as "\balt".
        if (out_.size() != vorher) out_ += ' ';
        aktuell_ = z;
    }
    static bool GleicherAbsatz(const RtfAbsatz& a, const RtfAbsatz& b) {
        // The border's colour counts only where there is a border, so a leftover colour causes no
        // new "\pard".
        return a.ausrichtung == b.ausrichtung && a.startEinzug == b.startEinzug && a.versatz == b.versatz &&
               a.rahmenUnten == b.rahmenUnten && (a.rahmenUnten == 0 || a.rahmenFarbe == b.rahmenFarbe) &&
               a.hintergrund == b.hintergrund;
    }
    void Absatz(const RtfAbsatz& a, const RtfAbsatz* vorher) {
        // Paragraph properties carry over a paragraph mark; "\\pard" only where they change.
        if (!vorher ? !GleicherAbsatz(a, RtfAbsatz{}) : !GleicherAbsatz(a, *vorher)) {
            // "\pard" resets all paragraph properties, so everything that differs from the default
            // is written again below. It leaves the character format alone, which is why
            // `aktuell_` stays valid here.
            out_ += "\\pard";
            switch (a.ausrichtung) {
                case AusrichtungRechts: out_ += "\\qr"; break;
                case AusrichtungMitte: out_ += "\\qc"; break;
                case AusrichtungBlock: out_ += "\\qj"; break;
                default: out_ += "\\ql"; break;
            }
            // The control keeps the first line's indent and the other lines' offset from it; RTF keeps
            // the other lines' indent and the first line's offset from that.
            if (a.startEinzug + a.versatz != 0) Zahl("\\li", a.startEinzug + a.versatz);
            // Example: a first line at 0 with the other lines offset by 360 gives "\li360\fi-360".
            if (a.versatz != 0) Zahl("\\fi", -a.versatz);
            if (a.rahmenUnten > 0) {
                Zahl("\\brdrb\\brdrs\\brdrw", a.rahmenUnten);
                Zahl("\\brdrcf", FarbNummer(a.rahmenFarbe.value_or(0)));
            }
            // The paragraph's background over its whole width; the control keeps it on the mark's
            // background, which is written with the mark below.
            if (a.hintergrund) Zahl("\\cbpat", FarbNummer(*a.hintergrund));
            out_ += ' ';
        }
        for (const RtfLauf& l : a.laeufe) {
            // Skipped before Zeichen, so an empty run does not switch the format for nothing. A
            // picture run counts even without text.
            if (!l.bild && l.text.empty()) continue;
            Zeichen(l.zeichen);
            if (l.bild)
                BildGruppe(out_, *l.bild);
            else
                Escaped(l.text);
        }
        // The mark has a format of its own, which must be in force when "\par" is written. The
        // next paragraph's first run is then compared with it.
        Zeichen(a.marke);
        out_ += "\\par\r\n";
    }

    const std::vector<RtfAbsatz>& absaetze_;
    std::vector<std::wstring> schriften_;
    std::vector<uint32_t> farben_;
    std::string out_;
    std::optional<RtfZeichen> aktuell_;  // the character format in force, once one was written
};

}  // namespace

std::string RtfSchreiben(const std::vector<RtfAbsatz>& absaetze) { return RtfSchreiber(absaetze).Text(); }

// A minimal document around one picture, without font or colour tables.
std::string RtfBildDokument(const RtfBild& bild) {
    std::string rtf = "{\\rtf1\\ansi";
    BildGruppe(rtf, bild);
    return rtf + "}";
}

// Adds four zero bytes after the header of each matching bitmap, so that all data behind the
// header lies four bytes further on. Everything else is copied unchanged, and a text without a
// match comes back as it was.
std::string BitmapsVersetzen(std::string_view rtf) {
    constexpr std::string_view kWort = "\\dibitmap";
    constexpr size_t kKopfZiffern = 80;  // 40 bytes
    auto hex = [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); };
    auto leer = [](char c) { return c == ' ' || c == '\r' || c == '\n' || c == '\t'; };
    std::string aus;
    aus.reserve(rtf.size() + 64);
    size_t kopiert = 0;
    for (size_t p = rtf.find(kWort); p != std::string_view::npos; p = rtf.find(kWort, p + 1)) {
        // The picture's other control words, then its data.
        size_t i = p;
        // Starts on "\dibitmap" itself and passes each control word with its number and closing
        // blank. It stops at the first character that is neither a backslash nor white space,
        // where the digits are expected.
        while (i < rtf.size() && (rtf[i] == '\\' || leer(rtf[i]))) {
            if (rtf[i] != '\\') {
                ++i;
                continue;
            }
            ++i;
            while (i < rtf.size() && ((rtf[i] >= 'a' && rtf[i] <= 'z') || (rtf[i] >= 'A' && rtf[i] <= 'Z'))) ++i;
            if (i < rtf.size() && rtf[i] == '-') ++i;
            while (i < rtf.size() && rtf[i] >= '0' && rtf[i] <= '9') ++i;
            if (i < rtf.size() && rtf[i] == ' ') ++i;
        }
        // Only a header of 40 bytes ("28000000") is moved.
        size_t ziffern = 0, ende = i;
        std::string erste;
        // Line breaks may fall anywhere within the digits, so they are passed over without being
        // counted. `ende` ends up just behind the 80th digit.
        for (; ende < rtf.size() && ziffern < kKopfZiffern; ++ende) {
            if (leer(rtf[ende])) continue;
            if (!hex(rtf[ende])) break;
            // Setting bit 0x20 makes A to F lower case and leaves the digits as they are.
            if (erste.size() < 8) erste += static_cast<char>(rtf[ende] | 0x20);
            ++ziffern;
        }
        // A shorter or different header leaves `kopiert` alone, so the picture goes out with the
        // next piece copied.
        if (ziffern < kKopfZiffern || erste != "28000000") continue;
        aus.append(rtf.substr(kopiert, ende - kopiert));
        aus += "00000000";
        kopiert = ende;
    }
    aus.append(rtf.substr(kopiert));
    return aus;
}

namespace {

// Low byte first. The caller makes sure that four bytes exist from `i` on. The casts keep bytes
// from 0x80 up from being extended with their sign.
uint32_t Wort32(std::string_view b, size_t i) {
    return static_cast<uint32_t>(static_cast<unsigned char>(b[i])) |
           static_cast<uint32_t>(static_cast<unsigned char>(b[i + 1])) << 8 |
           static_cast<uint32_t>(static_cast<unsigned char>(b[i + 2])) << 16 |
           static_cast<uint32_t>(static_cast<unsigned char>(b[i + 3])) << 24;
}

uint16_t Wort16(std::string_view b, size_t i) {
    return static_cast<uint16_t>(static_cast<unsigned char>(b[i]) | static_cast<unsigned char>(b[i + 1]) << 8);
}

// Low byte first as well: 40 becomes 28 00 00 00. The bytes must exist already, as nothing is
// appended.
void Wort32Setzen(std::string& b, size_t i, uint32_t wert) {
    for (int k = 0; k < 4; ++k) b[i + static_cast<size_t>(k)] = static_cast<char>((wert >> (8 * k)) & 0xFF);
}

}  // namespace

// Checks a bitmap and rebuilds it as a 40-byte header, colour masks if any, colour table and
// pixels. Sizes that are inconsistent or reach past the data give nullopt.
std::optional<RtfBild> DibBild(std::string_view dib) {
    constexpr size_t kKopf = 40;
    constexpr uint32_t kRgb = 0, kRle8 = 1, kRle4 = 2, kBitfelder = 3;
    constexpr int64_t kGroessteSeite = 32767, kGroessteFlaeche = int64_t{1} << 28;
    if (dib.size() < kKopf) return std::nullopt;
    const uint32_t kopf = Wort32(dib, 0);
    if (kopf < kKopf || kopf > dib.size()) return std::nullopt;
    // Width and height are signed in the header. Held in 64 bits, even the smallest 32-bit height
    // can be negated below without overflow.
    const int64_t breite = static_cast<int32_t>(Wort32(dib, 4));
    const int64_t hoehe = static_cast<int32_t>(Wort32(dib, 8));
    const uint16_t ebenen = Wort16(dib, 12), bits = Wort16(dib, 14);
    const uint32_t art = Wort32(dib, 16), bildGroesse = Wort32(dib, 20), benutzt = Wort32(dib, 32);
    const int64_t zeilen = hoehe < 0 ? -hoehe : hoehe;
    if (breite <= 0 || zeilen == 0 || breite > kGroessteSeite || zeilen > kGroessteSeite ||
        breite * zeilen > kGroessteFlaeche || ebenen != 1)
        return std::nullopt;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) return std::nullopt;
    // The three colour masks of a bit-field bitmap follow a 40-byte header; a longer one holds them.
    constexpr size_t kMasken = 12;
    std::string_view masken;
    size_t vorFarben = kopf;
    if (art == kBitfelder) {
        // A header of 41 to 51 bytes would hold the masks only in part and is refused.
        if ((bits != 16 && bits != 32) || (kopf > kKopf && kopf < kKopf + kMasken) || dib.size() < kKopf + kMasken)
            return std::nullopt;
        masken = dib.substr(kKopf, kMasken);
        // With a 40-byte header the colours start at 52, behind the masks; with one of 124 bytes
        // they start at 124, as the masks lie inside it.
        vorFarben = std::max(kopf, static_cast<uint32_t>(kKopf + kMasken));
    } else if (art == kRle8 ? bits != 8 : art == kRle4 ? bits != 4 : art != kRgb) {
        return std::nullopt;
    }
    // A count of 0 means the full table up to 8 bits a pixel, such as 256 entries at 8 bits, and
    // no table above that.
    const size_t farben = benutzt != 0 ? benutzt : bits <= 8 ? size_t{1} << bits : 0;
    if (farben > 256 || (bits <= 8 && farben > (size_t{1} << bits))) return std::nullopt;
    const size_t vorPixeln = vorFarben;
    const size_t tabelle = farben * 4;
    // Rows are padded to whole 4 bytes: 5 pixels at 24 bits are 120 bits, which gives 16 bytes.
    const size_t zeile = static_cast<size_t>((breite * bits + 31) / 32 * 4);
    // The length of run-length data cannot be worked out from the dimensions, so the header's
    // value is needed and 0 is refused below.
    const size_t pixel = art == kRgb || art == kBitfelder ? zeile * static_cast<size_t>(zeilen) : bildGroesse;
    // The middle test comes first so that the subtraction in the last one cannot wrap around.
    if (pixel == 0 || vorPixeln + tabelle > dib.size() || pixel > dib.size() - vorPixeln - tabelle) return std::nullopt;

    RtfBild b;
    b.art = RtfBild::Dib;
    // Anything a longer header holds beyond its first 40 bytes is dropped, apart from the masks
    // added below. The size fields are therefore set anew; the image size may have been 0 for
    // uncompressed data.
    b.daten.assign(dib.substr(0, kKopf));
    Wort32Setzen(b.daten, 0, kKopf);
    Wort32Setzen(b.daten, 20, static_cast<uint32_t>(pixel));
    b.daten += masken;
    b.daten += dib.substr(vorPixeln, tabelle);
    // Exactly the computed length is taken; bytes behind the pixels are left out.
    b.daten += dib.substr(vorPixeln + tabelle, pixel);
    b.breite = static_cast<int>(breite);
    // The height without its sign; the header in `daten` keeps a negative one, which marks rows
    // stored from the top down.
    b.hoehe = static_cast<int>(zeilen);
    // Shown at the screen's 96 dots per inch: 15 twips a pixel.
    b.zielBreite = b.breite * 15;
    // A picture 100 pixels high is shown 1500 twips high.
    b.zielHoehe = b.hoehe * 15;
    return b;
}

}  // namespace tx::shell
