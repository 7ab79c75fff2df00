// SPDX-License-Identifier: MIT
#include "cestinaqt.h"

#include <QCoreApplication>
#include <QTranslator>

namespace platforma {

bool nainstalujCestinuQt()
{
    // Owned by the application, so that a test's second call, or a second
    // set of windows, finds it in place.
    static QTranslator* preklad = nullptr;
    if (preklad)
        return true;
    auto* novy = new QTranslator(QCoreApplication::instance());
    if (!novy->load(QStringLiteral(":/preklady/qtbase_cs.qm"))
        || !QCoreApplication::installTranslator(novy)) {
        delete novy;
        return false;
    }
    preklad = novy;
    return true;
}

} // namespace platforma
