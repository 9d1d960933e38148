/*
 * Gives the covering of the table as index formulas, where both end places of a row have a single
 * cover.
 */
#include "core/table/cards.h"

namespace merlonia {

std::vector<int> coveringPlaces(int place) {
    if (place == 0) return {5};
    // Place 1 gives 6 and 7, place 3 gives 10 and 11.
    if (place >= 1 && place <= 3) return {2 * place + 4, 2 * place + 5};
    if (place == 4) return {12};
    if (place == 5) return {13};
    if (place >= 6 && place <= 11) return {place + 7, place + 8};
    if (place == 12) return {19};
    if (place == 13) return {20};
    if (place >= 14 && place <= 18) return {place + 6, place + 7};
    if (place == 19) return {25};
    return {};
}

} // namespace merlonia
