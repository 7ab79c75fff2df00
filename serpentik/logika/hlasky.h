// SPDX-License-Identifier: MIT
#pragma once
// The humorous messages a crash earns: one of fifteen, picked at random in
// the curve of the crash, from the list for the kind of crash.

#include "typy.h"

namespace serpentik {

// Slots 1..15; slot 0 and slots 16..25 are empty.
const Thlasky& hlaskyRychle(); // too fast: the car left the curve outwards
const Thlasky& hlaskyPomale(); // too slow: the car slid down the bank

} // namespace serpentik
