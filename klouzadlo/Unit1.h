// SPDX-License-Identifier: MIT
#pragma once
// The simulator's main window: the plane's parameters with their +/- buttons,
// the derived values, the drawing area with the block and its forces, and the
// slide animation driven by Timer1 (one step per tick) and Timer2 (the crash).
//
// The plane's angle, coefficient and time step, with the forces and the
// acceleration that follow from them, belong to the plane (klouzadlo::Rovina),
// which the window owns and changes by its buttons; the window writes the
// labels from it and hands it to the worked solution, and the slide reads
// the time step and the acceleration from it at every step. The window keeps
// the slide's own state (v, s, t, poloha, the drawn plane). The numbers come
// from rovina.h, pohyb.h and scena.h; this unit writes the labels and draws.
// Everything runs on the user-interface thread: Timer1 is off while a step
// runs, so steps never overlap each other or a button handler.

#include "formular.h"
#include "oknokotevreni.h"
#include "prubeh.h"
#include "rovina.h"
#include "scena.h"

#include <QRect>

class QAction;
class QMenu;
class TForm2;
class TForm3;
class TForm4;

namespace platforma {
class Casovac;
class Obrazek;
class Platno;
class Popisek;
class Tlacitko;
} // namespace platforma

class TForm1 : public platforma::Formular {
    Q_OBJECT

public:
    // The windows it opens, handed to it by whoever makes the windows; they
    // are made after it.
    struct Okna {
        platforma::OknoKOtevreni<TForm2>& casovyKrok; // "Nastavení dt"
        platforma::OknoKOtevreni<TForm3>& graf; // "Graf pohybu"
        platforma::OknoKOtevreni<TForm4>& vypocet; // "Výpočet"
    };

    explicit TForm1(const Okna& okna);

    // The captions and the value labels.
    platforma::Popisek* Label3 = nullptr;
    platforma::Popisek* stupne = nullptr;
    platforma::Popisek* Label5 = nullptr;
    platforma::Popisek* Label4 = nullptr;
    platforma::Popisek* soucinitel = nullptr;
    platforma::Popisek* Label6 = nullptr;
    platforma::Popisek* tangens = nullptr;
    platforma::Popisek* Label1 = nullptr;
    platforma::Popisek* sila1 = nullptr;
    platforma::Popisek* Label2 = nullptr;
    platforma::Popisek* treci_sila = nullptr;
    platforma::Popisek* Label8 = nullptr;
    platforma::Popisek* zrychleni = nullptr;
    // Eight labels of the layout that are never shown.
    platforma::Popisek* Label7 = nullptr;
    platforma::Popisek* Label9 = nullptr;
    platforma::Popisek* Label10 = nullptr;
    platforma::Popisek* Label11 = nullptr;
    platforma::Popisek* Label12 = nullptr;
    platforma::Popisek* Label13 = nullptr;
    platforma::Popisek* y = nullptr;
    platforma::Popisek* Label15 = nullptr;

    platforma::Tlacitko* Button1 = nullptr; // angle +
    platforma::Tlacitko* Button3 = nullptr; // angle -
    platforma::Tlacitko* Button2 = nullptr; // coefficient +
    platforma::Tlacitko* Button4 = nullptr; // coefficient -
    platforma::Tlacitko* Button5 = nullptr; // Start

    platforma::Obrazek* Image1 = nullptr; // 500 x 500 drawing area

    QMenu* Aplikace1 = nullptr;
    QAction* Konec1 = nullptr;
    QMenu* Monosti1 = nullptr;
    QAction* Nastavendt1 = nullptr;
    QAction* Grafpohybu1 = nullptr; // the graph window (TForm3)
    QAction* Vpoet1 = nullptr; // the worked solution (TForm4)
    // Checked: the whole simulator is drawn at the projector's factor from
    // its next start (NastaveniProjektoru), kept between runs.
    QAction* Proprojektor1 = nullptr;
    // The submenu of the projector's factor.
    QAction* Zvetseni1 = nullptr;

    platforma::Casovac* Timer1 = nullptr; // slide steps; interval set before each use
    platforma::Casovac* Timer2 = nullptr; // crash effect, 500 ms

    void FormCreate();
    void Button1Click();
    void Button3Click();
    void Button2Click();
    void Button4Click();
    void Button5Click();
    void Timer1Timer();
    void Timer2Timer();
    void Nastavendt1Click();
    void Konec1Click();
    void Grafpohybu1Click();
    void Vpoet1Click();
    void Proprojektor1Click();

    // sin x / cos x, x in radians.
    double tan(double x) const;
    // The block with its lower end p px up the slope, and its force vectors;
    // smaz draws the very same figures in white.
    void vykresli(int p, double uhel);
    void smaz(int p, double uhel);
    // Start: whitens the area, draws the block at 200 px and the plane, and
    // either starts Timer1 with the interval krok (ms) or reports that the
    // block stays. The angle given is the slide's: every step draws with it.
    void Rovina(int krok, double uhel, double soucinitelTreni);
    // One step of the slide, at the angle Rovina was given.
    void Posun();

    // The time step in ms, set by the time-step dialog; it applies from the
    // next step on.
    void nastavDt(int ms);

    // Read-only views of the model, for the tests and the benchmark.
    int casovyKrok() const { return rovina.dt(); }
    int ujetoPx() const { return poloha; }
    double casMs() const { return t; }
    double zrychleniBloku() const { return rovina.a(); }

    // The slide's course since the last Start: a row per drawn step with the
    // step's own t, s and v, so that the graph window and the picture agree.
    // It says itself when it changes (PrubehPohybu::zmenen).
    const klouzadlo::PrubehPohybu& prubehPohybu() const { return prubeh; }
    // The plane: the angle, the coefficient and the time step with what
    // follows from them; it says when it changes (Rovina::zmenena).
    const klouzadlo::Rovina& parametryRoviny() const { return rovina; }

private:
    enum class Barvy { Kreslit, Mazat };
    void kresliBlok(int p, double uhel, Barvy barvy);
    void vymazCas();
    void napisCas();
    void kresliBlokNaZemi(const QColor& barva);
    void povolTlacitka(bool povolit);
    // The refresh after a +/- button; the coefficient "-" skips tan alfa.
    void obnov(bool sTangentou);
    // The drawing surface; like the original image control, it gets its
    // white 500 x 500 bitmap on first use, so nothing shows before Start.
    platforma::Platno& platno();

    // The plane: alfaStupne, alfa, f, dt, Fg, Fn, F1, Ft and a.
    klouzadlo::Rovina rovina;
    // The slide since the last Start.
    double v = 0.0; // m/s
    // rad: the angle Rovina was given, which every step of its slide draws
    // with (Start gives the plane's).
    double uhelSkluzu = 0.0;
    double s = 0.0; // m slid since Start
    double t = 0.0; // ms since Start
    int zakladna = 0; // px: y of the base line and length of the slope
    int poloha = 0; // px slid
    int vyska = 0; // px, height of the drawn plane
    int sirka = 0; // px, width of the drawn plane

    // The box of the time text last written, whitened before the next one so
    // that a shorter text leaves nothing of the longer one behind.
    QRect ramecekCasu;

    klouzadlo::PrubehPohybu prubeh;
    klouzadlo::PosledniScena posledniScena;

    Okna m_okna;
};

extern TForm1* Form1;
