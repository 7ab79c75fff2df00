// SPDX-License-Identifier: MIT
#pragma once
// Whether a window's controls still fit when its type has grown (Ctrl++,
// the projector setting): every visible control inside the client area,
// none over another, and no caption cut short.

#include <QAbstractButton>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QList>
#include <QPlainTextEdit>
#include <QString>
#include <QStringList>
#include <QTableWidget>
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

// A table's cells and headers whole: each column at least as wide as the
// type's width of every text in it (the cell's own font where it has one),
// and each row as high as a line of it.
inline QStringList coNeseDoTabulky(const QTableWidget& tabulka)
{
    QStringList chyby;
    const QHeaderView& zahlavi = *tabulka.horizontalHeader();
    const QFontMetrics pismoZahlavi(zahlavi.font());
    for (int sloupec = 0; sloupec < tabulka.columnCount(); ++sloupec) {
        const int sirka = tabulka.columnWidth(sloupec);
        if (const QTableWidgetItem* hlava = tabulka.horizontalHeaderItem(sloupec)) {
            if (sirka < pismoZahlavi.horizontalAdvance(hlava->text()))
                chyby << QStringLiteral("header \"%1\" cut short (%2 px)").arg(hlava->text()).arg(sirka);
        }
        for (int radek = 0; radek < tabulka.rowCount(); ++radek) {
            const QTableWidgetItem* bunka = tabulka.item(radek, sloupec);
            if (!bunka)
                continue;
            const QFontMetrics pismo(bunka->font());
            if (sirka < pismo.horizontalAdvance(bunka->text()))
                chyby << QStringLiteral("cell \"%1\" cut short (%2 px)").arg(bunka->text()).arg(sirka);
            if (tabulka.rowHeight(radek) < pismo.height())
                chyby << QStringLiteral("row %1 lower than its type").arg(radek + 1);
        }
    }
    return chyby;
}

// An edit box that shows at least `radku` whole lines of its type.
inline QStringList coNeseDoPole(const QPlainTextEdit& pole, int radku)
{
    const int vyska = pole.viewport()->height();
    const int potreba = radku * QFontMetrics(pole.font()).lineSpacing();
    if (vyska >= potreba)
        return {};
    return {
        QStringLiteral("the edit box shows %1 px, %2 lines need %3").arg(vyska).arg(radku).arg(potreba)
    };
}

} // namespace rozvrzeni
