// SPDX-License-Identifier: MIT
#pragma once
// Pictures of the programs' real windows for the README. The windows run on
// the offscreen platform, which draws no window frames; the pictures get a
// plain frame in the classic metrics the layouts were made for (title bar
// 19 px, border 3 or 4 px: platforma::RamecekOkna), with the window's title.

#include <QImage>
#include <QList>
#include <QString>

namespace platforma {
class Formular;
}

namespace snimky {

// The window as it shows now, in its frame, at its outer size.
QImage sRamem(platforma::Formular& okno);

// Several windows as they lie on the screen, the first at the back; the
// picture is the smallest box that holds their frames.
QImage naObrazovce(const QList<platforma::Formular*>& okna);

// Writes the picture as <adresar>/<nazev>; false (with a message on stderr)
// when it cannot.
bool uloz(const QImage& obraz, const QString& adresar, const QString& nazev);

// Sets up what the tools need before the application object exists: the
// offscreen platform, only the fonts of tools/snimky/pisma.conf, so that the
// pictures are the same on every machine, and the Czech locale so that
// numbers show with the decimal comma as on a Czech desktop.
void pripravProstredi();

// The factor of the projector's pictures, in percent.
constexpr int zvetseniProjektoru = 150;

// Whether the tool was asked for the projector's pictures ("--projektor"
// before the output folder); if so, also asks Qt to draw the whole program
// at zvetseniProjektoru, as "Pro projektor" does at a start. Before the
// application object exists; takes the option out of the arguments.
bool pripravProjektor(int& argc, char** argv);

} // namespace snimky
