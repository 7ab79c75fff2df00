// SPDX-License-Identifier: MIT
// What the windows show, for the browser tests: every shown window with its
// controls, their texts and places on the page, and the characters of a
// text no built-in font can draw, as JSON. Reading only; the
// tests drive the programs with the real mouse and keyboard, and the page
// function that calls this is the tests' own (tests/web).
//
// It is built into the programs a school hosts, and not into a second link
// made for the tests only: Qt 6.4 for WebAssembly draws every window into
// one canvas and gives the page no accessibility tree, so nothing outside
// the program can tell what a window holds, and the tests are to measure and
// drive the very bytes that are hosted (their start times included).
// Nothing calls it unless a test does.

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QFontMetrics>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTextEdit>
#include <QWidget>

#include <emscripten.h>

namespace {

QJsonObject misto(const QWidget* ovladac, const QRect& obdelnik, const QString& text)
{
    const QPoint roh = ovladac->mapToGlobal(obdelnik.topLeft());
    return { { QStringLiteral("x"), roh.x() }, { QStringLiteral("y"), roh.y() },
        { QStringLiteral("s"), obdelnik.width() }, { QStringLiteral("v"), obdelnik.height() },
        { QStringLiteral("text"), text } };
}

// The characters of a text that no font of the program can draw (they would
// show as boxes): the control's font with every fallback Qt tries. Control
// and format characters are never drawn.
QString bezGlyfu(const QFont& pismo, const QString& text)
{
    const QFontMetrics miry(pismo);
    QString bez;
    for (const char32_t znak : text.toUcs4()) {
        const auto druh = QChar::category(znak);
        if (druh == QChar::Other_Control || druh == QChar::Other_Format || miry.inFontUcs4(znak))
            continue;
        const QString z = QString::fromUcs4(&znak, 1);
        if (!bez.contains(z))
            bez += z;
    }
    return bez;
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
    if (const auto* pole = qobject_cast<const QTextEdit*>(ovladac))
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
        // The frame with the title bar the page draws around the window.
        const QRect ram = okno->frameGeometry();
        popis.insert(QStringLiteral("ram"),
            QJsonObject { { QStringLiteral("x"), ram.x() }, { QStringLiteral("y"), ram.y() },
                { QStringLiteral("s"), ram.width() }, { QStringLiteral("v"), ram.height() } });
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
            prvek.insert(QStringLiteral("trida"), QString::fromLatin1(ovladac->metaObject()->className()));
            prvek.insert(QStringLiteral("povoleno"), ovladac->isEnabled());
            const QString bez = bezGlyfu(ovladac->font(), prvek.value(QStringLiteral("text")).toString());
            if (!bez.isEmpty())
                prvek.insert(QStringLiteral("bezGlyfu"), bez);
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

// The JSON as UTF-16 text, which the module's exported UTF16ToString reads.
extern "C" EMSCRIPTEN_KEEPALIVE const char16_t* web_popis_oken()
{
    static QString popis;
    popis = QString::fromUtf8(popisOken());
    return reinterpret_cast<const char16_t*>(popis.utf16());
}
