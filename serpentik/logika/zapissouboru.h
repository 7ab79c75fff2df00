// SPDX-License-Identifier: MIT
#pragma once
// A small text file of the game's working folder replaced whole, so that a
// save that fails leaves the earlier file as it was: "hs.txt" and the given
// curves' "zatacky.txt" are written this way.

#include <QByteArray>
#include <QString>

namespace serpentik {

// Writes `obsah` to the file at `cesta`, replacing it whole: the bytes are
// written beside it and renamed over it. Where that temporary file cannot be
// created, or cannot be renamed over the file, for whatever reason (a folder
// pupils may not write to, a read-only mount with a writable file mounted
// over it, a file that may be written but not deleted), but the file itself
// opens for writing, the file is rewritten in place instead, on every
// system: the bytes are kept, though a crash in the middle of that write can
// leave the file cut short. A read-only file is never written, nor a file
// whose bytes could not be written whole into the temporary file (a full
// disk). Returns whether the file holds `obsah` now.
bool zapisCelySoubor(const QString& cesta, const QByteArray& obsah);

} // namespace serpentik
