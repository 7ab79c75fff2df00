// SPDX-License-Identifier: MIT
#include "casovac.h"

namespace platforma {

Casovac::Casovac(QObject* vlastnik, int interval)
    : QObject(vlastnik)
    , m_interval(interval)
{
    // The precise timer type keeps ticks to about a millisecond, where a coarse timer may fire
    // early.
    m_qtimer.setTimerType(Qt::PreciseTimer);
    connect(&m_qtimer, &QTimer::timeout, this, [this] {
        if (m_obsluha)
            chranene(m_obsluha);
    });
}

void Casovac::nastavInterval(int ms)
{
    m_interval = ms;
    prepocti();
}

void Casovac::nastavZapnuto(bool zapnuto)
{
    m_zapnuto = zapnuto;
    prepocti();
}

void Casovac::prepocti()
{
    // Both setters end here, so the timer's state follows from the interval and the flag alone:
    // start() on a running timer begins the interval anew, and an interval below 1 stops it.
    if (m_zapnuto && m_interval >= 1)
        m_qtimer.start(m_interval);
    else
        m_qtimer.stop();
}

} // namespace platforma
