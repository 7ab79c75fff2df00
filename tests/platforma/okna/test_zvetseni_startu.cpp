// SPDX-License-Identifier: MIT
// The projector's factor at a program's start: pripravZvetseni reads the
// stored setting before the application exists and Qt then draws at it.
// Qt takes the factor once per process, so CTest runs this once for each
// case (ZVETSENI_PRIPAD): "vypnuto" (off, 175 % chosen), "175" (on, 175 %
// chosen), "uzivatel" (on, 125 % measured, and a QT_SCALE_FACTOR of 2 the
// user gave Qt, which the factor multiplies).

#include "aplikace.h"
#include "nastaveniprojektoru.h"
#include "zvetseni.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

namespace {

QString pripad() { return qEnvironmentVariable("ZVETSENI_PRIPAD"); }

// What the screen gets for each case, worked out by hand.
double ocekavanyFaktor()
{
    if (pripad() == QLatin1String("175"))
        return 1.75;
    if (pripad() == QLatin1String("uzivatel"))
        return 2 * 1.25;
    return 1.0;
}

} // namespace

class TestZvetseni : public QObject {
    Q_OBJECT

private slots:
    void priStartu()
    {
        const int procent = pripad() == QLatin1String("175") ? 175
            : pripad() == QLatin1String("uzivatel")          ? 125
                                                             : 100;
        QCOMPARE(platforma::zvetseniBehu(), procent);
        QCOMPARE(platforma::NastaveniProjektoru::programu().zvetseni(), procent);
        QWidget okno;
        okno.resize(200, 100);
        okno.show();
        const QPixmap obraz = okno.grab();
        QCOMPARE(obraz.devicePixelRatio(), ocekavanyFaktor());
        QCOMPARE(obraz.width(), qRound(200 * ocekavanyFaktor()));
        QCOMPARE(obraz.height(), qRound(100 * ocekavanyFaktor()));
        // What the program starts gets the variables as the user left them.
        QCOMPARE(qgetenv("QT_SCALE_FACTOR"), QByteArray(pripad() == QLatin1String("uzivatel") ? "2" : ""));
        QVERIFY(!qEnvironmentVariableIsSet("QT_SCALE_FACTOR_ROUNDING_POLICY"));
    }
};

int main(int argc, char** argv)
{
    QTemporaryDir slozka;
    if (!slozka.isValid())
        return 1;
    QDir(slozka.path()).mkdir(QStringLiteral("zkouska"));
    QFile ini(slozka.filePath(QStringLiteral("zkouska/zkouska.ini")));
    if (!ini.open(QIODevice::WriteOnly))
        return 1;
    if (pripad() == QLatin1String("vypnuto"))
        ini.write("[General]\nprojektor=false\nzvetseni=175\n");
    else if (pripad() == QLatin1String("175"))
        ini.write("[General]\nprojektor=true\nzvetseni=175\n");
    else
        ini.write("[General]\nprojektor=true\nzvetseni=0\nzvetseni_obrazovky=125\n");
    ini.close();
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(slozka.path()));
    if (pripad() == QLatin1String("uzivatel"))
        qputenv("QT_SCALE_FACTOR", "2");
    platforma::pripravZvetseni(QStringLiteral("zkouska"));
    QApplication aplikace(argc, argv);
    platforma::Aplikace::pripravProstredi();
    TestZvetseni test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_zvetseni_startu.moc"
