// SPDX-License-Identifier: MIT
#pragma once
// The simulator's windows are created here and nowhere else: the program,
// the window tests and the screenshots all start from the same set.

// Creates the main window (it becomes the main window of the program), the
// time-step dialog and the graph window, in this order, and hands the dialog
// and the graph window what they work with: the dialog sets the main
// window's time step, the graph window follows the main window's course of
// the slide and opens beside it, clear of its drawing area and controls.
void vytvorOknaKlouzadla();
