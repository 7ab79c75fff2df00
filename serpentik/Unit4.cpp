#include "Unit4.h"

TForm4* Form4 = nullptr;

TForm4::TForm4()
    : Formular(QStringLiteral("Počet zatáček"))
{
}

void TForm4::Button1Click(QObject*) { }
void TForm4::showEvent(QShowEvent* udalost) { Formular::showEvent(udalost); }
void TForm4::closeEvent(QCloseEvent* udalost) { Formular::closeEvent(udalost); }
