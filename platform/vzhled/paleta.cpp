// SPDX-License-Identifier: MIT
#include "paleta.h"

#include <QColor>

namespace platforma {

namespace {

    // The classic desktop's system colours.
    const QColor plochaTlacitek(212, 208, 200);
    // The fixed colours used across the colour groups; only the text colour passed in and the
    // highlight vary between groups.
    const QColor cerna(0, 0, 0);
    const QColor bila(255, 255, 255);
    const QColor sedyText(128, 128, 128);
    const QColor stin(128, 128, 128);
    const QColor tmavyStin(64, 64, 64);
    const QColor stredni(160, 160, 160);
    const QColor vyber(10, 36, 106);
    const QColor bublina(255, 255, 225);
    const QColor odkaz(0, 0, 255);
    const QColor navstivenyOdkaz(128, 0, 128);

    // Sets one colour group's roles. The window and button faces are the same grey, edit boxes are
    // white, and the bevel roles run from white (Light) through the face (Midlight) and mid grey
    // down to the darkest shadow.
    void nastavSkupinu(QPalette& paleta, QPalette::ColorGroup skupina, const QColor& text)
    {
        paleta.setColor(skupina, QPalette::Window, plochaTlacitek);
        paleta.setColor(skupina, QPalette::Button, plochaTlacitek);
        paleta.setColor(skupina, QPalette::WindowText, text);
        paleta.setColor(skupina, QPalette::ButtonText, text);
        paleta.setColor(skupina, QPalette::Text, text);
        paleta.setColor(skupina, QPalette::Base, bila);
        // Alternating rows get a face colour 10% brighter than the button face.
        paleta.setColor(skupina, QPalette::AlternateBase, plochaTlacitek.lighter(110));
        paleta.setColor(skupina, QPalette::Light, bila);
        paleta.setColor(skupina, QPalette::Midlight, plochaTlacitek);
        paleta.setColor(skupina, QPalette::Mid, stredni);
        paleta.setColor(skupina, QPalette::Dark, stin);
        paleta.setColor(skupina, QPalette::Shadow, tmavyStin);
        paleta.setColor(skupina, QPalette::BrightText, bila);
        // A disabled selection is shown in shadow grey rather than the selection blue.
        paleta.setColor(skupina, QPalette::Highlight, skupina == QPalette::Disabled ? stin : vyber);
        paleta.setColor(skupina, QPalette::HighlightedText, bila);
        paleta.setColor(skupina, QPalette::ToolTipBase, bublina);
        paleta.setColor(skupina, QPalette::ToolTipText, cerna);
        paleta.setColor(skupina, QPalette::Link, odkaz);
        paleta.setColor(skupina, QPalette::LinkVisited, navstivenyOdkaz);
        paleta.setColor(skupina, QPalette::PlaceholderText, sedyText);
    }

} // namespace

QPalette klasickaPaleta()
{
    QPalette paleta;
    // Active and Inactive get identical colours, so a window that loses the focus looks the same.
    nastavSkupinu(paleta, QPalette::Active, cerna);
    nastavSkupinu(paleta, QPalette::Inactive, cerna);
    // Disabled differs only in grey text and its grey highlight.
    nastavSkupinu(paleta, QPalette::Disabled, sedyText);
    return paleta;
}

} // namespace platforma
