// SPDX-License-Identifier: MIT
#pragma once
// The parameters of the experiment as the main window sets them: the angle,
// the coefficient of friction and the animation's time step. They say when
// they change, so that a view (the worked solution) follows them without
// knowing who sets them.

#include <QObject>

namespace klouzadlo {

class ParametryRoviny : public QObject {
    Q_OBJECT

public:
    // Emits zmeneny when any of them differs from what it held.
    void nastav(int alfaStupne, double f, int dt);

    int alfaStupne() const { return m_alfaStupne; } // degrees, 5..85
    double soucinitel() const { return m_f; } // as the model holds it
    int casovyKrok() const { return m_dt; } // ms

signals:
    void zmeneny();

private:
    int m_alfaStupne = 0;
    double m_f = 0.0;
    int m_dt = 0;
};

} // namespace klouzadlo
