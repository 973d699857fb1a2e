/*
 * Opens command panels in a real window and acts as their host, working on lists in memory.
 * Oeffnen frees the shown panel, creates the next and fills it from a line when the index names
 * one; the panel then calls back into the same object through the host methods. Those that change
 * lines, variables or texts write to Log first and then make the change, so a test can check the
 * order of calls as well as their effect. Questions and file choices are answered from Antworten
 * and Datei, which the test fills beforehand. SpaeterOeffnen goes through the message queue, so
 * that the caller's code has returned before its panel is freed.
 */
#include "formpaneltesthost_win.h"

#include <algorithm>

#include "common/deutsch.h"
#include "panels/ablauf/panel_kommentar.h"
#include "panels/rahmen/panel_tabelle.h"
#include "shell/fenster/formfehlermeldung_win.h"

namespace tx::panels {

namespace {

// Lies in the range Windows leaves to applications; another private message sent to this window
// needs a different number.
constexpr UINT kSpaeterOeffnen = WM_APP + 27;

// The parent of the opened panels, which Oeffnen looks up by this name. Its size equals the client
// area in Stil, so the two change together.
const ui::ControlSpec kControls[] = {
    {ui::Kind::Panel, L"panlBefehlsDetails", {0, 0, 680, 380}, L"", ui::AnchorAll},
};

ui::FormStyle Stil() {
    ui::FormStyle s;
    s.clientWidth = 680;
    s.clientHeight = 380;
    s.style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
    return s;
}

std::wstring Flags(bool anAuswahl, bool timeCode) {
    return std::wstring(anAuswahl ? L"Auswahl" : L"Marker") + (timeCode ? L",TimeCode" : L"");
}

}  // namespace

TformPanelTestHost::TformPanelTestHost() : Form(L"TformPanelTestHost", L"Panels", Stil(), kControls) {}

// The body runs before members and base classes are destroyed, so the panels go while their host
// and its window still exist.
TformPanelTestHost::~TformPanelTestHost() { PanelsZerstoeren(); }

PanelFrame* TformPanelTestHost::Oeffnen(const std::wstring& klasse, int zeile, const std::wstring& variante,
                                        const std::wstring& name) {
    const PanelBeschreibung* beschreibung = PanelBeschreibungFuer(klasse, name);
    // Checked before anything is freed: for a class without a panel the shown one stays open and
    // aktuell_ stays valid.
    if (!HatPanel(klasse, name)) return nullptr;
    PanelFreigeben(aktuell_);
    // Any index outside the list opens the panel empty, not just -1: with three lines, 0 to 2 fill
    // it and 3 does not.
    const bool mitZeile = zeile >= 0 && zeile < static_cast<int>(Zeilen.size());
    aktuell_ = mitZeile ? CreatePanelFuerZeile(klasse, *this, Control(L"panlBefehlsDetails"), name)
                        : CreatePanel(klasse, *this, Control(L"panlBefehlsDetails"), name);
    if (!aktuell_) return nullptr;
    aktuell_->SetUp();
    if (mitZeile) aktuell_->Fill(LadeArgumente(aktuell_->Beschreibung(), Zeilen[static_cast<size_t>(zeile)]), zeile);
    // Applied after Fill, so it acts on the state already read from the line.
    if (!variante.empty()) aktuell_->SetVariant(variante);
    // The panel's own description is the last resort, for when the lookup by class and name gave
    // nullptr.
    Werte.AktuellerBefehl = !name.empty()  ? name
                            : beschreibung ? beschreibung->Befehl
                                           : aktuell_->Beschreibung().Befehl;
    return aktuell_;
}

void TformPanelTestHost::SpaeterOeffnen(const std::wstring& klasse, int zeile) {
    // The message carries no data, so the request waits in these members. A second call before the
    // first message is handled replaces it, and both messages then open the later panel.
    spaeterKlasse_ = klasse;
    spaeterZeile_ = zeile;
    PostMessageW(Handle(), kSpaeterOeffnen, 0, 0);
}

bool TformPanelTestHost::HandleMessage(UINT msg, WPARAM, LPARAM, LRESULT& result) {
    if (msg != kSpaeterOeffnen) return false;
    Oeffnen(spaeterKlasse_, spaeterZeile_);
    result = 0;
    return true;
}

bool TformPanelTestHost::IstVariable(const std::wstring& name) const {
    for (const std::wstring& v : VariablenListe)
        if (v == name) return true;
    return false;
}

KommentarBlock TformPanelTestHost::KommentarBlockUm(int zeile) const { return KommentarBlockFinden(Zeilen, zeile); }

void TformPanelTestHost::BefehlEinfuegen(const std::wstring& text, bool anAuswahl, bool timeCode,
                                         const std::wstring& variante) {
    Log.push_back(L"Einfuegen|" + text + L"|" + Flags(anAuswahl, timeCode) + L"|" + variante);
    // Von may equal the number of lines, which appends at the end. With a negative Von or without
    // anAuswahl the call is just logged. Gewaehlt is not moved: after an insert at 2 it still says
    // 2, now the first inserted line.
    if (anAuswahl && Gewaehlt.Von >= 0 && Gewaehlt.Von <= static_cast<int>(Zeilen.size())) {
        int an = Gewaehlt.Von;
        // Splits at CR LF, with `an` advancing so the order is kept. "a\r\nb" gives "a" from 0 to
        // 1, then "b" from 3 to 4, and ends at 6. An empty text inserts one empty line, and a
        // trailing break adds one.
        for (size_t a = 0, b; a <= text.size(); a = b + 2) {
            b = text.find(L"\r\n", a);
            if (b == std::wstring::npos) b = text.size();
            Zeilen.insert(Zeilen.begin() + an++, text.substr(a, b - a));
        }
    }
    // Runs after the insert, so the callback already sees the new lines.
    if (NachEinfuegen) NachEinfuegen();
}

void TformPanelTestHost::BereichEinruecken(int von, int bis) {
    Log.push_back(L"Einruecken|" + std::to_wstring(von) + L"-" + std::to_wstring(bis));
    // The range is cut to the existing lines, while the log keeps the values as passed.
    for (int i = std::max(von, 0); i <= bis && i < static_cast<int>(Zeilen.size()); ++i) {
        std::wstring& z = Zeilen[static_cast<size_t>(i)];
        // A prefix such as "[0000000000]  " is 14 characters long, so the two spaces go between it
        // and the command. Lines without "[" or with no text behind the prefix are indented at the
        // start.
        z.insert(z.size() > 14 && z[0] == L'[' ? 14 : 0, L"  ");
    }
}

void TformPanelTestHost::ZeileAnwaehlen(int zeile) {
    Log.push_back(L"Anwaehlen|" + std::to_wstring(zeile));
    // An index outside the list gives an empty text but is still stored as Von and Bis, which is
    // why BefehlEinfuegen checks the range again.
    Gewaehlt = {zeile >= 0 && zeile < static_cast<int>(Zeilen.size()) ? Zeilen[static_cast<size_t>(zeile)] : L"", 1,
                zeile, zeile};
}

void TformPanelTestHost::BefehlErsetzen(const std::wstring& text, bool anAuswahl, bool timeCode,
                                        const std::wstring& variante) {
    // The line in Zeilen is not replaced; a test reads the new text from the log.
    Log.push_back(L"Ersetzen|" + text + L"|" + Flags(anAuswahl, timeCode) + L"|" + variante);
    if (NachEinfuegen) NachEinfuegen();
}

void TformPanelTestHost::ZeilenAendern(const std::vector<std::pair<int, std::wstring>>& zeilen) {
    Log.push_back(L"ZeilenAendern|" + std::to_wstring(zeilen.size()));
    // Indexes outside the list are skipped, yet the logged number counts them too.
    for (const auto& [i, text] : zeilen)
        if (i >= 0 && i < static_cast<int>(Zeilen.size())) Zeilen[static_cast<size_t>(i)] = text;
}

void TformPanelTestHost::FehlerAnzeigen(const std::vector<std::wstring>& zeilen) {
    shell::FehlerZeigen(L"Editor", zeilen, Handle());
}

std::optional<std::wstring> TformPanelTestHost::DateiWaehlen(const std::wstring& titel) {
    Log.push_back(L"DateiWaehlen|" + titel);
    return Datei;
}

std::optional<std::wstring> TformPanelTestHost::DateiSpeichernWaehlen(const std::wstring& titel) {
    // The same Datei answers opening and saving; the log entry tells which was asked.
    Log.push_back(L"DateiSpeichernWaehlen|" + titel);
    return Datei;
}

PanelAntwort TformPanelTestHost::Fragen(const PanelFrage& frage) {
    Log.push_back(L"Fragen|" + frage.Ueberschrift + L"|" + frage.Text);
    if (Antworten.empty()) return {L"Abbrechen", L""};
    // Copied before pop_front, which destroys the element that front() refers to.
    PanelAntwort a = Antworten.front();
    Antworten.pop_front();
    return a;
}

std::vector<std::wstring> TformPanelTestHost::TextNamen() const {
    std::vector<std::wstring> namen;
    for (const auto& t : Texte) namen.push_back(t.first);
    return namen;
}

bool TformPanelTestHost::TextVorhanden(const std::wstring& name) const {
    for (const auto& t : Texte)
        if (common::GleichOhneGrossKlein(t.first, name)) return true;
    return false;
}

// An unknown name and a text saved without lines both give an empty list; TextVorhanden tells them
// apart.
std::vector<std::wstring> TformPanelTestHost::TextLesen(const std::wstring& name) const {
    for (const auto& t : Texte)
        if (common::GleichOhneGrossKlein(t.first, name)) return t.second;
    return {};
}

void TformPanelTestHost::TextSpeichern(const std::wstring& name, const std::vector<std::wstring>& zeilen) {
    Log.push_back(L"TextSpeichern|" + name);
    for (auto& t : Texte)
        if (common::GleichOhneGrossKlein(t.first, name)) {
            // The stored spelling of the name stays: saving "ABC" over "abc" changes the lines and
            // keeps "abc".
            t.second = zeilen;
            return;
        }
    Texte.emplace_back(name, zeilen);
}

void TformPanelTestHost::VariableRegistrieren(const std::wstring& name) {
    Log.push_back(L"VariableRegistrieren|" + name);
    // Duplicates are not filtered: a name registered twice is listed twice, and VariableEntfernen
    // removes both.
    VariablenListe.push_back(name);
}

void TformPanelTestHost::VariableUmbenennen(const std::wstring& alt, const std::wstring& neu) {
    Log.push_back(L"VariableUmbenennen|" + alt + L"|" + neu);
    // Renames in the list alone; lines in Zeilen that use the old name keep it.
    for (auto& v : VariablenListe)
        if (v == alt) v = neu;
}

void TformPanelTestHost::VariableEntfernen(const std::wstring& name) {
    Log.push_back(L"VariableEntfernen|" + name);
    std::erase(VariablenListe, name);
}

void TformPanelTestHost::Gespeichert(bool gespeichert) { Log.push_back(gespeichert ? L"Gespeichert" : L"Geaendert"); }

}  // namespace tx::panels
