// SPDX-License-Identifier: GPL-3.0-or-later
#include "Vorleserstatus.h"
#include "Busprobe.h"
#include <QDBusAbstractInterface>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QThread>

namespace {
const QString Dienst = QStringLiteral("org.a11y.Bus");
const QString Pfad = QStringLiteral("/org/a11y/bus");
const QString Status = QStringLiteral("org.a11y.Status");
const QString Eigenschaft = QStringLiteral("ScreenReaderEnabled");
} // namespace

// The properties of the bus launcher. Its signal is declared, so that Qt passes the bus's
// signal on to it; being no introspecting proxy, it asks the bus only for the name's owner.
class TBuseigenschaften : public QDBusAbstractInterface
{
    Q_OBJECT

public:
    explicit TBuseigenschaften(const QDBusConnection& Verbindung)
        : QDBusAbstractInterface(
                Dienst, Pfad, "org.freedesktop.DBus.Properties", Verbindung, nullptr)
    {
    }

signals:
    void PropertiesChanged(const QString& Schnittstelle, const QVariantMap& Geaendert,
            const QStringList& Ungueltig);
};

// Qt connects to the bus and asks it for a name's owner while its caller waits: the questions
// go from a thread of their own, and each answer reaches the status as a queued signal.
class TBusfaden : public QThread
{
    Q_OBJECT

signals:
    void Gelesen(bool Ein);

protected:
    void run() override
    {
        QDBusConnection bus = QDBusConnection::sessionBus();
        // A status that ended while the bus was slow to connect asks nothing more.
        if (!bus.isConnected() || isInterruptionRequested())
            return;
        TBuseigenschaften eigenschaften(bus);
        connect(&eigenschaften, &TBuseigenschaften::PropertiesChanged, &eigenschaften,
                [this](const QString& Schnittstelle, const QVariantMap& Geaendert) {
                    const auto wert = Geaendert.constFind(Eigenschaft);
                    if (Schnittstelle == Status && wert != Geaendert.constEnd())
                        emit Gelesen(wert->toBool());
                });
        QDBusMessage frage = QDBusMessage::createMethodCall(Dienst, Pfad,
                QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
        frage << Status << Eigenschaft;
        QDBusPendingCallWatcher antwort(bus.asyncCall(frage));
        connect(&antwort, &QDBusPendingCallWatcher::finished, &antwort,
                [this](QDBusPendingCallWatcher* Beobachter) {
                    const QDBusPendingReply<QDBusVariant> wert = *Beobachter;
                    if (wert.isValid())
                        emit Gelesen(wert.value().variant().toBool());
                });
        exec();
    }
};

TVorleserstatus::TVorleserstatus(QObject* Eltern)
    : QObject(Eltern)
{
    const QString adresse = Sitzungsbusadresse();
    const QByteArray ort = Busort(adresse);
    // A bus of another transport than a Unix socket is asked without the knock.
    if (ort.isEmpty() && !adresse.isEmpty()) {
        Fragen();
        return;
    }
    auto* probe = new TBusprobe(ort, this);
    connect(probe, &TBusprobe::Antwortet, this, [this, probe] {
        probe->deleteLater();
        Fragen();
    });
}

TVorleserstatus::~TVorleserstatus()
{
    // A bus that answers slowly may hold the thread a moment longer, never for good.
    if (Faden) {
        Faden->requestInterruption();
        Faden->quit();
        Faden->wait();
    }
}

void TVorleserstatus::Fragen()
{
    auto faden = std::make_unique<TBusfaden>();
    connect(faden.get(), &TBusfaden::Gelesen, this, &TVorleserstatus::Setzen);
    faden->start();
    Faden = std::move(faden);
}

void TVorleserstatus::Setzen(bool Ein)
{
    if (An == Ein)
        return;
    An = Ein;
    emit Geaendert(An);
}

#include "Vorleserstatus.moc"
