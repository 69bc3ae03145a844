// SPDX-License-Identifier: GPL-3.0-or-later
#include "Busprobe.h"
#include "Vorleserstatus.h"
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QSignalSpy>
#include <QTest>
#include <optional>

namespace {
const QString Dienst = QStringLiteral("org.a11y.Bus");
const QString Pfad = QStringLiteral("/org/a11y/bus");

// The accessibility bus's status as the test holds it: each question waits until the test
// answers it, so the status is seen before and after its answer.
class TStatusdienst : public QDBusVirtualObject
{
public:
    bool handleMessage(const QDBusMessage& Nachricht, const QDBusConnection&) override
    {
        Frage = Nachricht;
        Frage->setDelayedReply(true);
        return true;
    }
    QString introspect(const QString&) const override { return QString(); }

    std::optional<QDBusMessage> Frage;
};
} // namespace

// The screen-reader status asked of a private session's bus (dbus-run-session), whose
// accessibility status is the test's own.
class TVorleserfrageTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void busortLiestDieAdresse_data();
    void busortLiestDieAdresse();
    void antwortKommtSpaeterUndGilt_data();
    void antwortKommtSpaeterUndGilt();

private:
    QDBusConnection Verbindung = QDBusConnection::connectToBus(
            QDBusConnection::SessionBus, QStringLiteral("statusdienst"));
    TStatusdienst Status;
};

void TVorleserfrageTest::initTestCase()
{
    QVERIFY2(Verbindung.isConnected(), "no session bus: run the test under dbus-run-session");
    QVERIFY(Verbindung.registerVirtualObject(Pfad, &Status));
    QCOMPARE(Verbindung.interface()->registerService(Dienst).value(),
            QDBusConnectionInterface::ServiceRegistered);
}

void TVorleserfrageTest::busortLiestDieAdresse_data()
{
    QTest::addColumn<QString>("adresse");
    QTest::addColumn<QByteArray>("ort");

    QTest::newRow("path") << "unix:path=/run/user/1000/bus" << QByteArray("/run/user/1000/bus");
    QTest::newRow("path and guid")
            << "unix:path=/tmp/dbus-Ab3,guid=4f2e" << QByteArray("/tmp/dbus-Ab3");
    QTest::newRow("guid first") << "unix:guid=4f2e,path=/tmp/dbus-Ab3"
                                << QByteArray("/tmp/dbus-Ab3");
    QTest::newRow("abstract") << "unix:abstract=/tmp/dbus-Xy" << QByteArray("\0/tmp/dbus-Xy", 13);
    QTest::newRow("escaped") << "unix:path=/tmp/mit%20Raum" << QByteArray("/tmp/mit Raum");
    QTest::newRow("the first of two") << "unix:path=/erst;unix:path=/dann" << QByteArray("/erst");
    QTest::newRow("tcp") << "tcp:host=localhost,port=4711" << QByteArray();
    QTest::newRow("tcp before a socket")
            << "tcp:host=localhost,port=4711;unix:path=/dann" << QByteArray();
    QTest::newRow("no socket named") << "unix:guid=4f2e" << QByteArray();
    QTest::newRow("empty") << "" << QByteArray();
}

void TVorleserfrageTest::busortLiestDieAdresse()
{
    QFETCH(QString, adresse);
    QFETCH(QByteArray, ort);

    QCOMPARE(Busort(adresse), ort);
}

void TVorleserfrageTest::antwortKommtSpaeterUndGilt_data()
{
    // The answer to the question at the start, empty for an error; then the status changes to
    // the other value. What the status tells, in order.
    QTest::addColumn<QVariant>("antwort");
    QTest::addColumn<QList<bool>>("gemeldet");

    QTest::newRow("on") << QVariant(true) << QList<bool> {true, false};
    QTest::newRow("off") << QVariant(false) << QList<bool> {true};
    QTest::newRow("an error") << QVariant() << QList<bool> {true};
}

void TVorleserfrageTest::antwortKommtSpaeterUndGilt()
{
    QFETCH(QVariant, antwort);
    QFETCH(QList<bool>, gemeldet);

    Status.Frage.reset();
    TVorleserstatus status;
    QSignalSpy wechsel(&status, &TVorleserstatus::Geaendert);
    QTRY_VERIFY(Status.Frage);
    QCOMPARE(Status.Frage->member(), QStringLiteral("Get"));
    QCOMPARE(Status.Frage->arguments(),
            (QVariantList {
                    QStringLiteral("org.a11y.Status"), QStringLiteral("ScreenReaderEnabled")}));
    // Until the bus answers, the status is off.
    QCoreApplication::processEvents();
    QVERIFY(!status.Ein());
    QCOMPARE(wechsel.size(), 0);

    QVERIFY(Verbindung.send(antwort.isValid()
                    ? Status.Frage->createReply(QVariant::fromValue(QDBusVariant(antwort)))
                    : Status.Frage->createErrorReply(QDBusError::AccessDenied, QString())));
    // Sent after the answer, so told after it.
    QDBusMessage aenderung = QDBusMessage::createSignal(Pfad,
            QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("PropertiesChanged"));
    aenderung << QStringLiteral("org.a11y.Status")
              << QVariantMap {{QStringLiteral("ScreenReaderEnabled"),
                         !(antwort.isValid() && antwort.toBool())}}
              << QStringList();
    QVERIFY(Verbindung.send(aenderung));

    QTRY_COMPARE(wechsel.size(), gemeldet.size());
    for (qsizetype i = 0; i < gemeldet.size(); ++i)
        QCOMPARE(wechsel.at(i).at(0).toBool(), gemeldet.at(i));
    QCOMPARE(status.Ein(), gemeldet.back());
}

QTEST_GUILESS_MAIN(TVorleserfrageTest)
#include "tst_Vorleserfrage.moc"
