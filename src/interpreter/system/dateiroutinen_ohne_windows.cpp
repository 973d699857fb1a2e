// The host build has no Windows shell, processes or clipboard: the routines of dateiroutinen.h,
// zwischenablage.h and infos.h answer as a system on which every operation fails, so that the
// command bodies built on them compile and run in the native tests.
#ifndef _WIN32

#include "interpreter/system/dateiroutinen.h"
#include "interpreter/system/infos.h"
#include "interpreter/werte/zwischenablage.h"

namespace tx::interpreter {

namespace {

// Answers no to each question about a path, so callers take their branch for a missing file and
// for a place where none can be created.
class KeinDateisystem : public TDateisystem {
public:
    bool DateiExistiert(const std::wstring&) const override { return false; }
    bool OrdnerExistiert(const std::wstring&) const override { return false; }
    bool DateiAnlegbar(const std::wstring&) const override { return false; }
    // Hands out a default-constructed value and does not ask the system clock here.
    common::DatumZeit Jetzt() const override { return common::DatumZeit{}; }
};

}  // namespace

const TDateisystem& WindowsDateisystem() {
    // Created on the first call and kept until the program ends, so the returned reference stays
    // valid; the object has no fields that callers could change for one another.
    static const KeinDateisystem fs;
    return fs;
}

bool DateiKopieren(const std::wstring&, const std::wstring&) { return false; }
bool DateiVerschieben(const std::wstring&, const std::wstring&) { return false; }
bool DateiUmbenennen(const std::wstring&, const std::wstring&) { return false; }
bool DateiLoeschen(const std::wstring&, bool) { return false; }
bool VerzeichnisErstellen(const std::wstring&) { return false; }
bool LeereDateiErstellen(const std::wstring&, bool) { return false; }
std::wstring SpezialOrdner(int) { return std::wstring(); }
int CsidlAusName(const std::wstring&) { return -1; }
// The path comes back unchanged, while KurzerPfadname gives the empty text.
std::wstring LangerPfadname(const std::wstring& pfad) { return pfad; }
std::wstring KurzerPfadname(const std::wstring&) { return std::wstring(); }
// The list is not touched, so entries the caller already had in it stay.
void DateienAuflisten(const std::wstring&, const std::wstring&, std::vector<std::wstring>&) {}
std::vector<std::wstring> UnterordnerAuflisten(const std::wstring&) { return {}; }
// The list stays as it was passed in; only the result tells that nothing was read.
bool ProzessListeLesen(TProzessListe&) { return false; }
// -1 and not 0, which would say that the list was read and held no match.
long ProzessSuchen(const std::wstring&, bool) { return -1; }
int ProzessBeenden(const std::wstring&, bool) { return -1; }
// Returns at once: no program is started, nothing is waited for and the callback is not called.
long ProgrammAusfuehrenUndWarten(const std::wstring&, const std::wstring&, const std::wstring&, long long, bool, int,
                                 const std::wstring&, const std::function<bool()>&) {
    return -1;
}
// The result type is unsigned, so failure is 0 here and not -1 as above.
unsigned long ProgrammStarten(const std::wstring&, bool, long long, const std::function<bool()>&) { return 0; }

bool ZwischenablageSpeichern(const std::wstring&) { return false; }
bool ZwischenablageLaden(const std::wstring&) { return false; }
bool ZwischenablageLeeren() { return false; }
std::wstring ZwischenablageFormate() { return std::wstring(); }
bool ZwischenablageTextSetzen(const std::wstring&) { return false; }
// nullopt keeps "no text could be read" apart from an empty text.
std::optional<std::wstring> ZwischenablageTextLesen() { return std::nullopt; }
bool ZwischenablageDateienSetzen(const std::vector<std::wstring>&) { return false; }
bool ZwischenablageBildSetzen(const TBild&) { return false; }
std::optional<TBild> ZwischenablageBildLesen() { return std::nullopt; }

std::wstring InfosSystemWert(const std::wstring&, const std::wstring&, unsigned long long) { return std::wstring(); }

}  // namespace tx::interpreter

#endif
