// Defaults of the host operations that control flow, waits and requests use:
// outside Windows there is no window to reach and nothing to start.
#include "common/datumzeit.h"
#include "interpreter/kern/laufzeit.h"

namespace tx::interpreter {

double MacroHost::JetztDatumZeit() { return common::DatumZeitSerie(common::LokaleZeitJetzt()); }

void MacroHost::Protokoll(const std::wstring&) {}
void MacroHost::MakroFensterText(TMakroThread&, const std::wstring&) {}
void MacroHost::MakroFensterNachricht(TMakroThread&, uint32_t, intptr_t, intptr_t) {}
void MacroHost::ZwischenablageBeobachten(TMakroThread&, bool) {}
bool MacroHost::ProgrammOeffnen(const std::wstring&, const std::wstring&, bool) { return false; }
bool MacroHost::IstFenster(intptr_t) { return false; }
bool MacroHost::TextAnFensterSenden(intptr_t, uint32_t, const std::wstring&, uint32_t) { return false; }
void MacroHost::MakroNachrichtSenden(const std::wstring&, intptr_t, uint32_t, int32_t, int32_t, const std::wstring*,
                                     uint32_t) {}
bool MacroHost::FensterPasstEintrag(TMakroThread&, const std::wstring&, int, const std::wstring&, bool, bool) {
    return true;
}
void MacroHost::ProgrammBeendenAusloesen() {}

}  // namespace tx::interpreter
