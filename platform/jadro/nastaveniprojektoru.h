// SPDX-License-Identifier: MIT
#pragma once
// The "Pro projektor" setting of a program, kept between runs in an INI file
// in the user's config location, one file per program
// (<config>/<program>/<program>.ini, key "projektor"). With it on, the
// windows made for showing to a class open with larger type and the results
// board gives every text a contrast that a projected picture keeps.
//
// The setting never stops a program: a missing, unreadable or broken file
// reads as off, and a file that cannot be written leaves the setting as it
// was set for the rest of the run, without a word. Before a file is read
// (tests, the screenshot tool) the setting lives only in memory and nothing
// is written anywhere.

#include <QObject>
#include <QString>

namespace platforma {

class NastaveniProjektoru : public QObject {
    Q_OBJECT

public:
    NastaveniProjektoru() = default;

    // The setting of the running program, which every window reads.
    static NastaveniProjektoru& programu();

    // The program's file in the user's config location.
    static QString souborPro(const QString& program);

    // Takes the setting from the file, which later changes are saved to.
    void nacti(const QString& soubor);
    bool zapnuto() const { return m_zapnuto; }
    // Sets it for this run and, once a file has been read, saves it there at
    // once. Returns whether it is now in the file (true without a file).
    bool nastav(bool zapnout);
    QString soubor() const { return m_soubor; }

signals:
    void zmeneno(bool zapnuto);

private:
    QString m_soubor;
    bool m_zapnuto = false;
};

} // namespace platforma
