// SPDX-License-Identifier: MIT
#include "Unit3.h"

#include "ikonahry.h"
#include "ovladace.h"

TForm3* Form3 = nullptr;

TForm3::TForm3()
    : Formular(QStringLiteral("Players"))
{
    nastavIkonuHry(*this);
    nastavRam(190, 19, 275, 670);
    Button1 = new platforma::Tlacitko(klient(), QStringLiteral("OK"), 88, 616, 75, 25);
    platforma::napoj(Button1, this, &TForm3::Button1Click);
    nastavPoradi({ Button1 });
}

void TForm3::Button1Click(QObject*)
{
    // The race reads the names from the boxes whenever it needs them.
    Close();
}
