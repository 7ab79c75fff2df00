// SPDX-License-Identifier: MIT
// The windows on a page. Qt for WebAssembly draws every window inside the
// page, which is the programs' one screen, often smaller than the screens
// the windows were laid out for (a Chromebook's 1366 x 625, a phone):
// - each window, as it shows, has the page hold its whole frame and scroll
//   it into view (plocha.js), so that every button can be reached;
// - Esc closes every window but the main one, as its title bar's close box
//   does: the page has no other keyboard way back from a window that has no
//   button of its own.

#include "formular.h"
#include "obrazovka.h"
#include "aplikace.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>

#include <emscripten.h>
#include <emscripten/html5.h>

namespace {

// Qt's logical pixels in the page's CSS pixels: the projector's factor
// (QT_SCALE_FACTOR) makes Qt's screen ratio larger than the browser's.
double cssNaLogicky()
{
    const QScreen* obrazovka = QGuiApplication::primaryScreen();
    const double prohlizec = emscripten_get_device_pixel_ratio();
    return obrazovka && prohlizec > 0 ? obrazovka->devicePixelRatio() / prohlizec : 1.0;
}

void ukazNaStrance(const QRect& ram)
{
    const QScreen* obrazovka = QGuiApplication::primaryScreen();
    const QPoint pocatek = obrazovka ? obrazovka->geometry().topLeft() : QPoint();
    const double k = cssNaLogicky();
    // clang-format off: JavaScript, whose operators the C++ formatter splits (=== into "== =").
    EM_ASM({
        if (typeof window.ukazOknoNaStrance == 'function')
            window.ukazOknoNaStrance($0, $1, $2, $3);
    }, (ram.x() - pocatek.x()) * k, (ram.y() - pocatek.y()) * k, ram.width() * k, ram.height() * k);
    // clang-format on
}

// Gives every window the program shows, but the main one, Esc as a way out.
class ZavreniEscem : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objekt, QEvent* udalost) override
    {
        if (udalost->type() == QEvent::Show) {
            auto* okno = qobject_cast<platforma::Formular*>(objekt);
            if (okno && okno != platforma::Aplikace::hlavniFormular())
                okno->nastavZavreniEscem();
        }
        return false;
    }
};

void pripravOknaNaStrance()
{
    platforma::nastavUkazovaniNaPlose(ukazNaStrance);
    qApp->installEventFilter(new ZavreniEscem(qApp));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(pripravOknaNaStrance)
