/*
 * Keeps the variables of a running macro, each with a value, a picture and window data, and fills,
 * compares and copies these parts. The macro's own thread finds a variable through indexes kept
 * for the running line, or else by a search for its name. Other callers reach a macro's variables
 * through its slot number and search by name. Contents are read and written under the macro's
 * SyncVariablen lock. Storing a plain value also resets picture and window data, with a record of
 * what is already reset to save that work.
 */
#include "interpreter/werte/variablen.h"

#include <functional>

#include "interpreter/fenster/fensterdaten_tabelle.h"
#include "interpreter/kern/makrothread.h"
#include "interpreter/werte/text.h"

namespace tx::interpreter {

using namespace tx::common;

// ---------------------------------------------------------------------------
// Pictures and window data

bool BilderGleich(const Pixelbild& a, const Pixelbild& b) {
    // Emptiness is settled first, so two empty pictures are equal even if their stored sizes
    // differ. Format and Transparenz do not take part.
    if (a.Leer() && b.Leer()) return true;
    if (a.Leer() != b.Leer()) return false;
    return a.Breite == b.Breite && a.Hoehe == b.Hoehe && a.Pixel == b.Pixel;
}

TFensterDaten::TFensterDaten() { FensterDatenInitialisieren(*this); }

void FensterDatenInitialisieren(TFensterDaten& daten) {
    for (int i = 0; i < FD_Anzahl; ++i) {
        // Record i takes its default from entry i of the table, so both must keep the same order.
        TFensterDatenSatz& s = daten[i];
        // Most entries hold their default already (a value was stored before): left as they are.
        // The defaults are a character or two: compared in place, without a call per entry.
        const std::wstring_view standard = kFensterEintraege[static_cast<size_t>(i)].StandardText;
        bool gleich = s.Text.size() == standard.size();
        for (size_t k = 0; gleich && k < standard.size(); ++k) gleich = s.Text[k] == standard[k];
        if (!gleich) s.Text = standard;
        s.Zahl = 0;
        s.Bool = false;
        s.Unbelegt = true;
    }
}

void DatenSatzAusText(TFensterDatenSatz& satz, const std::wstring& text) {
    satz.Text = text;
    // A whole number sets all three forms. Otherwise the known words set Bool, and any other text
    // leaves Bool as it was, with Zahl following it as 1 or 0.
    const std::optional<int32_t> zahl = GanzzahlLesen(text);
    if (zahl) {
        satz.Bool = *zahl != 0;
        satz.Zahl = *zahl;
    } else {
        const std::wstring gross = GrossSchreiben(text);
        for (const wchar_t* w : {L"JA", L"TRUE", L"RICHTIG", L"WAHR"})
            if (gross == w) satz.Bool = true;
        for (const wchar_t* w : {L"NEIN", L"FALSE", L"FALSCH", L"UNWAHR"})
            if (gross == w) satz.Bool = false;
        satz.Zahl = satz.Bool ? 1 : 0;
    }
    satz.Unbelegt = false;
}

void DatenSatzAusZahl(TFensterDatenSatz& satz, int32_t zahl) {
    satz.Text = std::to_wstring(zahl);
    satz.Zahl = zahl;
    satz.Bool = zahl != 0;
    satz.Unbelegt = false;
}

void DatenSatzAusBool(TFensterDatenSatz& satz, bool wert) {
    // DatenSatzAusText reads these words back to the same number and truth value.
    satz.Text = wert ? L"Ja" : L"Nein";
    satz.Zahl = wert ? 1 : 0;
    satz.Bool = wert;
    satz.Unbelegt = false;
}

TVariable WertVariable(const std::wstring& name, const std::wstring& wert) {
    TVariable v;
    v.Name = name;
    v.Wert = wert;
    return v;
}

bool VariablenNameGleich(const std::wstring& a, const std::wstring& b) {
    // Texts of different length are ruled out before the comparison without letter case.
    return a.size() == b.size() && GleichOhneGrossKlein(a, b);
}

int FensterFeldAusSchluessel(const std::wstring& s) { return FensterEintragNachFeld(s); }

// ---------------------------------------------------------------------------
// The store of one running macro

int TMakroThread::GemerkterIndex(const std::wstring& name) const {
    // The result -2 means that nothing is kept and the caller must search, while -1 is a kept
    // answer: no variable has this name.
    if (!laufend_ || laufend_->Variable.empty()) return -2;
    const std::vector<std::wstring>& teile = laufend_->Teile;
    const std::wstring* p = &name;
    // The name is recognised by its address, not its text: only a string that is itself an element
    // of Teile has a kept index, and a copy of it does not. std::less orders even pointers into
    // different arrays, which the built-in operator does not promise.
    const std::less<const std::wstring*> vor;
    if (vor(p, teile.data()) || !vor(p, teile.data() + teile.size())) return -2;
    const int i = laufend_->Variable[static_cast<size_t>(p - teile.data())];
    // The store only changes its list when a macro is loaded or ends; a list that is not the one
    // looked up in counts as a change.
    return i < static_cast<int>(Variablen.size()) ? i : -2;
}

void TMakroThread::VariablenMerken(GemerkteZeile& gemerkt) {
    // Looked up by their text: while the list is empty, nothing is taken as kept.
    gemerkt.Variable.clear();
    // Gathered apart from the list and moved in when complete, so that entry i belongs to part i.
    // Parts that name no variable are stored as -1, which spares later searches for them.
    std::vector<int32_t> indizes;
    indizes.reserve(gemerkt.Teile.size());
    {
        LeseSperre s(Daten.SyncVariablen);
        for (const std::wstring& teil : gemerkt.Teile) indizes.push_back(VariablenIndexOhneSperre(teil));
    }
    gemerkt.Variable = std::move(indizes);
}

// The caller holds the lock or is the macro's own thread; of several variables with the same name
// the first is found.
int TMakroThread::VariablenIndexOhneSperre(const std::wstring& name) const {
    if (const int i = GemerkterIndex(name); i != -2) return i;
    for (size_t i = 0; i < Variablen.size(); ++i)
        if (VariablenNameGleich(Variablen[i].Name, name)) return static_cast<int>(i);
    return -1;
}

int TMakroThread::VariablenIndex(const std::wstring& name) {
    // Only this thread changes which variables there are: a kept index needs no lock.
    if (const int i = GemerkterIndex(name); i != -2) return i;
    LeseSperre s(Daten.SyncVariablen);
    return VariablenIndexOhneSperre(name);
}

std::wstring TMakroThread::VariablenFeldLesen(const std::wstring& name, const std::wstring& feld) {
    const std::wstring schluessel = GrossSchreiben(feld);
    // The lock lasts until the result has been copied, so the caller gets a text of its own. An
    // unknown variable or field gives the empty text.
    LeseSperre s(Daten.SyncVariablen);
    const int i = VariablenIndexOhneSperre(name);
    if (i < 0) return {};
    const TVariable& v = Variablen[static_cast<size_t>(i)];
    if (schluessel == L"WERT") return v.Wert;
    const int f = FensterFeldAusSchluessel(schluessel);
    return f < 0 ? std::wstring() : v.Fenster[f].Text;
}

bool TMakroThread::VariableSetzen(const TVariable& variable) {
    SchreibSperre s(Daten.SyncVariablen);
    const int i = VariablenIndexOhneSperre(variable.Name);
    if (i < 0) return false;
    TVariable& v = Variablen[static_cast<size_t>(i)];
    // The caller may pass an element of the store itself, which then needs no copying.
    if (&v == &variable) return true;
    // The name is not taken over, so the store keeps its own spelling of it.
    v.Wert = variable.Wert;
    v.Bild = variable.Bild;
    v.Fenster = variable.Fenster;
    return true;
}

bool TMakroThread::VariableWertSetzen(const std::wstring& name, std::wstring wert) {
    SchreibSperre s(Daten.SyncVariablen);
    const int i = VariablenIndexOhneSperre(name);
    if (i < 0) return false;
    TVariable& v = Variablen[static_cast<size_t>(i)];
    // Storing a plain value also puts picture and window data back to their defaults.
    v.Wert = std::move(wert);
    // Nothing written since this thread's last store of a value: what that store reset is still reset.
    if (Daten.SyncVariablen.WriteCount() != eigenerStand_ || facettenStandard_.size() != Variablen.size())
        facettenStandard_.assign(Variablen.size(), 0);
    // A flag of 1 says that this variable's picture and window data are at their defaults, so
    // storing values repeatedly skips the reset. With a write count of 7 here, 8 is remembered; if
    // the next call finds 9, something else has written in between and all flags are cleared.
    uint8_t& standard = facettenStandard_[static_cast<size_t>(i)];
    if (!standard) {
        v.Bild = Pixelbild();
        FensterDatenInitialisieren(v.Fenster);
        standard = 1;
    }
    // This section counts as a write once it ends.
    eigenerStand_ = Daten.SyncVariablen.WriteCount() + 1;
    return true;
}

void TMakroThread::VariableKopieren(const std::wstring& quelle, const std::wstring& ziel, const std::wstring& feld) {
    const std::wstring f = GrossSchreiben(feld);
    // One lock covers both lookups and the copy, so no other writer can change the source in
    // between.
    SchreibSperre s(Daten.SyncVariablen);
    const int q = VariablenIndexOhneSperre(quelle);
    const int z = VariablenIndexOhneSperre(ziel);
    if (q < 0 || z < 0 || q == z) return;  // onto itself: nothing to change
    const TVariable& von = Variablen[static_cast<size_t>(q)];
    TVariable& nach = Variablen[static_cast<size_t>(z)];
    if (f.empty() || f == L"ALLES KOPIEREN") {
        nach.Wert = von.Wert;
        nach.Bild = von.Bild;
        nach.Fenster = von.Fenster;
    } else if (f == L"WERT") {
        nach.Wert = von.Wert;
    } else if (f == L"BILD") {
        nach.Bild = von.Bild;
    } else {
        // Every field name not matched above ends here and copies the window data.
        nach.Fenster = von.Fenster;
    }
}

bool MakroVariableSetzen(const TVariable& variable, int slot) {
    if (slot < 0) return false;
    TMakroDaten* daten = Prg().Wiedergabe.Slot(slot);
    if (!daten || !daten->Thread) return false;
    TMakroThread& t = *daten->Thread;
    // The lock is that of the macro in the slot, whose variables are changed here from outside its
    // class. The search goes by name and does not touch the kept indexes.
    SchreibSperre s(daten->SyncVariablen);
    for (TVariable& v : t.Variablen) {
        if (VariablenNameGleich(v.Name, variable.Name)) {
            if (&v != &variable) {
                v.Wert = variable.Wert;
                v.Bild = variable.Bild;
                v.Fenster = variable.Fenster;
            }
            return true;
        }
    }
    return false;
}

std::optional<TVariable> MakroVariableLesen(const std::wstring& name, int slot) {
    if (slot < 0) return std::nullopt;
    TMakroDaten* daten = Prg().Wiedergabe.Slot(slot);
    // A slot without a macro or without a running thread object has no variables to read.
    if (!daten || !daten->Thread) return std::nullopt;
    LeseSperre s(daten->SyncVariablen);
    for (const TVariable& v : daten->Thread->Variablen)
        if (VariablenNameGleich(v.Name, name)) return v;
    return std::nullopt;
}

}  // namespace tx::interpreter
