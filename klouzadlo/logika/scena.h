// SPDX-License-Identifier: MIT
#pragma once
// Geometry of the scene in pixels of the 500 x 500 drawing area (origin top
// left, y downwards): the block on the slope with its force vectors, the
// plane's triangle and the block lying on the ground after the crash. Every
// coordinate is already rounded (halves to even); the window only draws.

#include <array>
#include <optional>

namespace klouzadlo {

struct Bod {
    int x = 0;
    int y = 0;
    friend constexpr bool operator==(const Bod&, const Bod&) = default;
};

// Drawn from `od` towards `k`; the end pixel itself is left out.
struct Usecka {
    Bod od;
    Bod k;
    friend constexpr bool operator==(const Usecka&, const Usecka&) = default;
};

inline constexpr int velikostPlochy = 500;
inline constexpr Bod pata { 100, 400 }; // where the slope meets the base line
inline constexpr int zakladnaRoviny = 400; // px: y of the base line and length of the slope
inline constexpr int delkaBloku = 50; // px along the slope, 51 lines
inline constexpr int tloustkaBloku = 20; // px, the upper edge lies 21 px off the slope
inline constexpr int caryBloku = delkaBloku + 1;

inline constexpr Bod mistoCasu { 20, 20 }; // "t (s) = ..."
inline constexpr Bod mistoZpravy { 30, 350 }; // "V poradku." / "B U M !"

// The block lying on the ground left of the foot: vertical lines from
// (x, 400) to (x, 379) for x = 47..97.
inline constexpr int blokNaZemiOdX = 47;
inline constexpr int blokNaZemiDoX = 97;
inline constexpr int blokNaZemiDole = 400;
inline constexpr int blokNaZemiNahore = 379;

// The block with its lower end p px up the slope, and its forces.
struct ScenaBloku {
    std::array<Usecka, caryBloku> telo; // for i = p .. p + 50, each from the slope outwards
    Usecka horniHrana;
    Bod C; // attachment point of every vector
    Bod G; // tip of the weight
    Bod N; // tip of the normal component
    Bod D; // tip of the along-slope component (down the slope)
    Bod T; // tip of the friction (up the slope)
    Bod E; // tip of the net force along the slope
    Bod textFg;
    Bod textFn;
    Bod textF1;
    Bod textFt;
};

// Fg, F1 and Ft in 0.1 N, one pixel each; alfa in radians. The normal
// component is drawn as the weight less F1, so Fn is not needed.
ScenaBloku scenaBloku(int p, double alfa, double Fg, double F1, double Ft);

// The last scene worked out, kept: every step of a slide erases the block
// where the step before drew it.
class PosledniScena {
public:
    const ScenaBloku& pro(int p, double alfa, double Fg, double F1, double Ft);

private:
    struct Vstup {
        int p;
        double alfa;
        double Fg;
        double F1;
        double Ft;
        friend bool operator==(const Vstup&, const Vstup&) = default;
    };
    std::optional<Vstup> m_vstup;
    ScenaBloku m_scena;
};

// The plane's triangle: the base from the foot to the right, the vertical
// right side and the slope from the foot up to the top.
struct Trojuhelnik {
    int zakladna = zakladnaRoviny;
    int vyska = 0; // round(sin alfa·zakladna)
    int sirka = 0; // round(cos alfa·zakladna)

    constexpr Bod levyRoh() const { return { pata.x, zakladna }; }
    constexpr Bod pravyRoh() const { return { sirka + pata.x, zakladna }; }
    constexpr Bod vrchol() const { return { sirka + pata.x, zakladna - vyska }; }
};
Trojuhelnik trojuhelnikRoviny(double alfa, int zakladna = zakladnaRoviny);

} // namespace klouzadlo
