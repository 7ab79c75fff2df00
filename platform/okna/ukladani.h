// SPDX-License-Identifier: MIT
#pragma once
// A window's table taken out of the program: onto the clipboard, or into a
// file the user picks in the save dialog. The dialog is a test seam, so that
// tests give the path instead of waiting for a click.

#include <QByteArray>
#include <QString>
#include <QtWidgets/qtwidgets-config.h>
#include <functional>

class QFileDialog;
class QWidget;

namespace platforma {

// The save dialog's answer for a suggested file name: the path to write, or
// empty when the user cancels. `navrh` is the full suggested path.
using VolbaSouboru = std::function<QString(const QString& navrh)>;
// Tests take the dialog over; an empty function gives it back.
void nastavVolbuSouboru(VolbaSouboru volba);

// Where a program has no save dialog of its own (in a browser, whose page
// offers the file as a download), the file is handed out whole instead:
// `vydani` gets the suggested name and the bytes and returns whether the
// file went out. Tests' VolbaSouboru comes first.
using VydaniSouboru = std::function<bool(const QString& jmeno, const QByteArray& obsah)>;
void nastavVydaniSouboru(VydaniSouboru vydani);

// Offers the save dialog over `rodic` for CSV files, the file `jmeno`
// suggested in the user's documents folder, and writes `obsah` there: whole
// or not at all (an existing file is replaced only once the new one is
// written). A file that cannot be written is reported in the error box, in
// Czech. Returns whether the file was written; a cancelled dialog writes
// nothing.
bool ulozDoSouboru(QWidget* rodic, const QString& jmeno, const QByteArray& obsah);

#if QT_CONFIG(filedialog)
// The save dialog ulozDoSouboru shows, not yet shown: its title, the CSV
// filter, the suggested file selected. The caller owns it.
QFileDialog* dialogUlozeni(QWidget* rodic, const QString& navrh);
#endif

// Puts the text on the clipboard.
void zkopirujDoSchranky(const QString& text);

} // namespace platforma
