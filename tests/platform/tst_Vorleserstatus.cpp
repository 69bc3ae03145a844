// SPDX-License-Identifier: GPL-3.0-or-later
#include "Vorleserstatus.h"
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QSignalSpy>
#include <QTest>

// The screen-reader status of a private session's accessibility bus (zugangsumgebung.sh), set as
// the desktop's switch for the screen reader sets it.
class TVorleserstatusTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { Setzen(false); }
    void cleanup() { Setzen(false); }

    void liestDenStatusBeimStart();
    void folgtDemStatus();

private:
    static void Setzen(bool Ein);
};

void TVorleserstatusTest::Setzen(bool Ein)
{
    QDBusMessage setzen = QDBusMessage::createMethodCall(QStringLiteral("org.a11y.Bus"),
            QStringLiteral("/org/a11y/bus"), QStringLiteral("org.freedesktop.DBus.Properties"),
            QStringLiteral("Set"));
    setzen << QStringLiteral("org.a11y.Status") << QStringLiteral("ScreenReaderEnabled")
           << QVariant::fromValue(QDBusVariant(Ein));
    const QDBusMessage antwort = QDBusConnection::sessionBus().call(setzen);
    QVERIFY2(antwort.type() == QDBusMessage::ReplyMessage,
            qPrintable(QStringLiteral("no accessibility bus: run under zugangsumgebung.sh (%1)")
                               .arg(antwort.errorMessage())));
}

void TVorleserstatusTest::liestDenStatusBeimStart()
{
    Setzen(true);
    TVorleserstatus status;
    QSignalSpy wechsel(&status, &TVorleserstatus::Geaendert);
    QVERIFY(!status.Ein());
    QTRY_VERIFY(status.Ein());
    QCOMPARE(wechsel.size(), 1);
}

void TVorleserstatusTest::folgtDemStatus()
{
    TVorleserstatus status;
    QSignalSpy wechsel(&status, &TVorleserstatus::Geaendert);
    // The answer to the question at the start changes nothing while the status is off.
    QTest::qWait(200);
    QCOMPARE(wechsel.size(), 0);
    Setzen(true);
    QTRY_VERIFY(status.Ein());
    Setzen(false);
    QTRY_VERIFY(!status.Ein());
    QCOMPARE(wechsel.size(), 2);
    QCOMPARE(wechsel.at(1).at(0).toBool(), false);
}

QTEST_GUILESS_MAIN(TVorleserstatusTest)
#include "tst_Vorleserstatus.moc"
