// SPDX-License-Identifier: MIT
// The reference of the start benchmark: a bare Qt Widgets window with a
// title, nothing else.

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication aplikace(argc, argv);
    QWidget okno;
    okno.setWindowTitle(QStringLiteral("Holé okno"));
    okno.resize(640, 480);
    okno.show();
    return QApplication::exec();
}
