// SPDX-License-Identifier: MIT
#pragma once
// The graph window: the table of the slide's steps (t, s, the exact ½at², v)
// and the plots s(t) and v(t), the exact motion behind the steps, beside a
// neighbouring window and not modal, so that it can stay open while the
// block slides. It is handed the course of the slide and the places beside
// the main window (by vytvorOknaKlouzadla), and follows the course step by
// step: every Start clears it, every drawn step adds a row and a point. It
// does not know the main window's class.
//
// It never covers the neighbour's drawing or controls, nor the worked
// solution open beside it (UmisteniVedle): where the screen is too narrow
// for both side by side, the neighbour moves to the left edge of the screen
// while the graph is open and goes back when it closes, and the graph takes
// the width left (klouzadlo::rozmistiGraf), its table then above its plots;
// sharing its room with the worked solution in a low window, the plots then
// stand side by side.
//
// Ctrl++, Ctrl+- and Ctrl+0 zoom its type, the table's and the plots'. The
// table's rows and its width beside the plots grow with its type.

#include "formular.h"
#include "vedlejsiokno.h"

#include <QMetaObject>
#include <QPointer>

class Graf;
class QBoxLayout;
class QLabel;
class QTableWidget;

namespace platforma {
class Tlacitko;
}

namespace klouzadlo {
class PrubehPohybu;
struct HlavniOkno;
} // namespace klouzadlo

class TForm3 : public platforma::Formular {
    Q_OBJECT

public:
    TForm3();

    QLabel* Label1 = nullptr; // what the block does, one line
    QLabel* Label2 = nullptr; // why the steps run ahead, or why there are none
    QTableWidget* Tabulka = nullptr; // columns "t (s)", "s (m)", "½at² (m)", "v (m/s)"
    // Below the table: the table for a spreadsheet, on the clipboard
    // ("Kopírovat") or in a CSV file ("Uložit…").
    platforma::Tlacitko* Button1 = nullptr;
    platforma::Tlacitko* Button2 = nullptr;
    Graf* GrafDrahy = nullptr; // s(t)
    Graf* GrafRychlosti = nullptr; // v(t)

    // The course to show, which must outlive this window's use of it, and
    // the places beside the neighbour that this window takes its own from
    // (its place misto there); until they are given, the window is empty.
    void sleduj(const klouzadlo::PrubehPohybu& prubeh, UmisteniVedle& vedle, std::size_t misto);

    // Shows the window beside its neighbour, or brings it to the front when
    // it is open.
    void zobrazVedle();
    // Rereads the course of the slide.
    void obnov();
    void Button1Click();
    void Button2Click();

    // Whether the table stands above the plots rather than beside them.
    bool tabulkaNad() const { return m_tabulkaNad; }
    // Whether the plots stand side by side, as they do below the table in a
    // low window.
    bool grafyVedleSebe() const { return m_grafyVedleSebe; }

protected:
    void FormClose() override;
    void showEvent(QShowEvent* udalost) override;
    void resizeEvent(QResizeEvent* udalost) override;
    bool eventFilter(QObject* objekt, QEvent* udalost) override;

private:
    void prizpusobTabulku();
    int sirkaVPomeru(int sirka) const;
    // The table's width at which every column holds its widest text.
    int sirkaObsahu() const;
    void pridejRadky();
    void rozvrhni();
    // px of the client area that hold the notes, the table's least rows and
    // the plots at their smallest, the client area sirka px wide.
    int potrebnaVyska(int sirka, bool nad, bool vedleSebe) const;
    // The lowest frame so many px wide that holds them.
    int nejnizsiRam(int vnejsiSirka) const;

    const klouzadlo::PrubehPohybu* m_prubeh = nullptr;
    QMetaObject::Connection m_zmeny;
    QBoxLayout* m_radek = nullptr; // the table and the plots
    QBoxLayout* m_sloupecTabulky = nullptr; // the table and its buttons
    QBoxLayout* m_tlacitka = nullptr;
    QBoxLayout* m_grafy = nullptr; // the plots, one above the other or side by side
    bool m_tabulkaNad = false;
    bool m_grafyVedleSebe = false;
    bool m_rozvrzeno = false;
    int m_vyskaRadku = 0; // px of a table row at the laid-out type
    double m_pomerPisma = 1.0; // the table's type now to its laid-out type
    QPointer<UmisteniVedle> m_vedle;
};

extern TForm3* Form3;
