// SPDX-License-Identifier: MIT
#pragma once
// The number-of-curves dialog. Its OK sets the race's pocetZatacek, from
// which the curve display marks the last curve; its close box puts the field
// back, so the field never shows another count than the race's.

#include "formular.h"

namespace serpentik {
class Zavod;
}

namespace platforma {
class CiselnePole;
class Tlacitko;
} // namespace platforma

class TForm4 : public platforma::Formular {
public:
    explicit TForm4(serpentik::Zavod& zavod);

    platforma::CiselnePole* SpinEdit1 = nullptr; // 3..30
    platforma::Tlacitko* Button1 = nullptr;

    void Button1Click(QObject* Sender);

protected:
    void showEvent(QShowEvent* udalost) override;
    // The close box cancels: the field goes back to its value at opening.
    void closeEvent(QCloseEvent* udalost) override;

private:
    serpentik::Zavod& m_zavod;
    int m_hodnotaPriOtevreni = 3;
};

extern TForm4* Form4;
