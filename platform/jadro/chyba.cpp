// SPDX-License-Identifier: MIT
#include "chyba.h"

#include <QDebug>

namespace platforma {

// The QString is kept beside what(), so the message shown keeps its Czech characters instead of
// being read back from the std::string copy.
Chyba::Chyba(const QString& zprava)
    : std::runtime_error(zprava.toStdString())
    , m_zprava(zprava)
{
}

namespace {

    std::function<void(const QString&)>& zobrazeniTestu()
    {
        static std::function<void(const QString&)> zobrazeni;
        return zobrazeni;
    }

    std::function<void(const QString&)>& oknoChyb()
    {
        static std::function<void(const QString&)> okno;
        return okno;
    }

} // namespace

void zobrazChybu(const QString& zprava)
{
    // The test hook comes before the installed box. With neither set, the message goes to Qt's
    // warning output.
    if (zobrazeniTestu()) {
        zobrazeniTestu()(zprava);
        return;
    }
    if (oknoChyb()) {
        oknoChyb()(zprava);
        return;
    }
    qWarning().noquote() << zprava;
}

void nastavOknoChyb(std::function<void(const QString&)> okno) { oknoChyb() = std::move(okno); }

void nastavZobrazeniChyb(std::function<void(const QString&)> zobrazeni)
{
    zobrazeniTestu() = std::move(zobrazeni);
}

// The order of the catches matters: Chyba shows its own text, and bad_alloc must come before
// std::exception, which would otherwise catch it with the generic text.
bool chranene(const std::function<void()>& obsluha)
{
    try {
        obsluha();
        return true;
    } catch (const Chyba& chyba) {
        zobrazChybu(chyba.zprava());
    } catch (const std::bad_alloc&) {
        zobrazChybu(QStringLiteral("Nedostatek paměti."));
    } catch (const std::exception& chyba) {
        zobrazChybu(QStringLiteral("Chyba: %1").arg(QString::fromLocal8Bit(chyba.what())));
    } catch (...) {
        zobrazChybu(QStringLiteral("Neznámá chyba."));
    }
    return false;
}

} // namespace platforma
