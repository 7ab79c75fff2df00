// SPDX-License-Identifier: MIT
#include "Unit13.h"

#include "ovladace.h"

#include <QTextDocument>

TForm13* Form13 = nullptr;

namespace {

// One entry per line of the box; the doubled and trailing spaces are part of
// the text as it has always been shown.
QStringList textPravidel()
{
    return {
        QStringLiteral("Pravidla hry serpentik:"),
        QString(),
        QStringLiteral("Každá zatáčka je koncipována tak, že maximální rychlostí ji lze projet za  5s."),
        QString(),
        QStringLiteral("Do každé zatáčky (vyjma zatáčky č.1)   vjíždí hráči  podle  aktuálního pořadí."),
        QString(),
        QStringLiteral("Během určování rychlostí by se nemělo radit  a diskutovat  o dané zatáčce."),
        QString(),
        QStringLiteral("Výpočet nejlepších výsledků:"),
        QString(),
        QStringLiteral("Do hodnocení se započítává tvz. průměr včetně bonifikací, tj. v každé zatáčce "),
        QStringLiteral("přepočítávaný průměr vynásobený koeficientem 0,95."),
        QStringLiteral("(S každou projetou zatáčkou se průměr snižuje)"),
    };
}

} // namespace

TForm13::TForm13()
    : Formular(QStringLiteral("Form13"))
{
    nastavRam(192, 107, 558, 277);
    Memo1 = new platforma::TextovePole(klient(), 56, 32, 425, 185, textPravidel());
    // The same narrow inner margin as the help window's box.
    Memo1->document()->setDocumentMargin(2);
}
