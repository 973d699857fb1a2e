/*
 * Lists the windows once per round and then answers questions about class, parent, title and
 * sibling index from a store keyed by handle, asking the source only for what is still unknown.
 * Beginnen has to run first, since it empties the store and sets the order that Index counts
 * along. Within a round, durchgang_ numbers the passes, and each datum is stamped with the pass
 * that read it.
 */
#include "interpreter/fenster/fenstersuche_runde.h"

namespace tx::interpreter {

void SuchRunde::Beginnen(FensterQuelle& quelle, FensterHandle filter) {
    alle_.clear();
    liste_.clear();
    oben_.clear();
    position_.clear();
    wissen_.clear();
    klassenNamen_.clear();
    anzahl_.clear();
    index_.clear();
    gezaehlt_ = 0;
    // The number runs on across rounds. It starts at 1, so the stamp 0 of a new Wissen never
    // equals the current pass.
    ++durchgang_;

    std::vector<FensterHandle> parents;
    for (FensterHandle t : quelle.TopLevelFenster()) {
        oben_.insert(t);
        alle_.push_back(t);
        const std::vector<FensterHandle> nachfahren = quelle.NachfahrenMitParents(t, parents);
        alle_.insert(alle_.end(), nachfahren.begin(), nachfahren.end());
        // A window below a top-level window has its parent as its parent or owner: what the enumeration
        // learnt need not be asked again.
        if (parents.size() != nachfahren.size()) continue;
        for (std::size_t i = 0; i < nachfahren.size(); ++i) {
            // parentIn stays 0 here, so ParentJetztGelesen answers false for a parent learnt from
            // the enumeration.
            Wissen& w = Von(nachfahren[i]);
            if (w.parentBekannt) continue;
            w.parent = parents[i];
            w.parentBekannt = true;
        }
    }
    for (std::size_t i = 0; i < alle_.size(); ++i) position_.try_emplace(alle_[i], i);
    if (filter == -1) {
        liste_ = alle_;
    } else {
        for (FensterHandle h : alle_)
            if (Parent(quelle, h) == filter) liste_.push_back(h);
    }
}

bool SuchRunde::Bestaetigt(FensterHandle fenster) const {
    const auto w = wissen_.find(fenster);
    return w != wissen_.end() && w->second.bestaetigtIn == durchgang_;
}

void SuchRunde::Bestaetigen(FensterHandle fenster) { Von(fenster).bestaetigtIn = durchgang_; }

std::wstring SuchRunde::Klasse(FensterQuelle& quelle, FensterHandle fenster) {
    if (fenster == 0) return {};
    Wissen& w = Von(fenster);
    // A known class returns without renewing bestaetigtIn, so after NeuerDurchgang this call does
    // not confirm the window again.
    if (w.klasseBekannt) return w.klasse;
    const std::uint32_t schluessel = quelle.KlassenSchluessel(fenster);
    if (schluessel != 0) {
        w.bestaetigtIn = durchgang_;
        if (const auto n = klassenNamen_.find(schluessel); n != klassenNamen_.end()) {
            w.klasse = n->second;
        } else {
            w.klasse = quelle.KlasseVon(fenster);
            // Only a name read from a window that still has that key stands for the key.
            if (!w.klasse.empty() && quelle.KlassenSchluessel(fenster) == schluessel)
                klassenNamen_[schluessel] = w.klasse;
        }
    } else {
        w.klasse = quelle.KlasseVon(fenster);
        if (!w.klasse.empty()) w.bestaetigtIn = durchgang_;
    }
    // Set even when the name came back empty, so a failed read is not repeated in this round.
    w.klasseBekannt = true;
    w.klasseIn = durchgang_;
    return w.klasse;
}

FensterHandle SuchRunde::Parent(FensterQuelle& quelle, FensterHandle fenster) {
    if (fenster == 0) return 0;
    Wissen& w = Von(fenster);
    if (!w.parentBekannt) {
        w.parent = quelle.ParentVon(fenster);
        w.parentBekannt = true;
        w.parentIn = durchgang_;
    }
    return w.parent;
}

void SuchRunde::ZaehlenBis(FensterQuelle& quelle, std::size_t position) {
    for (; gezaehlt_ <= position && gezaehlt_ < alle_.size(); ++gezaehlt_) {
        const FensterHandle h = alle_[gezaehlt_];
        // Counting resumes where the last call stopped. Three windows of one parent with classes
        // A, B, A get 1, 1 and 2.
        const std::int32_t n = ++anzahl_[{Parent(quelle, h), Klasse(quelle, h)}];
        // A window listed twice keeps the place of its first appearance, but every appearance counts.
        if (position_[h] == gezaehlt_) index_[gezaehlt_] = n;
    }
}

std::int32_t SuchRunde::Index(FensterQuelle& quelle, FensterHandle fenster) {
    if (fenster == 0) return 0;
    if (const auto p = position_.find(fenster); p != position_.end()) {
        ZaehlenBis(quelle, p->second);
        return index_[p->second];
    }
    // The size is tested first because 0 - 1 would wrap to the largest std::size_t.
    if (!alle_.empty()) ZaehlenBis(quelle, alle_.size() - 1);
    const auto a = anzahl_.find({Parent(quelle, fenster), Klasse(quelle, fenster)});
    return 1 + (a == anzahl_.end() ? 0 : a->second);
}

const std::wstring& SuchRunde::Titel(FensterHandle fenster, const std::function<std::wstring()>& lesen) {
    // w and the returned reference point into wissen_, so the reader must not call Beginnen, and
    // callers must not keep the result past the round.
    Wissen& w = Von(fenster);
    if (!w.titelBekannt) {
        w.titel = lesen();
        w.titelBekannt = true;
        w.titelIn = durchgang_;
    }
    return w.titel;
}

}  // namespace tx::interpreter
