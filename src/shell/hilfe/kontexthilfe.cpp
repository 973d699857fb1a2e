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
    return !klasse.empty() && klasse[0] == L'T' ? klasse.substr(1) : klasse;
}

std::optional<std::wstring> EigenerSchluessel(const EigeneStelle& stelle) {
    std::wstring key;
    for (const std::wstring& name : stelle.namen) {
        if (!key.empty()) key += L'.';
        key += name;
    }
    if (key.starts_with(L"formKontextHilfeTavolex")) return std::nullopt;
    if (stelle.formKlasse == L"TformTavolexDesignerMeldung") key = L"TavolexDesignerMeldung";
    // The bottom bar of every command panel shares one set of topics.
    if (size_t p = key.find(L"frameBefehlsDetailsMenueUnten"); p != std::wstring::npos) key.erase(0, p);
    if (Enthaelt(key, L"formSchnellStart")) key = L"formSchnellStart";
    if (key == L"formEditorTavolex" && stelle.designerMenueSichtbar) key += L".MeldungsDesigner";
    if (Enthaelt(key, L"frameWeb_") && !stelle.webBefehl.empty()) {
        const std::wstring& k = stelle.webPanelKlasse;
        if (k == L"TframeWeb_1" || k == L"TframeWeb_3" ||
            (k == L"TframeWeb_2" && stelle.webBefehl != L"Web_Gr\u00F6\u00DFe"))
            key += L"." + stelle.webBefehl;
    }
    return key;
}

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
    if (name.empty() || name.size() > 64) return false;
    return std::all_of(name.begin(), name.end(), [](wchar_t c) {
        return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z') || (c >= L'0' && c <= L'9') || c == L'_' ||
               c == L'-';
    });
}

VerweisZeile VerweisLesen(std::string_view anfang) {
    VerweisZeile z;
    anfang = anfang.substr(0, kVerweisLeseGrenze);
    // A UTF-8 byte order mark in front of the line is no part of it.
    if (anfang.starts_with("\xEF\xBB\xBF")) anfang.remove_prefix(3);
    const size_t ende = anfang.find_first_of("\r\n");
    std::string_view zeile = anfang.substr(0, ende);
    if (!zeile.starts_with("Link=")) return z;
    z.istVerweis = true;
    zeile.remove_prefix(5);
    // Trailing blanks are no part of a name.
    while (!zeile.empty() && (zeile.back() == ' ' || zeile.back() == '\t')) zeile.remove_suffix(1);
    std::wstring name;
    for (char c : zeile) name += static_cast<wchar_t>(static_cast<unsigned char>(c));
    z.gueltig = GueltigerVerweis(name);
    if (z.gueltig) z.name = std::move(name);
    return z;
}

std::string VerweisDatei(const std::wstring& name) {
    std::string zeile = "Link=";
    for (wchar_t c : name) zeile += static_cast<char>(c < 0x80 ? c : '?');
    return zeile + "\r\n";
}

std::wstring SeitenDatei(const std::wstring& ordner, const std::wstring& seite) {
    return ordner + seite + kSeitenEndung;
}

bool GleicheDatei(const std::wstring& a, const std::wstring& b) {
    return AsciiKleinSchreiben(a) == AsciiKleinSchreiben(b);
}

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
        if (!GleicheDatei(lage.geladen, verwiesen)) {
            ziel.art = SpeicherZiel::Verweis;
            ziel.datei = SeitenDatei(lage.ordner, lage.seite);
        } else {
            ziel.art = SpeicherZiel::Datei;
            ziel.datei = verwiesen;
        }
        return ziel;
    }
    if (!lage.seite.empty()) {
        ziel.art = SpeicherZiel::Datei;
        ziel.datei = SeitenDatei(lage.ordner, lage.seite);
    }
    return ziel;
}

// ---- paragraph commands ---------------------------------------------------------------------------

int EinzugNach(int twips, int richtung) {
    return std::clamp(twips + (richtung >= 0 ? kEinzugSchritt : -kEinzugSchritt), 0, kEinzugHoechstens);
}

// ---- the page writer --------------------------------------------------------------------------------

namespace {

class RtfSchreiber {
public:
    explicit RtfSchreiber(const std::vector<RtfAbsatz>& absaetze) : absaetze_(absaetze) {
        for (const RtfAbsatz& a : absaetze) {
            for (const RtfLauf& l : a.laeufe) Merken(l.zeichen);
            Merken(a.marke);
            if (a.rahmenUnten > 0) FarbNummer(a.rahmenFarbe.value_or(0));
        }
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
            Zahl("\\red", static_cast<int>(c & 0xFF));
            Zahl("\\green", static_cast<int>((c >> 8) & 0xFF));
            Zahl("\\blue", static_cast<int>((c >> 16) & 0xFF));
            out_ += ';';
        }
        out_ += "}\\viewkind4\r\n";
        for (size_t i = 0; i < absaetze_.size(); ++i)
            Absatz(absaetze_[i], i ? &absaetze_[i - 1] : nullptr, i + 1 == absaetze_.size());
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
        farbe &= 0xFFFFFF;
        for (size_t i = 0; i < farben_.size(); ++i)
            if (farben_[i] == farbe) return static_cast<int>(i + 1);
        farben_.push_back(farbe);
        return static_cast<int>(farben_.size());
    }
    void Zahl(const char* wort, int wert) {
        char puffer[32];
        std::snprintf(puffer, sizeof puffer, "%d", wert);
        out_ += wort;
        out_ += puffer;
    }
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
        if (out_.size() != vorher) out_ += ' ';
        aktuell_ = z;
    }
    static bool GleicherAbsatz(const RtfAbsatz& a, const RtfAbsatz& b) {
        return a.ausrichtung == b.ausrichtung && a.startEinzug == b.startEinzug && a.versatz == b.versatz &&
               a.rahmenUnten == b.rahmenUnten && (a.rahmenUnten == 0 || a.rahmenFarbe == b.rahmenFarbe);
    }
    void Absatz(const RtfAbsatz& a, const RtfAbsatz* vorher, bool letzter) {
        // Paragraph properties carry over a paragraph mark; "\\pard" only where they change.
        if (!vorher ? !GleicherAbsatz(a, RtfAbsatz{}) : !GleicherAbsatz(a, *vorher)) {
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
            if (a.versatz != 0) Zahl("\\fi", -a.versatz);
            if (a.rahmenUnten > 0) {
                Zahl("\\brdrb\\brdrs\\brdrw", a.rahmenUnten);
                Zahl("\\brdrcf", FarbNummer(a.rahmenFarbe.value_or(0)));
            }
            out_ += ' ';
        }
        for (const RtfLauf& l : a.laeufe) {
            if (l.text.empty()) continue;
            Zeichen(l.zeichen);
            Escaped(l.text);
        }
        Zeichen(a.marke);
        if (!letzter) out_ += "\\par\r\n";
    }

    const std::vector<RtfAbsatz>& absaetze_;
    std::vector<std::wstring> schriften_;
    std::vector<uint32_t> farben_;
    std::string out_;
    std::optional<RtfZeichen> aktuell_;  // the character format in force, once one was written
};

}  // namespace

std::string RtfSchreiben(const std::vector<RtfAbsatz>& absaetze) { return RtfSchreiber(absaetze).Text(); }

}  // namespace tx::shell
