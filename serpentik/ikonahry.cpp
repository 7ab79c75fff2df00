// SPDX-License-Identifier: MIT
#include "ikonahry.h"

#include "formular.h"

// Sets the window icon in two sizes, 48 and 256 px, from the Qt resources.
void nastavIkonuHry(platforma::Formular& okno)
{
    okno.nastavIkonu(
        { QStringLiteral(":/obrazky/ikona-48.png") }, { QStringLiteral(":/obrazky/ikona-256.png") });
}
