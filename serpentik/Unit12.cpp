// SPDX-License-Identifier: MIT
#include "Unit12.h"

#include "obrazek.h"
#include "ovladace.h"
#include "pisma.h"

#include <QTextDocument>

TForm12* Form12 = nullptr;

namespace {

// One entry per line of the box; the doubled and trailing spaces and the
// inner quotation marks are part of the text as it has always been shown.
QStringList textNapovedy()
{
    return {
        QStringLiteral("Serpentik"),
        QString(),
        QStringLiteral("Hra je určena pro více hráčů."),
        QStringLiteral("Vítězem hry se stává hráč, který bezpečně projede stanovený počet zatáček "),
        QStringLiteral("za nejkratší čas."),
        QString(),
        QStringLiteral("Každá zatáčka je určena třemi fyzikálními veličinami:"),
        QStringLiteral("r....poloměr zatáčky  v metrech (každá zatáčka je kruhová)"),
        QStringLiteral("f....součinitel smykového tření (viz níže)"),
        QStringLiteral("ß..úhel klopení zatáčky (je-li ß<0 jedná se o \"antiklopenou\" zatáčku)"),
        QString(),
        QStringLiteral("Každý hráč zadává postupně svoji rychlost v km/h."),
        QStringLiteral("V případě, že překročí maximální rychlost  vypadává ze  závodu ."),
        QStringLiteral("Stejně tak v případě, že jede v zatáčce příliš pomalu."),
    };
}

// The legend pictures are the game's own 50 x 50 weather and tyre pictures,
// built into the program so that the legend shows even without the race's
// picture files in the working directory.
platforma::Obrazek* obrazekLegendy(QWidget* rodic, int levo, int nahore, const QString& soubor)
{
    auto* obrazek = new platforma::Obrazek(rodic, levo, nahore, 50, 50);
    obrazek->nactiZdroj(QStringLiteral(":/data/") + soubor);
    return obrazek;
}

platforma::Popisek* popisekLegendy(QWidget* rodic, const QString& text, int levo, int nahore)
{
    auto* popisek = new platforma::Popisek(rodic, text, levo, nahore);
    popisek->nastavPismo(platforma::pismo(QStringLiteral("MS Sans Serif"), 13));
    return popisek;
}

} // namespace

TForm12::TForm12()
    : Formular(QStringLiteral("Nápověda"))
{
    nastavRam(252, 109, 499, 564);
    QWidget* k = klient();

    Memo1 = new platforma::TextovePole(k, 48, 8, 369, 201, textNapovedy());
    // A narrow inner margin, as a classic memo has: with the default one the
    // last line, after the fourth has wrapped, would fall below the box,
    // which cannot be scrolled.
    Memo1->document()->setDocumentMargin(2);
    Label1
        = popisekLegendy(k, QStringLiteral("Vysvětlivky k příkladům součinitele smykového tření:"), 48, 216);

    Image1 = obrazekLegendy(k, 56, 256, QStringLiteral("snih.bmp"));
    Label2 = popisekLegendy(k, QStringLiteral("Sníh, mráz, náledí"), 120, 272);
    Image2 = obrazekLegendy(k, 56, 312, QStringLiteral("dest.bmp"));
    Label3 = popisekLegendy(k, QStringLiteral("déšť"), 120, 328);
    Image3 = obrazekLegendy(k, 56, 368, QStringLiteral("oblacno.bmp"));
    Label4 = popisekLegendy(k, QStringLiteral("oblačno"), 120, 384);
    Image4 = obrazekLegendy(k, 56, 424, QStringLiteral("slunce.bmp"));
    Label5 = popisekLegendy(k, QStringLiteral("jasno"), 120, 440);

    Image6 = obrazekLegendy(k, 248, 256, QStringLiteral("sjetenaledu.bmp"));
    Label6 = popisekLegendy(k, QStringLiteral("sjeté pneu na náledí"), 312, 272);
    Image7 = obrazekLegendy(k, 248, 312, QStringLiteral("sjetenaasfaltu.bmp"));
    Label7 = popisekLegendy(k, QStringLiteral("sjeté pneu na asfaltu"), 312, 328);
    Image8 = obrazekLegendy(k, 248, 368, QStringLiteral("kvalitninaasfaltu.bmp"));
    Label8 = popisekLegendy(k, QStringLiteral("závodní pneu na asfaltu"), 312, 384);
    Image9 = obrazekLegendy(k, 248, 424, QStringLiteral("kvalitninagume.bmp"));
    Label9 = popisekLegendy(k, QStringLiteral("závodní pneu na závodní trati"), 312, 440);
}
