// SPDX-License-Identifier: MIT
#pragma once
// Qt's own texts in Czech: the save dialog ("Uložit", "Název souboru"), a
// text field's context menu, the buttons of Qt's message boxes. Qt's Czech
// catalogue (qtbase_cs.qm of the Qt the programs were built with) is built
// into the programs, so that a Windows folder and a browser page have it as
// the Linux desktop does.

namespace platforma {

// Installs the catalogue in the application once; later calls do nothing.
// Returns whether Qt now speaks Czech.
bool nainstalujCestinuQt();

} // namespace platforma
