#pragma once
// The graph window: the table of the slide's steps (t, s, v) and the plots
// s(t) and v(t), beside the main window and not modal, so that it can stay
// open while the block slides. It reads the course the main window keeps
// (TForm1::prubehPohybu) and follows it step by step: every Start clears it,
// every drawn step adds a row and a point.

#include "formular.h"

class Graf;
class QLabel;
class QTableWidget;

class TForm3 : public platforma::Formular {
    Q_OBJECT

public:
    TForm3();

    QLabel* Label1 = nullptr; // what the block does, one line
    QTableWidget* Tabulka = nullptr; // columns "t (s)", "s (m)", "v (m/s)"
    Graf* GrafDrahy = nullptr; // s(t)
    Graf* GrafRychlosti = nullptr; // v(t)

    // Shows the window to the right of the main window (kept on the screen)
    // and brings it to the front.
    void zobrazVedle();
    // Rereads the course of the slide.
    void obnov();

protected:
    void showEvent(QShowEvent* udalost) override;

private:
    void pridejRadky();
};

extern TForm3* Form3;
