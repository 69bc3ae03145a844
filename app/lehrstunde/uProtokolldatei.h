// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "uSchreibdatei.h"
#include <QString>

class TProtokollzeilen;

// The log in a file as it happens: each line as "EINHEIT<TAB>TEXT", the unit on the machine's
// clock first. It holds nothing that depends on the pace, so that the same input at the same
// units gives the same file, paused, stepped or at any tempo.
class TProtokolldatei : public TSchreibdatei
{
    Q_OBJECT

public:
    // Throws EDateifehler, naming the file, where it cannot be written.
    TProtokolldatei(TProtokollzeilen& Zeilen, const QString& Dateiname);
};
