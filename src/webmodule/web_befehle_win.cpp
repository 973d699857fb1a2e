/*
 * Carries out web commands on a Seite by calling script functions in its documents through
 * Seite::Aufrufen and turning the JSON answers into C++ values. Finding, reading and changing
 * elements all run through SuchenMitAuftrag, which sends the search and the work on the hit in one
 * call, so nothing has to be looked up again in between. Snapshots are built in
 * SchnappschussAusJson, whichever function asked for them. Failure shows in two ways: searches,
 * snapshots and the picture return an empty value or false, while texts, selection and editing
 * commands throw BefehlsFehler.
 */
#include "webmodule/web_befehle_win.h"

#include "common/utf8.h"
#include "common/zwischenablage_text_win.h"
#include "webmodule/engine/bildpost.h"
#include "webmodule/engine/json_wert.h"
#include "webmodule/engine/maschinen_warten_win.h"
#include "webmodule/engine/seitenansicht_win.h"

namespace tx::webmodule {

namespace {

// An unused criterion still takes its place in the list, since the criteria carry no names here
// and are told apart by position.
JsonWert KriterienJson(const ElementSuchDaten& kriterien) {
    JsonWert liste = JsonWert::Liste();
    for (const auto& k : kriterien) {
        if (!k)
            liste.Anhaengen(JsonWert());
        else
            liste.Anhaengen(JsonWert::Objekt({{"wert", k->wert}, {"gross", k->gross}, {"ganz", k->ganz}}));
    }
    return liste;
}

// The page view's screen origin and the zoom, for the screen positions.
JsonWert Lage(Seite& seite) {
    // Without a screen position for the page's corner, x and y are reported as 0 and the call goes
    // on.
    const auto ursprung = seite.SeiteZuBildschirm(seite.ObersteDokument(), {0, 0}, false);
    return JsonWert::Objekt(
        {{"x", ursprung ? ursprung->x : 0}, {"y", ursprung ? ursprung->y : 0}, {"zoom", seite.Zoom()}});
}

// A script call that must answer; a browser that does not is an error of the command.
JsonWert Pflicht(Seite& seite, const Dokument& d, const std::string& funktion, const std::vector<JsonWert>& argumente) {
    // Just a missing answer throws; what the answer contains is for the caller to judge.
    auto w = seite.Aufrufen(d, funktion, argumente);
    if (!w) throw BefehlsFehler{};
    return *w;
}

// The document that has the focus, followed down through its frames; the top one when none has it.
struct Fokus {
    // The document that gave `auswahl`, so that a caller can send its next call to the same one.
    Dokument dokument;
    JsonWert auswahl;
};
// Asks each document for its selection. The first one that answers is the fallback; a document
// that has the focus, but not on a frame, replaces it. If the top document reports "fokus" and
// "rahmen" and a frame inside it reports "fokus" alone, the frame is returned.
Fokus FokusDokument(Seite& seite, bool html) {
    const std::vector<Dokument> dokumente = seite.Dokumente();
    if (dokumente.empty()) throw BefehlsFehler{};
    Fokus f{dokumente.front(), {}};
    bool gesetzt = false;
    for (const Dokument& d : dokumente) {
        auto a = seite.Aufrufen(d, "kx.auswahl", {html});
        // A document that does not answer is passed over, so one broken frame does not fail the
        // command.
        if (!a) continue;
        if (!gesetzt) f = {d, *a}, gesetzt = true;
        if (a->Feld("fokus").AlsBool() && !a->Feld("rahmen").AlsBool()) f = {d, *a};
    }
    // Not one document answered, so the initial value of f must not be returned as a result.
    if (!gesetzt) throw BefehlsFehler{};
    return f;
}

}  // namespace

namespace {

// The search with what follows on the hit in the same call: the document of the hit and the result.
// The top document comes first and needs no list of the documents; the frames follow in order.
std::optional<std::pair<Dokument, JsonWert>> SuchenMitAuftrag(Seite& seite, const ElementSuchDaten& kriterien,
                                                              bool mitScroll, const JsonWert& auftrag) {
    // Criteria and position are built once and sent unchanged to each document.
    const JsonWert k = KriterienJson(kriterien);
    const JsonWert lage = Lage(seite);
    auto versuchen = [&](const Dokument& d) -> std::optional<JsonWert> {
        // A document that fails (no world, a criterion of the wrong kind) is passed over.
        auto r = seite.Aufrufen(d, "kx.elementSuchen", {k, mitScroll, lage, auftrag});
        // An answer without a hit counts like no answer, so the walk goes on to the next document.
        if (r && r->Feld("gefunden").AlsBool()) return r;
        return std::nullopt;
    };
    const Dokument oben = seite.ObersteDokument();
    if (auto r = versuchen(oben)) return std::pair{oben, *r};
    for (const Dokument& d : seite.Dokumente()) {
        // The top document has been searched already; the list contains it again under the same
        // frameId.
        if (d.frameId == oben.frameId) continue;
        if (auto r = versuchen(d)) return std::pair{d, *r};
    }
    return std::nullopt;
}

}  // namespace

// The empty order makes this a search alone.
std::optional<Dokument> ElementSuchen(Seite& seite, const ElementSuchDaten& kriterien, bool mitScroll) {
    auto r = SuchenMitAuftrag(seite, kriterien, mitScroll, JsonWert());
    if (!r) return std::nullopt;
    return r->first;
}

std::optional<std::wstring> ElementLesen(Seite& seite, const ElementSuchDaten& kriterien,
                                         const std::wstring& eigenschaft) {
    const auto r = SuchenMitAuftrag(seite, kriterien, false, JsonWert::Objekt({{"lesen", eigenschaft}}));
    if (!r) return std::nullopt;
    const JsonWert w = r->second.Feld("wert");
    // An empty result therefore means either no hit or a property that did not come back as text.
    if (!w.IstText()) return std::nullopt;
    return w.AlsWText();
}

bool ElementAktionAusfuehren(Seite& seite, const ElementSuchDaten& kriterien, ElementAktion aktion,
                             const std::wstring& wert) {
    return ElementAktionenAusfuehren(seite, kriterien, {{aktion, wert}});
}

bool ElementAktionenAusfuehren(Seite& seite, const ElementSuchDaten& kriterien,
                               const std::vector<std::pair<ElementAktion, std::wstring>>& aktionen) {
    // Returns before the browser is asked at all.
    if (aktionen.empty()) return false;
    // The actions go with the search and are carried out on the hit in the page script's order.
    JsonWert werte = JsonWert::Objekt();
    for (const auto& [aktion, wert] : aktionen) werte.Setzen(AktionsSchluessel(aktion), wert);
    const auto r = SuchenMitAuftrag(seite, kriterien, true, JsonWert::Objekt({{"aktionen", werte}}));
    // True needs both a hit and the script's "ok"; a hit whose action failed gives false.
    return r && r->second.Feld("ok").AlsBool();
}

std::optional<TElemente> ElternSchnappschuss(Seite& seite, const std::string& frame) {
    for (const Dokument& d : seite.Dokumente()) {
        if (d.frameId != frame) continue;
        const auto s = seite.Aufrufen(d, "kx.elternSchnappschuss", {Lage(seite)});
        // No answer and a null answer, which stands for no parent, end the same way.
        if (!s || s->IstNull()) return std::nullopt;
        return SchnappschussAusJson(*s, frame);
    }
    // No document has this frameId any more, for example after the frame was removed.
    return std::nullopt;
}

JsonWert SeitenLage(Seite& seite) { return Lage(seite); }

std::wstring SeitenText(Seite& seite, WebKontext::Inhalt was) {
    using T = WebKontext::Inhalt;
    switch (was) {
        case T::Titel: return seite.Titel();
        case T::Text: return Pflicht(seite, seite.ObersteDokument(), "kx.text", {}).AlsWText();
        case T::AuswahlText:
        // Both read the document with the focus, not the top one; the flag alone decides which
        // form of the selection the script returns.
        case T::AuswahlHTML: return FokusDokument(seite, was == T::AuswahlHTML).auswahl.Feld("text").AlsWText();
        // These leave the switch and end in the throw below.
        case T::HTML:
        case T::Links:
        case T::Status: break;
    }
    throw BefehlsFehler{};
}

// Works in two stages: commands that need no selection return from the first switch, the clipboard
// and delete commands fall through to the second, after the focused document has been found.
void SeitenAktion(Seite& seite, WebKontext::Aktion aktion) {
    using A = WebKontext::Aktion;
    // Turns a false result into the command's error.
    auto ok = [](bool b) {
        if (!b) throw BefehlsFehler{};
    };
    switch (aktion) {
        case A::Stopp: seite.Stoppen(); return;
        case A::Aktualisieren: ok(seite.Neuladen()); return;
        case A::Zurueck: seite.Zurueck(); return;
        case A::Vorwaerts: seite.Vor(); return;
        case A::AllesMarkieren: ok(seite.Bearbeiten("selectAll")); return;
        case A::MarkierungEntfernen: ok(seite.Bearbeiten("unselect")); return;
        default: break;
    }
    // Copy puts the selection on the Windows clipboard: the browser's own clipboard is not that one.
    const Fokus f = FokusDokument(seite, false);
    const bool editierbar = f.auswahl.Feld("editierbar").AlsBool();
    const std::wstring text = f.auswahl.Feld("text").AlsWText();
    switch (aktion) {
        case A::Kopieren:
            // An empty selection leaves the clipboard as it is and is no error.
            if (!text.empty()) ok(common::ZwischenablageTextSetzen(text));
            return;
        case A::Ausschneiden:
            if (!editierbar || text.empty()) return;
            // The clipboard comes first: if it cannot be set, ok throws and the selection is not
            // deleted, so the text is not lost.
            ok(common::ZwischenablageTextSetzen(text));
            ok(seite.Bearbeiten("delete"));
            return;
        case A::Loeschen:
            if (editierbar) ok(seite.Bearbeiten("delete"));
            return;
        case A::Einfuegen:
            if (!editierbar) return;
            // A clipboard without text, or with an empty one, is no error; nothing is inserted.
            if (const auto t = common::ZwischenablageTextLesen(); t && !t->empty()) ok(seite.TextEinfuegen(*t));
            return;
        default: return;
    }
}

void SeitenAuswahlErsetzen(Seite& seite, const std::wstring& text, bool html, bool oben) {
    // With `oben` the focus is not looked up, so just the top document has to answer.
    const Dokument d = oben ? seite.ObersteDokument() : FokusDokument(seite, false).dokument;
    Pflicht(seite, d, "kx.auswahlErsetzen", {text, html});
}

std::wstring SeitenWortBei(Seite& seite, double x, double y) {
    return Pflicht(seite, seite.ObersteDokument(), "kx.wortBei", {x, y}).AlsWText();
}

TElemente SchnappschussAusJson(const JsonWert& s, const std::string& frame) {
    TElemente e;
    e.Frame = frame;
    const JsonWert werte = s.Feld("werte");
    // Converted once, on the first call, and kept; position i matches SchnappschussNamen and so
    // e.Werte[i].
    static const auto namen = [] {
        std::array<std::string, kSchnappschussWerte> n;
        for (size_t i = 0; i < n.size(); ++i) n[i] = common::Utf8Kodieren(SchnappschussNamen()[i]);
        return n;
    }();
    // Text is taken over, a bool becomes "True" or "False", and a number is written as a whole
    // number. A value of another kind leaves its place without a value, which differs from an
    // empty text.
    for (size_t i = 0; i < namen.size(); ++i) {
        const JsonWert w = werte.Feld(namen[i]);
        if (w.IstText())
            e.Werte[i] = w.AlsWText();
        else if (w.IstBool())
            e.Werte[i] = w.AlsBool() ? L"True" : L"False";
        else if (w.IstZahl())
            e.Werte[i] = std::to_wstring(w.AlsGanzzahl());
    }
    const JsonWert items = s.Feld("items");
    for (size_t i = 0; i < items.Laenge(); ++i)
        e.Items.push_back({items.Element(i).Feld("wert").AlsWText(), items.Element(i).Feld("text").AlsWText()});
    return e;
}

bool DokumentElemente(Seite& seite, const Dokument& d, const JsonWert& lage, std::vector<TElemente>& liste) {
    // The script packs all snapshots into one text, which is parsed here as JSON in a second step.
    // The checks come before the first push_back, so a failing document leaves `liste` unchanged.
    const auto text = seite.Aufrufen(d, "kx.alleSchnappschuesse", {lage});
    if (!text || !text->IstText()) return false;
    const auto alle = JsonWert::Lesen(text->AlsText());
    if (!alle || !alle->IstListe()) return false;
    // The frameId goes into each snapshot's Frame; it is what ElternSchnappschuss compares to find
    // the document.
    for (size_t i = 0; i < alle->Laenge(); ++i) liste.push_back(SchnappschussAusJson(alle->Element(i), d.frameId));
    return true;
}

std::vector<TElemente> SeitenElemente(Seite& seite) {
    std::vector<TElemente> liste;
    // Determined once, so that the screen positions in all documents refer to the same origin and
    // zoom.
    const JsonWert lage = Lage(seite);
    // A document that fails adds nothing; the others go on.
    for (const Dokument& d : seite.Dokumente()) DokumentElemente(seite, d, lage, liste);
    return liste;
}

void SeitenFokusAufBody(Seite& seite) {
    // Passes a complete function as text instead of the name of a kx function.
    Pflicht(seite, seite.ObersteDokument(),
            "function () { if (document.activeElement && document.activeElement.blur) document.activeElement.blur();"
            " return true; }",
            {});
}

std::optional<std::string> SeitenBildAlsBmp(Seite& seite) {
    // The browser draws a page whose view has just been shown or resized with a delay, and sometimes
    // not for a capture that waits: it is asked again, and then the view's newest frame serves.
    std::optional<BgrxBild> bild;
    // At most three tries, ending early once there is a picture or the page is gone; the wait
    // comes before the second and third.
    for (int versuch = 0; !bild && versuch < 3 && !seite.Weg(); ++versuch) {
        if (versuch > 0) MaschinenWarten(200, [] { return false; });
        if (const auto jpeg = seite.Bildschirmfoto("jpeg", 100, 2000))
            bild = JpegZuBgrx(reinterpret_cast<const uint8_t*>(jpeg->data()), jpeg->size());
    }
    // The fallback counts only when the view has a frame with pixels.
    if (!bild && seite.AnsichtFenster() && !seite.AnsichtFenster()->Bild().pixel.empty())
        bild = seite.AnsichtFenster()->Bild();
    if (!bild || bild->breite <= 0 || bild->hoehe <= 0) return std::nullopt;
    // File header, BITMAPINFOHEADER with a negative height (top row first), the pixels as they are.
    const uint32_t pixelBytes = static_cast<uint32_t>(bild->pixel.size() * 4);
    std::string bmp;
    // Low byte first, as the format demands: 0x1234 is written as 34 12. u32 builds on this with
    // the low half first.
    auto u16 = [&](uint32_t v) { bmp.append({char(v & 0xFF), char((v >> 8) & 0xFF)}); };
    auto u32 = [&](uint32_t v) {
        u16(v & 0xFFFF);
        u16(v >> 16);
    };
    bmp += "BM";
    u32(14 + 40 + pixelBytes);
    u32(0);
    u32(14 + 40);
    u32(40);
    u32(static_cast<uint32_t>(bild->breite));
    // The cast keeps the two's complement bits, so a height of 50 is written as 0xFFFFFFCE.
    u32(static_cast<uint32_t>(-bild->hoehe));
    u16(1);
    u16(32);
    // The last six header fields: no compression, then the size of the pixel data, then resolution
    // and colour counts left at 0.
    for (int i = 0; i < 6; ++i) u32(i == 1 ? pixelBytes : 0);
    bmp.append(reinterpret_cast<const char*>(bild->pixel.data()), pixelBytes);
    return bmp;
}

bool NeueDateiSchreiben(const std::wstring& datei, const std::string& bytes) {
    // CREATE_NEW fails when the file exists, so an existing file is neither overwritten nor,
    // thanks to the early return, deleted below.
    HANDLE h = CreateFileW(datei.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return false;
    DWORD geschrieben = 0;
    // A write that stops short, as on a full disk, counts as a failure too.
    const bool ok = WriteFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &geschrieben, nullptr) &&
                    geschrieben == bytes.size();
    // Must come before DeleteFileW: the file was opened without sharing, and deleting it would
    // fail while the handle is open.
    CloseHandle(h);
    if (!ok) DeleteFileW(datei.c_str());
    return ok;
}

}  // namespace tx::webmodule
