// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <vector>

class QWidget;

// A key and what it does, as the help lists it.
struct TTastenhilfe
{
    QString Taste;
    QString Wirkung;
};

// The keys of the front under keyboard operation.
std::vector<TTastenhilfe> Fronttasten();

// Shows the keys in a dialog over Fenster, one a line, which a screen reader reads as the list
// it is; Escape or "Schließen" closes it. The machine goes on meanwhile.
void HilfeZeigen(QWidget& Fenster, const std::vector<TTastenhilfe>& Tasten);
