// SPDX-License-Identifier: MIT
#include "aplikace.h"

#include "cestinaqt.h"
#include "chyba.h"
#include "formular.h"
#include "paleta.h"
#include "pisma.h"
#include "styl.h"
#include "zvetseni.h"

#include <QApplication>
#include <QMessageBox>

namespace platforma {

namespace {

    Formular*& hlavni()
    {
        static Formular* formular = nullptr;
        return formular;
    }

    QString& titulekAplikace()
    {
        static QString titulek;
        return titulek;
    }

    std::function<void()>& ukonceniTestu()
    {
        static std::function<void()> ukonceni;
        return ukonceni;
    }

    void ukazOknoChyby(const QString& zprava)
    {
        const QString titulek = titulekAplikace().isEmpty() ? QStringLiteral("Chyba") : titulekAplikace();
        QMessageBox::critical(QApplication::activeWindow(), titulek, zprava);
    }

} // namespace

void Aplikace::pripravProstredi()
{
    obnovPromenneProstredi();
    // Every menu bar of ours stays inside its window, whose layout leaves
    // room for it. Without this, the first menu bar would also ask the
    // session bus whether the desktop shows menus in a bar of its own.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    nainstalujCestinuQt();
    nainstalujNahradyPisem();
    QApplication::setStyle(new Styl);
    // Also for what is not one of the windows: the error box, the menus.
    QApplication::setPalette(klasickaPaleta());
    QApplication::setFont(vychoziPismo());
    QGuiApplication::setQuitOnLastWindowClosed(false);
    nastavOknoChyb(ukazOknoChyby);
}

void Aplikace::nastavTitulek(const QString& titulek)
{
    // Not the display name: Qt would append that to every window's caption.
    titulekAplikace() = titulek;
    QCoreApplication::setApplicationName(titulek);
}

QString Aplikace::titulek() { return titulekAplikace(); }

Formular* Aplikace::hlavniFormular() { return hlavni(); }

void Aplikace::zapomenHlavni() { hlavni() = nullptr; }

void Aplikace::zaregistruj(Formular* formular)
{
    if (!hlavni())
        hlavni() = formular;
}

int Aplikace::spust()
{
    if (hlavni())
        hlavni()->Show();
    return QApplication::exec();
}

void Aplikace::ukonci()
{
    if (ukonceniTestu()) {
        ukonceniTestu()();
        return;
    }
    QCoreApplication::exit(0);
}

void Aplikace::nastavUkonceni(std::function<void()> ukonceni) { ukonceniTestu() = std::move(ukonceni); }

} // namespace platforma
