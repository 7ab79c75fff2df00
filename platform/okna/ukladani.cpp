// SPDX-License-Identifier: MIT
#include "ukladani.h"

#include "chyba.h"

#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QSaveFile>
#include <QStandardPaths>

namespace platforma {

namespace {

    VolbaSouboru& volbaTestu()
    {
        static VolbaSouboru volba;
        return volba;
    }

    QString navrhCesty(const QString& jmeno)
    {
        QString slozka = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (slozka.isEmpty() || !QDir(slozka).exists())
            slozka = QDir::homePath();
        return QDir(slozka).filePath(jmeno);
    }

    bool zapis(const QString& cesta, const QByteArray& obsah)
    {
        QSaveFile soubor(cesta);
        if (!soubor.open(QIODevice::WriteOnly))
            return false;
        if (soubor.write(obsah) != obsah.size()) {
            soubor.cancelWriting();
            return false;
        }
        return soubor.commit();
    }

} // namespace

void nastavVolbuSouboru(VolbaSouboru volba) { volbaTestu() = std::move(volba); }

bool ulozDoSouboru(QWidget* rodic, const QString& jmeno, const QByteArray& obsah)
{
    const QString navrh = navrhCesty(jmeno);
    const QString cesta = volbaTestu() ? volbaTestu()(navrh)
                                       : QFileDialog::getSaveFileName(rodic, QStringLiteral("Uložit tabulku"),
                                           navrh, QStringLiteral("Tabulka CSV (*.csv);;Všechny soubory (*)"));
    if (cesta.isEmpty())
        return false;
    if (zapis(cesta, obsah))
        return true;
    zobrazChybu(QStringLiteral("Soubor „%1“ se nepodařilo uložit. Zkontrolujte, zda složka existuje, "
                               "zda do ní smíte zapisovat a zda soubor nemá otevřený jiný program.")
                    .arg(QDir::toNativeSeparators(cesta)));
    return false;
}

void zkopirujDoSchranky(const QString& text) { QGuiApplication::clipboard()->setText(text); }

} // namespace platforma
