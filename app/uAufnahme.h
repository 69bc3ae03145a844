// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Zeilendatei.h"
#include "uEingabe.h"
#include <QObject>
#include <QString>
#include <cstdint>

// A session as it happens, written to a file that SitzungLesen reads back: the version line, a
// comment that says what the file is, then each input at its unit, one a line, on disk at once.
class TAufnahme : public QObject
{
    Q_OBJECT

public:
    // Throws EDateifehler where the file Name cannot be written.
    explicit TAufnahme(const QString& Name);

public slots:
    void Schreiben(std::int64_t Einheit, const TEingabe& Eingabe);

private:
    TZeilendatei Datei;
};
