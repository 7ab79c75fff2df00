// SPDX-License-Identifier: MIT
// Qt's own windows speak Czech once the layer is prepared: the save dialog
// the programs open for a table, and the context menu of a text field.

#include "aplikace.h"
#include "cestinaqt.h"
#include "ukladani.h"

#include <QtWidgets/qtwidgets-config.h>
#if QT_CONFIG(filedialog)
#include <QFileDialog>
#endif
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QResource>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {

// Collects the text of every push button anywhere under the window, since findChildren searches
// recursively, so the checks below need not know how the dialog lays out its buttons.
QStringList textyTlacitek(const QWidget& okno)
{
    QStringList texty;
    for (const QPushButton* tlacitko : okno.findChildren<QPushButton*>())
        texty << tlacitko->text();
    return texty;
}

} // namespace

class TestCestinaQt : public QObject {
    Q_OBJECT

private slots:
    // Runs once before every test below; all of them look strings up through the global
    // QCoreApplication translators, so the environment must be prepared first.
    void initTestCase() { platforma::Aplikace::pripravProstredi(); }
    void preklad_data();
    void preklad();
    void dialogUlozeni();
    void nabidkaPole();
    void podruhe();
    void katalogVMiste();
};

// Each row gives a translation context, an English source string and the Czech text expected for
// it; the contexts cover the file dialog, the line edit and the platform theme, so every one of
// them must be found.
void TestCestinaQt::preklad_data()
{
    QTest::addColumn<QByteArray>("kontext");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("cesky");
    QTest::addRow("save") << QByteArray("QFileDialog") << QByteArray("&Save") << "&Uložit";
    QTest::addRow("look in") << QByteArray("QFileDialog") << QByteArray("Look in:") << "Hledat v:";
    QTest::addRow("copy") << QByteArray("QLineEdit") << QByteArray("&Copy") << "&Kopírovat";
    QTest::addRow("cancel") << QByteArray("QPlatformTheme") << QByteArray("Cancel") << "Zrušit";
}

void TestCestinaQt::preklad()
{
    QFETCH(QByteArray, kontext);
    QFETCH(QByteArray, text);
    QFETCH(QString, cesky);
    // translate looks strings up by context and source text; when no installed catalogue has the
    // pair, it returns the source unchanged, so a failure shows up as, for example, "&Save".
    QCOMPARE(QCoreApplication::translate(kontext.constData(), text.constData()), cesky);
}

void TestCestinaQt::dialogUlozeni()
{
#if !QT_CONFIG(filedialog)
    QSKIP("this Qt has no file dialog");
#else
    QTemporaryDir slozka;
    QVERIFY(slozka.isValid());
    std::unique_ptr<QFileDialog> dialog(
        platforma::dialogUlozeni(nullptr, slozka.filePath(QStringLiteral("graf-pohybu.csv"))));
    // Forces Qt's own widget-based dialog, because only that dialog has the named child labels and
    // edit looked up below; with a native dialog, findChild would return null.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->show();
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Uložit tabulku"));
    QCOMPARE(dialog->findChild<QLabel*>(QStringLiteral("lookInLabel"))->text(), QStringLiteral("Hledat v:"));
    QCOMPARE(dialog->findChild<QLabel*>(QStringLiteral("fileNameLabel"))->text(),
        QStringLiteral("Název &souboru:"));
    const QStringList tlacitka = textyTlacitek(*dialog);
    QVERIFY2(tlacitka.contains(QStringLiteral("&Uložit")), qPrintable(tlacitka.join(u'|')));
    QVERIFY2(tlacitka.contains(QStringLiteral("Zrušit")), qPrintable(tlacitka.join(u'|')));
    // Only the file name ends up in the name field, while the temporary folder from the path
    // becomes the dialog's directory.
    QCOMPARE(dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text(),
        QStringLiteral("graf-pohybu.csv"));
#endif
}

void TestCestinaQt::nabidkaPole()
{
    QLineEdit pole;
    pole.setText(QStringLiteral("Eva"));
    pole.selectAll();
    std::unique_ptr<QMenu> nabidka(pole.createStandardContextMenu());
    QStringList texty;
    for (const QAction* akce : nabidka->actions()) {
        if (!akce->isSeparator())
            texty << akce->text().section(u'\t', 0, 0);
    }
    // Separators were skipped, so the list holds seven entries, in the menu's own order.
    QCOMPARE(texty,
        QStringList({ "&Zpět", "&Znovu", "&Vyjmout", "&Kopírovat", "&Vložit", "Smazat", "Vybrat vše" }));
}

void TestCestinaQt::podruhe()
{
    // A second set of windows prepares the layer again: one catalogue.
    platforma::Aplikace::pripravProstredi();
    // A repeated install must still report success rather than fail because a catalogue is already
    // present.
    QVERIFY(platforma::nainstalujCestinuQt());
    QCOMPARE(QCoreApplication::translate("QFileDialog", "&Save"), QStringLiteral("&Uložit"));
}

void TestCestinaQt::katalogVMiste()
{
    // Built in compressed, the catalogue would be unpacked into a copy of
    // its own (175 kB) at every start of both programs.
    const QResource katalog(QStringLiteral(":/preklady/qtbase_cs.qm"));
    QVERIFY(katalog.isValid());
    QCOMPARE(katalog.compressionAlgorithm(), QResource::NoCompression);
    // Requiring more than 100 000 bytes keeps an empty or stub catalogue from passing the
    // compression check.
    QVERIFY(katalog.size() > 100'000);
}

QTEST_MAIN(TestCestinaQt)
#include "test_cestinaqt.moc"
