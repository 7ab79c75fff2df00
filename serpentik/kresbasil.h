// SPDX-License-Identifier: MIT
#pragma once
// The forces on the car drawn for the worked solution: two cross-sections of
// the road side by side, at vmax and at vmin, each tilted at the bank angle
// with the centre of the curve to the left, as the game's bank sketch has it.
// Where the car, the arrows and their labels lie is nakresSil's
// (logika/nakressil.h): one scale for both drawings, every arrow from where
// its force acts, none too short to see, every label beside its arrow. A
// drawing without a car at a limit speed says why under it, and one with an
// arrow longer than the scale gives says that too.
// Everything is measured in the widget's font(), so that the drawing grows
// with the window's type, and the widget asks for the height that takes.
// Drawn on white whatever the desktop's colours.

#include "cisla.h"
#include "nakressil.h"
#include "reseni.h"
#include "silyzatacky.h"

#include <QFont>
#include <QLineF>
#include <QList>
#include <QRectF>
#include <QWidget>

class QPainter;

class KresbaSil : public QWidget {
public:
    explicit KresbaSil(QWidget* rodic);

    void nastav(const serpentik::ReseniZatacky& reseni, QChar oddelovac = platforma::desetinnyOddelovac());

    using Sipka = serpentik::SipkaSily;
    // Drawing 0 is the one at vmax, 1 the one at vmin.
    // The arrow as drawn, from where it acts to its tip, in the widget's
    // pixels; of zero length where it is not drawn.
    QLineF sipka(int kresba, Sipka ktera) const;
    QRectF popisek(int kresba, Sipka ktera) const; // empty where not drawn
    // The road's surface line across the drawing, left end first.
    QLineF silnice(int kresba) const;
    QRectF plocha(int kresba) const; // the whole drawing with its texts
    QRectF obrazek(int kresba) const; // the road, the car and the arrows
    QRectF mistoDuvodu(int kresba) const; // empty without a reason
    QRectF mistoPoznamky(int kresba) const; // empty without a note
    // The texts above and under a drawing as a reader sees them.
    QString nadpis(int kresba) const;
    QString duvod(int kresba) const;
    QString poznamka(int kresba) const;
    const serpentik::SilyZatacky& sily() const { return m_sily; }
    // Pixels per newton, the same in both drawings.
    double meritko() const;

    // What is painted: all, or for reading the picture apart, everything but
    // the arrows' labels, or those labels alone.
    enum class Vrstvy { Vse, BezPopisku, JenPopisky };
    void nastavVrstvy(Vrstvy vrstvy);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int sirka) const override;

protected:
    void paintEvent(QPaintEvent* udalost) override;
    void changeEvent(QEvent* udalost) override;
    void resizeEvent(QResizeEvent* udalost) override;

private:
    // Where everything of one drawing lies, in the widget's pixels.
    struct Kresba {
        QRectF plocha; // the drawing and its texts
        QRectF nadpis;
        QRectF obrazek; // where the road and the car are drawn
        QRectF duvod;
        QRectF poznamka;
        serpentik::RezNakresu rez; // in the widget's pixels
    };
    struct Geometrie {
        Kresba kresby[2];
        double meritko = 0.0;
        double vyska = 0.0; // the widget's height all of this asks for
    };
    // For a widget `sirka` wide and at most `vyska` high (0: as the type asks);
    // the last few kept, as finding the places of the labels takes a while.
    Geometrie geometrie(double sirka, double vyska) const;
    Geometrie spocitejGeometrii(double sirka, double vyska) const;
    Geometrie geometrie() const { return geometrie(width(), height()); }
    void kresli(QPainter& p, int kresba, const Kresba& k) const;

    serpentik::SilyZatacky m_sily;
    QString m_nadpisy[2];
    QString m_duvody[2];
    QChar m_oddelovac = QLatin1Char(',');
    Vrstvy m_vrstvy = Vrstvy::Vse;
    struct Spocitana {
        double sirka;
        double vyska;
        QFont pismo;
        Geometrie geometrie;
    };
    mutable QList<Spocitana> m_spocitane; // cleared with new forces
};
