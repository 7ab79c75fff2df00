// SPDX-License-Identifier: MIT
#pragma once
// The number-of-curves dialog. The curve display reads its field directly
// to mark the last curve; its OK sets the race's pocetZatacek.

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

    // The number the field holds now; the curve display marks this curve as
    // the last one.
    int pocetZatacekVPoli() const;

protected:
    void showEvent(QShowEvent* udalost) override;
    // The close box cancels: the field goes back to its value at opening.
    void closeEvent(QCloseEvent* udalost) override;

private:
    serpentik::Zavod& m_zavod;
    int m_hodnotaPriOtevreni = 3;
};

extern TForm4* Form4;
