// SPDX-License-Identifier: MIT
#include "tvarpera.h"

#include <array>
#include <optional>

namespace platforma {

const TvarPera& tvarPera(int sirkaPera)
{
    constexpr int beznych = 8;
    // Each width up to 8 keeps its own footprint, built on first use in this thread.
    thread_local std::array<std::optional<TvarPera>, beznych + 1> bezne;
    thread_local std::optional<TvarPera> jiny;
    if (sirkaPera <= beznych) {
        if (!bezne[sirkaPera])
            bezne[sirkaPera].emplace(sirkaPera);
        return *bezne[sirkaPera];
    }
    // Wider pens share one slot, rebuilt on every call.
    jiny.emplace(sirkaPera);
    return *jiny;
}

} // namespace platforma
