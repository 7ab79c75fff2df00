// SPDX-License-Identifier: MIT
// Screenshots of the game for the README, from its real windows:
//   snimky_hry <output folder>
// writes serpentik-zatacka.png (the main window in a curve, with the speed
// dialog), serpentik-tabule.png (a results board with a crash),
// serpentik-top10.png (the hall of fame after the race) and
// serpentik-vypocet.png (the worked solution of the board's curve),
// serpentik-prubeh.png (the race log opened from the final board) and
// serpentik-zadane.png (the given curves' window with a few lines typed,
// cancelled, after the race);
//   snimky_hry --projektor <output folder>
// drives the same race with "Pro projektor" on, the whole game drawn at
// 150 %, and writes serpentik-tabule-projektor.png (the same board).
//
// Four players drive a three-curve race in a temporary working directory
// holding the shipped pictures and hall of fame. The curves are fixed through
// the random source; every dialog is answered through the modal test seam,
// so the race runs without a user and without waiting.

#include "Unit1.h"
#include "Unit10.h"
#include "Unit14.h"
#include "Unit15.h"
#include "Unit16.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit5.h"
#include "Unit6.h"
#include "Unit7.h"
#include "aplikace.h"
#include "chyba.h"
#include "ciselnepole.h"
#include "nahoda.h"
#include "nastaveniprojektoru.h"
#include "okna.h"
#include "ovladace.h"
#include "rychlosti.h"
#include "snimek.h"
#include "zatacka.h"
#include "zvetseni.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <deque>
#include <utility>
#include <vector>

namespace {

struct Krivka {
    int r; // m
    int stupne; // bank angle, degrees (not negative here: no friction redraws)
    int k; // friction coefficient, hundredths
    // Speed of each player as a share of the highest safe speed; above 1
    // crashes.
    QHash<QString, double> podily;
};

const QStringList hraci
    = { QStringLiteral("Anna"), QStringLiteral("Bára"), QStringLiteral("Cyril"), QStringLiteral("David") };

const std::vector<Krivka> zavod = {
    { 150, 10, 55,
        { { QStringLiteral("Anna"), 0.95 }, { QStringLiteral("Bára"), 0.90 },
            { QStringLiteral("Cyril"), 0.80 }, { QStringLiteral("David"), 0.86 } } },
    { 260, 20, 32,
        { { QStringLiteral("Anna"), 0.90 }, { QStringLiteral("Bára"), 0.97 },
            { QStringLiteral("Cyril"), 0.85 }, { QStringLiteral("David"), 1.08 } } },
    { 240, 5, 12,
        { { QStringLiteral("Anna"), 0.96 }, { QStringLiteral("Bára"), 0.88 },
            { QStringLiteral("Cyril"), 0.92 } } },
};

// The curve whose main window and board the README shows (0-based).
constexpr std::size_t ukazovanaZatacka = 1;

class Natacec {
public:
    Natacec(QString vystup, bool projektor)
        : m_vystup(std::move(vystup))
        , m_projektor(projektor)
    {
        for (const Krivka& krivka : zavod) {
            m_tahy[400].push_back(krivka.r - 20);
            m_tahy[56].push_back(krivka.stupne + 10);
            m_tahy[60].push_back(krivka.k - 5);
        }
        m_tahy[15] = { 10, 3 }; // crash messages, should more than one be drawn
        serpentik::nastavZdroj([this](int m) { return tah(m); });
        platforma::Formular::nastavModalniZasah([this](platforma::Formular& okno) { odpovez(okno); });
    }
    ~Natacec()
    {
        platforma::Formular::nastavModalniZasah({});
        serpentik::nastavZdroj({});
    }
    Natacec(const Natacec&) = delete;
    Natacec& operator=(const Natacec&) = delete;

    QStringList chyby;
    QStringList ulozene;

private:
    int tah(int m)
    {
        std::deque<int>& fronta = m_tahy[m];
        if (fronta.empty()) {
            chyby << QStringLiteral("unexpected draw from %1").arg(m);
            return 0;
        }
        const int hodnota = fronta.front();
        fronta.pop_front();
        return hodnota;
    }

    void odpovez(platforma::Formular& okno)
    {
        if (&okno == Form2) {
            Form2->SpinEdit1->nastavHodnotu(int(hraci.size()));
            Form2->Button1->click();
        } else if (&okno == Form3) {
            for (int k = 1; k <= hraci.size(); ++k)
                Form3->jmena[k]->setText(hraci[k - 1]);
            Form3->Button1->click();
        } else if (&okno == Form5) {
            zadejRychlosti();
        } else if (&okno == Form6) {
            if (m_zatacka == ukazovanaZatacka + 1) {
                uloz(snimky::sRamem(*Form6),
                    m_projektor ? QStringLiteral("serpentik-tabule-projektor.png")
                                : QStringLiteral("serpentik-tabule.png"));
                Form6->Button2->click(); // the worked solution, answered below
            }
            if (m_zatacka == zavod.size())
                Form6->Button3->click(); // the race log, answered below
            Form6->Button1->click();
        } else if (&okno == Form14) {
            uloz(snimky::sRamem(*Form14), QStringLiteral("serpentik-vypocet.png"));
            Form14->Button1->click();
        } else if (&okno == Form16) {
            uloz(snimky::sRamem(*Form16), QStringLiteral("serpentik-prubeh.png"));
            Form16->Button3->click();
        } else if (&okno == Form10) {
            uloz(snimky::sRamem(*Form10), QStringLiteral("serpentik-top10.png"));
            Form10->Button1->click();
        } else if (&okno == Form7) {
            okno.Close(); // the close box: no new race
        } else {
            chyby << QStringLiteral("unexpected window \"%1\"").arg(okno.windowTitle());
            okno.Close();
        }
        if (!okno.konciModalni()) {
            chyby << QStringLiteral("window \"%1\" stayed open").arg(okno.windowTitle());
            okno.Close();
        }
    }

    // Every racing player in turn, in standings order, as the dialog asks.
    void zadejRychlosti()
    {
        if (m_zatacka >= zavod.size()) {
            chyby << QStringLiteral("a curve more than planned");
            Form5->Close();
            return;
        }
        const Krivka& krivka = zavod[m_zatacka];
        const serpentik::BezpecneRychlosti meze = serpentik::bezpecneRychlosti(
            krivka.r, krivka.stupne, serpentik::uhelVRadianech(krivka.stupne), krivka.k / 100.0);
        bool prvni = true;
        while (!Form5->konciModalni()) {
            const QString jmeno = Form5->player->text();
            if (!krivka.podily.contains(jmeno)) {
                chyby << QStringLiteral("no speed for \"%1\" in curve %2").arg(jmeno).arg(m_zatacka + 1);
                Form5->Close();
                break;
            }
            Form5->SpinEdit1->nastavHodnotu(rychlost(krivka.podily.value(jmeno), meze));
            if (prvni && m_zatacka == ukazovanaZatacka)
                uloz(snimky::naObrazovce({ Form1, Form5 }), QStringLiteral("serpentik-zatacka.png"));
            prvni = false;
            Form5->OK->click();
        }
        ++m_zatacka;
    }

    // km/h: a share below 1 stays within the safe range, above 1 leaves it.
    static int rychlost(double podil, const serpentik::BezpecneRychlosti& meze)
    {
        if (podil > 1.0)
            return int(std::ceil(podil * meze.vmax));
        return std::max(int(std::floor(podil * meze.vmax)), int(std::ceil(meze.vmin)) + 1);
    }

    // The projector's run writes its board only; the rest is drawn as in
    // the ordinary run, for the race to go the same way.
    void uloz(const QImage& obraz, const QString& nazev)
    {
        if (m_projektor != nazev.endsWith(QStringLiteral("-projektor.png")))
            return;
        if (snimky::uloz(obraz, m_vystup, nazev))
            ulozene << nazev;
        else
            chyby << QStringLiteral("cannot save %1").arg(nazev);
    }

    QString m_vystup;
    bool m_projektor = false;
    QHash<int, std::deque<int>> m_tahy;
    std::size_t m_zatacka = 0;
};

// The game's working directory: the shipped pictures and hall of fame.
bool pripravPracovniAdresar(const QTemporaryDir& adresar)
{
    const QDir data(QStringLiteral(SERPENTIK_DATA));
    const QStringList soubory
        = data.entryList({ QStringLiteral("*.bmp"), QStringLiteral("hs.txt") }, QDir::Files);
    if (soubory.size() != 9)
        return false;
    for (const QString& soubor : soubory) {
        if (!QFile::copy(data.filePath(soubor), adresar.filePath(soubor)))
            return false;
    }
    return QDir::setCurrent(adresar.path());
}

} // namespace

int main(int argc, char* argv[])
{
    snimky::pripravProstredi();
    const bool projektor = snimky::pripravProjektor(argc, argv);
    QApplication aplikace(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: snimky_hry [--projektor] <output folder>\n");
        return 2;
    }
    const QString vystup = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();

    QTemporaryDir pracovni;
    if (!pracovni.isValid() || !pripravPracovniAdresar(pracovni)) {
        std::fprintf(stderr, "cannot prepare the game's working directory from %s\n", SERPENTIK_DATA);
        return 1;
    }

    QStringList hlaseni;
    platforma::Aplikace::pripravProstredi();
    platforma::Aplikace::nastavTitulek(QStringLiteral("Serpentik"));
    platforma::nastavZobrazeniChyb([&hlaseni](const QString& zprava) { hlaseni << zprava; });
    platforma::Aplikace::nastavUkonceni([] {});
    if (projektor) {
        // In memory only: the setting as a start with it on finds it.
        platforma::NastaveniProjektoru::programu().nastav(true);
        platforma::nastavZvetseniBehu(snimky::zvetseniProjektoru);
    }
    vytvorOknaHry();
    Form1->Show();

    QStringList chyby;
    QStringList ulozene;
    {
        Natacec natacec(vystup, projektor);
        Form1->EditaceHr1->trigger();
        Form1->Nov1->trigger();
        chyby = natacec.chyby;
        ulozene = natacec.ulozene;
    }
    // The given curves' window as a teacher fills it; cancelled, so that
    // nothing is applied or written.
    platforma::Formular::nastavModalniZasah([&](platforma::Formular& okno) {
        if (&okno == Form15) {
            Form15->Memo1->setPlainText(QStringLiteral("# Hodina 3.B: od vlásenky k dálnici\n"
                                                       "30 45 0,64\n"
                                                       "120 15 0,3\n"
                                                       "60 -10 0,18\n"
                                                       "250 30 0,12\n"
                                                       "400 0 0,55\n"));
            Form15->Memo1->moveCursor(QTextCursor::End);
            const QString nazev = QStringLiteral("serpentik-zadane.png");
            if (snimky::uloz(snimky::sRamem(*Form15), vystup, nazev))
                ulozene << nazev;
            else
                chyby << QStringLiteral("cannot save %1").arg(nazev);
            Form15->Zrusit->click();
        } else {
            chyby << QStringLiteral("unexpected window \"%1\"").arg(okno.windowTitle());
            okno.Close();
        }
    });
    if (!projektor)
        Form1->Zadanzatky1->trigger();
    platforma::Formular::nastavModalniZasah({});

    for (const QString& zprava : std::as_const(hlaseni))
        chyby << QStringLiteral("error box: ") + zprava;
    const qsizetype obrazku = projektor ? 1 : 6;
    if (ulozene.size() != obrazku)
        chyby << QStringLiteral("saved %1 of %2 pictures").arg(ulozene.size()).arg(obrazku);
    for (const QString& chyba : std::as_const(chyby))
        std::fprintf(stderr, "snimky_hry: %s\n", qPrintable(chyba));
    return chyby.isEmpty() ? 0 : 1;
}
