// SPDX-License-Identifier: MIT
// The three prompts after the final results board: their layouts, where each
// answer leads (the next prompt, a settings dialog, the end of the program or
// the next race), and the close box that ends the chain.

#include "Unit1.h"
#include "Unit10.h"
#include "Unit2.h"
#include "Unit4.h"
#include "Unit5.h"
#include "Unit6.h"
#include "Unit7.h"
#include "Unit8.h"
#include "Unit9.h"
#include "oknahry.h"
#include "ovladace.h"

#include <QtTest>

using platforma::Formular;
using platforma::Popisek;
using platforma::Tlacitko;

namespace {

// Returns the three prompts in chain order: new race, same players, same curves. retezec indexes
// this list by answer position, and jenTo treats its first k entries as the prompts already
// answered.
QList<Formular*> vyzvy() { return { Form7, Form8, Form9 }; }

// "Ano", "Ne", or "x" for the title-bar close box.
void odpovez(Formular* vyzva, const QString& odpoved)
{
    // "x" calls close() instead of clicking a button, which is the path the title-bar close box
    // takes.
    if (odpoved == QLatin1String("x")) {
        vyzva->close();
        return;
    }
    // Any answer other than "Ano" or "x" counts as "Ne". A prompt that is neither Form7 nor Form8
    // is handled as Form9.
    const bool ano = odpoved == QLatin1String("Ano");
    // Form7 names its buttons Ano and Ne, while the other two use Button1 and Button2, so each
    // prompt needs its own branch.
    if (vyzva == Form7)
        (ano ? Form7->Ano : Form7->Ne)->click();
    else if (vyzva == Form8)
        (ano ? Form8->Button1 : Form8->Button2)->click();
    else
        (ano ? Form9->Button1 : Form9->Button2)->click();
}

// Names of the windows shown at the moment, for messages.
QString viditelnaOkna()
{
    QStringList okna;
    // Hidden top-level windows are skipped, so a failure message lists only the windows still on
    // screen.
    for (QWidget* okno : QApplication::topLevelWidgets()) {
        if (okno->isVisible())
            okna << okno->windowTitle();
    }
    return okna.join(QStringLiteral(", "));
}

} // namespace

class TestVyzvy : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void vzhled_data();
    void vzhled();
    void retezec_data();
    void retezec();
    void anoAnoAnoSpustiZavodAzPoTabuli();

private:
    OknaHry m_hra;
};

// The windows are created once for every case; init resets the state that each case reads.
void TestVyzvy::initTestCase() { m_hra.vytvor(); }

void TestVyzvy::init()
{
    // ukonceni counts how often the program ended, so it is reset for retezec to compare with 0 or
    // 1 per row.
    m_hra.ukonceni = 0;
    // With hs.txt removed, its presence after a case shows that the hall of fame was saved.
    QFile::remove(m_hra.cesta(QStringLiteral("hs.txt")));
    // "Ne" on the first prompt hides the main window, so it is shown again before each case checks
    // its visibility.
    Form1->Show();
}

void TestVyzvy::cleanupTestCase()
{
    // Errors reported by the game in all cases are checked together at the end.
    QVERIFY2(m_hra.chyby.isEmpty(), qPrintable(m_hra.chyby.join(QLatin1Char('\n'))));
}

void TestVyzvy::vzhled_data()
{
    QTest::addColumn<Formular*>("okno");
    QTest::addColumn<QString>("titulek");
    QTest::addColumn<QRect>("ram"); // frame position and outer size
    QTest::addColumn<Popisek*>("otazka");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QPoint>("polohaOtazky");
    QTest::addColumn<Tlacitko*>("ano");
    QTest::addColumn<QRect>("mistoAno");
    QTest::addColumn<Tlacitko*>("ne");
    QTest::addColumn<QRect>("mistoNe");
    QTest::addRow("new race") << static_cast<Formular*>(Form7) << "Nová hra" << QRect(205, 322, 255, 231)
                              << Form7->Label1 << "Novou hru?" << QPoint(64, 56) << Form7->Ano
                              << QRect(64, 104, 57, 33) << Form7->Ne << QRect(128, 104, 57, 33);
    QTest::addRow("same players") << static_cast<Formular*>(Form8) << "Stejní hráči"
                                  << QRect(199, 312, 270, 243) << Form8->Label1 << "Stejní hráči?"
                                  << QPoint(48, 16) << Form8->Button1 << QRect(40, 64, 57, 33)
                                  << Form8->Button2 << QRect(112, 64, 57, 33);
    QTest::addRow("same curves") << static_cast<Formular*>(Form9) << "Stejný počet kol"
                                 << QRect(190, 306, 284, 266) << Form9->Label1 << "Stejný počet kol?"
                                 << QPoint(32, 16) << Form9->Button1 << QRect(40, 72, 57, 33)
                                 << Form9->Button2 << QRect(112, 72, 57, 33);
}

void TestVyzvy::vzhled()
{
    QFETCH(Formular*, okno);
    QFETCH(QString, titulek);
    QFETCH(QRect, ram);
    QFETCH(Popisek*, otazka);
    QFETCH(QString, text);
    QFETCH(QPoint, polohaOtazky);
    QFETCH(Tlacitko*, ano);
    QFETCH(QRect, mistoAno);
    QFETCH(Tlacitko*, ne);
    QFETCH(QRect, mistoNe);
    QCOMPARE(okno->windowTitle(), titulek);
    // The prompt's position and its outer size (frame included) are compared separately against
    // the same row rectangle.
    QCOMPARE(okno->pos(), ram.topLeft());
    QCOMPARE(okno->vnejsiVelikost(), ram.size());
    // Different minimum and maximum sizes mean the prompt is not fixed in size.
    QVERIFY(okno->minimumSize() != okno->maximumSize());
    QCOMPARE(okno->barva(), QApplication::palette().color(QPalette::Button));
    QCOMPARE(otazka->text(), text);
    QCOMPARE(otazka->pos(), polohaOtazky);
    QCOMPARE(otazka->font().pixelSize(), 19);
    QCOMPARE(ano->text(), QStringLiteral("Ano"));
    QCOMPARE(ano->geometry(), mistoAno);
    QCOMPARE(ne->text(), QStringLiteral("Ne"));
    QCOMPARE(ne->geometry(), mistoNe);
    QCOMPARE(ano->font().pixelSize(), 11);
    // "Ano" is first in the tab order and has the focus, "Ne" follows.
    bool fokusNaAno = false;
    bool tabNaNe = false;
    ModalniScenar scenar;
    // Focus is checked while the prompt is shown modally, and the flags are verified only after
    // ShowModal returns.
    scenar.potom(okno, [&](Formular& f) {
        fokusNaAno = f.focusWidget() == ano;
        tabNaNe = ano->nextInFocusChain() == ne;
        // Closing the prompt ends its modal state, so ShowModal returns.
        f.close();
    });
    okno->ShowModal();
    overScenar(scenar);
    QVERIFY(fokusNaAno);
    QVERIFY(tabNaNe);
}

void TestVyzvy::retezec_data()
{
    QTest::addColumn<QStringList>("odpovedi");
    QTest::addColumn<Formular*>("dalsiOkno"); // a settings dialog, or none
    QTest::addColumn<bool>("konec");
    // nullptr is cast to Formular* so the column's type matches the rows that name a dialog.
    const auto zadne = static_cast<Formular*>(nullptr);
    QTest::addRow("Ne ends the program") << QStringList { "Ne" } << zadne << true;
    QTest::addRow("Ano, Ne opens the player count")
        << QStringList { "Ano", "Ne" } << static_cast<Formular*>(Form2) << false;
    QTest::addRow("Ano, Ano, Ne opens the number of curves")
        << QStringList { "Ano", "Ano", "Ne" } << static_cast<Formular*>(Form4) << false;
    // A close box at any step opens no dialog and does not end the program.
    QTest::addRow("close box on the first") << QStringList { "x" } << zadne << false;
    QTest::addRow("Ano, close box") << QStringList { "Ano", "x" } << zadne << false;
    QTest::addRow("Ano, Ano, close box") << QStringList { "Ano", "Ano", "x" } << zadne << false;
}

void TestVyzvy::retezec()
{
    QFETCH(QStringList, odpovedi);
    QFETCH(Formular*, dalsiOkno);
    QFETCH(bool, konec);
    const QList<Formular*> okna = vyzvy();
    QStringList potize;
    // Every window of the chain is seen alone: the prompts before it have
    // been hidden at once, not only when their handlers returned.
    const auto jenTo = [&](Formular* okno, int predchozich) {
        if (!okno->isVisible() || okno->windowModality() != Qt::ApplicationModal)
            potize << okno->windowTitle() + QStringLiteral(" not shown modally");
        for (int j = 0; j < predchozich; ++j) {
            if (okna[j]->isVisible())
                potize << okna[j]->windowTitle() + QStringLiteral(" still seen: ") + viditelnaOkna();
        }
    };
    ModalniScenar scenar;
    for (int k = 0; k < odpovedi.size(); ++k) {
        // k is captured by value because the loop changes it. odpovedi and jenTo are captured by
        // reference and outlive overScenar.
        scenar.potom(okna[k], [&, k](Formular& okno) {
            jenTo(&okno, k);
            odpovez(&okno, odpovedi[k]);
        });
    }
    // The dialog comes after the last answer, so every answered prompt counts as earlier. For
    // example, "Ano, Ano, Ne" checks Form4 with all three prompts required to be hidden.
    if (dalsiOkno) {
        scenar.potom(dalsiOkno, [&](Formular& okno) {
            jenTo(&okno, int(odpovedi.size()));
            okno.close();
        });
    }

    // Showing Form7 modally starts the chain, and the scenario answers each prompt as it opens.
    Form7->ShowModal();

    overScenar(scenar);
    QVERIFY2(potize.isEmpty(), qPrintable(potize.join(QLatin1Char('\n'))));
    // However the chain ended, no prompt may remain visible or modal, and no new race may have
    // been requested.
    for (Formular* okno : okna) {
        QVERIFY(!okno->isVisible());
        QVERIFY(!okno->jeModalni());
    }
    QVERIFY(!Form1->zavod.novyZavodPozadovan());
    // "Ne" on the first prompt closes the main window, whose close step
    // saves the hall of fame; nothing else ends the program.
    QCOMPARE(m_hra.ukonceni, konec ? 1 : 0);
    QCOMPARE(Form1->isVisible(), !konec);
    // hs.txt exists only when the program ended. For "Ne ends the program" the expected results
    // are ukonceni 1, Form1 hidden and the file written.
    QCOMPARE(QFile::exists(m_hra.cesta(QStringLiteral("hs.txt"))), konec);
}

void TestVyzvy::anoAnoAnoSpustiZavodAzPoTabuli()
{
    // A whole race through the real windows, whatever the curves bring:
    // the speed dialog takes the field's value for every player, every board
    // and table is confirmed. The first race's prompts answer "Ano" three
    // times; the second race's "Ne", which ends the program.
    int zavod = 1;
    // dialogu[1] counts speed dialogs in the first race and dialogu[2] those in the second; index
    // 0 is unused.
    int dialogu[3] = {};
    int konecnychTabuli = 0;
    bool druhyZacalPoTabuli = false;
    QStringList potize;
    int zobrazeni = 0;
    // The hook runs for every window shown modally and answers it according to which window it is.
    // After 200 showings it closes each window, so a race that never ends cannot loop forever.
    Formular::nastavModalniZasah([&](Formular& okno) {
        if (++zobrazeni > 200) {
            potize << QStringLiteral("too many windows");
            okno.Close();
            return;
        }
        if (&okno == Form5) {
            // Only the second race's first speed dialog records whether the board and all prompts
            // have gone and the race is not over.
            if (zavod == 2 && ++dialogu[2] == 1) {
                // The second race runs, and the first race's board has gone.
                druhyZacalPoTabuli = !Form6->jeModalni() && !Form6->isVisible() && !Form1->zavod.konecHry();
                for (Formular* vyzva : vyzvy())
                    druhyZacalPoTabuli = druhyZacalPoTabuli && !vyzva->isVisible() && !vyzva->jeModalni();
            } else if (zavod == 1) {
                ++dialogu[1];
            }
            // OK is clicked once per player, at most 15 times, and stops as soon as the dialog
            // ends its modal state.
            for (int hrac = 0; hrac < 15 && !okno.konciModalni(); ++hrac)
                Form5->OK->click();
        } else if (&okno == Form6) {
            // Only boards shown after the race is over are counted, one per race, so two are
            // expected.
            if (Form1->zavod.konecHry())
                ++konecnychTabuli;
            Form6->Button1->click();
        } else if (&okno == Form10) {
            Form10->Button1->click();
        } else if (&okno == Form7) {
            odpovez(Form7, zavod == 1 ? QStringLiteral("Ano") : QStringLiteral("Ne"));
        } else if (&okno == Form8) {
            odpovez(Form8, QStringLiteral("Ano"));
        } else if (&okno == Form9) {
            if (Form1->zavod.novyZavodPozadovan())
                potize << QStringLiteral("a new race was asked for before the last answer");
            // zavod becomes 2 before the answer, so any speed dialog opened from then on counts
            // toward the second race.
            zavod = 2;
            odpovez(Form9, QStringLiteral("Ano"));
            if (!Form1->zavod.novyZavodPozadovan())
                potize << QStringLiteral("\"Ano\" asked for no new race");
            // Right after the last answer the second race must not have shown its speed dialog
            // yet, because it starts only after the chain returns.
            if (dialogu[2] != 0)
                potize << QStringLiteral("the new race started inside the chain");
        } else {
            potize << QStringLiteral("unexpected window ") + okno.windowTitle();
            okno.Close();
        }
        // Each handled window must be ending its modal state. If not, the problem is recorded and
        // the window is closed so the run goes on.
        if (!okno.konciModalni()) {
            potize << okno.windowTitle() + QStringLiteral(" left open");
            okno.Close();
        }
    });
    Form1->Nov1->trigger();
    // The hook is cleared so that no later modal window is answered by it.
    Formular::nastavModalniZasah({});

    QVERIFY2(potize.isEmpty(), qPrintable(potize.join(QLatin1Char('\n'))));
    QVERIFY(dialogu[1] >= 1);
    QVERIFY(dialogu[2] >= 1);
    QCOMPARE(konecnychTabuli, 2);
    QVERIFY(druhyZacalPoTabuli);
    // The second race's "Ne" is the only thing that ends the program.
    QCOMPARE(m_hra.ukonceni, 1);
    QVERIFY(!Form1->zavod.novyZavodPozadovan());
    QVERIFY(!Form6->isVisible());
}

QTEST_MAIN(TestVyzvy)
#include "test_vyzvy.moc"
