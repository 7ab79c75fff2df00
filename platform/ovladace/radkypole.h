// SPDX-License-Identifier: MIT
#pragma once
// An edit box that never gets shorter than some lines of its own type, also
// after the type has grown: its layout gives the captions around it their
// room from what is left, and a zoomed window grows for it
// (mistorozvrzeni.h).

class QPlainTextEdit;

namespace platforma {

void drzRadkyPole(QPlainTextEdit& pole, int radku);

} // namespace platforma
