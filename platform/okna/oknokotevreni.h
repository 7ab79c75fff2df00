// SPDX-License-Identifier: MIT
#pragma once
// A window that other windows open, as they are handed it: the code that
// creates a program's windows gives each window the windows it opens as
// these, so that a window can be created before the ones it opens, and so
// that a window opened seldom is made only when it is first opened.
//
// The holder is told how its window is made (vyrabej). The window is made
// then on the first use (ziskej, * or ->), or at once with vytvor where the
// windows are all made at the start in their order. Later uses give the
// same window. Whoever deletes the window (a test building a fresh set) may
// do so: the holder then makes a new one on its next use.

#include <QPointer>
#include <functional>
#include <utility>

namespace platforma {

template <class T> class OknoKOtevreni {
public:
    OknoKOtevreni() = default;
    OknoKOtevreni(const OknoKOtevreni&) = delete;
    OknoKOtevreni& operator=(const OknoKOtevreni&) = delete;

    // How the window is made; it must give a window that lives on.
    void vyrabej(std::function<T*()> vyroba) { m_vyroba = std::move(vyroba); }

    // The window, made now if it does not exist yet.
    T* ziskej()
    {
        if (!m_okno)
            m_okno = m_vyroba();
        return m_okno;
    }
    T& operator*() { return *ziskej(); }
    T* operator->() { return ziskej(); }
    void vytvor() { ziskej(); }

    // The window if it has been made, without making it.
    T* vytvorene() const { return m_okno; }

private:
    std::function<T*()> m_vyroba;
    QPointer<T> m_okno;
};

} // namespace platforma
