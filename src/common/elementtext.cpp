#include "common/elementtext.h"

#include <array>

#include "common/notation.h"
#include "common/textdatei.h"
#include "common/zahlen.h"

namespace tx::common {

namespace {

using E = TMeldungsElement;

constexpr unsigned Bit(ElementArt a) { return 1u << static_cast<unsigned>(a); }

constexpr unsigned kAlle = (1u << 11) - 1;
constexpr unsigned kForm = Bit(ElementArt::Formular);
constexpr unsigned kCheck = Bit(ElementArt::CheckBox) | Bit(ElementArt::RadioButton);
constexpr unsigned kListen = Bit(ElementArt::ComboBox) | Bit(ElementArt::ListBox);
constexpr unsigned kImage = Bit(ElementArt::Image);
constexpr unsigned kPanel = Bit(ElementArt::Panel);
constexpr unsigned kText = kAlle & ~(Bit(ElementArt::ListBox) | kImage);
constexpr unsigned kSchrift = kAlle & ~kImage;
constexpr unsigned kFarbe = kAlle & ~(Bit(ElementArt::Button) | kImage);
constexpr unsigned kTab = kAlle & ~(Bit(ElementArt::Label) | kImage);

constexpr ElementSchluessel T(std::wstring_view w, std::wstring E::*f, unsigned k) {
    return {w, FeldArt::Text, f, nullptr, nullptr, k};
}
constexpr ElementSchluessel Z(std::wstring_view w, int32_t E::*f, unsigned k) {
    return {w, FeldArt::Ganzzahl, nullptr, f, nullptr, k};
}
constexpr ElementSchluessel W(std::wstring_view w, bool E::*f, unsigned k) {
    return {w, FeldArt::Wahrheit, nullptr, nullptr, f, k};
}

const std::array<ElementSchluessel, 46> kSchluessel = {
    T(L"Name", &E::Name, kAlle),
    T(L"Klasse", &E::Klasse, kAlle),
    T(L"Kontainer", &E::Kontainer, kAlle & ~kForm),
    T(L"Position", &E::Position, kAlle),
    W(L"AnkerLinks", &E::AnkerLinks, kAlle),
    W(L"AnkerOben", &E::AnkerOben, kAlle),
    W(L"AnkerRechts", &E::AnkerRechts, kAlle),
    W(L"AnkerUnten", &E::AnkerUnten, kAlle),
    Z(L"X", &E::X, kAlle),
    Z(L"Y", &E::Y, kAlle),
    Z(L"Breite", &E::Breite, kAlle),
    Z(L"Hoehe", &E::Hoehe, kAlle),
    T(L"Text", &E::Text, kText),
    T(L"RahmenStil", &E::RahmenStil, kForm),
    T(L"KanteAussen", &E::KanteAussen, kPanel),
    T(L"KanteInnen", &E::KanteInnen, kPanel),
    Z(L"KantenBreite", &E::KantenBreite, kPanel),
    W(L"IconSys", &E::IconSys, kForm),
    W(L"IconMin", &E::IconMin, kForm),
    W(L"IconMax", &E::IconMax, kForm),
    T(L"FormStil", &E::FormStil, kForm),
    W(L"Ctl3D", &E::Ctl3D, kForm),
    W(L"Zentrieren", &E::Zentrieren, kImage),
    W(L"Strecken", &E::Strecken, kImage),
    W(L"Proportional", &E::Proportional, kImage),
    T(L"Schriftart", &E::Schriftart, kSchrift),
    Z(L"SchriftFarbe", &E::SchriftFarbe, kSchrift),
    Z(L"SchriftGroesse", &E::SchriftGroesse, kSchrift),
    W(L"SchriftFett", &E::SchriftFett, kSchrift),
    W(L"SchriftKursiv", &E::SchriftKursiv, kSchrift),
    W(L"SchriftUnterstrichen", &E::SchriftUnterstrichen, kSchrift),
    W(L"SchriftDurchgestrichen", &E::SchriftDurchgestrichen, kSchrift),
    Z(L"Farbe", &E::Farbe, kFarbe),
    W(L"Magnetisch", &E::Magnetisch, kForm),
    Z(L"Durchsichtigkeit", &E::Durchsichtigkeit, kForm),
    Z(L"TransparenteFarbe", &E::TransparenteFarbe, kForm),
    T(L"FensterStatus", &E::FensterStatus, kForm),
    T(L"Items", &E::Items, kListen),
    T(L"BildVariable", &E::BildVariable, kImage),
    T(L"Datei", &E::Datei, kImage),
    W(L"NurListe", &E::NurListe, Bit(ElementArt::ComboBox)),
    W(L"Checked", &E::Checked, kCheck),
    Z(L"TabIndex", &E::TabIndex, kTab),
    Z(L"ItemIndex", &E::ItemIndex, kListen),
    T(L"Variable", &E::Variable, kAlle),
    T(L"Aktion", &E::Aktion, kAlle),
};

struct KlassenEintrag {
    std::wstring_view Wort;
    ElementArt Art;
};
constexpr KlassenEintrag kKlassen[] = {
    {L"TformMakroMeldung", ElementArt::Formular},
    {L"TformTavolexDesignerMeldung", ElementArt::Formular},
    {L"TButton", ElementArt::Button},
    {L"TPanel", ElementArt::Panel},
    {L"TLabelPanel", ElementArt::Label},
    {L"TEdit", ElementArt::Edit},
    {L"TMemo", ElementArt::Memo},
    {L"TComboBoxNeu", ElementArt::ComboBox},
    {L"TListBox", ElementArt::ListBox},
    {L"TImagePanel", ElementArt::Image},
    {L"TCheckBox", ElementArt::CheckBox},
    {L"TRadioButton", ElementArt::RadioButton},
};

constexpr std::wstring_view kAuf = L"[<\"";
constexpr std::wstring_view kZu = L"[>\"";

bool HatZeilenumbruch(std::wstring_view t) { return t.find_first_of(L"\r\n") != std::wstring_view::npos; }

}  // namespace

std::optional<ElementArt> ElementArtAusKlasse(std::wstring_view klasse) {
    for (const KlassenEintrag& k : kKlassen)
        if (k.Wort == klasse) return k.Art;
    return std::nullopt;
}

std::wstring_view KlassenWort(ElementArt art) {
    for (const KlassenEintrag& k : kKlassen)
        if (k.Art == art) return k.Wort;
    return {};
}

std::span<const ElementSchluessel> ElementSchluesselTabelle() { return kSchluessel; }

const ElementSchluessel* SchluesselSuchen(std::wstring_view wort) {
    for (const ElementSchluessel& s : kSchluessel)
        if (s.Wort == wort) return &s;
    return nullptr;
}

bool SchluesselGilt(const ElementSchluessel& schluessel, ElementArt art) { return (schluessel.Klassen & Bit(art)) != 0; }

std::wstring FeldText(const TMeldungsElement& element, const ElementSchluessel& s) {
    switch (s.Art) {
        case FeldArt::Text: return element.*s.TextFeld;
        case FeldArt::Ganzzahl: return std::to_wstring(element.*s.ZahlFeld);
        case FeldArt::Wahrheit: return element.*s.WahrheitFeld ? L"Ja" : L"Nein";
    }
    return {};
}

bool FeldSetzen(TMeldungsElement& element, const ElementSchluessel& s, std::wstring_view wert) {
    switch (s.Art) {
        case FeldArt::Text: element.*s.TextFeld = std::wstring(wert); return true;
        case FeldArt::Ganzzahl:
            if (const auto n = GanzzahlLesen(wert)) {
                element.*s.ZahlFeld = *n;
                return true;
            }
            return false;
        case FeldArt::Wahrheit:
            if (const auto w = WahrheitAusText(wert)) {
                element.*s.WahrheitFeld = *w;
                return true;
            }
            return false;
    }
    return false;
}

std::wstring ElementText(const TElementArray& elemente) {
    std::wstring text;
    const auto zeile = [&text](std::wstring_view a, std::wstring_view b, std::wstring_view c) {
        text.append(a).append(b).append(c).append(L"\r\n");
    };
    for (const TMeldungsElement& e : elemente) {
        const std::wstring name = HatZeilenumbruch(e.Name) ? ZeilenumbruchWandeln(e.Name, 0) : e.Name;
        zeile(kAuf, name, L"\"]");
        for (const ElementSchluessel& s : kSchluessel) {
            std::wstring wert = FeldText(e, s);
            if (HatZeilenumbruch(wert)) wert = ZeilenumbruchWandeln(wert, 0);
            zeile(s.Wort, L"=", wert);
        }
        zeile(kZu, name, L"\"]");
    }
    return text;
}

GelesenerElementText ElementTextLesen(std::wstring_view text) {
    GelesenerElementText ergebnis;
    const std::vector<std::wstring> zeilen = ZeilenTeilen(text);
    for (size_t i = 0; i < zeilen.size(); ++i) {
        const std::wstring_view z = zeilen[i];
        if (z.starts_with(kAuf)) {
            ergebnis.Elemente.emplace_back();
            continue;
        }
        if (z.starts_with(kZu) || ergebnis.Elemente.empty()) continue;
        const size_t gleich = z.find(L'=');
        if (gleich == std::wstring_view::npos) continue;
        const ElementSchluessel* s = SchluesselSuchen(z.substr(0, gleich));
        if (!s) continue;
        if (!FeldSetzen(ergebnis.Elemente.back(), *s, z.substr(gleich + 1)))
            ergebnis.Schaeden.push_back({i + 1, std::wstring(z)});
    }
    return ergebnis;
}

bool ElementDateiSchreiben(const std::wstring& pfad, const TElementArray& elemente) {
    return AnsiDateiSchreiben(pfad, ElementText(elemente));
}

std::optional<GelesenerElementText> ElementDateiLesen(const std::wstring& pfad) {
    const std::optional<std::wstring> text = TextDateiLesen(pfad);
    if (!text) return std::nullopt;
    return ElementTextLesen(*text);
}

}  // namespace tx::common
