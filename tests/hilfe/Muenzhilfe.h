// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "uMuenze.h"
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class TListe;

using TMuenzen = std::vector<std::shared_ptr<TMuenze>>;
// Makes a new coin of one kind, which loads its picture file from the working directory.
using TMuenzfabrik = std::function<std::shared_ptr<TMuenze>()>;

// The seven coin kinds by class name, from the table of coin kinds.
const std::map<QString, TMuenzfabrik>& Muenzfabriken();

// The coins of a list, read as the program reads it, with the cursor from the start, on a copy:
// the list's own cursor stays where a running operation may rely on it.
TMuenzen Inhalt(const TListe& Liste);
// The sum of the values of the coins in a list, in cents.
int Summe(const TListe& Liste);
