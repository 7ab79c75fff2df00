// SPDX-License-Identifier: MIT
#include "pisma.h"
#include "systemovapisma.h"

#include <QStringList>
#include <array>
#include <utility>

namespace platforma {

namespace {

    // One entry of the table pairs a family name asked for with the family used in its place.
    struct Nahrada {
        const char* puvodni;
        const char* volna;
    };

    constexpr std::array<Nahrada, 3> nahrady = { {
        { "MS Sans Serif", "Liberation Sans" },
        { "MS Serif", "Liberation Serif" },
        { "Trebuchet MS", "Liberation Sans" },
    } };

    // Matches names regardless of letter case. Families not in the table are returned unchanged.
    QString volnaRodina(const QString& rodina)
    {
        for (const Nahrada& nahrada : nahrady) {
            if (rodina.compare(QLatin1String(nahrada.puvodni), Qt::CaseInsensitive) == 0)
                return QLatin1String(nahrada.volna);
        }
        return rodina;
    }

} // namespace

void nainstalujNahradyPisem()
{
    // A compile-time choice: builds using system fonts install their own substitutes, and the
    // built-in table is not registered there.
    if constexpr (systemovaPisma) {
        nainstalujSystemoveNahrady();
        return;
    }
    // Registers each pair with Qt, so a font that asks for the listed family by name resolves to
    // its replacement.
    for (const Nahrada& nahrada : nahrady)
        QFont::insertSubstitution(QLatin1String(nahrada.puvodni), QLatin1String(nahrada.volna));
}

QFont pismo(const QString& rodina, int vyskaPx, Rez rez)
{
    // The replacement is also applied here, so the font names the family actually used.
    QFont vysledek(systemovaPisma ? systemovaRodina(rodina) : volnaRodina(rodina));
    vysledek.setPixelSize(vyskaPx);
    // TucnaKurziva sets both bold and italic.
    vysledek.setBold(rez == Rez::Tucny || rez == Rez::TucnaKurziva);
    vysledek.setItalic(rez == Rez::Kurziva || rez == Rez::TucnaKurziva);
    return vysledek;
}

// An 11-pixel font of the family that the table maps.
QFont vychoziPismo() { return pismo(QStringLiteral("MS Sans Serif"), 11); }

} // namespace platforma
