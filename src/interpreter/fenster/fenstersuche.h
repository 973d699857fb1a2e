#pragma once
// Matching windows against criteria and the lists that window searches walk, free of the platform: the
// windows come from a FensterQuelle, which the Win32 side implements over the real window manager and
// tests implement over a table.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/befehlszeile.h"
#include "common/zahlen.h"
#include "interpreter/fenster/fensterdaten_tabelle.h"
#include "interpreter/werte/variablen.h"

namespace tx::interpreter {

// A window handle as a macro sees it: the 32-bit signed value of the handle.
using FensterHandle = std::int32_t;

// The window manager as the searches see it.
class FensterQuelle {
public:
    virtual ~FensterQuelle() = default;
    // All top-level windows in the system's order (Z order, topmost first).
    virtual std::vector<FensterHandle> TopLevelFenster() = 0;
    // All descendants of a window (children, grandchildren, ...) in the system's child enumeration order.
    virtual std::vector<FensterHandle> Nachfahren(FensterHandle fenster) = 0;
    // The same, and in parents each one's parent when the enumeration learnt it on its way (as many as
    // there are descendants); parents stays empty when it did not.
    virtual std::vector<FensterHandle> NachfahrenMitParents(FensterHandle fenster,
                                                            std::vector<FensterHandle>& parents) {
        parents.clear();
        return Nachfahren(fenster);
    }
    // The parent of a child window, the owner of an owned top-level window, 0 otherwise.
    virtual FensterHandle ParentVon(FensterHandle fenster) = 0;
    // The class name, empty when it cannot be read.
    virtual std::wstring KlasseVon(FensterHandle fenster) = 0;
    // A number that stands for the window's class name, cheaper to read than the name: windows with equal
    // keys have equal class names. 0 when there is no key or it cannot be read; the name is read then.
    virtual std::uint32_t KlassenSchluessel(FensterHandle) { return 0; }
    // The top-level window below which the windows whose parent this window is live (the window itself
    // when it is a top-level window); 0 for the window 0, whose children are all top-level windows. Empty
    // when the source cannot tell: every window is looked at then.
    virtual std::optional<FensterHandle> BaumVon(FensterHandle) { return std::nullopt; }
};

// Whether bit i is one of the powers of two the mask is made of when taken apart greedily from 2^27 down:
// the bits of a mask from 0 to 0x0FFFFFFF, all 28 bits above it, none for a negative mask.
bool MaskenBit(std::int32_t maske, int i);

using common::MaskeAusText;

using common::WahrheitAusText;

// Whether the window entry satisfies the criterion entry. An unset criterion always passes; without the
// case flag both texts are upper-cased; with the exact flag the texts must be equal, without it the
// criterion must occur in the entry (an empty criterion never occurs).
bool EintragVergleichen(const TFensterDatenSatz& kriterium, const TFensterDatenSatz& eintrag, bool gross, bool exakt);

// Reads one entry of a window (the window-data reader for a single entry).
using EintragLeser = std::function<TFensterDatenSatz(FensterHandle, int eintrag)>;

// Whether the window satisfies the criteria: all set criteria when name is empty, else only the entry of
// that name (true for a name that is no entry name).
bool FensterPasst(FensterHandle fenster, const TFensterDaten& kriterien, std::wstring_view name, bool gross, bool exakt,
                  const EintragLeser& lesen);

// The decimal handle of the window at the index of the list when it satisfies every criterion with the
// case and exact bits of the masks, else "0".
std::wstring FensterPruefen(const TFensterDaten& kriterien, std::int32_t grossMaske, std::int32_t exaktMaske,
                            const std::vector<FensterHandle>& liste, std::size_t index, const EintragLeser& lesen);

// The search list: every top-level window in the system's order followed by its descendants, each kept
// when its parent or owner equals the filter (every one for the filter -1).
std::vector<FensterHandle> FensterListeAufbauen(FensterQuelle& quelle, FensterHandle filter);

// 1 + the number of windows before this one (top-level windows in Z order, each followed by its
// descendants) that share its parent or owner and its exact class name; a window missing from that order
// counts all of them. 0 when the window is 0.
std::int32_t FensterIndexZaehlen(FensterQuelle& quelle, FensterHandle fenster);

}  // namespace tx::interpreter
