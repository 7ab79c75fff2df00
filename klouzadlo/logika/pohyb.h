// SPDX-License-Identifier: MIT
#pragma once
// One step of the slide down the plane. The scale is 100 pixels per metre;
// the block starts with its lower end 200 px up the slope.

namespace klouzadlo {

inline constexpr int pixeluNaMetr = 100;
inline constexpr int startovniPoloha = 200; // px from the foot to the block's lower end

struct StavPohybu {
    double v = 0.0; // m/s
    double s = 0.0; // m slid since Start
    double t = 0.0; // ms since Start
    int poloha = 0; // px slid, round(100·s)
};

// Advances by dt ms with the acceleration a (m/s^2). The distance uses the
// speed at the END of the step, so after n equal steps of d seconds
// s = a·d²·n·(n + 2) / 2, not a·(n·d)² / 2: the animation has always run
// slightly ahead of the exact motion, and its crash times depend on it.
StavPohybu dalsiKrok(const StavPohybu& stav, double a, int dt);

// Distance of the block's lower end from the foot, in px.
constexpr int odPaty(int poloha) { return startovniPoloha - poloha; }

// While this holds the block is still drawn; at exactly 0 it lies at the foot.
constexpr bool naRovine(int poloha) { return odPaty(poloha) >= 0; }

} // namespace klouzadlo
