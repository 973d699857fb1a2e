/*
 * Carries out the designer's operations on a whole message, held as a list of records whose first
 * one is the message form and bears the message's name. Stored messages are texts in the macro's
 * message list, which the host hands out anew for each operation and which may be null. Opening
 * parses such a text, or a file's, into the list and has the surface build controls from it;
 * saving turns the list back into text. Operations that replace the shown message first ask about
 * saving, then release its controls, then refill the list. Dialogs are optional callbacks, and an
 * unset one counts as a cancelled one.
 */
#include "designer/designer_ablauf.h"

#include <algorithm>
#include <filesystem>

#include "common/textdatei.h"
#include "designer/designer_regeln.h"

namespace tx::designer {

namespace {

const std::wstring kFrageNeu = L"Neue Meldung";
const std::wstring kFrageOeffnen = L"Meldung \u00F6ffnen";
const std::wstring kFrageImport = L"Meldung importieren";
const std::wstring kFrageSchliessen = L"Designer schlie\u00DFen";

}  // namespace

void DesignerAblauf::AnsichtOeffnen() {
    // The macro is fixed here: later operations work on this index, even if another tab has become
    // active since.
    makro_ = host_.AktiverMakro();
    offen_ = true;
    host_.AnsichtZeigen(true);
}

// Before the view is first opened the index is -1, which gives an empty path without asking the
// host.
std::wstring DesignerAblauf::MakroPfad() const { return makro_ < 0 ? std::wstring() : host_.MakroPfad(makro_); }

std::vector<std::wstring> DesignerAblauf::AndereMeldungen() const {
    std::vector<std::wstring> namen;
    const auto* meldungen = host_.Meldungen(makro_);
    if (!meldungen) return namen;
    // With no message loaded the own name is empty, and since nameless entries are skipped below,
    // the result then holds every named message.
    const std::wstring eigener = Elemente.empty() ? std::wstring() : Elemente[0].Name;
    for (const common::MakroDateiMeldung& m : *meldungen)
        if (!m.Name.empty() && m.Name != eigener) namen.push_back(m.Name);
    return namen;
}

void DesignerAblauf::Fehler(const std::vector<std::wstring>& zeilen) {
    if (dienste_.Fehler) dienste_.Fehler(kDesignerOrt, zeilen);
}

// Without a visible form there is nothing to lose, so the operation goes on unasked. "Ja" stores
// into the macro and goes on, "Nein" goes on without storing, and any other answer ends the
// operation.
bool DesignerAblauf::VorErsetzen(const std::wstring& titel) {
    if (!flaeche_.FormSichtbar()) return true;
    const std::wstring antwort = dienste_.SpeichernFragen ? dienste_.SpeichernFragen(titel) : L"Abbrechen";
    if (antwort == L"Ja") MeldungSpeichern(L"");
    return antwort == L"Ja" || antwort == L"Nein";
}

void DesignerAblauf::Freigeben() {
    flaeche_.ControlsFreigeben();
    Elemente.clear();
}

// Asks until a name is acceptable or the user cancels. After a refusal the prompt text is replaced
// by `abgelehnt`, so the next round tells why it asks again.
std::optional<std::wstring> DesignerAblauf::NameErfragen(const std::wstring& titel, std::wstring text,
                                                         const std::wstring& abgelehnt,
                                                         const common::TElementArray& pruefen,
                                                         const std::vector<std::wstring>& andere) {
    for (;;) {
        const std::optional<std::wstring> name = dienste_.NameFragen ? dienste_.NameFragen(titel, text) : std::nullopt;
        if (!name) return std::nullopt;
        if (NameAnnehmbar(*name, pruefen, andere)) return name;
        text = abgelehnt;
    }
}

void DesignerAblauf::NeueMeldung(bool nachLoeschen) {
    std::wstring name(kLeereMeldungName);
    if (!nachLoeschen) {
        flaeche_.NodesVerbergen();
        if (!VorErsetzen(kFrageNeu)) return;
        // The names of the message held so far stay taken, and so do those of every message of the macro.
        const common::TElementArray bisher = Elemente;
        std::vector<std::wstring> andere;
        if (const auto* meldungen = host_.Meldungen(makro_))
            for (const common::MakroDateiMeldung& m : *meldungen)
                if (!m.Name.empty()) andere.push_back(m.Name);
        std::wstring text = L"Geben Sie einen Namen f\u00FCr die neue Meldung an:";
        for (bool freigegeben = false;;) {
            const std::optional<std::wstring> eingabe =
                dienste_.NameFragen ? dienste_.NameFragen(kFrageNeu, text) : std::nullopt;
            if (!eingabe) {
                // The controls may be gone already: the view then shows no message.
                if (freigegeben) flaeche_.AnsichtLeeren();
                return;
            }
            // The old message is given up only once a name has been entered, acceptable or not;
            // cancelling the first prompt leaves it untouched. The flag keeps a second round from
            // releasing again.
            if (!freigegeben) {
                Freigeben();
                freigegeben = true;
            }
            if (NameAnnehmbar(*eingabe, bisher, andere)) {
                name = *eingabe;
                break;
            }
            text = L"Dieser Name ist bereits vergeben, oder enth\u00E4lt Leerzeichen/ung\u00FCltige/reservierte "
                   L"Zeichen.\r\nBitte geben Sie einen anderen Namen f\u00FCr die neue Meldung an:";
        }
    } else {
        Freigeben();
    }
    Elemente.clear();
    flaeche_.NeuesFormular(Elemente, name);
}

void DesignerAblauf::Oeffnen() {
    std::vector<std::wstring> namen;
    if (const auto* meldungen = host_.Meldungen(makro_))
        for (const common::MakroDateiMeldung& m : *meldungen)
            if (!m.Name.empty()) namen.push_back(m.Name);
    const std::optional<std::wstring> wahl =
        dienste_.AuswahlFragen ? dienste_.AuswahlFragen(kFrageOeffnen,
                                                        L"Sie k\u00F6nnen eine bereits im Makro enthaltene Meldung "
                                                        L"zum Bearbeiten \u00F6ffnen.\r\nW\u00E4hlen Sie eine Meldung "
                                                        L"aus der Liste.",
                                                        namen)
                               : std::nullopt;
    if (!wahl || wahl->empty()) return;
    // Opening releases the controls of the message shown.
    if (flaeche_.FormSichtbar() && !VorErsetzen(kFrageOeffnen)) return;
    MeldungOeffnen(*wahl);
}

// A message of the macro wins over a file of the same name. When neither exists, the function
// returns before anything on the surface changes.
void DesignerAblauf::MeldungOeffnen(const std::wstring& nameOderPfad) {
    std::optional<std::wstring> text;
    if (const auto* meldungen = host_.Meldungen(makro_))
        for (const common::MakroDateiMeldung& m : *meldungen)
            if (m.Name == nameOderPfad) {
                text = m.Text;
                break;
            }
    if (!text) {
        std::error_code fehler;
        // The overload with an error code does not throw; a path that cannot be examined counts as
        // missing.
        if (nameOderPfad.empty() || !std::filesystem::exists(common::DateiPfad(nameOderPfad), fehler)) return;
    }
    flaeche_.NodesVerbergen();
    if (!text) text = common::TextDateiLesen(nameOderPfad);
    // A file that exists but yields no text becomes an empty result, which ends in the emptied
    // view below.
    GeleseneMeldung gelesen = text ? MeldungLesen(*text) : GeleseneMeldung{};
    // The controls of a message still shown go before the list is replaced; a message built at once
    // takes them over.
    if (flaeche_.FormSichtbar()) {
        if (gelesen.Fehler.empty() && !gelesen.Elemente.empty())
            flaeche_.ControlsWeitergeben();
        else
            flaeche_.ControlsFreigeben();
    }
    Elemente = std::move(gelesen.Elemente);
    if (!gelesen.Fehler.empty()) Fehler(gelesen.Fehler);
    if (Elemente.empty()) {
        flaeche_.AnsichtLeeren();
        return;
    }
    flaeche_.MeldungAufbauen(Elemente);
}

// The export branch returns early, so it changes neither the macro's entry nor the displayed save
// status.
void DesignerAblauf::MeldungSpeichern(const std::wstring& pfad) {
    if (Elemente.empty()) return;
    const std::wstring text = common::ElementText(Elemente);
    if (!pfad.empty()) {
        if (!common::ElementDateiSchreiben(pfad, Elemente)) Fehler({L"Die Meldung konnte nicht exportiert werden."});
        return;
    }
    auto* meldungen = host_.Meldungen(makro_);
    if (!meldungen) {
        Fehler({L"Die Meldung konnte nicht gespeichert werden: das Makro ist nicht mehr ge\u00F6ffnet."});
        return;
    }
    common::MakroDateiMeldung* ziel = nullptr;
    for (common::MakroDateiMeldung& m : *meldungen)
        if (m.Name == Elemente[0].Name) {
            ziel = &m;
            break;
        }
    // A name not yet in the macro gets a new entry. The pointer is used at once, since further
    // growth of the list could invalidate it.
    if (!ziel) ziel = &meldungen->emplace_back();
    ziel->Name = Elemente[0].Name;
    ziel->Text = text;
    flaeche_.SpeicherStatusAnzeigen(true);
    // The message is part of the macro now; its file does not hold it yet.
    host_.MakroUngespeichert(makro_);
}

bool DesignerAblauf::UngesichertUebernehmen() {
    if (!flaeche_.FormSichtbar() || Elemente.empty()) return false;
    const auto* meldungen = host_.Meldungen(makro_);
    if (!meldungen) return false;
    // Unsaved changes are found by comparing texts, not by a flag: the list is written out as
    // saving would do it and compared with the stored entry. A message without an entry counts as
    // unsaved.
    const auto gespeichert =
        std::find_if(meldungen->begin(), meldungen->end(),
                     [&](const common::MakroDateiMeldung& m) { return m.Name == Elemente[0].Name; });
    if (gespeichert != meldungen->end() && gespeichert->Text == common::ElementText(Elemente)) return false;
    MeldungSpeichern(L"");
    return true;
}

void DesignerAblauf::Loeschen() {
    const bool ok = dienste_.Bestaetigen &&
                    dienste_.Bestaetigen(L"Meldung l\u00F6schen", L"Soll die aktuelle Meldung gel\u00F6scht werden?");
    if (!ok || Elemente.empty()) return;
    auto* meldungen = host_.Meldungen(makro_);
    if (!meldungen) return;
    for (common::MakroDateiMeldung& m : *meldungen)
        if (m.Name == Elemente[0].Name) {
            flaeche_.SpeicherStatusAnzeigen(true);
            // The entry stays in the list without a name; the name lists built here skip nameless
            // entries, so it is no longer offered or counted as taken.
            m.Name.clear();
            host_.MakroUngespeichert(makro_);
            // This replaces the records, including the name the loop compares with, so the loop
            // must not go on afterwards.
            NeueMeldung(true);
            return;
        }
}

void DesignerAblauf::Importieren() {
    if (flaeche_.FormSichtbar()) {
        if (!VorErsetzen(kFrageImport)) return;
        Freigeben();
    }
    const std::optional<std::wstring> datei =
        dienste_.DateiOeffnen ? dienste_.DateiOeffnen(kFrageImport) : std::nullopt;
    // The previous message has already been released at this point, so cancelling the file dialog
    // leaves an empty view rather than the old message.
    if (!datei) {
        flaeche_.AnsichtLeeren();
        return;
    }
    MeldungOeffnen(*datei);
}

void DesignerAblauf::Exportieren() {
    const std::optional<std::wstring> datei =
        dienste_.DateiSpeichern ? dienste_.DateiSpeichern(L"Meldung exportieren") : std::nullopt;
    if (datei) MeldungSpeichern(*datei);
}

void DesignerAblauf::Schliessen() {
    flaeche_.NodesVerbergen();
    if (flaeche_.FormSichtbar()) {
        host_.MakroUngespeichert(makro_);
        // Ending the question here keeps the view open with its message; only the nodes have been
        // hidden.
        if (!VorErsetzen(kFrageSchliessen)) return;
        Freigeben();
    }
    Elemente.clear();
    flaeche_.AnsichtLeeren();
    offen_ = false;
    host_.AnsichtZeigen(false);
}

// Record 0 is the message form, whose name must also differ from the macro's other messages; the
// remaining records are checked only against the current list.
std::optional<std::wstring> DesignerAblauf::Umbenennen(size_t index) {
    if (index >= Elemente.size()) return std::nullopt;
    if (index == 0) {
        std::optional<std::wstring> name =
            NameErfragen(L"Meldung umbenennen", L"Geben Sie einen neuen Namen f\u00FCr die Meldung an:",
                         L"Dieser Name ist bereits vergeben, oder enth\u00E4lt reservierte Zeichen.\r\nBitte geben "
                         L"Sie einen anderen Namen f\u00FCr die Meldung an:",
                         Elemente, AndereMeldungen());
        if (!name) return std::nullopt;
        if (auto* meldungen = host_.Meldungen(makro_))
            for (common::MakroDateiMeldung& m : *meldungen)
                if (m.Name == Elemente[0].Name) {
                    // Only the macro's entry is renamed here; the caller has to put the returned
                    // name into record 0. If the entry went from "A" to "B" while the record kept
                    // "A", the next save would find no match and add a second entry "A".
                    m.Name = *name;
                    host_.MakroUngespeichert(makro_);
                    break;
                }
        return name;
    }
    return NameErfragen(L"Element umbenennen", L"Geben Sie einen neuen Namen f\u00FCr das Element an:",
                        L"Dieser Name ist bereits vergeben, oder enth\u00E4lt reservierte Zeichen.\r\nBitte geben Sie "
                        L"einen anderen Namen f\u00FCr das Element an:",
                        Elemente, {});
}

}  // namespace tx::designer
