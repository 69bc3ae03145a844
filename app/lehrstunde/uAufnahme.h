// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "uEingabe.h"
#include "uSchreibdatei.h"
#include <QString>
#include <cstdint>

// A session as it happens, written to a file that SitzungLesen reads back: the version line, the
// mode where the session runs under keyboard operation, a comment that says what the file is,
// then each input at its unit, one a line, on disk at once.
class TAufnahme : public TSchreibdatei
{
    Q_OBJECT

public:
    // Throws EDateifehler where the file Name cannot be written.
    TAufnahme(const QString& Name, bool Tastatur);

public slots:
    void Schreiben(std::int64_t Einheit, const TEingabe& Eingabe);
};
