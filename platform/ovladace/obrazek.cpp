// SPDX-License-Identifier: MIT
#include "obrazek.h"

#include "chyba.h"
#include "vestavene.h"

#include <QFile>
#include <QImageReader>
#include <QPaintEvent>
#include <QPainter>
#include <utility>

namespace platforma {

Obrazek::Obrazek(QWidget* rodic, int levo, int nahore, int sirka, int vyska)
    : QWidget(rodic)
{
    setGeometry(levo, nahore, sirka, vyska);
    setAttribute(Qt::WA_StaticContents);
    m_platno.nastavPriZmene([this](const QRect& oblast) { update(oblast); });
    show();
}

void Obrazek::vytvorBitmapu(int sirka, int vyska)
{
    m_odlozenyZdroj.clear();
    m_platno.zmenVelikost(sirka, vyska);
    update();
}

void Obrazek::nactiSoubor(const QString& jmeno)
{
    QFile soubor(jmeno);
    if (!soubor.open(QIODevice::ReadOnly))
        throw Chyba(QStringLiteral("Soubor „%1“ nelze otevřít.").arg(jmeno));
    QImageReader ctecka(&soubor, "bmp");
    // A picture file is a BMP whatever it holds; probing other formats
    // would load every image plugin.
    ctecka.setAutoDetectImageFormat(false);
    const QImage obraz = ctecka.read();
    if (obraz.isNull())
        throw Chyba(QStringLiteral("Soubor „%1“ není platný obrázek BMP.").arg(jmeno));
    m_odlozenyZdroj.clear();
    m_platno.nastavObraz(obraz);
    update();
}

void Obrazek::nactiZdroj(const QString& cesta)
{
    if (!QFile::exists(cesta))
        throw Chyba(QStringLiteral("Obrázek „%1“ nelze načíst.").arg(cesta));
    m_odlozenyZdroj = cesta;
    update();
}

void Obrazek::dokonciNacteni() const
{
    if (m_odlozenyZdroj.isEmpty())
        return;
    const QString cesta = std::exchange(m_odlozenyZdroj, QString());
    m_platno.nastavObraz(vestavenyObraz(cesta));
}

void Obrazek::paintEvent(QPaintEvent* udalost)
{
    dokonciNacteni();
    QPainter malir(this);
    malir.setClipRect(udalost->rect());
    // Under the projector's factor each pixel of the picture becomes a block
    // of the screen's: sharp edges and type, where smoothing would blur them.
    malir.setRenderHint(QPainter::SmoothPixmapTransform, false);
    malir.drawImage(0, 0, m_platno.obraz());
}

} // namespace platforma
