#include "Unit2.h"

TForm2* Form2 = nullptr;

TForm2::TForm2()
    : Formular(QStringLiteral("Počet Hráčů"))
{
}

void TForm2::Button1Click(QObject*) { }
QString TForm2::jmeno(int) const { return {}; }
void TForm2::nastavJmeno(int, const QString&) { }
int TForm2::pocetHracu() const { return 1; }
void TForm2::showEvent(QShowEvent* udalost) { Formular::showEvent(udalost); }
void TForm2::closeEvent(QCloseEvent* udalost) { Formular::closeEvent(udalost); }
