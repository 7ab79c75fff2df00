// SPDX-License-Identifier: MIT
// The help, rules and authors windows: their texts line by line, the greyed
// boxes that take no focus, the legend and the logo, their frames, and the
// menu entries that open them modally over a main window that does not react.

#include "Unit1.h"
#include "Unit10.h"
#include "Unit11.h"
#include "Unit12.h"
#include "Unit13.h"
#include "obrazek.h"
#include "oknahry.h"
#include "ovladace.h"

#include <QMenuBar>
#include <QRegularExpression>
#include <QScrollBar>
#include <QtTest>

using namespace platforma;

namespace {

// Expected lines of the help box, in order: an empty QString stands for a blank line, and the
// doubled and trailing spaces are part of the text, since texty compares each line exactly.
const QStringList ocekavanaNapoveda {
    QStringLiteral("Serpentik"),
    QString(),
    QStringLiteral("Hra je určena pro více hráčů."),
    QStringLiteral("Vítězem hry se stává hráč, který bezpečně projede stanovený počet zatáček "),
    QStringLiteral("za nejkratší čas."),
    QString(),
    QStringLiteral("Každá zatáčka je určena třemi fyzikálními veličinami:"),
    QStringLiteral("r....poloměr zatáčky  v metrech (každá zatáčka je kruhová)"),
    QStringLiteral("f....součinitel smykového tření (viz níže)"),
    QStringLiteral("ß..úhel klopení zatáčky (je-li ß<0 jedná se o \"antiklopenou\" zatáčku)"),
    QString(),
    QStringLiteral("Každý hráč zadává postupně svoji rychlost v km/h."),
    QStringLiteral("V případě, že překročí maximální rychlost  vypadává ze  závodu ."),
    QStringLiteral("Stejně tak v případě, že jede v zatáčce příliš pomalu."),
};

// Expected lines of the rules box, compared the same way; zavreniZachovaObsah checks both lists
// again after the windows have been shown and hidden.
const QStringList ocekavanaPravidla {
    QStringLiteral("Pravidla hry serpentik:"),
    QString(),
    QStringLiteral("Každá zatáčka je koncipována tak, že maximální rychlostí ji lze projet za  5s."),
    QString(),
    QStringLiteral("Do každé zatáčky (vyjma zatáčky č.1)   vjíždí hráči  podle  aktuálního pořadí."),
    QString(),
    QStringLiteral("Během určování rychlostí by se nemělo radit  a diskutovat  o dané zatáčce."),
    QString(),
    QStringLiteral("Výpočet nejlepších výsledků:"),
    QString(),
    QStringLiteral("Do hodnocení se započítává tvz. průměr včetně bonifikací, tj. v každé zatáčce "),
    QStringLiteral("přepočítávaný průměr vynásobený koeficientem 0,95."),
    QStringLiteral("(S každou projetou zatáčkou se průměr snižuje)"),
};

// Non-background pixels of a grabbed text box: how many there are and the
// darkest grey among them.
struct Inkoust {
    // Counts every scanned pixel whose colour differs from the sampled background colour.
    int pixelu = 0;
    // Starts at 255, the lightest grey, so any ink lowers it; a box with no ink pixels keeps 255.
    int nejtmavsi = 255;
};

Inkoust inkoust(QWidget* pole)
{
    const QImage obraz = pole->grab().toImage();
    // The background is sampled at the horizontal centre, three rows above the bottom edge, where
    // no text is expected.
    const QRgb pozadi = obraz.pixel(obraz.width() / 2, obraz.height() - 3);
    Inkoust vysledek;
    // A 3-pixel margin on every side is skipped so the box's frame is not counted as ink; a 100×80
    // grab, for example, scans x 3..96 and y 3..76.
    for (int y = 3; y < obraz.height() - 3; ++y) {
        for (int x = 3; x < obraz.width() - 3; ++x) {
            const QRgb p = obraz.pixel(x, y);
            if (p == pozadi)
                continue;
            ++vysledek.pixelu;
            // qGray gives a 0–255 luminance, so the minimum over all ink pixels is the darkest
            // stroke drawn.
            vysledek.nejtmavsi = std::min(vysledek.nejtmavsi, qGray(p));
        }
    }
    return vysledek;
}

} // namespace

// QtTest runs the private slots in declaration order, and each _data slot supplies the rows for
// the test slot of the same name.
class TestInformace : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void okna_data();
    void okna();
    void texty_data();
    void texty();
    void textovePoleNebereFokus_data();
    void textovePoleNebereFokus();
    void legenda_data();
    void legenda();
    void autori();
    void zavreniZachovaObsah();
    void menuOtevreModalne_data();
    void menuOtevreModalne();

private:
    // Holds the game's windows; chyby gathers the errors reported during the run and is checked in
    // cleanupTestCase.
    OknaHry m_hra;
    // These pointers are null until initTestCase copies the global forms; the _data slots
    // dereference them, so they must run after it.
    TForm11* m_autori = nullptr;
    TForm12* m_napoveda = nullptr;
    TForm13* m_pravidla = nullptr;
};

void TestInformace::initTestCase()
{
    // vytvor is called first because the next lines read the global form pointers.
    m_hra.vytvor();
    m_autori = Form11;
    m_napoveda = Form12;
    m_pravidla = Form13;
}

void TestInformace::cleanupTestCase()
{
    // Any error gathered during the whole run fails this last step, with all the messages joined
    // one per line.
    QVERIFY2(m_hra.chyby.isEmpty(), qPrintable(m_hra.chyby.join(QLatin1Char('\n'))));
}

void TestInformace::okna_data()
{
    QTest::addColumn<Formular*>("okno");
    QTest::addColumn<QString>("titulek");
    QTest::addColumn<QPoint>("poloha");
    QTest::addColumn<QSize>("vnejsi");
    // Each row gives a window's expected title, top-left position and outer size as reported by
    // vnejsiVelikost; the rules window keeps the title "Form13".
    QTest::addRow("authors") << static_cast<Formular*>(m_autori) << QStringLiteral("Autoři")
                             << QPoint(192, 107) << QSize(395, 241);
    QTest::addRow("help") << static_cast<Formular*>(m_napoveda) << QStringLiteral("Nápověda")
                          << QPoint(252, 109) << QSize(499, 564);
    QTest::addRow("rules") << static_cast<Formular*>(m_pravidla) << QStringLiteral("Form13")
                           << QPoint(192, 107) << QSize(558, 277);
}

void TestInformace::okna()
{
    QFETCH(Formular*, okno);
    QFETCH(QString, titulek);
    QFETCH(QPoint, poloha);
    QFETCH(QSize, vnejsi);
    QCOMPARE(okno->windowTitle(), titulek);
    QCOMPARE(okno->pos(), poloha);
    QCOMPARE(okno->vnejsiVelikost(), vnejsi);
    // Ordinary sizeable windows with the system's button-face colour; none
    // of them has a button, only the close box.
    QVERIFY(okno->minimumSize() != okno->maximumSize());
    QVERIFY(okno->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    QCOMPARE(okno->barva(), QApplication::palette().color(QPalette::Button));
    // QAbstractButton is the base of push buttons, check boxes and radio buttons, so an empty list
    // rules out all of them.
    QVERIFY(okno->findChildren<QAbstractButton*>().isEmpty());
}

void TestInformace::texty_data()
{
    QTest::addColumn<TextovePole*>("pole");
    QTest::addColumn<QStringList>("ocekavane");
    QTest::addRow("help") << m_napoveda->Memo1 << ocekavanaNapoveda;
    QTest::addRow("rules") << m_pravidla->Memo1 << ocekavanaPravidla;
}

void TestInformace::texty()
{
    QFETCH(TextovePole*, pole);
    QFETCH(QStringList, ocekavane);
    const QStringList radky = pole->radky();
    // Lines are compared only up to the shorter list, so a length mismatch still reports the first
    // differing line with its 1-based number.
    for (int i = 0; i < std::min(radky.size(), ocekavane.size()); ++i) {
        QVERIFY2(radky[i] == ocekavane[i],
            qPrintable(
                QStringLiteral("line %1: [%2], expected [%3]").arg(i + 1).arg(radky[i], ocekavane[i])));
    }
    // The size is compared last, catching missing or extra lines after a matching prefix.
    QCOMPARE(radky.size(), ocekavane.size());
}

void TestInformace::textovePoleNebereFokus_data()
{
    QTest::addColumn<Formular*>("okno");
    QTest::addColumn<TextovePole*>("pole");
    QTest::addRow("help") << static_cast<Formular*>(m_napoveda) << m_napoveda->Memo1;
    QTest::addRow("rules") << static_cast<Formular*>(m_pravidla) << m_pravidla->Memo1;
}

void TestInformace::textovePoleNebereFokus()
{
    QFETCH(Formular*, okno);
    QFETCH(TextovePole*, pole);
    // The window is shown and exposed first so the mouse click and key press reach on-screen
    // widgets.
    okno->Show();
    QVERIFY(QTest::qWaitForWindowExposed(okno));
    // A click at (20,20) in the viewport followed by Tab tries both the mouse and the keyboard
    // route to focus; both must fail.
    QTest::mouseClick(pole->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
    QTest::keyClick(okno, Qt::Key_Tab);
    QVERIFY(!pole->hasFocus());
    QVERIFY(!pole->isEnabled());
    QCOMPARE(pole->focusPolicy(), Qt::NoFocus);
    // The click also must not have started a selection in the box.
    QVERIFY(pole->textCursor().selectedText().isEmpty());
    QVERIFY(!pole->verticalScrollBar()->isVisible());
    QVERIFY(!pole->horizontalScrollBar()->isVisible());
    // The box cannot scroll, so its last line must lie wholly inside it.
    QTextCursor konec(pole->document());
    // The cursor rectangle at the end of the document gives the bottom of the last line in
    // viewport coordinates.
    konec.movePosition(QTextCursor::End);
    QVERIFY2(pole->cursorRect(konec).bottom() < pole->viewport()->height(),
        qPrintable(QStringLiteral("%1 >= %2")
                       .arg(pole->cursorRect(konec).bottom())
                       .arg(pole->viewport()->height())));
    // Greyed: there is text on the box, but none of it in the black of
    // enabled text.
    const Inkoust text = inkoust(pole);
    // More than 500 ink pixels proves that text was actually drawn, so an empty box cannot pass
    // the grey check below.
    QVERIFY(text.pixelu > 500);
    // Black text would bring the darkest grey near 0; a value above 60 means only greyed strokes
    // were found.
    QVERIFY2(text.nejtmavsi > 60, qPrintable(QString::number(text.nejtmavsi)));
    // Closed again so the next row and the later tests start with the window hidden.
    okno->Close();
}

void TestInformace::legenda_data()
{
    QTest::addColumn<Obrazek*>("obrazek");
    QTest::addColumn<QPoint>("polohaObrazku");
    QTest::addColumn<QString>("soubor");
    QTest::addColumn<Popisek*>("popisek");
    QTest::addColumn<QPoint>("polohaPopisku");
    QTest::addColumn<QString>("text");
    // The legend has two columns of pictures, at x 56 and x 248, in rows 56 pixels apart starting
    // at y 256; each caption sits 64 pixels to the right of its picture and 16 pixels lower.
    const TForm12& f = *m_napoveda;
    QTest::addRow("snow") << f.Image1 << QPoint(56, 256) << "snih.bmp" << f.Label2 << QPoint(120, 272)
                          << "Sníh, mráz, náledí";
    QTest::addRow("rain") << f.Image2 << QPoint(56, 312) << "dest.bmp" << f.Label3 << QPoint(120, 328)
                          << "déšť";
    QTest::addRow("clouds") << f.Image3 << QPoint(56, 368) << "oblacno.bmp" << f.Label4 << QPoint(120, 384)
                            << "oblačno";
    QTest::addRow("sun") << f.Image4 << QPoint(56, 424) << "slunce.bmp" << f.Label5 << QPoint(120, 440)
                         << "jasno";
    QTest::addRow("worn on ice") << f.Image6 << QPoint(248, 256) << "sjetenaledu.bmp" << f.Label6
                                 << QPoint(312, 272) << "sjeté pneu na náledí";
    QTest::addRow("worn on asphalt") << f.Image7 << QPoint(248, 312) << "sjetenaasfaltu.bmp" << f.Label7
                                     << QPoint(312, 328) << "sjeté pneu na asfaltu";
    QTest::addRow("racing on asphalt") << f.Image8 << QPoint(248, 368) << "kvalitninaasfaltu.bmp" << f.Label8
                                       << QPoint(312, 384) << "závodní pneu na asfaltu";
    QTest::addRow("racing on track") << f.Image9 << QPoint(248, 424) << "kvalitninagume.bmp" << f.Label9
                                     << QPoint(312, 440) << "závodní pneu na závodní trati";
}

void TestInformace::legenda()
{
    QFETCH(Obrazek*, obrazek);
    QFETCH(QPoint, polohaObrazku);
    QFETCH(QString, soubor);
    QFETCH(Popisek*, popisek);
    QFETCH(QPoint, polohaPopisku);
    QFETCH(QString, text);
    QCOMPARE(obrazek->geometry(), QRect(polohaObrazku, QSize(50, 50)));
    // The reference bitmap comes from the Qt resource system under :/data/; the isNull check stops
    // a missing resource from making the comparison meaningless.
    const QImage ocekavany(QStringLiteral(":/data/") + soubor);
    QVERIFY(!ocekavany.isNull());
    // Both images are converted to RGB32 so that images loaded in different pixel formats are
    // compared by colour only.
    QCOMPARE(obrazek->platno().obraz().convertToFormat(QImage::Format_RGB32),
        ocekavany.convertToFormat(QImage::Format_RGB32));
    QCOMPARE(popisek->text(), text);
    QCOMPARE(popisek->pos(), polohaPopisku);
    QCOMPARE(popisek->font().pixelSize(), 13);
    // The caption stands to the right of its picture, on the picture's rows.
    QVERIFY(popisek->x() > obrazek->geometry().right());
    // For snow, the picture spans x 56..105 and y 256..305 and the caption starts at (120,272):
    // 120 > 105, and the caption's bottom must lie above 305.
    QVERIFY(popisek->geometry().bottom() < obrazek->geometry().bottom());
}

void TestInformace::autori()
{
    const TForm11& f = *m_autori;
    // The area is 129×105 but the logo bitmap is 127×100, which leaves a strip 2 pixels wide on
    // the right and 5 pixels high below.
    QCOMPARE(f.Image1->geometry(), QRect(64, 64, 129, 105));
    QCOMPARE(f.Image1->platno().obraz().size(), QSize(127, 100));
    // The logo takes the top-left corner of its area; the strip to its right
    // and below shows the window's colour.
    const QImage zobrazeno = f.Image1->grab().toImage();
    // Pixel (128,104) is the area's bottom-right corner, outside the 127×100 logo, so it must show
    // the window's colour.
    QCOMPARE(QColor(zobrazeno.pixel(128, 104)), f.barva());
    // Pixel (10,10) lies inside the logo and must match the bitmap's own pixel there.
    QCOMPARE(QColor(zobrazeno.pixel(10, 10)), QColor(f.Image1->platno().obraz().pixel(10, 10)));

    struct Radek {
        Popisek* popisek;
        QPoint poloha;
        int vyska;
        bool tucne;
    };
    // The title is 16 px and bold at x 224; the two lines below it are 15 px and 13 px, indented
    // to x 232.
    for (const Radek& r : { Radek { f.Label1, { 224, 64 }, 16, true },
             Radek { f.Label2, { 232, 104 }, 15, false }, Radek { f.Label3, { 232, 136 }, 13, false } }) {
        QVERIFY(!r.popisek->text().trimmed().isEmpty());
        QCOMPARE(r.popisek->pos(), r.poloha);
        QCOMPARE(r.popisek->font().pixelSize(), r.vyska);
        QCOMPARE(r.popisek->font().bold(), r.tucne);
        // The family is compared with what QFont resolves for the requested name, so a font
        // substituted on the test machine still matches.
        QCOMPARE(r.popisek->font().family(), QFont(QStringLiteral("Liberation Serif")).family());
    }
    // The project names itself; the contact lies under a domain reserved for
    // examples, so it reaches no real person.
    QVERIFY(f.Label1->text().contains(QStringLiteral("Serpentik")));
    QVERIFY(f.Label2->text().contains(QStringLiteral("Serpentik")));
    // Static, so the pattern is compiled only once; it is anchored at both ends, so the whole
    // caption must be one address.
    static const QRegularExpression priklad(QStringLiteral(R"(^[A-Za-z0-9._-]+@example\.(org|com|net)$)"));
    QVERIFY2(priklad.match(f.Label3->text()).hasMatch(), qPrintable(f.Label3->text()));
    // The texts fit in the window.
    for (Popisek* p : { f.Label1, f.Label2, f.Label3 })
        QVERIFY2(p->geometry().right() < f.velikostKlienta().width(), qPrintable(p->text()));
}

void TestInformace::zavreniZachovaObsah()
{
    for (Formular* okno : { static_cast<Formular*>(m_napoveda), static_cast<Formular*>(m_pravidla),
             static_cast<Formular*>(m_autori) }) {
        // The child widgets are counted before showing, to prove that closing deletes none of
        // them.
        const int potomku = okno->findChildren<QWidget*>().size();
        okno->Show();
        QVERIFY(!okno->close()); // the close box: refused and hidden, never destroyed
        QVERIFY(!okno->isVisible());
        QCOMPARE(okno->findChildren<QWidget*>().size(), potomku);
    }
    // After every window has been shown and closed, the texts still match the same lists used by
    // texty.
    QCOMPARE(m_napoveda->Memo1->radky(), ocekavanaNapoveda);
    QCOMPARE(m_pravidla->Memo1->radky(), ocekavanaPravidla);
    QCOMPARE(m_napoveda->Label9->text(), QStringLiteral("závodní pneu na závodní trati"));
}

void TestInformace::menuOtevreModalne_data()
{
    QTest::addColumn<QAction*>("polozka");
    QTest::addColumn<Formular*>("okno");
    // Each menu action is paired with the window it should open; the global forms are read here,
    // after initTestCase has run vytvor.
    QTest::addRow("help") << Form1->Npovda1 << static_cast<Formular*>(Form12);
    QTest::addRow("rules") << Form1->Pravidla1 << static_cast<Formular*>(Form13);
    QTest::addRow("authors") << Form1->Autoi1 << static_cast<Formular*>(Form11);
}

void TestInformace::menuOtevreModalne()
{
    QFETCH(QAction*, polozka);
    QFETCH(Formular*, okno);
    // The main window is shown and exposed so the menu bar has geometry and can receive the
    // synthesized click.
    Form1->Show();
    QVERIFY(QTest::qWaitForWindowExposed(Form1));
    QVERIFY(Form1->Ohe1->actions().contains(polozka));
    QCOMPARE(Form1->Ohe1->title(), QStringLiteral("O hře"));
    // A click on the main window's "Nejlepší výsledky" command, delivered
    // through the window system as a user's click would be.
    QMenuBar* lista = Form1->menu();
    // The centre of the command's rectangle in the menu bar is mapped into Form1 coordinates,
    // because the click is sent to Form1's window handle.
    const QPoint mistoPrikazu = lista->mapTo(Form1, lista->actionGeometry(Form1->Nejlepvsledky1).center());
    const auto klikniNaPrikaz
        = [&] { QTest::mouseClick(Form1->windowHandle(), Qt::LeftButton, {}, mistoPrikazu); };

    // Set inside the callback and checked only after the scenario has been verified.
    bool modalni = false;
    ModalniScenar scenar;
    // When okno opens, the callback records whether it is visible, application-modal and the
    // active modal widget, then clicks the command and closes the window.
    scenar.potom(okno, [&](Formular& f) {
        modalni = f.isVisible() && f.windowModality() == Qt::ApplicationModal
            && QApplication::activeModalWidget() == &f;
        // The main window does not react: the TOP 10 window, which the
        // scenario does not expect, must not open.
        klikniNaPrikaz();
        f.close();
    });
    // Triggered only after the scenario is set up, so the callback is registered before the window
    // opens.
    polozka->trigger();
    overScenar(scenar);
    QVERIFY(modalni);
    QVERIFY(!okno->isVisible());
    // With no modal widget left, the modal state has ended and the next click is not blocked.
    QCOMPARE(QApplication::activeModalWidget(), nullptr);

    // The same click without the window open does reach the main window.
    ModalniScenar bezOkna;
    // This time the expected window is Form10, and clicking its Button1 closes it, proving that
    // the same click did open it.
    bezOkna.potom(Form10, [](Formular&) { Form10->Button1->click(); });
    klikniNaPrikaz();
    overScenar(bezOkna);
}

QTEST_MAIN(TestInformace)
#include "test_informace.moc"
