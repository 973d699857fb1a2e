#include "panels/rahmen/win32/panel_frame_win.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>
#include <deque>
#include <map>

#include "panels/beschreibung/hervorheben.h"
#include "panels/ablauf/panel_block.h"
#include "panels/eingabe/panel_eingabe.h"
#include "panels/ablauf/panel_kommentar.h"
#include "ui/combo_box_win.h"
#include "ui/frame_cache_win.h"
#include "ui/key_filter_win.h"
#include "ui/scroll_box_win.h"

namespace tx::panels {

namespace {

using ui::Kind;

constexpr int kBreite = 640;
constexpr int kHoehe = 400;
constexpr int kLabelBreite = 170;
constexpr int kFeldX = 190;
constexpr int kSpalteRechts = 322;
constexpr int kSpaltenBreite = 290;

// The control table of a panel, made once from its description; the texts live with it.
struct Tabelle {
    std::deque<std::wstring> texte;
    std::vector<ui::ControlSpec> zeilen;
    const wchar_t* Text(const std::wstring& t) {
        texte.push_back(t);
        return texte.back().c_str();
    }
};

bool IstListe(const ArgRow& row) { return row.Art == Steuerung::Auswahlliste || row.Art == Steuerung::Kombibox; }

bool HatLabel(const ArgRow& row) {
    switch (row.Art) {
        case Steuerung::Auswahlliste:
        case Steuerung::Kombibox:
        case Steuerung::Eingabe:
        case Steuerung::Memo:
        case Steuerung::CodeLabel: return !row.Beschriftung.empty();
        default: return false;
    }
}

std::wstring LabelVon(const ArgRow& row) {
    if (!row.LabelName.empty()) return row.LabelName;
    return L"labl" + (row.Name.size() > 4 ? row.Name.substr(4) : row.Name);
}

const Tabelle& TabelleFuer(const PanelBeschreibung& beschreibung) {
    static std::map<const PanelBeschreibung*, Tabelle> tabellen;
    auto [it, neu] = tabellen.try_emplace(&beschreibung);
    Tabelle& t = it->second;
    if (!neu) return t;
    t.zeilen.push_back({Kind::ScrollBox, L"ScrollBox", {0, 29, kBreite, kHoehe - 90}});
    std::map<std::wstring, int> y;
    y[L"ScrollBox"] = 8;
    for (const Seitensteuerung& s : beschreibung.Seitensteuerungen) {
        // A page control inside a page is placed on it like a row.
        const std::wstring eltern = s.Eltern.empty() ? L"ScrollBox" : s.Eltern;
        const int breite = s.Eltern.empty() ? 600 : 570;
        t.zeilen.push_back(
            {Kind::Tabs, t.Text(s.Name), {8, y[eltern], breite, 260}, L"", ui::AnchorTopLeft, t.Text(eltern)});
        for (const auto& [name, titel] : s.Seiten) {
            t.zeilen.push_back({Kind::TabPage, t.Text(name), {}, t.Text(titel), ui::AnchorTopLeft, t.Text(s.Name)});
            y[name] = 10;
        }
        y[eltern] += 268;
    }
    int letzteRechts = 0, letztesY = 0;
    int paarY = -1;  // the top of a left-half row, for the right half beside it
    std::map<std::wstring, int> anfang;  // where each row began
    for (const ArgRow& row : beschreibung.Zeilen) {
        const wchar_t* eltern = t.Text(row.Seite.empty() ? L"ScrollBox" : row.Seite);
        int& zeileY = y[eltern];
        // A row placed where another stands goes back to that row's top; what follows comes after
        // the lower of the two.
        int danach = -1;
        if (const auto platz = anfang.find(row.AnStelleVon); !row.AnStelleVon.empty() && platz != anfang.end()) {
            danach = zeileY;
            zeileY = platz->second;
        }
        anfang[row.Name] = zeileY;
        const wchar_t* name = t.Text(row.Name);
        const int breite = row.Breite ? row.Breite : 260;
        if (row.Spalte && IstListe(row)) {
            // Two columns: the caption above its box.
            const int oben = row.Spalte == 2 && paarY >= 0 ? paarY : zeileY;
            const int x = row.Spalte == 2 ? kSpalteRechts : 12;
            paarY = row.Spalte == 1 ? oben : -1;
            t.zeilen.push_back({Kind::Label,
                                t.Text(LabelVon(row)),
                                {x, oben, kSpaltenBreite, 16},
                                t.Text(row.Beschriftung),
                                ui::AnchorTopLeft,
                                eltern});
            t.zeilen.push_back({row.Art == Steuerung::Auswahlliste ? Kind::PickList : Kind::ComboBox,
                                name,
                                {x, oben + 18, kSpaltenBreite, 240},
                                L"",
                                ui::AnchorTopLeft,
                                eltern});
            zeileY = std::max(zeileY, oben + 48);
            continue;
        }
        paarY = -1;
        if (row.Neben && row.Art != Steuerung::Optionen) {
            const int x = letzteRechts + 4;
            const bool liste = IstListe(row);
            const Kind k = row.Art == Steuerung::Knopf || row.Art == Steuerung::Schalter ? Kind::Button
                           : row.Art == Steuerung::Haken                                 ? Kind::CheckBox
                           : row.Art == Steuerung::Auswahlliste                          ? Kind::PickList
                           : row.Art == Steuerung::Kombibox                              ? Kind::ComboBox
                           : row.Art == Steuerung::Eingabe                               ? Kind::Edit
                                                                                         : Kind::Label;
            t.zeilen.push_back({k,
                                name,
                                {x, letztesY, breite, liste ? 240 : 23},
                                liste ? L"" : t.Text(row.Beschriftung),
                                ui::AnchorTopLeft,
                                eltern});
            letzteRechts = x + breite;
            continue;
        }
        if (HatLabel(row)) {
            const bool lang = row.Beschriftung.size() > 26;
            t.zeilen.push_back({Kind::Label,
                                t.Text(LabelVon(row)),
                                {12, zeileY + 3, lang ? 580 : kLabelBreite, 16},
                                t.Text(row.Beschriftung),
                                ui::AnchorTopLeft,
                                eltern});
            if (lang) zeileY += 20;
        }
        const int x = HatLabel(row) ? kFeldX : 12;
        switch (row.Art) {
            case Steuerung::Auswahlliste:
            case Steuerung::Kombibox:
            case Steuerung::Eingabe:
            case Steuerung::CodeLabel: {
                // One line high; a list's height is that of its drop-down.
                const Kind k = row.Art == Steuerung::Auswahlliste ? Kind::PickList
                               : row.Art == Steuerung::Kombibox   ? Kind::ComboBox
                               : row.Art == Steuerung::Eingabe    ? Kind::Edit
                                                                  : Kind::Label;
                t.zeilen.push_back(
                    {k, name, {x, zeileY, breite, IstListe(row) ? 240 : 22}, L"", ui::AnchorTopLeft, eltern});
                letzteRechts = x + breite;
                letztesY = zeileY;
                zeileY += 28;
                break;
            }
            case Steuerung::Memo: {
                const int hoehe = row.Hoehe ? row.Hoehe : 120;
                t.zeilen.push_back({Kind::Memo,
                                    name,
                                    {x, zeileY, breite, hoehe},
                                    L"",
                                    ui::AnchorTopLeft,
                                    eltern,
                                    WS_HSCROLL | ES_AUTOHSCROLL});
                zeileY += hoehe + 8;
                break;
            }
            case Steuerung::Haken:
                t.zeilen.push_back({Kind::CheckBox,
                                    name,
                                    {12, zeileY, row.Breite ? breite : 400, 20},
                                    t.Text(row.Beschriftung),
                                    ui::AnchorTopLeft,
                                    eltern});
                // A box beside it (a date bound) stands on its line.
                letzteRechts = 12 + (row.Breite ? breite : 400);
                letztesY = zeileY;
                zeileY += 24;
                break;
            case Steuerung::Optionen:
                // Side by side when the row says so, else one below the other.
                for (size_t i = 0; i < row.Optionen.size(); ++i) {
                    const int optX = row.Neben ? 12 + static_cast<int>(i) * 140 : 12;
                    t.zeilen.push_back({Kind::RadioButton,
                                        t.Text(row.Optionen[i].Name),
                                        {optX, zeileY, row.Neben ? 136 : 240, 20},
                                        t.Text(row.Optionen[i].Beschriftung),
                                        ui::AnchorTopLeft,
                                        eltern,
                                        i == 0 ? static_cast<DWORD>(WS_GROUP) : 0u});
                    if (!row.Neben || i + 1 == row.Optionen.size()) zeileY += 24;
                }
                break;
            case Steuerung::Fest: {
                // About six pixels a character: a long caption wraps over as many lines as it needs.
                const int zeilen = static_cast<int>((row.Beschriftung.size() * 6 + static_cast<size_t>(breite) - 1) /
                                                    static_cast<size_t>(breite));
                const int hoehe = zeilen <= 1 ? 18 : 16 * zeilen;
                t.zeilen.push_back({Kind::Label,
                                    name,
                                    {12, zeileY, breite, hoehe},
                                    t.Text(row.Beschriftung),
                                    ui::AnchorTopLeft,
                                    eltern});
                zeileY += hoehe + 6;
                break;
            }
            case Steuerung::Knopf:
            case Steuerung::Schalter:
                t.zeilen.push_back(
                    {Kind::Button, name, {x, zeileY, breite, 23}, t.Text(row.Beschriftung), ui::AnchorTopLeft, eltern});
                letzteRechts = x + breite;
                letztesY = zeileY;
                zeileY += 28;
                break;
        }
        if (danach >= 0) zeileY = std::max(zeileY, danach);
    }
    // A page control grows to hold its fullest page.
    for (const Seitensteuerung& s : beschreibung.Seitensteuerungen) {
        int hoehe = 260;
        for (const auto& seite : s.Seiten) hoehe = std::max(hoehe, y[seite.first] + 36);
        for (ui::ControlSpec& control : t.zeilen)
            if (control.name == s.Name) control.bounds.h = hoehe;
    }
    return t;
}

ui::FormStyle PanelStil() {
    ui::FormStyle s;
    s.clientWidth = kBreite;
    s.clientHeight = kHoehe;
    s.style = WS_CHILD | WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
    s.exStyle = WS_EX_CONTROLPARENT;
    return s;
}

// Memo text with CRLF line breaks, as the edit control wants them.
std::wstring MitCrLf(const std::wstring& text) {
    std::wstring aus;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == L'\n' && (i == 0 || text[i - 1] != L'\r')) aus += L'\r';
        aus += text[i];
    }
    return aus;
}

// Moves a child only when it is not already there: a panel opened again keeps its place, and
// moving it anyway would repaint it. What a move uncovers is erased with the next paint, not at
// once for every move.
void Platzieren(HWND h, int x, int y, int breite, int hoehe) {
    if (!h) return;
    RECT r{};
    GetWindowRect(h, &r);
    MapWindowPoints(nullptr, GetParent(h), reinterpret_cast<POINT*>(&r), 2);
    if (r.left != x || r.top != y || r.right - r.left != breite || r.bottom - r.top != hoehe)
        SetWindowPos(h, nullptr, x, y, breite, hoehe, SWP_NOZORDER | SWP_NOACTIVATE | SWP_DEFERERASE);
}

// The comment memo: its own menu instead of the control's, and Ctrl+A selects everything.
LRESULT MemoProc(const ui::ProcMessage& m) {
    auto* panel = static_cast<PanelFrame*>(m.data);
    if (m.msg == WM_CONTEXTMENU && panel && panel->MemoMenue()) {
        SetFocus(m.hwnd);
        POINT p{GET_X_LPARAM(m.lp), GET_Y_LPARAM(m.lp)};
        if (p.x == -1 && p.y == -1) {
            p = {8, 8};
            ClientToScreen(m.hwnd, &p);
        }
        panel->MemoMenue()->ShowAt(m.hwnd, p);
        return 0;
    }
    if (m.msg == WM_CHAR && m.wp == 1 && panel) {
        panel->itemAllesAuswaehlenClick();
        return 0;
    }
    return m.CallNext();
}

}  // namespace

const std::vector<ui::ControlSpec>& PanelSteuerungen(const PanelBeschreibung& beschreibung) {
    return TabelleFuer(beschreibung).zeilen;
}

PanelFrame::PanelFrame(const PanelBeschreibung& beschreibung, PanelHost& host)
    : Form(beschreibung.Klasse.c_str(), L"", PanelStil(), TabelleFuer(beschreibung).zeilen),
      beschreibung_(beschreibung),
      host_(host) {}

PanelFrame::~PanelFrame() {
    // The bars are children of the panel: they go before it.
    unten_.reset();
    oben_.reset();
}

bool PanelFrame::Oeffnen(HWND parent) {
    freigegeben_ = false;
    if (!Handle()) {
        // Made at the size Einpassen gives it, with its bars in place: each is laid out once.
        RECT r{};
        GetClientRect(parent, &r);
        if (!Create(parent, &r)) return false;
        oben_ = std::make_unique<TframeBefehlsDetailsMenueOben>();
        const RECT obenPlatz{0, 0, r.right, TframeBefehlsDetailsMenueOben::kHoehe};
        if (oben_->Create(Handle(), &obenPlatz)) {
            oben_->SetText(L"lablBezeichnung", beschreibung_.Titel);
            ShowWindow(oben_->Handle(), SW_SHOWNA);
        }
        // The bottom bar comes with the panel while it is still hidden, so that the panel is laid
        // out and drawn once with both bars; SetUp wires it.
        UntenMachen();
    } else if (GetParent(Handle()) != parent) {
        SetParent(Handle(), parent);
    }
    return true;
}

void PanelFrame::TastenFilterSetzen(const ArgRow& row) {
    if (row.Tasten == Tastensatz::Alle && !beschreibung_.TastenFuer) return;
    HWND h = Control(row.Name);
    if (!h) return;
    HWND feld = IstListe(row) ? ui::ComboEditField(h) : h;
    if (IstListe(row) && !feld) return;  // a pick list takes no typed text
    const ArgRow* r = &row;
    ui::SetKeyFilter(feld, [this, r](wchar_t c) {
        // The set may follow the state (a mode chosen by radio buttons).
        const Tastensatz satz = beschreibung_.TastenFuer ? TastensatzFuer(beschreibung_, *r, Zustand()) : r->Tasten;
        return TasteErlaubt(satz, c, host_.StrgTasteGedrueckt(), r->StrgFrei);
    });
}

void PanelFrame::FormCreate() {
    for (const ArgRow& row : beschreibung_.Zeilen) TastenFilterSetzen(row);
    for (const ArgRow& row : beschreibung_.Zeilen) {
        if (IstListe(row)) SendMessageW(Control(row.Name), CB_SETMINVISIBLE, 25, 0);
        if (row.DreiStufen) SendMessageW(Control(row.Name), BM_SETSTYLE, BS_AUTO3STATE, FALSE);
    }
    if (beschreibung_.Kommentar) {
        memoMenue_ = std::make_unique<ui::PopupMenu>();
        memoMenue_->Add(
            L"itemAusschneiden", L"Ausschneiden", [this] { itemAusschneidenClick(); }, 'X', ui::ModCtrl);
        memoMenue_->Add(
            L"itemKopieren", L"Kopieren", [this] { itemKopierenClick(); }, 'C', ui::ModCtrl);
        memoMenue_->Add(
            L"itemEinfuegen", L"Einf\u00FCgen", [this] { itemEinfuegenClick(); }, 'V', ui::ModCtrl);
        memoMenue_->Add(
            L"itemAllesAuswaehlen", L"Alles ausw\u00E4hlen", [this] { itemAllesAuswaehlenClick(); }, 'A', ui::ModCtrl);
        if (HWND memo = Control(L"memoKommentar")) ui::ReplaceProc(memo, MemoProc, this);
    }
}

void PanelFrame::itemAusschneidenClick() { SendMessageW(Control(L"memoKommentar"), WM_CUT, 0, 0); }

void PanelFrame::itemKopierenClick() { SendMessageW(Control(L"memoKommentar"), WM_COPY, 0, 0); }

void PanelFrame::itemEinfuegenClick() { SendMessageW(Control(L"memoKommentar"), WM_PASTE, 0, 0); }

void PanelFrame::itemAllesAuswaehlenClick() { SendMessageW(Control(L"memoKommentar"), EM_SETSEL, 0, -1); }

void PanelFrame::Zuruecksetzen() { Zeigen(nullptr, -1); }

void PanelFrame::ZeileErwarten() {
    zusatz_ = {};
    variante_.clear();
}

bool PanelFrame::UntenMachen() {
    if (!unten_) {
        unten_ = std::make_unique<TframeBefehlsDetailsMenueUnten>();
        RECT r{};
        GetClientRect(Handle(), &r);
        const RECT untenPlatz{0, r.bottom - TframeBefehlsDetailsMenueUnten::kHoehe, r.right, r.bottom};
        if (!unten_->Create(Handle(), &untenPlatz)) return false;
        if (beschreibung_.KnoepfeVerborgen) unten_->NurAnzeigen();
        ShowWindow(unten_->Handle(), SW_SHOWNA);
        Anordnen();
    }
    return unten_->Handle() != nullptr;
}

void PanelFrame::SetUp() {
    if (!UntenMachen()) return;
    unten_->Einstellungen = &host_.Einstellungen();
    if (beschreibung_.KnoepfeVerborgen) {
        unten_->EinfuegenKlick = nullptr;
        unten_->ErsetzenKlick = nullptr;
        unten_->AlleMarkierenKlick = nullptr;
        unten_->NurAnzeigen();
    } else {
        unten_->EinfuegenKlick = [this] { frameBefehlsDetailsMenueUntenbutnEinfuegenClick(); };
        unten_->ErsetzenKlick = [this] { frameBefehlsDetailsMenueUntenbutnErsetzenClick(); };
        unten_->AlleMarkierenKlick = [this] { butnAlleMarkierenClick(); };
    }
    unten_->AusEinstellungen();
    Anordnen();
    // Lists that are not refilled when they drop down get their entries here, once per opening.
    if (beschreibung_.ListenBeimEinrichten) {
        fuellt_ = true;
        ListenAuffrischen();
        fuellt_ = false;
    }
}

void PanelFrame::Fill(const common::TStringArray& argumente, int zeile) { Zeigen(&argumente, zeile); }

void PanelFrame::Zeigen(const common::TStringArray* argumente, int zeile) {
    ZeileErwarten();
    // What the controls are to show, made whole before any is touched: the presets, and over them
    // the line's values.
    PanelState st = Anfangszustand(beschreibung_);
    if (argumente) {
        if (beschreibung_.Kommentar) {
            // One line asked of the host, not a copy of the whole text.
            if (zeile >= 0) KommentarLesen(host_.MakroZeile(zeile), zeile, host_, st);
        } else {
            ZeileLesen(beschreibung_, *argumente, host_, st);
        }
        VorDemSetzen(st, *argumente);
    }
    ZustandSetzen(st);
    if (argumente) NachFuellen(*argumente);
    // Shown anew, it shows its first controls, wherever it was scrolled to before.
    ui::ScrollBoxAnfang(Control(L"ScrollBox"));
}

void PanelFrame::SetVariant(const std::wstring& name) {
    variante_ = name;
    for (const ArgRow& row : beschreibung_.Zeilen) {
        bool passt = false;
        for (const Option& o : row.Optionen) passt = passt || (!o.Variante.empty() && o.Variante == name);
        if (!passt) continue;
        // As if the user had clicked it: its handler shows, hides and empties what it governs; a
        // mode that a read line already set keeps the values read.
        std::wstring neu;
        for (const Option& o : row.Optionen)
            if (o.Variante == name && !Checked(o.Name)) neu = o.Name;
        for (const Option& o : row.Optionen) SetChecked(o.Name, o.Variante == name);
        if (!neu.empty()) Geaendert(neu);
    }
    if (unten_) unten_->AusEinstellungen();
    AnsichtAktualisieren();
    if (Handle()) BringWindowToTop(Handle());
}

void PanelFrame::Einpassen() {
    HWND parent = Handle() ? GetParent(Handle()) : nullptr;
    if (!parent) return;
    RECT r{};
    GetClientRect(parent, &r);
    Platzieren(Handle(), 0, 0, r.right, r.bottom);
    Anordnen();
    // Shown without erasing at once: the panel is drawn once, with the values Fill sets next.
    if (!IsWindowVisible(Handle()))
        SetWindowPos(Handle(), nullptr, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW | SWP_DEFERERASE);
}

void PanelFrame::Anordnen() {
    if (!Handle()) return;
    RECT r{};
    GetClientRect(Handle(), &r);
    const int oben = TframeBefehlsDetailsMenueOben::kHoehe;
    const int unten = unten_ ? TframeBefehlsDetailsMenueUnten::kHoehe : 0;
    if (oben_) Platzieren(oben_->Handle(), 0, 0, r.right, oben);
    if (unten_) Platzieren(unten_->Handle(), 0, r.bottom - unten, r.right, unten);
    Platzieren(Control(L"ScrollBox"), 0, oben, r.right, std::max(0, static_cast<int>(r.bottom) - oben - unten));
}

void PanelFrame::Freigeben() {
    if (!Handle()) return;
    freigegeben_ = true;
    PostMessageW(Handle(), kAusblenden, 0, 0);
}

bool PanelFrame::Ausblenden() {
    freigegeben_ = false;
    if (!Handle()) return false;
    // Holding the focus, it is hidden the usual way, which sees to the focus.
    HWND fokus = GetFocus();
    if (fokus && (fokus == Handle() || IsChild(Handle(), fokus))) {
        ShowWindow(Handle(), SW_HIDE);
        return false;
    }
    return SetWindowPos(Handle(), nullptr, 0, 0, 0, 0,
                        SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_HIDEWINDOW | SWP_DEFERERASE) !=
           FALSE;
}

bool PanelFrame::BalkenGezeichnet() const {
    if (!oben_ || !unten_) return false;
    const ui::Form* beide[] = {oben_.get(), unten_.get()};
    for (const ui::Form* balken : beide) {
        std::vector<HWND> fenster = balken->Controls();
        fenster.push_back(balken->Handle());
        if (!ui::DrawnWhole(fenster)) return false;
    }
    return true;
}

void PanelFrame::BalkenUebernehmen(const PanelFrame& vorher) {
    const auto uebernehmen = [](const ui::Form* neu, const ui::Form* alt) {
        if (neu && alt) ui::TakeOverDrawing(neu->Handle(), neu->Controls(), alt->Handle(), alt->Controls());
    };
    uebernehmen(oben_.get(), vorher.oben_.get());
    uebernehmen(unten_.get(), vorher.unten_.get());
}

bool PanelFrame::HandleMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
    (void)wp, (void)lp;
    if (msg == kAusblenden) {
        if (freigegeben_) Ausblenden();
        result = 0;
        return true;
    }
    if (msg == WM_SIZE) {
        Anordnen();
        result = 0;
        return true;
    }
    return false;
}

PanelState PanelFrame::Zustand() const {
    PanelState st(beschreibung_.Namen());
    st.Zusatz = zusatz_.Zusatz;
    for (const ArgRow& row : beschreibung_.Zeilen) WertLesen(row, st);
    for (const Seitensteuerung& s : beschreibung_.Seitensteuerungen) {
        const int seite = ActivePage(s.Name);
        if (seite >= 0 && seite < static_cast<int>(s.Seiten.size()))
            st.Setzen(s.Name, s.Seiten[static_cast<size_t>(seite)].first);
    }
    return st;
}

void PanelFrame::WertLesen(const ArgRow& row, PanelState& st) const {
    HWND h = Control(row.Name);
    switch (row.Art) {
        case Steuerung::Auswahlliste:
        case Steuerung::Kombibox:
            // A box may change its kind with the panel's mode.
            if (ui::IsPickList(h))
                st.Setzen(row.Name, ui::ComboText(h));
            else
                st.Setzen(row.Name, row.Name == geaendert_ ? ui::ComboSelectedItem(h) : Text(row.Name));
            break;
        case Steuerung::Eingabe:
        case Steuerung::Memo:
        case Steuerung::CodeLabel:
        case Steuerung::Schalter: st.Setzen(row.Name, Text(row.Name)); break;
        case Steuerung::Haken: {
            const LRESULT c = SendMessageW(h, BM_GETCHECK, 0, 0);
            st.Setzen(row.Name, c == BST_CHECKED ? L"1" : c == BST_INDETERMINATE && row.DreiStufen ? L"2" : L"");
            break;
        }
        case Steuerung::Optionen:
            for (const Option& o : row.Optionen) st.Haken(o.Name, Checked(o.Name));
            break;
        case Steuerung::Fest:
        case Steuerung::Knopf: break;
    }
}

// Only what differs is set: a panel opened again repaints just the controls whose values change.
void PanelFrame::TextSetzen(const std::wstring& name, const std::wstring& text) {
    if (Text(name) == text) return;
    // A shown edit field draws itself at once for every new text, which takes long on some systems.
    // It takes the text while marked hidden and is drawn once with the window afterwards. Only the
    // style bit changes: no show or hide, so focus and activation stay where they are, and a new
    // text puts caret, selection and scroll position at its start as always.
    HWND h = Control(name);
    const LONG_PTR stil = h ? GetWindowLongPtrW(h, GWL_STYLE) : 0;
    const bool sichtbar = (stil & WS_VISIBLE) != 0;
    if (sichtbar) SetWindowLongPtrW(h, GWL_STYLE, stil & ~static_cast<LONG_PTR>(WS_VISIBLE));
    SetText(name, text);
    if (sichtbar) {
        SetWindowLongPtrW(h, GWL_STYLE, GetWindowLongPtrW(h, GWL_STYLE) | WS_VISIBLE);
        RedrawWindow(h, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME);
    }
}

void PanelFrame::HakenSetzen(const std::wstring& name, bool an) {
    if (Checked(name) != an) SetChecked(name, an);
}

void PanelFrame::ZustandSetzen(const PanelState& state) {
    fuellt_ = true;
    zusatz_.Zusatz = state.Zusatz;
    ListenartAnpassen(state);
    for (const ArgRow& row : beschreibung_.Zeilen) WertSetzen(row, state);
    for (const Seitensteuerung& s : beschreibung_.Seitensteuerungen)
        for (size_t i = 0; i < s.Seiten.size(); ++i)
            if (s.Seiten[i].first == state.Wert(s.Name) && ActivePage(s.Name) != static_cast<int>(i))
                SelectPage(s.Name, static_cast<int>(i));
    // Lists that are not refilled on drop-down get their entries now, with the values just set.
    if (beschreibung_.ListenBeimEinrichten) ListenAuffrischen();
    fuellt_ = false;
    AnsichtAktualisieren();
}

bool PanelFrame::ListenartAnpassen(const PanelState& state) {
    bool neuGemacht = false;
    if (!beschreibung_.Listenart) return neuGemacht;
    for (const auto& [name, auswahl] : beschreibung_.Listenart(state)) {
        HWND h = Control(name);
        const ArgRow* row = beschreibung_.Zeile(name);
        if (!h || !row || ui::IsPickList(h) == auswahl) continue;
        HWND neu = RecreateAs(name, auswahl ? Kind::PickList : Kind::ComboBox);
        if (!neu) continue;
        neuGemacht = true;
        SendMessageW(neu, CB_SETMINVISIBLE, 25, 0);
        TastenFilterSetzen(*row);
        // The new box shows the value the old one held.
        WertSetzen(*row, state);
    }
    return neuGemacht;
}

// Only what differs is set, as in ZustandSetzen; no change handler runs meanwhile.
void PanelFrame::ZustandAendern(const PanelState& alt, const PanelState& neu) {
    fuellt_ = true;
    zusatz_.Zusatz = neu.Zusatz;
    ListenartAnpassen(neu);
    for (const ArgRow& row : beschreibung_.Zeilen) {
        bool anders = alt.Wert(row.Name) != neu.Wert(row.Name);
        for (const Option& o : row.Optionen) anders = anders || alt.Gehakt(o.Name) != neu.Gehakt(o.Name);
        if (anders) WertSetzen(row, neu);
    }
    fuellt_ = false;
    AnsichtAktualisieren();
}

void PanelFrame::WertSetzen(const ArgRow& row, const PanelState& state) {
    HWND h = Control(row.Name);
    const std::wstring& wert = state.Wert(row.Name);
    Steuerung art = row.Art;
    if (IstListe(row) && h) art = ui::IsPickList(h) ? Steuerung::Auswahlliste : Steuerung::Kombibox;
    {
        switch (art) {
            // The lists are filled when they drop down; until then a pick list holds only its choice.
            case Steuerung::Auswahlliste: {
                if (beschreibung_.ListenBeimEinrichten) {
                    // The list keeps the entries of the set-up; a value it does not offer is added.
                    if (wert.empty()) {
                        if (SendMessageW(h, CB_GETCURSEL, 0, 0) != CB_ERR) SendMessageW(h, CB_SETCURSEL, WPARAM(-1), 0);
                    } else if (ui::ComboText(h) != wert && ui::ComboSelectExact(h, wert) < 0) {
                        SendMessageW(h, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(wert.c_str()));
                        ui::ComboSelectExact(h, wert);
                    }
                    break;
                }
                const LRESULT anzahl = SendMessageW(h, CB_GETCOUNT, 0, 0);
                const LRESULT gewaehlt = SendMessageW(h, CB_GETCURSEL, 0, 0);
                if (wert.empty()) {
                    if (anzahl != 0 || gewaehlt != CB_ERR) SendMessageW(h, CB_RESETCONTENT, 0, 0);
                } else if (anzahl != 1 || gewaehlt != 0 || ui::ComboText(h) != wert) {
                    ui::ComboSetItems(h, {wert});
                    ui::ComboSelectExact(h, wert);
                }
                break;
            }
            case Steuerung::Kombibox:
                // Emptying the list empties the edit field too.
                if (!beschreibung_.ListenBeimEinrichten && SendMessageW(h, CB_GETCOUNT, 0, 0) != 0)
                    SendMessageW(h, CB_RESETCONTENT, 0, 0);
                TextSetzen(row.Name, wert);
                break;
            case Steuerung::Eingabe:
            case Steuerung::CodeLabel:
            case Steuerung::Schalter: TextSetzen(row.Name, wert); break;
            case Steuerung::Memo: TextSetzen(row.Name, MitCrLf(wert)); break;
            case Steuerung::Haken: {
                const WPARAM c = wert == L"1"                     ? BST_CHECKED
                                 : wert == L"2" && row.DreiStufen ? BST_INDETERMINATE
                                                                  : BST_UNCHECKED;
                if (static_cast<WPARAM>(SendMessageW(h, BM_GETCHECK, 0, 0)) != c) SendMessageW(h, BM_SETCHECK, c, 0);
                break;
            }
            case Steuerung::Optionen:
                for (const Option& o : row.Optionen) HakenSetzen(o.Name, state.Gehakt(o.Name));
                break;
            case Steuerung::Fest:
            case Steuerung::Knopf: break;
        }
    }
}

void PanelFrame::Geaendert(const std::wstring& name, bool gewaehlt) {
    if (!beschreibung_.Geaendert && !(gewaehlt && beschreibung_.Gewaehlt)) return;
    const PanelState alt = Zustand();
    PanelState neu = alt;
    if (gewaehlt)
        Waehlen(beschreibung_, name, neu, host_);
    else
        Aendern(beschreibung_, name, neu, host_);
    ZustandAendern(alt, neu);
}

bool PanelFrame::TasteErfassen(const std::wstring& name, int code) {
    if (!Handle() || !IstTastenPanel(beschreibung_.Klasse)) return false;
    HWND feld = ui::ComboEditField(Control(L"cmbxTaste"));
    if (!feld || GetFocus() != feld) return false;
    const PanelState alt = Zustand();
    PanelState neu = alt;
    TasteErfasst(neu, name, code);
    ZustandAendern(alt, neu);
    return true;
}

void PanelFrame::AnsichtAktualisieren() {
    // The controls are read once; again only when a box was made anew for its kind.
    PanelState st = Zustand();
    if (beschreibung_.Listenart && ListenartAnpassen(st)) st = Zustand();
    for (const auto& [name, sichtbar] : SichtbarkeitFuer(beschreibung_, st))
        if (Control(name) && IsShown(name) != sichtbar) SetVisible(name, sichtbar);
    for (const auto& [name, text] : BeschriftungenFuer(beschreibung_, st))
        if (Control(name) && Text(name) != text) SetText(name, text);
    for (const auto& [name, an] : FreigabeFuer(beschreibung_, st))
        if (HWND h = Control(name); h && (IsWindowEnabled(h) != FALSE) != an) EnableWindow(h, an);
    // The panel made every child of its scroll box: they are known without asking the window system.
    HWND box = Control(L"ScrollBox");
    ui::UpdateScrollBox(box, ControlsIn(box));
}

void PanelFrame::ListeAuffrischen(const std::wstring& name) {
    HWND h = Control(name);
    if (!h) return;
    ui::ComboSetItems(h, ListeFuellen(beschreibung_, name, Zustand(), host_));
}

void PanelFrame::ListenAuffrischen() {
    // One read of the controls; a refilled box is read again for the lists after it.
    PanelState st = Zustand();
    for (const ArgRow& row : beschreibung_.Zeilen) {
        if (!IstListe(row)) continue;
        HWND h = Control(row.Name);
        if (!h) continue;
        ui::ComboSetItems(h, ListeFuellen(beschreibung_, row.Name, st, host_));
        WertLesen(row, st);
    }
}

void PanelFrame::ControlCommand(const std::wstring& name, int code) {
    if (fuellt_) return;
    const ArgRow* row = beschreibung_.Zeile(name);
    if (row && IstListe(*row)) {
        if (code == CBN_DROPDOWN) {
            if (!beschreibung_.ListenBeimEinrichten) ListeAuffrischen(name);
        } else if (code == CBN_SELCHANGE) {
            geaendert_ = name;
            AnsichtAktualisieren();
            Geaendert(name, true);
            geaendert_.clear();
        } else if (code == CBN_EDITCHANGE) {
            // The user typed: the panel's change handler (a key box forgets its captured code).
            AnsichtAktualisieren();
            Geaendert(name);
        }
        return;
    }
    if (name == L"butnDatei" && code == BN_CLICKED) {
        butnDateiClick();
        return;
    }
    if (code == BN_CLICKED) Geaendert(name);
    if (code == BN_CLICKED || code == static_cast<int>(TCN_SELCHANGE)) AnsichtAktualisieren();
}

void PanelFrame::Ausfuehren(bool einfuegen) {
    const bool anAuswahl = unten_ ? unten_->Checked(L"rbtnAuswahl") : host_.Einstellungen().EinfuegenAnAuswahl;
    const bool timeCode = unten_ ? unten_->Checked(L"chbxTimeCode") : host_.Einstellungen().TimeCodeBehalten;
    const PanelState st = Zustand();
    const BauErgebnis e = beschreibung_.Kommentar
                              ? KommentarErstellen(st, host_, einfuegen)
                              : BefehlErstellen(beschreibung_, st, BauKontext{host_, einfuegen, anAuswahl});
    if (!e.Ok) {
        if (!e.Meldungen.empty()) host_.FehlerAnzeigen(e.Meldungen);
        return;
    }
    if (beschreibung_.VorDemEinfuegen && !beschreibung_.VorDemEinfuegen(st, host_)) return;
    // The host may replace this panel in answer (by a posted message): nothing of it is used after.
    if (beschreibung_.Kommentar) {
        if (einfuegen)
            host_.BefehlEinfuegen(e.Text, anAuswahl, timeCode, e.BlockVariante);
        else
            host_.BefehlErsetzen(e.Text, anAuswahl, timeCode, e.BlockVariante);
        host_.EditorAktualisieren();
    } else {
        PanelHost& host = host_;
        ZeileEinsetzen(beschreibung_, e, st, host, einfuegen, anAuswahl, timeCode);
    }
}

void PanelFrame::frameBefehlsDetailsMenueUntenbutnEinfuegenClick() { Ausfuehren(true); }

void PanelFrame::frameBefehlsDetailsMenueUntenbutnErsetzenClick() { Ausfuehren(false); }

void PanelFrame::butnAlleMarkierenClick() {
    PanelEinstellungen& e = host_.Einstellungen();
    const HervorhebenPlan plan = HervorhebenUmschalten(e.AktuellerBefehl, e.HervorgehobeneBefehle, host_.MakroZeilen());
    if (!plan.Wirksam) return;
    e.HervorgehobeneBefehle = plan.HervorgehobeneBefehle;
    host_.ZeilenAendern(plan.Geaendert);
    host_.EditorAktualisieren();
}

void PanelFrame::butnDateiClick() {
    if (const auto pfad = host_.DateiWaehlen(L"Variable zuweisen")) SetText(L"cmbxDatei", *pfad);
}

}  // namespace tx::panels
