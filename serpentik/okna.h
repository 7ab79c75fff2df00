// SPDX-License-Identifier: MIT
#pragma once
// The game's windows, made once at the start and kept until the end.

// Creates the game's windows in their order, Form1 first (it becomes the
// main window and owns the race, which the dialogs and the board are given),
// the worked-solution window, the given curves' window and the race log last.
void vytvorOknaHry();
