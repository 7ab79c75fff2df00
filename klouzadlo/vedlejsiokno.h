// SPDX-License-Identifier: MIT
#pragma once
// The places of the windows that open beside a neighbour (the main window):
// the graph window and the worked solution share one of these. Open alone
// or together, they cover neither each other nor the neighbour's drawing or
// controls where the screen allows (klouzadlo::rozmistiGraf for one,
// klouzadlo::rozmistiDve for both, which then share the free column). Where
// they need it, the neighbour moves aside while a window is open and goes
// back to its own place when the last one closes, unless it has been moved
// since. The places follow from the windows open and the neighbour's own
// place alone, so any order of opening and closing ends the same: a window
// that stays open takes the place it has alone, unless it has been moved.
// It knows the windows only as forms.

#include "rozmisteni.h"

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

class QWidget;

namespace platforma {
class Formular;
}

class UmisteniVedle : public QObject {
public:
    // The neighbour and its drawing area (a widget in its client area;
    // everything else visible there counts as its controls). Lives as long
    // as the neighbour.
    UmisteniVedle(platforma::Formular& soused, const QWidget* kresba);

    // A place for a window beside, reserved by whoever makes the windows
    // before the window may exist: the first reserved stands above or left
    // of the second when both are open, whichever was made first.
    std::size_t vyhradMisto();
    // The window that takes the place, at most velikost (its outer size)
    // large, and sharing its room with the other at least nejnizsi(its outer
    // width) high where it can.
    void pridej(
        std::size_t misto, platforma::Formular& okno, QSize velikost, std::function<int(int)> nejnizsi);
    // Before the window shows: gives it its place and its outer size, and
    // the other open window and the neighbour theirs.
    void otevri(platforma::Formular& okno);
    // For the window's close step: the other open window takes the place it
    // has alone, or the neighbour goes back where it stood.
    void zavri(platforma::Formular& okno);

private:
    struct Vedlejsi {
        QPointer<platforma::Formular> okno;
        klouzadlo::VedlejsiOkno rozmer;
        bool otevreno = false;
        QPoint kde; // where it was put last
    };

    klouzadlo::HlavniOkno popisSouseda() const;
    void rozmisti(const platforma::Formular* nove);

    QPointer<platforma::Formular> m_soused;
    const QWidget* m_kresba = nullptr;
    std::vector<Vedlejsi> m_okna;
    // Where the neighbour stood before it made room, while it stands aside,
    // and where it was put.
    std::optional<QPoint> m_domov;
    QPoint m_kam;
};
