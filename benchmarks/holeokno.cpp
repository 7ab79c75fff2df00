// SPDX-License-Identifier: MIT
// The reference of the start benchmark: a bare Qt Widgets window with what
// every window of the programs has at the least, a menu, a label and a
// button, in Qt's defaults.

#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication aplikace(argc, argv);
    QWidget okno;
    okno.setWindowTitle(QStringLiteral("Holé okno"));
    okno.resize(640, 480);
    auto* rozvrzeni = new QVBoxLayout(&okno);
    auto* menu = new QMenuBar(&okno);
    menu->addMenu(QStringLiteral("Soubor"))->addAction(QStringLiteral("Konec"), &okno, &QWidget::close);
    rozvrzeni->setMenuBar(menu);
    rozvrzeni->addWidget(new QLabel(QStringLiteral("Holé okno s popiskem"), &okno));
    rozvrzeni->addWidget(new QPushButton(QStringLiteral("Tlačítko"), &okno));
    okno.show();
    return QApplication::exec();
}
