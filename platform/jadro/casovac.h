// SPDX-License-Identifier: MIT
#pragma once
// A timer: an interval in milliseconds, an enabled flag and a tick handler
// that runs on the user-interface thread. Ticks are precise to about a
// millisecond (coarse timers may fire 5 % early). Changing the interval of a
// running timer starts the interval anew; an interval below 1 never ticks.

#include "chyba.h"

#include <QObject>
#include <QTimer>
#include <functional>

namespace platforma {

class Casovac : public QObject {
    Q_OBJECT

public:
    explicit Casovac(QObject* vlastnik, int interval = 1000);

    int interval() const { return m_interval; }
    void nastavInterval(int ms);
    bool zapnuto() const { return m_zapnuto; }
    void nastavZapnuto(bool zapnuto);

    // The tick handler; errors it raises end in the error box.
    void priTiku(std::function<void()> obsluha) { m_obsluha = std::move(obsluha); }

private:
    void prepocti();

    QTimer m_qtimer;
    int m_interval;
    bool m_zapnuto = false;
    std::function<void()> m_obsluha;
};

} // namespace platforma
