// SPDX-License-Identifier: MIT
#include "ukladani.h"

#include "chyba.h"

#include <QClipboard>
#include <QDir>
#include <QtWidgets/qtwidgets-config.h>
#if QT_CONFIG(filedialog)
#include <QFileDialog>
#endif
#include <QGuiApplication>
#include <QSaveFile>
#include <QStandardPaths>

namespace platforma {

namespace {

    // Test hook that picks the path in place of the dialog; an empty function means the real
    // dialog is used.
    VolbaSouboru& volbaTestu()
    {
        static VolbaSouboru volba;
        return volba;
    }

    // Test hook that takes over the whole save, from name and contents to result.
    VydaniSouboru& vydaniSouboru()
    {
        static VydaniSouboru vydani;
        return vydani;
    }

    // The user's choice in the save dialog; empty when cancelled, or where
    // the build has no save dialog.
    QString zvolenaCesta(QWidget* rodic, const QString& navrh)
    {
#if QT_CONFIG(filedialog)
        QFileDialog* dialog = dialogUlozeni(rodic, navrh);
        const bool zvoleno = dialog->exec() == QDialog::Accepted;
        // Only the first selected file counts; a cancelled dialog gives an empty path.
        const QString cesta = zvoleno ? dialog->selectedFiles().value(0) : QString();
        delete dialog;
        return cesta;
#else
        Q_UNUSED(rodic);
        Q_UNUSED(navrh);
        return {};
#endif
    }

    // The Documents folder, or home when it is unknown or missing; e.g. "data.csv" becomes that
    // folder's data.csv.
    QString navrhCesty(const QString& jmeno)
    {
        QString slozka = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (slozka.isEmpty() || !QDir(slozka).exists())
            slozka = QDir::homePath();
        return QDir(slozka).filePath(jmeno);
    }

    bool zapis(const QString& cesta, const QByteArray& obsah)
    {
        // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
        // write leaves an existing file as it was.
        QSaveFile soubor(cesta);
        if (!soubor.open(QIODevice::WriteOnly))
            return false;
        // A short write is cancelled rather than committed, so no partial file is left behind.
        if (soubor.write(obsah) != obsah.size()) {
            soubor.cancelWriting();
            return false;
        }
        return soubor.commit();
    }

} // namespace

#if QT_CONFIG(filedialog)
QFileDialog* dialogUlozeni(QWidget* rodic, const QString& navrh)
{
    auto* dialog = new QFileDialog(rodic, QStringLiteral("Uložit tabulku"), navrh,
        QStringLiteral("Tabulka CSV (*.csv);;Všechny soubory (*)"));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    return dialog;
}
#endif

void nastavVolbuSouboru(VolbaSouboru volba) { volbaTestu() = std::move(volba); }

void nastavVydaniSouboru(VydaniSouboru vydani) { vydaniSouboru() = std::move(vydani); }

bool ulozDoSouboru(QWidget* rodic, const QString& jmeno, const QByteArray& obsah)
{
    // The whole-save hook is used only while no path hook is set, so a test that sets a path still
    // exercises the real writing.
    if (!volbaTestu() && vydaniSouboru())
        return vydaniSouboru()(jmeno, obsah);
    const QString navrh = navrhCesty(jmeno);
    const QString cesta = volbaTestu() ? volbaTestu()(navrh) : zvolenaCesta(rodic, navrh);
    // An empty path is a cancel: false, and no message.
    if (cesta.isEmpty())
        return false;
    if (zapis(cesta, obsah))
        return true;
    // Only a failed write is reported to the user, with the path in the system's own separators.
    zobrazChybu(QStringLiteral("Soubor „%1“ se nepodařilo uložit. Zkontrolujte, zda složka existuje, "
                               "zda do ní smíte zapisovat a zda soubor nemá otevřený jiný program.")
                    .arg(QDir::toNativeSeparators(cesta)));
    return false;
}

// Plain text on the system clipboard.
void zkopirujDoSchranky(const QString& text) { QGuiApplication::clipboard()->setText(text); }

} // namespace platforma
