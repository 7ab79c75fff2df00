// SPDX-License-Identifier: MIT
#pragma once
// The "Pro projektor" setting of a program, kept between runs in an INI file
// in the user's config location, one file per program
// (<config>/<program>/<program>.ini, key "projektor"). With it on, the whole
// program is drawn larger by the factor of the key "zvetseni" (percent, one
// of stupneZvetseni, or 0 for the one that fits the screen, last measured in
// "zvetseni_obrazovky"), and the results board gives every text a contrast
// that a projected picture keeps. The factor takes effect when the program
// starts (zvetseni.h).
//
// The setting never stops a program: a missing, unreadable or broken file
// reads as off, and a file that cannot be written leaves the setting as it
// was set for the rest of the run, without a word. Before a file is read
// (tests, the screenshot tool) the setting lives only in memory and nothing
// is written anywhere.

#include <QObject>
#include <QString>
#include <array>

namespace platforma {

// The factors the teacher can choose, in percent.
inline constexpr std::array<int, 4> stupneZvetseni = { 125, 150, 175, 200 };
// The factor that fits a screen, before one was measured.
inline constexpr int vychoziZvetseni = 150;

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

    // The chosen factor in percent, 0 for the one that fits the screen.
    int zvolene() const { return m_zvolene; }
    // The factor that fitted the screen when it was last measured.
    int podleObrazovky() const { return m_podleObrazovky; }
    // What the program is drawn at when it starts with the setting as it is:
    // 100 with the setting off.
    int zvetseni() const;
    // Each saved at once, as nastav(); a value outside the steps is ignored.
    bool zvol(int procent);
    bool zmerObrazovku(int procent);

signals:
    void zmeneno(bool zapnuto);
    void zmenenoZvetseni();

private:
    bool uloz();

    QString m_soubor;
    bool m_zapnuto = false;
    int m_zvolene = 0;
    int m_podleObrazovky = vychoziZvetseni;
};

} // namespace platforma
