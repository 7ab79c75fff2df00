// SPDX-License-Identifier: MIT
// What a Core-only folder may include: Qt Core by module, by class and by
// Qt Core's own <Qt...> headers, which name no module.
#include "jen_jadro.h"

#include <QString>
#include <QtCore/QObject>
#include <QtGlobal>
#include <QtMath>

double polovina(double x) { return qFloor(x) / 2.0; }
