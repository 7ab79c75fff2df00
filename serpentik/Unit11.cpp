// SPDX-License-Identifier: MIT
#include "Unit11.h"

#include "obrazek.h"
#include "ovladace.h"
#include "pisma.h"

TForm11* Form11 = nullptr;

namespace {

// The author's label has a Western font, so its text keeps to Latin-1. The
// contact lies under a domain reserved for examples, so the window never
// sends anyone to a real mailbox.
constexpr auto vyrobce = u"Tým Serpentik";
constexpr auto autor = u"Vývojový tým Serpentik";
constexpr auto kontakt = u"serpentik@example.org";

} // namespace

TForm11::TForm11()
    : Formular(QStringLiteral("Autoři"))
{
    nastavRam(192, 107, 395, 241);
    QWidget* k = klient();

    // The 127 x 100 logo stands at the top-left corner of a slightly larger
    // area; the rest of the area shows the window's colour.
    Image1 = new platforma::Obrazek(k, 64, 64, 129, 105);
    Image1->nactiZdroj(QStringLiteral(":/obrazky/logo.png"));

    using platforma::Rez;
    Label1 = new platforma::Popisek(k, QString::fromUtf16(vyrobce), 224, 64);
    Label1->nastavPismo(platforma::pismo(QStringLiteral("MS Serif"), 16, Rez::Tucny));
    Label2 = new platforma::Popisek(k, QString::fromUtf16(autor), 232, 104);
    Label2->nastavPismo(platforma::pismo(QStringLiteral("MS Serif"), 15));
    Label3 = new platforma::Popisek(k, QString::fromUtf16(kontakt), 232, 136);
    Label3->nastavPismo(platforma::pismo(QStringLiteral("MS Serif"), 13));
}
