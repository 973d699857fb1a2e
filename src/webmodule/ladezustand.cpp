#include "webmodule/ladezustand.h"

namespace tx::webmodule {

void TLadeZustand::Zuruecksetzen() {
    AllesGeladen = true;
    NavigationsZaehler = 0;
    ladenSichtbar_ = false;
}

void TLadeZustand::WebBeforeNavigate2(bool oben) {
    AllesGeladen = false;
    if (oben) {
        DokumentGeladen = false;
        ladenSichtbar_ = true;
    }
}

void TLadeZustand::WebNavigateComplete2() {
    AllesGeladen = false;
    if (--NavigationsZaehler < 0) {
        DokumentGeladen = false;
        ladenSichtbar_ = true;
    }
}

void TLadeZustand::WebDocumentComplete() {
    if (++NavigationsZaehler >= 0) {
        DokumentGeladen = true;
        VorFortschritt = 0;
        VorFortschrittMax = 0;
    }
}

void TLadeZustand::WebProgressChange(int fortschritt, int maximum) {
    Fortschritt = fortschritt;
    FortschrittMax = maximum;
    FortschrittZeit = uhr_.NowMs();
    if (AllesGeladen && maximum > fortschritt && maximum > 0 &&
        !(maximum == VorFortschrittMax && fortschritt > VorFortschritt)) {
        AllesGeladen = false;
        ladenSichtbar_ = true;
    }
}

void TLadeZustand::WebStop() {
    AllesGeladen = true;
    ladenSichtbar_ = false;
}

bool TLadeZustand::Testen() {
    if (AllesGeladen) return false;
    const bool dokumentFertig = DokumentGeladen && NavigationsZaehler >= 0;
    const bool navigiert = !DokumentGeladen && NavigationsZaehler < 0;
    if (!dokumentFertig && !navigiert) return false;
    if (uhr_.NowMs() - FortschrittZeit > 1000 || VorFortschrittMax <= 0 || VorFortschritt > VorFortschrittMax) {
        AllesGeladen = true;
        NavigationsZaehler = 0;
        ladenSichtbar_ = false;
        return true;
    }
    return false;
}

void TLadeZustand::NachTest() {
    VorFortschritt = Fortschritt;
    VorFortschrittMax = FortschrittMax;
}

bool AnfrageZaehlt(const std::wstring& typ) {
    for (const wchar_t* t : {L"Document", L"Stylesheet", L"Script", L"Image", L"Media", L"Font"})
        if (typ == t) return true;
    return false;
}

bool LadeEreignisse::Anfang(bool oben) { return anfang_ && oben; }

void LadeEreignisse::Melden() {
    const int offen = begonnen_ - fertig_ + (obenLaedt_ ? 1 : 0);
    if (offen <= 0)
        z_.WebProgressChange(0, 0);
    else
        z_.WebProgressChange(fertig_, begonnen_ + (obenLaedt_ ? 1 : 0));
}

void LadeEreignisse::LadenBegonnen(bool oben) {
    if (Anfang(oben)) {
        begonnenOffen_ = true;
        return;
    }
    if (oben) {
        begonnen_ = fertig_ = 0;
        obenLaedt_ = true;
        obenNavigiert_ = false;
    }
    z_.WebBeforeNavigate2(oben);
    if (!oben) ++begonnen_;  // a frame's loading is one open item until its load
    Melden();
    // The start counts as seen by the load test: a navigation that commits before the next tick is
    // not taken for a finished one by the progress the tick saw before it.
    if (oben) z_.NachTest();
}

void LadeEreignisse::Navigiert(bool oben, const std::wstring& url) {
    if (Anfang(oben)) {
        if (url == L"about:blank") {
            begonnenOffen_ = false;
            return;
        }
        anfang_ = false;
        if (begonnenOffen_) LadenBegonnen(true);
        begonnenOffen_ = false;
    }
    if (oben) obenNavigiert_ = true;
    z_.WebNavigateComplete2();
    Melden();
}

void LadeEreignisse::Geladen(bool oben) {
    if (Anfang(oben)) {
        begonnenOffen_ = false;
        return;
    }
    z_.WebDocumentComplete();
    if (oben)
        obenLaedt_ = false;
    else if (fertig_ < begonnen_)
        ++fertig_;
    Melden();
}

void LadeEreignisse::Gestoppt(bool oben) {
    if (Anfang(oben)) {
        begonnenOffen_ = false;
        return;
    }
    // A start of loading that replaced nothing (a download, a response without content, a stop):
    // the old document stands complete.
    if (oben && obenLaedt_ && !obenNavigiert_) {
        obenLaedt_ = false;
        z_.WebDocumentComplete();
        Melden();
    }
}

void LadeEreignisse::AnfrageBegonnen(bool oben, const std::wstring& typ) {
    if (Anfang(oben) && typ == L"Document") {
        anfang_ = false;
        if (begonnenOffen_) LadenBegonnen(true);
        begonnenOffen_ = false;
    }
    if (!AnfrageZaehlt(typ)) return;
    ++begonnen_;
    Melden();
}

void LadeEreignisse::AnfrageFertig(const std::wstring& typ) {
    if (!AnfrageZaehlt(typ)) return;
    // Requests begun before the top's start of loading finish without having been counted.
    if (fertig_ < begonnen_) ++fertig_;
    Melden();
}

}  // namespace tx::webmodule
