// SPDX-License-Identifier: MIT
// Writes every picture of both programs into a source tree:
//   generuj_obrazky <repository root>
// The pictures have no text in them, so no QGuiApplication, display or font
// is needed; running the tool twice writes identical files.

#include "ikony.h"
#include "pneumatiky.h"
#include "pocasi.h"
#include "titulek.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QString>

#include <cstdio>
#include <functional>

namespace {

struct Vystup {
    const char* cesta; // relative to the repository root
    const char* format; // "BMP" or "PNG"
    std::function<QImage()> kresli;
};

// The game loads its eight pictures as Windows bitmaps; a 24-bit image with
// no alpha channel is the plainest form every reader accepts.
QImage proBitmapu(const QImage& obrazek) { return obrazek.convertToFormat(QImage::Format_RGB888); }

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <repository root>\n", argv[0]);
        return 2;
    }
    const QDir koren(QString::fromLocal8Bit(argv[1]));

    using namespace obrazky;
    const Vystup vystupy[] = {
        { "serpentik/data/slunce.bmp", "BMP", [] { return proBitmapu(kresliJasno()); } },
        { "serpentik/data/snih.bmp", "BMP", [] { return proBitmapu(kresliSnih()); } },
        { "serpentik/data/dest.bmp", "BMP", [] { return proBitmapu(kresliDest()); } },
        { "serpentik/data/oblacno.bmp", "BMP", [] { return proBitmapu(kresliOblacno()); } },
        { "serpentik/data/sjetenaledu.bmp", "BMP", [] { return proBitmapu(kresliSjetouNaLedu()); } },
        { "serpentik/data/sjetenaasfaltu.bmp", "BMP", [] { return proBitmapu(kresliSjetouNaAsfaltu()); } },
        { "serpentik/data/kvalitninaasfaltu.bmp", "BMP",
            [] { return proBitmapu(kresliKvalitniNaAsfaltu()); } },
        { "serpentik/data/kvalitninagume.bmp", "BMP", [] { return proBitmapu(kresliKvalitniNaTrati()); } },
        { "serpentik/obrazky/titulek.png", "PNG", [] { return kresliTitulek(); } },
        { "serpentik/obrazky/vlajka.png", "PNG", [] { return kresliVlajku(); } },
        { "serpentik/obrazky/logo.png", "PNG", [] { return kresliLogo(); } },
        { "serpentik/obrazky/ikona-256.png", "PNG", [] { return kresliIkonuSerpentiku(256); } },
        { "serpentik/obrazky/ikona-48.png", "PNG", [] { return kresliIkonuSerpentiku(48); } },
        { "klouzadlo/obrazky/ikona-256.png", "PNG", [] { return kresliIkonuKlouzadla(256); } },
        { "klouzadlo/obrazky/ikona-48.png", "PNG", [] { return kresliIkonuKlouzadla(48); } },
    };

    int chyby = 0;
    for (const Vystup& v : vystupy) {
        const QString cesta = koren.filePath(QString::fromLatin1(v.cesta));
        const QString slozka = QFileInfo(cesta).path();
        if (!QDir().mkpath(slozka) || !v.kresli().save(cesta, v.format)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(cesta));
            ++chyby;
            continue;
        }
        std::printf("%s\n", qPrintable(cesta));
    }
    return chyby == 0 ? 0 : 1;
}
