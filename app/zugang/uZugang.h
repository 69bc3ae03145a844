// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "uEingabe.h"
#include <vector>

class TFensterFrm;

// Makes the front readable for a screen reader: German names and descriptions for its
// controls, and the descriptions of the tray and the ticket kept current as the sale changes
// them. The window owns what this sets up.
void ZugangEinrichten(TFensterFrm& Fenster);

// Every part of the front that has a name, as ZugangEinrichten names it, made from the tables
// of coin kinds and tariffs without a window: what a session may name.
std::vector<TFrontteil> Frontteile();
