// SPDX-License-Identifier: GPL-3.0-or-later
#include "Vorleserstatus.h"
#include <QDBusAbstractInterface>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>

namespace {
const QString Dienst = QStringLiteral("org.a11y.Bus");
const QString Pfad = QStringLiteral("/org/a11y/bus");
const QString Status = QStringLiteral("org.a11y.Status");
const QString Eigenschaft = QStringLiteral("ScreenReaderEnabled");
} // namespace

// The properties of the bus launcher. Its signal is declared, so that Qt passes the bus's
// signal on to it; being no introspecting proxy, it asks the bus nothing when made.
class TBuseigenschaften : public QDBusAbstractInterface
{
    Q_OBJECT

public:
    TBuseigenschaften(const QDBusConnection& Verbindung, QObject* Eltern)
        : QDBusAbstractInterface(
                Dienst, Pfad, "org.freedesktop.DBus.Properties", Verbindung, Eltern)
    {
    }

signals:
    void PropertiesChanged(const QString& Schnittstelle, const QVariantMap& Geaendert,
            const QStringList& Ungueltig);
};

TVorleserstatus::TVorleserstatus(QObject* Eltern)
    : QObject(Eltern)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    auto* eigenschaften = new TBuseigenschaften(bus, this);
    connect(eigenschaften, &TBuseigenschaften::PropertiesChanged, this,
            [this](const QString& Schnittstelle, const QVariantMap& Geaendert) {
                const auto wert = Geaendert.constFind(Eigenschaft);
                if (Schnittstelle == Status && wert != Geaendert.constEnd())
                    Setzen(wert->toBool());
            });
    // Asked without waiting: a session without the accessibility bus must not hold up the start.
    QDBusMessage frage = QDBusMessage::createMethodCall(
            Dienst, Pfad, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    frage << Status << Eigenschaft;
    auto* antwort = new QDBusPendingCallWatcher(bus.asyncCall(frage), this);
    connect(antwort, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
        const QDBusPendingReply<QDBusVariant> wert = *w;
        if (wert.isValid())
            Setzen(wert.value().variant().toBool());
        w->deleteLater();
    });
}

void TVorleserstatus::Setzen(bool Ein)
{
    if (An == Ein)
        return;
    An = Ein;
    emit Geaendert(An);
}

#include "Vorleserstatus.moc"
