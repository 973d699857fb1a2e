#include "shell/start/editorfenster_win.h"

#include "common/notation.h"
#include "designer/designer_dialoge_win.h"
#include "designer/designer_host.h"
#include "designer/designer_win.h"
#include "editor/win32/formeditor_win.h"
#include "interpreter/kern/prg.h"
#include "interpreter/kern/wiedergabe.h"
#include "panels/rahmen/win32/panel_fabrik_win.h"
#include "shell/basis/anbindung.h"
#include "shell/basis/dateien_prozesse_win.h"
#include "shell/basis/designer_fragen.h"
#include "shell/basis/einstellungen.h"
#include "shell/fenster/formfehlermeldung_win.h"
#include "shell/basis/nchittest_win.h"
#include "shell/basis/palette.h"
#include "shell/basis/sperrliste_senden_win.h"
#include "shell/basis/makroversion_win.h"
#include "shell/basis/nachfrage.h"
#include "ui/layout.h"

namespace tx::shell {

namespace {

using editor::EditorDienste;
using editor::TformEditorTavolex;

// The editor's questions in the program's message box, 400 by 200 and centred; the version check of the
// program; the test run as a playback from the editor.
class ProgrammDesEditors : public editor::EditorProgramm {
public:
    std::wstring Frage(const std::wstring& caption, const std::wstring& text, unsigned knoepfe) override {
        std::wstring ergebnis;
        MeldungModalZeigen(caption, text, L"", ergebnis, L"", L"", (knoepfe & editor::kAbbrechen) != 0,
                           (knoepfe & editor::kOk) != 0, (knoepfe & editor::kNein) != 0, (knoepfe & editor::kJa) != 0,
                           false, 200, 400, -1, -1);
        return ergebnis;
    }
    bool VersionPruefen(const std::wstring& pfad) override { return MakroVersionPruefen(pfad); }
    void MakroStarten(const std::wstring& pfad) override { interpreter::MakroStarten(pfad, L"", false, true, L""); }
};

// The folders are known once start-up has set them (Einrichten).
void OrdnerSetzen(EditorDienste& d) {
    const interpreter::TDirs& dirs = interpreter::Prg().Dirs;
    d.ArbeitsOrdner = dirs.Temp;
    d.SicherungsDatei = dirs.Programm.empty() ? L"" : dirs.Programm + L"AutomatischeSicherung.~kx2~";
    d.SchnelleAufnahmeDatei = dirs.Programm.empty() ? L"" : dirs.Programm + L"SchnelleAufnahme.kx2";
    d.AddonOrdner = dirs.Addons;
}

EditorDienste Dienste() {
    EditorDienste d = editor::DateiDienste(L"", L"");
    OrdnerSetzen(d);
    d.WiedergabeListeOffen = [] {
        ui::Form* liste = FensterVonKlasse(L"TformWiedergabeListeTavolex");
        return liste && liste->Visible();
    };
    return d;
}

// The designed palette as the settings file keeps it: captions and buttons.
Palette Entwurf() {
    Palette p;
    for (const auto& k : editor::EntworfenePalette()) p.push_back({k.Caption, k.Buttons});
    return p;
}

// The palette of the settings, each category coloured as at start.
std::vector<editor::PalettenKategorie> PaletteAusEinstellungen(const Palette& befehle) {
    std::vector<editor::PalettenKategorie> kategorien;
    for (const auto& k : befehle) {
        const KategorieFarben f = FarbenFuerKategorie(k.Caption);
        editor::PalettenKategorie neu{k.Caption, k.Buttons, f.Farbe, f.Verlauf, f.Text, true};
        for (const auto& entwurf : editor::EntworfenePalette())
            if (entwurf.Caption == k.Caption) neu.Eingeklappt = entwurf.Eingeklappt;
        kategorien.push_back(std::move(neu));
    }
    return kategorien;
}

// The message designer's host in the editor window. A macro is known to the designer by its index,
// which the editor never gives to another macro; a closed macro has no text.
class DesignerImEditor : public designer::DesignerHost {
public:
    explicit DesignerImEditor(TformEditorTavolex& editor) : editor_(editor) {}

    int AktiverMakro() override { return editor_.Editor().AktuellerMakroIndex(); }
    std::vector<common::MakroDateiMeldung>* Meldungen(int makro) override {
        editor::TEditorMakro* m = Offen(makro);
        return m ? &m->Meldungen : nullptr;
    }
    std::wstring MakroPfad(int makro) override {
        editor::TEditorMakro* m = Offen(makro);
        return m ? m->Pfad : std::wstring();
    }
    std::vector<std::wstring> Variablen(int makro) override {
        std::vector<std::wstring> liste;
        if (Offen(makro)) editor_.Editor().VariablenAuflisten(makro, liste);
        return liste;
    }
    void MakroUngespeichert(int makro) override {
        if (editor::TEditorMakro* m = Offen(makro)) m->Gespeichert = false;
        editor_.Editor().EditorStatusAktualisieren();
        editor_.Anzeigen();
    }
    void* EditorFenster() override { return editor_.Handle(); }
    void AnsichtZeigen(bool designer) override {
        designer::TformTavolexDesignerMeldung* d = designer::DesignerForm();
        if (!d) return;
        editor_.SetMenuBar(designer ? d->DesignerMenu() : editor_.MainMenu());
        if (HWND panel = d->panlMeldungsDesigner()) {
            Einpassen();
            if (designer) SetWindowPos(panel, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
            ShowWindow(panel, designer ? SW_SHOW : SW_HIDE);
        }
        if (!designer) editor_.Anzeigen();
    }

    // The view covers the client area.
    void Einpassen() {
        designer::TformTavolexDesignerMeldung* d = designer::DesignerForm();
        if (!d || !d->Verbunden() || !d->panlMeldungsDesigner()) return;
        RECT c{};
        GetClientRect(editor_.Handle(), &c);
        MoveWindow(d->panlMeldungsDesigner(), 0, 0, c.right, c.bottom, TRUE);
    }

    // The designer form and its view are made on first use.
    designer::TformTavolexDesignerMeldung* Designer() {
        designer::TformTavolexDesignerMeldung* d = designer::DesignerForm();
        if (!d)
            d = dynamic_cast<designer::TformTavolexDesignerMeldung*>(FensterDesSatzes(L"TformTavolexDesignerMeldung"));
        if (d && !d->Verbunden()) {
            designer::DesignerDienste dienste = DesignerFragen();
            designer::SystemDialogeEinsetzen(dienste, [this] { return editor_.Handle(); });
            d->Verbinden(*this, editor_.Handle(), std::move(dienste));
        }
        return d;
    }

private:
    editor::TEditorMakro* Offen(int makro) {
        if (makro < 0 || makro >= static_cast<int>(editor_.Editor().Makros().size())) return nullptr;
        editor::TEditorMakro& m = editor_.Editor().Makro(makro);
        return m.Quelle ? &m : nullptr;
    }

    TformEditorTavolex& editor_;
};

// The program's editor window; made on first use.
class EditorFenster : public TformEditorTavolex {
public:
    EditorFenster() : TformEditorTavolex(Dienste(), EditorProgrammDesProgramms()), designer_(*this) {}

    // The work folder, the backup's place, the recent files, the palette and the view from the program's
    // settings; and the file last edited opened.
    void Einrichten() {
        OrdnerSetzen(Editor().Dienste());
        auto melden = std::move(ZuletztGeaendert);
        ZuletztSetzen(ProgrammEinstellungen().ZuletztBearbeitet);
        ZuletztGeaendert = std::move(melden);
        const Einstellungen& e = ProgrammEinstellungen();
        PaletteSetzen(PaletteAusEinstellungen(e.Befehle.empty() ? Entwurf() : e.Befehle));
        AnsichtSetzen({e.Schriftart, e.Schriftgroesse, e.BefehlsnamenFett, e.Befehle_AutomAusblenden});
        Initialisieren();
        const std::wstring& neueste = e.ZuletztBearbeitet[0];
        if (!neueste.empty() && DateiExistiert(neueste)) Laden(neueste);
    }

    // Opens the file as a macro of its own and shows it.
    void Laden(const std::wstring& datei) {
        Editor().MakroLaden(datei, L"");
        Anzeigen();
    }

    // Set once start-up has loaded the folders and the settings: an editor made from then on sets itself up
    // as it is made.
    static inline bool gEinrichten = false;

private:
    DesignerImEditor designer_;

protected:
    bool HandleMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) override {
        const bool behandelt = TformEditorTavolex::HandleMessage(msg, wp, lp, result);
        if (msg == WM_SIZE) designer_.Einpassen();
        return behandelt;
    }

    void FormCreate() override {
        TformEditorTavolex::FormCreate();
        ZuletztGeaendert = [](const std::array<std::wstring, 10>& pfade) {
            ProgrammEinstellungen().ZuletztBearbeitet = pfade;
        };
        // "TimeCode ändern" asks through the program's message box with its input field.
        Operationen().Eingabe = [](const std::wstring& caption, const std::wstring& text,
                                   const std::wstring& vorgabe) -> std::optional<std::wstring> {
            MeldungsAnfrage anfrage;
            anfrage.Ueberschrift = caption;
            anfrage.Text = text;
            anfrage.EingabeVorgabe = vorgabe;
            anfrage.MitAbbrechen = anfrage.MitOK = anfrage.MitEingabe = true;
            const MeldungsErgebnis e = MeldungFragen(anfrage);
            if (e.Antwort != L"Ok") return std::nullopt;
            return e.Eingabe;
        };
        // The panels ask through the program's message box, 400 by 200, centred over the editor.
        PanelHost().Frage = [this](const panels::PanelFrage& frage) {
            MeldungsAnfrage anfrage;
            anfrage.Ueberschrift = frage.Ueberschrift;
            anfrage.Text = frage.Text;
            anfrage.MitAbbrechen = frage.MitAbbrechen;
            anfrage.MitOK = frage.MitOK;
            anfrage.MitNein = frage.MitNein;
            anfrage.MitJa = frage.MitJa;
            anfrage.MitEingabe = frage.MitEingabe;
            RECT r{};
            GetWindowRect(Handle(), &r);
            const ui::Bounds lage =
                ui::CentredOver({r.left, r.top, r.right - r.left, r.bottom - r.top}, anfrage.Breite, anfrage.Hoehe);
            anfrage.Links = lage.x;
            anfrage.Oben = lage.y;
            const MeldungsErgebnis e = MeldungFragen(anfrage);
            return panels::PanelAntwort{e.Antwort, e.Eingabe};
        };
        SperrlisteSenden = [](intptr_t feld) { shell::SperrlisteSenden(feld); };
        DesignerOeffnen = [this] {
            if (designer::TformTavolexDesignerMeldung* d = designer_.Designer()) d->DesignerOeffnen();
        };
        DesignerMenueAktiv = [] {
            designer::TformTavolexDesignerMeldung* d = designer::DesignerForm();
            return d && d->DesignerMenueAktiv();
        };
        DesignerSchliessen = [] {
            if (designer::TformTavolexDesignerMeldung* d = designer::DesignerForm())
                d->itemPopupDesignerSchliessenClick();
        };
        FehlerAnzeigen = [this](const std::vector<std::wstring>& zeilen) { FehlerZeigen(L"Editor", zeilen, Handle()); };
        NCHitTest = [this](WPARAM wp, LPARAM lp, LRESULT& ergebnis) {
            ergebnis = NCHitTestBehandeln(*this, wp, lp);
            return true;
        };
        // Made after start-up had the editor set up: it sets itself up now, with the file last edited.
        if (gEinrichten) Einrichten();
    }
};

}  // namespace

editor::EditorProgramm& EditorProgrammDesProgramms() {
    static ProgrammDesEditors programm;
    return programm;
}

std::unique_ptr<ui::Form> EditorFensterErstellen(const FensterZeile&) { return std::make_unique<EditorFenster>(); }

namespace {

constexpr wchar_t kEditorKlasse[] = L"TformEditorTavolex";

// The editor if it was made; it is made on first use.
EditorFenster* EditorGemacht() { return dynamic_cast<EditorFenster*>(ImFenstersatz(kEditorKlasse)); }
// The editor, made now if it was not; the lock list then learns of its palette.
EditorFenster* EditorBereit() {
    if (EditorFenster* e = EditorGemacht()) return e;
    auto* e = dynamic_cast<EditorFenster*>(FensterDesSatzes(kEditorKlasse));
    if (e && EditorFenster::gEinrichten) SperrlisteSenden(0);
    return e;
}

}  // namespace

void EditorAnbindungEinrichten() {
    // The settings are read with it before any editor is made.
    Anbindung().Designer.EntworfenePalette = Entwurf;
    EditorAnbindung& a = Anbindung().Editor;
    a.MakroLaden = [](const std::wstring& datei) {
        if (EditorFenster* e = EditorBereit()) e->Laden(datei);
    };
    a.NachVorne = [] {
        if (EditorFenster* e = EditorBereit()) e->EditorNachVorne();
    };
    a.DesignerMenueSichtbar = [] {
        EditorFenster* e = EditorGemacht();
        return e && e->DesignerMenueAktiv && e->DesignerMenueAktiv();
    };
    a.WebPanelBefehl = [](intptr_t panel) { return panels::PanelBefehl(reinterpret_cast<HWND>(panel)); };
    a.Testlauf = [] {
        if (EditorFenster* e = EditorBereit()) e->MainMenu().Click(L"itemMainMakroTest");
    };
    // An editor never made holds nothing to back up: the backup of an earlier run stays. A message the
    // designer shows and its macro does not hold yet goes into the backup with that macro.
    a.SicherungSchreiben = [] {
        EditorFenster* e = EditorGemacht();
        if (!e) return;
        if (designer::TformTavolexDesignerMeldung* d = designer::DesignerForm(); d && d->Verbunden())
            d->Ablauf().UngesichertUebernehmen();
        e->Editor().SicherungSchreiben();
    };
    a.LetzteAufnahmeLaden = [] {
        if (EditorFenster* e = EditorBereit()) {
            e->Editor().LetzteAufnahmeLaden(AufnahmeName());
            e->Anzeigen();
            e->EditorNachVorne();
        }
    };
    a.TextLeer = [] {
        EditorFenster* e = EditorGemacht();
        if (!e) return true;
        auto& zeilen = e->memoEditor().Lines();
        for (int z = 0; z < zeilen.Count(); ++z)
            if (!common::Trimmen(zeilen.Get(z)).empty()) return false;
        return true;
    };
    a.Einrichten = [] {
        EditorFenster::gEinrichten = true;
        if (EditorFenster* e = EditorGemacht()) e->Einrichten();
    };
    a.EinstellungenUebernehmen = [] {
        Einstellungen& e = ProgrammEinstellungen();
        EditorFenster* f = EditorGemacht();
        if (!f) {
            // Never opened: its settings stay as read, the designed palette where none was stored.
            if (e.Befehle.empty()) e.Befehle = Entwurf();
            return;
        }
        const editor::EditorAnsicht v = f->Ansicht();
        e.Schriftart = v.Schriftart;
        e.Schriftgroesse = v.Schriftgroesse;
        e.BefehlsnamenFett = v.BefehlsnamenFett;
        e.Befehle_AutomAusblenden = v.AutomAusblenden;
        e.Befehle.clear();
        for (const auto& k : f->PaletteLesen()) e.Befehle.push_back({k.Caption, k.Buttons});
    };
}

std::wstring AufnahmeName() {
    SYSTEMTIME jetzt{};
    GetLocalTime(&jetzt);
    wchar_t datum[128] = L"", zeit[128] = L"";
    GetDateFormatW(LOCALE_USER_DEFAULT, DATE_SHORTDATE, &jetzt, nullptr, datum, 128);
    GetTimeFormatW(LOCALE_USER_DEFAULT, 0, &jetzt, nullptr, zeit, 128);
    std::wstring name = L"Aufnahme " + std::wstring(datum) + L" " + zeit;
    for (wchar_t& c : name)
        if (c == L':' || c == L'/') c = L'_';
    return name;
}

}  // namespace tx::shell
