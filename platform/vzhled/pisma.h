// SPDX-License-Identifier: MIT
#pragma once
// The fonts the windows name ("MS Sans Serif", "MS Serif", "Trebuchet MS")
// do not exist on Linux. Each maps to a free font with close metrics, so
// labels keep fitting where they were placed: Liberation Sans and Liberation
// Serif have the widths of the common Windows sans and serif faces.

#include <QFont>
#include <QString>

namespace platforma {

enum class Rez { Normalni, Tucny, Kurziva, TucnaKurziva };

// Registers the substitutions with Qt; call once after the application exists.
void nainstalujNahradyPisem();

// A font by its Windows name and character height in pixels
// (11 px = 8 pt, 16 px = 12 pt, 19 px = 14 pt at 96 dots per inch).
QFont pismo(const QString& rodina, int vyskaPx, Rez rez = Rez::Normalni);

// The default window font: "MS Sans Serif", 11 px.
QFont vychoziPismo();

} // namespace platforma
