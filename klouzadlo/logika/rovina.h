// SPDX-License-Identifier: MIT
#pragma once
// The block on the inclined plane: the parameter steps of the +/- buttons,
// the forces, the acceleration and the values the main window shows.
// Forces are in tenths of a newton (the weight 98 stands for 9.8 N, a 1 kg
// block), drawn one pixel per unit; angles in radians unless named Stupne.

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

// The numbers the labels show, before they are written as text.
double zobrazenySoucinitel(double f); // round(f·100) / 100
double zobrazenyTangens(double alfa); // round(tan alfa·1000) / 1000
double zobrazeneZrychleni(double a); // round(a·1000) / 1000
double silaVNewtonech(double sila); // round(sila·10) / 100: 0.1 N in, N to hundredths out

} // namespace klouzadlo
