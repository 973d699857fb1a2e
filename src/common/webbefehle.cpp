/*
 * Holds the fixed table of web commands and offers it whole or by lookup of a single name. Both
 * ways refer to the same constant entries, so results stay valid for the whole run and must not be
 * freed.
 */
#include "common/webbefehle.h"

namespace tx::common {

namespace {

constexpr WebBefehl kBefehle[] = {
    {L"Web_Gr\u00F6\u00DFe", 5, false, 0},
    {L"Web_Optionen", 5, false, 0},
    {L"Web_Anordnung_Abfragen", 1, true, 1},
    {L"Web_Anordnung_Anpassen", 1, false, 0},
    {L"Web_\u00D6ffnen", 5, false, 0},
    {L"Web_WarteBisGeladen", 2, false, 0},
    {L"Web_Stopp", 1, false, 0},
    {L"Web_Aktualisieren", 1, false, 0},
    {L"Web_CacheLeeren", 1, false, 0},
    {L"Web_Schlie\u00DFen", 1, false, 0},
    {L"Web_Zur\u00FCck", 1, false, 0},
    {L"Web_Vorw\u00E4rts", 1, false, 0},
    {L"Web_Download", 3, false, 0},
    {L"Web_URL_Abfragen", 2, true, 2},
    {L"Web_Element_Abfragen", 30, true, 30},
    {L"Web_Element_Anpassen", 30, false, 0},
    {L"Web_Zoom_Abfragen", 2, true, 2},
    {L"Web_Zoom_Anpassen", 2, false, 0},
    {L"Web_Auswahl_Abfragen", 3, true, 3},
    {L"Web_Auswahl_Anpassen", 3, false, 0},
    {L"Web_Titel_Abfragen", 2, true, 2},
    {L"Web_StatusText_Abfragen", 2, true, 2},
    {L"Web_HTMLCode_Abfragen", 2, true, 2},
    {L"Web_Text_Abfragen", 2, true, 2},
    {L"Web_Links_Abfragen", 2, true, 2},
    {L"Web_Fokus", 2, false, 0},
    {L"Web_WortXY_Abfragen", 4, true, 4},
    {L"Web_AllesMarkieren", 1, false, 0},
    {L"Web_MarkierungEntfernen", 1, false, 0},
    {L"Web_Ausschneiden", 1, false, 0},
    {L"Web_Kopieren", 1, false, 0},
    {L"Web_Einf\u00FCgen", 1, false, 0},
    {L"Web_L\u00F6schen", 1, false, 0},
    {L"Web_Bild", 2, true, 2},
    {L"Web_Speichern_Dialog", 1, false, 0},
    {L"Web_Suchen_Dialog", 1, false, 0},
    {L"Web_Drucken_Dialog", 1, false, 0},
    {L"Web_Seiten_Dialog", 1, false, 0},
    {L"Web_DruckVorschau", 1, false, 0},
};

}  // namespace

std::span<const WebBefehl> WebBefehle() { return kBefehle; }

// Scans the table in order and compares case-sensitively; an empty name matches no entry.
const WebBefehl* WebBefehlSuchen(std::wstring_view name) {
    for (const WebBefehl& b : kBefehle)
        if (b.name == name) return &b;
    return nullptr;
}

}  // namespace tx::common
