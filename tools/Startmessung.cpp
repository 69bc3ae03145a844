// SPDX-License-Identifier: GPL-3.0-or-later
#include "Startmessung.h"
#include "Bildwaechter.h"
#include "Messreihe.h"
#include "Tabelle.h"
#include <vector>

namespace {
// The figures of one program's starts, and how they compare with the anchors' in each run.
struct TMessung
{
    // The two ratios are collected run by run, so their medians come from paired starts and are
    // not quotients of the medians in Bild.
    TMessreihe Bild, Speicher, ZumSchlichten, ZumLeeren;

    void Hinzu(const TStart& Start, const TStart& Leer, const TStart& Schlicht)
    {
        Bild.Hinzu(Start.ErstesBild);
        Speicher.Hinzu(double(Start.Resident) / 1024);
        // Both times come from the same run, so a slowdown that hits the whole run largely
        // cancels: 300 ms against 200 ms gives 1.5, and so does 360 against 240.
        ZumSchlichten.Hinzu(Start.ErstesBild / Schlicht.ErstesBild);
        ZumLeeren.Hinzu(Start.ErstesBild / Leer.ErstesBild);
    }
};

// The sign follows the range, as in "1.50 (1.45–1.60)×".
QString Mal(const TMessreihe& Reihe)
{
    return QStringLiteral("%1×").arg(Reihe.Text(2));
}

QString Mehr(const TMessreihe& Reihe, const TMessreihe& Anker)
{
    return QStringLiteral("+%1 MiB").arg(Reihe.Median() - Anker.Median(), 0, 'f', 1);
}
} // namespace

// Needs at least one program, whose window sets the anchors' size, and at least one run, because
// the medians and ranges can't be formed from empty series.
void StartMessen(const QStringList& Programme, int Laeufe)
{
    TBildwaechter waechter;
    const QString leer = QStringLiteral(LEERFENSTER);
    const QString schlicht = QStringLiteral(SCHLICHTFENSTER);
    // The first start of each warms the caches and gives the window's size.
    QSize groesse;
    // With several programs the size of the last one stands, and the empty window is opened at
    // that size for all of them.
    for (const QString& programm : Programme)
        groesse = waechter.Starten(programm, {}).Groesse;
    const QStringList masse = {QString::number(groesse.width()), QString::number(groesse.height())};
    const QStringList mitText = masse + QStringList {QStringLiteral("Bitte Tarif wählen")};
    // These results are dropped. Each variant measured below has to be started once here, or its
    // first run would carry the cost of cold caches.
    waechter.Starten(leer, masse);
    waechter.Starten(leer, mitText);
    waechter.Starten(schlicht, {});
    // The programs', then the window with a line of text, then the plain program's.
    std::vector<TMessung> messungen(Programme.size() + 2);
    // The vector already has its final length, so these references stay valid. For two programs, 0
    // and 1 are theirs, 2 is the line of text and 3 the plain program.
    TMessung& zeile = messungen[messungen.size() - 2];
    TMessung& schlichte = messungen.back();
    TMessreihe leerbild, leerspeicher;
    for (int lauf = 0; lauf < Laeufe; ++lauf) {
        // Every run starts all variants once, one after the other. The empty and the plain window
        // come first because their times are the divisors for the rest of the run.
        const TStart ohne = waechter.Starten(leer, masse);
        leerbild.Hinzu(ohne.ErstesBild);
        leerspeicher.Hinzu(double(ohne.Resident) / 1024);
        const TStart schlichtesBild = waechter.Starten(schlicht, {});
        // Set against itself, the plain program's ZumSchlichten is always 1; only its ZumLeeren is
        // printed.
        schlichte.Hinzu(schlichtesBild, ohne, schlichtesBild);
        zeile.Hinzu(waechter.Starten(leer, mitText), ohne, schlichtesBild);
        for (qsizetype i = 0; i < Programme.size(); ++i)
            messungen[i].Hinzu(waechter.Starten(Programme[i], {}), ohne, schlichtesBild);
    }
    const auto fenster = QStringLiteral("leeres Qt-Fenster %1 × %2")
                                 .arg(groesse.width())
                                 .arg(groesse.height());
    for (qsizetype i = 0; i < Programme.size(); ++i) {
        const TMessung& messung = messungen[i];
        // A single program needs no name in its rows; with several, each row carries the path as
        // it was passed in.
        const QString wer = Programme.size() == 1 ? QString() : QStringLiteral(", ") + Programme[i];
        Zeile(QStringLiteral("Erstes gemaltes Bild nach dem Start%1, ms").arg(wer),
                messung.Bild.Text(1),
                schlichte.Bild.Text(1)
                        + QStringLiteral(", schlichtes Qt-Programm derselben Steuerelemente"),
                Mal(messung.ZumSchlichten));
        Zeile(QStringLiteral("Erstes gemaltes Bild nach dem Start%1, gegen das leere Fenster, ms")
                        .arg(wer),
                messung.Bild.Text(1), leerbild.Text(1) + QStringLiteral(", ") + fenster,
                Mal(messung.ZumLeeren));
        Zeile(QStringLiteral("Resident beim ersten Bild%1, MiB").arg(wer), messung.Speicher.Text(1),
                schlichte.Speicher.Text(1), Mehr(messung.Speicher, schlichte.Speicher));
    }
    // From here on the anchors themselves are set against the empty window, which shows how much
    // of a program's figure Qt already accounts for.
    Zeile(QStringLiteral("Erstes gemaltes Bild, das schlichte Qt-Programm, ms"),
            schlichte.Bild.Text(1), leerbild.Text(1), Mal(schlichte.ZumLeeren));
    Zeile(QStringLiteral("Erstes gemaltes Bild, dasselbe leere Fenster mit einer Zeile Text, ms"),
            zeile.Bild.Text(1), leerbild.Text(1), Mal(zeile.ZumLeeren));
    Zeile(QStringLiteral("Resident beim ersten Bild, das schlichte Qt-Programm, MiB"),
            schlichte.Speicher.Text(1), leerspeicher.Text(1),
            Mehr(schlichte.Speicher, leerspeicher));
}
