// SPDX-License-Identifier: MIT
#pragma once
// The authors window: the project's logo, its maker, its author and a contact
// address. Closed only with its close box; it keeps its contents.

#include "formular.h"

namespace platforma {
class Obrazek;
class Popisek;
}

class TForm11 : public platforma::Formular {
public:
    TForm11();

    platforma::Obrazek* Image1 = nullptr;
    platforma::Popisek* Label1 = nullptr; // maker
    platforma::Popisek* Label2 = nullptr; // author
    platforma::Popisek* Label3 = nullptr; // contact address
};

extern TForm11* Form11;
