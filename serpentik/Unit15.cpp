// SPDX-License-Identifier: MIT
#include "Unit15.h"

#include "chyba.h"
#include "ikonahry.h"
#include "ovladace.h"
#include "pisma.h"
#include "priblizeni.h"
#include "radkypole.h"
#include "sazba.h"
#include "zadanezatacky.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QShowEvent>
#include <QTextBlock>
#include <QTextCursor>

TForm15* Form15 = nullptr;

namespace {

// As many as the box shows as laid out.
constexpr int radkuPole = 8;

// Builds one hint line as a child of rodic, so the window owns it. Word wrap lets a line break
// instead of widening the window when zoomed type outgrows it.
QLabel* radekNapovedy(QWidget* rodic, const QString& text)
{
    auto* popisek = new QLabel(text, rodic);
    popisek->setFont(platforma::pismo(QStringLiteral("MS Sans Serif"), 11));
    popisek->setWordWrap(true);
    return popisek;
}

// Every message this window shows goes through spojJednopismenna first and is then handed to
// zobrazChybu.
void ohlas(const QString& zprava) { platforma::zobrazChybu(platforma::spojJednopismenna(zprava)); }

} // namespace

TForm15::TForm15(serpentik::ZadaneZatacky& zadane)
    : Formular(QStringLiteral("Zadané zatáčky"), platforma::Okraj::Promenlivy)
    , m_zadane(zadane)
{
    nastavIkonuHry(*this);
    nastavRam(192, 60, 440, 470);
    QWidget* k = klient();
    Label1 = radekNapovedy(k, QStringLiteral("Na každý řádek jednu zatáčku: r ß f, oddělené mezerou."));
    Label2 = radekNapovedy(k, QStringLiteral("r: poloměr v celých metrech od 20 do 419"));
    Label3 = radekNapovedy(
        k, QStringLiteral("ß: úhel klopení v celých stupních od -10 do 45 (záporný: silnice skloněná ven)"));
    Label4 = radekNapovedy(
        k, QStringLiteral("f: součinitel tření od 0,05 do 0,64 v setinách; u záporného ß větší než tg |ß|"));
    Label5 = radekNapovedy(
        k, QStringLiteral("Nejvýše 30 zatáček. Prázdné řádky a řádky začínající # se přeskočí."));

    Memo1 = new QPlainTextEdit(k);
    Memo1->setFont(platforma::pismo(QStringLiteral("MS Sans Serif"), 16));
    // With no wrapping, each line on screen is one block. The block oznacRadek selects then looks
    // like exactly the line the message names.
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Tab leaves the box instead of inserting a tab, so it reaches OK, Zrušit and Vymazat in the
    // order nastavPoradi sets.
    Memo1->setTabChangesFocus(true);
    Memo1->setPlaceholderText(QStringLiteral("120 15 0,3"));
    platforma::drzRadkyPole(*Memo1, radkuPole);

    OK = new platforma::Tlacitko(k, QStringLiteral("OK"), 0, 0, 75, 25);
    Zrusit = new platforma::Tlacitko(k, QStringLiteral("Zrušit"), 0, 0, 75, 25);
    Vymazat = new platforma::Tlacitko(k, QStringLiteral("Vymazat"), 0, 0, 75, 25);
    platforma::napoj(OK, this, &TForm15::OKClick);
    platforma::napoj(Zrusit, this, &TForm15::ZrusitClick);
    platforma::napoj(Vymazat, this, &TForm15::VymazatClick);

    auto* rozvrzeni = new QVBoxLayout(k);
    rozvrzeni->setContentsMargins(16, 12, 16, 12);
    rozvrzeni->setSpacing(4);
    for (QLabel* radek : { Label1, Label2, Label3, Label4, Label5 })
        rozvrzeni->addWidget(radek);
    rozvrzeni->addSpacing(8);
    // Stretch 1: the text box takes whatever height the hint lines leave.
    rozvrzeni->addWidget(Memo1, 1);
    rozvrzeni->addSpacing(8);
    auto* tlacitka = new QHBoxLayout;
    tlacitka->setSpacing(13);
    // Stretches on both sides keep the three buttons centred however wide the window grows.
    tlacitka->addStretch(1);
    for (platforma::Tlacitko* tlacitko : { OK, Zrusit, Vymazat }) {
        // Buttons as wide as the type needs, at least as laid out.
        tlacitko->setMinimumSize(75, 25);
        tlacitka->addWidget(tlacitko);
    }
    tlacitka->addStretch(1);
    rozvrzeni->addLayout(tlacitka);
    // The text first: the window opens ready for typing.
    nastavPoradi({ Memo1, OK, Zrusit, Vymazat });
    platforma::povolPriblizeni(*this);
    nastavZavreniEscem();
}

void TForm15::OKClick(QObject*)
{
    // potvrd checks the whole text at once. Its result says whether it was accepted, the message
    // to show and the line at fault.
    const serpentik::ZadaneZatacky::Potvrzeni potvrzeni = m_zadane.potvrd(Memo1->toPlainText());
    // On rejection the window stays open with the typed text untouched, and the line at fault is
    // selected for correcting.
    if (!potvrzeni.prijato) {
        ohlas(potvrzeni.zprava);
        oznacRadek(potvrzeni.radek);
        return;
    }
    // The curves apply; the message says only that the file kept nothing.
    if (!potvrzeni.zprava.isEmpty())
        ohlas(potvrzeni.zprava);
    Close();
}

void TForm15::ZrusitClick(QObject*) { Close(); }

void TForm15::VymazatClick(QObject*)
{
    // The message may be empty. The box is cleared before closing, and the next opening refills it
    // from m_zadane anyway.
    const QString zprava = m_zadane.vymaz();
    Memo1->clear();
    if (!zprava.isEmpty())
        ohlas(zprava);
    Close();
}

void TForm15::showEvent(QShowEvent* udalost)
{
    // The base class goes first so the window's own showing is done before the box is filled.
    Formular::showEvent(udalost);
    // A window brought back to the front keeps what is being typed.
    if (udalost->spontaneous())
        return;
    Memo1->setPlainText(m_zadane.text());
    // The cursor starts at the top, so a long list opens at its first curve.
    Memo1->moveCursor(QTextCursor::Start);
}

void TForm15::oznacRadek(int radek)
{
    const QTextBlock blok = Memo1->document()->findBlockByNumber(radek - 1);
    if (!blok.isValid())
        return;
    QTextCursor kurzor(blok);
    // Anchor at the block's start, position at its end: the whole line is selected.
    kurzor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    Memo1->setTextCursor(kurzor);
    // With focus in the box, typing replaces the selected line at once.
    Memo1->setFocus();
}
