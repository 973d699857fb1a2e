#pragma once
// One round of a window search: the search list and what the round learns about the windows on it, so
// that no datum of a window is read twice in one round. Everything learnt is forgotten when the next
// round begins: between rounds windows go and their handles may come back on windows of another kind.
//
// Class names are kept per class key (FensterQuelle::KlassenSchluessel), not per window: the key is read
// for every window, so a handle that now belongs to a window of another class gives the other class.
// The sibling indexes are counted along the enumeration as the round reaches the windows, each window's
// parent and class read once.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "interpreter/fenster/fenstersuche.h"

namespace tx::interpreter {

class SuchRunde {
public:
    // A new round: enumerates every window (every top-level window in the system's order, each followed by
    // its descendants) and keeps as the search list those whose parent or owner equals the filter (every
    // one for the filter -1). Whatever the last round learnt is forgotten.
    void Beginnen(FensterQuelle& quelle, FensterHandle filter = -1);

    const std::vector<FensterHandle>& Liste() const { return liste_; }
    // Whether the window was enumerated as a top-level window, or below one, in this round.
    bool IstTopLevel(FensterHandle fenster) const { return oben_.count(fenster) != 0; }
    bool IstNachfahre(FensterHandle fenster) const { return position_.count(fenster) != 0 && !IstTopLevel(fenster); }

    // Begins the reads of one pass: a window seen to exist in an earlier pass must be seen again.
    void NeuerDurchgang() { ++durchgang_; }
    // Whether the window was seen to exist in this pass (its class was read successfully now).
    bool Bestaetigt(FensterHandle fenster) const;
    // Records that the window was seen to exist in this pass.
    void Bestaetigen(FensterHandle fenster);

    // The class name, read once per window and round; the name itself once per class key and round.
    std::wstring Klasse(FensterQuelle& quelle, FensterHandle fenster);
    // The parent or owner, read once per window and round.
    FensterHandle Parent(FensterQuelle& quelle, FensterHandle fenster);
    // The sibling index over this round's enumeration, as FensterIndexZaehlen gives it for that order:
    // 1 + the earlier windows of the same parent or owner and class; a window that is not in the
    // enumeration counts every such window; 0 for the window 0.
    std::int32_t Index(FensterQuelle& quelle, FensterHandle fenster);
    // The title, read with the reader once per window and round.
    const std::wstring& Titel(FensterHandle fenster, const std::function<std::wstring()>& lesen);

    // Whether the datum was read from the window in this pass, rather than known from earlier in the round.
    bool KlasseJetztGelesen(FensterHandle fenster) const { return In(fenster, &Wissen::klasseIn); }
    bool ParentJetztGelesen(FensterHandle fenster) const { return In(fenster, &Wissen::parentIn); }
    bool TitelJetztGelesen(FensterHandle fenster) const { return In(fenster, &Wissen::titelIn); }

private:
    struct Wissen {
        bool klasseBekannt = false;
        bool parentBekannt = false;
        std::uint64_t bestaetigtIn = 0;
        std::uint64_t klasseIn = 0, parentIn = 0, titelIn = 0;  // the pass that read the datum
        bool titelBekannt = false;
        FensterHandle parent = 0;
        std::wstring klasse;
        std::wstring titel;
    };
    Wissen& Von(FensterHandle fenster) { return wissen_[fenster]; }
    bool In(FensterHandle fenster, std::uint64_t Wissen::*feld) const {
        const auto w = wissen_.find(fenster);
        return w != wissen_.end() && w->second.*feld == durchgang_;
    }
    // Counts the enumeration up to and including the position.
    void ZaehlenBis(FensterQuelle& quelle, std::size_t position);

    std::vector<FensterHandle> alle_;   // the whole enumeration
    std::vector<FensterHandle> liste_;  // the search list (the whole enumeration for the filter -1)
    std::unordered_set<FensterHandle> oben_;
    std::unordered_map<FensterHandle, std::size_t> position_;  // first place in the enumeration
    std::unordered_map<FensterHandle, Wissen> wissen_;
    std::unordered_map<std::uint32_t, std::wstring> klassenNamen_;           // per class key
    std::map<std::pair<FensterHandle, std::wstring>, std::int32_t> anzahl_;  // counted per parent and class
    std::unordered_map<std::size_t, std::int32_t> index_;                    // index of a window at its first place
    std::size_t gezaehlt_ = 0;                                               // places counted so far
    std::uint64_t durchgang_ = 1;
};

}  // namespace tx::interpreter
