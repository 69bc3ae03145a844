// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QString>

// An ordinary file opened for reading; the object closes it. The open never waits for a writer,
// and what the name leads to is checked on the opened file itself, so that a pipe, a device or a
// file swapped in after a check is never read. Throws EFOpenError with a sentence of the
// cause in the language chosen: missing, not permitted, not an ordinary file.
class TOffeneDatei
{
public:
    explicit TOffeneDatei(const QString& Dateiname);
    ~TOffeneDatei();
    TOffeneDatei(const TOffeneDatei&) = delete;
    TOffeneDatei& operator=(const TOffeneDatei&) = delete;

    int Nummer() const { return Deskriptor; }
    // The size when it was opened.
    qint64 Groesse() const { return Bytes; }

private:
    int Deskriptor = -1;
    qint64 Bytes = 0;
};

// The whole content of an ordinary file of at most Hoechstgroesse bytes, opened as above. Throws
// EFOpenError as above, also when the file is too large or cannot be read.
QByteArray DateiLesen(const QString& Dateiname, qint64 Hoechstgroesse);
