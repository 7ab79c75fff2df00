// SPDX-License-Identifier: MIT
#include "tabulkapodlepisma.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QTableWidget>
#include <algorithm>

namespace platforma {

namespace {

    class SledovaniPisma : public QObject {
    public:
        SledovaniPisma(QTableWidget& tabulka, Sloupce sloupce)
            : QObject(&tabulka)
            , m_tabulka(tabulka)
            , m_sloupce(sloupce)
            , m_vyskaRadku(tabulka.verticalHeader()->defaultSectionSize())
            , m_vyskaPisma(QFontMetrics(tabulka.font()).height())
        {
            tabulka.installEventFilter(this);
            tabulka.horizontalHeader()->installEventFilter(this);
        }

    protected:
        bool eventFilter(QObject*, QEvent* udalost) override
        {
            if (udalost->type() == QEvent::FontChange)
                prizpusob();
            return false;
        }

    private:
        void prizpusob()
        {
            // The row keeps the room around the text it had as laid out.
            const int radek = m_vyskaRadku + QFontMetrics(m_tabulka.font()).height() - m_vyskaPisma;
            m_tabulka.verticalHeader()->setDefaultSectionSize(std::max(radek, m_vyskaRadku));
            m_tabulka.resizeRowsToContents();
            if (m_sloupce == Sloupce::PodleObsahu)
                m_tabulka.resizeColumnsToContents();
        }

        QTableWidget& m_tabulka;
        Sloupce m_sloupce;
        int m_vyskaRadku;
        int m_vyskaPisma;
    };

} // namespace

void sledujPismoTabulky(QTableWidget& tabulka, Sloupce sloupce) { new SledovaniPisma(tabulka, sloupce); }

} // namespace platforma
