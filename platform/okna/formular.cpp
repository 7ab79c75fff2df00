// SPDX-License-Identifier: MIT
#include "formular.h"

#include "aplikace.h"
#include "chyba.h"
#include "ciselnepole.h"
#include "obrazovka.h"
#include "ovladace.h"
#include "paleta.h"
#include "pisma.h"
#include "vestavene.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPalette>
#include <QTimer>
#include <utility>

namespace platforma {

namespace {

    std::function<void(Formular&)>& modalniZasah()
    {
        static std::function<void(Formular&)> zasah;
        return zasah;
    }

    Qt::WindowFlags priznakyOkraje(Okraj okraj)
    {
        Qt::WindowFlags priznaky = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
            | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        switch (okraj) {
        case Okraj::PevnyJednoduchy:
            priznaky |= Qt::WindowMinimizeButtonHint;
            break;
        case Okraj::Promenlivy:
            priznaky |= Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint;
            break;
        case Okraj::JenZaviraci:
            priznaky |= Qt::Dialog;
            break;
        }
        return priznaky;
    }

} // namespace

Formular::Formular(const QString& titulek, Okraj okraj)
    : QWidget(nullptr, priznakyOkraje(okraj))
    , m_okraj(okraj)
    , m_klient(new QWidget(this))
{
    setWindowTitle(titulek);
    setAttribute(Qt::WA_QuitOnClose, false);
    setAutoFillBackground(true);
    setFont(vychoziPismo());
    // Every role set here, so the controls take these colours and not the
    // desktop theme's, whatever palette the application was given.
    setPalette(klasickaPaleta());
    nastavBarvu(klasickaPaleta().color(QPalette::Button));
    m_klient->move(0, 0);
}

int Formular::okrajPx() const
{
    return m_okraj == Okraj::Promenlivy ? RamecekOkna::promenlivyOkraj : RamecekOkna::pevnyOkraj;
}

int Formular::vyskaMenu() const { return m_menu ? RamecekOkna::menu : 0; }

void Formular::nastavRam(int levo, int nahore, int vnejsiSirka, int vnejsiVyska)
{
    nastavVnejsiVelikost(vnejsiSirka, vnejsiVyska);
    m_odkud = QPoint(levo, nahore);
    m_umisteni = m_odkud;
    move(m_odkud);
}

void Formular::nastavVnejsiVelikost(int vnejsiSirka, int vnejsiVyska)
{
    const int sirka = vnejsiSirka - 2 * okrajPx();
    const int vyska = vnejsiVyska - 2 * okrajPx() - RamecekOkna::titulek - vyskaMenu();
    nastavKlienta(std::max(sirka, 1), std::max(vyska, 1));
}

void Formular::nastavKlienta(int sirka, int vyska)
{
    m_klientPozadovany = QSize(sirka, vyska);
    const QSize celek(sirka, vyska + vyskaMenu());
    if (m_okraj == Okraj::Promenlivy) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        resize(celek);
    } else {
        setFixedSize(celek);
    }
    prizpusobKlienta();
}

QSize Formular::velikostKlienta() const { return m_klient->size(); }

QSize Formular::vnejsiVelikost() const
{
    const QSize klient = velikostKlienta();
    return QSize(
        klient.width() + 2 * okrajPx(), klient.height() + 2 * okrajPx() + RamecekOkna::titulek + vyskaMenu());
}

QRect Formular::ramNaObrazovce() const
{
    // Once shown, the window system's real frame may be larger than the
    // frame model.
    return QRect(pos(), vnejsiVelikost().expandedTo(frameGeometry().size()));
}

QPoint Formular::pocatekKlienta() const
{
    const QPoint model(okrajPx(), RamecekOkna::titulek + okrajPx() + vyskaMenu());
    // geometry() is the window system's client area, below the menu bar's
    // row; before the first showing it has no frame and stands at pos().
    const QPoint skutecny = geometry().topLeft() - pos() + m_klient->pos();
    return QPoint(std::max(model.x(), skutecny.x()), std::max(model.y(), skutecny.y()));
}

void Formular::nastavBarvu(const QColor& barva)
{
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, barva);
    setPalette(paleta);
}

QColor Formular::barva() const { return palette().color(QPalette::Window); }

void Formular::nastavPismo(const QFont& pismo) { setFont(pismo); }

QMenuBar* Formular::menu()
{
    if (!m_menu) {
        m_menu = new QMenuBar(this);
        m_menu->setNativeMenuBar(false);
        m_menu->setFont(QApplication::font("QMenuBar"));
        // The ordinary menu colours, not the window's own background colour.
        m_menu->setPalette(klasickaPaleta());
        if (m_klientPozadovany.isValid())
            nastavKlienta(m_klientPozadovany.width(), m_klientPozadovany.height());
        else
            prizpusobKlienta();
    }
    return m_menu;
}

void Formular::prizpusobKlienta()
{
    if (m_menu)
        m_menu->setGeometry(0, 0, width(), RamecekOkna::menu);
    m_klient->setGeometry(0, vyskaMenu(), width(), std::max(height() - vyskaMenu(), 0));
}

void Formular::resizeEvent(QResizeEvent* udalost)
{
    QWidget::resizeEvent(udalost);
    prizpusobKlienta();
}

void Formular::showEvent(QShowEvent* udalost)
{
    QWidget::showEvent(udalost);
    if (!m_poZobrazeni.empty())
        QTimer::singleShot(0, this, &Formular::spustUkolyPoZobrazeni);
}

void Formular::poPrvnimZobrazeni(std::function<void()> ukol)
{
    m_poZobrazeni.push_back(std::move(ukol));
    if (isVisible() && m_poZobrazeni.size() == 1)
        QTimer::singleShot(0, this, &Formular::spustUkolyPoZobrazeni);
}

void Formular::nastavIkonu(const QStringList& male, const QStringList& velke)
{
    setWindowIcon(vestavenaIkona(male));
    poPrvnimZobrazeni([this, vsechny = male + velke] { setWindowIcon(vestavenaIkona(vsechny)); });
}

void Formular::spustUkolyPoZobrazeni()
{
    // Taken out first: a task may queue another one.
    const std::vector<std::function<void()>> ukoly = std::exchange(m_poZobrazeni, {});
    for (const std::function<void()>& ukol : ukoly)
        ukol();
}

void Formular::nastavPoradi(std::initializer_list<QWidget*> ovladace)
{
    QWidget* predchozi = nullptr;
    for (QWidget* ovladac : ovladace) {
        if (!m_prvniVPoradi)
            m_prvniVPoradi = ovladac;
        if (predchozi)
            QWidget::setTabOrder(predchozi, ovladac);
        predchozi = ovladac;
    }
}

void Formular::nastavPotvrzeni(QAbstractButton* tlacitko) { m_potvrzeni = tlacitko; }

void Formular::nastavZavreniEscem() { m_zavritEscem = true; }

void Formular::keyPressEvent(QKeyEvent* udalost)
{
    if (m_zavritEscem && udalost->key() == Qt::Key_Escape && udalost->modifiers() == Qt::NoModifier) {
        Close();
        return;
    }
    const bool enter = udalost->key() == Qt::Key_Return || udalost->key() == Qt::Key_Enter;
    const bool bezZkratky
        = !(udalost->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (enter && bezZkratky && m_potvrzeni && m_potvrzeni->isVisible() && m_potvrzeni->isEnabled()) {
        // click() leaves the focus where it is, so the field would keep a
        // number outside its range.
        opustPoleSFokusem(this);
        m_potvrzeni->click();
        return;
    }
    QWidget::keyPressEvent(udalost);
}

void Formular::zaostriPrvni()
{
    if (!m_prvniVPoradi || !m_prvniVPoradi->isEnabled())
        return;
    m_prvniVPoradi->setFocus(Qt::TabFocusReason);
    // As a dialog on Windows starts: the number in the first field is
    // selected, so what is typed replaces it. The field's own selection on
    // taking the focus does not cover this, as a window opened again finds
    // the field already holding the window's focus.
    if (auto* pole = qobject_cast<CiselnePole*>(m_prvniVPoradi))
        pole->selectAll();
}

void Formular::umistiNaObrazovku()
{
    // A window without a laid-out position is placed by the window system.
    if (!testAttribute(Qt::WA_Moved))
        return;
    // A window still standing where it was last placed is placed again from
    // where that placement started, so that it returns there on a larger
    // screen; into the same area that gives the same place. A window moved
    // since, by the user or by the program, starts from where it stands. A
    // program may also put a window back exactly where it was last placed,
    // which cannot be told from no move at all: starting from the last start,
    // not from the layout, gives it that very place too, where the layout's
    // place would come back at every second showing.
    if (pos() != m_umisteni)
        m_odkud = pos();
    const QRect ram(m_odkud, ramNaObrazovce().size());
    const std::optional<QRect> plocha = dostupnaPlocha(ram);
    m_umisteni = plocha ? umistiDoPlochy(ram, *plocha) : m_odkud;
    move(m_umisteni);
}

void Formular::Show()
{
    umistiNaObrazovku();
    // Not show(): that asks the platform for its default window state, which
    // in a browser (Qt for WebAssembly) is full screen for every window but
    // a dialog, without a title bar, covering the page. Everywhere else the
    // default is the normal state, which setVisible keeps.
    setVisible(true);
    // Shown, with the window system's real frame.
    ukazNaPlose(ramNaObrazovce());
    // The headless platform of the tests cannot raise windows and says so
    // on every call.
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        raise();
    activateWindow();
    zaostriPrvni();
}

void Formular::Hide() { hide(); }

void Formular::ShowModal()
{
    if (m_modalni) {
        throw Chyba(QStringLiteral("Okno „%1“ je už zobrazeno modálně a nelze je modálně zobrazit znovu.")
                        .arg(windowTitle()));
    }
    m_modalni = true;
    m_zavritModal = false;
    // The modality may only change while the window is hidden.
    hide();
    setWindowModality(Qt::ApplicationModal);
    Show();

    struct Ukonceni {
        Formular& okno;
        ~Ukonceni()
        {
            okno.m_smycka = nullptr;
            okno.hide();
            okno.setWindowModality(Qt::NonModal);
            okno.m_modalni = false;
            okno.m_zavritModal = false;
        }
    } ukonceni { *this };

    if (modalniZasah())
        modalniZasah()(*this);
    if (!m_zavritModal) {
        QEventLoop smycka;
        m_smycka = &smycka;
        smycka.exec(QEventLoop::DialogExec);
    }
}

void Formular::Close()
{
    chranene([this] { FormClose(); });
    if (m_modalni) {
        m_zavritModal = true;
        if (m_smycka)
            m_smycka->exit(0);
        return;
    }
    hide();
    if (Aplikace::hlavniFormular() == this)
        Aplikace::ukonci();
}

void Formular::closeEvent(QCloseEvent* udalost)
{
    // The window system's close box: the same as Close(). The window is
    // never destroyed, so the event itself is refused.
    udalost->ignore();
    Close();
}

void Formular::nastavModalniZasah(std::function<void(Formular&)> zasah) { modalniZasah() = std::move(zasah); }

} // namespace platforma
