// SPDX-License-Identifier: MIT
#include "rovina.h"

#include "cisla.h"

#include <cmath>
#include <numbers>

namespace klouzadlo {

// For example, 30 degrees gives 30/180·π ≈ 0.5236 rad.
double uhelVRadianech(int stupne) { return (stupne / 180.0) * std::numbers::pi; }

// Once the angle is at or above nejvetsiUhel, it stays as it is.
int uhelNahoru(int stupne) { return stupne < nejvetsiUhel ? stupne + krokUhlu : stupne; }

// At or below nejmensiUhel, the angle stays as it is.
int uhelDolu(int stupne) { return stupne > nejmensiUhel ? stupne - krokUhlu : stupne; }

// There is no upper limit here: each call adds krokSoucinitele.
double soucinitelNahoru(double f) { return f + krokSoucinitele; }

double soucinitelDolu(double f)
{
    // 0.06 rather than 0.05: after 0.2 - 3·0.05 the sum is a hair above 0.05
    // and must not step down to about 0.
    return f > 0.06 ? f - krokSoucinitele : f;
}

double tan(double x) { return std::sin(x) / std::cos(x); }

// The test is strict: where tan α equals f, the block stays at rest.
bool klouze(double alfa, double f) { return tan(alfa) > f; }

double zrychleni(double alfa, double f)
{
    if (!klouze(alfa, f))
        return 0.0;
    // For 30° and f = 0.2 the bracket is 0.5 − 0.2·0.866 = 0.3268, times tihoveZrychleni.
    return (std::sin(alfa) - std::cos(alfa) * f) * tihoveZrychleni;
}

SlozkySily slozkySily(double alfa, double f, double Fg)
{
    SlozkySily sily;
    sily.Fn = std::cos(alfa) * Fg;
    sily.F1 = std::sin(alfa) * Fg;
    // Friction is f times the normal component, not f times the whole weight.
    sily.Ft = sily.Fn * f;
    return sily;
}

// Every derived value is recomputed from the three inputs; Fg is the struct's own default.
StavRoviny stavRoviny(int alfaStupne, double f, int dt)
{
    StavRoviny stav;
    stav.alfaStupne = alfaStupne;
    stav.alfa = uhelVRadianech(alfaStupne);
    stav.f = f;
    stav.dt = dt;
    const SlozkySily sily = slozkySily(stav.alfa, f, stav.Fg);
    stav.Fn = sily.Fn;
    stav.F1 = sily.F1;
    stav.Ft = sily.Ft;
    stav.tgAlfa = tan(stav.alfa);
    stav.klouze = klouze(stav.alfa, f);
    stav.a = zrychleni(stav.alfa, f);
    return stav;
}

Rovina::Rovina()
    : m_stav(stavRoviny(vychoziUhel, vychoziSoucinitel, vychoziKrok))
{
}

void Rovina::uhelNahoru() { nastav(klouzadlo::uhelNahoru(m_stav.alfaStupne), m_stav.f, m_stav.dt); }

void Rovina::uhelDolu() { nastav(klouzadlo::uhelDolu(m_stav.alfaStupne), m_stav.f, m_stav.dt); }

void Rovina::soucinitelNahoru()
{
    nastav(m_stav.alfaStupne, klouzadlo::soucinitelNahoru(m_stav.f), m_stav.dt);
}

void Rovina::soucinitelDolu() { nastav(m_stav.alfaStupne, klouzadlo::soucinitelDolu(m_stav.f), m_stav.dt); }

void Rovina::nastavDt(int ms) { nastav(m_stav.alfaStupne, m_stav.f, ms); }

void Rovina::nastavVychozi() { nastav(vychoziUhel, vychoziSoucinitel, vychoziKrok); }

void Rovina::nastav(int alfaStupne, double f, int dt)
{
    // The same three values cause no recompute and no zmenena, so views redraw only on a change.
    if (alfaStupne == m_stav.alfaStupne && f == m_stav.f && dt == m_stav.dt)
        return;
    m_stav = stavRoviny(alfaStupne, f, dt);
    emit zmenena();
}

// Rounds to hundredths, so a sum such as 0.2 − 3·0.05, a hair above 0.05, shows as 0.05.
double zobrazenySoucinitel(double f) { return static_cast<double>(platforma::zaokrouhli(f * 100)) / 100; }

double zobrazenyTangens(double alfa)
{
    // Rounds the tangent to three decimals: tan 30° ≈ 0.57735 gives 0.577.
    return static_cast<double>(platforma::zaokrouhli(tan(alfa) * 1000)) / 1000;
}

double zobrazeneZrychleni(double a) { return static_cast<double>(platforma::zaokrouhli(a * 1000)) / 1000; }

double silaVNewtonech(double sila) { return static_cast<double>(platforma::zaokrouhli(sila * 10)) / 100; }

} // namespace klouzadlo
