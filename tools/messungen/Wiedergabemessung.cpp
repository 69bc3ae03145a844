// SPDX-License-Identifier: GPL-3.0-or-later
#include "Wiedergabemessung.h"
#include "Messreihe.h"
#include "Tabelle.h"
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <stdexcept>

namespace {
constexpr int Laenge = 20000;
constexpr int Tempo = 10;

// A session of Laenge units with a Tab every Abstand units, and its close at the end.
QString SitzungSchreiben(const QTemporaryDir& Ordner, int Abstand)
{
    const QString name = Ordner.filePath(QStringLiteral("sitzung-%1.txt").arg(Abstand));
    QFile datei(name);
    if (!datei.open(QIODevice::WriteOnly))
        throw std::runtime_error("die Sitzung lässt sich nicht schreiben");
    QByteArray text = "Quendrix-Sitzung 2\n";
    for (int einheit = 0; einheit < Laenge; einheit += Abstand)
        text += QByteArray::number(einheit) + " Taste Tab\n";
    text += QByteArray::number(Laenge) + " Schliessen\n";
    datei.write(text);
    return name;
}

// The program's whole run, from its start to its end at the session's close, in ms.
double Abspielen(const QString& Sitzung)
{
    QProcess programm;
    programm.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer uhr;
    uhr.start();
    programm.start(QStringLiteral(QUENDRIX_PROGRAMM),
            {QStringLiteral("--abspielen"), Sitzung, QStringLiteral("--tempo"),
                    QString::number(Tempo)});
    const bool geendet = programm.waitForFinished(60000);
    const double dauer = double(uhr.nsecsElapsed()) / 1e6;
    if (!geendet) {
        programm.kill();
        programm.waitForFinished();
    }
    if (!geendet || programm.exitCode() != 0)
        throw std::runtime_error("die Wiedergabe endet nicht mit 0");
    return dauer;
}
} // namespace

void WiedergabeMessen(int Laeufe)
{
    const QTemporaryDir ordner;
    const QString dicht = SitzungSchreiben(ordner, 1);
    const QString duenn = SitzungSchreiben(ordner, 1000);
    TMessreihe dichte, duenne, verhaeltnis;
    for (int lauf = 0; lauf < Laeufe; ++lauf) {
        const double a = Abspielen(dicht);
        const double b = Abspielen(duenn);
        dichte.Hinzu(a);
        duenne.Hinzu(b);
        verhaeltnis.Hinzu(a / b);
    }
    // The units alone last Laenge / Tempo ms; the start and the closing notice come on top.
    Zeile(QStringLiteral("Wiedergabe, eine Eingabe je Einheit, %1 Einheiten bei Tempo %2, ms")
                    .arg(Laenge)
                    .arg(Tempo),
            dichte.Text(0), duenne.Text(0) + QStringLiteral(", eine Eingabe je 1000 Einheiten"),
            QStringLiteral("%1×").arg(verhaeltnis.Text(2)));
}
