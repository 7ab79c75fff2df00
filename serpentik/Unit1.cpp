#include "Unit1.h"

#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "Unit6.h"
#include "aplikace.h"
#include "zatacka.h"

TForm1* Form1 = nullptr;

TForm1::TForm1()
    : Formular(QStringLiteral("Serpentik"), platforma::Okraj::PevnyJednoduchy)
{
}

void TForm1::EditaceHr1Click(QObject*) { }
void TForm1::Poetzatek1Click(QObject*) { }
void TForm1::SeradHs(std::array<double, 26>&) { }
void TForm1::Serad(std::array<double, 26>&, std::array<double, 26>&, std::array<double, 26>&) { }
void TForm1::Uhel(double) { }
void TForm1::Nov1Click(QObject*) { }
void TForm1::FormCreate(QObject*) { }
void TForm1::FormClose() { }
void TForm1::Nejlepvsledky1Click(QObject*) { }
void TForm1::Autoi1Click(QObject*) { }
void TForm1::Npovda1Click(QObject*) { }
void TForm1::Pravidla1Click(QObject*) { }
void TForm1::pozadejNovyZavod() { m_novyZavod = true; }
void TForm1::ulozSinSlavy() { }
bool TForm1::zapisDoSineSlavy() { return false; }

void vytvorOknaHry()
{
    platforma::Aplikace::vytvorFormular(Form1);
    platforma::Aplikace::vytvorFormular(Form2);
    platforma::Aplikace::vytvorFormular(Form3);
    platforma::Aplikace::vytvorFormular(Form4);
    platforma::Aplikace::vytvorFormular(Form5);
    platforma::Aplikace::vytvorFormular(Form6);
}
