// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QPlainTextEdit>
#include <QStringList>

// A read-only board of lines that neither wraps them nor scrolls: what is wider or longer than
// the board is cut off at its edge.
class TMemo : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit TMemo(QWidget* Eltern = nullptr);

    QStringList Lines() const;
    void SetLines(const QStringList& Zeilen);
    // Replaces the lines by those of a text file (Textdatei.h): only an ordinary file of at
    // most GroessteTextdatei bytes, UTF-8 where it is valid UTF-8, else Windows-1252.
    void LoadFromFile(const QString& Dateiname);
};
