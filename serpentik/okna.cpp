// SPDX-License-Identifier: MIT
#include "okna.h"

#include "Unit1.h"
#include "Unit10.h"
#include "Unit11.h"
#include "Unit12.h"
#include "Unit13.h"
#include "Unit14.h"
#include "Unit15.h"
#include "Unit16.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "Unit6.h"
#include "Unit7.h"
#include "Unit8.h"
#include "Unit9.h"
#include "aplikace.h"

#include <utility>

void vytvorOknaHry()
{
    using platforma::Aplikace;
    Aplikace::vytvorFormular(Form1);
    serpentik::Zavod& zavod = Form1->zavod;
    Aplikace::vytvorFormular(Form2, zavod);
    Aplikace::vytvorFormular(Form3, zavod);
    Aplikace::vytvorFormular(Form4, zavod);
    Aplikace::vytvorFormular(Form5, zavod);
    Aplikace::vytvorFormular(Form6, std::as_const(zavod), [&zavod] { zavod.konecZavodu(); });
    Aplikace::vytvorFormular(Form7);
    Aplikace::vytvorFormular(Form8);
    Aplikace::vytvorFormular(Form9, zavod);
    Aplikace::vytvorFormular(Form10, std::as_const(zavod));
    Aplikace::vytvorFormular(Form11);
    Aplikace::vytvorFormular(Form12);
    Aplikace::vytvorFormular(Form13);
    Aplikace::vytvorFormular(Form14);
    Aplikace::vytvorFormular(Form15, Form1->zadaneZatacky);
    Aplikace::vytvorFormular(Form16, zavod.zaznam());
}
