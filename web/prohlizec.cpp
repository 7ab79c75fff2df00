// SPDX-License-Identifier: MIT
#include "prohlizec.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QObject>
#include <QPlainTextEdit>
#include <QTableWidget>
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
                // clang-format off: JavaScript, whose operators the C++ formatter splits (=== into "== =").
                EM_ASM({
                    performance.mark('prvni-okno');
                    if (typeof window.poPrvnimOkne == 'function')
                        window.poPrvnimOkne();
                });
                // clang-format on
                qApp->removeEventFilter(this);
                deleteLater();
            }
            return false;
        }
    };

    QJsonObject misto(const QWidget* ovladac, const QRect& obdelnik, const QString& text)
    {
        const QPoint roh = ovladac->mapToGlobal(obdelnik.topLeft());
        return { { QStringLiteral("x"), roh.x() }, { QStringLiteral("y"), roh.y() },
            { QStringLiteral("s"), obdelnik.width() }, { QStringLiteral("v"), obdelnik.height() },
            { QStringLiteral("text"), text } };
    }

    QString textOvladace(const QWidget* ovladac)
    {
        if (const auto* popisek = qobject_cast<const QLabel*>(ovladac))
            return popisek->text();
        if (const auto* tlacitko = qobject_cast<const QAbstractButton*>(ovladac))
            return tlacitko->text();
        if (const auto* pole = qobject_cast<const QLineEdit*>(ovladac))
            return pole->text();
        if (const auto* pole = qobject_cast<const QAbstractSpinBox*>(ovladac))
            return pole->text();
        if (const auto* pole = qobject_cast<const QPlainTextEdit*>(ovladac))
            return pole->toPlainText();
        return QString();
    }

    // Every shown window, its controls with their texts and places on the page
    // (CSS pixels of the canvas), and the items of its menus.
    QByteArray popisOken()
    {
        QJsonArray okna;
        for (QWidget* okno : QApplication::topLevelWidgets()) {
            if (!okno->isVisible())
                continue;
            QJsonObject popis = misto(okno, okno->rect(), okno->windowTitle());
            popis.insert(QStringLiteral("trida"), QString::fromLatin1(okno->metaObject()->className()));
            popis.insert(QStringLiteral("aktivni"), okno->isActiveWindow());
            QJsonArray ovladace;
            for (QWidget* ovladac : okno->findChildren<QWidget*>()) {
                if (!ovladac->isVisible())
                    continue;
                if (auto* lista = qobject_cast<QMenuBar*>(ovladac)) {
                    for (QAction* akce : lista->actions()) {
                        QJsonObject polozka = misto(lista, lista->actionGeometry(akce), akce->text());
                        polozka.insert(QStringLiteral("trida"), QStringLiteral("polozka"));
                        ovladace.append(polozka);
                    }
                    continue;
                }
                QJsonObject prvek = misto(ovladac, ovladac->rect(), textOvladace(ovladac));
                prvek.insert(
                    QStringLiteral("trida"), QString::fromLatin1(ovladac->metaObject()->className()));
                prvek.insert(QStringLiteral("povoleno"), ovladac->isEnabled());
                if (auto* tabulka = qobject_cast<QTableWidget*>(ovladac)) {
                    QJsonArray radky;
                    for (int r = 0; r < tabulka->rowCount(); ++r) {
                        QJsonArray bunky;
                        for (int s = 0; s < tabulka->columnCount(); ++s)
                            bunky.append(tabulka->item(r, s) ? tabulka->item(r, s)->text() : QString());
                        radky.append(bunky);
                    }
                    prvek.insert(QStringLiteral("bunky"), radky);
                }
                ovladace.append(prvek);
            }
            if (auto* nabidka = qobject_cast<QMenu*>(okno)) {
                for (QAction* akce : nabidka->actions()) {
                    QJsonObject polozka = misto(nabidka, nabidka->actionGeometry(akce), akce->text());
                    polozka.insert(QStringLiteral("trida"), QStringLiteral("polozka"));
                    if (akce->isCheckable())
                        polozka.insert(QStringLiteral("zaskrtnuto"), akce->isChecked());
                    ovladace.append(polozka);
                }
            }
            popis.insert(QStringLiteral("ovladace"), ovladace);
            okna.append(popis);
        }
        return QJsonDocument(okna).toJson(QJsonDocument::Compact);
    }

} // namespace

// For the browser tests: what the windows show, as JSON, read by the page
// through window.popisOken(). Reading only; the tests drive the program
// with the real mouse and keyboard.
extern "C" EMSCRIPTEN_KEEPALIVE const char* web_popis_oken()
{
    static QByteArray popis;
    popis = popisOken();
    return popis.constData();
}

void pripravProhlizec()
{
    // One font file is built in (Liberation Sans); the windows' other
    // families and Qt's own default fall back to it.
    QFont::insertSubstitution(QStringLiteral("Liberation Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Bitstream Vera Sans"), QStringLiteral("Liberation Sans"));

    qApp->installEventFilter(new PrvniOkno(qApp));
    // clang-format off: JavaScript, whose operators the C++ formatter splits (=== into "== =").
    EM_ASM({
        window.popisOken = function() { return JSON.parse(UTF8ToString(Module['_web_popis_oken']())); };
    });
    // clang-format on
}

// Runs when the program's QApplication is made, so main() stays the
// desktop's own.
Q_COREAPP_STARTUP_FUNCTION(pripravProhlizec)

} // namespace web
