/*
 * Writes message elements as text records and reads them back, driven by one table of keys. Each
 * kSchluessel entry ties a key word to a member of TMeldungsElement, its value type and the
 * element kinds it applies to, so writing, reading and single-field access share the same
 * definition. ElementText writes the keys in table order between an opening and a closing line;
 * ElementTextLesen relies on that order for speed but accepts any other. Values that cannot be
 * read are collected with their line numbers while reading goes on.
 */
#include "common/elementtext.h"

#include <array>

#include "common/notation.h"
#include "common/textdatei.h"
#include "common/zahlen.h"

namespace tx::common {

namespace {

using E = TMeldungsElement;

// The numeric value of a kind is its bit position in the masks below.
constexpr unsigned Bit(ElementArt a) { return 1u << static_cast<unsigned>(a); }

// Bits 0 to 10, one for each of the eleven kinds; a further kind needs a wider mask here.
constexpr unsigned kAlle = (1u << 11) - 1;
constexpr unsigned kForm = Bit(ElementArt::Formular);
constexpr unsigned kCheck = Bit(ElementArt::CheckBox) | Bit(ElementArt::RadioButton);
constexpr unsigned kListen = Bit(ElementArt::ComboBox) | Bit(ElementArt::ListBox);
constexpr unsigned kImage = Bit(ElementArt::Image);
constexpr unsigned kPanel = Bit(ElementArt::Panel);
// These masks start from all kinds and take some out, so a kind added to kAlle gets their keys
// unless it is removed here.
constexpr unsigned kText = kAlle & ~(Bit(ElementArt::ListBox) | kImage);
constexpr unsigned kSchrift = kAlle & ~kImage;
constexpr unsigned kFarbe = kAlle & ~(Bit(ElementArt::Button) | kImage);
constexpr unsigned kTab = kAlle & ~(Bit(ElementArt::Label) | kImage);

// T, Z and W set exactly one of the three member pointers and leave the others null. Art says
// which one is valid, so code using an entry must switch on it before going through a pointer.
constexpr ElementSchluessel T(std::wstring_view w, std::wstring E::*f, unsigned k) {
    return {w, FeldArt::Text, f, nullptr, nullptr, k};
}
constexpr ElementSchluessel Z(std::wstring_view w, int32_t E::*f, unsigned k) {
    return {w, FeldArt::Ganzzahl, nullptr, f, nullptr, k};
}
constexpr ElementSchluessel W(std::wstring_view w, bool E::*f, unsigned k) {
    return {w, FeldArt::Wahrheit, nullptr, nullptr, f, k};
}

// The order here is the order of the lines in the written text and the one the reader expects
// first. The size must match the number of entries: with too few, the array would be filled up
// with entries that have an empty word and null pointers.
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
// Two words stand for a form. KlassenWort returns the first entry that fits, so the order decides
// which word a form gets, while both are understood by ElementArtAusKlasse.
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

// A record for a name N opens with [<"N"] and closes with [>"N"]; the rest of both lines is added
// in ElementText.
constexpr std::wstring_view kAuf = L"[<\"";
constexpr std::wstring_view kZu = L"[>\"";

bool HatZeilenumbruch(std::wstring_view t) {
    for (const wchar_t c : t)
        if (c == L'\r' || c == L'\n') return true;
    return false;
}

// Appends the text on one line: one holding a line break in its one-line form with "¬¤".
void EinzeiligAnhaengen(std::wstring& text, const std::wstring& wert) {
    if (HatZeilenumbruch(wert))
        text.append(ZeilenumbruchWandeln(wert, 0));
    else
        text.append(wert);
}

// Appends the number in decimal, as std::to_wstring writes it.
void DezimalAnhaengen(std::wstring& text, int32_t zahl) {
    // Room for the longest value, -2147483648, which takes 11 characters.
    wchar_t ziffern[12];
    size_t n = sizeof(ziffern) / sizeof(ziffern[0]);
    // Widened before the sign is turned, because the smallest 32-bit number has no positive
    // counterpart in 32 bits.
    int64_t rest = zahl < 0 ? -static_cast<int64_t>(zahl) : zahl;
    // Digits are filled in from the back, and the loop runs at least once so that 0 gives "0". For
    // -45 it stores 5, then 4, then the sign, and the last three characters are appended.
    do {
        ziffern[--n] = static_cast<wchar_t>(L'0' + rest % 10);
        rest /= 10;
    } while (rest != 0);
    if (zahl < 0) ziffern[--n] = L'-';
    text.append(ziffern + n, sizeof(ziffern) / sizeof(ziffern[0]) - n);
}

}  // namespace

// The class word must match exactly, including case; an unknown one gives nullopt.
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

// The result points into the table, so it stays valid, and the reader can work out the entry's
// index from it.
const ElementSchluessel* SchluesselSuchen(std::wstring_view wort) {
    for (const ElementSchluessel& s : kSchluessel)
        if (s.Wort == wort) return &s;
    return nullptr;
}

// Tells which keys suit a kind. Neither ElementText nor ElementTextLesen asks this: they write and
// accept all keys for an element of any kind.
bool SchluesselGilt(const ElementSchluessel& schluessel, ElementArt art) { return (schluessel.Klassen & Bit(art)) != 0; }

// The value as it is held, line breaks included; ElementText has its own branch for text, which
// puts it on one line.
std::wstring FeldText(const TMeldungsElement& element, const ElementSchluessel& s) {
    switch (s.Art) {
        case FeldArt::Text: return element.*s.TextFeld;
        case FeldArt::Ganzzahl: return std::to_wstring(element.*s.ZahlFeld);
        case FeldArt::Wahrheit: return element.*s.WahrheitFeld ? L"Ja" : L"Nein";
    }
    return {};
}

// On false the field keeps its former value. Text is accepted as it is, so only numbers and yes/no
// values can fail.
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
    // Written straight into one string: a message can hold a thousand records of 48 lines each.
    text.reserve(elemente.size() * 1024);
    // Used for the opening and the closing line, which differ only in their first characters.
    const auto name = [&text](std::wstring_view auf, const std::wstring& n) {
        text.append(auf);
        EinzeiligAnhaengen(text, n);
        text.append(L"\"]\r\n");
    };
    for (const TMeldungsElement& e : elemente) {
        name(kAuf, e.Name);
        for (const ElementSchluessel& s : kSchluessel) {
            text.append(s.Wort).push_back(L'=');
            switch (s.Art) {
                case FeldArt::Text: EinzeiligAnhaengen(text, e.*s.TextFeld); break;
                case FeldArt::Ganzzahl: DezimalAnhaengen(text, e.*s.ZahlFeld); break;
                case FeldArt::Wahrheit: text.append(e.*s.WahrheitFeld ? L"Ja" : L"Nein"); break;
            }
            text.append(L"\r\n");
        }
        name(kZu, e.Name);
    }
    return text;
}

GelesenerElementText ElementTextLesen(std::wstring_view text) {
    GelesenerElementText ergebnis;
    // The keys normally follow in table order: the one after the last key found is tried first.
    size_t naechster = 0;
    const auto zeile = [&](std::wstring_view z, size_t nummer) {
        // Only the opening line starts a new element, and the name inside it is not read: the
        // element gets its name from the "Name" key. The expected key goes back to the start of
        // the table.
        if (z.starts_with(kAuf)) {
            ergebnis.Elemente.emplace_back();
            naechster = 0;
            return;
        }
        // Lines before the first record are skipped. A closing line changes nothing, so keys after
        // it would still go to the same element.
        if (z.starts_with(kZu) || ergebnis.Elemente.empty()) return;
        // The first "=" separates, so a value may hold more of them: "Text=a=b" gives "a=b".
        const size_t gleich = z.find(L'=');
        if (gleich == std::wstring_view::npos) return;
        const std::wstring_view wort = z.substr(0, gleich);
        const ElementSchluessel* s = nullptr;
        if (naechster < kSchluessel.size() && kSchluessel[naechster].Wort == wort)
            s = &kSchluessel[naechster];
        else
            s = SchluesselSuchen(wort);
        // Unknown keys are passed over without being reported as damage.
        if (!s) return;
        // Set from the key actually found, so after a missing or moved key one search through the
        // table is enough to be in step again.
        naechster = static_cast<size_t>(s - kSchluessel.data()) + 1;
        const std::wstring_view wert = z.substr(gleich + 1);
        TMeldungsElement& e = ergebnis.Elemente.back();
        bool gelesen = true;
        // The two words that ElementText writes are handled directly; other spellings are left to
        // FeldSetzen.
        if (s->Art == FeldArt::Wahrheit && (wert == L"Ja" || wert == L"Nein"))
            e.*s->WahrheitFeld = wert == L"Ja";
        else
            gelesen = FeldSetzen(e, *s, wert);
        // The whole line is kept with its number, counted from 1, and the field stays at its
        // default or earlier value.
        if (!gelesen) ergebnis.Schaeden.push_back({nummer, std::wstring(z)});
    };
    // Lines end at CR LF, CR or LF, as everywhere else the program splits text into lines.
    size_t anfang = 0, nummer = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const wchar_t c = text[i];
        if (c != L'\r' && c != L'\n') continue;
        zeile(text.substr(anfang, i - anfang), ++nummer);
        // CR LF is one line end; taken as two it would add an empty line and shift the numbers
        // reported for damage.
        if (c == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n') ++i;
        anfang = i + 1;
    }
    // A last line without a line end still counts, while a text ending in one gives no extra empty
    // line.
    if (anfang < text.size()) zeile(text.substr(anfang), ++nummer);
    return ergebnis;
}

bool ElementDateiSchreiben(const std::wstring& pfad, const TElementArray& elemente) {
    return AnsiDateiSchreiben(pfad, ElementText(elemente));
}

std::optional<GelesenerElementText> ElementDateiLesen(const std::wstring& pfad) {
    const std::optional<std::wstring> text = TextDateiLesen(pfad);
    // nullopt stands for a file that could not be read; unreadable values inside it are reported
    // in Schaeden instead.
    if (!text) return std::nullopt;
    return ElementTextLesen(*text);
}

}  // namespace tx::common
