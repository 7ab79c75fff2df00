// SPDX-License-Identifier: MIT
#include "psanidopole.h"

#include "ciselnepole.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>

namespace platforma {

namespace {

    // Only the ASCII digits 0–9 count here, unlike QChar::isDigit.
    bool jeCislice(const QKeyEvent& klavesa)
    {
        const QString text = klavesa.text();
        return text.size() == 1 && text[0] >= QLatin1Char('0') && text[0] <= QLatin1Char('9');
    }

    bool jeOddelovac(const QKeyEvent& klavesa)
    {
        return klavesa.text() == QLatin1String(",") || klavesa.text() == QLatin1String(".");
    }

    // Keys that edit the number or move in it are passed to the field although they type no
    // character.
    bool jeUpravaPole(const QKeyEvent& klavesa)
    {
        switch (klavesa.key()) {
        case Qt::Key_Backspace:
        case Qt::Key_Delete:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
            return true;
        default:
            return false;
        }
    }

    // Passes digits and editing keys typed while a button has the focus on to a number field. It
    // is a child of the button, so it is destroyed with the button.
    class PsaniDoPole : public QObject {
    public:
        PsaniDoPole(QAbstractButton* tlacitko, CiselnePole* pole)
            : QObject(tlacitko)
            , m_pole(pole)
        {
            tlacitko->installEventFilter(this);
            // pressed comes before clicked, so the field's value is confirmed before any handler
            // connected to the click runs.
            connect(tlacitko, &QAbstractButton::pressed, this, &PsaniDoPole::predKliknutim);
            connect(tlacitko, &QAbstractButton::clicked, this, [this] { zacniZnovu(); });
        }

    protected:
        bool eventFilter(QObject* objekt, QEvent* udalost) override
        {
            // A button taking the focus starts a fresh entry, and the first digit then replaces
            // the number.
            if (udalost->type() == QEvent::FocusIn) {
                zacniZnovu();
                return false;
            }
            if (udalost->type() != QEvent::KeyPress && udalost->type() != QEvent::KeyRelease)
                return false;
            auto* klavesa = static_cast<QKeyEvent*>(udalost);
            // Shortcuts with Ctrl or Alt belong to the window.
            if (klavesa->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
                return false;
            // A separator starts the decimals, which the field does not take.
            const bool znak = jeCislice(*klavesa) || jeOddelovac(*klavesa);
            // Once the field is destroyed the QPointer is null; from then on, and for any other
            // key, the button handles the key itself, so Space or Enter still click it.
            if (!m_pole || (!znak && !jeUpravaPole(*klavesa)))
                return QObject::eventFilter(objekt, udalost);
            // Only presses change the entry's state; releases are forwarded as well, so the field
            // gets whole key pairs.
            if (udalost->type() == QEvent::KeyPress) {
                // The field's cursor is not shown while the button has the focus:
                // an entry edits the number shown from its end.
                if (m_novyZapis && znak)
                    m_pole->selectAll();
                else if (m_novyZapis)
                    m_pole->lineEdit()->end(false);
                m_novyZapis = false;
                m_psano = true;
            }
            // A copy goes to the field, sent synchronously; returning true keeps the button from
            // acting on the key too.
            QKeyEvent kopie(klavesa->type(), klavesa->key(), klavesa->modifiers(), klavesa->text(),
                klavesa->isAutoRepeat(), klavesa->count());
            QCoreApplication::sendEvent(m_pole, &kopie);
            return true;
        }

    private:
        void predKliknutim()
        {
            // The field is confirmed only when keys have reached it since the last click or focus.
            if (m_pole && m_psano)
                m_pole->potvrd();
        }

        void zacniZnovu()
        {
            m_novyZapis = true;
            m_psano = false;
        }

        QPointer<CiselnePole> m_pole;
        bool m_novyZapis = true; // the next digit replaces the number shown
        bool m_psano = false; // keys went to the field since the last click
    };

} // namespace

// The filter is parented to the button, which owns it, so no pointer is kept.
void presmerujPsani(QAbstractButton* tlacitko, CiselnePole* pole) { new PsaniDoPole(tlacitko, pole); }

} // namespace platforma
