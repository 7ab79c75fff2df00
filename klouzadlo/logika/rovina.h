// SPDX-License-Identifier: MIT
#pragma once
// The block on the inclined plane: the parameter steps of the +/- buttons,
// the forces, the acceleration and the values the main window shows, and
// the plane itself (Rovina), which owns the angle, the coefficient and the
// time step and everything that follows from them.
// Forces are in tenths of a newton (the weight 98 stands for 9.8 N, a 1 kg
// block), drawn one pixel per unit; angles in radians unless named Stupne.

#include <QObject>

namespace klouzadlo {

inline constexpr double tihoveZrychleni = 9.81; // m/s^2, while the weight is 9.8 N
inline constexpr double tihaBloku = 98.0; // 0.1 N

inline constexpr int nejmensiUhel = 5; // degrees
inline constexpr int nejvetsiUhel = 85; // degrees
inline constexpr int krokUhlu = 5; // degrees
inline constexpr double krokSoucinitele = 0.05;

// (stupne / 180)·pi, the quotient first: the window keeps alfa in step with
// alfaStupne through this very expression.
double uhelVRadianech(int stupne);

// Angle up / down by one step; at the limit the angle stays.
int uhelNahoru(int stupne);
int uhelDolu(int stupne);

// Coefficient up without a limit; down only while it is above 0.06, so from
// 0.2 it goes 0.15, 0.1, 0.05 and stays there (the sums carry the binary
// rounding of 0.05, which the shown values round away).
double soucinitelNahoru(double f);
double soucinitelDolu(double f);

// sin x / cos x.
double tan(double x);

// The block slides exactly when tan alfa is strictly greater than f.
bool klouze(double alfa, double f);

// Acceleration down the plane in m/s^2; exactly 0 when the block stays.
double zrychleni(double alfa, double f);

// Components of the weight Fg (0.1 N) and the friction force f·Fn.
struct SlozkySily {
    double Fn = 0.0; // normal to the plane
    double F1 = 0.0; // along the plane
    double Ft = 0.0; // friction
};
SlozkySily slozkySily(double alfa, double f, double Fg = tihaBloku);

// The plane as one value: the three settings and what follows from them,
// all of the same moment. Every view reads these numbers, so the labels,
// the drawing, the slide and the worked solution cannot disagree.
struct StavRoviny {
    int alfaStupne = 0; // degrees, a multiple of 5 from 5 to 85
    double alfa = 0.0; // rad, uhelVRadianech(alfaStupne)
    double f = 0.0; // coefficient as the steps left it, with their binary rounding
    int dt = 0; // ms, the animation's time step
    double Fg = tihaBloku; // 0.1 N
    double Fn = 0.0; // 0.1 N, normal to the plane
    double F1 = 0.0; // 0.1 N, along the plane
    double Ft = 0.0; // 0.1 N, friction f·Fn (also while the block stays)
    double tgAlfa = 0.0; // tan(alfa)
    bool klouze = false; // tgAlfa > f
    double a = 0.0; // m/s^2 down the plane, exactly 0 when the block stays
};
StavRoviny stavRoviny(int alfaStupne, double f, int dt);

// The plane of the experiment: the one owner of the angle, the coefficient
// and the time step. It changes only by the steps of the +/- buttons (which
// keep their limits), by the time-step dialog and by going back to the
// defaults, and it says when it has changed: zmenena comes once for each
// operation that changed a setting, after every derived value already
// belongs to the new settings, and never for one that changed nothing (the
// angle "+" at 85 degrees, the coefficient "-" at 0.05).
class Rovina : public QObject {
    Q_OBJECT

public:
    // At the defaults of a new main window: 10 degrees, f 0.2, 200 ms.
    Rovina();

    static constexpr int vychoziUhel = 10; // degrees
    static constexpr double vychoziSoucinitel = 0.2;
    static constexpr int vychoziKrok = 200; // ms

    void uhelNahoru();
    void uhelDolu();
    void soucinitelNahoru();
    void soucinitelDolu();
    // ms; the dialog gives 10 to 1000.
    void nastavDt(int ms);
    void nastavVychozi();

    const StavRoviny& stav() const { return m_stav; }
    int alfaStupne() const { return m_stav.alfaStupne; }
    double alfa() const { return m_stav.alfa; }
    double f() const { return m_stav.f; }
    int dt() const { return m_stav.dt; }
    double Fg() const { return m_stav.Fg; }
    double Fn() const { return m_stav.Fn; }
    double F1() const { return m_stav.F1; }
    double Ft() const { return m_stav.Ft; }
    double tgAlfa() const { return m_stav.tgAlfa; }
    bool klouze() const { return m_stav.klouze; }
    double a() const { return m_stav.a; }

signals:
    void zmenena();

private:
    void nastav(int alfaStupne, double f, int dt);

    StavRoviny m_stav;
};

// The numbers the labels show, before they are written as text.
double zobrazenySoucinitel(double f); // round(f·100) / 100
double zobrazenyTangens(double alfa); // round(tan alfa·1000) / 1000
double zobrazeneZrychleni(double a); // round(a·1000) / 1000
double silaVNewtonech(double sila); // round(sila·10) / 100: 0.1 N in, N to hundredths out

} // namespace klouzadlo
