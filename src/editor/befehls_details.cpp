/*
 * Turns a line index or a palette caption into the matching command panel in the details area.
 * Laden resolves the target through LaderZielErmitteln, frees the old panel, makes and fills the
 * new one, then reports the name to the palette button, the timer and the settings. Requests that
 * arrive while a HandlerLaeuft is alive are stored and posted when the outermost one ends, so a
 * panel is not replaced under its own running handler.
 */
#include "editor/befehls_details.h"

#include "common/zahlen.h"
#include "editor/befehls_palette.h"
#include "editor/zeilen.h"
#include "memo/model/quell_memo.h"

namespace tx::editor {

namespace {

const wchar_t kTrenner[] = L"\u201A";

}  // namespace

LaderZiel LaderZielErmitteln(memo::TQuellCustomMemo& memo, const std::wstring& text) {
    LaderZiel ziel;
    if (!common::IstGanzzahl(text)) {
        ziel.Name = text;
    } else {
        // std::stoi throws when the digits exceed the range of int; Laden's catch then ends the
        // call with the current panel untouched.
        ziel.Zeile = std::stoi(text);
        if (ziel.Zeile >= 0 && memo.Lines().Valid(ziel.Zeile)) {
            std::wstring zeile = memo.Lines().Get(ziel.Zeile);
            ziel.Name = common::SprachText(BefehlsnameEditorZeile(memo, ziel.Zeile));
            const bool kommentar = ziel.Name == L"Kommentar";
            if (!kommentar && zeile.find(ziel.Name) == std::wstring::npos) {
                // A "begin" or "end" line: its block's header carries the arguments.
                TEditorBlock block;
                BlockErmitteln(memo, ziel.Zeile, block);
                ziel.Zeile = block.BeginZeile - 1;
                if (ziel.Zeile >= 0 && memo.Lines().Valid(ziel.Zeile)) zeile = memo.Lines().Get(ziel.Zeile);
            }
            ziel.Argumente = common::ParameterZerlegen(zeile, kTrenner, !kommentar);
            // The name "Zwischenablage" with the first argument «Laden» becomes
            // "Zwischenablage_Laden", the form the palette buttons use.
            if (IstVariantenName(ziel.Name) && !ziel.Argumente.empty())
                ziel.Name = VarianteAusArgument(ziel.Name, ziel.Argumente.front());
        }
    }
    ziel.Klasse = PanelKlasse(ziel.Name);
    return ziel;
}

bool IstTastenBefehl(const std::wstring& name) {
    const std::wstring n = common::Trimmen(name);
    return n == L"Pause_Tastatur" || n == L"Tastatur_Taste_Senden" || n == L"Tastatur_Taste_Abfragen";
}

BefehlsDetailsLader::BefehlsDetailsLader(memo::TQuellCustomMemo& memo, PanelBereich& bereich,
                                         panels::PanelEinstellungen& e)
    : memo_(memo), bereich_(bereich), einstellungen_(e) {}

BefehlsDetailsLader::~BefehlsDetailsLader() { *lebt_ = false; }

BefehlsDetailsLader::HandlerLaeuft::HandlerLaeuft(BefehlsDetailsLader& lader) : lader_(lader) {
    ++lader_.handlerTiefe_;
}

BefehlsDetailsLader::HandlerLaeuft::~HandlerLaeuft() {
    // Handlers can nest, so the count must be back at zero before a waiting load goes out.
    if (--lader_.handlerTiefe_ > 0 || !lader_.wartet_) return;
    // The load asked during the handler runs once the handler has returned to the message loop.
    lader_.wartet_ = false;
    if (!lader_.Posten) return;
    // The posted call holds a weak reference. The loader owns the shared pointer, so after its
    // destruction the reference has expired and the raw pointer is not used.
    std::weak_ptr<bool> lebt = lader_.lebt_;
    BefehlsDetailsLader* lader = &lader_;
    lader_.Posten([lebt, lader, text = lader_.wartendText_, variante = lader_.wartendVariante_] {
        if (lebt.expired()) return;
        lader->Laden(text, variante);
    });
}

void BefehlsDetailsLader::BefehlsDetailsAnzeigen(const std::wstring& text) { Laden(text, L""); }

void BefehlsDetailsLader::VarianteAnzeigen(const std::wstring& name) { Laden(name, name); }

void BefehlsDetailsLader::PanelFreigeben() {
    if (aktuell_.empty()) return;
    // Forgotten before anything else can fail, so that it is never given up twice.
    aktuell_.clear();
    const intptr_t feld = tastenfeld_;
    tastenfeld_ = 0;
    bereich_.Freigeben();
    // Its key field blocks no key once it is gone.
    if (feld && SperrlisteSenden) SperrlisteSenden(0);
}

void BefehlsDetailsLader::Laden(const std::wstring& text, const std::wstring& variante) {
    if (handlerTiefe_ > 0) {
        // A later request overwrites an earlier one, so at most one load follows the handler.
        wartet_ = true;
        wartendText_ = text;
        wartendVariante_ = variante;
        return;
    }
    std::wstring name;
    try {
        LaderZiel ziel = LaderZielErmitteln(memo_, text);
        name = ziel.Name;
        const std::wstring befehl = common::Trimmen(ziel.Name);
        if (!ziel.Klasse.empty() && bereich_.HatPanel(ziel.Klasse, befehl)) {
            // Reached only when the framework knows the command, so an unknown one leaves the
            // shown panel alone. If creation then fails, aktuell_ stays empty and button, timer
            // and settings are not updated.
            PanelFreigeben();
            if (!(ziel.Zeile >= 0 ? bereich_.ErstellenFuerZeile(ziel.Klasse, befehl)
                                  : bereich_.Erstellen(ziel.Klasse, befehl)))
                return;
            aktuell_ = ziel.Klasse;
            if (IstTastenBefehl(ziel.Name)) {
                tastenfeld_ = bereich_.Tastenfeld();
                if (tastenfeld_ && SperrlisteSenden) SperrlisteSenden(tastenfeld_);
            }
            if (ziel.Zeile >= 0) bereich_.Fuellen(ziel.Argumente, ziel.Zeile);
            if (!variante.empty()) bereich_.VarianteSetzen(variante);
        }
        if (!aktuell_.empty()) bereich_.ComboBoxenEinrichten();
        if (ButtonWaehlen) ButtonWaehlen(name);
        if (TimerStarten) TimerStarten();
        einstellungen_.AktuellerBefehl = name;
    } catch (...) {
        // A failing step ends the call quietly; what was made stays.
    }
}

}  // namespace tx::editor
