// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "uHilfe.h"
#include <QObject>
#include <QPointer>
#include <array>
#include <vector>

class QShortcut;
class QWidget;

// The zoom of the machine and the view together while they run, by the keys Ctrl++ (also
// Ctrl+=), Ctrl+- and Ctrl+0 in either window: a step up or down the steps, or back to the zoom
// the program started with. Geometry, fonts and pictures follow as at a zoom given at the start.
// A shortcut of the same key nearer the focus, as the view's own text zoom on its content, goes
// first.
class TLaufzoom : public QObject
{
    Q_OBJECT

public:
    // The steps, 1.5 and 2 among them, within the zoom's bounds.
    static constexpr std::array Stufen {1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0};

    // The keys as the help lists them, named as the screen's platform names them.
    static std::vector<TTastenhilfe> Tasten();

    // Start is the zoom given at the start. The machine keeps its layout's size at every zoom and
    // stands in the middle of the screen, where the view does not place it.
    TLaufzoom(double NeuerStart, QWidget& NeueFront);

    // The keys work in this window too.
    void Anmelden(QWidget& Fenster);
    // A machine built anew in place of the one before, at the zoom that is.
    void FrontSetzen(QWidget& NeueFront);

    double Zoom() const { return Wert; }
    void SetZoom(double Neu);

signals:
    // The windows show at the new zoom, the machine framed, to be placed on the screen again.
    void Gezoomt();

private:
    void Schritt(int Richtung);
    void TastenFreigeben();

    QPointer<QWidget> Front;
    double Start = 1.0;
    double Wert = 1.0;
    // The scale the user gave Qt, by which every zoom is multiplied.
    double Grundfaktor = 1.0;
    std::vector<QPointer<QShortcut>> Kurz;
};
