#include "common/makrodatei.h"

#include <algorithm>

#include "common/deutsch.h"
#include "common/notation.h"
#include "common/textdatei.h"
#include "common/zahlen.h"

namespace tx::common {

namespace {

bool KopfGleich(std::wstring_view zeile, std::wstring_view kopf, bool ohneGrossKlein) {
    return ohneGrossKlein ? GleichOhneGrossKlein(zeile, kopf) : zeile == kopf;
}

// The header lines that open the file's sections. A section whose closing line is missing ends
// at the next of them (a named text only when its own closing line is missing too), so that the
// next reading finds every header where the writer put it.
constexpr std::wstring_view kAbschnittsKoepfe[] = {
    L"[Texte<]",     L"[Variablen<]",   L"[WiedergabePositionen<]", L"[WiedergabeBloecke<]",
    L"[Meldungen<]", L"[Codefolding<]", L"[HaltePunkte<]",          L"[QuellCode<]",
    L"[Version<]",
};

// Lines of a value split for writing: every line break ends a line, and a value that ends with
// a line break gets an empty last line, so that joining the lines with CRLF gives it back.
std::vector<std::wstring> WertZeilen(std::wstring_view wert) {
    std::vector<std::wstring> zeilen;
    size_t anfang = 0;
    size_t i = 0;
    while (i < wert.size()) {
        const wchar_t c = wert[i];
        if (c == L'\r' || c == L'\n') {
            zeilen.emplace_back(wert.substr(anfang, i - anfang));
            if (c == L'\r' && i + 1 < wert.size() && wert[i + 1] == L'\n') ++i;
            anfang = ++i;
        } else {
            ++i;
        }
    }
    zeilen.emplace_back(wert.substr(anfang));
    return zeilen;
}

// The sections by their place in kAbschnittsKoepfe.
enum Abschnitt : size_t {
    kTexte,
    kVariablen,
    kPositionen,
    kBloecke,
    kMeldungen,
    kCodefolding,
    kHaltePunkte,
    kQuellCode,
    kVersion,
    kAbschnittAnzahl
};

// The section a line opens, or kAbschnittAnzahl. The messages' header is found without regard to
// letter case by both readers.
size_t KopfVon(std::wstring_view zeile, bool ohneGrossKlein) {
    if (zeile.size() < 3 || zeile.front() != L'[' || zeile.substr(zeile.size() - 2) != L"<]") return kAbschnittAnzahl;
    for (size_t k = 0; k < kAbschnittAnzahl; ++k)
        if (KopfGleich(zeile, kAbschnittsKoepfe[k], ohneGrossKlein || k == kMeldungen)) return k;
    return kAbschnittAnzahl;
}

// The digits of a numbered message's opening line "[Meldung<0]"; empty for any other line.
std::wstring_view MeldungsNummer(std::wstring_view zeile) {
    constexpr std::wstring_view kAnfang = L"[Meldung<";
    if (zeile.size() < kAnfang.size() + 2 || !BeginntMit(zeile, kAnfang) || zeile.back() != L']') return {};
    const std::wstring_view nummer = zeile.substr(kAnfang.size(), zeile.size() - kAnfang.size() - 1);
    for (wchar_t c : nummer)
        if (c < L'0' || c > L'9') return {};
    return nummer;
}

// One pass through the file's lines, section after section in the order they stand: a header opens
// its section only between sections, so a line inside a section (a named text's line that reads
// "[QuellCode<]") is that section's content and never opens another. A section read once is passed
// over when its header comes again.
class Leser {
public:
    Leser(const std::vector<std::wstring_view>& zeilen, MakroLeseArt art, MakroDatei& datei, ZeilenBereich& quelle)
        : z_(zeilen), editor_(art == MakroLeseArt::Editor), d_(datei), quelle_(quelle) {}

    void Lesen() {
        bool gelesen[kAbschnittAnzahl] = {};
        while (i_ < z_.size()) {
            const size_t k = KopfVon(z_[i_++], editor_);
            if (k == kAbschnittAnzahl) continue;  // between sections
            const bool nochmals = gelesen[k];
            gelesen[k] = true;
            switch (k) {
                case kTexte: nochmals ? Liste(L"[>Texte]", nullptr, editor_, true) : TexteLesen(); break;
                case kVariablen: Liste(L"[>Variablen]", nochmals ? nullptr : &d_.Variablen, editor_); break;
                case kPositionen:
                    Liste(L"[>WiedergabePositionen]", nochmals ? nullptr : &d_.WiedergabePositionen, editor_);
                    break;
                case kBloecke:
                    Liste(L"[>WiedergabeBloecke]", nochmals ? nullptr : &d_.WiedergabeBloecke, editor_);
                    break;
                case kMeldungen: MeldungenLesen(nochmals); break;
                case kCodefolding: EineZeile(nochmals ? nullptr : &d_.Codefolding); break;
                case kHaltePunkte: EineZeile(nochmals ? nullptr : &d_.HaltePunkte); break;
                case kVersion: {
                    std::wstring version;
                    EineZeile(nochmals ? nullptr : &version);
                    if (!nochmals) d_.Version = std::move(version);
                    break;
                }
                case kQuellCode: {
                    const size_t von = i_;
                    while (i_ < z_.size() && z_[i_] != L"[>QuellCode]") ++i_;
                    if (!nochmals) quelle_ = {von, i_};
                    if (i_ < z_.size()) ++i_;
                    break;
                }
                default: break;
            }
        }
        // The editor reads a file without the source's header as source from its first line.
        if (!gelesen[kQuellCode] && editor_) {
            quelle_ = {};
            while (quelle_.Bis < z_.size() && z_[quelle_.Bis] != L"[>QuellCode]") ++quelle_.Bis;
        }
    }

private:
    bool IstKopf(size_t i, bool ohneGrossKlein) const { return KopfVon(z_[i], ohneGrossKlein) != kAbschnittAnzahl; }

    // The lines up to the closing line (`praefix`: a line beginning with it), which is passed, or up
    // to the next header, which then opens its section and leaves this one incomplete.
    void Liste(std::wstring_view ende, std::vector<std::wstring>* ziel, bool ohneGrossKlein, bool praefix = false) {
        while (i_ < z_.size()) {
            const std::wstring_view zeile = z_[i_];
            if (praefix ? BeginntMit(zeile, ende) : zeile == ende) {
                ++i_;
                return;
            }
            if (IstKopf(i_, ohneGrossKlein)) {
                if (ziel) d_.Unvollstaendig = true;
                return;
            }
            if (ziel) ziel->emplace_back(zeile);
            ++i_;
        }
    }

    // The single line after a header; a header in its place, or the end of the file, leaves it empty
    // and the file incomplete.
    void EineZeile(std::wstring* ziel) {
        if (i_ >= z_.size() || IstKopf(i_, editor_)) {
            if (ziel) d_.Unvollstaendig = true;
            return;
        }
        if (ziel) ziel->assign(z_[i_]);
        ++i_;
    }

    // "[Meldung<]", the name line, the element text, "[>Meldung]"; or, for a text that would not read
    // back from that form, "[Meldung<0]" … "[0>Meldung]", whose every line up to its own closing line
    // is the text, exactly as it stands. A header or "[>Meldungen]" ends the section.
    void MeldungenLesen(bool nochmals) {
        MakroDateiMeldung* offen = nullptr;
        bool sammelt = false;  // inside "[Meldung<]" … "[>Meldung]"
        while (i_ < z_.size()) {
            const std::wstring_view zeile = z_[i_];
            if (zeile == L"[>Meldungen]") {
                ++i_;
                return;
            }
            if (IstKopf(i_, true)) {
                if (!nochmals) d_.Unvollstaendig = true;
                return;
            }
            ++i_;
            const std::wstring_view nummer = sammelt ? std::wstring_view{} : MeldungsNummer(zeile);
            if (zeile == L"[Meldung<]" || !nummer.empty()) {
                MakroDateiMeldung meldung;
                offen = nullptr;
                sammelt = nummer.empty();
                if (i_ < z_.size() && z_[i_] != L"[>Meldungen]" && !IstKopf(i_, true)) {
                    meldung.Name = BegrenzerEntfernen(std::wstring(z_[i_++]), L"\"", L"\"", 1, 1, true);
                } else if (!nochmals) {
                    d_.Unvollstaendig = true;
                }
                if (!nummer.empty()) meldung.Text = MeldungBisSchluss(nummer);
                if (nochmals) continue;
                d_.Meldungen.push_back(std::move(meldung));
                if (nummer.empty()) offen = &d_.Meldungen.back();
            } else if (zeile == L"[>Meldung]") {
                offen = nullptr;
                sammelt = false;
            } else if (offen) {
                // Empty lines before the first element line add nothing.
                if (offen->Text.empty()) {
                    offen->Text = zeile;
                } else {
                    offen->Text += L"\r\n";
                    offen->Text += zeile;
                }
            }
        }
    }

    // The lines from i_ up to "[N>Meldung]", which is passed, joined with CRLF; without that line, up
    // to the end of the section.
    std::wstring MeldungBisSchluss(std::wstring_view nummer) {
        const std::wstring schluss = L"[" + std::wstring(nummer) + L">Meldung]";
        size_t bis = i_;
        while (bis < z_.size() && z_[bis] != schluss) ++bis;
        const bool geschlossen = bis < z_.size();
        if (!geschlossen) {
            bis = i_;
            while (bis < z_.size() && z_[bis] != L"[>Meldungen]" && !IstKopf(bis, true)) ++bis;
        }
        std::wstring text;
        for (size_t i = i_; i < bis; ++i) {
            if (i > i_) text += L"\r\n";
            text += z_[i];
        }
        i_ = geschlossen ? bis + 1 : bis;
        return text;
    }

    // The first line from i_ on that begins with `schluss`; npos when none does.
    size_t SchlussSuchen(std::wstring_view schluss) const {
        for (size_t i = i_; i < z_.size(); ++i)
            if (BeginntMit(z_[i], schluss)) return i;
        return std::wstring::npos;
    }

    // "[Text<N]", the name line, the content, "[N>Text]". Every line up to the text's own closing
    // line is its content, header lines included; only a text without one ends where its section
    // does, at "[>Texte]" or the next header.
    void TexteLesen() {
        while (i_ < z_.size()) {
            const std::wstring_view zeile = z_[i_];
            if (BeginntMit(zeile, L"[>Texte]")) {
                ++i_;
                return;
            }
            if (IstKopf(i_, editor_)) {
                d_.Unvollstaendig = true;
                return;
            }
            ++i_;
            if (!BeginntMit(zeile, L"[Text<")) continue;  // between two texts
            const size_t klammer = zeile.find(L']', 6);
            const std::wstring_view nummer =
                zeile.substr(6, klammer == std::wstring_view::npos ? std::wstring_view::npos : klammer - 6);
            const auto zahl = GanzzahlLesen(nummer);
            if (!zahl && editor_) {
                // The editor takes no text after one it cannot number.
                d_.Unvollstaendig = true;
                Liste(L"[>Texte]", nullptr, editor_, true);
                return;
            }
            if (i_ >= z_.size() || IstKopf(i_, editor_)) {
                d_.Unvollstaendig = true;
                return;
            }
            TMakroText text;
            text.Nummer = zahl ? *zahl : -1;
            text.Name.assign(z_[i_++]);
            // The closing line with the number as the opening line writes it; the editor knows the
            // text by its number, so "[7>Text]" also closes "[Text<007]" where no "[007>Text]" follows.
            size_t schluss = SchlussSuchen(L"[" + std::wstring(nummer) + L">Text]");
            if (schluss == std::wstring::npos && editor_)
                schluss = SchlussSuchen(L"[" + std::to_wstring(*zahl) + L">Text]");
            const size_t bis = schluss != std::wstring::npos ? schluss : AbschnittsEnde();
            for (size_t i = i_; i < bis; ++i) {
                if (i > i_) text.Inhalt += L"\r\n";
                text.Inhalt += z_[i];
            }
            i_ = schluss != std::wstring::npos ? schluss + 1 : bis;
            d_.Texte.push_back(std::move(text));
        }
    }

    // Where the text section ends from i_ on: its closing line, the next header or the end.
    size_t AbschnittsEnde() const {
        size_t i = i_;
        while (i < z_.size() && !BeginntMit(z_[i], L"[>Texte]") && !IstKopf(i, editor_)) ++i;
        return i;
    }

    const std::vector<std::wstring_view>& z_;
    const bool editor_;
    MakroDatei& d_;
    ZeilenBereich& quelle_;
    size_t i_ = 0;
};

// The number a text is written with: its own, with as many leading zeros as it takes for no line
// of its content to begin with the closing line, so that the content reads back whole.
std::wstring TextNummerFuer(int32_t nummer, const std::vector<std::wstring>& inhalt) {
    std::wstring text = std::to_wstring(nummer);
    const auto schliesst = [&inhalt](const std::wstring& n) {
        const std::wstring schluss = L"[" + n + L">Text]";
        return std::any_of(inhalt.begin(), inhalt.end(), [&](const std::wstring& z) { return BeginntMit(z, schluss); });
    };
    while (schliesst(text)) text.insert(text.front() == L'-' ? 1 : 0, 1, L'0');
    return text;
}

// How a message is opened and closed: "[Meldung<]" … "[>Meldung]" (an empty number) where its lines
// read back from that form as they are; else "[Meldung<0]" … "[0>Meldung]", with as many zeros as it
// takes for no line to close it.
std::wstring MeldungsNummerFuer(const std::vector<std::wstring>& inhalt) {
    const bool schlicht = (inhalt.size() < 2 || !inhalt.front().empty()) &&
                          std::none_of(inhalt.begin(), inhalt.end(), [](const std::wstring& z) {
                              return z == L"[Meldung<]" || z == L"[>Meldung]" || z == L"[>Meldungen]" ||
                                     KopfVon(z, true) != kAbschnittAnzahl;
                          });
    if (schlicht) return {};
    std::wstring nummer = L"0";
    while (std::find(inhalt.begin(), inhalt.end(), L"[" + nummer + L">Meldung]") != inhalt.end()) nummer += L'0';
    return nummer;
}

}  // namespace

bool IstAbschnittsKopf(std::wstring_view zeile, bool ohneGrossKlein) {
    for (std::wstring_view kopf : kAbschnittsKoepfe)
        if (KopfGleich(zeile, kopf, ohneGrossKlein)) return true;
    return false;
}

MakroDatei MakroDateiLesen(const std::vector<std::wstring>& zeilen, MakroLeseArt art) {
    ZeilenBereich quelle;
    MakroDatei datei = MakroDateiLesen(zeilen, art, quelle);
    datei.QuellCode.assign(zeilen.begin() + static_cast<std::ptrdiff_t>(quelle.Von),
                           zeilen.begin() + static_cast<std::ptrdiff_t>(quelle.Bis));
    return datei;
}

MakroDatei MakroDateiLesen(const std::vector<std::wstring>& zeilen, MakroLeseArt art, ZeilenBereich& quelle) {
    const std::vector<std::wstring_view> ansichten(zeilen.begin(), zeilen.end());
    return MakroDateiLesen(ansichten, art, quelle);
}

MakroDatei MakroDateiLesen(const std::vector<std::wstring_view>& zeilen, MakroLeseArt art, ZeilenBereich& quelle) {
    MakroDatei datei;
    quelle = {};
    Leser(zeilen, art, datei, quelle).Lesen();
    return datei;
}

std::optional<MakroDatei> MakroDateiLaden(const std::wstring& pfad, MakroLeseArt art) {
    auto zeilen = TextDateiZeilenLesen(pfad);
    if (!zeilen) return std::nullopt;
    return MakroDateiLesen(*zeilen, art);
}

std::wstring MakroDateiText(const MakroDatei& datei) {
    std::vector<std::wstring> z;
    std::wstring ganzerText;
    for (const auto& zeile : datei.QuellCode) {
        ganzerText += zeile;
        ganzerText += L"\r\n";
    }

    z.push_back(L"[Texte<]");
    for (const auto& text : datei.Texte) {
        if (ganzerText.find(text.Name) == std::wstring::npos) continue;
        std::vector<std::wstring> inhalt = WertZeilen(text.Inhalt);
        const std::wstring nummer = TextNummerFuer(text.Nummer, inhalt);
        z.push_back(L"[Text<" + nummer + L"]");
        z.push_back(text.Name);
        for (auto& zeile : inhalt) z.push_back(std::move(zeile));
        z.push_back(L"[" + nummer + L">Text]");
    }
    z.push_back(L"[>Texte]");

    auto liste = [&](const wchar_t* kopf, const std::vector<std::wstring>& eintraege, const wchar_t* ende) {
        z.push_back(kopf);
        z.insert(z.end(), eintraege.begin(), eintraege.end());
        z.push_back(ende);
    };
    liste(L"[Variablen<]", datei.Variablen, L"[>Variablen]");
    liste(L"[WiedergabePositionen<]", datei.WiedergabePositionen, L"[>WiedergabePositionen]");
    liste(L"[WiedergabeBloecke<]", datei.WiedergabeBloecke, L"[>WiedergabeBloecke]");

    z.push_back(L"[Meldungen<]");
    for (const auto& meldung : datei.Meldungen) {
        if (meldung.Name.empty()) continue;
        std::vector<std::wstring> inhalt;
        if (!meldung.Text.empty()) inhalt = WertZeilen(meldung.Text);
        const std::wstring nummer = MeldungsNummerFuer(inhalt);
        z.push_back(L"[Meldung<" + nummer + L"]");
        z.push_back(L"\"" + meldung.Name + L"\"");
        for (auto& zeile : inhalt) z.push_back(std::move(zeile));
        z.push_back(L"[" + nummer + L">Meldung]");
    }
    z.push_back(L"[>Meldungen]");

    liste(L"[Codefolding<]", {datei.Codefolding}, L"[>Codefolding]");
    liste(L"[HaltePunkte<]", {datei.HaltePunkte}, L"[>HaltePunkte]");
    liste(L"[QuellCode<]", datei.QuellCode, L"[>QuellCode]");
    return ZeilenVerbinden(z);
}

std::wstring HaltePunkteText(const std::vector<int>& zeilen) {
    std::wstring text;
    for (int zeile : zeilen) text += L"," + std::to_wstring(zeile) + L",";
    return text;
}

bool HaltePunktGesetzt(std::wstring_view haltePunkte, int zeile) {
    return haltePunkte.find(L"," + std::to_wstring(zeile) + L",") != std::wstring_view::npos;
}

std::wstring CodefoldingText(const std::vector<int>& zeilen) {
    std::wstring text;
    for (int zeile : zeilen) text += std::to_wstring(zeile) + L",";
    return text;
}

std::vector<int> CodefoldingZeilen(std::wstring_view codefolding) {
    std::vector<int> zeilen;
    size_t anfang = 0;
    while (anfang <= codefolding.size()) {
        size_t komma = codefolding.find(L',', anfang);
        if (komma == std::wstring_view::npos) komma = codefolding.size();
        if (auto zahl = GanzzahlLesen(codefolding.substr(anfang, komma - anfang))) zeilen.push_back(*zahl);
        anfang = komma + 1;
    }
    return zeilen;
}

}  // namespace tx::common
