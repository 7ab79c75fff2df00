// SPDX-License-Identifier: MIT
#include "zavod.h"

#include "bodovani.h"
#include "hlasky.h"
#include "poradi.h"
#include "rychlosti.h"
#include "tabule.h"

#include <utility>

namespace serpentik {

Zavod::Zavod(const QString& souborSineSlavy)
    : m_sinSlavy(souborSineSlavy, vychoziSinSlavy())
{
}

int Zavod::pocetHracuVNastaveni() const { return m_hraci ? m_hraci->pocetHracu() : 0; }

QString Zavod::jmeno(int k) const { return m_hraci ? m_hraci->jmeno(k) : QString(); }

void Zavod::nactiNaStartu()
{
    pocetZatacek = 3;
    hlaskyRychle = serpentik::hlaskyRychle();
    hlaskyPomale = serpentik::hlaskyPomale();
    const SinSlavy sinSlavy = m_sinSlavy.nacti();
    jmenaHs = sinSlavy.jmena;
    vysledkyHs = sinSlavy.vysledky;
}

void Zavod::zacniZavod()
{
    m_novyZavod = false;
    konecHry = false;
    zaznam.vymaz();
    m_zatackaKZapisu = 0;
    for (int i = 1; i <= nejviceHracu; ++i)
        celkoveCasy[i] = 0.0;
    if (pocetHracu < 1)
        pocetHracu = 1;
}

const Zatacka& Zavod::vylosujZatacku()
{
    zatacka = serpentik::vylosujZatacku();
    uhelKlopeni = zatacka.uhelKlopeni;
    return zatacka;
}

const Zatacka& Zavod::zatackaZavodu(int n)
{
    if (n < 1 || n > m_zadaneZatacky.size())
        return vylosujZatacku();
    zatacka = m_zadaneZatacky.at(n - 1);
    uhelKlopeni = zatacka.uhelKlopeni;
    return zatacka;
}

int Zavod::zatacekVZavodu() const { return maZadaneZatacky() ? int(m_zadaneZatacky.size()) : pocetZatacek; }

bool Zavod::zadejRychlost(double rychlost)
{
    rychlosti[aktualniHrac] = rychlost;
    if (aktualniHrac < pocetHracu) {
        ++aktualniHrac;
        return true;
    }
    return false;
}

void Zavod::obodujZatacku(int n, const BezpecneRychlosti& meze)
{
    serpentik::obodujZatacku(n, meze, rychlosti, casyZatacky, celkoveCasy, pocetHracu);
    spocitejPrumery(n);
    Serad(celkoveCasy, casyZatacky, rychlosti);
    m_zatackaKZapisu = n;
    m_vminKZapisu = meze.vmin;
    m_vmaxKZapisu = meze.vmax;
}

void Zavod::spocitejPrumery(int n)
{
    serpentik::spocitejPrumery(celkoveCasy, n, pocetHracuVNastaveni(), prumery);
}

Thlasky Zavod::vysledkyTabule()
{
    Thlasky popisky;
    const int hracu = pocetHracuVNastaveni();
    for (int i = 1; i <= hracu; ++i)
        popisky[i]
            = zapisVysledekZatacky(i, casyZatacky, celkoveCasy, hlaskyHracu, hlaskyRychle, hlaskyPomale);
    zapisZatacku();
    return popisky;
}

void Zavod::zapisZatacku()
{
    if (m_zatackaKZapisu == 0)
        return;
    const int hracu = pocetHracuVNastaveni();
    for (int i = 1; i <= hracu; ++i) {
        // A player out of the race before this curve was not scored in it.
        if (casyZatacky[i] == 0.0)
            continue;
        RadekZaznamu radek;
        radek.zatacka = m_zatackaKZapisu;
        radek.r = zatacka.r;
        radek.stupne = zatacka.stupne;
        radek.f = zatacka.f;
        radek.vmin = m_vminKZapisu;
        radek.vmax = m_vmaxKZapisu;
        radek.jmeno = jmeno(i);
        radek.pozice = i;
        radek.rychlost = rychlosti[i];
        radek.vysledek = casyZatacky[i];
        if (jeHavarie(casyZatacky[i]))
            radek.hlaska = hlaskyHracu[i];
        zaznam.pridej(radek);
    }
    m_zatackaKZapisu = 0;
}

bool Zavod::jeKonecnyStav(int n)
{
    if (!serpentik::jeKonecnyStav(n, zatacekVZavodu(), pocetHracu))
        return false;
    konecHry = true;
    return true;
}

void Zavod::uzavriZatacku()
{
    for (int i = 1; i <= nejviceHracu; ++i) {
        rychlosti[i] = 0.0;
        casyZatacky[i] = 0.0;
    }
}

bool Zavod::zapisDoSineSlavy()
{
    Thlasky jmena;
    for (int j = 1; j <= pocetHracu; ++j)
        jmena[j] = jmeno(j);
    const bool kvalifikace = zaradZavod(vysledkyHs, jmenaHs, prumery, jmena, pocetHracu);
    m_sinSlavy.pridejZavod(prumery, jmena, pocetHracu);
    // Saved at once, so the finished race survives a program that is killed.
    ulozSinSlavy();
    return kvalifikace;
}

void Zavod::konecZavodu()
{
    for (int i = 1; i <= nejviceHracu; ++i)
        celkoveCasy[i] = 0.0;
    vsichniZnovu();
}

void Zavod::ulozSinSlavy()
{
    SinSlavy sinSlavy;
    sinSlavy.jmena = jmenaHs;
    sinSlavy.vysledky = vysledkyHs;
    m_sinSlavy.uloz(sinSlavy);
    // The merged table, other games' results included, is this game's own.
    jmenaHs = sinSlavy.jmena;
    vysledkyHs = sinSlavy.vysledky;
}

void Zavod::Serad(Tcisla& klic, Tcisla& spolu1, Tcisla& spolu2)
{
    serad(klic, pocetHracuVNastaveni(), [&](int i, int m) {
        std::swap(spolu1[i], spolu1[m]);
        std::swap(spolu2[i], spolu2[m]);
        if (m_hraci)
            m_hraci->prohodJmena(i, m);
        std::swap(prumery[i], prumery[m]);
        // The drawn message stays with its player.
        std::swap(hlaskyHracu[i], hlaskyHracu[m]);
    });
}

void Zavod::SeradHs(Tcisla& vysledky) { seradHs(vysledky, jmenaHs, pocetHracu + pocetMistSinSlavy); }

} // namespace serpentik
