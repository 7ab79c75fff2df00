// SPDX-License-Identifier: MIT
#include "nastaveniprojektoru.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace platforma {

namespace {

    const QString klic = QStringLiteral("projektor");

} // namespace

NastaveniProjektoru& NastaveniProjektoru::programu()
{
    static NastaveniProjektoru nastaveni;
    return nastaveni;
}

QString NastaveniProjektoru::souborPro(const QString& program)
{
    const QString slozka = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QDir(slozka).filePath(program + QLatin1Char('/') + program + QStringLiteral(".ini"));
}

void NastaveniProjektoru::nacti(const QString& soubor)
{
    m_soubor = soubor;
    bool zapnout = false;
    if (QFileInfo(soubor).isFile()) {
        const QSettings ini(soubor, QSettings::IniFormat);
        // Anything but a clear yes, a broken file included, is off.
        zapnout = ini.status() == QSettings::NoError && ini.value(klic).toString() == QLatin1String("true");
    }
    if (zapnout != m_zapnuto) {
        m_zapnuto = zapnout;
        emit zmeneno(m_zapnuto);
    }
}

bool NastaveniProjektoru::nastav(bool zapnout)
{
    if (zapnout != m_zapnuto) {
        m_zapnuto = zapnout;
        emit zmeneno(m_zapnuto);
    }
    if (m_soubor.isEmpty())
        return true;
    // QSettings makes the folder itself; where it cannot (a file in the way,
    // no permission), sync() reports it and the value stays for this run.
    QSettings ini(m_soubor, QSettings::IniFormat);
    ini.setValue(klic, m_zapnuto);
    ini.sync();
    return ini.status() == QSettings::NoError;
}

} // namespace platforma
