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

// The coins of a list, read as the program reads it, with its cursor from the start.
TMuenzen Inhalt(TListe& Liste);
