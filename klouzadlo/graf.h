// SPDX-License-Identifier: MIT
#pragma once
// A plot of one quantity against time for the graph window: axes from 0 with
// ticks and their values, the quantities and units at the axes, and the
// course as a line through the points of the steps, each point marked.
// Drawn with QPainter on a white background, whatever the desktop's colours,
// so that it reads like a page of an exercise book on any screen.

#include <QList>
#include <QPointF>
#include <QString>
#include <QWidget>

class Graf : public QWidget {
    Q_OBJECT

public:
    // nazev "s(t)"; osaX "t (s)"; osaY "s (m)"; barva of the course.
    Graf(QWidget* rodic, const QString& nazev, const QString& osaX, const QString& osaY, const QColor& barva);

    // The axes run from 0 to these ends; the points are in the same units.
    void nastav(double konecX, double konecY, const QList<QPointF>& body);

    const QList<QPointF>& body() const { return m_body; }
    // The values written at the ticks, left to right and bottom to top.
    QStringList popiskyX() const;
    QStringList popiskyY() const;

    QSize sizeHint() const override { return { 420, 280 }; }

protected:
    void paintEvent(QPaintEvent* udalost) override;

private:
    QString m_nazev;
    QString m_osaX;
    QString m_osaY;
    QColor m_barva;
    double m_konecX = 1.0;
    double m_konecY = 1.0;
    QList<QPointF> m_body;
};
