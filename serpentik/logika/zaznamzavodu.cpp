// SPDX-License-Identifier: MIT
#include "zaznamzavodu.h"

#include "bodovani.h"
#include "cisla.h"
#include "reseni.h"

namespace serpentik {

namespace {

    // Plain numbers for the table: a dot and an ASCII minus.
    constexpr QChar tecka(u'.');

    // Gets the limit's text as the worked solution prints it, but with a dot for the decimal
    // point. The Unicode minus sign (U+2212) is then swapped for an ASCII hyphen, so that a limit
    // like −12.5 reads -12.5 in the table.
    QString mez(double kmh, bool horni)
    {
        QString text = tistenaMez(kmh, horni).text(tecka);
        text.replace(QChar(0x2212), QLatin1Char('-'));
        return text;
    }

} // namespace

// Ten headers, in the same order as the ten cells of each row that tabulkaZaznamu builds; adding a
// column means changing both places.
QStringList zahlaviZaznamu()
{
    return { QStringLiteral("Zatáčka"), QStringLiteral("r (m)"), QStringLiteral("β (°)"), QStringLiteral("f"),
        QStringLiteral("vmin (km/h)"), QStringLiteral("vmax (km/h)"), QStringLiteral("Hráč"),
        QStringLiteral("Rychlost (km/h)"), QStringLiteral("Čas v zatáčce (s)"), QStringLiteral("Hláška") };
}

platforma::TabulkaBunek tabulkaZaznamu(const ZaznamZavodu& zaznam)
{
    using platforma::Bunka;
    platforma::TabulkaBunek tabulka;
    tabulka.zahlavi = zahlaviZaznamu();
    for (const RadekZaznamu& r : zaznam.radky()) {
        // A name made only of spaces counts as no name, so the player at position 3 on that
        // curve's board shows as "hráč 3".
        const QString jmeno
            = r.jmeno.trimmed().isEmpty() ? QStringLiteral("hráč ") + QString::number(r.pozice) : r.jmeno;
        // Only a crash code picks the crash text in the time column and fills the message cell. A
        // timed drive shows its curve time rounded to hundredths and leaves the message cell
        // empty.
        const bool havarie = jeHavarie(r.vysledek);
        tabulka.radky.append({
            Bunka::cislo(QString::number(r.zatacka)),
            Bunka::cislo(QString::number(r.r)),
            Bunka::cislo(QString::number(r.stupne)),
            Bunka::cislo(platforma::obecnyFormat(r.f, tecka)),
            Bunka::cislo(mez(r.vmin, false)),
            Bunka::cislo(mez(r.vmax, true)),
            Bunka::text(jmeno),
            Bunka::cislo(QString::number(platforma::zaokrouhli(r.rychlost))),
            havarie ? Bunka::text(jePrilisRychle(r.vysledek) ? QStringLiteral("havárie, příliš rychle")
                                                             : QStringLiteral("havárie, příliš pomalu"))
                    : Bunka::cislo(platforma::obecnyFormat(platforma::zaokrouhliNa(r.vysledek, 2), tecka)),
            Bunka::text(havarie ? r.hlaska : QString()),
        });
    }
    return tabulka;
}

} // namespace serpentik
