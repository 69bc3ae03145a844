// SPDX-License-Identifier: GPL-3.0-or-later
#include "Vorleserstatus.h"
#include "Busprobe.h"
#include "Bussignale.h"
#include "Orcawache.h"
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QThread>
#include <memory>

namespace {
const QString Dienst = QStringLiteral("org.a11y.Bus");
const QString Pfad = QStringLiteral("/org/a11y/bus");
const QString Status = QStringLiteral("org.a11y.Status");
const QString Eigenschaft = QStringLiteral("ScreenReaderEnabled");
} // namespace

// Qt connects to the bus and asks it for a name's owner while its caller waits: the questions
// go from a thread of their own, and each answer reaches the status as a queued signal. Orca is
// watched on the accessibility bus from the same thread.
class TBusfaden : public QThread
{
    Q_OBJECT

signals:
    void Gelesen(bool Ein);
    void OrcaGelesen(bool Ein);

protected:
    void run() override
    {
        QDBusConnection bus = QDBusConnection::sessionBus();
        // A status that ended while the bus was slow to connect asks nothing more.
        if (!bus.isConnected() || isInterruptionRequested())
            return;
        // The properties of the bus launcher.
        TBussignale eigenschaften(Dienst, Pfad, "org.freedesktop.DBus.Properties", bus);
        connect(&eigenschaften, &TBussignale::PropertiesChanged, &eigenschaften,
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
        // The watch lives in this thread and ends with it.
        std::unique_ptr<TOrcawache> wache;
        QDBusPendingCallWatcher adresse(bus.asyncCall(QDBusMessage::createMethodCall(
                Dienst, Pfad, QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress"))));
        connect(&adresse, &QDBusPendingCallWatcher::finished, &adresse,
                [this, &wache](QDBusPendingCallWatcher* Beobachter) {
                    const QDBusPendingReply<QString> wert = *Beobachter;
                    if (!wert.isValid() || isInterruptionRequested())
                        return;
                    wache = std::make_unique<TOrcawache>(wert.value());
                    connect(wache.get(), &TOrcawache::Geaendert, this, &TBusfaden::OrcaGelesen);
                });
        exec();
    }
};

TVorleserstatus::TVorleserstatus(QObject* Eltern)
    : QObject(Eltern)
{
    Anklopfen(Sitzungsbusadresse(), *this, [this] { Fragen(); });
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
    connect(faden.get(), &TBusfaden::Gelesen, this, [this](bool Ein) {
        Status = Ein;
        Setzen();
    });
    connect(faden.get(), &TBusfaden::OrcaGelesen, this, [this](bool Ein) {
        Orca = Ein;
        Setzen();
    });
    faden->start();
    Faden = std::move(faden);
}

void TVorleserstatus::Setzen()
{
    if (An == (Status || Orca))
        return;
    An = Status || Orca;
    emit Geaendert(An);
}

#include "Vorleserstatus.moc"
