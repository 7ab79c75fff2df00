// SPDX-License-Identifier: MIT
#pragma once
// Something to do whenever a control's type changes (a zoom step, the
// window's font set on its first opening): controls whose size follows
// their type refit through it.

#include <QList>
#include <functional>

class QObject;
class QWidget;

namespace platforma {

// Runs `prizpusob` after each font change of `ovladac` and of `dalsi` (parts
// of it with fonts of their own, such as a table's header), for as long as
// `ovladac` lives.
void priZmenePisma(QWidget& ovladac, std::function<void()> prizpusob, const QList<QObject*>& dalsi = {});

} // namespace platforma
