// SPDX-License-Identifier: MIT
#pragma once
// The bands of the friction coefficient f = k / 100 and the two pictures the
// main window shows for each (the weather and the tyres), both edges of
// every band. One table for the curve's own test and for the main window's,
// so that the two cannot disagree on a band.

#include <QString>
#include <QtTest>

inline void pridejPasmaTreni()
{
    QTest::addColumn<int>("k");
    QTest::addColumn<QString>("pocasi");
    QTest::addColumn<QString>("gumy");

    struct Pasmo {
        int k;
        const char* pocasi;
        const char* gumy;
    };
    static constexpr Pasmo pasma[] = {
        { 5, "snih.bmp", "sjetenaledu.bmp" },
        { 9, "snih.bmp", "sjetenaledu.bmp" },
        { 10, "snih.bmp", "sjetenaasfaltu.bmp" },
        { 14, "snih.bmp", "sjetenaasfaltu.bmp" },
        { 15, "dest.bmp", "sjetenaasfaltu.bmp" },
        { 19, "dest.bmp", "sjetenaasfaltu.bmp" },
        { 20, "dest.bmp", "kvalitninaasfaltu.bmp" },
        { 24, "dest.bmp", "kvalitninaasfaltu.bmp" },
        { 25, "oblacno.bmp", "sjetenaasfaltu.bmp" },
        { 29, "oblacno.bmp", "sjetenaasfaltu.bmp" },
        { 30, "slunce.bmp", "sjetenaasfaltu.bmp" },
        { 34, "slunce.bmp", "sjetenaasfaltu.bmp" },
        { 35, "oblacno.bmp", "kvalitninaasfaltu.bmp" },
        { 39, "oblacno.bmp", "kvalitninaasfaltu.bmp" },
        { 40, "slunce.bmp", "kvalitninaasfaltu.bmp" },
        { 49, "slunce.bmp", "kvalitninaasfaltu.bmp" },
        { 50, "oblacno.bmp", "kvalitninagume.bmp" },
        { 54, "oblacno.bmp", "kvalitninagume.bmp" },
        { 55, "slunce.bmp", "kvalitninagume.bmp" },
        { 64, "slunce.bmp", "kvalitninagume.bmp" },
    };
    for (const Pasmo& pasmo : pasma) {
        QTest::addRow("0.%02d", pasmo.k)
            << pasmo.k << QString::fromLatin1(pasmo.pocasi) << QString::fromLatin1(pasmo.gumy);
    }
}
