// SPDX-License-Identifier: MIT
#pragma once
// How many digits a worked solution prints: the fewest with which every
// line holds for the numbers it prints (a pupil who redoes it gets the
// printed result) and every printed number is its true value rounded. A
// printing with too few digits fails one or the other; one with too many
// buries the physics in digits. Both programs' worked solutions choose with
// this; what a try prints and how it is judged is theirs.

#include <utility>

namespace platforma {

// How one try of some number of digits turned out.
struct ZkouskaCislic {
    bool vejdeSe = true; // every number fits (Desetinne::platne)
    bool sedi = true; // every printed line holds and ends on what the windows show
    bool pravdiva = true; // every printed number is its true value rounded

    bool vyhovuje() const { return vejdeSe && sedi && pravdiva; }
};

// Tries the counts of digits from `od` to `po`, each in `variant` variants
// (0, 1, …; more digits of an input, say) in that order: `zkus(cislic,
// varianta)` gives a std::pair of the printing and its ZkouskaCislic. The
// first try that fits, holds and is true is the choice, and no further try
// is made. A try that does not fit ends the variants of its count, which
// only add digits; the next count is tried still. Where no try does all
// three, the last try that fits and holds is chosen, or else the last that
// fits, or else the first.
template <typename Zkus> auto nejmeneCislic(int od, int po, int variant, Zkus zkus)
{
    auto [vybrany, jak] = zkus(od, 0);
    for (int cislic = od; cislic <= po; ++cislic) {
        for (int varianta = 0; varianta < variant; ++varianta) {
            auto [dalsi, zkouska]
                = cislic == od && varianta == 0 ? std::pair(vybrany, jak) : zkus(cislic, varianta);
            if (!zkouska.vejdeSe)
                break;
            if (zkouska.vyhovuje())
                return dalsi;
            if (!jak.vejdeSe || !jak.sedi || zkouska.sedi) {
                vybrany = std::move(dalsi);
                jak = zkouska;
            }
        }
    }
    return vybrany;
}

} // namespace platforma
