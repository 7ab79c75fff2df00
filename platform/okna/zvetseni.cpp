// SPDX-License-Identifier: MIT
#include "zvetseni.h"

#include "nastaveniprojektoru.h"
#include "obrazovka.h"

#include <QWidget>
#include <QtGlobal>
#include <array>
#include <cmath>
#include <utility>

namespace platforma {

namespace {

    // The factor this run is drawn at, in percent; a function-local static, so it exists on first
    // use and stays 100 until pripravZvetseni or a test sets it.
    int& procentBehu()
    {
        static int procent = 100;
        return procent;
    }

    // The variables as the program found them, to hand on to what it starts.
    struct Promenna {
        const char* jmeno;
        QByteArray hodnota;
        bool dana = false;
    };

    // The two variables pripravZvetseni overwrites, recorded just before it does, so
    // obnovPromenneProstredi can put them back.
    std::array<Promenna, 2>& puvodni()
    {
        static std::array<Promenna, 2> promenne = { Promenna { "QT_SCALE_FACTOR", {}, false },
            Promenna { "QT_SCALE_FACTOR_ROUNDING_POLICY", {}, false } };
        return promenne;
    }

    // Set only once pripravZvetseni has recorded and overwritten the variables;
    // obnovPromenneProstredi restores nothing while it is false.
    bool& zmeneno()
    {
        static bool zmenene = false;
        return zmenene;
    }

} // namespace

void pripravZvetseni(const QString& program)
{
    NastaveniProjektoru& nastaveni = NastaveniProjektoru::programu();
    nastaveni.nacti(NastaveniProjektoru::souborPro(program));
    const int procent = nastaveni.zvetseni();
    procentBehu() = procent;
    // At 100 % the environment is left alone and nothing is recorded, so a later
    // obnovPromenneProstredi does nothing.
    if (procent == 100)
        return;
    bool dany = false;
    const double uzivatele = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&dany);
    // A setting of 150 with the user's QT_SCALE_FACTOR at 2 gives 1.5 × 2 = 3; an unset,
    // unparsable or non-positive value counts as 1, giving 1.5.
    const double faktor = procent / 100.0 * (dany && uzivatele > 0 ? uzivatele : 1.0);
    for (Promenna& promenna : puvodni()) {
        // `dana` keeps an unset variable apart from one set to an empty value, so the restore can
        // unset it instead of setting it empty.
        promenna.dana = qEnvironmentVariableIsSet(promenna.jmeno);
        promenna.hodnota = qgetenv(promenna.jmeno);
    }
    zmeneno() = true;
    qputenv("QT_SCALE_FACTOR", QByteArray::number(faktor, 'g', 6));
    // 1,25 and 1,75 as they are, not rounded to whole device pixels.
    qputenv("QT_SCALE_FACTOR_ROUNDING_POLICY", "PassThrough");
}

void obnovPromenneProstredi()
{
    // std::exchange clears the flag as it reads it, so a second call restores nothing.
    if (!std::exchange(zmeneno(), false))
        return;
    for (const Promenna& promenna : puvodni()) {
        if (promenna.dana)
            qputenv(promenna.jmeno, promenna.hodnota);
        else
            qunsetenv(promenna.jmeno);
    }
}

int zvetseniBehu() { return procentBehu(); }

void nastavZvetseniBehu(int procent) { procentBehu() = procent; }

int zvetseniProPlochu(const QSize& ram, const QSize& plocha)
{
    // Keeps the last step, in stupneZvetseni's order, at which both sides fit, and front() when
    // none fits. A window of 800 × 600 on 1280 × 1024 fits at a step of 150 (1200 × 900) but not
    // at 175 (1400 wide).
    int vhodne = stupneZvetseni.front();
    for (const int procent : stupneZvetseni) {
        if (std::lround(ram.width() * procent / 100.0) <= plocha.width()
            && std::lround(ram.height() * procent / 100.0) <= plocha.height())
            vhodne = procent;
    }
    return vhodne;
}

void zmerObrazovku(const QWidget& okno)
{
    const QRect ram = okno.frameGeometry();
    const std::optional<QRect> plocha = dostupnaPlocha(ram);
    // Without a work area for the window's frame, nothing is measured or saved.
    if (!plocha)
        return;
    // The area in the screen's pixels: Qt gives it in this run's logical ones.
    const QSize pixely(int(std::lround(plocha->width() * zvetseniBehu() / 100.0)),
        int(std::lround(plocha->height() * zvetseniBehu() / 100.0)));
    NastaveniProjektoru::programu().zmerObrazovku(zvetseniProPlochu(ram.size(), pixely));
}

} // namespace platforma
