// SPDX-License-Identifier: MIT
#pragma once
// The game's window icon, shared by the main window and the settings dialogs.

namespace platforma {
class Formular;
}

void nastavIkonuHry(platforma::Formular& okno);
