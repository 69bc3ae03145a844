// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <functional>

class QWidget;

// Runs Tun once from the event loop after Fenster has painted and shown its first frame: for
// work that the first frame does not need and would only hold up.
void NachDemErstenBild(QWidget& Fenster, std::function<void()> Tun);
