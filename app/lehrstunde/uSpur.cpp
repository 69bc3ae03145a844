// SPDX-License-Identifier: GPL-3.0-or-later
#include "uSpur.h"
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

namespace {
// The machine runs on one thread: one process and one thread hold every event.
constexpr int Prozess = 1;
constexpr int Faden = 1;

QString Zeile(const QJsonObject& Objekt)
{
    return QString::fromUtf8(QJsonDocument(Objekt).toJson(QJsonDocument::Compact));
}

// The names that a viewer gives the process and the thread.
QJsonObject Metadaten(const char* Art, const char* Name)
{
    return {{QStringLiteral("name"), QLatin1String(Art)},
            {QStringLiteral("ph"), QStringLiteral("M")}, {QStringLiteral("pid"), Prozess},
            {QStringLiteral("tid"), Faden},
            {QStringLiteral("args"), QJsonObject {{QStringLiteral("name"), QLatin1String(Name)}}}};
}

// The object's head and the first events, which the events after it follow with a comma each.
QStringList Kopf()
{
    return {QStringLiteral("{\"displayTimeUnit\":\"ms\",\"traceEvents\":["),
            Zeile(Metadaten("process_name", "Quendrix")),
            QLatin1Char(',') + Zeile(Metadaten("thread_name", "Automat"))};
}

QString Kategorie(const TProtokollzeilen::TEbene& Ebene)
{
    if (Ebene.Verzoegerung)
        return QStringLiteral("Verzoegerung");
    return Ebene.Handler ? QStringLiteral("Handler") : QStringLiteral("Schritt");
}
} // namespace

TSpur::TSpur(TProtokollzeilen& NeueZeilen, const QString& Dateiname)
    : TSchreibdatei(Dateiname, Kopf())
    , Zeilen(NeueZeilen)
{
    connect(&Zeilen, &TProtokollzeilen::Eingetreten, this,
            [this](std::size_t, const TProtokollzeilen::TEbene& Ebene) {
                Ereignis("B", Ebene.Beginn, Ebene, {});
            });
    connect(&Zeilen, &TProtokollzeilen::Verlassen, this,
            [this](std::int64_t Einheit, std::size_t, const TProtokollzeilen::TEbene& Ebene,
                    const QString& Ergebnis) { Ereignis("E", Einheit, Ebene, Ergebnis); });
}

TSpur::~TSpur()
{
    Abschliessen();
}

void TSpur::Abschliessen()
{
    if (Abgeschlossen)
        return;
    // A program that ends while a step back replays writes its end all the same.
    Fortsetzen();
    const auto& ebenen = Zeilen.GetEbenen();
    for (auto ebene = ebenen.rbegin(); ebene != ebenen.rend(); ++ebene)
        Ereignis("E", LetzteEinheit, *ebene, {});
    Abgeschlossen = true;
    Schreiben(QStringLiteral("]}"));
}

void TSpur::Ereignis(const char* Phase, std::int64_t Einheit, const TProtokollzeilen::TEbene& Ebene,
        const QString& Ergebnis)
{
    if (Abgeschlossen)
        return;
    LetzteEinheit = Einheit;
    QJsonObject ereignis {{QStringLiteral("name"), Ebene.Name},
            {QStringLiteral("cat"), Kategorie(Ebene)}, {QStringLiteral("ph"), QLatin1String(Phase)},
            {QStringLiteral("ts"), qint64(Einheit * MikrosekundenJeEinheit)},
            {QStringLiteral("pid"), Prozess}, {QStringLiteral("tid"), Faden}};
    QJsonObject argumente;
    if (Ebene.Verzoegerung)
        argumente.insert(QStringLiteral("n"), Ebene.n);
    if (!Ergebnis.isEmpty())
        argumente.insert(QStringLiteral("Ergebnis"), Ergebnis);
    if (!argumente.isEmpty())
        ereignis.insert(QStringLiteral("args"), argumente);
    Schreiben(QLatin1Char(',') + Zeile(ereignis));
}
