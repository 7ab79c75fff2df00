#pragma once
// The main window: the curve being driven, the menu everything starts from,
// and the whole race state, which every other window of the game reads and
// writes through Form1.

#include "formular.h"
#include "typy.h"
#include "zatacka.h"

#include <array>
#include <memory>

class QAction;
class QIcon;
class QMenu;

namespace platforma {
class Obrazek;
class Popisek;
} // namespace platforma

namespace serpentik {
struct BezpecneRychlosti;
class SpolecnaSinSlavy;
} // namespace serpentik

class TForm1 : public platforma::Formular {
public:
    TForm1();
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
    platforma::Obrazek* kruh = nullptr;  // 220 x 220 surface, 2 metres per pixel
    platforma::Obrazek* sklon = nullptr; // 150 x 150 surface

    // Menu (MainMenu1).
    QMenu* H1 = nullptr;
    QAction* Nov1 = nullptr;
    QMenu* Nastaven1 = nullptr;
    QAction* EditaceHr1 = nullptr;
    QAction* Poetzatek1 = nullptr;
    QAction* Nejlepvsledky1 = nullptr;
    QMenu* Ohe1 = nullptr;
    QAction* Npovda1 = nullptr;
    QAction* Pravidla1 = nullptr;
    QAction* Autoi1 = nullptr;

    // Race state. Player data lives in slots 1..15 by standings position;
    // slot 0 is never used.
    int aktualniHrac = 0; // position the speed dialog is asking for
    int pocetHracu = 0;   // players still racing, at positions 1..pocetHracu
    int pocetZatacek = 0; // curves per race, 3..30
    bool konecHry = false;
    std::array<double, 26> rychlosti {};   // km/h entered this curve; 0 when not asked
    std::array<double, 26> casyZatacky {}; // curve time, or a crash code above 40000
    std::array<double, 26> celkoveCasy {}; // race total; 50001 once a crash was shown
    // Labels made at run time: groups 0, 1, 2, 3 and 6 on the results board,
    // 4 and 5 on the TOP 10 window; slots 1..15.
    std::array<std::array<platforma::Popisek*, 16>, 7> popisky {};
    double uhelKlopeni = 0.0; // bank angle of the current curve, radians
    serpentik::Zatacka zatacka; // the current curve, for its worked solution
    serpentik::Thlasky hlaskyRychle;
    serpentik::Thlasky hlaskyPomale;
    serpentik::Thlasky hlaskyHracu; // message drawn for the player at each position
    serpentik::Thlasky jmenaHs;     // hall of fame names 1..10, candidates 11..25
    std::array<double, 26> vysledkyHs {};

    void EditaceHr1Click(QObject* Sender);
    void Poetzatek1Click(QObject* Sender);
    // Sorts slots 1..pocetHracu + 10 of `vysledky` ascending with jmenaHs.
    void SeradHs(std::array<double, 26>& vysledky);
    // Orders positions 1..N by `klic` (celkoveCasy); `spolu1` and `spolu2`
    // (casyZatacky, rychlosti), the name boxes, the averages and the crash
    // messages move with it.
    void Serad(std::array<double, 26>& klic, std::array<double, 26>& spolu1, std::array<double, 26>& spolu2);
    // Draws the bank sketch for an angle in radians on `sklon`.
    void Uhel(double beta);
    // One race; a new race asked for at its end (pozadejNovyZavod) follows
    // once this one's final board has closed.
    void Nov1Click(QObject* Sender);
    void FormCreate(QObject* Sender);
    // Close step: saves the hall of fame.
    void FormClose() override;
    void Nejlepvsledky1Click(QObject* Sender);
    void Autoi1Click(QObject* Sender);
    void Npovda1Click(QObject* Sender);
    void Pravidla1Click(QObject* Sender);

    // "Ano" on the same-number-of-curves prompt. The next race starts when
    // the finished race's board has closed and its frame has returned; a race
    // is never nested inside a board. Every race start clears the request, so
    // one made while no race runs has no effect.
    void pozadejNovyZavod();
    bool novyZavodPozadovan() const { return m_novyZavod; }
    // Whether a race frame (Nov1Click) is running.
    bool zavodBezi() const { return m_zavodBezi; }
    // Merges this game's races since its last save into "hs.txt" in the
    // working directory, which other games may share, and takes the merged
    // table as its own; errors are ignored.
    void ulozSinSlavy();

    // The end of a race, from the final board's OK: qualification, merge of
    // the finishers, SeradHs and the save. Returns whether a finisher beat
    // the tenth entry.
    bool zapisDoSineSlavy();

    // The curve step of curve n: draws the curve and shows its number,
    // radius, bank, friction, drawing, sketch and pictures. Throws the
    // layer's error when a picture cannot be loaded.
    serpentik::Zatacka zobrazZatacku(int n);

private:
    void vytvorOvladace();
    void vytvorMenu();
    void jedenZavod();
    void nakresliKruh(int r);
    void nactiObrazky(int k);
    void zadejRychlosti();

    bool m_novyZavod = false;
    bool m_zavodBezi = false;
    std::unique_ptr<serpentik::SpolecnaSinSlavy> m_sinSlavy;
};

extern TForm1* Form1;

// The game's window icon (main window and settings dialogs).
void nastavIkonuHry(platforma::Formular& okno);

// Creates the game's windows in their order, Form1 first (it becomes the
// main window), the worked-solution window last.
void vytvorOknaHry();
