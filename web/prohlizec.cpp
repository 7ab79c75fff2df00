// SPDX-License-Identifier: MIT
#include "prohlizec.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QObject>
#include <QWidget>

#include <emscripten.h>

namespace web {

namespace {

    // Marks the moment the first window of the program is painted, as
    // "prvni-okno" in the page's performance timeline (milliseconds since the
    // navigation started), and then removes itself.
    class PrvniOkno : public QObject {
    public:
        using QObject::QObject;

    protected:
        bool eventFilter(QObject* objekt, QEvent* udalost) override
        {
            if (udalost->type() == QEvent::Paint && objekt->isWidgetType()
                && static_cast<QWidget*>(objekt)->isWindow()) {
                EM_ASM({ performance.mark('prvni-okno'); });
                qApp->removeEventFilter(this);
                deleteLater();
            }
            return false;
        }
    };

} // namespace

void pripravProhlizec()
{
    // One font file is built in (Liberation Sans); the windows' other
    // families and Qt's own default fall back to it.
    QFont::insertSubstitution(QStringLiteral("Liberation Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Bitstream Vera Sans"), QStringLiteral("Liberation Sans"));

    qApp->installEventFilter(new PrvniOkno(qApp));
}

// Runs when the program's QApplication is made, so main() stays the
// desktop's own.
Q_COREAPP_STARTUP_FUNCTION(pripravProhlizec)

} // namespace web
