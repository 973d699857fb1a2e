/*
 * Supplies the system's open, save, colour and font dialogs as defaults behind the designer's
 * dialog functions. The lambdas translate between the designer's values and those of the ui layer,
 * and a cancelled dialog becomes an empty result, which the property grid takes as no change of
 * colour or font. Functions already set stay in use.
 */
#include "designer/designer_dialoge_win.h"

#include "designer/element_win.h"
#include "ui/datei_dialog_win.h"
#include "ui/farb_dialog_win.h"
#include "ui/font_dialog_win.h"

namespace tx::designer {

namespace {

std::optional<std::wstring> Datei(HWND besitzer, const std::wstring& titel, bool speichern) {
    ui::DateiDialogAnfrage a;
    a.Besitzer = besitzer;
    a.Speichern = speichern;
    a.Titel = titel;
    // Saving needs only an existing folder, opening an existing file.
    a.Optionen = OFN_EXPLORER | OFN_HIDEREADONLY | (speichern ? OFN_PATHMUSTEXIST : OFN_FILEMUSTEXIST);
    const auto gewaehlt = ui::DateiDialogZeigen(a);
    if (!gewaehlt) return std::nullopt;
    return gewaehlt->Pfad;
}

}  // namespace

void SystemDialogeEinsetzen(DesignerDienste& d, std::function<HWND()> besitzer) {
    if (!d.DateiOeffnen)
        d.DateiOeffnen = [besitzer](const std::wstring& titel) { return Datei(besitzer(), titel, false); };
    if (!d.DateiSpeichern)
        d.DateiSpeichern = [besitzer](const std::wstring& titel) { return Datei(besitzer(), titel, true); };
    if (!d.FarbeWaehlen)
        d.FarbeWaehlen = [besitzer](int32_t farbe) -> std::optional<int32_t> {
            // The custom colours outlive the call and are shared by later ones.
            static ui::EigeneFarben eigene{};
            const auto f = ui::FarbDialogZeigen(besitzer(), FarbeAus(farbe), &eigene);
            if (!f) return std::nullopt;
            return static_cast<int32_t>(*f);
        };
    if (!d.SchriftWaehlen)
        d.SchriftWaehlen = [besitzer](const SchriftWahl& s) -> std::optional<SchriftWahl> {
            // The dialog's values take the size before the colour, SchriftWahl the colour before
            // the size.
            const auto f = ui::SchriftDialogZeigen(besitzer(), {s.Name, s.Groesse, static_cast<int>(FarbeAus(s.Farbe)),
                                                                s.Fett, s.Kursiv, s.Unterstrichen, s.Durchgestrichen});
            if (!f) return std::nullopt;
            return SchriftWahl{f->Name, f->Farbe, f->Groesse, f->Fett, f->Kursiv, f->Unterstrichen, f->Durchgestrichen};
        };
}

}  // namespace tx::designer
