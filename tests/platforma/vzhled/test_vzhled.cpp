// SPDX-License-Identifier: MIT
// The windows' own light colours under a dark desktop theme, opaque labels
// and the menu bar's colours.

#include "aplikace.h"
#include "ciselnepole.h"
#include "formular.h"
#include "ovladace.h"
#include "paleta.h"
#include "pisma.h"
#include "vzhled.h"

#include <QMenuBar>
#include <QtTest>

using namespace platforma;

namespace {

const QColor nebeskaModr(166, 202, 240);
const QColor zluta(255, 255, 0);

// Under a fixed single border, a window with a menu and a 400 × 200 client area holding a label in
// the default colour, a bold yellow label, a number field and a button, so each case can read one
// widget from the same picture.
class Okno : public Formular {
public:
    explicit Okno(const QColor& barva = QColor())
        : Formular(QStringLiteral("Okno"), Okraj::PevnyJednoduchy)
    {
        menu()->addMenu(QStringLiteral("Závod"));
        nastavKlienta(400, 200);
        // An invalid colour leaves the window's own colour, which tmavyMotiv expects to be the
        // classic palette's button face.
        if (barva.isValid())
            nastavBarvu(barva);
        bezBarvy = new Popisek(klient(), QStringLiteral("r = 419 m"), 10, 10);
        bezBarvy->nastavPismo(pismo(QStringLiteral("MS Sans Serif"), 19));
        sBarvou = new Popisek(klient(), QStringLiteral("Zatáčka č."), 10, 50);
        sBarvou->nastavPismo(pismo(QStringLiteral("MS Sans Serif"), 16, Rez::Tucny));
        // The "yellow label" case expects yellow as this label's measured background, so the
        // colour fills behind the text.
        sBarvou->nastavBarvu(zluta);
        pole = new CiselnePole(klient(), 10, 90, 89, 22, 1, 360, 120);
        ok = new Tlacitko(klient(), QStringLiteral("OK"), 10, 130, 81, 49);
    }

    Popisek* bezBarvy;
    Popisek* sBarvou;
    CiselnePole* pole;
    Tlacitko* ok;
};

// Converting to RGB32 puts every picture in one format, so the exact QImage and pixel comparisons
// below compare colours only.
QImage obrazOkna(QWidget& okno) { return okno.grab().toImage().convertToFormat(QImage::Format_RGB32); }

// The widget's rectangle in the window's picture.
QRect vOkne(const QWidget* ovladac)
{
    // Mapping the origin to the top-level window gives the widget's place in a grab of that
    // window, which starts at the window's own (0, 0).
    return QRect(ovladac->mapTo(ovladac->window(), QPoint(0, 0)), ovladac->size());
}

} // namespace

class TestVzhled : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void tmavyMotiv_data();
    void tmavyMotiv();
    void pozdejsiPopisekZakryjeKonec();
    void menuMaBarvyMenu();
};

void TestVzhled::initTestCase() { Aplikace::pripravProstredi(); }

// Restores the classic palette so the dark palette one case sets does not carry over into the
// next.
void TestVzhled::cleanup() { QApplication::setPalette(klasickaPaleta()); }

void TestVzhled::tmavyMotiv_data()
{
    QTest::addColumn<QString>("ovladac");
    QTest::addColumn<QColor>("barvaOkna");
    QTest::addColumn<QColor>("pozadi");
    const QColor plocha = klasickaPaleta().color(QPalette::Button);
    QTest::addRow("label on the button face") << "bezBarvy" << QColor() << plocha;
    QTest::addRow("label on sky blue") << "bezBarvy" << nebeskaModr << nebeskaModr;
    QTest::addRow("yellow label") << "sBarvou" << nebeskaModr << zluta;
    // The number field is expected white whatever the window's colour.
    QTest::addRow("number field") << "pole" << QColor() << QColor(255, 255, 255);
    // An invalid colour skips the background comparison; the button is only checked for contrast
    // and dark text.
    QTest::addRow("button") << "ok" << QColor() << QColor();
}

void TestVzhled::tmavyMotiv()
{
    QFETCH(QString, ovladac);
    QFETCH(QColor, barvaOkna);
    QFETCH(QColor, pozadi);
    // Set before the window is built, so every widget is created under the dark theme.
    QApplication::setPalette(vzhled::tmavaPaleta());
    Okno okno(barvaOkna);
    okno.Show();
    const QHash<QString, QWidget*> ovladace = { { "bezBarvy", okno.bezBarvy }, { "sBarvou", okno.sBarvou },
        { "pole", okno.pole }, { "ok", okno.ok } };
    // Measures the text and background colours and their contrast within that widget's rectangle
    // of the whole window's picture.
    const vzhled::Ctenost ctenost = vzhled::ctenost(obrazOkna(okno), vOkne(ovladace.value(ovladac)));
    if (pozadi.isValid())
        QCOMPARE(ctenost.pozadi, pozadi);
    QVERIFY2(ctenost.kontrast >= vzhled::citelne,
        qPrintable(QStringLiteral("text %1 on %2: contrast %3")
                       .arg(ctenost.pismo.name(), ctenost.pozadi.name())
                       .arg(ctenost.kontrast)));
    // Dark text, as the layouts were made for.
    QVERIFY(vzhled::jas(ctenost.pismo) < vzhled::jas(ctenost.pozadi));
}

void TestVzhled::pozdejsiPopisekZakryjeKonec()
{
    Okno okno(nebeskaModr);
    auto* dlouhy = new Popisek(okno.klient(), QStringLiteral("Přístě něž usedneš za volant"), 10, 150);
    auto* cislo = new Popisek(okno.klient(), QStringLiteral("150"), 60, 150);
    // Precondition: the long label reaches past the right edge of the later one, so the two
    // overlap.
    QVERIFY(dlouhy->geometry().right() > cislo->geometry().right());
    okno.Show();
    const QImage obraz = obrazOkna(okno);
    // Within the later label only its own picture shows: its text on the
    // window's colour, none of the earlier letters.
    const QImage samotne = cislo->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(obraz.copy(vOkne(cislo)), samotne);
    QCOMPARE(QColor(samotne.pixel(0, 0)), nebeskaModr);
    // The earlier one shows unchanged up to where the later one begins.
    const QImage prvni = dlouhy->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // From the long label's left edge to where the later one starts: 60 − 10 = 50 pixels wide, the
    // long label's full height.
    const QRect doZacatku(vOkne(dlouhy).topLeft(), QSize(cislo->x() - dlouhy->x(), dlouhy->height()));
    QCOMPARE(obraz.copy(doZacatku), prvni.copy(QRect(QPoint(0, 0), doZacatku.size())));
}

void TestVzhled::menuMaBarvyMenu()
{
    QApplication::setPalette(vzhled::tmavaPaleta());
    Okno okno(nebeskaModr);
    okno.Show();
    const QImage obraz = obrazOkna(okno);
    const vzhled::Ctenost menu = vzhled::ctenost(obraz, okno.menu()->geometry());
    // Under the dark theme the menu bar still shows the classic palette's window colour.
    QCOMPARE(menu.pozadi, klasickaPaleta().color(QPalette::Window));
    QVERIFY(menu.kontrast >= vzhled::citelne);
    // A point at (300, 100) in the client area, away from every widget, still shows the window's
    // sky blue.
    QCOMPARE(QColor(obraz.pixel(okno.klient()->x() + 300, okno.klient()->y() + 100)), nebeskaModr);
}

QTEST_MAIN(TestVzhled)
#include "test_vzhled.moc"
