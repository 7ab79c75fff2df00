// SPDX-License-Identifier: MIT
// Builds the Debian package of this build tree with cpack into a temporary
// folder and reads it back with dpkg-deb: its files, their modes, and the
// dependencies apt must install with it on a fresh system.

#include "ocekavane.h"
#include "proces.h"

#include <QDir>
#include <QHash>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

class TestBalicek : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void nazevSouboru();
    void hlavicka_data();
    void hlavicka();
    void obsahPresne();
    void pravaSouboru_data();
    void pravaSouboru();
    void zavislosti_data();
    void zavislosti();

private:
    QString pole(const QString& nazev) const;

    QTemporaryDir m_vystup;
    QString m_balicek;
    QString m_dpkgDeb;
    QHash<QString, QString> m_prava; // path in the package -> "-rwxr-xr-x root/root"
};

void TestBalicek::initTestCase()
{
    QVERIFY(m_vystup.isValid());
    m_dpkgDeb = nastroj(QStringLiteral("dpkg-deb"));
    QVERIFY2(!m_dpkgDeb.isEmpty(), chybiNastroj(QStringLiteral("dpkg-deb"), QStringLiteral("dpkg")));
    QVERIFY2(!nastroj(QStringLiteral("dpkg-shlibdeps")).isEmpty(),
        chybiNastroj(QStringLiteral("dpkg-shlibdeps"), QStringLiteral("dpkg-dev")));

    const Beh baleni = spust(QStringLiteral(CPACK_PRIKAZ),
        { QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("-B"), m_vystup.path(),
            QStringLiteral("--config"), QStringLiteral(SESTAVENI_DIR "/CPackConfig.cmake") });
    QVERIFY2(baleni.uspel(), baleni.popis());

    const QStringList baliky = QDir(m_vystup.path()).entryList({ QStringLiteral("*.deb") }, QDir::Files);
    QVERIFY2(baliky.size() == 1, qPrintable(baliky.join(QLatin1Char(' '))));
    m_balicek = m_vystup.filePath(baliky.first());

    const Beh obsah = spust(m_dpkgDeb, { QStringLiteral("-c"), m_balicek });
    QVERIFY2(obsah.uspel(), obsah.popis());
    // "-rwxr-xr-x root/root  12345 2026-12-15 22:00 ./usr/bin/serpentik"
    static const QRegularExpression radek(QStringLiteral(R"(^(\S+)\s+(\S+)\s+\d+\s+\S+\s+\S+\s+(\S+))"));
    for (const QString& polozka : obsah.vystup.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch shoda = radek.match(polozka);
        QVERIFY2(shoda.hasMatch(), qPrintable(polozka));
        m_prava.insert(shoda.captured(3), shoda.captured(1) + QLatin1Char(' ') + shoda.captured(2));
    }
}

QString TestBalicek::pole(const QString& nazev) const
{
    const Beh beh = spust(m_dpkgDeb, { QStringLiteral("-f"), m_balicek, nazev });
    return beh.uspel() ? beh.vystup.trimmed() : QStringLiteral("<%1>").arg(QString::fromUtf8(beh.popis()));
}

// The name the install instructions use: ./build/serpentik_*.deb.
void TestBalicek::nazevSouboru()
{
    const Beh architektura = spust(QStringLiteral("dpkg"), { QStringLiteral("--print-architecture") });
    QVERIFY2(architektura.uspel(), architektura.popis());
    QCOMPARE(QFileInfo(m_balicek).fileName(),
        QStringLiteral("serpentik_%1_%2.deb").arg(QStringLiteral(VERZE), architektura.vystup.trimmed()));
}

void TestBalicek::hlavicka_data()
{
    QTest::addColumn<QString>("pole");
    QTest::addColumn<QString>("hodnota");
    QTest::addRow("Package") << QStringLiteral("Package") << QStringLiteral("serpentik");
    QTest::addRow("Version") << QStringLiteral("Version") << QStringLiteral(VERZE);
    QTest::addRow("Section") << QStringLiteral("Section") << QStringLiteral("education");
}

void TestBalicek::hlavicka()
{
    QFETCH(QString, pole);
    QFETCH(QString, hodnota);
    QCOMPARE(this->pole(pole), hodnota);
}

// Everything under /usr, where apt puts it and removes it again, and the
// same files as an installation into a prefix.
void TestBalicek::obsahPresne()
{
    QStringList soubory;
    for (auto polozka = m_prava.cbegin(); polozka != m_prava.cend(); ++polozka) {
        const QString cesta = polozka.key();
        QVERIFY2(
            cesta == QLatin1String("./") || cesta.startsWith(QLatin1String("./usr/")), qPrintable(cesta));
        if (!polozka.value().startsWith(QLatin1Char('d')))
            soubory << cesta.mid(int(qstrlen("./usr/")));
    }
    soubory.sort();
    QCOMPARE(soubory, ocekavaneSoubory());
}

void TestBalicek::pravaSouboru_data()
{
    QTest::addColumn<QString>("cesta");
    QTest::addColumn<QString>("prava");
    QTest::addRow("hra") << QStringLiteral("./usr/bin/serpentik") << QStringLiteral("-rwxr-xr-x root/root");
    QTest::addRow("spouštěč") << QStringLiteral("./usr/bin/serpentik-spustit")
                              << QStringLiteral("-rwxr-xr-x root/root");
    QTest::addRow("simulátor") << QStringLiteral("./usr/bin/klouzadlo")
                               << QStringLiteral("-rwxr-xr-x root/root");
    QTest::addRow("síň slávy") << QStringLiteral("./usr/share/serpentik/hs.txt")
                               << QStringLiteral("-rw-r--r-- root/root");
    QTest::addRow("položka nabídky") << QStringLiteral("./usr/share/applications/%1.desktop").arg(hraId)
                                     << QStringLiteral("-rw-r--r-- root/root");
}

void TestBalicek::pravaSouboru()
{
    QFETCH(QString, cesta);
    QFETCH(QString, prava);
    QCOMPARE(m_prava.value(cesta), prava);
}

void TestBalicek::zavislosti_data()
{
    QTest::addColumn<QString>("balicek");
    // Found by dpkg-shlibdeps from the linked libraries. Debian 13 renamed
    // Qt Core's package for the 64-bit time_t ("t64"); the package names the
    // one of the release it was built on, installed there with Qt.
    const Beh t64 = spust(QStringLiteral("dpkg-query"),
        { QStringLiteral("-W"), QStringLiteral("-f=${Status}"), QStringLiteral("libqt6core6t64") });
    const bool sT64 = t64.uspel() && t64.vystup.contains(QStringLiteral("install ok installed"));
    QTest::addRow("Qt Core") << (sT64 ? QStringLiteral("libqt6core6t64") : QStringLiteral("libqt6core6"));
    QTest::addRow("Qt Gui") << QStringLiteral("libqt6gui6");
    QTest::addRow("Qt Widgets") << QStringLiteral("libqt6widgets6");
    QTest::addRow("C++") << QStringLiteral("libstdc++6");
    QTest::addRow("C") << QStringLiteral("libc6");
    // Loaded at run time, named by hand: without them no window opens, or
    // the windows lose the widths they were laid out for.
    QTest::addRow("platform plugins") << QStringLiteral("qt6-qpa-plugins");
    QTest::addRow("fonts") << QStringLiteral("fonts-liberation2");
}

void TestBalicek::zavislosti()
{
    QFETCH(QString, balicek);
    QStringList nazvy;
    for (const QString& zavislost : pole(QStringLiteral("Depends")).split(QLatin1Char(',')))
        nazvy << zavislost.trimmed().section(QLatin1Char(' '), 0, 0);
    QVERIFY2(nazvy.contains(balicek), qPrintable(nazvy.join(QStringLiteral(", "))));
}

QTEST_GUILESS_MAIN(TestBalicek)
#include "test_balicek.moc"
