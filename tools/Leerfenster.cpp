// SPDX-License-Identifier: GPL-3.0-or-later
// The anchor of the start-up figures: a bare Qt window of the given size, shown at once; with a
// text, the same window with that one line on it, the least that any front with text costs.
//   leerfenster BREITE HOEHE [TEXT]
#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <optional>

int main(int argc, char** argv)
{
    QApplication anwendung(argc, argv);
    QWidget fenster;
    if (argc >= 3)
        fenster.resize(
                QString::fromLocal8Bit(argv[1]).toInt(), QString::fromLocal8Bit(argv[2]).toInt());
    std::optional<QLabel> zeile;
    if (argc >= 4)
        zeile.emplace(QString::fromLocal8Bit(argv[3]), &fenster);
    fenster.show();
    return anwendung.exec();
}
