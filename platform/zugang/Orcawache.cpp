// SPDX-License-Identifier: GPL-3.0-or-later
#include "Orcawache.h"
#include "Busprobe.h"
#include "Bussignale.h"
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QList>
#include <algorithm>
#include <utility>

namespace {
const QString Dienst = QStringLiteral("org.a11y.atspi.Registry");
const QString Registraturpfad = QStringLiteral("/org/a11y/atspi/registry");
const QString Wurzel = QStringLiteral("/org/a11y/atspi/accessible/root");
const QString Zugaenglich = QStringLiteral("org.a11y.atspi.Accessible");

// What a screen reader listens for and a client that only follows the focus or the caret (an
// on-screen keyboard, a magnifier) does not; the registry writes the focus as "Focus:" or
// "Focus::".
QString Leserereignis(const QString& Ereignis)
{
    if (Ereignis.startsWith(QLatin1String("Focus:")))
        return QStringLiteral("Focus");
    if (Ereignis.startsWith(QLatin1String("Object:StateChanged:Showing")))
        return QStringLiteral("Showing");
    return QString();
}

// The pairs of the registry's lists of listeners, a(ss), and of applications, a(so); empty for
// an answer of another form.
template<typename Zweites>
QList<std::pair<QString, Zweites>> Paare(const QDBusMessage& Antwort, const QString& Signatur)
{
    QList<std::pair<QString, Zweites>> paare;
    if (Antwort.signature() != Signatur)
        return paare;
    const auto liste = Antwort.arguments().constFirst().value<QDBusArgument>();
    liste.beginArray();
    while (!liste.atEnd()) {
        std::pair<QString, Zweites> paar;
        liste.beginStructure();
        liste >> paar.first >> paar.second;
        liste.endStructure();
        paare.append(paar);
    }
    liste.endArray();
    return paare;
}
} // namespace

TOrcawache::TOrcawache(const QString& Adresse, QObject* Eltern)
    : QObject(Eltern)
{
    Anklopfen(Adresse, *this, [this, Adresse] { Verbinden(Adresse); });
}

TOrcawache::~TOrcawache()
{
    Registratur.reset();
    Desktop.reset();
    if (!Verbindungsname.isEmpty())
        QDBusConnection::disconnectFromBus(Verbindungsname);
}

// A connection of its own: Qt's bridge keeps its connection to the bus to itself.
void TOrcawache::Verbinden(const QString& Adresse)
{
    Verbindungsname = QStringLiteral("quendrix-orcawache-%1").arg(quintptr(this), 0, 16);
    const QDBusConnection bus = QDBusConnection::connectToBus(Adresse, Verbindungsname);
    if (!bus.isConnected())
        return;
    // Followed before the lists are asked for, so that no change falls between the two.
    Registratur = std::make_unique<TBussignale>(
            Dienst, Registraturpfad, "org.a11y.atspi.Registry", bus);
    connect(Registratur.get(), &TBussignale::EventListenerRegistered, this,
            &TOrcawache::Eingetragen);
    connect(Registratur.get(), &TBussignale::EventListenerDeregistered, this,
            &TOrcawache::Ausgetragen);
    // The desktop, whose children are the applications on the bus.
    Desktop = std::make_unique<TBussignale>(Dienst, Wurzel, "org.a11y.atspi.Event.Object", bus);
    connect(Desktop.get(), &TBussignale::ChildrenChanged, this, &TOrcawache::KinderGeaendert);
    Fragen(QDBusMessage::createMethodCall(
                   Dienst, Registraturpfad, "org.a11y.atspi.Registry", "GetRegisteredEvents"),
            [this](const QDBusMessage& Antwort) {
                for (const auto& [name, ereignis] : Paare<QString>(Antwort, "a(ss)"))
                    Eingetragen(name, ereignis);
            });
    Fragen(QDBusMessage::createMethodCall(Dienst, Wurzel, Zugaenglich, "GetChildren"),
            [this](const QDBusMessage& Antwort) {
                for (const auto& [name, pfad] : Paare<QDBusObjectPath>(Antwort, "a(so)"))
                    Aufgenommen(name, pfad.path());
            });
}

// An application joined the desktop or left it.
void TOrcawache::KinderGeaendert(
        const QString& Art, int, int, const QDBusVariant& Kind, const QVariantMap&)
{
    const auto kind = Kind.variant().value<QDBusArgument>();
    if (kind.currentSignature() != QLatin1String("(so)"))
        return;
    QString name;
    QDBusObjectPath pfad;
    kind.beginStructure();
    kind >> name >> pfad;
    kind.endStructure();
    if (Art == QLatin1String("add"))
        Aufgenommen(name, pfad.path());
    else if (Art == QLatin1String("remove"))
        Entlassen(name);
}

void TOrcawache::Fragen(
        const QDBusMessage& Frage, const std::function<void(const QDBusMessage&)>& Antwort)
{
    auto* beobachter
            = new QDBusPendingCallWatcher(Registratur->connection().asyncCall(Frage), this);
    connect(beobachter, &QDBusPendingCallWatcher::finished, this, [beobachter, Antwort] {
        beobachter->deleteLater();
        if (!beobachter->isError())
            Antwort(beobachter->reply());
    });
}

void TOrcawache::Eingetragen(const QString& Bus, const QString& Ereignis)
{
    const QString ereignis = Leserereignis(Ereignis);
    if (ereignis.isEmpty())
        return;
    Lauscher[Bus].insert(ereignis);
    NameFragen(Bus);
    Pruefen();
}

// An empty event stands for all of a bus name's listeners, as when it leaves the bus.
void TOrcawache::Ausgetragen(const QString& Bus, const QString& Ereignis)
{
    const auto lauscher = Lauscher.find(Bus);
    if (lauscher == Lauscher.end())
        return;
    if (Ereignis.isEmpty())
        lauscher->clear();
    else
        lauscher->remove(Leserereignis(Ereignis));
    if (lauscher->isEmpty())
        Lauscher.erase(lauscher);
    Pruefen();
}

void TOrcawache::Aufgenommen(const QString& Bus, const QString& Pfad)
{
    Anwendungen.insert(Bus, Pfad);
    NameFragen(Bus);
}

void TOrcawache::Entlassen(const QString& Bus)
{
    Anwendungen.remove(Bus);
    Gefragt.remove(Bus);
    Orcas.remove(Bus);
    Pruefen();
}

// Orca listens before it joins the desktop: its name is asked once it has done both.
void TOrcawache::NameFragen(const QString& Bus)
{
    const auto anwendung = Anwendungen.constFind(Bus);
    if (!Lauscher.contains(Bus) || anwendung == Anwendungen.constEnd() || Gefragt.contains(Bus))
        return;
    Gefragt.insert(Bus);
    QDBusMessage frage = QDBusMessage::createMethodCall(
            Bus, *anwendung, "org.freedesktop.DBus.Properties", "Get");
    frage << Zugaenglich << QStringLiteral("Name");
    Fragen(frage, [this, Bus](const QDBusMessage& Antwort) {
        const QVariant name = Antwort.arguments().value(0).value<QDBusVariant>().variant();
        // An application that left meanwhile is no longer asked about.
        if (Gefragt.contains(Bus) && name.toString() == QLatin1String("orca"))
            Orcas.insert(Bus);
        Pruefen();
    });
}

void TOrcawache::Pruefen()
{
    const bool ein = std::any_of(Orcas.cbegin(), Orcas.cend(),
            [this](const QString& Bus) { return Lauscher.contains(Bus); });
    if (An == ein)
        return;
    An = ein;
    emit Geaendert(An);
}
