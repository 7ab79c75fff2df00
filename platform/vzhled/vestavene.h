// SPDX-License-Identifier: MIT
#pragma once
// Pictures built into a program (Qt resources), decoded by the decoder their
// suffix names (".png" or ".bmp"). Qt would otherwise probe its image format
// plugins, loading each of them with its libraries, on the first picture of
// a run.

#include <QIcon>
#include <QImage>
#include <QString>
#include <QStringList>

namespace platforma {

// A null image when the picture is missing or broken.
QImage vestavenyObraz(const QString& cesta);

// A window icon of the pictures given (one per size), decoded on the first
// call and shared by every later one.
QIcon vestavenaIkona(const QStringList& cesty);

} // namespace platforma
