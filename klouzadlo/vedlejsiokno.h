// SPDX-License-Identifier: MIT
#pragma once
// The place of a window that opens beside a neighbour (the main window) and
// covers neither the neighbour's drawing nor its controls where the screen
// allows (klouzadlo::rozmistiGraf): where the two do not fit side by side,
// the neighbour moves aside while the window is open and goes back when it
// closes, unless it has been moved since. The graph window and the worked
// solution window each keep one; it knows the neighbour only as a form.

#include <QPoint>
#include <QSize>
#include <optional>

class QWidget;

namespace platforma {
class Formular;
}

namespace klouzadlo {
struct HlavniOkno;
}

class UmisteniVedle {
public:
    // The window to open beside and its drawing area (a widget in its
    // client area; everything else visible there counts as its controls).
    // They must outlive this object's use of them.
    void sleduj(platforma::Formular& soused, const QWidget* kresba);

    // Gives the window the outer size it gets beside the neighbour, at most
    // velikost, and moves it there, the neighbour first where it has to
    // make room; nothing until a neighbour is given.
    void umisti(platforma::Formular& okno, QSize velikost);
    // For the window's close step: the neighbour goes back where it stood
    // before it made room, unless it has been moved since.
    void vratSouseda();

private:
    klouzadlo::HlavniOkno popisSouseda() const;

    platforma::Formular* m_soused = nullptr;
    const QWidget* m_kresba = nullptr;
    // Where the neighbour stood before it made room, and where it went.
    struct Ustoupeni {
        QPoint odkud;
        QPoint kam;
    };
    std::optional<Ustoupeni> m_ustoupeni;
};
