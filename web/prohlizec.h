// SPDX-License-Identifier: MIT
#pragma once
// What every program of the browser build (Emscripten) does there: the
// built-in font stands in for the system's, and the page learns when the
// first window is up (popisoken.cpp: what the windows show, for the tests).

namespace web {

// Called once the QApplication exists, before any window is made.
void pripravProhlizec();

} // namespace web
