// SPDX-License-Identifier: MIT
#pragma once
// Where the graph window goes beside the main window, so that it hides
// neither the drawing nor the controls: to the right of the main window, or
// to its left, where the screen has room; otherwise the main window makes
// room by moving to the left edge of the work area and the graph takes the
// width left; where even that is too narrow, the main window moves on to the
// top left corner and the graph takes its empty part right of the drawing
// and below the controls, and the screen beyond. Two windows beside it at
// once (the graph and the worked solution) share one such place
// (rozmistiDve). All rectangles are in screen pixels.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <functional>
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

// At this height or more, a window beside the main window that shares its
// room with a second one is comfortable.
inline constexpr int pohodlnaVyska = 500; // px of the frame

// A window beside the main window, for sharing the room there.
struct VedlejsiOkno {
    QSize velikost; // the outer size it takes where there is room
    // px of the frame for a frame so many px wide: lower, it would not hold
    // its contents; none: any height.
    std::function<int(int sirka)> nejnizsi;

    int nejnizsiPri(int sirka) const { return nejnizsi ? nejnizsi(sirka) : 0; }
};

struct RozmisteniDvou {
    QPoint hlavni; // where the main window's frame goes
    QRect prvni; // the first window's frame: above the second or left of it
    QRect druhe;
};

// Two windows beside the main window at once, neither covering the other,
// the drawing or the controls. They share one free column of the work area,
// one above the other or side by side, in the first of these places where
// both get a comfortable size (at least nejuzsiGraf wide and pohodlnaVyska
// high, or what they ask if less): right of the main window, left of it,
// right of it moved to the left edge, and right of its drawing and below its
// controls with it in the top left corner. Where none is comfortable, the
// place that gives the smaller of the two the most room, each at least
// nejuzsiGraf wide and its nejnizsi high; where no place gives that, one
// above the other right of the drawing. One above the other, they share the
// height in halves, or, where a half is too low, each gets its nejnizsi at
// its width and the first the rest. Each window gets at most the outer size
// it asks; the column may run the whole height of the work area. Without a
// work area the second stands right of the first.
RozmisteniDvou rozmistiDve(const std::optional<QRect>& plocha, const HlavniOkno& hlavni,
    const VedlejsiOkno& prvni, const VedlejsiOkno& druhe);

} // namespace klouzadlo
