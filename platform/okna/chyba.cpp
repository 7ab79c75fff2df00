// SPDX-License-Identifier: MIT
#include "chyba.h"

#include "aplikace.h"

#include <QApplication>
#include <QMessageBox>

namespace platforma {

// what() carries the message as UTF-8 bytes for code catching std::exception; m_zprava keeps the
// original QString.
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

} // namespace

void zobrazChybu(const QString& zprava)
{
    // A test's handler, once set, takes every message instead of the message box.
    if (zobrazeniTestu()) {
        zobrazeniTestu()(zprava);
        return;
    }
    const QString titulek = Aplikace::titulek().isEmpty() ? QStringLiteral("Chyba") : Aplikace::titulek();
    QMessageBox::critical(QApplication::activeWindow(), titulek, zprava);
}

void nastavZobrazeniChyb(std::function<void(const QString&)> zobrazeni)
{
    zobrazeniTestu() = std::move(zobrazeni);
}

bool chranene(const std::function<void()>& obsluha)
{
    // Chyba and std::bad_alloc are caught before std::exception, which both derive from, so each
    // keeps its own message; anything else gets a generic one, and the caller learns of it only
    // from the false result.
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
