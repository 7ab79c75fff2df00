// SPDX-License-Identifier: MIT
#include "Unit14.h"

#include "kresbasil.h"
#include "ovladace.h"
#include "pisma.h"
#include "priblizeni.h"

#include <QScrollBar>
#include <QTextBrowser>
#include <QVBoxLayout>

TForm14* Form14 = nullptr;

namespace {

// 24 px is about 18 pt: readable on a projected picture from the back row.
constexpr int vyskaPisma = 24;
constexpr int vyskaPismaKresby = 20;

} // namespace

TForm14::TForm14()
    : Formular(QStringLiteral("Výpočet zatáčky"), platforma::Okraj::Promenlivy)
{
    // Over the board (which lies at -12, 154 and is 1032 x 724), leaving its
    // header in view.
    nastavRam(60, 40, 900, 760);
    // A layout rather than fixed places: maximised on a projector, the text
    // takes the whole screen.
    QWidget* k = klient();
    Memo1 = new QTextBrowser(k);
    Memo1->setFont(platforma::pismo(QStringLiteral("Trebuchet MS"), vyskaPisma));
    Memo1->setOpenLinks(false);
    // Focus by Tab and by a click, so that the keys scroll it.
    Memo1->setFocusPolicy(Qt::StrongFocus);
    PaintBox1 = new KresbaSil(k);
    // Somewhat smaller than the text: the labels sit between the arrows.
    PaintBox1->setFont(platforma::pismo(QStringLiteral("Trebuchet MS"), vyskaPismaKresby));
    PaintBox1->hide();
    Button1 = new platforma::Tlacitko(k, QStringLiteral("Zavřít"), 0, 0, 121, 41);
    Button1->setFont(platforma::pismo(QStringLiteral("MS Sans Serif"), 16));
    // At least as laid out; larger where zoomed type needs it.
    Button1->setMinimumSize(121, 41);

    auto* rozvrzeni = new QVBoxLayout(k);
    rozvrzeni->setContentsMargins(8, 8, 8, 8);
    // The drawing takes the height its type asks for, the text the rest.
    rozvrzeni->addWidget(PaintBox1, 0);
    rozvrzeni->addWidget(Memo1, 1);
    rozvrzeni->addWidget(Button1, 0, Qt::AlignHCenter);
    platforma::napoj(Button1, this, &TForm14::Button1Click);
    // The text first: it has the focus when the window opens, and the
    // scrolling keys reach it.
    nastavPoradi({ Memo1, Button1 });
    platforma::povolPriblizeni(*this);
    nastavZavreniEscem();
}

void TForm14::Button1Click() { Close(); }

void TForm14::naplnAZobraz(const QString& html)
{
    PaintBox1->hide();
    Memo1->setHtml(html);
    Memo1->verticalScrollBar()->setValue(0);
    ShowModal();
}

void TForm14::naplnAZobraz(const serpentik::ReseniZatacky& reseni, const QString& html)
{
    PaintBox1->nastav(reseni);
    PaintBox1->show();
    Memo1->setHtml(html);
    Memo1->verticalScrollBar()->setValue(0);
    ShowModal();
}

QString TForm14::text() const { return Memo1->toPlainText().remove(QChar(0x2060)); }
