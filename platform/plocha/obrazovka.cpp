// SPDX-License-Identifier: MIT
#include "obrazovka.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <utility>

namespace platforma {

namespace {

    // A test override that dostupnaPlocha checks before any screen; it holds no area until
    // nastavDostupnouPlochu sets one.
    std::optional<QRect>& plochaTestu()
    {
        static std::optional<QRect> plocha;
        return plocha;
    }

    // Holds nothing until nastavUkazovaniNaPlose sets it, and while it holds nothing ukazNaPlose
    // does nothing.
    std::function<void(const QRect&)>& ukazovaniNaPlose()
    {
        static std::function<void(const QRect&)> ukaz;
        return ukaz;
    }

    // One axis: the frame [od, od + delka) into [zacatek, zacatek + rozsah).
    int umistiNaOse(int od, int delka, int zacatek, int rozsah)
    {
        const int konec = zacatek + rozsah;
        // The frame is first pulled back so its far edge fits, and then its near edge is clamped
        // to the start. For example, od 900 and length 500 in [0, 1366) gives 866; with length
        // 2000 it gives -634 and then 0.
        if (od + delka > konec)
            od = konec - delka;
        return std::max(od, zacatek);
    }

    qint64 obsah(const QRect& obdelnik)
    {
        // An empty intersection counts as 0, so a screen the frame does not touch cannot be chosen
        // over nothing.
        return obdelnik.isEmpty() ? 0 : qint64(obdelnik.width()) * obdelnik.height();
    }

} // namespace

QPoint umistiDoPlochy(const QRect& ram, const QRect& plocha)
{
    return QPoint(umistiNaOse(ram.left(), ram.width(), plocha.left(), plocha.width()),
        umistiNaOse(ram.top(), ram.height(), plocha.top(), plocha.height()));
}

std::optional<QRect> dostupnaPlocha(const QRect& ram)
{
    if (plochaTestu())
        return plochaTestu();
    // The headless platform has no real screen to fit into.
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        return std::nullopt;
    QScreen* nejvetsi = nullptr;
    qint64 nejvetsiObsah = 0;
    for (QScreen* obrazovka : QGuiApplication::screens()) {
        const qint64 spolecne = obsah(obrazovka->geometry().intersected(ram));
        // The comparison is strict, so a tie keeps the screen listed first.
        if (spolecne > nejvetsiObsah) {
            nejvetsi = obrazovka;
            nejvetsiObsah = spolecne;
        }
    }
    // This covers a frame that overlaps no screen.
    if (!nejvetsi)
        nejvetsi = QGuiApplication::primaryScreen();
    if (!nejvetsi)
        return std::nullopt;
    return nejvetsi->availableGeometry();
}

void nastavUkazovaniNaPlose(std::function<void(const QRect&)> ukaz) { ukazovaniNaPlose() = std::move(ukaz); }

void ukazNaPlose(const QRect& ram)
{
    if (ukazovaniNaPlose())
        ukazovaniNaPlose()(ram);
}

void nastavDostupnouPlochu(std::optional<QRect> plocha) { plochaTestu() = plocha; }

} // namespace platforma
