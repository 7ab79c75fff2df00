// SPDX-License-Identifier: MIT
#pragma once
// The colours of every window of both programs. The layouts were made for
// the classic light desktop: black text on a light grey button face, white
// edit boxes. A dark desktop theme would hand Qt light text on dark faces,
// which the fixed colours of the layouts (sky blue, yellow, fuchsia, ...)
// cannot carry, so the windows never take the desktop's palette.

#include <QPalette>

namespace platforma {

// The fixed light palette: every role of every colour group set, so that
// nothing of the application's or the theme's palette shows through.
QPalette klasickaPaleta();

} // namespace platforma
