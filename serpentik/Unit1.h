// SPDX-License-Identifier: MIT
#pragma once
// The main window: the curve being driven and the menu everything starts
// from. It owns the race (serpentik::Zavod) and runs it curve by curve,
// showing each curve and handing the rest to the speed dialog and the board.

#include "formular.h"
#include "oknokotevreni.h"
#include "zadanezatacky.h"
#include "zavod.h"

class QAction;
class QIcon;
class QMenu;
class TForm2;
class TForm4;
class TForm5;
class TForm6;
class TForm10;
class TForm11;
class TForm12;
class TForm13;
class TForm15;
class TForm16;

namespace platforma {
class Obrazek;
class Popisek;
} // namespace platforma

class TForm1 : public platforma::Formular {
public:
    // The windows it opens, handed to it by whoever makes the windows; they
    // may be made after it.
    struct Okna {
        platforma::OknoKOtevreni<TForm2>& pocetHracu;
        platforma::OknoKOtevreni<TForm4>& pocetZatacek;
        platforma::OknoKOtevreni<TForm5>& rychlost;
        platforma::OknoKOtevreni<TForm6>& tabule;
        platforma::OknoKOtevreni<TForm10>& top10;
        platforma::OknoKOtevreni<TForm11>& autori;
        platforma::OknoKOtevreni<TForm12>& napoveda;
        platforma::OknoKOtevreni<TForm13>& pravidla;
        platforma::OknoKOtevreni<TForm15>& zadani;
        platforma::OknoKOtevreni<TForm16>& prubehZavodu;
    };

    explicit TForm1(const Okna& okna);
    ~TForm1() override;

    // Controls, in client coordinates of the 1024 x 678 client area.
    platforma::Obrazek* Image1 = nullptr;
    platforma::Popisek* Label1 = nullptr;
    platforma::Popisek* cisloZ = nullptr;
    platforma::Popisek* Label3 = nullptr;
    platforma::Popisek* polomer = nullptr;
    platforma::Popisek* Label4 = nullptr;
    platforma::Popisek* Labe2 = nullptr;
    platforma::Popisek* soucinitel = nullptr;
    platforma::Obrazek* Pocasi = nullptr;
    platforma::Obrazek* Gumy = nullptr;
    platforma::Popisek* Label2 = nullptr;
    platforma::Popisek* uhelS = nullptr;
    platforma::Popisek* Label6 = nullptr;
    platforma::Obrazek* kruh = nullptr; // 220 x 220 surface, 2 metres per pixel
    platforma::Obrazek* sklon = nullptr; // 150 x 150 surface

    // Menu (MainMenu1).
    QMenu* H1 = nullptr;
    QAction* Nov1 = nullptr;
    // The race log, enabled once a curve of the race has been scored and
    // until the next Start.
    QAction* Prbhzvodu1 = nullptr;
    QMenu* Nastaven1 = nullptr;
    QAction* EditaceHr1 = nullptr;
    QAction* Poetzatek1 = nullptr;
    QAction* Zadanzatky1 = nullptr;
    // Checked: the whole game is drawn at the projector's factor from its
    // next start and the board's maroon averages are written in white
    // (NastaveniProjektoru), kept between runs.
    QAction* Proprojektor1 = nullptr;
    // The submenu of the projector's factor.
    QAction* Zvetseni1 = nullptr;
    QAction* Nejlepvsledky1 = nullptr;
    QMenu* Ohe1 = nullptr;
    QAction* Npovda1 = nullptr;
    QAction* Pravidla1 = nullptr;
    QAction* Autoi1 = nullptr;

    // The race: counts, speeds, results, averages, the current curve and the
    // hall of fame. The dialogs and the board are given it when created.
    serpentik::Zavod zavod;
    // The curves of the teacher's choosing and their file "zatacky.txt",
    // read at the start; handed to their window.
    serpentik::ZadaneZatacky zadaneZatacky;

    void EditaceHr1Click(QObject* Sender);
    void Poetzatek1Click(QObject* Sender);
    // Opens "Zadané zatáčky"; the caption then says whether curves are given.
    void Zadanzatky1Click(QObject* Sender);
    void Proprojektor1Click(QObject* Sender);
    // Draws the bank sketch for an angle in radians on `sklon`.
    void Uhel(double beta);
    // One race; a new race asked for at its end (pozadejNovyZavod) follows
    // once this one's final board has closed.
    void Nov1Click(QObject* Sender);
    void FormCreate(QObject* Sender);
    // Close step: saves the hall of fame.
    void FormClose() override;
    void Nejlepvsledky1Click(QObject* Sender);
    void Prbhzvodu1Click(QObject* Sender);
    void Autoi1Click(QObject* Sender);
    void Npovda1Click(QObject* Sender);
    void Pravidla1Click(QObject* Sender);

    // Whether a race frame (Nov1Click) is running. A new race asked for at
    // the end of one (zavod.pozadejNovyZavod) starts when the finished
    // race's board has closed and its frame has returned; a race is never
    // nested inside a board.
    bool zavodBezi() const { return m_zavodBezi; }

    // The curve step of curve n: the race makes the curve current (drawn or
    // given) and works out its solution; the window shows its number,
    // radius, bank, friction, drawing, sketch and pictures. Throws the
    // layer's error when a picture cannot be loaded.
    serpentik::Zatacka zobrazZatacku(int n);
    // The caption: whether the race drives given curves. For the curves'
    // window, and for curves given another way (a browser page's link).
    void ukazZadaniVTitulku();

private:
    void vytvorOvladace();
    void vytvorMenu();
    void jedenZavod();
    void nakresliKruh(int r);
    void nactiObrazky(int k);
    void zadejRychlosti();
    void obnovPrbhzvodu();

    Okna m_okna;
    bool m_zavodBezi = false;
};

extern TForm1* Form1;
