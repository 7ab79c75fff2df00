// SPDX-License-Identifier: MIT
#include "nastaveniprojektoru.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <algorithm>

namespace platforma {

namespace {

    const QString klic = QStringLiteral("projektor");
    const QString klicZvoleneho = QStringLiteral("zvetseni");
    const QString klicObrazovky = QStringLiteral("zvetseni_obrazovky");

    bool jeStupen(int procent)
    {
        return std::find(stupneZvetseni.begin(), stupneZvetseni.end(), procent) != stupneZvetseni.end();
    }

    // The step under the key; `jinak` where there is none or no step.
    int stupenZ(const QSettings& ini, const QString& klicStupne, int jinak)
    {
        bool cislo = false;
        const int procent = ini.value(klicStupne).toString().toInt(&cislo);
        return cislo && jeStupen(procent) ? procent : jinak;
    }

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
    int zvolene = 0;
    int podleObrazovky = vychoziZvetseni;
    if (QFileInfo(soubor).isFile()) {
        const QSettings ini(soubor, QSettings::IniFormat);
        // Anything but a clear yes, a broken file included, is off; a factor
        // that is not one of the steps reads as not chosen.
        if (ini.status() == QSettings::NoError) {
            zapnout = ini.value(klic).toString() == QLatin1String("true");
            zvolene = stupenZ(ini, klicZvoleneho, 0); // 0: the one that fits the screen
            podleObrazovky = stupenZ(ini, klicObrazovky, vychoziZvetseni);
        }
    }
    const bool jineZvetseni = zvolene != m_zvolene || podleObrazovky != m_podleObrazovky;
    m_zvolene = zvolene;
    m_podleObrazovky = podleObrazovky;
    if (jineZvetseni)
        emit zmenenoZvetseni();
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
    return uloz();
}

int NastaveniProjektoru::zvetseni() const
{
    if (!m_zapnuto)
        return 100;
    return m_zvolene != 0 ? m_zvolene : m_podleObrazovky;
}

bool NastaveniProjektoru::zvol(int procent)
{
    if (procent != 0 && !jeStupen(procent))
        return uloz();
    if (procent != m_zvolene) {
        m_zvolene = procent;
        emit zmenenoZvetseni();
    }
    return uloz();
}

bool NastaveniProjektoru::zmerObrazovku(int procent)
{
    if (!jeStupen(procent))
        return uloz();
    if (procent != m_podleObrazovky) {
        m_podleObrazovky = procent;
        emit zmenenoZvetseni();
    }
    return uloz();
}

bool NastaveniProjektoru::uloz()
{
    if (m_soubor.isEmpty())
        return true;
    // QSettings makes the folder itself; where it cannot (a file in the way,
    // no permission), sync() reports it and the value stays for this run.
    QSettings ini(m_soubor, QSettings::IniFormat);
    ini.setValue(klic, m_zapnuto);
    ini.setValue(klicZvoleneho, m_zvolene);
    ini.setValue(klicObrazovky, m_podleObrazovky);
    ini.sync();
    return ini.status() == QSettings::NoError;
}

} // namespace platforma
