// Writing and reading the element text of a message with 1,000 elements of mixed classes, every
// field set: medians of 9 runs each.
//   scripts/wine-env.sh wine build/windows/bin/bench/meldung_elementtext.exe
#include <cstdio>
#include <string>
#include <vector>

#include "common/elementtext.h"
#include "messung.h"

using namespace tx::common;

namespace {

using tx::bench::Jetzt;
using tx::bench::Median;

// Times writing a list of 1,000 elements to text and reading that text back, and checks the copy
// against the source. The list is filled once before the clock starts and serves all nine runs.
// Each run hands the text it has just written to the reader, and the comparison stays outside both
// timed spans.
TElementArray Elemente() {
    const wchar_t* const klassen[] = {L"TButton", L"TPanel",    L"TLabelPanel", L"TEdit",     L"TMemo",
                                      L"TComboBoxNeu", L"TListBox", L"TImagePanel", L"TCheckBox", L"TRadioButton"};
    TElementArray liste(1000);
    for (size_t i = 0; i < liste.size(); ++i) {
        TMeldungsElement& e = liste[i];
        // Every field off its default: the texts through the key table, then the numbers and flags.
        for (const ElementSchluessel& s : ElementSchluesselTabelle()) {
            if (s.Art == FeldArt::Text) FeldSetzen(e, s, std::wstring(s.Wort) + L" \u00E4\u00AC\u00A4=" + std::to_wstring(i));
            // The cast comes before the minus because i is unsigned; element 2 gets -15838.
            if (s.Art == FeldArt::Ganzzahl) FeldSetzen(e, s, std::to_wstring(-static_cast<int>(i) * 7919));
            if (s.Art == FeldArt::Wahrheit) FeldSetzen(e, s, L"Ja");
        }
        // Name and class follow the table loop so that nothing it stored can replace them.
        e.Name = L"Element" + std::to_wstring(i);
        e.Klasse = i == 0 ? L"TformTavolexDesignerMeldung" : klassen[i % 10];
    }
    return liste;
}

}  // namespace

int main() {
    const TElementArray liste = Elemente();
    std::vector<double> schreiben, lesen;
    size_t pruef = 0;
    for (int lauf = 0; lauf < 9; ++lauf) {
        double t0 = Jetzt();
        const std::wstring text = ElementText(liste);
        schreiben.push_back(Jetzt() - t0);
        t0 = Jetzt();
        const GelesenerElementText gelesen = ElementTextLesen(text);
        lesen.push_back(Jetzt() - t0);
        // An equal run adds 1000, so nine give 9000. One unequal list adds another 1,000,000, and
        // since nothing is subtracted the sum can no longer come out right.
        pruef += gelesen.Elemente.size() + (gelesen.Elemente == liste ? 0 : 1000000);
        if (lauf == 0) std::printf("element text: %zu characters, %zu records\n", text.size(), gelesen.Elemente.size());
    }
    std::printf("write 1,000 elements: median %.2f ms of 9\n", Median(schreiben));
    std::printf("read 1,000 elements:  median %.2f ms of 9\n", Median(lesen));
    std::printf("records read back equal: %s\n", pruef == 9000 ? "yes" : "NO");
    return pruef == 9000 ? 0 : 1;
}
