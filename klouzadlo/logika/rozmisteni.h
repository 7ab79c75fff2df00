// SPDX-License-Identifier: MIT
#pragma once
// Where the graph window goes beside the main window, so that it hides
// neither the drawing nor the controls: to the right of the main window, or
// to its left, where the screen has room; otherwise the main window makes
// room by moving to the left edge of the work area and the graph takes the
// width left; where even that is too narrow, the main window moves on to the
// top left corner and the graph takes its empty part right of the drawing
// and below the controls, and the screen beyond. All rectangles are in
// screen pixels.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

namespace klouzadlo {

// Narrower than this, the graph window beside the main window would hold
// its table and plots too small to read.
inline constexpr int nejuzsiGraf = 400; // px of the frame
// Between the graph window's frame and what it must not cover.
inline constexpr int mezeraGrafu = 4; // px

struct HlavniOkno {
    QRect ram; // the frame
    QRect kresba; // the drawing area
    QRect ovladani; // the box around every control and value label
};

struct RozmisteniGrafu {
    QPoint hlavni; // where the main window's frame goes
    QRect graf; // the graph window's frame
};

// plocha: the work area, none where there is no screen to keep to (the
// graph then stands beside the main window). graf: the graph window's
// outer size where there is room for it; its height follows the main
// window's frame.
RozmisteniGrafu rozmistiGraf(const std::optional<QRect>& plocha, const HlavniOkno& hlavni, QSize graf);

} // namespace klouzadlo
