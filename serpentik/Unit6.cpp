#include "Unit6.h"

TForm6* Form6 = nullptr;

TForm6::TForm6()
    : Formular(QStringLiteral("VYSLEDKY"))
{
}

void TForm6::Button1Click(QObject*) { }
void TForm6::spocitejPrumery(int) { }
void TForm6::napln(int, const serpentik::BezpecneRychlosti&) { }
void TForm6::naplnAZobraz(int, const serpentik::BezpecneRychlosti&) { }
void TForm6::vyprazdni() { }
platforma::Popisek* TForm6::popisekRadku(int, int) { return nullptr; }
