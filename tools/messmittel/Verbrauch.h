// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

// The processor time this process has used so far, user and system, in milliseconds.
double Prozessorzeit();
// The resident memory of a process by its number, or of this one by "self", in KiB.
long ResidentKiB(const QString& Prozess);
