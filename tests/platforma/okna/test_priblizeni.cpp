// SPDX-License-Identifier: MIT
// The zoom a window gets with povolPriblizeni: the keys and the sizes they
// give to every kind of control (a label with a font of its own, one that
// takes the window's, rich text whose document carries no sizes, a widget
// that paints its text itself), controls and fonts that come after a zoom,
// the size a window opens at with the projector setting off and on, and
// windows without the call, which the keys leave alone.

#include "aplikace.h"
#include "formular.h"
#include "nastaveniprojektoru.h"
#include "pisma.h"
#include "priblizeni.h"

#include <QAbstractTextDocumentLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTextBrowser>
#include <QtTest>
#include <memory>

using platforma::NastaveniProjektoru;

namespace {

// Paints its text with its own font and notes the size it painted with.
class Kreslici : public QWidget {
public:
    explicit Kreslici(QWidget* rodic)
        : QWidget(rodic)
    {
    }
    int nakresleno = 0; // px of the font of the last paint

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.drawText(rect(), QStringLiteral("s(t)"));
        nakresleno = p.font().pixelSize();
    }
};

struct Klavesa {
    Qt::Key klavesa;
    Qt::KeyboardModifiers modifikatory;
};

const Klavesa vetsi { Qt::Key_Plus, Qt::ControlModifier };
const Klavesa mensi { Qt::Key_Minus, Qt::ControlModifier };
const Klavesa vychozi { Qt::Key_0, Qt::ControlModifier };

QList<Klavesa> kolikrat(int n, Klavesa klavesa) { return QList<Klavesa>(n, klavesa); }

// A window of each kind of control, laid out by hand; 11 px is the window
// font every Formular has.
struct Okno {
    Okno()
    {
        okno.nastavKlienta(600, 400);
        QWidget* k = okno.klient();
        vlastni = new QLabel(QStringLiteral("16 px"), k);
        vlastni->setFont(platforma::pismo(QStringLiteral("MS Sans Serif"), 16));
        zdedeny = new QLabel(QStringLiteral("window's"), k);
        zdedeny->move(0, 30);
        text = new QTextBrowser(k);
        text->setGeometry(0, 60, 400, 200);
        text->setFont(platforma::pismo(QStringLiteral("Trebuchet MS"), 24));
        text->setHtml(
            QStringLiteral("<p>v<sub>max</sub> = √(r·g·tg β)</p><p>Druhý odstavec, dost dlouhý na to, "
                           "aby se zalomil do několika řádků i v širokém okně.</p>"));
        kresba = new Kreslici(k);
        kresba->setGeometry(420, 0, 150, 60);
        kresba->setFont(platforma::pismo(QStringLiteral("MS Sans Serif"), 14));
        pole = new QLineEdit(k);
        pole->move(420, 100);
        okno.nastavPoradi({ text, pole });
        platforma::povolPriblizeni(okno);
    }

    void otevri()
    {
        okno.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
    }

    platforma::Formular okno { QStringLiteral("Zkouška") };
    QLabel* vlastni = nullptr;
    QLabel* zdedeny = nullptr;
    QTextBrowser* text = nullptr;
    Kreslici* kresba = nullptr;
    QLineEdit* pole = nullptr;
};

} // namespace

Q_DECLARE_METATYPE(Klavesa)

class TestPriblizeni : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void klavesy_data();
    void klavesy();
    void pozdeji_data();
    void pozdeji();
    void otevreni_data();
    void otevreni();
    void jinaOkna();
};

void TestPriblizeni::initTestCase() { platforma::Aplikace::pripravProstredi(); }

void TestPriblizeni::init() { NastaveniProjektoru::programu().nastav(false); }

void TestPriblizeni::klavesy_data()
{
    QTest::addColumn<QList<Klavesa>>("klavesy");
    QTest::addColumn<bool>("doPole"); // typed in the edit box rather than the rich text
    QTest::addColumn<int>("procent");
    // Expected px of the 11, 16, 24 and 14 px fonts, worked out by hand
    // (halves round up).
    QTest::addColumn<int>("okno");
    QTest::addColumn<int>("vlastni");
    QTest::addColumn<int>("text");
    QTest::addColumn<int>("kresba");
    QTest::addRow("Ctrl++") << kolikrat(1, vetsi) << false << 110 << 12 << 18 << 26 << 15;
    QTest::addRow("Ctrl++ twice") << kolikrat(2, vetsi) << false << 125 << 14 << 20 << 30 << 18;
    QTest::addRow("Ctrl++ three times") << kolikrat(3, vetsi) << false << 150 << 17 << 24 << 36 << 21;
    QTest::addRow("Ctrl++ six times") << kolikrat(6, vetsi) << false << 250 << 28 << 40 << 60 << 35;
    QTest::addRow("Ctrl++ nine times, held at the top")
        << kolikrat(9, vetsi) << false << 250 << 28 << 40 << 60 << 35;
    QTest::addRow("Ctrl+-") << kolikrat(1, mensi) << false << 90 << 10 << 14 << 22 << 13;
    QTest::addRow("Ctrl+- three times") << kolikrat(3, mensi) << false << 70 << 8 << 11 << 17 << 10;
    QTest::addRow("Ctrl+- five times, held at the bottom")
        << kolikrat(5, mensi) << false << 70 << 8 << 11 << 17 << 10;
    QTest::addRow("Ctrl++ twice, Ctrl+0")
        << (kolikrat(2, vetsi) << vychozi) << false << 100 << 11 << 16 << 24 << 14;
    QTest::addRow("Ctrl+- twice, Ctrl+0")
        << (kolikrat(2, mensi) << vychozi) << false << 100 << 11 << 16 << 24 << 14;
    QTest::addRow("Ctrl++, Ctrl+-") << (kolikrat(1, vetsi) << mensi) << false << 100 << 11 << 16 << 24 << 14;
    QTest::addRow("Ctrl+= twice") << kolikrat(2, Klavesa { Qt::Key_Equal, Qt::ControlModifier }) << false
                                  << 125 << 14 << 20 << 30 << 18;
    QTest::addRow("keypad + twice") << kolikrat(
        2, Klavesa { Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier })
                                    << false << 125 << 14 << 20 << 30 << 18;
    QTest::addRow("keypad -") << kolikrat(
        1, Klavesa { Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier })
                              << false << 90 << 10 << 14 << 22 << 13;
    QTest::addRow("Ctrl+Shift++, a shifted +")
        << kolikrat(1, Klavesa { Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier }) << false << 110
        << 12 << 18 << 26 << 15;
    QTest::addRow("Ctrl++ three times in the edit box")
        << kolikrat(3, vetsi) << true << 150 << 17 << 24 << 36 << 21;
    QTest::addRow("+ alone") << kolikrat(2, Klavesa { Qt::Key_Plus, Qt::NoModifier }) << false << 100 << 11
                             << 16 << 24 << 14;
    QTest::addRow("Ctrl+Alt++, another shortcut")
        << kolikrat(2, Klavesa { Qt::Key_Plus, Qt::ControlModifier | Qt::AltModifier }) << false << 100 << 11
        << 16 << 24 << 14;
}

void TestPriblizeni::klavesy()
{
    QFETCH(QList<Klavesa>, klavesy);
    QFETCH(bool, doPole);
    QFETCH(int, procent);
    QFETCH(int, okno);
    QFETCH(int, vlastni);
    QFETCH(int, text);
    QFETCH(int, kresba);
    Okno o;
    o.otevri();
    const qreal vyskaTextu = o.text->document()->documentLayout()->documentSize().height();
    QWidget* cil = doPole ? static_cast<QWidget*>(o.pole) : o.text;
    cil->setFocus();
    for (const Klavesa& k : klavesy)
        QTest::keyClick(cil, k.klavesa, k.modifikatory);
    QCOMPARE(platforma::priblizeni(o.okno), procent);
    QCOMPARE(o.okno.font().pixelSize(), okno);
    QCOMPARE(o.zdedeny->font().pixelSize(), okno);
    QCOMPARE(o.vlastni->font().pixelSize(), vlastni);
    QCOMPARE(o.text->font().pixelSize(), text);
    // The rich text has no sizes of its own: it is laid out in the
    // document's font, which follows the control's.
    QCOMPARE(o.text->document()->defaultFont().pixelSize(), text);
    const qreal vyska = o.text->document()->documentLayout()->documentSize().height();
    if (procent > 100)
        QVERIFY2(vyska > vyskaTextu, qPrintable(QStringLiteral("%1 after %2").arg(vyska).arg(vyskaTextu)));
    else if (procent < 100)
        QVERIFY2(vyska < vyskaTextu, qPrintable(QStringLiteral("%1 after %2").arg(vyska).arg(vyskaTextu)));
    QCOMPARE(o.kresba->font().pixelSize(), kresba);
    // It repaints by itself, with the new size.
    QTRY_COMPARE(o.kresba->nakresleno, kresba);
    // The keys went to the zoom, not into the edit box.
    QVERIFY(o.pole->text().isEmpty());
    // The family, weight and slant stay.
    QCOMPARE(o.text->font().family(), platforma::pismo(QStringLiteral("Trebuchet MS"), 24).family());
}

void TestPriblizeni::pozdeji_data()
{
    QTest::addColumn<QString>("co");
    QTest::addColumn<int>("pri150"); // px at 150 %
    QTest::addColumn<int>("pri100"); // px after Ctrl+0
    QTest::addRow("a label with its own 20 px, added") << "novy vlastni" << 30 << 20;
    QTest::addRow("a label without a font, added") << "novy zdedeny" << 17 << 11;
    QTest::addRow("a label made apart with 20 px, moved in") << "presunuty" << 30 << 20;
    QTest::addRow("10 px set on a zoomed label") << "nove pismo" << 15 << 10;
    QTest::addRow("20 px set on a label that had the window's") << "prvni pismo" << 30 << 20;
    QTest::addRow("a bold font of the same size set") << "tucne" << 24 << 16;
    // Its size is the window's, zoomed once, not twice.
    QTest::addRow("a bold font without a size, added") << "bez velikosti" << 17 << 11;
}

void TestPriblizeni::pozdeji()
{
    QFETCH(QString, co);
    QFETCH(int, pri150);
    QFETCH(int, pri100);
    Okno o;
    o.otevri();
    o.text->setFocus();
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(o.text, Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(platforma::priblizeni(o.okno), 150);
    QWidget* k = o.okno.klient();
    const QFont dvacet = platforma::pismo(QStringLiteral("MS Sans Serif"), 20);
    QLabel* popisek = nullptr;
    if (co == QLatin1String("novy vlastni")) {
        popisek = new QLabel(QStringLiteral("nový"), k);
        popisek->setFont(dvacet);
    } else if (co == QLatin1String("novy zdedeny")) {
        popisek = new QLabel(QStringLiteral("nový"), k);
    } else if (co == QLatin1String("presunuty")) {
        popisek = new QLabel(QStringLiteral("nový"));
        popisek->setFont(dvacet);
        popisek->setParent(k);
    } else if (co == QLatin1String("nove pismo")) {
        popisek = o.vlastni;
        popisek->setFont(platforma::pismo(QStringLiteral("MS Sans Serif"), 10));
    } else if (co == QLatin1String("prvni pismo")) {
        popisek = o.zdedeny;
        popisek->setFont(dvacet);
    } else if (co == QLatin1String("bez velikosti")) {
        popisek = new QLabel(QStringLiteral("nový"), k);
        QFont jenTucne;
        jenTucne.setBold(true);
        popisek->setFont(jenTucne);
    } else {
        popisek = o.vlastni;
        QFont tucne = popisek->font();
        tucne.setBold(true);
        popisek->setFont(tucne);
    }
    popisek->show();
    QCOMPARE(popisek->font().pixelSize(), pri150);
    QTest::keyClick(o.text, Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(popisek->font().pixelSize(), pri100);
    // The rest of the window went back too.
    QCOMPARE(o.text->font().pixelSize(), 24);
    QCOMPARE(o.okno.font().pixelSize(), 11);
    if (co == QLatin1String("tucne") || co == QLatin1String("bez velikosti"))
        QVERIFY(popisek->font().bold());
}

void TestPriblizeni::otevreni_data()
{
    // Each step: open (o), close (c), a key (+, -, 0), the setting on (P)
    // or off (p).
    QTest::addColumn<QString>("kroky");
    QTest::addColumn<int>("procent");
    QTest::addColumn<int>("text"); // px of the 24 px text
    // The projector enlarges the whole program, these windows with it: with
    // the setting on they open at 100 % of their own zoom, as with it off.
    QTest::addRow("off") << "po" << 100 << 24;
    QTest::addRow("on") << "Po" << 100 << 24;
    QTest::addRow("on, Ctrl++") << "Po+" << 110 << 26;
    QTest::addRow("on, Ctrl++, Ctrl+0 back to 100 %%") << "Po+0" << 100 << 24;
    QTest::addRow("on, Ctrl+-, Ctrl+-") << "Po--" << 80 << 19;
    QTest::addRow("a zoom kept for the next opening") << "po++co" << 125 << 30;
    QTest::addRow("the setting on since: back to 100 %%") << "po++cPo" << 100 << 24;
    QTest::addRow("the setting off since") << "Po+cpo" << 100 << 24;
    QTest::addRow("the setting on and off again while closed") << "po+cPpo" << 110 << 26;
    QTest::addRow("the setting on while open: at the next opening") << "po+Pco" << 100 << 24;
    QTest::addRow("the setting on while open: still open") << "po+P" << 110 << 26;
    QTest::addRow("the setting on while open, Ctrl+0") << "po+P0" << 100 << 24;
}

void TestPriblizeni::otevreni()
{
    QFETCH(QString, kroky);
    QFETCH(int, procent);
    QFETCH(int, text);
    Okno o;
    for (QChar krok : kroky) {
        switch (krok.unicode()) {
        case 'o':
            o.otevri();
            o.text->setFocus();
            break;
        case 'c':
            o.okno.Close();
            break;
        case 'P':
        case 'p':
            NastaveniProjektoru::programu().nastav(krok == QLatin1Char('P'));
            break;
        default:
            QTest::keyClick(o.text,
                krok == QLatin1Char('+')       ? Qt::Key_Plus
                    : krok == QLatin1Char('-') ? Qt::Key_Minus
                                               : Qt::Key_0,
                Qt::ControlModifier);
        }
    }
    QCOMPARE(platforma::priblizeni(o.okno), procent);
    QCOMPARE(o.text->font().pixelSize(), text);
}

void TestPriblizeni::jinaOkna()
{
    // A window without the call, and a zoomed one beside it.
    Okno priblizovane;
    priblizovane.otevri();
    platforma::Formular jine(QStringLiteral("Jiné"));
    jine.nastavKlienta(200, 100);
    auto* pole = new QLineEdit(jine.klient());
    pole->setFont(platforma::pismo(QStringLiteral("MS Sans Serif"), 16));
    jine.Show();
    pole->setFocus();
    QTest::keyClick(pole, Qt::Key_Plus, Qt::ControlModifier);
    QTest::keyClick(pole, Qt::Key_Plus);
    QCOMPARE(pole->font().pixelSize(), 16);
    QCOMPARE(jine.font().pixelSize(), 11);
    QCOMPARE(platforma::priblizeni(jine), 100);
    QCOMPARE(pole->text(), QStringLiteral("+"));
    QCOMPARE(priblizovane.vlastni->font().pixelSize(), 16);
    // Its own keys zoom it alone.
    QTest::keyClick(priblizovane.text, Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(priblizovane.vlastni->font().pixelSize(), 18);
    QCOMPARE(pole->font().pixelSize(), 16);
}

QTEST_MAIN(TestPriblizeni)
#include "test_priblizeni.moc"
