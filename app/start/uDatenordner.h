// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

// The folder to read the pictures and the notice from: the working directory when it holds
// the folder Bilder, else the installed data folder that lies at its fixed place from
// Programmordner when that holds them, else the working directory, where the report of the
// first missing picture names what is missing.
QString Datenordner(const QString& Arbeitsordner, const QString& Programmordner);

// Makes Datenordner the working directory, for the running program's own folder. The machine
// goes on reading its files relative to its working directory.
void DatenordnerWaehlen();

// Throws EFCreateError naming Dateiname where it leads to the machine's own run-time data: a coin
// picture or the notice in the working directory, or the sound module beside the program.
void EigeneDatenSchuetzen(const QString& Dateiname);
