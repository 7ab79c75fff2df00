#include "Unit5.h"

TForm5* Form5 = nullptr;

TForm5::TForm5()
    : Formular(QStringLiteral("Rychlost"), platforma::Okraj::JenZaviraci)
{
}

void TForm5::OKClick(QObject*) { }
