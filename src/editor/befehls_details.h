#pragma once
// The command-details loader: from a line of the macro text or a palette caption to the command's
// panel in the details area. The panels themselves come from the panel framework; the loader sees
// them through PanelBereich, which the window fills and tests replace with a stand-in.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "common/notation.h"
#include "panels/beschreibung/panel_einstellungen.h"

namespace tx::memo {
class TQuellCustomMemo;
}

namespace tx::editor {

// The details area as the loader uses it.
class PanelBereich {
public:
    virtual ~PanelBereich() = default;
    // Whether the framework can make a panel of the class for the command (asked before anything is
    // freed).
    virtual bool HatPanel(const std::wstring& klasse, const std::wstring& befehl) = 0;
    // Makes the panel of the class for the command in the details area with its bottom bar wired and
    // set from the settings; false when none could be made.
    virtual bool Erstellen(const std::wstring& klasse, const std::wstring& befehl) = 0;
    // The same for a panel that Fuellen fills next: it keeps what it shows until Fuellen sets the
    // values that differ from the line's.
    virtual bool ErstellenFuerZeile(const std::wstring& klasse, const std::wstring& befehl) {
        return Erstellen(klasse, befehl);
    }
    // Takes the shown panel out of use.
    virtual void Freigeben() = 0;
    virtual void Fuellen(const common::TStringArray& argumente, int zeile) = 0;
    // Checks the mode radio button of a variant name.
    virtual void VarianteSetzen(const std::wstring& name) = 0;
    // The edit field inside the shown panel's key box (0: none).
    virtual intptr_t Tastenfeld() = 0;
    // The combo boxes of the shown panel drop down 25 rows.
    virtual void ComboBoxenEinrichten() = 0;
};

// What a loader call is about: the name (palette caption or the line's command, a variant name for a
// variant line), the line index (-1 in palette mode), the arguments and the panel class (empty: none).
struct LaderZiel {
    std::wstring Name;
    int Zeile = -1;
    common::TStringArray Argumente;
    std::wstring Klasse;
};

// A line index as text reads the line (a "begin" or "end" line its block's header); any other text
// is a palette caption, kept as it stands.
LaderZiel LaderZielErmitteln(memo::TQuellCustomMemo& memo, const std::wstring& text);

// The three commands whose panel takes keys into its key box.
bool IstTastenBefehl(const std::wstring& name);

class BefehlsDetailsLader {
public:
    BefehlsDetailsLader(memo::TQuellCustomMemo& memo, PanelBereich& bereich, panels::PanelEinstellungen& e);
    ~BefehlsDetailsLader();

    // Seams the window fills; unset ones are skipped.
    std::function<void(intptr_t fenster)> SperrlisteSenden;
    std::function<void(const std::wstring& name)> ButtonWaehlen;  // the palette's button of the name
    std::function<void()> TimerStarten;                           // the collapse timer
    std::function<void(std::function<void()>)> Posten;            // runs it from the message queue

    // `text`: a line index or a command name (a palette caption).
    void BefehlsDetailsAnzeigen(const std::wstring& text);
    // Shows a variant's panel in the mode of its name (a palette button of a variant group).
    void VarianteAnzeigen(const std::wstring& name);

    // Held while a panel's handler runs: loads asked meanwhile wait until it has returned.
    class HandlerLaeuft {
    public:
        explicit HandlerLaeuft(BefehlsDetailsLader& lader);
        ~HandlerLaeuft();
        HandlerLaeuft(const HandlerLaeuft&) = delete;
        HandlerLaeuft& operator=(const HandlerLaeuft&) = delete;

    private:
        BefehlsDetailsLader& lader_;
    };

    // The class of the panel shown (empty: none).
    const std::wstring& AktuellesPanel() const { return aktuell_; }

private:
    void Laden(const std::wstring& text, const std::wstring& variante);
    void PanelFreigeben();

    memo::TQuellCustomMemo& memo_;
    PanelBereich& bereich_;
    panels::PanelEinstellungen& einstellungen_;
    std::wstring aktuell_;
    intptr_t tastenfeld_ = 0;
    int handlerTiefe_ = 0;
    bool wartet_ = false;
    std::wstring wartendText_, wartendVariante_;
    std::shared_ptr<bool> lebt_ = std::make_shared<bool>(true);
};

}  // namespace tx::editor
