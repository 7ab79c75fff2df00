// SPDX-License-Identifier: MIT
#include "zapissouboru.h"

#include <QFile>
#include <QSaveFile>

namespace serpentik {

namespace {

    // The file rewritten where it stands, for a folder where nothing can be
    // put beside it: a write cut short (the game killed between emptying the
    // file and the one write of its bytes) leaves it shorter. A file that does
    // not open for writing (read-only, a directory) is left as it is.
    bool zapisNaMiste(const QString& cesta, const QByteArray& obsah)
    {
        QFile soubor(cesta);
        if (!soubor.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
            return false;
        const bool zapsano = soubor.write(obsah) == obsah.size();
        soubor.close();
        return zapsano && soubor.error() == QFileDevice::NoError;
    }

} // namespace

bool zapisCelySoubor(const QString& cesta, const QByteArray& obsah)
{
    // Qt's own direct-write fallback stays off: it serves Unix only, and
    // there only a folder without write permission (EACCES), not a
    // read-only mount (EROFS), nor a Windows share whose folder pupils may
    // not write to. Ours serves every reason the temporary file fails for.
    QSaveFile soubor(cesta);
    if (!soubor.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return zapisNaMiste(cesta, obsah);
    // Unbuffered, so that a write that fails (a full disk) fails here and
    // the file is left as it was. Through QSaveFile's buffer it would fail
    // only as the commit flushes the buffer, which Qt 6.4 does not take for
    // a failed write: it renames the short file over this one.
    if (soubor.write(obsah) != obsah.size()) {
        soubor.cancelWriting();
        return false;
    }
    // The bytes are whole in the temporary file, so a commit that fails
    // failed to put that file in the file's place. On Linux the temporary
    // file is created without a name and only named beside the file here;
    // a rename over the file fails on Windows without the right to delete
    // it, and on Linux where the file is a mount point of its own.
    return soubor.commit() || zapisNaMiste(cesta, obsah);
}

} // namespace serpentik
