// SPDX-License-Identifier: MIT
#pragma once
// The rules window: the rules of the race and how the hall-of-fame value is
// computed, in a disabled text box. Its title bar reads "Form13", as the
// window always did. Closed only with its close box; it keeps its contents.

#include "formular.h"

namespace platforma {
class TextovePole;
}

class TForm13 : public platforma::Formular {
public:
    TForm13();

    platforma::TextovePole* Memo1 = nullptr;
};

extern TForm13* Form13;
