// SPDX-License-Identifier: MIT
#pragma once
// The base of every window of both programs.
//
// Frame model. Windows are described by the position of their frame on the
// screen and their outer size, the way the programs were laid out. The
// client area, where the controls stand, is the outer size less a fixed
// frame: a title bar of 19 px, and a border of 3 px on each side for fixed
// and dialog windows or 4 px for sizeable ones; a menu bar takes another
// 20 px of the outer height. (These are the classic desktop's metrics, for
// which the layouts were made.) The real window manager may draw its own
// frame around the client area; the client area keeps its size either way.
// A window is shown at its laid-out position where its frame fits into the
// screen's available area, and moved just enough to fit where it does not.
//
// Lifetime. Each window is created once and lives until the program ends;
// closing only hides it. A modal showing runs a nested event loop and ends
// once the handler that closed the window has returned. A window that is
// being shown modally cannot be shown modally again.

#include <QAbstractButton>
#include <QColor>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <initializer_list>
#include <vector>

class QEventLoop;
class QMenuBar;

namespace platforma {

enum class Okraj {
    PevnyJednoduchy, // fixed single border: the user cannot resize
    Promenlivy, // ordinary sizeable window
    JenZaviraci, // dialog frame with only a close box
};

struct RamecekOkna {
    static constexpr int titulek = 19;
    static constexpr int pevnyOkraj = 3;
    static constexpr int promenlivyOkraj = 4;
    static constexpr int menu = 20;
};

class Formular : public QWidget {
    Q_OBJECT

public:
    explicit Formular(const QString& titulek, Okraj okraj = Okraj::Promenlivy);

    // Frame position on the screen and outer size: the laid-out frame.
    void nastavRam(int levo, int nahore, int vnejsiSirka, int vnejsiVyska);
    // A new outer size; the window stays where it is.
    void nastavVnejsiVelikost(int vnejsiSirka, int vnejsiVyska);
    // Client size given directly; the position is left to the system.
    void nastavKlienta(int sirka, int vyska);
    QSize velikostKlienta() const;
    // The outer size of the frame, by the model above.
    QSize vnejsiVelikost() const;
    // The frame on the screen: at pos(), the model's outer size or the
    // window system's real frame, whichever is larger.
    QRect ramNaObrazovce() const;
    // Where the client area begins within the frame, as far right and down
    // as either the model or the window system's real frame puts it: what
    // stays right of or below pos() + pocatekKlienta() + p keeps clear of
    // the client point p, whichever of the two frames the screen shows.
    QPoint pocatekKlienta() const;

    void nastavBarvu(const QColor& barva);
    QColor barva() const;
    void nastavPismo(const QFont& pismo);

    // The client area: every control is a child of it, at client coordinates.
    QWidget* klient() const { return m_klient; }
    // The window's menu bar, made on first use above the client area.
    QMenuBar* menu();

    // Tab order; the first control gets the focus whenever the window shows.
    void nastavPoradi(std::initializer_list<QWidget*> ovladace);
    // Enter that the control with the focus leaves to the window (a number
    // field or an edit box does) clicks this button, as a dialog's default
    // button does; a number field's entry is ended first, as leaving it would.
    void nastavPotvrzeni(QAbstractButton* tlacitko);
    // Esc without a modifier that the control with the focus leaves to the
    // window (a text or a push button does) closes it.
    void nastavZavreniEscem();

    void Show();
    void Hide();
    // Shows the window modally and returns when it has been closed.
    // Throws Chyba when the window is already being shown modally.
    void ShowModal();
    // Closes the window: its close step runs, a modal showing ends once the
    // current handler returns, and closing the main window ends the program.
    void Close();
    bool jeModalni() const { return m_modalni; }
    // A modal showing whose window has been closed and ends as soon as the
    // running handler returns.
    bool konciModalni() const { return m_modalni && m_zavritModal; }

    // Test seam: called on every modal showing, right after the window has
    // appeared and before the nested loop would start. What it does (clicks,
    // typing, closing) runs as if the user did it; if it closes the window,
    // no loop is started at all, so whole dialog chains run without waiting.
    static void nastavModalniZasah(std::function<void(Formular&)> zasah);

    // Runs the task once, in the event loop's turn after the window has
    // first been shown, or in the next turn when it is showing already: for
    // work nobody needs before the window is up, which would only delay it.
    void poPrvnimZobrazeni(std::function<void()> ukol);

    // The window's icon, of built-in pictures: the small ones at once, the
    // large ones (for task switchers on dense screens) added once the window
    // is up. Made into the window system's format and sent with the window,
    // a large picture would hold up its first showing.
    void nastavIkonu(const QStringList& male, const QStringList& velke);

protected:
    // The window's close step (its close event); runs before it hides.
    virtual void FormClose() { }

    void closeEvent(QCloseEvent* udalost) override;
    void keyPressEvent(QKeyEvent* udalost) override;
    void resizeEvent(QResizeEvent* udalost) override;
    void showEvent(QShowEvent* udalost) override;

private:
    void prizpusobKlienta();
    void umistiNaObrazovku();
    void zaostriPrvni();
    void spustUkolyPoZobrazeni();
    int okrajPx() const;
    int vyskaMenu() const;

    Okraj m_okraj;
    QWidget* m_klient = nullptr;
    QMenuBar* m_menu = nullptr;
    QWidget* m_prvniVPoradi = nullptr;
    QPointer<QAbstractButton> m_potvrzeni;
    bool m_zavritEscem = false;
    QEventLoop* m_smycka = nullptr;
    bool m_modalni = false;
    bool m_zavritModal = false;
    QSize m_klientPozadovany;
    QPoint m_odkud; // where the last placement started: the layout, or where the window stood
    QPoint m_umisteni; // where the last placement put the window
    std::vector<std::function<void()>> m_poZobrazeni;
};

} // namespace platforma
