// SPDX-License-Identifier: MIT
// The graph window's table taken to a spreadsheet: "Kopírovat" puts it on
// the clipboard tab-separated, "Uložit…" writes it as CSV (byte-order mark,
// ";", CR LF), both with the system's decimal separator, and both with the
// settings of the slide in the lines above the header. The slide is 30°,
// f = 0.2, Δt = 0.2 s; its rows are worked out by hand from
// a = 9.81·(sin 30° − 0.2·cos 30°) = 9.81·0.326795 ≈ 3.206 m/s²: t = nΔt,
// s = ½aΔt²·n(n + 2), ½at² and v = at. Run in English and in Czech.

#include "Unit3.h"
#include "casovac.h"
#include "graf.h"
#include "oknaklouzadla.h"
#include "ukladani.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {

QChar oddelovac()
{
    const QByteArray ocekavany = qgetenv("OCEKAVANY_ODDELOVAC");
    return ocekavany.isEmpty() ? QChar(u'.') : QChar(QLatin1Char(ocekavany.at(0)));
}

// The four drawn steps, by hand; the fifth passes the foot of the plane.
const QList<QStringList> radky = {
    { "0.200", "0.192", "0.064", "0.641" },
    { "0.400", "0.513", "0.256", "1.282" },
    { "0.600", "0.962", "0.577", "1.924" },
    { "0.800", "1.539", "1.026", "2.565" },
};

QString spoj(const QStringList& bunky, QChar mezi) { return bunky.join(mezi).replace(u'.', oddelovac()); }

// The lines above the header, each ended as a row is.
QString zadani(const QStringList& radky, const QString& konec)
{
    QString text;
    for (const QString& radek : radky)
        text += QString(radek).replace(u'.', oddelovac()) + konec;
    return text;
}

const QStringList zadaniSkluzu = { QStringLiteral("α = 30°"), QStringLiteral("f = 0.2"),
    QStringLiteral("a = 3.206 m/s²"), QStringLiteral("Δt = 0.2 s") };

// 30 degrees from the default 10, and Start.
void odjed()
{
    while (Form1->stupne->text().toInt() < 30)
        Form1->Button1->click();
    Form1->Button5->click();
    for (int tik = 0; tik < 100 && !Form1->Timer2->zapnuto(); ++tik)
        Form1->Timer1Timer();
}

} // namespace

class TestOknoGrafTabulka : public QObject {
    Q_OBJECT

private slots:
    void init() { m_okna = std::make_unique<OknaKlouzadla>(); }
    void cleanup()
    {
        platforma::nastavVolbuSouboru({});
        m_okna.reset();
    }
    void tlacitka_data();
    void tlacitka();
    void schrankaASoubor();
    void prazdnaTabulka();

private:
    std::unique_ptr<OknaKlouzadla> m_okna;
};

void TestOknoGrafTabulka::tlacitka_data()
{
    QTest::addColumn<int>("sirka");
    QTest::addRow("table beside the plots") << 760;
    QTest::addRow("table above the plots") << 600;
}

void TestOknoGrafTabulka::tlacitka()
{
    QFETCH(int, sirka);
    Form1->Grafpohybu1->trigger();
    odjed();
    Form3->nastavKlienta(sirka, 640);
    QApplication::processEvents();
    QCOMPARE(Form3->tabulkaNad(), sirka < 700);
    QCOMPARE(Form3->Button1->text(), QStringLiteral("Kopírovat"));
    QCOMPARE(Form3->Button2->text(), QStringLiteral("Uložit…"));
    // Within the window, over none of its parts, and the table still shows
    // every row of this slide.
    const QList<const QWidget*> casti { Form3->Label1, Form3->Label2, Form3->Tabulka, Form3->GrafDrahy,
        Form3->GrafRychlosti, Form3->Button1 };
    for (const QWidget* tlacitko : { Form3->Button1, Form3->Button2 }) {
        QVERIFY(tlacitko->isVisible());
        QVERIFY(Form3->klient()->rect().contains(tlacitko->geometry()));
        for (const QWidget* cast : casti) {
            if (cast != tlacitko && cast->isVisible())
                QVERIFY2(!tlacitko->geometry().intersects(cast->geometry()), cast->metaObject()->className());
        }
    }
    QVERIFY(Form3->Tabulka->viewport()->height()
        >= radky.size() * Form3->Tabulka->verticalHeader()->defaultSectionSize());
}

void TestOknoGrafTabulka::schrankaASoubor()
{
    QTemporaryDir adresar;
    QVERIFY(adresar.isValid());
    Form1->Grafpohybu1->trigger();
    odjed();
    QCOMPARE(Form3->Tabulka->rowCount(), radky.size());
    // The window shows what goes out.
    for (int i = 0; i < radky.size(); ++i)
        QCOMPARE(Form3->Tabulka->item(i, 1)->text(), QString(radky[i][1]).replace(u'.', oddelovac()));

    Form3->Button1->click();
    QString ocekavana
        = zadani(zadaniSkluzu, QStringLiteral("\n")) + QStringLiteral("t (s)\ts (m)\t½at² (m)\tv (m/s)\n");
    for (const QStringList& radek : radky)
        ocekavana += spoj(radek, u'\t') + u'\n';
    QCOMPARE(QGuiApplication::clipboard()->text(), ocekavana);

    const QString soubor = adresar.filePath(QStringLiteral("graf.csv"));
    QString navrh;
    platforma::nastavVolbuSouboru([&](const QString& n) {
        navrh = n;
        return soubor;
    });
    Form3->Button2->click();
    QVERIFY2(navrh.endsWith(QStringLiteral("/graf-pohybu.csv")), qPrintable(navrh));
    // "α = 30°", "f = 0.2" (or "0,2"), "a = 3.206 m/s²", "Δt = 0.2 s" in UTF-8.
    const QByteArray tecka = oddelovac() == u'.' ? "." : ",";
    QByteArray ocekavany = "\xEF\xBB\xBF"
                           "\xCE\xB1 = 30\xC2\xB0\r\n"
                           "f = 0"
        + tecka + "2\r\na = 3" + tecka + "206 m/s\xC2\xB2\r\n\xCE\x94t = 0" + tecka
        + "2 s\r\n"
          "t (s);s (m);\xC2\xBD"
          "at\xC2\xB2 (m);v (m/s)\r\n";
    for (const QStringList& radek : radky)
        ocekavany += spoj(radek, u';').toUtf8() + "\r\n";
    QFile cteni(soubor);
    QVERIFY(cteni.open(QIODevice::ReadOnly));
    QCOMPARE(cteni.readAll(), ocekavany);
    QVERIFY(m_okna->chyby.isEmpty());
}

void TestOknoGrafTabulka::prazdnaTabulka()
{
    // Before any Start: the header alone.
    Form1->Grafpohybu1->trigger();
    Form3->Button1->click();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("t (s)\ts (m)\t½at² (m)\tv (m/s)\n"));
    // A block at rest (10°, f 0.2): its settings, a = 0, and the header.
    Form1->Button5->click();
    QCOMPARE(Form3->Tabulka->rowCount(), 0);
    Form3->Button1->click();
    QCOMPARE(QGuiApplication::clipboard()->text(),
        zadani({ QStringLiteral("α = 10°"), QStringLiteral("f = 0.2"), QStringLiteral("a = 0.000 m/s²"),
                   QStringLiteral("Δt = 0.2 s") },
            QStringLiteral("\n"))
            + QStringLiteral("t (s)\ts (m)\t½at² (m)\tv (m/s)\n"));
}

QTEST_MAIN(TestOknoGrafTabulka)
#include "test_graf_tabulka.moc"
