// SPDX-License-Identifier: MIT
#pragma once
// Whether a window's controls still fit when its type has grown (Ctrl++,
// the projector setting): every visible control inside the client area,
// none over another, and no caption cut short.

#include <QAbstractButton>
#include <QLabel>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace rozvrzeni {

// What does not fit, one line per fault; empty when everything does.
inline QStringList coNeseDoOkna(const QWidget& klient)
{
    QStringList chyby;
    QList<const QWidget*> ovladace;
    for (const QWidget* ovladac : klient.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (ovladac->isVisible() && !ovladac->isWindow())
            ovladace << ovladac;
    }
    const auto jmeno = [](const QWidget* ovladac) {
        QString text;
        if (const auto* popisek = qobject_cast<const QLabel*>(ovladac))
            text = popisek->text().left(30);
        else if (const auto* tlacitko = qobject_cast<const QAbstractButton*>(ovladac))
            text = tlacitko->text();
        return QStringLiteral("%1 \"%2\"").arg(QString::fromLatin1(ovladac->metaObject()->className()), text);
    };
    for (int i = 0; i < ovladace.size(); ++i) {
        const QWidget* ovladac = ovladace[i];
        if (!klient.rect().contains(ovladac->geometry()))
            chyby << jmeno(ovladac) + QStringLiteral(" leaves the window");
        for (int j = i + 1; j < ovladace.size(); ++j) {
            if (ovladac->geometry().intersects(ovladace[j]->geometry()))
                chyby << jmeno(ovladac) + QStringLiteral(" covers ") + jmeno(ovladace[j]);
        }
        // A caption on one line needs its whole text's width, a wrapped
        // one the height of its lines at that width.
        const auto* popisek = qobject_cast<const QLabel*>(ovladac);
        const bool zalomeny = popisek && popisek->wordWrap();
        const QSize potreba
            = zalomeny ? QSize(0, popisek->heightForWidth(popisek->width())) : ovladac->sizeHint();
        if ((popisek || qobject_cast<const QAbstractButton*>(ovladac))
            && (ovladac->width() < potreba.width() || ovladac->height() < potreba.height()))
            chyby << jmeno(ovladac) + QStringLiteral(" is cut short");
    }
    return chyby;
}

} // namespace rozvrzeni
