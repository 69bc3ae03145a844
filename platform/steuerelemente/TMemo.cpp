// SPDX-License-Identifier: GPL-3.0-or-later
#include "TMemo.h"
#include "Textdatei.h"

// Holds its lines as one text joined by newlines, which Lines splits again.
TMemo::TMemo(QWidget* Eltern)
    : QPlainTextEdit(Eltern)
{
    setReadOnly(true);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

QStringList TMemo::Lines() const
{
    const QString text = toPlainText();
    // Splitting an empty text would give one empty line, so a single empty line also reads back as
    // none.
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

void TMemo::SetLines(const QStringList& Zeilen)
{
    setPlainText(Zeilen.join(QLatin1Char('\n')));
}

void TMemo::LoadFromFile(const QString& Dateiname)
{
    SetLines(TextdateiLesen(Dateiname));
}
