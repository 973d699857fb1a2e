// The options of the quick-start bar: the collection's name and sizes, and the selected entry's caption,
// link, hotkey and colours; new collections, categories and buttons; saving.
#pragma once

#include <windows.h>

#include <string>

#include "ui/form_win.h"

namespace tx::shell {

class TformSchnellStart;

class TformSchnellStartOptionen : public ui::Form {
public:
    TformSchnellStartOptionen();

    // Fills the collection's fields and, with `mitEintrag`, those of entry `index` (none beyond the last).
    void SchnellStartOptionenFuellen(int index, bool mitEintrag);
    // A key while this window is in front (from the key handler): captures it into the hotkey field when
    // that has the focus. True when the event ends there.
    bool TasteErfassen(int code, bool unten, bool shift, bool strg, bool alt);

    void butnNeueSammlungClick();
    void butnNeueKategorieClick();
    void butnNeuerButtonClick();
    void butnLoeschenClick();
    void butnSpeichernClick();

protected:
    void FormCreate() override;
    void FormClose(ui::CloseAction& action) override;
    void ControlCommand(const std::wstring& name, int code) override;
    bool HandleMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) override;

private:
    void butnVerknuepfungClick();
    void FarbeWaehlen(const std::wstring& edit);
    // The rename of the collection to the name in editSammlung; false when the name was refused.
    bool SammlungUmbenennen();
    // Writes the collection, naming it first when it has no file yet.
    void SammlungSchreiben();
    void EintragFelderLeeren();
    void Meldung(const std::wstring& text);
    int Zahl(const std::wstring& edit, int vorgabe) const;
};

}  // namespace tx::shell
