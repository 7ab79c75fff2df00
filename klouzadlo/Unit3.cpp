// SPDX-License-Identifier: MIT
#include "Unit3.h"

#include "graf.h"
#include "ovladace.h"
#include "pisma.h"
#include "priblizeni.h"
#include "prubeh.h"
#include "sazba.h"
#include "tabulkacsv.h"
#include "ukladani.h"

#include <QBoxLayout>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QTableWidget>
#include <algorithm>
#include <cmath>

TForm3* Form3 = nullptr;

namespace {

constexpr int vnejsiSirka = 780;
constexpr int vnejsiVyska = 671; // the main window's height
// Narrower than this, the table goes above the plots.
constexpr int sirkaTabulkyVedle = 700; // px of the client area
constexpr int sirkaTabulky = 360; // px beside the plots
// With the table above them, the plots stand side by side where the client
// area is too low for them one above the other and wide enough for both.
constexpr int sirkaGrafuVedleSebe = 440; // px of the client area
constexpr int okrajRozvrzeni = 8; // px around the parts
// The table shows at least this many rows, and the notes above it are given
// at least this many lines before a slide has written them.
constexpr int nejmeneRadku = 3;
constexpr int radkuPoznamky = 5;
// The two widths are for the table's laid-out type; a zoomed type takes them
// in proportion.
constexpr int vyskaPisma = 16;

QFont pismoOkna() { return platforma::pismo(QStringLiteral("MS Sans Serif"), vyskaPisma); }

} // namespace

TForm3::TForm3()
    : Formular(QStringLiteral("Graf pohybu"))
{
    nastavRam(0, 0, vnejsiSirka, vnejsiVyska);
    QWidget* k = klient();

    Label1 = new QLabel(k);
    Label1->setFont(pismoOkna());
    Label1->setWordWrap(true);
    Label2 = new QLabel(k);
    Label2->setFont(platforma::pismo(QStringLiteral("MS Sans Serif"), 14));
    Label2->setWordWrap(true);
    Label2->hide();

    Tabulka = new QTableWidget(0, 4, k);
    Tabulka->setHorizontalHeaderLabels({ QStringLiteral("t (s)"), QStringLiteral("s (m)"),
        QStringLiteral("½at² (m)"), QStringLiteral("v (m/s)") });
    Tabulka->setFont(pismoOkna());
    Tabulka->horizontalHeader()->setFont(pismoOkna());
    Tabulka->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    Tabulka->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Tabulka->setSelectionMode(QAbstractItemView::NoSelection);
    // With the focus it would mark a current cell, which reads as chosen.
    Tabulka->setFocusPolicy(Qt::NoFocus);

    GrafDrahy = new Graf(
        k, QStringLiteral("s(t)"), QStringLiteral("t (s)"), QStringLiteral("s (m)"), QColor(0, 0, 192));
    GrafRychlosti = new Graf(
        k, QStringLiteral("v(t)"), QStringLiteral("t (s)"), QStringLiteral("v (m/s)"), QColor(192, 0, 0));

    Button1 = new platforma::Tlacitko(k, QStringLiteral("Kopírovat"), 0, 0, 121, 33);
    Button2 = new platforma::Tlacitko(k, QStringLiteral("Uložit…"), 0, 0, 121, 33);
    for (platforma::Tlacitko* tlacitko : { Button1, Button2 }) {
        tlacitko->setFont(pismoOkna());
        tlacitko->setFixedSize(121, 33);
    }
    platforma::napoj(Button1, this, &TForm3::Button1Click);
    platforma::napoj(Button2, this, &TForm3::Button2Click);
    // The buttons go with the table: below it beside the plots, and to its
    // right when it stands above them, where its height is short.
    m_tlacitka = new QBoxLayout(QBoxLayout::LeftToRight);
    m_tlacitka->addWidget(Button1);
    m_tlacitka->addWidget(Button2);
    m_tlacitka->addStretch(1);
    m_sloupecTabulky = new QBoxLayout(QBoxLayout::TopToBottom);
    m_sloupecTabulky->addWidget(Tabulka, 1);
    m_sloupecTabulky->addLayout(m_tlacitka);

    m_grafy = new QBoxLayout(QBoxLayout::TopToBottom);
    m_grafy->addWidget(GrafDrahy);
    m_grafy->addWidget(GrafRychlosti);
    m_radek = new QBoxLayout(QBoxLayout::LeftToRight);
    m_radek->addLayout(m_sloupecTabulky);
    m_radek->addLayout(m_grafy, 1);
    auto* rozvrzeni = new QVBoxLayout(k);
    rozvrzeni->setContentsMargins(okrajRozvrzeni, okrajRozvrzeni, okrajRozvrzeni, okrajRozvrzeni);
    rozvrzeni->addWidget(Label1);
    rozvrzeni->addWidget(Label2);
    rozvrzeni->addLayout(m_radek, 1);
    m_vyskaRadku = Tabulka->verticalHeader()->defaultSectionSize();
    Tabulka->installEventFilter(this);
    rozvrhni();
    platforma::povolPriblizeni(*this);
    // In a browser the graph covers the whole page, with no close box.
    nastavZavreniEscem();
}

bool TForm3::eventFilter(QObject* objekt, QEvent* udalost)
{
    if (objekt == Tabulka && udalost->type() == QEvent::FontChange)
        prizpusobTabulku();
    return Formular::eventFilter(objekt, udalost);
}

void TForm3::prizpusobTabulku()
{
    const int vyska = Tabulka->font().pixelSize();
    m_pomerPisma = vyska > 0 ? double(vyska) / vyskaPisma : 1.0;
    // The rows keep their height of the laid-out type, which a larger type
    // would overflow.
    const int radek = int(std::lround(m_vyskaRadku * m_pomerPisma));
    if (Tabulka->verticalHeader()->defaultSectionSize() != radek)
        Tabulka->verticalHeader()->setDefaultSectionSize(radek);
    m_rozvrzeno = false;
    rozvrhni();
}

int TForm3::sirkaObsahu() const
{
    int sirka = 2 * Tabulka->frameWidth() + Tabulka->verticalScrollBar()->sizeHint().width();
    if (Tabulka->verticalHeader()->isVisible())
        sirka += Tabulka->verticalHeader()->sizeHint().width();
    // The view's own hint, which QTableView keeps to itself.
    const QAbstractItemView& pohled = *Tabulka;
    // The columns share the width equally: each as wide as the widest needs.
    int sloupec = 0;
    for (int i = 0; i < Tabulka->columnCount(); ++i)
        sloupec = std::max(
            { sloupec, Tabulka->horizontalHeader()->sectionSizeHint(i), pohled.sizeHintForColumn(i) });
    return sirka + sloupec * Tabulka->columnCount();
}

int TForm3::sirkaVPomeru(int sirka) const
{
    return m_pomerPisma == 1.0 ? sirka : int(std::lround(sirka * m_pomerPisma));
}

void TForm3::sleduj(const klouzadlo::PrubehPohybu& prubeh, UmisteniVedle& vedle, std::size_t misto)
{
    disconnect(m_zmeny);
    m_prubeh = &prubeh;
    m_vedle = &vedle;
    vedle.pridej(
        misto, *this, QSize(vnejsiSirka, vnejsiVyska), [this](int sirka) { return nejnizsiRam(sirka); });
    m_zmeny = connect(m_prubeh, &klouzadlo::PrubehPohybu::zmenen, this, [this] {
        if (isVisible())
            obnov();
    });
    obnov();
}

void TForm3::zobrazVedle()
{
    if (!isVisible() && m_vedle) {
        // The notes as they will show: their height decides the least room.
        obnov();
        m_vedle->otevri(*this);
    }
    Show();
}

void TForm3::FormClose()
{
    if (m_vedle)
        m_vedle->zavri(*this);
}

void TForm3::showEvent(QShowEvent* udalost)
{
    Formular::showEvent(udalost);
    obnov();
}

void TForm3::resizeEvent(QResizeEvent* udalost)
{
    Formular::resizeEvent(udalost);
    rozvrhni();
}

int TForm3::potrebnaVyska(int sirka, bool nad, bool vedleSebe) const
{
    const int mezera = klient()->layout()->spacing();
    const int uvnitr = sirka - 2 * okrajRozvrzeni;
    const int poznamka = !Label2->isHidden() ? Label2->heightForWidth(uvnitr)
                                             : radkuPoznamky * Label2->fontMetrics().lineSpacing();
    const int popisky = Label1->heightForWidth(uvnitr) + mezera + poznamka + mezera;
    const int graf = GrafDrahy->minimumSizeHint().height();
    const int grafy = vedleSebe ? graf : 2 * graf + mezera;
    const int tabulka = nejmeneRadku * Tabulka->verticalHeader()->defaultSectionSize()
        + Tabulka->horizontalHeader()->sizeHint().height() + 2 * Tabulka->frameWidth();
    const int radek = nad ? tabulka + mezera + grafy : std::max(grafy, tabulka + mezera + Button1->height());
    return 2 * okrajRozvrzeni + popisky + radek;
}

int TForm3::nejnizsiRam(int vnejsiSirka) const
{
    const QSize ram = vnejsiVelikost() - velikostKlienta();
    const int sirka = vnejsiSirka - ram.width();
    const bool nad = sirka < sirkaVPomeru(sirkaTabulkyVedle);
    const bool vedleSebe = nad && sirka >= sirkaVPomeru(sirkaGrafuVedleSebe);
    return ram.height() + potrebnaVyska(sirka, nad, vedleSebe);
}

void TForm3::rozvrhni()
{
    if (!m_radek)
        return;
    const bool nad = klient()->width() < sirkaVPomeru(sirkaTabulkyVedle);
    const bool vedleSebe = nad && klient()->width() >= sirkaVPomeru(sirkaGrafuVedleSebe)
        && klient()->height() < potrebnaVyska(klient()->width(), true, false);
    if (m_rozvrzeno && nad == m_tabulkaNad && vedleSebe == m_grafyVedleSebe)
        return;
    m_rozvrzeno = true;
    m_tabulkaNad = nad;
    m_grafyVedleSebe = vedleSebe;
    m_grafy->setDirection(vedleSebe ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    m_sloupecTabulky->setDirection(nad ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    m_tlacitka->setDirection(nad ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    if (nad) {
        m_radek->setDirection(QBoxLayout::TopToBottom);
        Tabulka->setMinimumWidth(sirkaObsahu());
        Tabulka->setMaximumWidth(QWIDGETSIZE_MAX);
        // Its rows in view however low the window: the plots give way first.
        Tabulka->setMinimumHeight(nejmeneRadku * Tabulka->verticalHeader()->defaultSectionSize()
            + Tabulka->horizontalHeader()->sizeHint().height() + 2 * Tabulka->frameWidth());
        m_radek->setStretch(0, 2);
        m_radek->setStretch(1, vedleSebe ? 3 : 5);
    } else {
        m_radek->setDirection(QBoxLayout::LeftToRight);
        Tabulka->setMinimumHeight(0);
        Tabulka->setFixedWidth(std::max(sirkaVPomeru(sirkaTabulky), sirkaObsahu()));
        m_radek->setStretch(0, 0);
        m_radek->setStretch(1, 1);
    }
}

void TForm3::obnov()
{
    if (!m_prubeh)
        return;
    const klouzadlo::PrubehPohybu& prubeh = *m_prubeh;
    Label1->setText(platforma::spojJednopismenna(klouzadlo::radekStavu(prubeh)));
    const QString poznamka = platforma::spojJednopismenna(klouzadlo::poznamka(prubeh));
    Label2->setText(poznamka);
    Label2->setVisible(!poznamka.isEmpty());
    // A new Start empties the course; otherwise rows are only ever added.
    if (Tabulka->rowCount() > prubeh.radky().size())
        Tabulka->setRowCount(0);
    pridejRadky();

    QList<QPointF> drahy;
    QList<QPointF> rychlosti;
    for (const klouzadlo::RadekPrubehu& r : prubeh.radky()) {
        drahy << QPointF(r.t, r.s);
        rychlosti << QPointF(r.t, r.v);
    }
    GrafDrahy->nastav(prubeh.konecCasu(), prubeh.konecDrahy(), drahy);
    GrafRychlosti->nastav(prubeh.konecCasu(), prubeh.konecRychlosti(), rychlosti);
    const double a = prubeh.zrychleni();
    if (prubeh.stav() == klouzadlo::PrubehPohybu::Stav::Klouze) {
        GrafDrahy->nastavPresne(
            [a](double t) { return klouzadlo::presnaDraha(a, t); }, QStringLiteral("s = ½at² (přesně)"));
        GrafRychlosti->nastavPresne(
            [a](double t) { return klouzadlo::presnaRychlost(a, t); }, QStringLiteral("v = at (přesně)"));
    } else {
        GrafDrahy->nastavPresne({}, {});
        GrafRychlosti->nastavPresne({}, {});
    }
}

void TForm3::Button1Click()
{
    if (m_prubeh)
        platforma::zkopirujDoSchranky(platforma::textProSchranku(
            klouzadlo::tabulkaPrubehu(*m_prubeh), platforma::desetinnyOddelovac()));
}

void TForm3::Button2Click()
{
    if (m_prubeh)
        platforma::ulozDoSouboru(this, QStringLiteral("graf-pohybu.csv"),
            platforma::textCsv(klouzadlo::tabulkaPrubehu(*m_prubeh), platforma::desetinnyOddelovac()));
}

void TForm3::pridejRadky()
{
    const QList<klouzadlo::RadekPrubehu>& radky = m_prubeh->radky();
    const double a = m_prubeh->zrychleni();
    for (int i = Tabulka->rowCount(); i < radky.size(); ++i) {
        Tabulka->insertRow(i);
        const klouzadlo::RadekPrubehu& r = radky[i];
        int sloupec = 0;
        for (double hodnota : { r.t, r.s, klouzadlo::presnaDraha(a, r.t), r.v }) {
            auto* bunka = new QTableWidgetItem(klouzadlo::hodnotaTabulky(hodnota));
            bunka->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            Tabulka->setItem(i, sloupec++, bunka);
        }
    }
    if (!radky.isEmpty())
        Tabulka->scrollToBottom();
    // Longer numbers may have come.
    m_rozvrzeno = false;
    rozvrhni();
}
