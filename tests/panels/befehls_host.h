// A panel host that also has named texts, answers to its questions given in advance, printers and
// an add-on folder, and that changes its variables as the editor would.
#pragma once

#include <algorithm>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "common/deutsch.h"
#include "test_panel_host.h"

namespace tx::panels {

// Plays the editor's part in panel tests: a question is recorded and answered from a queue filled
// beforehand, while named texts, printers, the add-on folder and the chosen font sit in public
// fields that a test sets and reads directly. Finden is the one lookup behind the methods that
// test for, read and save a text, so they agree on which names count as the same. Saving a text,
// updating the status and choosing a font leave entries in Log.
class BefehlsHost : public TestPanelHost {
public:
    std::vector<std::pair<std::wstring, std::vector<std::wstring>>> Texte;
    std::deque<PanelAntwort> Antworten;  // given in order; none left: "Abbrechen"
    std::vector<PanelFrage> Gefragt;
    std::vector<std::wstring> DruckerListe;
    std::wstring Ordner;
    std::optional<PanelSchrift> Schrift;
    bool IstGespeichert = true;

    PanelAntwort Fragen(const PanelFrage& frage) override {
        // Recorded before the queue is looked at, so a question that finds no answer left still
        // shows up in Gefragt.
        Gefragt.push_back(frage);
        if (Antworten.empty()) return {L"Abbrechen", L""};
        PanelAntwort a = Antworten.front();
        Antworten.pop_front();
        return a;
    }
    std::vector<std::wstring> TextNamen() const override {
        std::vector<std::wstring> n;
        for (const auto& [name, zeilen] : Texte) n.push_back(name);
        return n;
    }
    bool TextVorhanden(const std::wstring& name) const override { return Finden(name) != nullptr; }
    std::vector<std::wstring> TextLesen(const std::wstring& name) const override {
        const auto* t = Finden(name);
        return t ? t->second : std::vector<std::wstring>{};
    }
    void TextSpeichern(const std::wstring& name, const std::vector<std::wstring>& zeilen) override {
        Log.push_back(L"TextSpeichern|" + name);
        // Finden is const so that the const readers can share it; this method is not, hence the
        // cast. A text found under another letter case keeps its old name and gets the new lines.
        if (auto* t = const_cast<std::pair<std::wstring, std::vector<std::wstring>>*>(Finden(name)))
            t->second = zeilen;
        else
            Texte.emplace_back(name, zeilen);
    }
    void VariableRegistrieren(const std::wstring& name) override { VariablenListe.push_back(name); }
    void VariableUmbenennen(const std::wstring& alt, const std::wstring& neu) override {
        std::replace(VariablenListe.begin(), VariablenListe.end(), alt, neu);
    }
    void VariableEntfernen(const std::wstring& name) override {
        // remove only moves the kept names forward; erase cuts off the rest, and nothing if no
        // name matched.
        VariablenListe.erase(std::remove(VariablenListe.begin(), VariablenListe.end(), name), VariablenListe.end());
    }
    void Gespeichert(bool g) override { IstGespeichert = g; }
    void EditorStatusAktualisieren() override { Log.push_back(L"Status"); }
    std::wstring AddonOrdner() const override { return Ordner; }
    std::vector<std::wstring> Drucker() const override { return DruckerListe; }
    std::optional<PanelSchrift> SchriftWaehlen(const PanelSchrift& vorgabe) override {
        Log.push_back(L"Schrift|" + vorgabe.Name);
        return Schrift;
    }

private:
    const std::pair<std::wstring, std::vector<std::wstring>>* Finden(const std::wstring& name) const {
        // The first match wins. The pointer leads into Texte and is invalid once a text is added.
        for (const auto& t : Texte)
            if (common::GleichOhneGrossKlein(t.first, name)) return &t;
        return nullptr;
    }
};

}  // namespace tx::panels
