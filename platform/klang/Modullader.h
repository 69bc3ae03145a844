// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <QtGlobal>

// The function Einstieg of the shared library Datei, which stays loaded until the process ends.
// The dynamic loader trusts what it maps, and a pipe blocks it while it holds its lock, so it only
// sees a file that was opened without waiting, is an ordinary file and whose ELF headers fit this
// program and lie within the file; it then loads that same opened file, so that nothing can be
// swapped in after the check. Throws EModulfehler with a sentence of the cause in the language
// chosen.
QFunctionPointer ModulEinstieg(const QString& Datei, const char* Einstieg);
