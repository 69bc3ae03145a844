// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QString>

// The whole content of an ordinary file of at most Hoechstgroesse bytes. The open never waits
// for a writer, and what the name leads to is checked on the opened file itself, so that a
// pipe, a device or a file swapped in after a check is never read. Throws EFOpenError with a
// German sentence of the cause: missing, not permitted, not an ordinary file, too large, read
// error.
QByteArray DateiLesen(const QString& Dateiname, qint64 Hoechstgroesse);
