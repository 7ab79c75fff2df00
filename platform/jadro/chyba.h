// SPDX-License-Identifier: MIT
#pragma once
// Errors raised by the desktop layer (a picture that cannot be loaded, a
// window shown modally twice) and the edge where every event handler catches
// them: the error box shows what failed and the action is abandoned, while
// the program goes on. No exception ever crosses Qt's event loop.

#include <QString>
#include <functional>
#include <stdexcept>

namespace platforma {

class Chyba : public std::runtime_error {
public:
    explicit Chyba(const QString& zprava);
    QString zprava() const { return m_zprava; }

private:
    QString m_zprava;
};

// Shows the error: in the program's error box (modal, in Czech), which the
// window layer installs with nastavOknoChyb, so that this core needs no
// widget; before it does, the message goes to Qt's warning output. Tests
// take the showing over with nastavZobrazeniChyb, so that no real box waits
// for a click.
void zobrazChybu(const QString& zprava);
void nastavOknoChyb(std::function<void(const QString&)> okno);
void nastavZobrazeniChyb(std::function<void(const QString&)> zobrazeni);

// Runs an event handler; whatever it throws is shown in the error box and
// goes no further. Returns false when the handler failed.
bool chranene(const std::function<void()>& obsluha);

} // namespace platforma
