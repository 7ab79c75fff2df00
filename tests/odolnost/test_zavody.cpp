// SPDX-License-Identifier: MIT
// Soak of whole races through the real windows, headless. A random player
// (QRandomGenerator with a fixed seed) answers every modal window: it sets
// 1 to 15 players with their names and 3 to 30 curves, types speeds from 1
// to 360 km/h, sometimes closes the speed dialog early, the settings
// dialogs, the board or TOP 10 with the close box, and answers the
// end-of-race prompts "Ano", "Ne" or with the close box. The game's curve
// draws run on its real generator, reseeded from a clock that the same seed
// drives, so a failing run can be replayed.
//
// After every board the state and the board are checked against each other
// and against what the player typed (by name, as the standings move the
// players between positions): the order of the sort, no NaN or infinity,
// every caption, the header and the speed range; after every race the hall
// of fame and "hs.txt". The number of widgets must stay bounded, as must the
// memory in long runs.
//
//   ODOLNOST_ZAVODU  number of races (default 50; scripts/vytrvalost.sh runs
//                    thousands)
//   ODOLNOST_SEMENO  the seed (default fixed)

#include "Unit10.h"
#include "Unit7.h"
#include "Unit8.h"
#include "Unit9.h"
#include "prostredihry.h"
#include "rychlosti.h"
#include "sinslavy.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QRandomGenerator>
#include <QSet>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

using namespace testhry;

namespace {

constexpr int vychoziPocetZavodu = 50;
constexpr quint32 vychoziSemeno = 20260915;
constexpr double hraniceHavarie = 40000.0;
constexpr double souctemPoHavarii = 50001.0;
constexpr double prumerPoHavarii = 10000.0;
constexpr int nejviceHracu = 15;

// Row labels made at run time: five groups of 15 on the board, two of 10
// on TOP 10, and the 15 name boxes.
constexpr int dynamickychPrvku = 5 * 15 + 2 * 10 + 15;
// Widgets Qt itself may add on the way (a menu's or an edit box's helpers).
constexpr int rezervaPrvku = 20;
// Resident memory may grow this much after the first ten races (kB); a leak
// of a label or a picture per curve passes it within a few thousand races.
constexpr qint64 rustPametiKb = 48 * 1024;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool sAddressSanitizerem = true; // its quarantine holds freed memory
#else
constexpr bool sAddressSanitizerem = false;
#endif

int zProstredi(const char* nazev, int vychozi)
{
    bool ok = false;
    const int hodnota = qEnvironmentVariableIntValue(nazev, &ok);
    return ok && hodnota > 0 ? hodnota : vychozi;
}

qint64 rezidentniPametKb()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> pole = statm.readAll().split(' ');
    return pole.size() > 1 ? pole[1].toLongLong() * 4 : 0;
}

bool konecne(double x) { return std::isfinite(x); }

// The general number format for the values of the board, in the C locale
// the suite runs in: at most 15 significant digits, no trailing zeros.
QString obecne(double x) { return QString::number(x, 'g', 15); }

QString naSetiny(double x) { return obecne(std::nearbyint(x * 100) / 100); }

int pocetDeti(QWidget* rodic, const char* trida)
{
    int pocet = 0;
    for (QObject* dite : rodic->children())
        pocet += dite->inherits(trida) ? 1 : 0;
    return pocet;
}

QStringList hlaskyVSlotech(const serpentik::Thlasky& hlasky)
{
    return QStringList(hlasky.begin() + 1, hlasky.begin() + 16);
}

const QStringList zakladJmen = {
    QStringLiteral("Ema"),
    QStringLiteral("Jiří"),
    QStringLiteral("Šárka"),
    QStringLiteral("Ondřej"),
    QStringLiteral("Žofie"),
    QStringLiteral("Lukáš"),
    QStringLiteral("Pepa Novák"),
    QStringLiteral("Kateřina"),
    QStringLiteral("Dáša"),
    QStringLiteral("Ťuk"),
    QStringLiteral("Ben 日本"),
    QStringLiteral("  mezery  "),
    QStringLiteral("Řehoř"),
    QStringLiteral("Ĺudo"),
    QStringLiteral("Xaver"),
};

// The random player and the checks it makes in the windows it answers.
class NahodnyHrac {
public:
    NahodnyHrac(quint32 semeno, int cilZavodu)
        : m_nahoda(semeno)
        , m_hodiny(semeno ^ 0x5EEDu)
        , m_cil(cilZavodu)
    {
        platforma::Formular::nastavModalniZasah([this](platforma::Formular& okno) { odpovez(okno); });
        // The curve draws reseed from this clock at every curve.
        serpentik::nastavHodiny([this] { return int(m_hodiny.bounded(86400000)); });
    }
    ~NahodnyHrac()
    {
        platforma::Formular::nastavModalniZasah({});
        serpentik::nastavHodiny({});
    }
    NahodnyHrac(const NahodnyHrac&) = delete;
    NahodnyHrac& operator=(const NahodnyHrac&) = delete;

    // Between races: perhaps new settings or a look at TOP 10 from the menu.
    void mezihra()
    {
        if (m_hraciZnovu || sance(0.3))
            Form1->EditaceHr1->trigger();
        m_hraciZnovu = false;
        if (sance(0.3))
            Form1->Poetzatek1->trigger();
        if (sance(0.1))
            Form1->Nejlepvsledky1->trigger();
    }

    int zavodu() const { return m_zavodu; }
    int tabuli() const { return m_tabuli; }
    QStringList vady() const { return m_vady; }

private:
    bool sance(double p) { return m_nahoda.generateDouble() < p; }
    int mezi(int od, int po) { return od + int(m_nahoda.bounded(po - od + 1)); }

    void vada(const QString& popis)
    {
        if (m_vady.size() < 20)
            m_vady << QStringLiteral("race %1, curve %2: %3")
                          .arg(m_zavodu + (m_zatacka > 0 ? 1 : 0))
                          .arg(m_zatacka)
                          .arg(popis);
    }

    void odpovez(platforma::Formular& okno)
    {
        if (&okno == Form2)
            pocetHracu();
        else if (&okno == Form3)
            jmena();
        else if (&okno == Form4)
            pocetZatacek();
        else if (&okno == Form5)
            rychlosti();
        else if (&okno == Form6)
            tabule();
        else if (&okno == Form10)
            top10();
        else if (&okno == Form7)
            vyzva(Form7->Ano, Form7->Ne, true);
        else if (&okno == Form8)
            vyzva(Form8->Button1, Form8->Button2, false);
        else if (&okno == Form9)
            vyzva(Form9->Button1, Form9->Button2, false);
        else
            vada(QStringLiteral("unexpected window \"%1\"").arg(okno.windowTitle()));
        if (!okno.konciModalni()) {
            vada(QStringLiteral("window \"%1\" left open").arg(okno.windowTitle()));
            okno.Close();
        }
    }

    void pocetHracu()
    {
        if (!m_hraciZnovu && sance(0.15)) {
            Form2->close();
            return;
        }
        Form2->SpinEdit1->nastavHodnotu(mezi(1, nejviceHracu));
        Form2->Button1->click(); // opens the names window
    }

    // Distinct names, as the checks follow the players by name; at most one
    // of them empty, some with letters the code page lacks.
    void jmena()
    {
        if (sance(0.15)) {
            Form3->close();
            return;
        }
        const int n = Form2->pocetHracu();
        QSet<QString> pouzita;
        for (int k = 1; k <= n; ++k) {
            QString jmeno = zakladJmen[mezi(0, int(zakladJmen.size()) - 1)];
            if (sance(0.05))
                jmeno = pouzita.contains(QString()) ? QStringLiteral("Bez jména") : QString();
            if (sance(0.03))
                jmeno = QString(mezi(40, 120), QChar(u'ž'));
            while (pouzita.contains(jmeno))
                jmeno += QString::number(k);
            pouzita.insert(jmeno);
            Form3->jmena[k]->setText(jmeno);
        }
        Form3->Button1->click();
    }

    void pocetZatacek()
    {
        if (sance(0.15)) {
            Form4->close();
            return;
        }
        // Mostly short races, so that many of them fit in a run.
        Form4->SpinEdit1->nastavHodnotu(sance(0.6) ? mezi(3, 8) : mezi(3, 30));
        Form4->Button1->click();
    }

    // A speed for the curve shown: mostly inside its safe range, sometimes
    // just outside, sometimes anything from 1 to 360.
    int rychlost()
    {
        const serpentik::BezpecneRychlosti meze = serpentik::bezpecneRychlosti(Form1->polomer->text().toInt(),
            Form1->uhelS->text().toInt(), Form1->zavod.uhelKlopeni(), Form1->soucinitel->text().toDouble());
        const int nejnizsi = std::max(1, int(std::ceil(meze.vmin)));
        const int nejvyssi = std::min(360, int(std::floor(meze.vmax)));
        const double los = m_nahoda.generateDouble();
        if (los < 0.85 && nejnizsi <= nejvyssi)
            return mezi(nejnizsi, nejvyssi);
        if (los < 0.91)
            return std::clamp(nejvyssi + mezi(1, 20), 1, 360);
        if (los < 0.94)
            return std::clamp(nejnizsi - mezi(1, 20), 1, 360);
        return mezi(1, 360);
    }

    void rychlosti()
    {
        ++m_zatacka;
        m_zadane.clear();
        const int n = Form2->pocetHracu();
        for (int i = 1; i <= n; ++i) {
            const bool vycisteno = i <= m_vycisteno;
            if (vycisteno && (Form1->zavod.rychlosti()[i] != 0.0 || Form1->zavod.casyZatacky()[i] != 0.0))
                vada(QStringLiteral("position %1 keeps the previous curve's speed or result").arg(i));
            // A speed left from a board closed with fewer players set counts
            // for whoever is not asked.
            if (!vycisteno && Form1->zavod.rychlosti()[i] != 0.0)
                m_zadane.insert(Form1->zavod.jmeno(i), int(Form1->zavod.rychlosti()[i]));
        }
        // Now and then the dialog is closed early; whoever was not asked
        // keeps the speed 0.
        const int zeptat = sance(0.04) ? mezi(0, Form1->zavod.pocetHracu() - 1) : Form1->zavod.pocetHracu();
        for (int k = 0; k < zeptat && !Form5->konciModalni(); ++k) {
            const QString jmeno = Form5->player->text();
            if (jmeno != Form1->zavod.jmeno(Form1->zavod.aktualniHrac()))
                vada(QStringLiteral("the speed dialog asks \"%1\" for position %2")
                         .arg(jmeno)
                         .arg(Form1->zavod.aktualniHrac()));
            const int v = rychlost();
            m_zadane.insert(jmeno, v);
            Form5->SpinEdit1->nastavHodnotu(v);
            Form5->OK->click();
        }
        if (!Form5->konciModalni())
            Form5->close();
    }

    void novyZavod()
    {
        m_zatacka = 0;
        m_predchoziSoucty.clear();
        m_havarieVZatacce.clear();
    }

    void tabule()
    {
        ++m_tabuli;
        if (m_zatacka == 0)
            vada(QStringLiteral("a board without a curve"));
        kontrolaTabule();
        const bool konecna = Form1->zavod.konecHry();
        std::optional<QList<double>> ocekavanaSinSlavy;
        if (konecna)
            ocekavanaSinSlavy = sinSlavaPoZavodu();
        m_top10Otevreno = false;

        // The close box leaves the board as it is; on the final board it
        // also skips the hall of fame and the prompts, and with them the
        // return of the crashed players to the race: the next race would
        // start with the survivors alone, the others standing with total 0
        // in front of them. A user then sets the players again, and so does
        // this player before the next Start.
        const bool krizkem = sance(0.05);
        const serpentik::Tcisla predtim = Form1->zavod.vysledkyHs();
        // Counted before the OK, whose prompts may start the next race.
        if (konecna)
            ++m_zavodu;
        if (krizkem)
            Form6->close();
        else
            Form6->Button1->click();

        // The board clears the speeds and results of as many positions as
        // players are set when it has closed.
        m_vycisteno = Form2->pocetHracu();

        if (konecna) {
            if (krizkem) {
                if (Form1->zavod.vysledkyHs() != predtim)
                    vada(QStringLiteral("the board's close box changed the hall of fame"));
                m_hraciZnovu = true;
            } else {
                kontrolaSineSlavy(*ocekavanaSinSlavy);
            }
            novyZavod();
        }
    }

    // The values of the hall of fame once the final board's OK has merged
    // the finishers: the ten lowest of the old ten and the finishers'
    // averages.
    QList<double> sinSlavaPoZavodu()
    {
        QList<double> hodnoty(Form1->zavod.vysledkyHs().begin() + 1, Form1->zavod.vysledkyHs().begin() + 11);
        const double desata = hodnoty.last();
        m_ocekavaneTop10 = false;
        for (int j = 1; j <= Form1->zavod.pocetHracu(); ++j) {
            hodnoty << Form1->zavod.prumery()[j];
            m_ocekavaneTop10 = m_ocekavaneTop10 || Form1->zavod.prumery()[j] < desata;
        }
        std::sort(hodnoty.begin(), hodnoty.end());
        return hodnoty.mid(0, 10);
    }

    void kontrolaSineSlavy(const QList<double>& ocekavana)
    {
        const QList<double> skutecna(
            Form1->zavod.vysledkyHs().begin() + 1, Form1->zavod.vysledkyHs().begin() + 11);
        if (skutecna != ocekavana)
            vada(QStringLiteral("the hall of fame after the race is not the ten best of old and new"));
        if (m_top10Otevreno != m_ocekavaneTop10)
            vada(QStringLiteral("TOP 10 %1 although %2")
                     .arg(m_top10Otevreno ? "opened" : "stayed shut",
                         m_ocekavaneTop10 ? "someone qualified" : "nobody qualified"));
        kontrolaTabulkySlavy();
    }

    // Slots 1..10 ascending, finite, below 100000; "hs.txt" holds them.
    void kontrolaTabulkySlavy()
    {
        for (int i = 1; i <= 10; ++i) {
            const double v = Form1->zavod.vysledkyHs()[i];
            if (!konecne(v) || !(v < 100000.0))
                vada(QStringLiteral("hall-of-fame value %1 is %2").arg(i).arg(v));
            if (i > 1 && Form1->zavod.vysledkyHs()[i - 1] > v)
                vada(QStringLiteral("hall of fame not ascending at %1").arg(i));
        }
        serpentik::SinSlavy tabulka;
        tabulka.jmena = Form1->zavod.jmenaHs();
        tabulka.vysledky = Form1->zavod.vysledkyHs();
        if (obsahSouboru(QStringLiteral("hs.txt")) != serpentik::obsahSouboru(tabulka))
            vada(QStringLiteral("\"hs.txt\" does not hold the table"));
    }

    void top10()
    {
        m_top10Otevreno = true;
        for (int i = 1; i <= 10; ++i) {
            if (text(4, i) != Form1->zavod.jmenaHs()[i] || text(5, i) != obecne(Form1->zavod.vysledkyHs()[i]))
                vada(QStringLiteral("TOP 10 row %1 shows \"%2\" \"%3\"").arg(i).arg(text(4, i), text(5, i)));
        }
        kontrolaTabulkySlavy();
        if (sance(0.2))
            Form10->close();
        else
            Form10->Button1->click();
    }

    void vyzva(QAbstractButton* ano, QAbstractButton* ne, bool prvni)
    {
        // Enough races: the chain ends here, with nothing started.
        const bool dost = m_zavodu >= m_cil;
        const double los = m_nahoda.generateDouble();
        if (dost || los < 0.15)
            ano->window()->close();
        else if (los < (prvni ? 0.9 : 0.8))
            ano->click();
        else
            ne->click(); // the first prompt's "Ne" closes the main window
    }

    // The board after curve m_zatacka against the state, and the state
    // against what was typed.
    void kontrolaTabule()
    {
        const serpentik::Zavod& f = Form1->zavod;
        const int n = Form2->pocetHracu();
        const int P = f.pocetHracu();
        const QStringList rychle = hlaskyVSlotech(f.hlaskyRychle());
        const QStringList pomale = hlaskyVSlotech(f.hlaskyPomale());
        bool okMez = false;
        const int maxV = Form6->MaxV->text().toInt(&okMez);
        bool okMin = false;
        const int minV = Form6->MinV->text().toInt(&okMin);
        if (!okMez || !okMin || minV > maxV || minV < 0)
            vada(
                QStringLiteral("speed range \"%1\" .. \"%2\"").arg(Form6->MinV->text(), Form6->MaxV->text()));

        for (int i = 0; i < serpentik::pocetSlotu; ++i) {
            if (!konecne(f.rychlosti()[i]) || !konecne(f.casyZatacky()[i]) || !konecne(f.celkoveCasy()[i])
                || !konecne(f.vysledkyHs()[i]))
                vada(QStringLiteral("a state array holds NaN or infinity in slot %1").arg(i));
        }

        double predchoziKlic = -1.0;
        for (int i = 1; i <= n; ++i) {
            const QString jmeno = Form1->zavod.jmeno(i);
            const double soucet = f.celkoveCasy()[i];
            const double vysledek = f.casyZatacky()[i];
            const double prumer = Form1->zavod.prumery()[i];
            const bool ted = vysledek > hraniceHavarie;
            const bool drive = !ted && soucet == souctemPoHavarii;
            const bool jede = !ted && !drive;
            const double predtim = m_predchoziSoucty.value(jmeno, 0.0);
            const int zadana = m_zadane.value(jmeno, 0);
            const QString kde = QStringLiteral("position %1 (\"%2\")").arg(i).arg(jmeno);

            if (!konecne(prumer))
                vada(kde + QStringLiteral(": average NaN or infinity"));
            if ((i <= P) != jede)
                vada(kde + QStringLiteral(": racers must stand at 1..%1, crashers behind").arg(P));

            // The key the standings were sorted by: a fresh crash still
            // counted its code on top of the total before it.
            const double klic = ted ? predtim + vysledek : soucet;
            if (klic < predchoziKlic)
                vada(kde + QStringLiteral(": sort key %1 after %2").arg(klic).arg(predchoziKlic));
            predchoziKlic = klic;

            if (text(0, i) != jmeno)
                vada(kde + QStringLiteral(": name caption \"%1\"").arg(text(0, i)));
            if (f.rychlosti()[i] != (jede || ted ? zadana : 0))
                vada(kde + QStringLiteral(": speed %1, typed %2").arg(f.rychlosti()[i]).arg(zadana));
            if (text(2, i) != QString::number(qint64(std::nearbyint(f.rychlosti()[i]))))
                vada(kde + QStringLiteral(": speed caption \"%1\"").arg(text(2, i)));

            if (jede) {
                if (soucet != predtim + vysledek || !(vysledek > 0.0) || vysledek > 1800.0)
                    vada(kde
                        + QStringLiteral(": total %1 after %2 with curve time %3")
                              .arg(soucet)
                              .arg(predtim)
                              .arg(vysledek));
                if (zadana < minV || zadana > maxV)
                    vada(kde
                        + QStringLiteral(": timed at %1 km/h outside %2..%3")
                              .arg(zadana)
                              .arg(minV)
                              .arg(maxV));
                if (text(3, i) != naSetiny(vysledek))
                    vada(kde + QStringLiteral(": curve caption \"%1\" for %2").arg(text(3, i)).arg(vysledek));
                if (text(1, i) != naSetiny(soucet))
                    vada(kde + QStringLiteral(": total caption \"%1\" for %2").arg(text(1, i)).arg(soucet));
                if (std::abs(prumer - 0.95 * soucet / m_zatacka) > 0.005 + 1e-9)
                    vada(kde
                        + QStringLiteral(": average %1 for total %2 after %3 curves")
                              .arg(prumer)
                              .arg(soucet)
                              .arg(m_zatacka));
                m_predchoziSoucty.insert(jmeno, soucet);
            } else {
                if (soucet != souctemPoHavarii || prumer != prumerPoHavarii)
                    vada(kde + QStringLiteral(": crashed with total %1, average %2").arg(soucet).arg(prumer));
                const QString hlaska = f.hlaskyHracu()[i];
                if (text(1, i) != hlaska || hlaska.isEmpty())
                    vada(kde
                        + QStringLiteral(": total caption \"%1\", message \"%2\"").arg(text(1, i), hlaska));
                if (!rychle.contains(hlaska) && !pomale.contains(hlaska))
                    vada(kde + QStringLiteral(": \"%1\" is no crash message").arg(hlaska));
            }
            if (ted) {
                m_havarieVZatacce.insert(jmeno, m_zatacka);
                const bool prilisRychle = qint64(std::nearbyint(vysledek)) % 2 == 0;
                const QStringList& seznam = prilisRychle ? rychle : pomale;
                if (text(3, i) != f.hlaskyHracu()[i] || !seznam.contains(f.hlaskyHracu()[i]))
                    vada(kde
                        + QStringLiteral(": curve caption \"%1\" for code %2").arg(text(3, i)).arg(vysledek));
                if (prilisRychle ? zadana <= maxV : zadana >= minV && zadana != 0)
                    vada(kde
                        + QStringLiteral(": crash code %1 at %2 km/h in %3..%4")
                              .arg(vysledek)
                              .arg(zadana)
                              .arg(minV)
                              .arg(maxV));
            }
            if (drive && (text(3, i) != QStringLiteral("0") || !m_havarieVZatacce.contains(jmeno)))
                vada(kde + QStringLiteral(": out of the race, curve caption \"%1\"").arg(text(3, i)));

            const QString ocekavanyPrumer = prumer > 1000 ? QStringLiteral("DNF") : obecne(prumer);
            const QColor barva = prumer < f.vysledkyHs()[1] ? QColor(255, 255, 0)
                : prumer < f.vysledkyHs()[10]               ? QColor(128, 0, 0)
                                                            : QColor(128, 128, 0);
            if (text(6, i) != ocekavanyPrumer || testhry::barva(6, i) != barva)
                vada(kde + QStringLiteral(": average caption \"%1\" for %2").arg(text(6, i)).arg(prumer));
            for (int skupina : { 0, 1, 2, 3, 6 }) {
                if (text(skupina, i).contains(QStringLiteral("nan"), Qt::CaseInsensitive)
                    || text(skupina, i).contains(QStringLiteral("inf"), Qt::CaseInsensitive))
                    vada(kde + QStringLiteral(": caption \"%1\"").arg(text(skupina, i)));
            }
        }
        // Positions beyond the players: emptied at the race start (the
        // curve column may keep a caption from a board closed by its box).
        for (int i = n + 1; i <= nejviceHracu; ++i) {
            if (!text(0, i).isEmpty() || !text(1, i).isEmpty() || !text(2, i).isEmpty()
                || !text(6, i).isEmpty())
                vada(QStringLiteral("position %1 beyond the %2 players shows a row").arg(i).arg(n));
        }

        const bool konecna = m_zatacka == f.pocetZatacek() || P == 0;
        const QString cislo = m_zatacka == Form4->SpinEdit1->hodnota()
            ? QStringLiteral("%1-POSLEDNÍ").arg(m_zatacka)
            : QString::number(m_zatacka);
        if (Form1->cisloZ->text() != cislo)
            vada(QStringLiteral("curve number caption \"%1\"").arg(Form1->cisloZ->text()));
        const QString hlavicka = konecna ? QStringLiteral("%1 -Konečný stav").arg(m_zatacka) : cislo;
        if (Form6->zatacC->text() != hlavicka || f.konecHry() != konecna)
            vada(QStringLiteral("header \"%1\", final %2").arg(Form6->zatacC->text()).arg(f.konecHry()));
    }

    QRandomGenerator m_nahoda;
    QRandomGenerator m_hodiny;
    int m_cil;
    int m_zavodu = 0;
    int m_tabuli = 0;
    int m_zatacka = 0; // the curve of the race being driven
    int m_vycisteno = nejviceHracu; // positions whose speed and result the last board cleared
    QHash<QString, int> m_zadane; // speeds typed in this curve, by name
    QHash<QString, double> m_predchoziSoucty; // racers' totals after the previous curve
    QHash<QString, int> m_havarieVZatacce; // crashers and the curve of their crash
    bool m_hraciZnovu = false; // the players must be set before the next Start
    bool m_top10Otevreno = false;
    bool m_ocekavaneTop10 = false;
    QStringList m_vady;
};

} // namespace

class TestZavody : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void mnohoZavodu();

private:
    ProstrediHry m_hra;
};

void TestZavody::initTestCase() { m_hra.priprav(beznaSinSlavy()); }

void TestZavody::mnohoZavodu()
{
    const int cil = zProstredi("ODOLNOST_ZAVODU", vychoziPocetZavodu);
    const auto semeno = quint32(zProstredi("ODOLNOST_SEMENO", int(vychoziSemeno)));
    NahodnyHrac hrac(semeno, cil);

    const auto pocitej = [] {
        return std::array<int, 4> { pocetDeti(Form6->klient(), "platforma::Popisek"),
            pocetDeti(Form10->klient(), "platforma::Popisek"),
            pocetDeti(Form3->klient(), "platforma::EditacniPole"), int(QApplication::allWidgets().size()) };
    };
    const std::array<int, 4> naZacatku = pocitej();
    const std::array<int, 4> mez = { naZacatku[0] + 5 * nejviceHracu, naZacatku[1] + 20, nejviceHracu,
        naZacatku[3] + dynamickychPrvku + rezervaPrvku };

    QElapsedTimer hodiny;
    hodiny.start();
    qint64 pametPoZahrati = 0;
    int pokusu = 0;
    while (hrac.zavodu() < cil) {
        hrac.mezihra();
        const int predtim = hrac.zavodu();
        Form1->Nov1->trigger();
        // Back in the program's event loop: what the windows posted while
        // the modal showings ran without loops of their own (repaints,
        // show and hide events) is delivered, as the real program does.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QVERIFY2(hrac.vady().isEmpty(), qPrintable(hrac.vady().join(QLatin1Char('\n'))));
        QVERIFY2(m_hra.chyby.isEmpty(), qPrintable(m_hra.chyby.join(QLatin1Char('\n'))));
        QVERIFY2(hrac.zavodu() > predtim, "a Start ran no race to its final board");
        QVERIFY(!Form1->zavodBezi());

        const std::array<int, 4> ted = pocitej();
        for (size_t k = 0; k < ted.size(); ++k)
            QVERIFY2(ted[k] <= mez[k],
                qPrintable(
                    QStringLiteral("widget count %1 grew to %2 (bound %3)").arg(k).arg(ted[k]).arg(mez[k])));
        if (++pokusu == 10)
            pametPoZahrati = rezidentniPametKb();
        if (!sAddressSanitizerem && pametPoZahrati > 0 && pokusu > 10)
            QVERIFY2(rezidentniPametKb() - pametPoZahrati < rustPametiKb,
                qPrintable(QStringLiteral("resident memory grew from %1 kB to %2 kB")
                               .arg(pametPoZahrati)
                               .arg(rezidentniPametKb())));
    }
    qInfo("%d races (%d boards, seed %u) in %.1f s; resident memory %lld kB after 10 Starts, %lld kB at the "
          "end",
        hrac.zavodu(), hrac.tabuli(), semeno, double(hodiny.elapsed()) / 1000.0, pametPoZahrati,
        rezidentniPametKb());
}

QTEST_MAIN(TestZavody)
#include "test_zavody.moc"
