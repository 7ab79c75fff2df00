// SPDX-License-Identifier: MIT
#pragma once
// The application object: initialises Qt and the fonts, creates the windows
// in a fixed order (the first becomes the main window) and runs the event
// loop until the main window closes.

#include <QString>
#include <functional>
#include <utility>

class QApplication;

namespace platforma {

class Formular;

class Aplikace {
public:
    // Initialises the layer for an application that already exists (tests
    // make their own QApplication): Qt's own texts in Czech, fonts, style,
    // the fixed light palette, no quitting on the last hidden window.
    static void pripravProstredi();

    // The text of the task-bar button.
    static void nastavTitulek(const QString& titulek);
    static QString titulek();

    // Creates a window from the given arguments and stores it in its global
    // instance; the first window created becomes the main window.
    template <class T, class... Argumenty> static void vytvorFormular(T*& instance, Argumenty&&... argumenty)
    {
        instance = new T(std::forward<Argumenty>(argumenty)...);
        zaregistruj(instance);
    }

    static Formular* hlavniFormular();
    // Forgets the main window, so a test can build a fresh set of windows.
    static void zapomenHlavni();

    // Shows the main window and runs the event loop; returns the exit code.
    static int spust();

    // Ends the program (the main window was closed). Tests take it over with
    // nastavUkonceni, so that nothing quits the test's own application.
    static void ukonci();
    static void nastavUkonceni(std::function<void()> ukonceni);

private:
    static void zaregistruj(Formular* formular);
};

} // namespace platforma
