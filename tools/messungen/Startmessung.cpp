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
    // Bild is in milliseconds and Speicher in MiB. The two ratios are formed run by run, not from
    // the medians afterwards.
    TMessreihe Bild, Speicher, ZumSchlichten, ZumLeeren;

    // All three starts must come from the same run. A first picture after 300 ms, with 200 ms for
    // the plain program and 150 ms for the bare window, adds 1.5 and 2. The divisors are not zero,
    // since the watcher throws when no picture came.
    void Hinzu(const TStart& Start, const TStart& Leer, const TStart& Schlicht)
    {
        Bild.Hinzu(Start.ErstesBild);
        // From KiB to MiB: 51200 become 50.
        Speicher.Hinzu(double(Start.Resident) / 1024);
        ZumSchlichten.Hinzu(Start.ErstesBild / Schlicht.ErstesBild);
        ZumLeeren.Hinzu(Start.ErstesBild / Leer.ErstesBild);
    }
};

QString Mal(const TMessreihe& Reihe)
{
    return QStringLiteral("%1×").arg(Reihe.Text(2));
}

// The difference of two medians, not a median of differences: 62.5 against 50 gives +12.5 MiB.
QString Mehr(const TMessreihe& Reihe, const TMessreihe& Anker)
{
    return QStringLiteral("+%1 MiB").arg(Reihe.Median() - Anker.Median(), 0, 'f', 1);
}

// Every start of every run: the programs', the window with a line of text, the plain program's
// and the bare window's, and the size of the programs' window, which the bare one takes.
struct TStarts
{
    // In the order of the list of programs, so that one index serves both.
    std::vector<TMessung> Programme;
    TMessung MitText, Schlicht;
    TMessreihe LeerBild, LeerSpeicher;
    QSize Groesse;
};

// Each run starts the bare window, then the plain program, then the window with text and the
// programs, because every ratio needs both anchors' figures from its own run.
TStarts Starten(const QStringList& Programme, int Laeufe)
{
    TBildwaechter waechter;
    // QStringLiteral takes a literal only, so both macros must expand to one.
    const QString leer = QStringLiteral(LEERFENSTER);
    const QString schlicht = QStringLiteral(SCHLICHTFENSTER);
    TStarts starts;
    // Sized beforehand, because the runs below reach the entries by index.
    starts.Programme.resize(std::size_t(Programme.size()));
    // The first start of each warms the caches and gives the window's size.
    for (const QString& programm : Programme)
        starts.Groesse = waechter.Starten(programm, {}).Groesse;
    // With several programs the last one's size stays and is passed to the bare window as width
    // and height.
    const QStringList masse
            = {QString::number(starts.Groesse.width()), QString::number(starts.Groesse.height())};
    // The same size with a third argument, the line of text, so that the two windows differ in
    // nothing else passed to them.
    const QStringList mitText = masse + QStringList {QStringLiteral("Bitte Tarif wählen")};
    waechter.Starten(leer, masse);
    waechter.Starten(leer, mitText);
    waechter.Starten(schlicht, {});
    for (int lauf = 0; lauf < Laeufe; ++lauf) {
        const TStart ohne = waechter.Starten(leer, masse);
        starts.LeerBild.Hinzu(ohne.ErstesBild);
        starts.LeerSpeicher.Hinzu(double(ohne.Resident) / 1024);
        const TStart schlichtesBild = waechter.Starten(schlicht, {});
        // The plain program is its own anchor here, so its ZumSchlichten is always 1; only its
        // ratio to the bare window is printed.
        starts.Schlicht.Hinzu(schlichtesBild, ohne, schlichtesBild);
        starts.MitText.Hinzu(waechter.Starten(leer, mitText), ohne, schlichtesBild);
        for (qsizetype i = 0; i < Programme.size(); ++i)
            starts.Programme[std::size_t(i)].Hinzu(
                    waechter.Starten(Programme[i], {}), ohne, schlichtesBild);
    }
    return starts;
}
} // namespace

void StartMessen(const QStringList& Programme, int Laeufe)
{
    // All starts are done before the first row is printed.
    const TStarts starts = Starten(Programme, Laeufe);
    const TMessung& schlichte = starts.Schlicht;
    const auto fenster = QStringLiteral("leeres Qt-Fenster %1 × %2")
                                 .arg(starts.Groesse.width())
                                 .arg(starts.Groesse.height());
    for (qsizetype i = 0; i < Programme.size(); ++i) {
        const TMessung& messung = starts.Programme[std::size_t(i)];
        // The program is named in the rows only where there are several to tell apart.
        const QString wer = Programme.size() == 1 ? QString() : QStringLiteral(", ") + Programme[i];
        Zeile(QStringLiteral("Erstes gemaltes Bild nach dem Start%1, ms").arg(wer),
                messung.Bild.Text(1),
                schlichte.Bild.Text(1)
                        + QStringLiteral(", schlichtes Qt-Programm derselben Steuerelemente"),
                Mal(messung.ZumSchlichten));
        Zeile(QStringLiteral("Erstes gemaltes Bild nach dem Start%1, gegen das leere Fenster, ms")
                        .arg(wer),
                messung.Bild.Text(1), starts.LeerBild.Text(1) + QStringLiteral(", ") + fenster,
                Mal(messung.ZumLeeren));
        Zeile(QStringLiteral("Resident beim ersten Bild%1, MiB").arg(wer), messung.Speicher.Text(1),
                schlichte.Speicher.Text(1), Mehr(messung.Speicher, schlichte.Speicher));
    }
    // These rows compare the anchors with each other and do not depend on the programs, so they
    // stand once, after the loop.
    Zeile(QStringLiteral("Erstes gemaltes Bild, das schlichte Qt-Programm, ms"),
            schlichte.Bild.Text(1), starts.LeerBild.Text(1), Mal(schlichte.ZumLeeren));
    Zeile(QStringLiteral("Erstes gemaltes Bild, dasselbe leere Fenster mit einer Zeile Text, ms"),
            starts.MitText.Bild.Text(1), starts.LeerBild.Text(1), Mal(starts.MitText.ZumLeeren));
    Zeile(QStringLiteral("Resident beim ersten Bild, das schlichte Qt-Programm, MiB"),
            schlichte.Speicher.Text(1), starts.LeerSpeicher.Text(1),
            Mehr(schlichte.Speicher, starts.LeerSpeicher));
}
