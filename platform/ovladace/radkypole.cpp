// SPDX-License-Identifier: MIT
#include "radkypole.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <cmath>

namespace platforma {

namespace {

    class RadkyPole : public QObject {
    public:
        RadkyPole(QPlainTextEdit& pole, int radku)
            : QObject(&pole)
            , m_pole(pole)
            , m_radku(radku)
        {
            pole.installEventFilter(this);
            prizpusob();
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
            const QFontMetrics metrika(m_pole.font());
            const int okraje
                = 2 * (m_pole.frameWidth() + int(std::ceil(m_pole.document()->documentMargin())));
            m_pole.setMinimumHeight(m_radku * metrika.lineSpacing() + okraje);
        }

        QPlainTextEdit& m_pole;
        int m_radku;
    };

} // namespace

void drzRadkyPole(QPlainTextEdit& pole, int radku) { new RadkyPole(pole, radku); }

} // namespace platforma
