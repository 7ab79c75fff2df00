// SPDX-License-Identifier: MIT
#pragma once
// A plot of one quantity against time for the graph window: axes from 0 with
// ticks and their values, the quantities and units at the axes, and the
// course as a line through the points of the steps, each point marked. The
// exact motion, where given, runs behind it as a thin line over the whole
// time axis, and a legend names both: below the time axis, or in the plot's
// top left corner where the row is too narrow for it.
// Drawn with QPainter on a white background, whatever the desktop's colours,
// so that it reads like a page of an exercise book on any screen. The text
// is drawn in the widget's own font, and the room around the plot grows in
// proportion when a zoom makes that font larger.

#include <QList>
#include <QPointF>
#include <QString>
#include <QWidget>
#include <functional>

class QPainter;

class Graf : public QWidget {
    Q_OBJECT

public:
    // nazev "s(t)"; osaX "t (s)"; osaY "s (m)"; barva of the course.
    Graf(QWidget* rodic, const QString& nazev, const QString& osaX, const QString& osaY, const QColor& barva);

    // The axes run from 0 to these ends; the points are in the same units.
    void nastav(double konecX, double konecY, const QList<QPointF>& body);
    // The exact value at each x and its caption in the legend, "s = ½at²";
    // an empty function draws no line and no legend.
    void nastavPresne(std::function<double(double)> funkce, const QString& popisek);

    const QList<QPointF>& body() const { return m_body; }
    const std::function<double(double)>& presne() const { return m_presne; }
    // The legend's captions, the exact line's first; empty without one.
    QStringList legenda() const;
    // Where the value (x, y) is drawn, in the widget's pixels.
    QPointF bodGrafu(double x, double y) const;
    // The values written at the ticks, left to right and bottom to top.
    QStringList popiskyX() const;
    QStringList popiskyY() const;

    // Both in proportion to the type, so that a zoomed plot keeps the room
    // for its values and captions and the plot area its height.
    QSize sizeHint() const override { return { px(420), px(280) }; }
    QSize minimumSizeHint() const override { return { px(200), px(130) }; }

protected:
    void paintEvent(QPaintEvent* udalost) override;
    void changeEvent(QEvent* udalost) override;

private:
    // A length in px at the laid-out type, in proportion to the type now.
    int px(int delka) const;
    QRect plochaGrafu() const; // the rectangle of the axes' ranges
    int dilkuY() const; // at most this many intervals on the quantity's axis
    void kresliLegendu(QPainter& p, const QRect& plocha) const;

    QString m_nazev;
    QString m_osaX;
    QString m_osaY;
    QColor m_barva;
    double m_konecX = 1.0;
    double m_konecY = 1.0;
    QList<QPointF> m_body;
    std::function<double(double)> m_presne;
    QString m_popisekPresne;
};
