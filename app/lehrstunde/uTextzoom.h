// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "uHilfe.h"
#include <QFont>
#include <QObject>
#include <QPointer>
#include <utility>
#include <vector>

class QWidget;

// The text of a window's content grows and shrinks alone, by the zoom keys Ctrl++ (also
// Ctrl+=), Ctrl+- and Ctrl+0 while the content holds the focus, a step at a time within the
// zoom's bounds: every widget of the content takes its own font at that many times its size.
// What sizes itself by its lines follows through Geaendert.
class TTextzoom : public QObject
{
    Q_OBJECT

public:
    // The factor of one step.
    static constexpr double Stufe = 1.25;

    TTextzoom(QWidget& NeuerInhalt, QWidget& Fenster);

    // The keys as the help lists them, named as the screen's platform names them.
    static std::vector<TTastenhilfe> Tasten();

    double Faktor() const { return Wert; }
    void SetFaktor(double Neu);

signals:
    void Geaendert();

private:
    QWidget& Inhalt;
    double Wert = 1.0;
    // Each widget's font at factor 1, taken at the first change.
    std::vector<std::pair<QPointer<QWidget>, QFont>> Schriften;
};
