// SPDX-License-Identifier: MIT
#include "Unit16.h"

#include "cisla.h"
#include "ovladace.h"
#include "pisma.h"
#include "priblizeni.h"
#include "sazba.h"
#include "tabulkacsv.h"
#include "tabulkapodlepisma.h"
#include "ukladani.h"
#include "zaznamzavodu.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

TForm16* Form16 = nullptr;

namespace {

// One font for the label, the cells, both headers and the buttons, so zoom treats them alike.
QFont pismoOkna() { return platforma::pismo(QStringLiteral("MS Sans Serif"), 16); }

// Makes a button as a child of rodic, so the window owns it.
platforma::Tlacitko* tlacitko(QWidget* rodic, const QString& text)
{
    auto* novy = new platforma::Tlacitko(rodic, text, 0, 0, 121, 41);
    novy->setFont(pismoOkna());
    // At least as laid out; wider and taller where zoomed type needs it.
    novy->setMinimumSize(121, 41);
    return novy;
}

} // namespace

TForm16::TForm16(const serpentik::ZaznamZavodu& zaznam)
    : Formular(QStringLiteral("Průběh závodu"))
    , m_zaznam(zaznam)
{
    // Over the board (at -12, 154), leaving its header in view.
    nastavRam(0, 60, 1024, 640);
    QWidget* k = klient();

    Label1 = new QLabel(platforma::spojJednopismenna(
                            QStringLiteral("Jeden řádek na hráče a zatáčku. Kdo havaroval, v dalších "
                                           "zatáčkách už nejede, a tak v nich řádek nemá. Meze jsou "
                                           "zaokrouhlené na bezpečnou stranu: vmax dolů, vmin nahoru.")),
        k);
    Label1->setFont(pismoOkna());
    Label1->setWordWrap(true);

    // The column count comes from the header list, so the labels and columns always match. There
    // are no rows until napln.
    Tabulka = new QTableWidget(0, int(serpentik::zahlaviZaznamu().size()), k);
    Tabulka->setHorizontalHeaderLabels(serpentik::zahlaviZaznamu());
    Tabulka->setFont(pismoOkna());
    Tabulka->horizontalHeader()->setFont(pismoOkna());
    Tabulka->verticalHeader()->setFont(pismoOkna());
    Tabulka->verticalHeader()->hide();
    // Every column as wide as its longest cell, the crash messages whole; the
    // table scrolls sideways where they do not fit.
    Tabulka->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Read-only and without selection: the table is only looked at and exported, never edited
    // here.
    Tabulka->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Tabulka->setSelectionMode(QAbstractItemView::NoSelection);
    Tabulka->setWordWrap(false);
    // Keeps the column widths fitted to their content when the type is zoomed.
    platforma::sledujPismoTabulky(*Tabulka, platforma::Sloupce::PodleObsahu);

    Button1 = tlacitko(k, QStringLiteral("Kopírovat"));
    Button2 = tlacitko(k, QStringLiteral("Uložit…"));
    Button3 = tlacitko(k, QStringLiteral("Zavřít"));
    platforma::napoj(Button1, this, &TForm16::Button1Click);
    platforma::napoj(Button2, this, &TForm16::Button2Click);
    platforma::napoj(Button3, this, &TForm16::Button3Click);

    auto* tlacitka = new QHBoxLayout;
    tlacitka->addWidget(Button1);
    tlacitka->addWidget(Button2);
    // The stretch pushes "Zavřít" to the right edge, away from the two export buttons.
    tlacitka->addStretch(1);
    tlacitka->addWidget(Button3);
    auto* rozvrzeni = new QVBoxLayout(k);
    rozvrzeni->setContentsMargins(8, 8, 8, 8);
    rozvrzeni->addWidget(Label1);
    rozvrzeni->addWidget(Tabulka, 1);
    rozvrzeni->addLayout(tlacitka);
    nastavPoradi({ Tabulka, Button1, Button2, Button3 });
    platforma::povolPriblizeni(*this);
    nastavZavreniEscem();
}

void TForm16::napln()
{
    // The table is built from the log at each filling, so an opening shows the log as it stands
    // then.
    const platforma::TabulkaBunek tabulka = serpentik::tabulkaZaznamu(m_zaznam);
    // The same separator goes to the clipboard and the CSV, so the three forms show numbers alike.
    const QChar oddelovac = platforma::desetinnyOddelovac();
    // Setting the row count drops the rows of an earlier, longer log. setItem then replaces every
    // cell that stays.
    Tabulka->setRowCount(int(tabulka.radky.size()));
    for (int i = 0; i < tabulka.radky.size(); ++i) {
        const QList<platforma::Bunka>& radek = tabulka.radky[i];
        for (int j = 0; j < radek.size(); ++j) {
            const platforma::Bunka& bunka = radek[j];
            const bool cislo = bunka.druh == platforma::Bunka::Druh::Cislo;
            // On screen a name is shown as typed; the guard is for spreadsheets.
            auto* polozka
                = new QTableWidgetItem(cislo ? platforma::textBunky(bunka, oddelovac) : bunka.hodnota);
            // Numbers are right-aligned so their digits line up down a column; text is
            // left-aligned.
            polozka->setTextAlignment((cislo ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
            Tabulka->setItem(i, j, polozka);
        }
    }
    // Fitted after the cells are filled, so the widths follow this log and not the previous one.
    Tabulka->resizeColumnsToContents();
    Tabulka->scrollToTop();
}

void TForm16::naplnAZobraz()
{
    // Filled before ShowModal, which does not return until the window closes.
    napln();
    ShowModal();
}

void TForm16::Button1Click()
{
    // Builds the table again from the log rather than reading the widget's cells, with the same
    // decimal separator as the screen.
    platforma::zkopirujDoSchranky(
        platforma::textProSchranku(serpentik::tabulkaZaznamu(m_zaznam), platforma::desetinnyOddelovac()));
}

void TForm16::Button2Click()
{
    // Offers "prubeh-zavodu.csv" as the file name, with this window as the parent of the save
    // dialog.
    platforma::ulozDoSouboru(this, QStringLiteral("prubeh-zavodu.csv"),
        platforma::textCsv(serpentik::tabulkaZaznamu(m_zaznam), platforma::desetinnyOddelovac()));
}

void TForm16::Button3Click() { Close(); }
