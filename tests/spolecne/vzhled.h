// SPDX-License-Identifier: MIT
#pragma once
// Reading a window's looks back from its pixels: the palette a dark desktop
// theme hands to Qt, and how well a text stands out from its background.

#include <QColor>
#include <QHash>
#include <QImage>
#include <QPalette>
#include <QRect>
#include <QtTest>
#include <algorithm>
#include <cmath>

namespace vzhled {

// Light text on dark faces, as the dark themes of KDE and GNOME give it.
inline QPalette tmavaPaleta()
{
    const QColor plocha(49, 54, 59);
    const QColor text(239, 240, 241);
    QPalette paleta;
    for (QPalette::ColorGroup skupina : { QPalette::Active, QPalette::Inactive, QPalette::Disabled }) {
        const QColor popredi = skupina == QPalette::Disabled ? QColor(110, 113, 115) : text;
        paleta.setColor(skupina, QPalette::Window, plocha);
        paleta.setColor(skupina, QPalette::Button, plocha);
        paleta.setColor(skupina, QPalette::Base, QColor(35, 38, 41));
        paleta.setColor(skupina, QPalette::AlternateBase, QColor(42, 46, 50));
        paleta.setColor(skupina, QPalette::WindowText, popredi);
        paleta.setColor(skupina, QPalette::ButtonText, popredi);
        paleta.setColor(skupina, QPalette::Text, popredi);
        paleta.setColor(skupina, QPalette::ToolTipBase, plocha);
        paleta.setColor(skupina, QPalette::ToolTipText, text);
        paleta.setColor(skupina, QPalette::Light, QColor(64, 70, 76));
        paleta.setColor(skupina, QPalette::Midlight, QColor(57, 62, 68));
        paleta.setColor(skupina, QPalette::Mid, QColor(37, 41, 44));
        paleta.setColor(skupina, QPalette::Dark, QColor(25, 27, 29));
        paleta.setColor(skupina, QPalette::Shadow, QColor(0, 0, 0));
        paleta.setColor(skupina, QPalette::Highlight, QColor(61, 174, 233));
        paleta.setColor(skupina, QPalette::HighlightedText, text);
    }
    return paleta;
}

// Relative luminance, 0 (black) to 1 (white), of the sRGB colour.
inline double jas(const QColor& barva)
{
    const auto slozka = [](int hodnota) {
        const double c = hodnota / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * slozka(barva.red()) + 0.7152 * slozka(barva.green()) + 0.0722 * slozka(barva.blue());
}

// 1 (none) to 21 (black on white); 4.5 is the usual least for small text.
inline double kontrast(const QColor& a, const QColor& b)
{
    const double svetlejsi = std::max(jas(a), jas(b));
    const double tmavsi = std::min(jas(a), jas(b));
    return (svetlejsi + 0.05) / (tmavsi + 0.05);
}

struct Ctenost {
    QColor pozadi; // the colour most pixels of the area have
    QColor pismo; // the pixel that stands out most from it
    double kontrast = 1.0;
};

inline Ctenost ctenost(const QImage& obraz, const QRect& oblast)
{
    QHash<QRgb, int> cetnost;
    const QRect uvnitr = oblast.intersected(obraz.rect());
    for (int y = uvnitr.top(); y <= uvnitr.bottom(); ++y) {
        for (int x = uvnitr.left(); x <= uvnitr.right(); ++x)
            ++cetnost[obraz.pixel(x, y) | 0xff000000u];
    }
    Ctenost vysledek;
    int nejcastejsi = 0;
    for (auto it = cetnost.cbegin(); it != cetnost.cend(); ++it) {
        if (it.value() > nejcastejsi) {
            nejcastejsi = it.value();
            vysledek.pozadi = QColor(it.key());
        }
    }
    for (auto it = cetnost.cbegin(); it != cetnost.cend(); ++it) {
        const double k = kontrast(QColor(it.key()), vysledek.pozadi);
        if (k > vysledek.kontrast) {
            vysledek.kontrast = k;
            vysledek.pismo = QColor(it.key());
        }
    }
    return vysledek;
}

// The least contrast at which a text counts as readable here.
constexpr double citelne = 4.5;

// A readable black text: on the expected background where one is given, with
// at least the readable contrast, and darker than what it stands on, as
// everywhere in the layouts.
inline void overCitelnost(const Ctenost& ctenost, const QColor& ocekavanePozadi)
{
    if (ocekavanePozadi.isValid())
        QCOMPARE(ctenost.pozadi, ocekavanePozadi);
    QVERIFY2(ctenost.kontrast >= citelne,
        qPrintable(QStringLiteral("text %1 on %2: contrast %3")
                       .arg(ctenost.pismo.name(), ctenost.pozadi.name())
                       .arg(ctenost.kontrast, 0, 'f', 2)));
    QVERIFY(jas(ctenost.pismo) < jas(ctenost.pozadi));
}

} // namespace vzhled
