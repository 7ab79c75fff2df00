/*
 * A child widget shows the image of a drawing surface: the surface reports each changed rectangle
 * and only that area is repainted, while resizing or loading a BMP file or a resource image
 * replaces the whole image and repaints everything. A file that cannot be opened or decoded throws
 * Chyba.
 */
#include "obrazek.h"

#include "chyba.h"

#include <QFile>
#include <QImageReader>
#include <QPaintEvent>
#include <QPainter>

namespace platforma {

Obrazek::Obrazek(QWidget* rodic, int levo, int nahore, int sirka, int vyska)
    : QWidget(rodic)
{
    setGeometry(levo, nahore, sirka, vyska);
    // Enlarging repaints only the newly exposed area, as the image stays anchored top-left.
    setAttribute(Qt::WA_StaticContents);
    m_platno.nastavPriZmene([this](const QRect& oblast) { update(oblast); });
    show();
}

void Obrazek::vytvorBitmapu(int sirka, int vyska)
{
    m_platno.zmenVelikost(sirka, vyska);
    update();
}

void Obrazek::nactiSoubor(const QString& jmeno)
{
    QFile soubor(jmeno);
    if (!soubor.open(QIODevice::ReadOnly))
        throw Chyba(QStringLiteral("Soubor „%1“ nelze otevřít.").arg(jmeno));
    QImageReader ctecka(&soubor, "bmp");
    const QImage obraz = ctecka.read();
    if (obraz.isNull())
        throw Chyba(QStringLiteral("Soubor „%1“ není platný obrázek BMP.").arg(jmeno));
    m_platno.nastavObraz(obraz);
    update();
}

void Obrazek::nactiZdroj(const QString& cesta)
{
    QImage obraz(cesta);
    if (obraz.isNull())
        throw Chyba(QStringLiteral("Obrázek „%1“ nelze načíst.").arg(cesta));
    m_platno.nastavObraz(obraz);
    update();
}

void Obrazek::paintEvent(QPaintEvent* udalost)
{
    QPainter malir(this);
    malir.setClipRect(udalost->rect());
    malir.drawImage(0, 0, m_platno.obraz());
}

} // namespace platforma
