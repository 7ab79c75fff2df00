// SPDX-License-Identifier: MIT
#include "systemovapisma.h"

#include <QFont>
#include <QFontDatabase>
#include <QHash>
#include <array>

namespace platforma {

namespace {

    struct Kandidati {
        const char* rozvrzeni;
        std::array<const char*, 2> nahradni; // TrueType successor, free face
    };

    constexpr std::array<Kandidati, 3> kandidati = { {
        { "MS Sans Serif", { "Microsoft Sans Serif", "Liberation Sans" } },
        { "MS Serif", { "Times New Roman", "Liberation Serif" } },
        { "Trebuchet MS", { "Trebuchet MS", "Liberation Sans" } },
    } };

    // Bitmap faces are listed by the database but fail the scalability test, so only an installed
    // face that can be drawn at any pixel height passes.
    bool lzePouzit(const QString& rodina)
    {
        return QFontDatabase::hasFamily(rodina) && QFontDatabase::isSmoothlyScalable(rodina);
    }

    QString vyber(const QString& rodina)
    {
        for (const Kandidati& k : kandidati) {
            if (rodina.compare(QLatin1String(k.rozvrzeni), Qt::CaseInsensitive) != 0)
                continue;
            if (lzePouzit(rodina))
                return rodina;
            for (const char* nahradni : k.nahradni) {
                if (lzePouzit(QLatin1String(nahradni)))
                    return QLatin1String(nahradni);
            }
        }
        return rodina;
    }

} // namespace

QString systemovaRodina(const QString& rodina)
{
    // Asking the font database is slow and every control asks again; the
    // installed fonts do not change while the program runs.
    static QHash<QString, QString> vybrane;
    // The cache is keyed by the exact string, so names that differ only in case are looked up and
    // stored separately.
    auto nalezena = vybrane.constFind(rodina);
    if (nalezena != vybrane.constEnd())
        return *nalezena;
    return *vybrane.insert(rodina, vyber(rodina));
}

void nainstalujSystemoveNahrady()
{
    for (const Kandidati& k : kandidati) {
        const QString rozvrzeni = QLatin1String(k.rozvrzeni);
        const QString rodina = systemovaRodina(rozvrzeni);
        // Only a real change is registered; a usable original, or a name with nothing usable, adds
        // no substitution.
        if (rodina != rozvrzeni)
            QFont::insertSubstitution(rozvrzeni, rodina);
    }
}

} // namespace platforma
