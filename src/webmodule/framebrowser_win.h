#pragma once
// A browser page of the web module, TframeBrowser: a title bar with the page's name, address and
// title, a status bar, and the page view in between. A child window of the main window's panel; the
// page list and the engine page are the main window's.

#include <winsock2.h>
#include <windows.h>

#include <map>
#include <span>
#include <string>
#include <vector>

#include "ui/form_win.h"
#include "webmodule/engine/seitenansicht_win.h"
#include "webmodule/seitenliste.h"
#include "webmodule/web_befehle.h"

namespace tx::webmodule {

class Seite;

class TframeBrowser : public ui::Form {
public:
    explicit TframeBrowser(SeitenId id);
    ~TframeBrowser() override;

    // The control table, for whoever looks for a control by its id.
    static std::span<const ui::ControlSpec> Steuerelemente();

    // Creates the page hidden as a child of `eltern`.
    bool Erzeugen(HWND eltern);
    SeitenId Id() const { return id_; }

    // The engine page shown here; nullptr while the browser does not run.
    Seite* Web() const { return web_; }
    void WebSetzen(Seite* web);
    SeitenAnsicht& Ansicht() { return ansicht_; }

    std::wstring Name() const { return Text(L"lablName"); }
    void NameSetzen(const std::wstring& name);
    // The active page shows its gradients and white labels; the others neither.
    void AktivAnzeigen(bool aktiv);
    bool AktivAngezeigt() const { return aktiv_; }
    // Progress bar and time-out label, shown while the page loads.
    void LadenAnzeigen(bool laedt);
    void Platzieren(const Rechteck& r);
    // Shows or hides the title bar and the status bar; the view takes the rest.
    void LeistenZeigen(bool info, bool status);

    // The page's state; the reply waits for AllesGeladen.
    bool AllesGeladen = true;
    int NavigationsZaehler = 0;
    std::wstring HTMLText;
    std::wstring LinksText;
    std::vector<TElemente> ElementListe;
    int ElementAnzahl = 0;
    int Tag = 0;  // 1 once the page's content was completely loaded
    // Counts the starts of loading of the page's own document; a report of the end of loading that
    // belongs to an earlier one is stale.
    uint32_t LadeNummer = 0;

protected:
    void FormCreate() override;
    bool HandleMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) override;
    HBRUSH ControlColours(const std::wstring& name, HDC dc) override;

private:
    void AnsichtPlatzieren();
    HBRUSH Pinsel(COLORREF farbe);
    // The colour of a gradient panel under the middle of one of its controls.
    COLORREF FarbeUnter(const std::wstring& panel, const std::wstring& control) const;

    SeitenId id_;
    Seite* web_ = nullptr;
    SeitenAnsicht ansicht_;
    bool aktiv_ = false;
    ui::Font nameSchrift_;
    ui::Font urlSchrift_;
    std::map<COLORREF, HBRUSH> pinsel_;
};

}  // namespace tx::webmodule
