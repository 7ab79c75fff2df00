// SPDX-License-Identifier: MIT
#pragma once
// Fonts on Windows. The windows name the system's own faces; "Trebuchet MS"
// is there as it is, while "MS Sans Serif" and "MS Serif" are bitmap fonts
// that Qt lists only in their few fixed sizes, so their TrueType successors
// stand in. Where neither is installed (Wine without the Microsoft fonts,
// the offscreen platform with its own font folder) the free faces of the
// Linux build are used, which have the same widths.

#include <QString>

namespace platforma {

#ifdef Q_OS_WIN
inline constexpr bool systemovaPisma = true;
#else
inline constexpr bool systemovaPisma = false;
#endif

// The first installed, freely scalable face among the font's own name, its
// TrueType successor and its free equivalent; the name itself when the font
// is none of the layouts' fonts or nothing fits. Needs the application.
QString systemovaRodina(const QString& rodina);

// Registers systemovaRodina for every layout font with Qt, so that fonts
// made directly by name resolve the same way.
void nainstalujSystemoveNahrady();

} // namespace platforma
