// SPDX-License-Identifier: MIT
#pragma once
// Fixture of the window tests: the simulator's windows created as the
// program creates them (vytvorOknaKlouzadla), errors and the program's end
// caught instead of shown, plus readers of the drawing area and of where
// the main window's controls lie on the screen.

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "aplikace.h"
#include "chyba.h"
#include "obrazek.h"
#include "okna.h"
#include "ovladace.h"
#include "platno.h"

#include <QAbstractButton>
#include <QEvent>
#include <QLabel>
#include <QList>
#include <QMenuBar>
#include <QObject>
#include <QPair>
#include <QRect>
#include <QStringList>
#include <functional>

class OknaKlouzadla {
public:
    OknaKlouzadla()
    {
        platforma::nastavZobrazeniChyb([this](const QString& zprava) { chyby << zprava; });
        platforma::Aplikace::nastavUkonceni([this] { ++ukonceni; });
        platforma::Aplikace::zapomenHlavni();
        okna = &vytvorOknaKlouzadla();
        Form1->Show();
    }
    // The graph window and the worked solution, made when first opened, go
    // with the main window.
    ~OknaKlouzadla()
    {
        delete Form2;
        delete Form1;
        Form2 = nullptr;
        Form1 = nullptr;
        platforma::Aplikace::zapomenHlavni();
        platforma::Aplikace::nastavUkonceni({});
        platforma::nastavZobrazeniChyb({});
    }
    OknaKlouzadla(const OknaKlouzadla&) = delete;
    OknaKlouzadla& operator=(const OknaKlouzadla&) = delete;

    // The set made: it hands out the windows made when first opened.
    klouzadlo::Okna* okna = nullptr;
    QStringList chyby;
    int ukonceni = 0;
};

// Whether a window is open; the graph window and the worked solution do not
// exist before they are first opened.
inline bool otevreno(const QWidget* okno) { return okno && okno->isVisible(); }

namespace barvy {
inline const QColor cervena(255, 0, 0);
inline const QColor seda(128, 128, 128);
inline const QColor cerna(0, 0, 0);
inline const QColor bila(255, 255, 255);
inline const QColor zelena(0, 128, 0);
} // namespace barvy

inline const platforma::Platno& plocha() { return Form1->Image1->platno(); }

inline QColor pixel(int x, int y) { return plocha().pixel(x, y); }

// Every pixel of the drawing area that has the colour.
inline QList<QPoint> pixelyBarvy(const QColor& barva)
{
    QList<QPoint> nalezene;
    const QImage& obraz = plocha().obraz();
    for (int y = 0; y < obraz.height(); ++y)
        for (int x = 0; x < obraz.width(); ++x)
            if (QColor::fromRgb(obraz.pixel(x, y)) == barva)
                nalezene << QPoint(x, y);
    return nalezene;
}

// The pixels a text covers when written alone at (x, y) on a white surface
// of the drawing area's size and font: the reference its glyphs are checked
// against.
inline QList<QPoint> pixelyTextu(int x, int y, const QString& text)
{
    platforma::Platno vzor(plocha().sirka(), plocha().vyska());
    vzor.nastavPismo(plocha().pismo());
    vzor.nastavBarvuPisma(Qt::black);
    vzor.text(x, y, text);
    QList<QPoint> glyfy;
    const QSize rozmer = vzor.rozmerTextu(text);
    for (int yy = y; yy < y + rozmer.height(); ++yy)
        for (int xx = x; xx < x + rozmer.width(); ++xx)
            if (vzor.pixel(xx, yy) == QColor(Qt::black))
                glyfy << QPoint(xx, yy);
    return glyfy;
}

// Whether the area shows exactly the text at (x, y) in the colour within the
// box [x, x + sirka) x [y, y + vyska): its glyphs and white elsewhere.
inline bool jenText(int x, int y, const QString& text, const QColor& barva, int sirka, int vyska)
{
    const QList<QPoint> glyfy = pixelyTextu(x, y, text);
    if (glyfy.isEmpty())
        return false;
    for (int yy = y; yy < y + vyska; ++yy) {
        for (int xx = x; xx < x + sirka; ++xx) {
            const QColor ocekavana = glyfy.contains(QPoint(xx, yy)) ? barva : barvy::bila;
            if (pixel(xx, yy) != ocekavana)
                return false;
        }
    }
    return true;
}

// Records the order in which the watched buttons change their enabled state.
class ZaznamPovoleni : public QObject {
public:
    explicit ZaznamPovoleni(const QList<QPair<QWidget*, QString>>& tlacitka)
    {
        for (const auto& [tlacitko, jmeno] : tlacitka) {
            tlacitko->installEventFilter(this);
            m_jmena.insert(tlacitko, jmeno);
        }
    }
    QStringList zmeny; // "Button1 off", "Button1 on", ...

protected:
    bool eventFilter(QObject* objekt, QEvent* udalost) override
    {
        if (udalost->type() == QEvent::EnabledChange) {
            auto* w = static_cast<QWidget*>(objekt);
            zmeny << m_jmena.value(w) + (w->isEnabled() ? QStringLiteral(" on") : QStringLiteral(" off"));
        }
        return false;
    }

private:
    QHash<QWidget*, QString> m_jmena;
};

inline QList<QPair<QWidget*, QString>> petTlacitek()
{
    return { { Form1->Button1, QStringLiteral("Button1") }, { Form1->Button2, QStringLiteral("Button2") },
        { Form1->Button3, QStringLiteral("Button3") }, { Form1->Button4, QStringLiteral("Button4") },
        { Form1->Button5, QStringLiteral("Button5") } };
}

// The frame as the screen may show it: the frame model's or the window
// system's, each as large as it comes.
inline QRect ramOkna(const platforma::Formular& okno)
{
    return QRect(okno.pos(), okno.vnejsiVelikost()) | okno.frameGeometry();
}

// Where a control of the main window lies on the screen: under the window
// system's own frame, and under the frame model's (4 px border, 19 px title).
inline QList<QRect> naObrazovce(const QWidget* w)
{
    const QPoint model = Form1->pos()
        + QPoint(platforma::RamecekOkna::promenlivyOkraj,
            platforma::RamecekOkna::titulek + platforma::RamecekOkna::promenlivyOkraj);
    return { QRect(w->mapToGlobal(QPoint(0, 0)), w->size()),
        QRect(model + w->mapTo(Form1, QPoint(0, 0)), w->size()) };
}

// What a window beside the main window must leave visible: the drawing area, every control and
// value label shown, and the menu bar.
inline QList<QPair<QString, const QWidget*>> neprekryvat()
{
    QList<QPair<QString, const QWidget*>> ovladace { { QStringLiteral("Image1"), Form1->Image1 },
        { QStringLiteral("menu"), Form1->menu() } };
    for (const QWidget* w : Form1->klient()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (w != Form1->Image1 && !w->isHidden()) {
            const auto* popisek = qobject_cast<const QLabel*>(w);
            const auto* tlacitko = qobject_cast<const QAbstractButton*>(w);
            ovladace << qMakePair(popisek ? popisek->text()
                    : tlacitko            ? tlacitko->text()
                                          : w->objectName(),
                w);
        }
    }
    return ovladace;
}
