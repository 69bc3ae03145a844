// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

// The largest text file that is read: far more than a notice needs, so that an endless or huge
// file cannot exhaust the memory.
inline constexpr qint64 GroessteTextdatei = 1024 * 1024;

// The lines of a text file of at most GroessteTextdatei bytes; see Textzeilen. Throws
// EFOpenError as DateiLesen does.
QStringList TextdateiLesen(const QString& Dateiname);
// The lines of a text: UTF-8 where it is valid UTF-8, else Windows-1252, with either line
// ending. A final line ending ends the last line; it does not begin another one.
QStringList Textzeilen(const QByteArray& Inhalt);
