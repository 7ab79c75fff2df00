// SPDX-License-Identifier: MIT
#include "snimek.h"

#include "formular.h"
#include "paleta.h"
#include "pisma.h"

#include <QByteArray>
#include <QDir>
#include <QLinearGradient>
#include <QPainter>
#include <QPointF>
#include <QRect>
#include <cstdio>

namespace snimky {

namespace {

    // The frame takes the classic desktop colours of the windows' own palette:
    // the face, its light and dark edges, and the active title bar's
    // gradient, from the selection colour to a light blue.
    QColor barva(QPalette::ColorRole role)
    {
        return platforma::klasickaPaleta().color(QPalette::Active, role);
    }
    const QColor titulekVpravo(166, 202, 240);

    void vystouplyObdelnik(QPainter& malir, const QRect& obdelnik)
    {
        malir.fillRect(obdelnik, barva(QPalette::Window));
        malir.setPen(barva(QPalette::Light));
        malir.drawLine(obdelnik.topLeft(), obdelnik.topRight());
        malir.drawLine(obdelnik.topLeft(), obdelnik.bottomLeft());
        malir.setPen(barva(QPalette::Shadow));
        malir.drawLine(obdelnik.bottomLeft(), obdelnik.bottomRight());
        malir.drawLine(obdelnik.topRight(), obdelnik.bottomRight());
        malir.setPen(barva(QPalette::Dark));
        malir.drawLine(obdelnik.bottomLeft() + QPoint(1, -1), obdelnik.bottomRight() + QPoint(-1, -1));
        malir.drawLine(obdelnik.topRight() + QPoint(-1, 1), obdelnik.bottomRight() + QPoint(-1, -1));
    }

    void zaviraciTlacitko(QPainter& malir, const QRect& titulek)
    {
        const int strana = titulek.height() - 4;
        const QRect tlacitko(titulek.right() - strana - 1, titulek.top() + 2, strana, strana);
        vystouplyObdelnik(malir, tlacitko);
        malir.setPen(QPen(Qt::black, 2));
        const QRect krizek = tlacitko.adjusted(4, 3, -5, -5);
        malir.drawLine(krizek.topLeft(), krizek.bottomRight());
        malir.drawLine(krizek.topRight(), krizek.bottomLeft());
    }

} // namespace

QImage sRamem(platforma::Formular& okno)
{
    // In the screen's pixels, also under the projector's factor.
    QImage obsah = okno.grab().toImage();
    const QSize vnejsi = (QSizeF(okno.vnejsiVelikost()) * obsah.devicePixelRatio()).toSize();
    obsah.setDevicePixelRatio(1);
    // The layer's frame model gives the border; whatever the outer size
    // leaves above the content is the title bar.
    int okraj = (vnejsi.width() - obsah.width()) / 2;
    int titulek = vnejsi.height() - obsah.height() - 2 * okraj;
    if (okraj < 0 || titulek < 0) {
        okraj = platforma::RamecekOkna::pevnyOkraj;
        titulek = platforma::RamecekOkna::titulek;
    }
    QImage obraz(obsah.width() + 2 * okraj, obsah.height() + 2 * okraj + titulek, QImage::Format_RGB32);
    QPainter malir(&obraz);
    vystouplyObdelnik(malir, obraz.rect());

    const QRect pruh(okraj, okraj, obraz.width() - 2 * okraj, titulek - 1);
    QLinearGradient prechod(pruh.topLeft(), pruh.topRight());
    prechod.setColorAt(0, barva(QPalette::Highlight));
    prechod.setColorAt(1, titulekVpravo);
    malir.fillRect(pruh, prechod);
    malir.setPen(Qt::white);
    malir.setFont(platforma::pismo(QStringLiteral("MS Sans Serif"), 11, platforma::Rez::Tucny));
    malir.drawText(pruh.adjusted(4, 0, -titulek, 0), Qt::AlignLeft | Qt::AlignVCenter, okno.windowTitle());
    zaviraciTlacitko(malir, pruh);

    malir.drawImage(okraj, okraj + titulek, obsah);
    return obraz;
}

QImage naObrazovce(const QList<platforma::Formular*>& okna)
{
    QList<QImage> obrazy;
    QRect celek;
    QList<QPoint> mista;
    for (platforma::Formular* okno : okna) {
        obrazy << sRamem(*okno);
        mista << (QPointF(okno->pos()) * okno->devicePixelRatioF()).toPoint();
        celek |= QRect(mista.last(), obrazy.last().size());
    }
    QImage obraz(celek.size(), QImage::Format_RGB32);
    obraz.fill(QColor(0, 128, 128)); // the classic desktop, where no window lies
    QPainter malir(&obraz);
    for (qsizetype i = 0; i < okna.size(); ++i)
        malir.drawImage(mista[i] - celek.topLeft(), obrazy[i]);
    return obraz;
}

bool uloz(const QImage& obraz, const QString& adresar, const QString& nazev)
{
    const QString cesta = QDir(adresar).filePath(nazev);
    if (!QDir().mkpath(adresar) || !obraz.save(cesta, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(cesta));
        return false;
    }
    std::printf("%s\n", qPrintable(cesta));
    return true;
}

void pripravProstredi()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Only the fonts of the packages the build installs: a machine with more
    // (DejaVu's oblique faces, a mathematical font) would otherwise give
    // Qt's fallback for a missing style or character another face, and the
    // pictures would differ from one machine to the next.
    qputenv("FONTCONFIG_FILE", SNIMKY_PISMA);
    qputenv("LANG", "cs_CZ.UTF-8");
    qunsetenv("LC_ALL");
    qunsetenv("LC_NUMERIC");
}

bool pripravProjektor(int& argc, char** argv)
{
    if (argc < 2 || qstrcmp(argv[1], "--projektor") != 0)
        return false;
    for (int i = 1; i + 1 < argc; ++i)
        argv[i] = argv[i + 1];
    --argc;
    qputenv("QT_SCALE_FACTOR", QByteArray::number(zvetseniProjektoru / 100.0));
    qputenv("QT_SCALE_FACTOR_ROUNDING_POLICY", "PassThrough");
    return true;
}

} // namespace snimky
