// SPDX-License-Identifier: MIT
#include "priblizeni.h"

#include "mistorozvrzeni.h"
#include "nastaveniprojektoru.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QHash>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <optional>

namespace platforma {

namespace {

    // On each control with a font of its own: the font the zoom scales, and
    // the font the zoom last gave it, by which a font the program set since
    // is told from the zoom's own.
    constexpr char vlastnostZakladu[] = "_platforma_zakladPisma";
    constexpr char vlastnostPouziteho[] = "_platforma_pouzitePismo";

    enum class Povel { Zadny, Vetsi, Mensi, Vychozi };

    Povel povelKlavesy(const QKeyEvent& klavesa)
    {
        const Qt::KeyboardModifiers modifikatory = klavesa.modifiers();
        // Shift is let through: on many layouts + and 0 are shifted keys.
        if (!(modifikatory & Qt::ControlModifier) || (modifikatory & (Qt::AltModifier | Qt::MetaModifier)))
            return Povel::Zadny;
        switch (klavesa.key()) {
        case Qt::Key_Plus:
        case Qt::Key_Equal:
            return Povel::Vetsi;
        case Qt::Key_Minus:
            return Povel::Mensi;
        case Qt::Key_0:
            return Povel::Vychozi;
        default:
            return Povel::Zadny;
        }
    }

    QFont zvetsene(QFont pismo, int procent)
    {
        if (pismo.pixelSize() > 0)
            pismo.setPixelSize(std::max(1, int(std::lround(pismo.pixelSize() * procent / 100.0))));
        else if (pismo.pointSizeF() > 0)
            pismo.setPointSizeF(pismo.pointSizeF() * procent / 100.0);
        return pismo;
    }

    bool stejnaVelikost(const QFont& a, const QFont& b)
    {
        return a.pixelSize() == b.pixelSize() && a.pointSizeF() == b.pointSizeF();
    }

    class Priblizovac : public QObject {
    public:
        static Priblizovac& jediny()
        {
            static auto* priblizovac = new Priblizovac(QCoreApplication::instance());
            return *priblizovac;
        }

        void pridej(QWidget& okno)
        {
            if (m_okna.contains(&okno))
                return;
            m_okna.insert(&okno, Stav {});
            connect(&okno, &QObject::destroyed, this, [this, okno = &okno] { m_okna.remove(okno); });
        }

        int procent(const QWidget& okno) const
        {
            const auto stav = m_okna.constFind(&okno);
            return stav == m_okna.cend() ? 100 : stav->procent;
        }

        void nastav(QWidget& okno, int procent)
        {
            const auto stav = m_okna.find(&okno);
            if (stav == m_okna.end())
                return;
            stav->procent = procent;
            const QScopedValueRollback<bool> nastavuji(m_nastavuji, true);
            // The window first: the controls without a font of their own
            // take its font as it changes.
            uprav(okno, okno, stav->procent);
            for (QWidget* ovladac : okno.findChildren<QWidget*>())
                uprav(*ovladac, okno, stav->procent);
        }

    protected:
        bool eventFilter(QObject* objekt, QEvent* udalost) override
        {
            switch (udalost->type()) {
            case QEvent::ShortcutOverride:
            case QEvent::KeyPress:
                return klavesa(objekt, static_cast<QKeyEvent*>(udalost));
            case QEvent::Show:
                if (!udalost->spontaneous() && objekt->isWidgetType())
                    otevreno(*static_cast<QWidget*>(objekt));
                break;
            case QEvent::FontChange:
            case QEvent::ParentChange:
                if (!m_nastavuji && objekt->isWidgetType())
                    zmenaPisma(*static_cast<QWidget*>(objekt));
                break;
            default:
                break;
            }
            return false;
        }

    private:
        struct Stav {
            int procent = 100;
            // The projector setting at the window's last opening.
            std::optional<bool> projektor;
        };

        explicit Priblizovac(QObject* rodic)
            : QObject(rodic)
        {
            // On the application, so that the keys are seen whichever
            // control has the focus, and fonts of controls that come later.
            QCoreApplication::instance()->installEventFilter(this);
        }

        QWidget* oknoOvladace(QWidget& ovladac) const
        {
            QWidget* okno = ovladac.window();
            return m_okna.contains(okno) ? okno : nullptr;
        }

        bool klavesa(QObject* objekt, QKeyEvent* udalost)
        {
            if (!objekt->isWidgetType())
                return false;
            QWidget* okno = oknoOvladace(*static_cast<QWidget*>(objekt));
            if (!okno)
                return false;
            const Povel povel = povelKlavesy(*udalost);
            if (povel == Povel::Zadny)
                return false;
            // The zoom takes the keys before any shortcut or control could.
            udalost->accept();
            if (udalost->type() == QEvent::ShortcutOverride)
                return true;
            const int ted = procent(*okno);
            int nove = ted;
            if (povel == Povel::Vetsi) {
                const auto vetsi = std::upper_bound(stupnePriblizeni.begin(), stupnePriblizeni.end(), ted);
                nove = vetsi == stupnePriblizeni.end() ? ted : *vetsi;
            } else if (povel == Povel::Mensi) {
                const auto mensi = std::lower_bound(stupnePriblizeni.begin(), stupnePriblizeni.end(), ted);
                nove = mensi == stupnePriblizeni.begin() ? ted : *(mensi - 1);
            } else {
                nove = priblizeniPriOtevreni();
            }
            if (nove != ted) {
                nastav(*okno, nove);
                dejMistoRozvrzeni(*okno);
            }
            return true;
        }

        void otevreno(QWidget& okno)
        {
            const auto stav = m_okna.find(&okno);
            if (stav == m_okna.end())
                return;
            const bool projektor = NastaveniProjektoru::programu().zapnuto();
            if (stav->projektor == projektor)
                return;
            stav->projektor = projektor;
            nastav(okno, priblizeniPriOtevreni());
        }

        void zmenaPisma(QWidget& ovladac)
        {
            QWidget* okno = oknoOvladace(ovladac);
            if (!okno)
                return;
            const QScopedValueRollback<bool> nastavuji(m_nastavuji, true);
            const int procento = procent(*okno);
            uprav(ovladac, *okno, procento);
            // Moved in with its own controls.
            for (QWidget* vnoreny : ovladac.findChildren<QWidget*>())
                uprav(*vnoreny, *okno, procento);
        }

        // Gives the control its base font scaled, the base taken first.
        // Controls come after their parents, so a parent's font is already
        // the zoomed one.
        static void uprav(QWidget& ovladac, const QWidget& okno, int procent)
        {
            if (&ovladac != &okno && (ovladac.isWindow() || !ovladac.testAttribute(Qt::WA_SetFont)))
                return; // it takes its parent's font, or it is a window of its own
            // A font of its own that leaves the size to its parent (only bold,
            // say) shows the parent's size, and grows with the parent; scaled
            // here as well, it would grow twice. Qt does not tell which sizes
            // were set, so a font of the very size its parent has now counts
            // as one of them.
            const QWidget* rodic = ovladac.parentWidget();
            const bool velikostRodice
                = &ovladac != &okno && rodic && stejnaVelikost(ovladac.font(), rodic->font());
            const QVariant ulozeny = ovladac.property(vlastnostZakladu);
            QFont zaklad = ovladac.font();
            if (ulozeny.isValid()) {
                const QFont dosavadni = ovladac.property(vlastnostPouziteho).value<QFont>();
                if (ovladac.font() == dosavadni) {
                    zaklad = ulozeny.value<QFont>();
                } else if (stejnaVelikost(ovladac.font(), dosavadni)) {
                    // Something else of the font changed (a parent's font it
                    // inherits a part of, say), not its size.
                    const QFont stary = ulozeny.value<QFont>();
                    if (stary.pixelSize() > 0)
                        zaklad.setPixelSize(stary.pixelSize());
                    else
                        zaklad.setPointSizeF(stary.pointSizeF());
                } else if (velikostRodice) {
                    ovladac.setProperty(vlastnostZakladu, QVariant());
                    ovladac.setProperty(vlastnostPouziteho, QVariant());
                    return;
                }
                // Otherwise the program set a font of a new size: the new base.
            } else if (velikostRodice) {
                return;
            }
            ovladac.setProperty(vlastnostZakladu, zaklad);
            const QFont nove = zvetsene(zaklad, procent);
            if (ovladac.font() != nove)
                ovladac.setFont(nove);
            ovladac.setProperty(vlastnostPouziteho, ovladac.font());
        }

        QHash<const QWidget*, Stav> m_okna;
        bool m_nastavuji = false;
    };

} // namespace

// The projector enlarges the whole program (zvetseni.h), these windows with
// it; a zoom of their own on top would enlarge them twice.
int priblizeniPriOtevreni() { return 100; }

void povolPriblizeni(QWidget& okno) { Priblizovac::jediny().pridej(okno); }

int priblizeni(const QWidget& okno) { return Priblizovac::jediny().procent(okno); }

} // namespace platforma
