// SPDX-License-Identifier: MIT
// The yardstick of the browser build: a bare Qt Widgets window with one
// label, built and loaded the same way as the two programs, so their size
// and their time to the first window can be told against Qt's own.

#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[])
{
    QApplication aplikace(argc, argv);
    QLabel popisek(QStringLiteral("Holé okno Qt"));
    popisek.resize(240, 80);
    popisek.show();
    return QApplication::exec();
}
