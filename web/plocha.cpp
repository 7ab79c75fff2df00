// SPDX-License-Identifier: MIT
// The windows on a page. Qt for WebAssembly draws every window inside the
// page, which is the programs' one screen, often smaller than the screens
// the windows were laid out for (a Chromebook's 1366 x 625, a phone):
// - each window, as it shows, has the page hold its whole frame and scroll
//   it into view (plocha.js), so that every button can be reached;
// - Esc closes every window but the main one, as its title bar's close box
//   does: the page has no other keyboard way back from a window that has no
//   button of its own;
// - no frame begins beyond the page's top or left edge.

#include "aplikace.h"
#include "formular.h"
#include "obrazovka.h"
#include "zvetseni.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>

#include <algorithm>

#include <emscripten.h>

namespace {

// Qt's logical pixels in the page's CSS pixels: the projector's factor
// draws every logical pixel larger.
double cssNaLogicky() { return platforma::zvetseniBehu() / 100.0; }

void ukazNaStrance(const QRect& ram)
{
    const QScreen* obrazovka = QGuiApplication::primaryScreen();
    const QPoint pocatek = obrazovka ? obrazovka->geometry().topLeft() : QPoint();
    const double k = cssNaLogicky();
    // clang-format off: JavaScript, whose operators the C++ formatter splits (=== into "== =").
    EM_ASM(
        {
            if (typeof window.ukazOknoNaStrance == 'function')
                window.ukazOknoNaStrance($0, $1, $2, $3);
        },
        (ram.x() - pocatek.x()) * k, (ram.y() - pocatek.y()) * k, ram.width() * k, ram.height() * k);
    // clang-format on
}

// Every window the program shows: Esc as a way out for all but the main
// one, and the whole frame on the page. A window without a laid-out place
// (the main windows) is put by Qt with its client area at the page's
// corner, its frame's left border beyond the page's edge.
class OknaNaStrance : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objekt, QEvent* udalost) override
    {
        if (udalost->type() != QEvent::Show)
            return false;
        auto* okno = qobject_cast<platforma::Formular*>(objekt);
        if (!okno)
            return false;
        if (okno != platforma::Aplikace::hlavniFormular())
            okno->nastavZavreniEscem();
        drzRamNaStrance(okno);
        // Later Qt knows the frame only once the window's page element is
        // made, after this event.
        QPointer<QWidget> pozdeji(okno);
        QTimer::singleShot(0, okno, [pozdeji] {
            if (pozdeji)
                drzRamNaStrance(pozdeji);
        });
        return false;
    }

private:
    static void drzRamNaStrance(QWidget* okno)
    {
        const QScreen* obrazovka = okno->screen();
        if (!obrazovka)
            return;
        const QRect ram = okno->frameGeometry();
        const QPoint roh = obrazovka->geometry().topLeft();
        if (ram.left() < roh.x() || ram.top() < roh.y())
            okno->move(std::max(ram.left(), roh.x()), std::max(ram.top(), roh.y()));
    }
};

void pripravOknaNaStrance()
{
    platforma::nastavUkazovaniNaPlose(ukazNaStrance);
    qApp->installEventFilter(new OknaNaStrance(qApp));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(pripravOknaNaStrance)
