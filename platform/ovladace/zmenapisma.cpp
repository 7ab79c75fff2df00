// SPDX-License-Identifier: MIT
#include "zmenapisma.h"

#include <QEvent>
#include <QWidget>
#include <utility>

namespace platforma {

namespace {

    class ZmenaPisma : public QObject {
    public:
        // Parented to the control, so it is deleted along with the control and the action stops
        // there.
        ZmenaPisma(QWidget& ovladac, std::function<void()> prizpusob)
            : QObject(&ovladac)
            , m_prizpusob(std::move(prizpusob))
        {
        }

    protected:
        bool eventFilter(QObject*, QEvent* udalost) override
        {
            if (udalost->type() == QEvent::FontChange)
                m_prizpusob();
            // Returning false lets the font change still reach the watched object.
            return false;
        }

    private:
        std::function<void()> m_prizpusob;
    };

} // namespace

void priZmenePisma(QWidget& ovladac, std::function<void()> prizpusob, const QList<QObject*>& dalsi)
{
    auto* sledovani = new ZmenaPisma(ovladac, std::move(prizpusob));
    ovladac.installEventFilter(sledovani);
    // One filter object serves the control and every extra part, so a font change in any of them
    // runs the same action.
    for (QObject* cast : dalsi)
        cast->installEventFilter(sledovani);
}

} // namespace platforma
