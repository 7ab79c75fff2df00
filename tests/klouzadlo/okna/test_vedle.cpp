// SPDX-License-Identifier: MIT
// The graph window and the worked solution open beside the main window
// together, on the work areas of classroom screens, in every order of
// opening and closing: after every step no two of the main window's drawing
// and controls, the graph and the worked solution overlap, all lie within
// the work area, the same windows open stand in the same places whatever
// the order, and the main window is back in its own place once the last of
// them has closed.

#include "Unit3.h"
#include "Unit4.h"
#include "casovac.h"
#include "graf.h"
#include "obrazovka.h"
#include "oknaklouzadla.h"

#include <QHash>
#include <QHeaderView>
#include <QTableWidget>
#include <QTextBrowser>
#include <QtTest>
#include <memory>

namespace {

// 30 deg, f = 0.2, slid to the foot: the graph with its rows and both notes.
void skluz()
{
    while (Form1->stupne->text().toInt() < 30)
        Form1->Button1->click();
    Form1->Button5->click();
    for (int tik = 0; tik < 100 && !Form1->Timer2->zapnuto(); ++tik)
        Form1->Timer1Timer();
    Form1->Timer2Timer();
}

QString popis(const QRect& r)
{
    return QStringLiteral("%1, %2, %3 x %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

class TestOknaVedle : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void poradi_data();
    void poradi();
    void presunutaZustanou();

private:
    std::unique_ptr<OknaKlouzadla> m_okna;
};

void TestOknaVedle::init() { m_okna = std::make_unique<OknaKlouzadla>(); }

void TestOknaVedle::cleanup()
{
    QVERIFY(m_okna->chyby.isEmpty());
    m_okna.reset();
    platforma::nastavDostupnouPlochu(std::nullopt);
}

void TestOknaVedle::poradi_data()
{
    QTest::addColumn<QRect>("plocha");
    // G+ opens the graph, G- closes it; V+ and V- the worked solution.
    QTest::addColumn<QStringList>("kroky");
    const QList<QStringList> poradi {
        { "G+", "V+", "G-", "V-" },
        { "G+", "V+", "V-", "G-" },
        { "V+", "G+", "G-", "V-" },
        { "V+", "G+", "V-", "G-" },
        { "G+", "G-", "V+", "V-" },
        { "V+", "V-", "G+", "G-" },
        { "G+", "V+", "G-", "G+", "V-", "V+", "G-", "V-" },
        { "V+", "G+", "V-", "V+", "G-", "G+", "V-", "G-" },
    };
    for (const auto& [nazev, plocha] :
        { qMakePair("1920 x 1040", QRect(0, 0, 1920, 1040)), qMakePair("1366 x 728", QRect(0, 0, 1366, 728)),
            qMakePair("1280 x 1024", QRect(0, 0, 1280, 1024)),
            qMakePair("1024 x 738", QRect(0, 0, 1024, 738)) }) {
        for (const QStringList& kroky : poradi)
            QTest::addRow("%s: %s", nazev, qPrintable(kroky.join(QLatin1Char(' ')))) << plocha << kroky;
    }
}

void TestOknaVedle::poradi()
{
    QFETCH(QRect, plocha);
    QFETCH(QStringList, kroky);
    platforma::nastavDostupnouPlochu(plocha);
    Form1->Hide();
    Form1->Show();
    skluz();
    const QPoint domov = Form1->pos();

    // Where each set of open windows put the three the first time it was open.
    QHash<QString, QList<QRect>> mista;
    for (const QString& krok : kroky) {
        const bool graf = krok.startsWith(QLatin1Char('G'));
        if (krok.endsWith(QLatin1Char('+')))
            (graf ? Form1->Grafpohybu1 : Form1->Vpoet1)->trigger();
        platforma::Formular* okno
            = graf ? static_cast<platforma::Formular*>(Form3) : static_cast<platforma::Formular*>(Form4);
        if (!krok.endsWith(QLatin1Char('+')))
            okno->Close();
        QApplication::processEvents(); // the layouts take their sizes
        QCOMPARE(okno->isVisible(), krok.endsWith(QLatin1Char('+')));

        const QString otevrena = QString(otevreno(Form3) ? "G" : "") + (otevreno(Form4) ? "V" : "");
        if (otevrena.isEmpty()) {
            QCOMPARE(Form1->pos(), domov);
            continue;
        }
        QVERIFY(plocha.contains(ramOkna(*Form1)));
        QList<QPair<QString, QRect>> vedle;
        if (otevreno(Form3))
            vedle << qMakePair(QStringLiteral("graph"), ramOkna(*Form3));
        if (otevreno(Form4))
            vedle << qMakePair(QStringLiteral("worked solution"), ramOkna(*Form4));
        for (const auto& [nazev, ram] : vedle) {
            QVERIFY2(plocha.contains(ram),
                qPrintable(krok + QLatin1Char(' ') + nazev + QLatin1Char(' ') + popis(ram)));
            for (const auto& [co, w] : neprekryvat()) {
                for (const QRect& r : naObrazovce(w))
                    QVERIFY2(!ram.intersects(r), qPrintable(krok + QLatin1Char(' ') + nazev + " over " + co));
            }
        }
        if (vedle.size() == 2)
            QVERIFY2(!vedle[0].second.intersects(vedle[1].second),
                qPrintable(krok + ": " + popis(vedle[0].second) + " and " + popis(vedle[1].second)));

        // The graph laid out within its frame, however low: every part within
        // the client area and none over another, the plots at least their
        // smallest size, three rows of the table in view.
        if (otevreno(Form3)) {
            const QRect klient = Form3->klient()->rect();
            const QList<const QWidget*> casti { Form3->Label1, Form3->Label2, Form3->Tabulka,
                Form3->GrafDrahy, Form3->GrafRychlosti };
            for (int i = 0; i < casti.size(); ++i) {
                QVERIFY2(klient.contains(casti[i]->geometry()), qPrintable(krok + QString::number(i)));
                for (int j = i + 1; j < casti.size(); ++j)
                    QVERIFY(!casti[i]->geometry().intersects(casti[j]->geometry()));
            }
            for (const QWidget* g : { Form3->GrafDrahy, Form3->GrafRychlosti }) {
                QVERIFY2(g->width() >= g->minimumSizeHint().width(), qPrintable(krok));
                QVERIFY2(g->height() >= g->minimumSizeHint().height(), qPrintable(krok));
            }
            QVERIFY(Form3->Tabulka->viewport()->height()
                >= 3 * Form3->Tabulka->verticalHeader()->defaultSectionSize());
        }
        // The worked solution's text and button within it, a few lines in view.
        if (otevreno(Form4)) {
            QVERIFY(Form4->klient()->rect().contains(Form4->Memo1->geometry()));
            QVERIFY(Form4->klient()->rect().contains(Form4->Button1->geometry()));
            QVERIFY(Form4->Memo1->height() >= 3 * Form4->Memo1->fontMetrics().lineSpacing());
        }

        QList<QRect> tedy { ramOkna(*Form1) };
        for (const auto& [nazev, ram] : vedle)
            tedy << ram;
        if (!mista.contains(otevrena))
            mista.insert(otevrena, tedy);
        QCOMPARE(tedy, mista.value(otevrena));
    }
    QCOMPARE(Form1->pos(), domov);
}

// A window the user has moved stays where the user put it when the other
// opens or closes, and so does a main window moved while both were open.
void TestOknaVedle::presunutaZustanou()
{
    platforma::nastavDostupnouPlochu(QRect(0, 0, 1366, 728));
    Form1->Hide();
    Form1->Show();
    Form1->Grafpohybu1->trigger();
    Form1->Vpoet1->trigger();
    const QPoint vypocet = Form4->pos();
    // Right of the drawing, the main window at the corner: the second half
    // of 826 px from 540 on.
    QCOMPARE(vypocet.x(), 953);
    Form4->Close();
    Form3->Close();

    Form1->Grafpohybu1->trigger();
    Form3->move(600, 40);
    Form1->Vpoet1->trigger();
    QCOMPARE(Form3->pos(), QPoint(600, 40));
    QCOMPARE(Form4->pos(), vypocet);
    Form4->Close();
    QCOMPARE(Form3->pos(), QPoint(600, 40));

    Form1->Vpoet1->trigger();
    Form1->move(40, 20);
    Form3->Close();
    Form4->Close();
    QCOMPARE(Form1->pos(), QPoint(40, 20));
}

QTEST_MAIN(TestOknaVedle)
#include "test_vedle.moc"
