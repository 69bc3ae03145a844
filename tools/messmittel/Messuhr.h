// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <chrono>

// The clock every figure of the table is read from, and the units it is given in.
using Uhr = std::chrono::steady_clock;
using Millisekunden = std::chrono::duration<double, std::milli>;
using Mikrosekunden = std::chrono::duration<double, std::micro>;
