// SPDX-License-Identifier: MIT
#include "nabidkazvetseni.h"

#include "formular.h"
#include "nastaveniprojektoru.h"
#include "zvetseni.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QPointer>
#include <QWidget>

namespace platforma {

QString textPodleObrazovky() { return QStringLiteral("Podle obrazovky"); }

QString textStupne(int procent) { return QStringLiteral("%1 %").arg(procent); }

QString textPoSpusteni() { return QStringLiteral("Projeví se po novém spuštění programu."); }

// Each factor becomes a checkable item in one action group, with its percent in data() and 0
// standing for "Podle obrazovky"; the item that shows checked is always set by the setting in
// ukaz, not by the click itself.
QAction* pridejNabidkuZvetseni(QMenu* nabidka, QWidget& hlavniOkno)
{
    NastaveniProjektoru& nastaveni = NastaveniProjektoru::programu();
    QMenu* podnabidka = nabidka->addMenu(QStringLiteral("Zvětšení pro projektor"));
    auto* skupina = new QActionGroup(podnabidka);
    const auto polozka = [&](const QString& text, int procent) {
        QAction* nova = podnabidka->addAction(text);
        nova->setCheckable(true);
        nova->setData(procent);
        skupina->addAction(nova);
        return nova;
    };
    // 0 is never one of the steps' data here, so the screen item is told from the steps by its
    // data alone.
    polozka(textPodleObrazovky(), 0);
    for (const int procent : stupneZvetseni)
        polozka(textStupne(procent), procent);
    podnabidka->addSeparator();
    // Disabled, so it only informs; ukaz shows it while the setting's factor differs from
    // zvetseniBehu(), the factor this run was started with.
    QAction* poSpusteni = podnabidka->addAction(textPoSpusteni());
    poSpusteni->setEnabled(false);

    // The handlers live as long as the submenu, so the guarded pointer lets them skip measuring
    // once the main window is gone.
    const QPointer<QWidget> okno(&hlavniOkno);
    const auto ukaz = [&nastaveni, skupina, poSpusteni] {
        for (QAction* stupen : skupina->actions())
            stupen->setChecked(stupen->data().toInt() == nastaveni.zvolene());
        poSpusteni->setVisible(nastaveni.zvetseni() != zvetseniBehu());
    };
    // Run once here, so the checks and the note are right before any change signal arrives.
    ukaz();
    QObject::connect(&nastaveni, &NastaveniProjektoru::zmeneno, podnabidka, ukaz);
    QObject::connect(&nastaveni, &NastaveniProjektoru::zmenenoZvetseni, podnabidka, ukaz);
    QObject::connect(skupina, &QActionGroup::triggered, podnabidka, [&nastaveni, okno](QAction* stupen) {
        const int procent = stupen->data().toInt();
        // The screen is measured before the choice is stored, so a choice of 0 goes with a fresh
        // measurement.
        if (procent == 0 && okno)
            zmerObrazovku(*okno);
        nastaveni.zvol(procent);
    });
    // Turned on, the setting takes the factor of the screen the program is
    // on now.
    QObject::connect(&nastaveni, &NastaveniProjektoru::zmeneno, podnabidka, [okno](bool zapnuto) {
        if (zapnuto && okno)
            zmerObrazovku(*okno);
    });
    // Started on another screen (a projector instead of the laptop's own),
    // the program measures again, for its next start.
    if (auto* formular = qobject_cast<Formular*>(&hlavniOkno)) {
        formular->poPrvnimZobrazeni([&nastaveni, okno] {
            if (okno && nastaveni.zapnuto() && nastaveni.zvolene() == 0)
                zmerObrazovku(*okno);
        });
    }
    // The submenu's own item, for the caller to place or hide.
    return podnabidka->menuAction();
}

} // namespace platforma
