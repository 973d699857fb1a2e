#include "common/makrodatei.h"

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
// at the next of them: its content never holds a header, so that the next reading finds every
// header where the writer put it.
constexpr std::wstring_view kAbschnittsKoepfe[] = {
    L"[Texte<]",     L"[Variablen<]",   L"[WiedergabePositionen<]", L"[WiedergabeBloecke<]",
    L"[Meldungen<]", L"[Codefolding<]", L"[HaltePunkte<]",          L"[QuellCode<]",
    L"[Version<]",
};

// Index of the first line equal to the header, or npos.
size_t KopfSuchen(const std::vector<std::wstring>& zeilen, std::wstring_view kopf, bool ohneGrossKlein) {
    for (size_t i = 0; i < zeilen.size(); ++i) {
        if (KopfGleich(zeilen[i], kopf, ohneGrossKlein)) return i;
    }
    return std::wstring::npos;
}

// The single line after a header: nullopt without the header; an empty line, with `fehlt` set,
// when the header is the file's last line.
std::optional<std::wstring> ZeileNachKopf(const std::vector<std::wstring>& zeilen, std::wstring_view kopf,
                                          bool ohneGrossKlein, bool& fehlt) {
    const size_t k = KopfSuchen(zeilen, kopf, ohneGrossKlein);
    if (k == std::wstring::npos) return std::nullopt;
    if (k + 1 >= zeilen.size() || IstAbschnittsKopf(zeilen[k + 1], ohneGrossKlein)) {
        fehlt = true;
        return std::wstring();
    }
    return zeilen[k + 1];
}

// The lines after the header up to the closing line, the next section header or the end; `offen`
// is set when a section header ended them.
std::optional<std::vector<std::wstring>> Abschnitt(const std::vector<std::wstring>& zeilen, std::wstring_view kopf,
                                                   std::wstring_view ende, bool ohneGrossKlein, bool& offen) {
    const size_t k = KopfSuchen(zeilen, kopf, ohneGrossKlein);
    if (k == std::wstring::npos) return std::nullopt;
    size_t e = k + 1;
    while (e < zeilen.size() && zeilen[e] != ende && !IstAbschnittsKopf(zeilen[e], ohneGrossKlein)) ++e;
    if (e < zeilen.size() && zeilen[e] != ende) offen = true;
    return std::vector<std::wstring>(zeilen.begin() + static_cast<std::ptrdiff_t>(k + 1),
                                     zeilen.begin() + static_cast<std::ptrdiff_t>(e));
}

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

void TexteLesen(const std::vector<std::wstring>& zeilen, MakroLeseArt art, MakroDatei& datei) {
    const bool editor = art == MakroLeseArt::Editor;
    const size_t k = KopfSuchen(zeilen, L"[Texte<]", editor);
    if (k == std::wstring::npos) return;
    TMakroText* offen = nullptr;
    std::wstring ende;
    std::wstring endeGeschrieben;  // the closing line with the number as the file writes it
    bool ersteZeile = true;
    for (size_t i = k + 1; i < zeilen.size(); ++i) {
        const std::wstring& zeile = zeilen[i];
        if (BeginntMit(zeile, L"[>Texte]")) return;
        if (IstAbschnittsKopf(zeile, editor)) {
            // The section, and the text open in it, lack their closing lines.
            datei.Unvollstaendig = true;
            return;
        }
        if (offen) {
            if (BeginntMit(zeile, ende) || BeginntMit(zeile, endeGeschrieben)) {
                offen = nullptr;
            } else {
                if (!ersteZeile) offen->Inhalt += L"\r\n";
                offen->Inhalt += zeile;
                ersteZeile = false;
            }
            continue;
        }
        if (!BeginntMit(zeile, L"[Text<")) continue;  // between two texts
        const size_t klammer = zeile.find(L']', 6);
        const std::wstring nummer = zeile.substr(6, klammer == std::wstring::npos ? std::wstring::npos : klammer - 6);
        const auto zahl = GanzzahlLesen(nummer);
        if (!zahl && editor) {
            datei.Unvollstaendig = true;
            return;
        }
        if (i + 1 >= zeilen.size() || IstAbschnittsKopf(zeilen[i + 1], editor)) {
            datei.Unvollstaendig = true;
            return;
        }
        TMakroText text;
        text.Nummer = zahl ? *zahl : -1;
        text.Name = zeilen[++i];
        datei.Texte.push_back(std::move(text));
        offen = &datei.Texte.back();
        // The editor knows the text by its number: "[7>Text]" closes "[Text<007]", and so does
        // the closing line as the file writes the number, "[007>Text]".
        ende = L"[" + (editor ? std::to_wstring(*zahl) : nummer) + L">Text]";
        endeGeschrieben = L"[" + nummer + L">Text]";
        ersteZeile = true;
    }
}

void MeldungenLesen(const std::vector<std::wstring>& zeilen, MakroDatei& datei) {
    // Both readers find this header without regard to letter case.
    auto abschnitt = Abschnitt(zeilen, L"[Meldungen<]", L"[>Meldungen]", true, datei.Unvollstaendig);
    if (!abschnitt) return;
    MakroDateiMeldung* offen = nullptr;
    for (size_t i = 0; i < abschnitt->size(); ++i) {
        const std::wstring& zeile = (*abschnitt)[i];
        if (zeile == L"[Meldung<]") {
            MakroDateiMeldung meldung;
            if (i + 1 < abschnitt->size()) {
                meldung.Name = BegrenzerEntfernen((*abschnitt)[++i], L"\"", L"\"", 1, 1, true);
            } else {
                datei.Unvollstaendig = true;
            }
            datei.Meldungen.push_back(std::move(meldung));
            offen = &datei.Meldungen.back();
        } else if (zeile == L"[>Meldung]") {
            offen = nullptr;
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

}  // namespace

bool IstAbschnittsKopf(std::wstring_view zeile, bool ohneGrossKlein) {
    for (std::wstring_view kopf : kAbschnittsKoepfe)
        if (KopfGleich(zeile, kopf, ohneGrossKlein)) return true;
    return false;
}

std::optional<std::vector<std::wstring>> AbschnittZeilen(const std::vector<std::wstring>& zeilen,
                                                         std::wstring_view kopf, std::wstring_view ende,
                                                         bool kopfOhneGrossKlein) {
    bool offen = false;
    return Abschnitt(zeilen, kopf, ende, kopfOhneGrossKlein, offen);
}

MakroDatei MakroDateiLesen(const std::vector<std::wstring>& zeilen, MakroLeseArt art) {
    ZeilenBereich quelle;
    MakroDatei datei = MakroDateiLesen(zeilen, art, quelle);
    datei.QuellCode.assign(zeilen.begin() + static_cast<std::ptrdiff_t>(quelle.Von),
                           zeilen.begin() + static_cast<std::ptrdiff_t>(quelle.Bis));
    return datei;
}

MakroDatei MakroDateiLesen(const std::vector<std::wstring>& zeilen, MakroLeseArt art, ZeilenBereich& quelle) {
    const bool editor = art == MakroLeseArt::Editor;
    MakroDatei datei;

    quelle = {};
    if (const size_t k = KopfSuchen(zeilen, L"[QuellCode<]", editor); k != std::wstring::npos) {
        quelle.Von = quelle.Bis = k + 1;
        while (quelle.Bis < zeilen.size() && zeilen[quelle.Bis] != L"[>QuellCode]") ++quelle.Bis;
    } else if (editor) {
        while (quelle.Bis < zeilen.size() && zeilen[quelle.Bis] != L"[>QuellCode]") ++quelle.Bis;
    }

    bool fehlt = false;
    if (auto halte = ZeileNachKopf(zeilen, L"[HaltePunkte<]", editor, fehlt)) datei.HaltePunkte = *halte;
    if (auto falten = ZeileNachKopf(zeilen, L"[Codefolding<]", editor, fehlt)) datei.Codefolding = *falten;
    datei.Version = ZeileNachKopf(zeilen, L"[Version<]", editor, fehlt);
    if (fehlt) datei.Unvollstaendig = true;

    auto liste = [&](std::wstring_view kopf, std::wstring_view ende) {
        auto inhalt = Abschnitt(zeilen, kopf, ende, editor, datei.Unvollstaendig);
        return inhalt ? std::move(*inhalt) : std::vector<std::wstring>();
    };
    datei.Variablen = liste(L"[Variablen<]", L"[>Variablen]");
    datei.WiedergabePositionen = liste(L"[WiedergabePositionen<]", L"[>WiedergabePositionen]");
    datei.WiedergabeBloecke = liste(L"[WiedergabeBloecke<]", L"[>WiedergabeBloecke]");

    MeldungenLesen(zeilen, datei);
    TexteLesen(zeilen, art, datei);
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
        const std::wstring nummer = std::to_wstring(text.Nummer);
        z.push_back(L"[Text<" + nummer + L"]");
        z.push_back(text.Name);
        for (auto& zeile : WertZeilen(text.Inhalt)) z.push_back(std::move(zeile));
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
        z.push_back(L"[Meldung<]");
        z.push_back(L"\"" + meldung.Name + L"\"");
        if (!meldung.Text.empty()) {
            for (auto& zeile : WertZeilen(meldung.Text)) z.push_back(std::move(zeile));
        }
        z.push_back(L"[>Meldung]");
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
