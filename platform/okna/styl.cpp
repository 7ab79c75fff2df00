// SPDX-License-Identifier: MIT
#include "styl.h"

#include "vestavene.h"

#include <QStyleFactory>
#include <QWidget>

namespace platforma {

namespace {

    // One resource path per size, e.g. smer "h" and 16 give the path ending in
    // toolbar-ext-h-16.png.
    QStringList obrazkySipky(const QString& smer, std::initializer_list<int> velikosti)
    {
        QStringList cesty;
        for (int velikost : velikosti)
            cesty << QStringLiteral(":/qt-project.org/styles/commonstyle/images/toolbar-ext-%1-%2.png")
                         .arg(smer)
                         .arg(velikost);
        return cesty;
    }

} // namespace

// The proxy wraps Fusion, created here by name; every other part of the style is Fusion's.
Styl::Styl()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
{
}

QIcon Styl::standardIcon(StandardPixmap obrazek, const QStyleOption* volba, const QWidget* ovladac) const
{
    // A right-to-left control gets the mirrored horizontal arrow; with no control given,
    // left-to-right is assumed.
    const bool zprava = ovladac ? ovladac->isRightToLeft() : false;
    if (obrazek == SP_ToolBarHorizontalExtensionButton)
        return vestavenaIkona(
            obrazkySipky(zprava ? QStringLiteral("h-rtl") : QStringLiteral("h"), { 8, 16, 32 }));
    if (obrazek == SP_ToolBarVerticalExtensionButton)
        return vestavenaIkona(obrazkySipky(QStringLiteral("v"), { 5, 10, 20 }));
    // Every picture other than the two arrows comes from Fusion unchanged.
    return QProxyStyle::standardIcon(obrazek, volba, ovladac);
}

} // namespace platforma
