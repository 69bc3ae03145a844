// SPDX-License-Identifier: GPL-3.0-or-later
// The anchor of the start-up figures: a bare Qt window of the given size, shown at once.
//   leerfenster BREITE HOEHE
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication anwendung(argc, argv);
    QWidget fenster;
    if (argc >= 3)
        fenster.resize(
                QString::fromLocal8Bit(argv[1]).toInt(), QString::fromLocal8Bit(argv[2]).toInt());
    fenster.show();
    return anwendung.exec();
}
