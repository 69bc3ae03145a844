// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Haken.h"
#include "TApplication.h"
#include <QString>
#include <QStyle>
#include <QTest>

// The main function of a test that needs widgets: it runs under the program's own
// application object, so that errors are reported and the delay can sleep as in the program,
// and in the style and palette that the program chooses.
#define QUENDRIX_TEST_MAIN(Testklasse)                                                             \
    int main(int argc, char** argv)                                                                \
    {                                                                                              \
        TApplication anwendung(argc, argv);                                                        \
        QApplication::setStyle(QStringLiteral("Fusion"));                                          \
        QApplication::setPalette(QApplication::style()->standardPalette());                        \
        Testklasse test;                                                                           \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&test, argc, argv);                                                    \
    }

// While it lives, the standard report records each error's text instead of opening a box;
// afterwards it leaves no trace on the report.
class TFehlerprotokoll
{
public:
    TFehlerprotokoll();
    TFehlerprotokoll(const TFehlerprotokoll&) = delete;
    TFehlerprotokoll& operator=(const TFehlerprotokoll&) = delete;

    QStringList Meldungen;

private:
    THaken<TApplication::TFehlerbericht>::TWache Wache;
};

// While it lives, the working directory is Pfad; afterwards it is the one before again, also
// when a check ends the test early.
class TArbeitsverzeichnis
{
public:
    explicit TArbeitsverzeichnis(const QString& Pfad);
    ~TArbeitsverzeichnis();
    TArbeitsverzeichnis(const TArbeitsverzeichnis&) = delete;
    TArbeitsverzeichnis& operator=(const TArbeitsverzeichnis&) = delete;

private:
    QString Vorher;
};

// Makes at Name what a table of bad files calls Art: "Verzeichnis", "Pipe" (without a reader or
// writer), "Schleife" (a link to itself), or a link to a device, "/dev/zero" or "/dev/null".
// False where that fails or Art is none of them.
bool SonderdateiAnlegen(const QString& Art, const QString& Name);
