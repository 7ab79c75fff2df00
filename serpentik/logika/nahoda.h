// SPDX-License-Identifier: MIT
#pragma once
// The game's pseudo-random generator: uniform whole numbers, reseeded from
// the time of day. Both the clock and the draws can be taken over by tests.

#include <functional>

namespace serpentik {

// Milliseconds since midnight: ((h * 60 + m) * 60 + s) * 1000 + ms.
int casDneMs();

// Reseeds the generator from the clock (casDneMs, or the clock a test set).
void znovuZasej();

// A uniform whole number 0..m - 1; 0 when m < 1.
int nahodne(int m);

// Test seams. An empty function restores the real clock or the generator.
void nastavHodiny(std::function<int()> hodiny);
// While a source is set, nahodne(m) returns what it gives for m (clamped
// into 0..m - 1), and the generator is not used.
void nastavZdroj(std::function<int(int)> zdroj);

} // namespace serpentik
