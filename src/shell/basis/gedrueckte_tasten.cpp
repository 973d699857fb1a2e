/*
 * Keeps the set of held keys as one text in the global state and answers whether a key is in it.
 * TasteMerken adds or removes a code, TasteGedrueckt looks one up; both take the write lock on
 * TastenSync and then hand the text to the functions that do no locking.
 */
#include "shell/basis/gedrueckte_tasten.h"

#include "interpreter/kern/prg.h"

namespace tx::shell {

using namespace tx::interpreter;
namespace {

// The commas on both sides keep codes apart: a search for ",1," finds nothing in ",16,".
std::wstring Stueck(int code) { return L"," + std::to_wstring(code) + L","; }

AsyncTastenAbfrage& Abfrage() {
    static AsyncTastenAbfrage abfrage;
    return abfrage;
}

}  // namespace

void TastenTextMerken(std::wstring& text, int code, bool gedrueckt) {
    const std::wstring piece = Stueck(code);
    if (gedrueckt) {
        if (text.find(piece) == std::wstring::npos) text += piece;
        return;
    }
    for (size_t pos; (pos = text.find(piece)) != std::wstring::npos;) text.erase(pos, piece.size());
}

bool TastenTextGedrueckt(std::wstring& text, int code, const AsyncTastenAbfrage& abfrage) {
    if (text.find(Stueck(code)) == std::wstring::npos) return false;
    int modifier = 0;
    if (code == 162 || code == 163) modifier = 0x11;  // VK_CONTROL
    if (code == 164 || code == 165) modifier = 0x12;  // VK_MENU
    // A left or right Ctrl or Alt that the query reports as up is a leftover and leaves the set
    // here. Other codes, and these four while no query is installed, are answered from the text
    // alone.
    if (modifier && abfrage && !abfrage(modifier)) {
        TastenTextMerken(text, code, false);
        return false;
    }
    return true;
}

void TasteMerken(int code, bool gedrueckt) {
    TPrg& prg = Prg();
    SchreibSperre s(prg.TastenSync);
    TastenTextMerken(prg.GedrueckteTasten, code, gedrueckt);
}

bool TasteGedrueckt(int code) {
    TPrg& prg = Prg();
    // The write side keeps the read-check-remove step whole.
    SchreibSperre s(prg.TastenSync);
    return TastenTextGedrueckt(prg.GedrueckteTasten, code, Abfrage());
}

void AsyncTastenAbfrageSetzen(AsyncTastenAbfrage abfrage) { Abfrage() = std::move(abfrage); }

}  // namespace tx::shell
