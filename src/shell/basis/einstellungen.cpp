/*
 * Moves the program's settings between three places: the ini file, the Einstellungen record and
 * the global TPrg state. EinstellungenAusIni fills a record from the file and EinstellungenNachPrg
 * copies the part that TPrg holds. For saving, EinstellungenAusPrg takes that part back before
 * EinstellungenInIni writes the record, or changes made in the global state would not reach the
 * file. The paired functions must name the same keys and fields, and hotkeys are matched by their
 * index in kHotkeyPraefixe throughout.
 */
#include "shell/basis/einstellungen.h"

#include "interpreter/kern/prg.h"

namespace tx::shell {

using namespace tx::interpreter;
namespace {

const wchar_t kHotKeys[] = L"HotKeys";
const wchar_t kAufnahme[] = L"Aufnahme";
const wchar_t kWiedergabe[] = L"Wiedergabe";
const wchar_t kEditor[] = L"Editor";
const wchar_t kBefehle[] = L"Befehle";
const wchar_t kEinstellungen[] = L"Einstellungen";
const wchar_t kSchnellStart[] = L"SchnellStart";
const wchar_t kProtokolle[] = L"Protokolle";
const wchar_t kZuletzt[] = L"Zuletzt_bearbeitet";
// Stands in for a line break between history items, so that the whole list fits into one ini
// value.
const wchar_t kZeilenumbruch[] = L"\u00AC\u00A4";

// Builds the five key names from the prefix at this index, which must be 0 to 11: index 0 reads
// "SchnelleAufnahme_Code" and its siblings. The default code -2 is the same one a fresh
// HotkeyWerte carries.
HotkeyWerte HotkeyLesen(const IniFile& ini, int index) {
    const std::wstring p = kHotkeyPraefixe[index];
    HotkeyWerte h;
    h.Bezeichnung = ini.ReadString(kHotKeys, p + L"_Bezeichnung", L"");
    h.Code = ini.ReadInteger(kHotKeys, p + L"_Code", -2);
    h.Shift = ini.ReadBool(kHotKeys, p + L"_Shift", false);
    h.Strg = ini.ReadBool(kHotKeys, p + L"_Strg", false);
    h.Alt = ini.ReadBool(kHotKeys, p + L"_Alt", false);
    return h;
}

// Counterpart of HotkeyLesen: suffixes and value types must stay the same in both, or a saved
// hotkey comes back as its default.
void HotkeySchreiben(IniFile& ini, int index, const HotkeyWerte& h) {
    const std::wstring p = kHotkeyPraefixe[index];
    ini.WriteString(kHotKeys, p + L"_Bezeichnung", h.Bezeichnung);
    ini.WriteInteger(kHotKeys, p + L"_Code", h.Code);
    ini.WriteBool(kHotKeys, p + L"_Shift", h.Shift);
    ini.WriteBool(kHotKeys, p + L"_Strg", h.Strg);
    ini.WriteBool(kHotKeys, p + L"_Alt", h.Alt);
}

// Splits a stored history into items. With | for the separator, "a|b" gives a and b, "a|" gives
// only a, and "a||b" keeps the empty item in the middle. An empty value gives an empty list, not a
// list with one empty item.
std::vector<std::wstring> VerlaufAusWert(const std::wstring& value) {
    std::vector<std::wstring> items;
    if (value.empty()) return items;
    size_t start = 0;
    const std::wstring sep = kZeilenumbruch;
    while (true) {
        size_t pos = value.find(sep, start);
        if (pos == std::wstring::npos) {
            // No further separator: the rest of the value is the last piece, empty if the value
            // ended with a separator.
            items.push_back(value.substr(start));
            break;
        }
        items.push_back(value.substr(start, pos - start));
        start = pos + sep.size();
    }
    // An item list's text ends with a line break; the last, empty piece is not an item.
    if (!items.empty() && items.back().empty()) items.pop_back();
    return items;
}

// Joins the items so that VerlaufAusWert returns the same list. With | for the separator, the
// items a and "" are written as "a||": the reader splits that into a, "" and "", then drops the
// last piece. A list holding one empty item becomes "|", which keeps it apart from an empty list.
std::wstring WertAusVerlauf(const std::vector<std::wstring>& items) {
    std::wstring value;
    for (size_t i = 0; i < items.size(); ++i) {
        if (i) value += kZeilenumbruch;
        value += items[i];
    }
    // The reader drops one empty piece after a final line break: a last item that is empty
    // needs that line break to be read again.
    if (!items.empty() && items.back().empty()) value += kZeilenumbruch;
    return value;
}

}  // namespace

// The position is the hotkey's identity: 0 to 4 belong to recording, 5 to 9 to playback, 10 to the
// editor and 11 to the quick start. The loops below and the slots of TPrg::HotKeys rely on it, so
// reordering would assign stored keys to other functions.
const std::array<const wchar_t*, 12> kHotkeyPraefixe = {
    L"SchnelleAufnahme",        L"Aufnahme_Starten",          L"Aufnahme_Pausieren", L"Aufnahme_Stoppen",
    L"Aufnahme_Positionsmarke", L"SchnelleWiedergabe",        L"Wiedergabe_Starten", L"Wiedergabe_Pausieren",
    L"Wiedergabe_Stoppen",      L"Wiedergabe_Positionsmarke", L"Editor_Oeffnen",     L"SchnellStart"};

// Gives "&1 C:\a.txt" for item 1, where the ampersand makes the digit the menu's access key. An
// empty path gives an empty caption, with no number.
std::wstring ZuletztCaption(int n, const std::wstring& path) {
    if (path.empty()) return L"";
    return L"&" + std::to_wstring(n) + L" " + path;
}

// Cuts at the first blank, the one after the number, so blanks inside the path survive: "&2 C:\My
// Files\a.txt" gives "C:\My Files\a.txt". A caption without a blank, such as that of an unused
// item, gives an empty path.
std::wstring ZuletztPfad(const std::wstring& caption) {
    size_t blank = caption.find(L' ');
    return blank == std::wstring::npos ? L"" : caption.substr(blank + 1);
}

// The defaults given here repeat the initial values in the Einstellungen struct, so a change to
// one belongs in the other as well. The palette is the exception: its default is the one passed
// in, while a fresh record has none.
Einstellungen EinstellungenAusIni(const IniFile& ini, const Palette& entworfen) {
    Einstellungen e;
    e.HotkeysAktiviert = ini.ReadBool(kHotKeys, L"Aktiviert", true);
    for (int i = 0; i < 5; ++i) e.Hotkeys[i] = HotkeyLesen(ini, i);
    e.RecTastatur = ini.ReadBool(kAufnahme, L"RecTastatur", true);
    e.RecMausklick = ini.ReadBool(kAufnahme, L"RecMausklick", true);
    e.RecMausbewegung = ini.ReadBool(kAufnahme, L"RecMausbewegung", true);
    e.RecMausNurMitTaste = ini.ReadBool(kAufnahme, L"RecMausNurMitTaste", false);
    e.KeineWiederholung = ini.ReadBool(kAufnahme, L"KeineWiederholung", false);
    e.KeineWiederholungShift = ini.ReadBool(kAufnahme, L"KeineWiederholungShift", false);
    e.AufnahmeWaehrendWiedergabe = ini.ReadBool(kAufnahme, L"AufnahmeWaehrendWiedergabe", false);
    e.AufnahmeVerzoegerung = ini.ReadString(kAufnahme, L"AufnahmeVerz\u00F6gerung", L"0");
    for (int i = 5; i < 10; ++i) e.Hotkeys[i] = HotkeyLesen(ini, i);
    e.SchnelleWiedergabeRelativ = ini.ReadBool(kWiedergabe, L"SchnelleWiedergabeRelativ", false);
    e.SchnelleWiedergabeBeschleunigen = ini.ReadBool(kWiedergabe, L"SchnelleWiedergabeBeschleunigen", false);
    e.WiedergabeWaehrendAufnahme = ini.ReadBool(kWiedergabe, L"WiedergabeWaehrendAufnahme", false);
    e.Verlauf = VerlaufAusWert(ini.ReadString(kWiedergabe, L"Verlauf", L"Test aus Editor"));
    e.Hotkeys[10] = HotkeyLesen(ini, 10);
    e.Befehle_AutomAusblenden = ini.ReadBool(kEditor, L"Befehle_AutomAusblenden", true);
    e.BefehlsnamenFett = ini.ReadBool(kEditor, L"BefehlsnamenFett", true);
    e.Schriftart = ini.ReadString(kEditor, L"Schriftart", L"Courier New");
    e.Schriftgroesse = ini.ReadInteger(kEditor, L"Schriftgr\u00F6\u00DFe", 10);

    // Collects the categories in the order the file's keys are listed, each key being a caption
    // and its value the coded buttons.
    Palette ausDatei;
    if (ini.HasSection(kBefehle))
        for (const auto& key : ini.Keys(kBefehle))
            ausDatei.push_back({key, ButtonsAusWert(ini.ReadString(kBefehle, key, L""))});
    // Without the section the designed palette is taken as it is. An existing section leads to the
    // merge even if it holds no keys.
    e.Befehle = ini.HasSection(kBefehle) ? PaletteZusammenfuehren(entworfen, ausDatei) : entworfen;

    e.HinweiseAufnahme = ini.ReadBool(kEinstellungen, L"HinweiseAufnahme", true);
    // The key has a capital W in the middle, unlike the field; EinstellungenInIni spells it the
    // same way, and the two must change together.
    e.HinweiseWiedergabe = ini.ReadBool(kEinstellungen, L"HinWeiseWiedergabe", true);
    e.HinweiseFehlerImmer = ini.ReadBool(kEinstellungen, L"HinweiseFehlerImmer", true);
    e.DebugModus = ini.ReadBool(kEinstellungen, L"DebugModus", false);
    e.HilfeBearbeiten = ini.ReadBool(kEinstellungen, L"HilfeBearbeiten", false);
    e.SchnellStartDatei = ini.ReadString(kSchnellStart, L"Datei", L"");
    e.Hotkeys[11] = HotkeyLesen(ini, 11);
    e.PrgProtokoll_Datei = ini.ReadString(kProtokolle, L"PrgProtokoll_Datei", L"");
    e.PrgProtokoll_DirektSchreiben = ini.ReadBool(kProtokolle, L"PrgProtokoll_DirektSchreiben", false);
    e.PrgProtokoll_Aktiviert = ini.ReadBool(kProtokolle, L"PrgProtokoll_Aktiviert", false);
    // Keys "1" to "10" fill array places 0 to 9.
    for (int n = 1; n <= 10; ++n) e.ZuletztBearbeitet[n - 1] = ini.ReadString(kZuletzt, std::to_wstring(n), L"");
    return e;
}

// Writes each setting under the section and key that EinstellungenAusIni reads. Only the palette
// section is cleared first; elsewhere values are set key by key, so a renamed key would leave its
// old entry behind.
void EinstellungenInIni(const Einstellungen& e, IniFile& ini) {
    ini.WriteBool(kHotKeys, L"Aktiviert", e.HotkeysAktiviert);
    for (int i = 0; i < 5; ++i) HotkeySchreiben(ini, i, e.Hotkeys[i]);
    ini.WriteBool(kAufnahme, L"RecTastatur", e.RecTastatur);
    ini.WriteBool(kAufnahme, L"RecMausklick", e.RecMausklick);
    ini.WriteBool(kAufnahme, L"RecMausbewegung", e.RecMausbewegung);
    ini.WriteBool(kAufnahme, L"RecMausNurMitTaste", e.RecMausNurMitTaste);
    ini.WriteBool(kAufnahme, L"KeineWiederholung", e.KeineWiederholung);
    ini.WriteBool(kAufnahme, L"KeineWiederholungShift", e.KeineWiederholungShift);
    ini.WriteBool(kAufnahme, L"AufnahmeWaehrendWiedergabe", e.AufnahmeWaehrendWiedergabe);
    ini.WriteString(kAufnahme, L"AufnahmeVerz\u00F6gerung", e.AufnahmeVerzoegerung);
    for (int i = 5; i < 10; ++i) HotkeySchreiben(ini, i, e.Hotkeys[i]);
    ini.WriteBool(kWiedergabe, L"SchnelleWiedergabeRelativ", e.SchnelleWiedergabeRelativ);
    ini.WriteBool(kWiedergabe, L"SchnelleWiedergabeBeschleunigen", e.SchnelleWiedergabeBeschleunigen);
    ini.WriteBool(kWiedergabe, L"WiedergabeWaehrendAufnahme", e.WiedergabeWaehrendAufnahme);
    ini.WriteString(kWiedergabe, L"Verlauf", WertAusVerlauf(e.Verlauf));
    HotkeySchreiben(ini, 10, e.Hotkeys[10]);
    ini.WriteBool(kEditor, L"Befehle_AutomAusblenden", e.Befehle_AutomAusblenden);
    ini.WriteBool(kEditor, L"BefehlsnamenFett", e.BefehlsnamenFett);
    ini.WriteString(kEditor, L"Schriftart", e.Schriftart);
    ini.WriteInteger(kEditor, L"Schriftgr\u00F6\u00DFe", e.Schriftgroesse);
    // The palette is written whole: a category the user removed must not linger.
    ini.ClearSection(kBefehle);
    // The caption serves as the key, and the reader takes it back as the caption.
    for (const auto& k : e.Befehle) ini.WriteString(kBefehle, k.Caption, WertAusButtons(k.Buttons));
    ini.WriteBool(kEinstellungen, L"HinweiseAufnahme", e.HinweiseAufnahme);
    ini.WriteBool(kEinstellungen, L"HinWeiseWiedergabe", e.HinweiseWiedergabe);
    ini.WriteBool(kEinstellungen, L"HinweiseFehlerImmer", e.HinweiseFehlerImmer);
    ini.WriteBool(kEinstellungen, L"DebugModus", e.DebugModus);
    ini.WriteBool(kEinstellungen, L"HilfeBearbeiten", e.HilfeBearbeiten);
    ini.WriteString(kSchnellStart, L"Datei", e.SchnellStartDatei);
    HotkeySchreiben(ini, 11, e.Hotkeys[11]);
    ini.WriteString(kProtokolle, L"PrgProtokoll_Datei", e.PrgProtokoll_Datei);
    ini.WriteBool(kProtokolle, L"PrgProtokoll_DirektSchreiben", e.PrgProtokoll_DirektSchreiben);
    ini.WriteBool(kProtokolle, L"PrgProtokoll_Aktiviert", e.PrgProtokoll_Aktiviert);
    for (int n = 1; n <= 10; ++n) ini.WriteString(kZuletzt, std::to_wstring(n), e.ZuletztBearbeitet[n - 1]);
}

// Copies only what the global state has a place for. Recording filters, recording delay, editor
// font, palette, quick start file and recent files stay in the record alone. A field added here
// also needs its line in EinstellungenAusPrg, or saving would write the old value.
void EinstellungenNachPrg(const Einstellungen& e, TPrg& prg) {
    prg.HotKeys.Aktiviert = e.HotkeysAktiviert;
    for (int i = 0; i < 12; ++i) {
        const HotkeyWerte& h = e.Hotkeys[i];
        // The modifiers become bytes of 0 or 1; on the way back any value but 0 counts as set.
        prg.HotKeys[i] = THotKey{h.Bezeichnung, h.Code, static_cast<uint8_t>(h.Shift), static_cast<uint8_t>(h.Strg),
                                 static_cast<uint8_t>(h.Alt)};
    }
    prg.Aufnahme.KeineWiederholung = e.KeineWiederholung;
    prg.Aufnahme.KeineWiederholungShift = e.KeineWiederholungShift;
    prg.Aufnahme.AufnahmeWaehrendWiedergabe = e.AufnahmeWaehrendWiedergabe;
    prg.Wiedergabe.Relativ = e.SchnelleWiedergabeRelativ;
    prg.Wiedergabe.Beschleunigen = e.SchnelleWiedergabeBeschleunigen;
    prg.Wiedergabe.WiedergabeWaehrendAufnahme = e.WiedergabeWaehrendAufnahme;
    prg.Wiedergabe.ZuletztGestartet = e.Verlauf;
    prg.HinweiseAufnahme = e.HinweiseAufnahme;
    prg.HinweiseWiedergabe = e.HinweiseWiedergabe;
    prg.HinweiseFehlerImmer = e.HinweiseFehlerImmer;
    prg.Wiedergabe.DebugModus = e.DebugModus;
    prg.Protokoll.Datei = e.PrgProtokoll_Datei;
    prg.Protokoll.DirektSchreiben = e.PrgProtokoll_DirektSchreiben;
    prg.Protokoll.Aktiv = e.PrgProtokoll_Aktiviert;
}

// Overwrites only the fields that EinstellungenNachPrg hands over and leaves the others as they
// are. The caller should therefore pass the record that was loaded: a fresh one would keep
// defaults for the font, palette and recent files.
void EinstellungenAusPrg(const TPrg& prg, Einstellungen& e) {
    e.HotkeysAktiviert = prg.HotKeys.Aktiviert;
    for (int i = 0; i < 12; ++i) {
        const THotKey& h = prg.HotKeys[i];
        e.Hotkeys[i] = HotkeyWerte{h.Bezeichnung, h.Code, h.Shift != 0, h.Strg != 0, h.Alt != 0};
    }
    e.KeineWiederholung = prg.Aufnahme.KeineWiederholung != 0;
    e.KeineWiederholungShift = prg.Aufnahme.KeineWiederholungShift != 0;
    e.AufnahmeWaehrendWiedergabe = prg.Aufnahme.AufnahmeWaehrendWiedergabe != 0;
    e.SchnelleWiedergabeRelativ = prg.Wiedergabe.Relativ;
    e.SchnelleWiedergabeBeschleunigen = prg.Wiedergabe.Beschleunigen;
    e.WiedergabeWaehrendAufnahme = prg.Wiedergabe.WiedergabeWaehrendAufnahme;
    e.Verlauf = prg.Wiedergabe.ZuletztGestartet;
    e.HinweiseAufnahme = prg.HinweiseAufnahme;
    e.HinweiseWiedergabe = prg.HinweiseWiedergabe;
    e.HinweiseFehlerImmer = prg.HinweiseFehlerImmer;
    e.DebugModus = prg.Wiedergabe.DebugModus;
    e.PrgProtokoll_Datei = prg.Protokoll.Datei;
    e.PrgProtokoll_DirektSchreiben = prg.Protokoll.DirektSchreiben;
    e.PrgProtokoll_Aktiviert = prg.Protokoll.Aktiv;
}

// One record for the whole program, made with its defaults on the first call. Callers get a
// reference, so changes are seen by every later caller; nothing is loaded from the file here.
Einstellungen& ProgrammEinstellungen() {
    static Einstellungen e;
    return e;
}

}  // namespace tx::shell
