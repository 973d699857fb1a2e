/*
 * Describes the panel that runs an add-on with data and options and stores its result in a
 * variable. The text in the add-on box leads to a .info file, which supplies the memo text and,
 * section by section, the keywords offered in the data, options and result boxes. The folder and
 * the sections are read anew whenever a list is asked for, while the memo text last read is cached
 * across calls and guarded by a mutex.
 */
#include "panels/addons/panel_addon.h"

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <system_error>

#include "common/addon_beschreibung.h"
#include "common/deutsch.h"
#include "common/textdatei.h"
#include "common/utf8.h"
#include "panels/beschreibung/panel_argumente.h"

namespace tx::panels {

namespace {

const wchar_t* kAnfang = L"Beschreibung (falls vorhanden)";

std::vector<std::wstring> MitVariablen(std::vector<std::wstring> liste, const PanelHost& host) {
    std::vector<std::wstring> v = VariablenSortiert(host);
    liste.insert(liste.end(), v.begin(), v.end());
    return liste;
}

// A path that is no regular file and a section that cannot be read both yield an empty list, so
// the box then offers the variables alone. The error_code overload keeps a failing query from
// throwing.
std::vector<std::wstring> Abschnitt(const PanelState& st, const PanelHost& host, const wchar_t* kopf) {
    const std::wstring pfad = AddonBeschreibungsPfad(host.AddonOrdner(), st.Wert(L"cmbxAddon"));
    std::error_code fehler;
    if (!std::filesystem::is_regular_file(common::DateiPfad(pfad), fehler)) return {};
    return common::AddonAbschnittLesen(pfad, kopf).value_or(std::vector<std::wstring>{});
}

PanelBeschreibung AddonsBauen() {
    PanelBeschreibung s;
    s.Befehl = L"Addon_Ausf\u00FChren";
    s.Klasse = L"TframeAddons";
    s.Titel = s.Befehl;
    ArgRow addon = TextFeld(L"cmbxAddon", L"Addon", Schreibregel::TextOderSchluessel);
    addon.Breite = 300;
    // Read back without opening the description: the result is kept as an entry of its list.
    ArgRow ergebnis = Auswahl(L"cmbxErgebnis", L"Ergebnis");
    ergebnis.Lesen = Leseregel::Unveraendert;
    s.Zeilen = {
        Hinweis(L"lablInfo", L"W\u00E4hlen Sie ein Addon, sowie die Daten und evtl. zus\u00E4tzlichen Optionen."),
        Hinweis(L"lablInfo2", L"Das Addon wird mit den Daten und Optionen aufgerufen und das Ergebnis wird in der "
                              L"Variable gespeichert."),
        addon,
        TextFeld(L"cmbxDaten", L"Daten", Schreibregel::TextOderSchluessel),
        TextFeld(L"cmbxOptionen", L"Optionen", Schreibregel::TextOderSchluessel),
        ergebnis,
        {.Name = L"memoInfo", .Art = Steuerung::Memo, .Vorgabe = kAnfang, .Breite = 560},
    };
    NurVorhandeneLesen(s);
    s.Argumente = [](const PanelState&) {
        return std::vector<ArgQuelle>{
            {L"cmbxAddon", L""}, {L"cmbxDaten", L""}, {L"cmbxOptionen", L""}, {L"cmbxErgebnis", L""}};
    };
    // The result is the fourth argument, so more than three are needed; an empty one is not kept,
    // as it would add a blank entry.
    s.NachLesen = [](PanelState& st, const common::TStringArray& a) {
        if (a.size() > 3 && !a[3].empty()) st.Zusatz[L"cmbxErgebnis"] = a[3];
    };
    s.Geaendert = [](const std::wstring& name, PanelState& st, PanelHost& host) {
        if (name == L"cmbxAddon") st.Setzen(L"memoInfo", AddonBeschreibung(host.AddonOrdner(), st.Wert(L"cmbxAddon")));
    };
    s.EigeneListe = [](const std::wstring& zeile, const PanelState& st,
                       const PanelHost& host) -> std::optional<std::vector<std::wstring>> {
        if (zeile == L"cmbxAddon") return MitVariablen(AddonsAuflisten(host.AddonOrdner()), host);
        if (zeile == L"cmbxDaten") return MitVariablen(Abschnitt(st, host, L"[Daten]"), host);
        if (zeile == L"cmbxOptionen") return MitVariablen(Abschnitt(st, host, L"[Optionen]"), host);
        if (zeile == L"cmbxErgebnis") return MitVariablen(Abschnitt(st, host, L"[Ergebnis]"), host);
        // std::nullopt tells that a row has no list of its own here, which differs from a list
        // that happens to be empty.
        return std::nullopt;
    };
    s.Pruefungen = {MussWert(L"cmbxAddon", L"Sie m\u00FCssen das Addon ausw\u00E4hlen.")};
    return s;
}

}  // namespace

const PanelBeschreibung& AddonsBeschreibung() {
    static const PanelBeschreibung beschreibung = AddonsBauen();
    return beschreibung;
}

std::vector<std::wstring> AddonEintraege(const std::vector<std::wstring>& dateinamen) {
    std::vector<std::wstring> liste;
    for (const std::wstring& d : dateinamen)
        if (const auto name = common::AddonNameAusDatei(d)) liste.push_back(L"\u00AB" + *name + L"\u00BB");
    return liste;
}

std::vector<std::wstring> AddonsAuflisten(const std::wstring& ordner) {
    std::vector<std::wstring> namen;
    if (ordner.empty()) return namen;
    std::error_code fehler;
    // A folder that cannot be opened leaves the iterator at the end, so the result is empty. If
    // moving on fails later, the loop stops and the names found so far are used.
    for (std::filesystem::directory_iterator it(common::DateiPfad(ordner), fehler), ende; !fehler && it != ende;
         it.increment(fehler)) {
        // A failed query counts as no regular file and skips the entry; the increment that follows
        // resets fehler on success, so one bad entry does not end the listing.
        if (!it->is_regular_file(fehler)) continue;
#ifdef _WIN32
        namen.push_back(it->path().filename().wstring());
#else
        namen.push_back(common::Utf8Dekodieren(it->path().filename().string()));
#endif
    }
    return AddonEintraege(namen);
}

// No separator is inserted, so the folder must already end with one: addons/ and the name Foo give
// addons/Foo.info.
std::wstring AddonBeschreibungsPfad(const std::wstring& ordner, const std::wstring& addon) {
    return ordner + common::AddonNameAusText(addon) + L".info";
}

std::wstring AddonBeschreibung(const std::wstring& ordner, const std::wstring& addon) {
    const std::wstring pfad = AddonBeschreibungsPfad(ordner, addon);
    std::error_code fehler;
    const std::filesystem::path datei = common::DateiPfad(pfad);
    // An empty folder is turned away first, as the path would otherwise be looked up relative to
    // the current directory.
    if (ordner.empty() || !std::filesystem::exists(datei, fehler))
        return L"Keine Beschreibung vorhanden.\r\nWenn das Addon nicht direkt aus der Liste gew\u00E4hlt wurde, kann die "
               L"Beschreibung nicht geladen werden.";
    // The description last read is kept with the file's time and size: it is read again when the
    // file changed, not on every opening of the panel and every key typed into the box.
    struct Gelesen {
        std::wstring Pfad, Text;
        std::filesystem::file_time_type Zeit;
        std::uintmax_t Groesse = 0;
    };
    static std::mutex sperre;
    static Gelesen zuletzt;
    // Time and size are taken before the file is read, so a change during the read leaves the
    // older stamp in the cache and a newer one makes the next call read again. If either query
    // fails, the cache is neither used nor filled.
    std::error_code f1, f2;
    const auto zeit = std::filesystem::last_write_time(datei, f1);
    const auto groesse = std::filesystem::file_size(datei, f2);
    const bool stand = !f1 && !f2;
    if (stand) {
        const std::lock_guard<std::mutex> halten(sperre);
        // The text is copied into the return value while the lock is still held, so another thread
        // cannot replace it halfway.
        if (zuletzt.Pfad == pfad && zuletzt.Zeit == zeit && zuletzt.Groesse == groesse) return zuletzt.Text;
    }
    const auto zeilen = common::TextDateiZeilenLesen(pfad);
    // A failed read returns before the cache is filled, so the next call tries again.
    if (!zeilen) return L"Die Beschreibung konnte nicht geladen werden.";
    std::wstring text;
    // Breaks go between the lines and not after the last one: the lines a and b give a, CR LF, b,
    // and a file without lines gives empty text.
    for (size_t i = 0; i < zeilen->size(); ++i) text += (i ? L"\r\n" : L"") + (*zeilen)[i];
    if (stand) {
        const std::lock_guard<std::mutex> halten(sperre);
        zuletzt = {pfad, text, zeit, groesse};
    }
    return text;
}

}  // namespace tx::panels
