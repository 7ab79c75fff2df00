// SPDX-License-Identifier: MIT
#pragma once
// The simulator's windows are created here and nowhere else: the program,
// the window tests and the screenshots all start from the same set.

// Creates the main window (it becomes the main window of the program), the
// time-step dialog, the graph window and the worked solution, in this
// order, and hands them what they work with: the dialog sets the main
// window's time step, the graph window follows the main window's course of
// the slide and the worked solution its parameters, and both open beside it,
// clear of its drawing area and controls and of each other (one
// UmisteniVedle for the two).
void vytvorOknaKlouzadla();
