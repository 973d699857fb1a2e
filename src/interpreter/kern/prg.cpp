#include "interpreter/kern/prg.h"

#include <mutex>

#include "interpreter/kern/makrothread.h"

namespace tx::interpreter {

void TDirs::Setzen(const std::wstring& programmOrdner) {
    Programm = programmOrdner;
    if (!Programm.empty() && Programm.back() != L'\\' && Programm.back() != L'/') Programm += L'\\';
    Temp = Programm + L"Temp\\";
    Addons = Programm + L"Addons\\";
    Hilfe = Programm + L"Hilfe\\";
    Kontext = Programm + L"Hilfe\\Kontext\\";
    SchnellStart = Programm + L"SchnellStart\\";
}

TWiedergabe::TWiedergabe() = default;
TWiedergabe::~TWiedergabe() = default;

int TWiedergabe::Anzahl() const {
    std::shared_lock<std::shared_mutex> l(TabelleSync);
    return static_cast<int>(Makros.size());
}

TMakroDaten* TWiedergabe::Slot(int index) const {
    std::shared_lock<std::shared_mutex> l(TabelleSync);
    if (index < 0 || index >= static_cast<int>(Makros.size())) return nullptr;
    return Makros[static_cast<size_t>(index)].get();
}

int TWiedergabe::Anhaengen() {
    std::unique_lock<std::shared_mutex> l(TabelleSync);
    Makros.push_back(std::make_unique<TMakroDaten>());
    return static_cast<int>(Makros.size()) - 1;
}

TPrg& Prg() {
    // Never destroyed: at the end of a program a macro thread may still run (stuck in a call to another
    // program, say). Destroying the table would wait for that thread, or pull its slot from under it.
    static TPrg* const prg = new TPrg;
    return *prg;
}

}  // namespace tx::interpreter
