// SPDX-License-Identifier: MIT
#pragma once
// The windows' style: Qt's Fusion, whose menu bar asks at its creation for
// the overflow arrows of a tool bar. Qt would read those pictures probing
// every image format plugin, loading each with its libraries, before the
// first window shows; here they are decoded as the PNGs they are.

#include <QProxyStyle>

namespace platforma {

class Styl : public QProxyStyle {
public:
    Styl();

    QIcon standardIcon(StandardPixmap obrazek, const QStyleOption* volba = nullptr,
        const QWidget* ovladac = nullptr) const override;
};

} // namespace platforma
