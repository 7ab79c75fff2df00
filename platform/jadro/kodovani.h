// SPDX-License-Identifier: MIT
#pragma once
// The Central European Windows code page (Windows-1250), in which the game's
// hall-of-fame file is written. A table of our own: Qt's converters do not
// find this code page by name in every build.

#include <QByteArray>
#include <QString>

namespace platforma {

// Every character outside the code page becomes "?".
QByteArray doCp1250(const QString& text);

// Every byte decodes; the five bytes the code page leaves undefined come back
// as the control characters of the same value.
QString zCp1250(const QByteArray& bajty);

} // namespace platforma
