// SPDX-License-Identifier: MIT
#pragma once
// A header of a Core-only folder that includes a module header of Qt Gui.
#include <QtGui>
