// SPDX-License-Identifier: MIT
#pragma once
// The game's windows in a test: a temporary working directory holding the
// eight pictures and a hall of fame, the windows vytvorOknaHry creates, once, the
// error box and the end of the program caught, the random source scripted,
// and scenario steps for the dialogs a race passes through.

#include "Unit1.h"
#include "Unit10.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "Unit6.h"
#include "aplikace.h"
#include "chyba.h"
#include "ciselnepole.h"
#include "modalniscenar.h"
#include "nahoda.h"
#include "okna.h"
#include "ovladace.h"

#include <QDir>
#include <QFile>
#include <QPair>
#include <QStringList>
#include <QTemporaryDir>
#include <QtTest>
#include <deque>
#include <functional>
#include <initializer_list>

namespace testhry {

inline const QStringList obrazkyHry = {
    QStringLiteral("slunce.bmp"),
    QStringLiteral("snih.bmp"),
    QStringLiteral("dest.bmp"),
    QStringLiteral("oblacno.bmp"),
    QStringLiteral("sjetenaledu.bmp"),
    QStringLiteral("sjetenaasfaltu.bmp"),
    QStringLiteral("kvalitninaasfaltu.bmp"),
    QStringLiteral("kvalitninagume.bmp"),
};

inline QString cestaObrazku(const QString& jmeno) { return QStringLiteral(SERPENTIK_DATA "/") + jmeno; }

// A hall-of-fame file as the game writes it: name line, value line, CR LF.
inline QByteArray souborSineSlavy(std::initializer_list<QPair<QByteArray, QByteArray>> radky)
{
    QByteArray obsah;
    for (const auto& [jmeno, hodnota] : radky)
        obsah += jmeno + "\r\n" + hodnota + "\r\n";
    return obsah;
}

// Ten entries from 5 to 5.6: averages near 5 land in all three colours.
// Names in Windows-1250, as the file holds them.
inline QByteArray beznaSinSlavy()
{
    return souborSineSlavy({
        { "Ema", " 5.00000000000000E+0000" },
        { "Filip", " 5.10000000000000E+0000" },
        { "Gita", " 5.20000000000000E+0000" },
        { "Hugo", " 5.25000000000000E+0000" },
        { "Ivana", " 5.30000000000000E+0000" },
        { "Jakub", " 5.35000000000000E+0000" },
        { "Kl\xE1ra", " 5.40000000000000E+0000" },
        { "Luk\xE1\x9A", " 5.45000000000000E+0000" },
        { "Marie", " 5.50000000000000E+0000" },
        { "Nikola", " 5.60000000000000E+0000" },
    });
}

inline QByteArray obsahSouboru(const QString& cesta)
{
    QFile soubor(cesta);
    if (!soubor.open(QIODevice::ReadOnly))
        return QByteArray();
    return soubor.readAll();
}

inline void zapisSoubor(const QString& cesta, const QByteArray& obsah)
{
    QFile soubor(cesta);
    QVERIFY(soubor.open(QIODevice::WriteOnly | QIODevice::Truncate));
    soubor.write(obsah);
}

// The set of windows made last (priprav): it hands out the windows made
// when first opened, which a scenario names before they exist.
inline serpentik::Okna*& sadaOken()
{
    static serpentik::Okna* sada = nullptr;
    return sada;
}
inline serpentik::Okna& oknaHry() { return *sadaOken(); }

// The working directory and the windows, once per test program (the windows
// live until the program ends, as in the game).
class ProstrediHry {
public:
    QTemporaryDir adresar;
    QStringList chyby;
    int ukonceni = 0;

    // `predOkny` runs once the layer is set up, just before the windows are
    // created (to give the application a desktop's palette, say).
    void priprav(const QByteArray& sinSlavy, const std::function<void()>& predOkny = {})
    {
        QVERIFY(adresar.isValid());
        for (const QString& obrazek : obrazkyHry)
            QVERIFY(QFile::copy(cestaObrazku(obrazek), adresar.filePath(obrazek)));
        zapisSoubor(adresar.filePath(QStringLiteral("hs.txt")), sinSlavy);
        QVERIFY(QDir::setCurrent(adresar.path()));
        platforma::Aplikace::pripravProstredi();
        platforma::nastavZobrazeniChyb([this](const QString& zprava) { chyby << zprava; });
        platforma::Aplikace::nastavUkonceni([this] { ++ukonceni; });
        if (predOkny)
            predOkny();
        sadaOken() = &vytvorOknaHry();
    }

    QString cesta(const QString& jmeno) const { return adresar.filePath(jmeno); }
};

// The draws of the game, in the order it makes them, each checked against
// the range it is drawn from.
class Losovani {
public:
    Losovani()
    {
        serpentik::nastavZdroj([this](int m) { return dalsi(m); });
    }
    ~Losovani() { serpentik::nastavZdroj({}); }
    Losovani(const Losovani&) = delete;
    Losovani& operator=(const Losovani&) = delete;

    // r in metres, the angle in degrees, the friction in hundredths.
    Losovani& zatacka(int r, int stupne, int k)
    {
        m_tahy.push_back({ 400, r - 20 });
        m_tahy.push_back({ 56, stupne + 10 });
        return treni(k);
    }
    // Another friction draw (after one the angle rejected).
    Losovani& treni(int k)
    {
        m_tahy.push_back({ 60, k - 5 });
        return *this;
    }
    // The crash message j (1..15) of the next crashing player.
    Losovani& hlaska(int j)
    {
        m_tahy.push_back({ 15, j - 1 });
        return *this;
    }

    bool hotovo() const { return m_tahy.empty(); }
    QStringList chyby() const { return m_chyby; }

private:
    int dalsi(int m)
    {
        if (m_tahy.empty()) {
            m_chyby << QStringLiteral("tah navíc z %1").arg(m);
            // The highest value ends a friction redraw at any angle.
            return m - 1;
        }
        const Tah tah = m_tahy.front();
        m_tahy.pop_front();
        if (tah.rozsah != m)
            m_chyby << QStringLiteral("tah z %1 místo z %2").arg(m).arg(tah.rozsah);
        return tah.hodnota;
    }

    struct Tah {
        int rozsah;
        int hodnota;
    };
    std::deque<Tah> m_tahy;
    QStringList m_chyby;
};

// A label of the board's groups, or of the hall of fame's (groups 4 and 5).
inline platforma::Popisek* popisekSkupiny(int skupina, int pozice)
{
    const bool sinSlavy = skupina == TForm10::skupinaJmen || skupina == TForm10::skupinaHodnot;
    return sinSlavy ? Form10->popisky[skupina][pozice] : Form6->popisky[skupina][pozice];
}

// Caption of a board or hall-of-fame label; empty where none exists.
inline QString text(int skupina, int pozice)
{
    platforma::Popisek* popisek = popisekSkupiny(skupina, pozice);
    return popisek ? popisek->text() : QString();
}

inline QColor barva(int skupina, int pozice)
{
    platforma::Popisek* popisek = popisekSkupiny(skupina, pozice);
    return popisek ? popisek->barvaPozadi() : QColor();
}

// A speed-dialog step: the racing players enter these speeds in turn. The
// names the dialog asked for are added to `dotazani` when given.
inline ModalniScenar::Krok rychlosti(QList<int> rychlosti, QStringList* dotazani = nullptr)
{
    return [rychlosti, dotazani](platforma::Formular&) {
        for (int rychlost : rychlosti) {
            if (dotazani)
                *dotazani << Form5->player->text();
            Form5->SpinEdit1->nastavHodnotu(rychlost);
            Form5->OK->click();
        }
    };
}

// A results-board step: checks, then OK.
inline ModalniScenar::Krok tabule(std::function<void()> kontrola = {})
{
    return [kontrola](platforma::Formular&) {
        if (kontrola)
            kontrola();
        Form6->Button1->click();
    };
}

inline ModalniScenar::Krok zavriKrizkem()
{
    return [](platforma::Formular& okno) { okno.close(); };
}

// A player-count dialog step: n players, OK, which opens the names window.
inline ModalniScenar::Krok krokPoctuHracu(int n)
{
    return [n](platforma::Formular&) {
        Form2->SpinEdit1->nastavHodnotu(n);
        Form2->Button1->click();
    };
}

// Sets the players through the player-count dialog and the names window, as
// a user would, typing the names given.
inline void nastavHrace(const QStringList& jmena)
{
    ModalniScenar scenar;
    scenar.potom(Form2, krokPoctuHracu(int(jmena.size()))).potom(Form3, [&](platforma::Formular&) {
        for (int k = 1; k <= jmena.size(); ++k)
            Form3->jmena[k]->setText(jmena[k - 1]);
        Form3->Button1->click();
    });
    Form1->EditaceHr1->trigger();
    QVERIFY2(scenar.chyby().isEmpty(), qPrintable(scenar.chyby().join(QStringLiteral(", "))));
    QVERIFY(scenar.hotovo());
}

inline void nastavZatacky(int pocet)
{
    Form4->SpinEdit1->nastavHodnotu(pocet);
    Form1->zavod.nastavPocetZatacek(pocet);
}

// Curve n of a race started for a test of one step of it outside the race
// frame (the curve display, the speed dialog); the race is abandoned again
// when it goes out of scope.
class ZatackaZavodu {
public:
    explicit ZatackaZavodu(int n = 1)
    {
        Form1->zavod.zacniZavod();
        m_zatacka = Form1->zobrazZatacku(n);
    }
    ~ZatackaZavodu() { Form1->zavod.prerusZavod(); }
    ZatackaZavodu(const ZatackaZavodu&) = delete;
    ZatackaZavodu& operator=(const ZatackaZavodu&) = delete;

    const serpentik::Zatacka& zatacka() const { return m_zatacka; }

private:
    serpentik::Zatacka m_zatacka;
};

inline void overScenar(const ModalniScenar& scenar)
{
    QVERIFY2(scenar.chyby().isEmpty(), qPrintable(scenar.chyby().join(QStringLiteral(", "))));
    QVERIFY2(scenar.hotovo(), "a window of the scenario was never shown");
}

inline void overLosovani(const Losovani& losovani)
{
    QVERIFY2(losovani.chyby().isEmpty(), qPrintable(losovani.chyby().join(QStringLiteral(", "))));
    QVERIFY2(losovani.hotovo(), "a scripted draw was never made");
}

} // namespace testhry
