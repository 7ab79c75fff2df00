// SPDX-License-Identifier: MIT
#include "Unit4.h"

#include "ovladace.h"
#include "pisma.h"
#include "priblizeni.h"
#include "rovina.h"
#include "vypocetskluzu.h"

#include <QScrollBar>
#include <QTextBrowser>
#include <QVBoxLayout>

TForm4* Form4 = nullptr;

namespace {

// 24 px is about 18 pt: readable on a projected picture from the back row.
constexpr int vyskaPisma = 24;
constexpr int vnejsiSirka = 780;
constexpr int vnejsiVyska = 671; // the main window's height
// Where it shares its room beside the main window: the button and a few
// lines of text.
constexpr int nejnizsiVedle = 220;

} // namespace

TForm4::TForm4()
    : Formular(QStringLiteral("Výpočet skluzu"), platforma::Okraj::Promenlivy)
{
    nastavRam(0, 0, vnejsiSirka, vnejsiVyska);
    QWidget* k = klient();
    Memo1 = new QTextBrowser(k);
    Memo1->setFont(platforma::pismo(QStringLiteral("Trebuchet MS"), vyskaPisma));
    Memo1->setOpenLinks(false);
    // Focus by Tab and by a click, so that the keys scroll it.
    Memo1->setFocusPolicy(Qt::StrongFocus);
    Button1 = new platforma::Tlacitko(k, QStringLiteral("Zavřít"), 0, 0, 121, 41);
    Button1->setFont(platforma::pismo(QStringLiteral("MS Sans Serif"), 16));
    // At least as laid out; larger where zoomed type needs it.
    Button1->setMinimumSize(121, 41);

    auto* rozvrzeni = new QVBoxLayout(k);
    rozvrzeni->setContentsMargins(8, 8, 8, 8);
    rozvrzeni->addWidget(Memo1, 1);
    rozvrzeni->addWidget(Button1, 0, Qt::AlignHCenter);
    platforma::napoj(Button1, this, &TForm4::Button1Click);
    // The text first: it has the focus when the window opens.
    nastavPoradi({ Memo1, Button1 });
    platforma::povolPriblizeni(*this);
    nastavZavreniEscem();
}

void TForm4::Button1Click() { Close(); }

void TForm4::sleduj(const klouzadlo::Rovina& rovina, UmisteniVedle& vedle, std::size_t misto)
{
    disconnect(m_zmeny);
    m_rovina = &rovina;
    m_vedle = &vedle;
    vedle.pridej(misto, *this, QSize(vnejsiSirka, vnejsiVyska), [](int) { return nejnizsiVedle; });
    m_zmeny = connect(m_rovina, &klouzadlo::Rovina::zmenena, this, [this] {
        if (isVisible())
            obnov();
    });
}

void TForm4::zobrazVedle()
{
    if (!isVisible() && m_vedle)
        m_vedle->otevri(*this);
    Show();
}

void TForm4::FormClose()
{
    if (m_vedle)
        m_vedle->zavri(*this);
}

void TForm4::showEvent(QShowEvent* udalost)
{
    Formular::showEvent(udalost);
    obnov();
}

void TForm4::obnov()
{
    if (!m_rovina)
        return;
    QScrollBar* posuvnik = Memo1->verticalScrollBar();
    const int kde = posuvnik->value();
    Memo1->setHtml(klouzadlo::textVypoctuSkluzu(m_rovina->stav()));
    posuvnik->setValue(kde);
}

QString TForm4::text() const { return Memo1->toPlainText().remove(QChar(0x2060)); }
