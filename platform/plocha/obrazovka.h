// SPDX-License-Identifier: MIT
#pragma once
// Keeps windows on the screen. The layouts place some windows where a
// smaller screen, or one with a task bar, cannot hold them (a school laptop
// has 1366 x 768 pixels less a panel of 30 to 40). Such a window is moved
// just enough to fit, so that its buttons can be reached.

#include <QPoint>
#include <QRect>
#include <functional>
#include <optional>

namespace platforma {

// Where a frame (screen position and outer size) goes within an area: where
// it is, when it fits; otherwise moved just enough to fit, keeping its size.
// A frame larger than the area keeps its top-left corner inside it, so that
// its title bar and first controls stay visible.
QPoint umistiDoPlochy(const QRect& ram, const QRect& plocha);

// The area a frame has to fit into: the screen that holds most of it (the
// primary screen when none does), less its task bars and panels. None where
// there is no real screen: the headless platform of tests and screenshots
// has one made-up screen, and windows keep their laid-out positions there.
std::optional<QRect> dostupnaPlocha(const QRect& ram);

// Where the screen is a page that can grow and scroll (a browser's): the
// step that makes the page hold a window's whole frame (placed, in screen
// coordinates) and scrolls it into view, given once by that platform's
// code. Every window calls ukazNaPlose as it shows; elsewhere it does
// nothing.
void nastavUkazovaniNaPlose(std::function<void(const QRect&)> ukaz);
void ukazNaPlose(const QRect& ram);

// Test seam: every window fits into this area instead of its screen's; an
// empty value goes back to the screens.
void nastavDostupnouPlochu(std::optional<QRect> plocha);

} // namespace platforma
