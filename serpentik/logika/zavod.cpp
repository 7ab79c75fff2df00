// SPDX-License-Identifier: MIT
#include "zavod.h"

#include "bodovani.h"
#include "hlasky.h"
#include "poradi.h"
#include "tabule.h"

#include <algorithm>
#include <utility>

namespace serpentik {

namespace {

    // Curve count of a game before the dialog changes it; the upper bound matches the slots of the
    // race's log and crash codes.
    constexpr int vychoziPocetZatacek = 3;
    constexpr int nejviceZatacek = 30;

} // namespace

Zavod::Zavod(const QString& souborSineSlavy)
    : m_sinSlavy(souborSineSlavy, vychoziSinSlavy())
{
}

// True when the current phase is any of those listed; an empty list never matches.
bool Zavod::vFazi(std::initializer_list<FazeZavodu> faze) const
{
    return std::find(faze.begin(), faze.end(), m_faze) != faze.end();
}

void Zavod::nactiNaStartu()
{
    m_pocetZatacek = vychoziPocetZatacek;
    m_hlaskyRychle = serpentik::hlaskyRychle();
    m_hlaskyPomale = serpentik::hlaskyPomale();
    const SinSlavy sinSlavy = m_sinSlavy.nacti();
    m_jmenaHs = sinSlavy.jmena;
    m_vysledkyHs = sinSlavy.vysledky;
}

bool Zavod::prevezmiHrace(const Hraci& hraci)
{
    if (!meniNastaveni())
        return false;
    // Kept between 1 and the size of the arrays; players are numbered from 1.
    m_hraci.pocet = std::clamp(hraci.pocet, 1, nejviceHracu);
    // All names are cleared first, so slots past the new count keep no earlier player's name.
    m_hraci.jmena = {};
    for (int k = 1; k <= m_hraci.pocet; ++k)
        m_hraci.jmena[k] = hraci.jmena[k];
    m_pocetHracu = m_hraci.pocet;
    return true;
}

bool Zavod::nastavPocetZatacek(int pocet)
{
    if (!meniNastaveni())
        return false;
    // The dialog's field keeps it within 3..30; a race has at least one
    // curve and never more than there are slots for its log and codes.
    m_pocetZatacek = std::clamp(pocet, 1, nejviceZatacek);
    return true;
}

bool Zavod::nastavZadaneZatacky(QList<Zatacka> zatacky)
{
    // Only between races, so a running race keeps the curves it started with.
    if (m_faze != FazeZavodu::PredZavodem)
        return false;
    m_zadaneZatacky = std::move(zatacky);
    return true;
}

int Zavod::zatacekVZavodu() const
{
    // While a race runs the count frozen by zacniZavod is returned, so a settings change mid-race
    // cannot move the "-POSLEDNÍ" caption.
    if (m_faze != FazeZavodu::PredZavodem)
        return m_zatacekZavodu;
    return maZadaneZatacky() ? int(m_zadaneZatacky.size()) : m_pocetZatacek;
}

bool Zavod::zacniZavod()
{
    if (m_faze != FazeZavodu::PredZavodem)
        return false;
    // Given curves decide the count while they are set.
    m_zatacekZavodu = zatacekVZavodu();
    m_faze = FazeZavodu::MeziZatackami;
    m_novyZavod = false;
    m_konecHry = false;
    m_skonceno = false;
    m_kvalifikace = false;
    m_cisloZatacky = 0;
    m_zaznam.vymaz();
    // Totals are zeroed in every slot, not only in those of the current players.
    for (int i = 1; i <= nejviceHracu; ++i)
        m_celkoveCasy[i] = 0.0;
    if (m_pocetHracu < 1)
        m_pocetHracu = 1;
    return true;
}

bool Zavod::zacniZatacku(int n)
{
    if (m_faze != FazeZavodu::MeziZatackami || n < 1 || n > m_zatacekZavodu)
        return false;
    // Nothing is drawn for a given curve.
    m_zatacka = n <= m_zadaneZatacky.size() ? m_zadaneZatacky.at(n - 1) : vylosujZatacku();
    m_reseni = vyresZatacku(m_zatacka);
    m_cisloZatacky = n;
    // 0 means nobody is asked yet; zacniPtaniNaRychlosti moves it to the first player.
    m_aktualniHrac = 0;
    m_vysledkyTabule = {};
    m_faze = FazeZavodu::Zatacka;
    return true;
}

QString Zavod::popisekCislaZatacky() const
{
    return serpentik::popisekCislaZatacky(m_cisloZatacky, zatacekVZavodu());
}

bool Zavod::zacniPtaniNaRychlosti()
{
    if (m_faze != FazeZavodu::Zatacka)
        return false;
    m_aktualniHrac = 1;
    return true;
}

bool Zavod::zadejRychlost(double rychlost)
{
    if (m_faze != FazeZavodu::Zatacka || m_aktualniHrac < 1 || m_aktualniHrac > m_pocetHracu)
        return false;
    // With 3 players the third answer is stored, m_aktualniHrac becomes 4 and false is returned,
    // so any later call fails the range check above.
    m_rychlosti[m_aktualniHrac] = rychlost;
    if (m_aktualniHrac < m_pocetHracu) {
        ++m_aktualniHrac;
        return true;
    }
    // Everybody has answered: no further speed is taken for this curve.
    m_aktualniHrac = m_pocetHracu + 1;
    return false;
}

bool Zavod::obodujZatacku()
{
    if (m_faze != FazeZavodu::Zatacka)
        return false;
    const int n = m_cisloZatacky;
    // The order matters: totals first, averages from them, then Serad reorders every player array
    // by total time, so the messages and log rows written next index players by their new
    // standing.
    serpentik::obodujZatacku(n, meze(), m_rychlosti, m_casyZatacky, m_celkoveCasy, m_pocetHracu);
    spocitejPrumery();
    Serad(m_celkoveCasy, m_casyZatacky, m_rychlosti);
    zapisHavarie();
    zapisZatacku();
    // The final phase is decided here, so uzavriZatacku later knows whether to go back before the
    // race or on to the next curve.
    m_konecHry = serpentik::jeKonecnyStav(n, m_zatacekZavodu, m_pocetHracu);
    m_faze = m_konecHry ? FazeZavodu::KonecZavodu : FazeZavodu::Tabule;
    return true;
}

void Zavod::spocitejPrumery()
{
    serpentik::spocitejPrumery(m_celkoveCasy, m_cisloZatacky, pocetHracuVNastaveni(), m_prumery);
}

void Zavod::zapisHavarie()
{
    const int hracu = pocetHracuVNastaveni();
    for (int i = 1; i <= hracu; ++i)
        m_vysledkyTabule[i] = zapisVysledekZatacky(
            i, m_casyZatacky, m_celkoveCasy, m_hlaskyHracu, m_hlaskyRychle, m_hlaskyPomale);
}

void Zavod::zapisZatacku()
{
    const int hracu = pocetHracuVNastaveni();
    for (int i = 1; i <= hracu; ++i) {
        // A player out of the race before this curve was not scored in it.
        if (m_casyZatacky[i] == 0.0)
            continue;
        RadekZaznamu radek;
        radek.zatacka = m_cisloZatacky;
        radek.r = m_zatacka.r;
        radek.stupne = m_zatacka.stupne;
        radek.f = m_zatacka.f;
        radek.vmin = m_reseni.vmin.kmh;
        radek.vmax = m_reseni.vmax.kmh;
        radek.jmeno = jmeno(i);
        radek.pozice = i;
        radek.rychlost = m_rychlosti[i];
        radek.vysledek = m_casyZatacky[i];
        if (jeHavarie(m_casyZatacky[i]))
            radek.hlaska = m_hlaskyHracu[i];
        m_zaznam.pridej(radek);
    }
}

bool Zavod::uzavriZatacku()
{
    if (!vFazi({ FazeZavodu::Tabule, FazeZavodu::KonecZavodu }))
        return false;
    // Speeds and curve times are cleared for every slot, so the next curve starts with no answer
    // from this one.
    for (int i = 1; i <= nejviceHracu; ++i) {
        m_rychlosti[i] = 0.0;
        m_casyZatacky[i] = 0.0;
    }
    m_faze = m_faze == FazeZavodu::KonecZavodu ? FazeZavodu::PredZavodem : FazeZavodu::MeziZatackami;
    return true;
}

bool Zavod::konecZavodu()
{
    // m_skonceno makes the hall of fame take a race once only, even when this is called again in
    // the final phase.
    if (m_faze != FazeZavodu::KonecZavodu || m_skonceno)
        return false;
    m_skonceno = true;
    Thlasky jmena;
    for (int j = 1; j <= m_pocetHracu; ++j)
        jmena[j] = jmeno(j);
    m_kvalifikace = zaradZavod(m_vysledkyHs, m_jmenaHs, m_prumery, jmena, m_pocetHracu);
    m_sinSlavy.pridejZavod(m_prumery, jmena, m_pocetHracu);
    // Saved at once, so the finished race survives a program that is killed.
    ulozSinSlavy();
    for (int i = 1; i <= nejviceHracu; ++i)
        m_celkoveCasy[i] = 0.0;
    // The player count goes back to the one in the settings for the next race.
    m_pocetHracu = pocetHracuVNastaveni();
    return true;
}

bool Zavod::pozadejNovyZavod()
{
    if (m_faze != FazeZavodu::KonecZavodu)
        return false;
    m_novyZavod = true;
    return true;
}

bool Zavod::vsichniZnovu()
{
    if (m_faze != FazeZavodu::PredZavodem)
        return false;
    // Restores the settings' player count, taken again before the next race starts.
    m_pocetHracu = pocetHracuVNastaveni();
    return true;
}

void Zavod::prerusZavod()
{
    if (m_faze == FazeZavodu::PredZavodem)
        return;
    m_faze = FazeZavodu::PredZavodem;
    m_novyZavod = false;
    m_pocetHracu = pocetHracuVNastaveni();
}

void Zavod::nastavSinSlavy(const SinSlavy& sinSlavy)
{
    m_jmenaHs = sinSlavy.jmena;
    m_vysledkyHs = sinSlavy.vysledky;
}

void Zavod::ulozSinSlavy()
{
    SinSlavy sinSlavy;
    sinSlavy.jmena = m_jmenaHs;
    sinSlavy.vysledky = m_vysledkyHs;
    m_sinSlavy.uloz(sinSlavy);
    // The merged table, other games' results included, is this game's own.
    m_jmenaHs = sinSlavy.jmena;
    m_vysledkyHs = sinSlavy.vysledky;
}

void Zavod::Serad(Tcisla& klic, Tcisla& spolu1, Tcisla& spolu2)
{
    // serad reports each swap of slots i and m; the callback repeats it in every array tied to a
    // player, so slot i keeps describing one player throughout.
    serad(klic, pocetHracuVNastaveni(), [&](int i, int m) {
        std::swap(spolu1[i], spolu1[m]);
        std::swap(spolu2[i], spolu2[m]);
        std::swap(m_hraci.jmena[i], m_hraci.jmena[m]);
        std::swap(m_prumery[i], m_prumery[m]);
        // The drawn message stays with its player.
        std::swap(m_hlaskyHracu[i], m_hlaskyHracu[m]);
    });
}

// The list sorted is as long as the places of the hall of fame plus this race's players.
void Zavod::SeradHs(Tcisla& vysledky) { seradHs(vysledky, m_jmenaHs, m_pocetHracu + pocetMistSinSlavy); }

} // namespace serpentik
