// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Klangaufzeichnung.h"
#include "Testhilfe.h"
#include "uFenster.h"
#include "uOhneVerzoegerung.h"
#include <QObject>
#include <QPoint>
#include <QStringList>
#include <memory>

class TProtokollzeilen;

// The machine's window as the window tests drive it: at zero delay, with the sounds recorded and
// every error report kept. A test derives from it, builds it in init and takes it down in cleanup.
class TFensterpruefung
{
protected:
    void Aufbauen();
    // Fails the test where an error was reported, then takes everything down.
    void Abbauen();
    // Clicks as the mouse does, at a place of the control in its window.
    void Klicken(QWidget& Ziel, QPoint Stelle);
    void Klicken(QWidget& Ziel) { Klicken(Ziel, Ziel.rect().center()); }
    void TarifWaehlen(int Index);

    std::unique_ptr<TOhneVerzoegerung> Pause;
    std::unique_ptr<TKlangaufzeichnung> Klaenge;
    std::unique_ptr<TFehlerprotokoll> Fehler;
    std::unique_ptr<TFensterFrm> Fenster;
};

// Every line that the log's lines tell, as the log's file writes it: the unit, a tab, the text.
struct TZeilenhoerer
{
    explicit TZeilenhoerer(TProtokollzeilen& Zeilen);

    QObject Empfaenger;
    QStringList Gehoert;
};
