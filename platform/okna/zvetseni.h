// SPDX-License-Identifier: MIT
#pragma once
// The factor the whole program is drawn at for a projector. Qt's own scaling
// does it: the windows keep their layouts in logical pixels and Qt draws
// every one of them, its pictures and its type, that many times larger on
// the screen, so that nothing of a layout moves against the rest. The
// drawing surfaces' pictures are shown pixel for pixel enlarged (obrazek.h).
//
// Qt takes the factor when the application starts, so a factor chosen
// during a run takes effect at the next start; with the setting off the
// program is drawn at 100 %, as it always was.

#include <QRect>
#include <QSize>
#include <QString>

class QWidget;

namespace platforma {

// Before the QApplication is made: reads the program's stored setting
// (NastaveniProjektoru::programu(), which every window reads) and asks Qt
// to draw at its factor. A factor the user gave Qt himself (QT_SCALE_FACTOR)
// is multiplied, not replaced.
void pripravZvetseni(const QString& program);

// Once the QApplication exists, which has taken the factor: the variables
// back as the program found them, so that a program it starts (a browser
// with the help, a second game) is not drawn at the factor as well.
void obnovPromenneProstredi();

// The factor this run is drawn at, in percent of the layouts.
int zvetseniBehu();
// Test seam: the factor a test runs at (its QT_SCALE_FACTOR).
void nastavZvetseniBehu(int procent);

// The largest factor of NastaveniProjektoru's steps at which a window of
// `ram` (logical size) fits into a work area of `plocha` pixels of the
// screen; the smallest step where none does.
int zvetseniProPlochu(const QSize& ram, const QSize& plocha);

// Measures the factor that fits the screen of `okno` (its frame) and saves
// it in the setting. Nothing where there is no real screen (headless).
void zmerObrazovku(const QWidget& okno);

} // namespace platforma
