// SPDX-License-Identifier: MIT
#include "vestavene.h"

#include <QFile>
#include <QHash>
#include <QImageReader>
#include <QPixmap>

namespace platforma {

QImage vestavenyObraz(const QString& cesta)
{
    // The text after the last dot, lowercased, names the decoder: ":/obrazky/titulek.png" gives
    // "png".
    const QByteArray format = cesta.section(QLatin1Char('.'), -1).toLower().toLatin1();
    QFile soubor(cesta);
    if (!soubor.open(QIODevice::ReadOnly))
        return QImage();
    QImageReader ctecka(&soubor, format);
    // With detection off, the reader tries only the named decoder. A failed open or decode gives a
    // null image.
    ctecka.setAutoDetectImageFormat(false);
    return ctecka.read();
}

QIcon vestavenaIkona(const QStringList& cesty)
{
    // The cache is keyed by the whole list in its order. Unreadable pictures are left out, and the
    // icon is stored even when empty, so a failing list is not decoded again.
    static QHash<QStringList, QIcon> hotove;
    auto ikona = hotove.constFind(cesty);
    if (ikona == hotove.constEnd()) {
        QIcon nova;
        for (const QString& cesta : cesty) {
            const QImage obraz = vestavenyObraz(cesta);
            if (!obraz.isNull())
                nova.addPixmap(QPixmap::fromImage(obraz));
        }
        ikona = hotove.insert(cesty, nova);
    }
    return *ikona;
}

} // namespace platforma
