// Fixture that starts macros whose lines run their real bodies, recording the
// dispatched lines; variables can be given values before the first line runs.
#pragma once

#include <map>

#include "lauf_fixture.h"
#include "makrozeile.h"

namespace tx::interpreter {

class Ablauf : public Lauf {
protected:
    std::mutex zm;
    std::vector<int> zeilen;
    std::map<std::wstring, std::wstring> werte;
    // Called before the body of every dispatched line.
    std::function<void(TMakroThread&, int)> beiZeile;

    void SetUp() override {
        Lauf::SetUp();
        host.BeimStart = [this](TMakroThread& t) {
            t.Verteiler = [this](TMakroThread& th, int z, Befehlskoerper k) {
                if (zeilen.empty())
                    for (const auto& [n, w] : werte) th.VariableSetzen(WertVariable(n, w));
                {
                    std::lock_guard<std::mutex> l(zm);
                    zeilen.push_back(z);
                }
                if (beiZeile) beiZeile(th, z);
                k(th, std::wstring(th.Quelltext[static_cast<size_t>(z)]));
            };
        };
    }

    // The dispatched lines, without the closing line.
    int StartenMitVariablen(const std::vector<std::wstring>& quelle, const std::wstring& pfad = L"C:\\Makros\\a.kx2") {
        return Starten(Makrodatei(quelle, {L"[Variablen<]", L"\u00B7a\u00B7", L"\u00B7b\u00B7", L"[>Variablen]"}),
                       pfad);
    }

    std::vector<int> Lauf(const std::vector<std::wstring>& quelle) {
        const int slot = StartenMitVariablen(quelle);
        EXPECT_GE(slot, 0);
        EXPECT_TRUE(Ende(slot));
        std::lock_guard<std::mutex> l(zm);
        std::vector<int> z = zeilen;
        if (!z.empty() && z.back() == static_cast<int>(quelle.size())) z.pop_back();
        return z;
    }
};

}  // namespace tx::interpreter
