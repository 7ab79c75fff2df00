// SPDX-License-Identifier: MIT
#pragma once
// Keys typed as a short script: digits and letters as themselves, <BS>,
// <Del>, <L>, <R>, <U>, <D>, <Enter>, <Space>, <Tab> and <Shift> (pressed
// alone, as before a digit on a Czech keyboard) for the named keys.
// Each key goes to the widget that has the focus of kam's window when it is
// typed, the way a keyboard sends it: to the active window, which kam's
// window is made first. (A desktop activates a dialog each time it opens; the
// offscreen platform of the tests only on its first showing.)

#include <QApplication>
#include <QHash>
#include <QString>
#include <QWidget>
#include <QtTest>

inline void napis(QWidget* kam, const QString& skript)
{
    static const QHash<QString, Qt::Key> pojmenovane = {
        { "BS", Qt::Key_Backspace },
        { "Del", Qt::Key_Delete },
        { "L", Qt::Key_Left },
        { "R", Qt::Key_Right },
        { "U", Qt::Key_Up },
        { "D", Qt::Key_Down },
        { "Enter", Qt::Key_Return },
        { "Space", Qt::Key_Space },
        { "Tab", Qt::Key_Tab },
        { "Shift", Qt::Key_Shift },
    };
    if (!kam->window()->isActiveWindow()) {
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        QApplication::setActiveWindow(kam->window());
        QT_WARNING_POP
    }
    for (qsizetype i = 0; i < skript.size(); ++i) {
        QWidget* cil = kam->window()->focusWidget();
        QVERIFY2(cil, "no widget of the window has the focus");
        if (skript[i] == QLatin1Char('<')) {
            const qsizetype konec = skript.indexOf(QLatin1Char('>'), i);
            QTest::keyClick(cil, pojmenovane.value(skript.mid(i + 1, konec - i - 1)));
            i = konec;
        } else {
            QTest::keyClick(cil, skript[i].toLatin1());
        }
    }
}
