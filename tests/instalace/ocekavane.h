// SPDX-License-Identifier: MIT
#pragma once
// What an installation holds, relative to its prefix: the installed tree and
// the Debian package must both hold exactly these files.

#include <QStringList>

inline const QString hraId = QStringLiteral("org.example.serpentik");
inline const QString simulatorId = QStringLiteral("org.example.klouzadlo");

// The game loads these by name from its working directory.
inline QStringList obrazkyHry()
{
    return { QStringLiteral("slunce.bmp"), QStringLiteral("snih.bmp"), QStringLiteral("dest.bmp"),
        QStringLiteral("oblacno.bmp"), QStringLiteral("sjetenaledu.bmp"),
        QStringLiteral("sjetenaasfaltu.bmp"), QStringLiteral("kvalitninaasfaltu.bmp"),
        QStringLiteral("kvalitninagume.bmp") };
}

inline QStringList ocekavaneSoubory()
{
    QStringList soubory = {
        QStringLiteral("bin/serpentik"),
        QStringLiteral("bin/serpentik-spustit"),
        QStringLiteral("bin/klouzadlo"),
        QStringLiteral("share/serpentik/hs.txt"),
        QStringLiteral("share/doc/serpentik/copyright"),
    };
    for (const QString& obrazek : obrazkyHry())
        soubory << QStringLiteral("share/serpentik/") + obrazek;
    for (const QString& id : { hraId, simulatorId }) {
        soubory << QStringLiteral("share/applications/%1.desktop").arg(id)
                << QStringLiteral("share/metainfo/%1.metainfo.xml").arg(id)
                << QStringLiteral("share/icons/hicolor/48x48/apps/%1.png").arg(id)
                << QStringLiteral("share/icons/hicolor/256x256/apps/%1.png").arg(id);
    }
    soubory.sort();
    return soubory;
}
