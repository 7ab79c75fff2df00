// SPDX-License-Identifier: MIT
#pragma once
// The forces on the car drawn for the worked solution: two cross-sections of
// the road side by side, at vmax and at vmin, each tilted at the bank angle
// with the centre of the curve to the left, as the game's bank sketch has it.
// The car is a box on the road; the arrows G, N and F_t start at its centre,
// and their resultant, the centripetal force, is drawn dashed towards the
// centre. Both drawings share one scale, so that every arrow is in
// proportion to every other. A drawing without a car at a limit speed says
// why under it.
// Sizes follow the widget's size and the texts its font(), so that it grows
// with the window and with the window's type. Drawn on white whatever the
// desktop's colours.

#include "cisla.h"
#include "reseni.h"
#include "silyzatacky.h"

#include <QLineF>
#include <QRectF>
#include <QWidget>

class QPainter;

class KresbaSil : public QWidget {
public:
    explicit KresbaSil(QWidget* rodic);

    void nastav(const serpentik::ReseniZatacky& reseni, QChar oddelovac = platforma::desetinnyOddelovac());

    enum class Sipka { Tiha, Normalova, Treni, Vysledna };
    // Drawing 0 is the one at vmax, 1 the one at vmin.
    // The arrow as drawn, from the car's centre to its tip, in the widget's
    // pixels; of zero length where it is not drawn.
    QLineF sipka(int kresba, Sipka ktera) const;
    // The road's surface line across the drawing, left end first.
    QLineF silnice(int kresba) const;
    QRectF plocha(int kresba) const; // the whole drawing with its texts
    QRectF mistoDuvodu(int kresba) const; // empty without a reason
    // The texts above and under a drawing as a reader sees them.
    QString nadpis(int kresba) const;
    QString duvod(int kresba) const;
    const serpentik::SilyZatacky& sily() const { return m_sily; }
    // Pixels per newton, the same in both drawings.
    double meritko() const;

    QSize sizeHint() const override { return { 860, 280 }; }
    QSize minimumSizeHint() const override { return { 320, 150 }; }

protected:
    void paintEvent(QPaintEvent* udalost) override;

private:
    // Where everything of one drawing lies, in the widget's pixels.
    struct Kresba {
        QRectF plocha; // the drawing and its texts
        QRectF nadpis;
        QRectF obrazek; // where the road and the car are drawn
        QRectF duvod;
        QPointF stredAuta;
        double sirkaAuta = 0.0;
        QLineF sipky[4]; // in the order of Sipka
        QLineF silnice;
    };
    struct Geometrie {
        Kresba kresby[2];
        double meritko = 0.0;
    };
    // From the widget's size, its font and the forces.
    Geometrie geometrie() const;
    const serpentik::SilyPriRychlosti& silyKresby(int kresba) const;
    void kresli(QPainter& p, int kresba, const Kresba& k) const;

    serpentik::SilyZatacky m_sily;
    QString m_nadpisy[2];
    QString m_duvody[2];
};
