#pragma once
// Keyword lists that several panels offer: the properties of window data in their stored order,
// and the parts of a variable a panel can name.

#include <string>
#include <vector>

namespace tx::panels {

// The 28 properties of window data, "«Handle»" … "«FensterGröße»", in their stored order.
const std::vector<std::wstring>& FensterEigenschaften();
// "«Wert»", "«Bild»", then the 28 properties.
const std::vector<std::wstring>& FeldSchluessel();

}  // namespace tx::panels
