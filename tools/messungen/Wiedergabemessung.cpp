// SPDX-License-Identifier: GPL-3.0-or-later
#include "Wiedergabemessung.h"
#include "Messreihe.h"
#include "Tabelle.h"
#include "uEinblick.h"
#include "uEingabe.h"
#include "uFenster.h"
#include "uLehrstunde.h"
#include "uProtokollzeilen.h"
#include "uRueckschritt.h"
#include "uSitzung.h"
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <memory>
#include <stdexcept>

namespace {
constexpr int Laenge = 20000;
constexpr int Tempo = 10;

// The fast-forward's session: sales of a ticket with a 50-cent coin, one every Verkaufsabstand
// units, for a minute of units at tempo 1.
constexpr int Vorlauflaenge = 60000;
constexpr int Verkaufsabstand = 2200;
constexpr int Verkaeufe = Vorlauflaenge / Verkaufsabstand;

QString SitzungSpeichern(const QTemporaryDir& Ordner, const QString& Name, const QByteArray& Text)
{
    const QString name = Ordner.filePath(Name);
    QFile datei(name);
    if (!datei.open(QIODevice::WriteOnly))
        throw std::runtime_error("die Sitzung lässt sich nicht schreiben");
    datei.write("Quendrix-Sitzung 2\n" + Text);
    return name;
}

// The fast-forward's sales and the close at the end.
QByteArray Verkaufssitzung()
{
    QByteArray text;
    for (int verkauf = 0; verkauf < Verkaeufe; ++verkauf) {
        const int einheit = verkauf * Verkaufsabstand;
        text += QByteArray::number(einheit) + " Klick Tarif: Einfach, 20 Cent\n"
                + QByteArray::number(einheit + 100) + " Klick 50 Cent\n";
    }
    return text + QByteArray::number(Vorlauflaenge) + " Schliessen\n";
}

// A session of Laenge units with a Tab every Abstand units, and its close at the end.
QString SitzungSchreiben(const QTemporaryDir& Ordner, int Abstand)
{
    QByteArray text;
    for (int einheit = 0; einheit < Laenge; einheit += Abstand)
        text += QByteArray::number(einheit) + " Taste Tab\n";
    text += QByteArray::number(Laenge) + " Schliessen\n";
    return SitzungSpeichern(Ordner, QStringLiteral("sitzung-%1.txt").arg(Abstand), text);
}

// The program's whole run, from its start to its end at the session's close, in ms.
double Abspielen(const QString& Sitzung, const QString& Tempowert = QString::number(Tempo),
        const QStringList& Weitere = {})
{
    QProcess programm;
    programm.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer uhr;
    uhr.start();
    programm.start(QStringLiteral(QUENDRIX_PROGRAMM),
            QStringList {
                    QStringLiteral("--abspielen"), Sitzung, QStringLiteral("--tempo"), Tempowert}
                    + Weitere);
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

void VorlaufMessen(int Laeufe)
{
    const QTemporaryDir ordner;
    const QString voll = SitzungSpeichern(ordner, QStringLiteral("vorlauf.txt"), Verkaufssitzung());
    const QString leer = SitzungSpeichern(ordner, QStringLiteral("leer.txt"), "0 Schliessen\n");
    const QString vorlauf = QStringLiteral("vorlauf");
    // Each run writes its log, as a lesson does; the start and the end alone are taken off.
    const QStringList protokoll {QStringLiteral("--protokoll"), ordner.filePath("protokoll.txt")};
    for (const bool sicht : {false, true}) {
        const QStringList weitere
                = sicht ? protokoll + QStringList {QStringLiteral("--einblick")} : protokoll;
        TMessreihe ganz, allein, rate;
        for (int lauf = 0; lauf < Laeufe; ++lauf) {
            const double a = Abspielen(voll, vorlauf, weitere);
            const double b = Abspielen(leer, vorlauf, weitere);
            ganz.Hinzu(a);
            allein.Hinzu(b);
            rate.Hinzu(Vorlauflaenge / std::max(a - b, 1.0));
        }
        Zeile(QStringLiteral("Vorlauf, %1 Einheiten (%2 Verkäufe)%3, ms")
                        .arg(Vorlauflaenge)
                        .arg(Verkaeufe)
                        .arg(sicht ? QStringLiteral(" mit offenem Einblick") : QString()),
                ganz.Text(0), allein.Text(0) + QStringLiteral(", Start und Ende allein"),
                QStringLiteral("%1 × Echtzeit").arg(rate.Text(0)));
    }
}

namespace {
// Runs the session in this process at fast-forward to its close, with its log's lines, then
// steps a unit back: the time from the request until the fresh machine stands there, in ms.
// With the view, it is built anew with the machine, as the program does.
double RueckschrittDauer(const TSitzung& Sitzung, bool MitEinblick)
{
    std::unique_ptr<TFensterFrm> fenster;
    std::unique_ptr<TLehrstunde> lehrstunde;
    std::unique_ptr<TEinblick> einblick;
    TProtokollzeilen zeilen([&lehrstunde] { return lehrstunde ? lehrstunde->Stand() : 0; });
    const auto bauen = [&]() -> TLehrstunde& {
        einblick.reset();
        lehrstunde.reset();
        fenster = std::make_unique<TFensterFrm>();
        fenster->show();
        lehrstunde = std::make_unique<TLehrstunde>(*fenster, true);
        if (MitEinblick) {
            einblick = std::make_unique<TEinblick>(
                    *fenster, fenster->Verkaufsstand(), zeilen, lehrstunde.get());
            einblick->show();
        }
        return *lehrstunde;
    };
    TRueckschritt rueckschritt(bauen, zeilen, Sitzung);
    bauen();
    lehrstunde->Abspielen(Sitzung);
    rueckschritt.Uebernehmen(*lehrstunde);
    QEventLoop schleife;
    QElapsedTimer uhr;
    double dauer = -1;
    // The request comes from the event loop, as the view's button sends it.
    QObject::connect(lehrstunde.get(), &TLehrstunde::Geaendert, &schleife, [&] {
        if (!uhr.isValid() && lehrstunde->IstAngehalten() && lehrstunde->Stand() >= Vorlauflaenge) {
            uhr.start();
            QTimer::singleShot(0, &rueckschritt, &TRueckschritt::EinheitZurueck);
        }
    });
    QObject::connect(&rueckschritt, &TRueckschritt::Angekommen, &schleife, [&] {
        dauer = double(uhr.nsecsElapsed()) / 1e6;
        schleife.quit();
    });
    QTimer::singleShot(60000, &schleife, &QEventLoop::quit);
    lehrstunde->VorlaufenBis(Vorlauflaenge);
    schleife.exec();
    if (dauer < 0)
        throw std::runtime_error("der Schritt zurück kommt nicht an");
    return dauer;
}
} // namespace

void RueckschrittMessen(int Laeufe)
{
    const QTemporaryDir ordner;
    const TSitzung sitzung = SitzungLesen(
            SitzungSpeichern(ordner, QStringLiteral("zurueck.txt"), Verkaufssitzung()),
            Frontteile());
    for (const bool sicht : {false, true}) {
        TMessreihe zeiten;
        for (int lauf = 0; lauf < Laeufe; ++lauf)
            zeiten.Hinzu(RueckschrittDauer(sitzung, sicht));
        Zeile(QStringLiteral("Eine Einheit zurück am Ende von %1 Einheiten (%2 Verkäufe)%3, ms")
                        .arg(Vorlauflaenge)
                        .arg(Verkaeufe)
                        .arg(sicht ? QStringLiteral(" mit offenem Einblick") : QString()),
                zeiten.Text(0));
    }
}
