// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <QStringList>

// The real program on a private X server, seen from outside: its windows, the window
// system's close request, and the helper programs that click and type.

// Runs a helper program to its end and gives its standard output.
QString Werkzeug(const QStringList& Argumente);
// The id of the first visible window whose title matches, or nothing after Frist milliseconds.
QString FensterSuchen(const QString& Titel, int Frist = 10000);
// Sends the request that the window's close box sends.
bool Schliessanfrage(unsigned long Fenster);
// Closes the program's report box, once it shows within Frist milliseconds: a box that is not
// ready yet ignores the request, which is sent again until the box is gone. False where no box
// showed or it did not go.
bool BerichtSchliessen(int Frist);
// Lets the local user of this name connect to the server without its cookie.
bool BenutzerZulassen(const QByteArray& Name);
