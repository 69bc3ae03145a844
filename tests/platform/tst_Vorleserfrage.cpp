// SPDX-License-Identifier: GPL-3.0-or-later
#include "Busprobe.h"
#include "Vorleserstatus.h"
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QSignalSpy>
#include <QTest>
#include <optional>

namespace {
// Stands in for the accessibility bus, its registry and one application on a private session bus,
// and checks what TVorleserstatus makes of their answers and signals, and what Busort reads from a
// bus address. Three connections carry one virtual object each, and init() empties the state of
// these objects before a test or data row runs. A status test fills the lists, creates a
// TVorleserstatus, answers its held question, sends signals and then compares Ein() with the
// number of Geaendert signals. Messages move only while the event loop runs, hence the waiting
// macros between the steps.
const QString Dienst = QStringLiteral("org.a11y.Bus");
const QString Pfad = QStringLiteral("/org/a11y/bus");
const QString Registratur = QStringLiteral("org.a11y.atspi.Registry");
const QString Registraturpfad = QStringLiteral("/org/a11y/atspi/registry");
const QString Wurzel = QStringLiteral("/org/a11y/atspi/accessible/root");
// The event that decides the rows below: "orca" registered for this one alone counts as on, while
// "orca" with only focus and caret events stays off.
const QString Zeigen = QStringLiteral("Object:StateChanged:Showing");

// A row of the registry's lists: a bus name with an event it listens for, or with the path of
// its application's root.
template<typename Zweites>
struct TPaar
{
    QString Bus;
    Zweites Wert;
};
using TLauscher = TPaar<QString>;
using TAnwendung = TPaar<QDBusObjectPath>;

// Qt derives the D-Bus signature from what this operator writes: (ss) for TLauscher, (so) for
// TAnwendung. The order of the fields is therefore part of the wire format and must match the
// reading operator.
template<typename Zweites>
QDBusArgument& operator<<(QDBusArgument& Argument, const TPaar<Zweites>& Paar)
{
    Argument.beginStructure();
    Argument << Paar.Bus << Paar.Wert;
    Argument.endStructure();
    return Argument;
}
// The tests only send these pairs, but qDBusRegisterMetaType needs the reading operator as well.
template<typename Zweites>
const QDBusArgument& operator>>(const QDBusArgument& Argument, TPaar<Zweites>& Paar)
{
    Argument.beginStructure();
    Argument >> Paar.Bus >> Paar.Wert;
    Argument.endStructure();
    return Argument;
}
} // namespace

// The macro specialises a Qt template and so must stand at global scope, which is why the unnamed
// namespace closes before it and opens again after it.
Q_DECLARE_METATYPE(TLauscher)
Q_DECLARE_METATYPE(TAnwendung)

namespace {
// The accessibility bus's status as the test holds it: each question of the status waits until
// the test answers it, so the status is seen before and after its answer. The accessibility
// bus is the session's own bus.
class TStatusdienst : public QDBusVirtualObject
{
public:
    bool handleMessage(const QDBusMessage& Nachricht, const QDBusConnection& Verbindung) override
    {
        // Answered at once with the session bus's own address, so whoever connects to it lands on
        // the bus where the test's registry and application are.
        if (Nachricht.member() == QLatin1String("GetAddress"))
            return Verbindung.send(
                    Nachricht.createReply(qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS")));
        // Every call other than GetAddress is kept, a later one replacing an earlier one.
        // Returning true marks it as handled, so Qt sends no error and the caller waits until the
        // test sends a reply.
        Frage = Nachricht;
        Frage->setDelayedReply(true);
        return true;
    }
    QString introspect(const QString&) const override { return QString(); }

    // Empty until a question has arrived. The whole message is kept because createReply() and
    // createErrorReply() take the caller and the serial number from it.
    std::optional<QDBusMessage> Frage;
};

// The accessibility bus's registry: its listeners and the desktop's applications.
class TRegistraturdienst : public QDBusVirtualObject
{
public:
    bool handleMessage(const QDBusMessage& Nachricht, const QDBusConnection& Verbindung) override
    {
        // Counted before path and member are checked, so a call that is refused below counts too.
        // Starten() relies on this number.
        ++Gefragt;
        // The object serves a whole subtree, so the path is checked along with the member. An
        // empty list still travels with its element type, as the QVariant holds the typed QList.
        if (Nachricht.path() == Registraturpfad
                && Nachricht.member() == QLatin1String("GetRegisteredEvents"))
            return Verbindung.send(Nachricht.createReply(QVariant::fromValue(Lauscher)));
        if (Nachricht.path() == Wurzel && Nachricht.member() == QLatin1String("GetChildren"))
            return Verbindung.send(Nachricht.createReply(QVariant::fromValue(Anwendungen)));
        // False leaves the call unhandled, and Qt answers the caller with an error.
        return false;
    }
    QString introspect(const QString&) const override { return QString(); }

    QList<TLauscher> Lauscher;
    QList<TAnwendung> Anwendungen;
    // Calls received since init(); it reaches 2 once both lists have been asked for.
    int Gefragt = 0;
};

// An application on the accessibility bus: the name of its root.
class TAnwendungsdienst : public QDBusVirtualObject
{
public:
    // Only a Get with exactly these two arguments is answered. The name goes out inside a
    // QDBusVariant because a property's Get returns a variant, not a bare string.
    bool handleMessage(const QDBusMessage& Nachricht, const QDBusConnection& Verbindung) override
    {
        if (Nachricht.member() != QLatin1String("Get")
                || Nachricht.arguments()
                        != QVariantList {QStringLiteral("org.a11y.atspi.Accessible"),
                                QStringLiteral("Name")})
            return false;
        return Verbindung.send(Nachricht.createReply(QVariant::fromValue(QDBusVariant(Name))));
    }
    QString introspect(const QString&) const override { return QString(); }

    QString Name;
};
} // namespace

// The screen-reader status asked of a private session's bus (dbus-run-session), whose
// accessibility status and registry are the test's own.
class TVorleserfrageTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void busortLiestDieAdresse_data();
    void busortLiestDieAdresse();
    void antwortKommtSpaeterUndGilt_data();
    void antwortKommtSpaeterUndGilt();
    void orcaAufDemZugangsbusIstEin_data();
    void orcaAufDemZugangsbusIstEin();
    void orcaAusgetragenIstAus_data();
    void orcaAusgetragenIstAus();

private:
    void Starten();
    void Melden(const QString& Pfad, const QString& Schnittstelle, const QString& Name,
            const QVariantList& Argumente);
    void Desktopwechsel(const QString& Art, const TAnwendung& Kind);

    // Each of the three connections has its own name and so its own unique bus name. That makes
    // the status service, the registry and the application separate peers, though they live in one
    // process.
    QDBusConnection Verbindung = QDBusConnection::connectToBus(
            QDBusConnection::SessionBus, QStringLiteral("statusdienst"));
    QDBusConnection Registraturverbindung = QDBusConnection::connectToBus(
            QDBusConnection::SessionBus, QStringLiteral("registratur"));
    QDBusConnection Anwendungsverbindung = QDBusConnection::connectToBus(
            QDBusConnection::SessionBus, QStringLiteral("anwendung"));
    TStatusdienst Status;
    TRegistraturdienst Registraturdienst;
    TAnwendungsdienst Anwendung;
};

void TVorleserfrageTest::initTestCase()
{
    QVERIFY2(Verbindung.isConnected(), "no session bus: run the test under dbus-run-session");
    // The element type is registered before its list, since the signature of the list is built
    // from that of the element.
    qDBusRegisterMetaType<TLauscher>();
    qDBusRegisterMetaType<QList<TLauscher>>();
    qDBusRegisterMetaType<TAnwendung>();
    qDBusRegisterMetaType<QList<TAnwendung>>();
    // The object is registered before the service name is taken, so a caller that sees the name
    // also finds the object. The registry below follows the same order.
    QVERIFY(Verbindung.registerVirtualObject(Pfad, &Status));
    // The name is not queued for: if another process on this bus already owns it, the result
    // differs and the test stops here.
    QCOMPARE(Verbindung.interface()->registerService(Dienst).value(),
            QDBusConnectionInterface::ServiceRegistered);
    // SubPath lets one object answer both for the registry and for the desktop's root, which lie
    // below this path.
    QVERIFY(Registraturverbindung.registerVirtualObject(
            QStringLiteral("/org/a11y/atspi"), &Registraturdienst, QDBusConnection::SubPath));
    QCOMPARE(Registraturverbindung.interface()->registerService(Registratur).value(),
            QDBusConnectionInterface::ServiceRegistered);
    // The same path as the desktop's root, but on another connection, so the two do not collide.
    // The application takes no service name and is reached by its unique name.
    QVERIFY(Anwendungsverbindung.registerVirtualObject(Wurzel, &Anwendung));
}

void TVorleserfrageTest::init()
{
    // Without this the next wait for a question would succeed at once with the one left over from
    // the test before.
    Status.Frage.reset();
    Registraturdienst.Lauscher.clear();
    Registraturdienst.Anwendungen.clear();
    Registraturdienst.Gefragt = 0;
    Anwendung.Name.clear();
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
    // An abstract socket's name starts with a NUL byte. The length is given because the
    // constructor would otherwise stop there: 1 byte and the 12 of "/tmp/dbus-Xy" make 13.
    QTest::newRow("abstract") << "unix:abstract=/tmp/dbus-Xy" << QByteArray("\0/tmp/dbus-Xy", 13);
    QTest::newRow("escaped") << "unix:path=/tmp/mit%20Raum" << QByteArray("/tmp/mit Raum");
    QTest::newRow("the first of two") << "unix:path=/erst;unix:path=/dann" << QByteArray("/erst");
    QTest::newRow("tcp") << "tcp:host=localhost,port=4711" << QByteArray();
    // The first entry decides: a tcp address there gives an empty result even though a socket
    // follows.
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

    // On is told, then the change to off. In the two rows below the status stays off after the
    // answer, so only the later change to on is told.
    QTest::newRow("on") << QVariant(true) << QList<bool> {true, false};
    QTest::newRow("off") << QVariant(false) << QList<bool> {true};
    QTest::newRow("an error") << QVariant() << QList<bool> {true};
}

void TVorleserfrageTest::antwortKommtSpaeterUndGilt()
{
    QFETCH(QVariant, antwort);
    QFETCH(QList<bool>, gemeldet);

    // The question is held by the test, so the spy is connected before any answer can change the
    // status. The registry's lists are empty here, which leaves the property as the only source.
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

    // An invalid QVariant stands for the error row; it selects an error reply instead of a value.
    QVERIFY(Verbindung.send(antwort.isValid()
                    ? Status.Frage->createReply(QVariant::fromValue(QDBusVariant(antwort)))
                    : Status.Frage->createErrorReply(QDBusError::AccessDenied, QString())));
    // Sent after the answer, so told after it.
    QDBusMessage aenderung = QDBusMessage::createSignal(Pfad,
            QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("PropertiesChanged"));
    // The arguments are the interface, the changed values and the invalidated names. The new value
    // is the opposite of the answer: true gives false, while false and the error give true.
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

// The status off, and both of the registry's lists asked for. Where Orca listens from the
// start, the answers may already have switched the status on.
void TVorleserfrageTest::Starten()
{
    // Needs a living TVorleserstatus, as its question is what this waits for. The answer "off"
    // leaves the registry as the only thing that can switch the status on.
    QTRY_VERIFY(Status.Frage);
    QVERIFY(Verbindung.send(Status.Frage->createReply(QVariant::fromValue(QDBusVariant(false)))));
    QTRY_COMPARE(Registraturdienst.Gefragt, 2);
}

// A signal of the registry.
void TVorleserfrageTest::Melden(const QString& Pfad, const QString& Schnittstelle,
        const QString& Name, const QVariantList& Argumente)
{
    // Pfad is the parameter here and hides the constant of the same name. The signal leaves by the
    // connection that owns the registry's name, so it comes from the sender that answered the
    // lists.
    QDBusMessage signal = QDBusMessage::createSignal(Pfad, Schnittstelle, Name);
    signal.setArguments(Argumente);
    QVERIFY(Registraturverbindung.send(signal));
}

// An application joins ("add") or leaves ("remove") the desktop.
void TVorleserfrageTest::Desktopwechsel(const QString& Art, const TAnwendung& Kind)
{
    // The joining or leaving application is a (so) structure inside a variant, hence the two
    // nested wrappings around Kind.
    Melden(Wurzel, QStringLiteral("org.a11y.atspi.Event.Object"), QStringLiteral("ChildrenChanged"),
            {Art, 0, 0, QVariant::fromValue(QDBusVariant(QVariant::fromValue(Kind))),
                    QVariantMap()});
}

void TVorleserfrageTest::orcaAufDemZugangsbusIstEin_data()
{
    // The application's name and the events it listens for; whether the registry tells them
    // after the start, and whether the application joins the desktop after the start, as Orca
    // does after its listeners. Whether the screen reader is on.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("ereignisse");
    QTest::addColumn<bool>("lauschtDanach");
    QTest::addColumn<bool>("kommtDanach");
    QTest::addColumn<bool>("ein");

    // The rows pair these two sets with both names to show that neither is enough alone: "onboard"
    // with the reader's events is off, and so is "orca" with the keyboard's.
    const QStringList leser {Zeigen, QStringLiteral("Focus::")};
    const QStringList tastatur {QStringLiteral("Object:StateChanged:Focused"),
            QStringLiteral("Object:TextCaretMoved:")};
    QTest::newRow("nothing registered") << "orca" << QStringList() << false << false << false;
    QTest::newRow("orca listening") << "orca" << leser << false << false << true;
    QTest::newRow("focus and caret, not orca") << "onboard" << tastatur << false << false << false;
    QTest::newRow("a reader's listeners, not orca")
            << "onboard" << leser << false << false << false;
    QTest::newRow("orca with focus and caret") << "orca" << tastatur << false << false << false;
    QTest::newRow("orca only for what shows")
            << "orca" << QStringList {Zeigen} << false << false << true;
    QTest::newRow("orca listening later") << "orca" << leser << true << false << true;
    QTest::newRow("orca listening, then joining")
            << "orca" << QStringList {Zeigen, QStringLiteral("Focus:")} << true << true << true;
}

void TVorleserfrageTest::orcaAufDemZugangsbusIstEin()
{
    QFETCH(QString, name);
    QFETCH(QStringList, ereignisse);
    QFETCH(bool, lauschtDanach);
    QFETCH(bool, kommtDanach);
    QFETCH(bool, ein);

    // The unique name links the three parts: the listener rows, the entry among the applications
    // and the connection that answers for the application's name.
    const QString bus = Anwendungsverbindung.baseService();
    Anwendung.Name = name;
    // The listeners are either in the list from the start or signalled after it, never both. The
    // lists must be complete before Starten() lets the event loop deliver the questions.
    if (!lauschtDanach) {
        for (const QString& ereignis : ereignisse)
            Registraturdienst.Lauscher.append({bus, ereignis});
    }
    const TAnwendung anwendung {bus, QDBusObjectPath(Wurzel)};
    if (!kommtDanach)
        Registraturdienst.Anwendungen.append(anwendung);
    TVorleserstatus status;
    QSignalSpy wechsel(&status, &TVorleserstatus::Geaendert);
    Starten();
    // A failed check inside Starten() returns only from that helper, so the test has to look for
    // the failure and stop itself.
    if (QTest::currentTestFailed())
        return;

    if (lauschtDanach) {
        for (const QString& ereignis : ereignisse)
            Melden(Registraturpfad, Registratur, QStringLiteral("EventListenerRegistered"),
                    {bus, ereignis, QStringList()});
    }
    if (kommtDanach)
        Desktopwechsel(QStringLiteral("add"), anwendung);
    // A status that should stay off gives no event to wait for, so the test allows 300 ms in which
    // a wrong switch could show.
    if (ein)
        QTRY_VERIFY(status.Ein());
    else
        QTest::qWait(300);
    QCOMPARE(status.Ein(), ein);
    // One change, however many events were registered: the row with two signalled listeners and a
    // later joining also expects a single signal.
    QCOMPARE(wechsel.size(), ein ? 1 : 0);
}

void TVorleserfrageTest::orcaAusgetragenIstAus_data()
{
    // The events that the registry tells as no longer listened for, the empty one for all of the
    // bus name's; whether Orca leaves the desktop. Whether the screen reader is still on.
    QTest::addColumn<QStringList>("ausgetragen");
    QTest::addColumn<bool>("verlaesst");
    QTest::addColumn<bool>("ein");

    // The registry's list names the second event "Focus::", while the deregistration says "Focus:"
    // with one colon.
    QTest::newRow("each listener")
            << QStringList {Zeigen, QStringLiteral("Focus:")} << false << false;
    // The showing event remains registered, so the status has to stay on.
    QTest::newRow("one of two") << QStringList {QStringLiteral("Focus:")} << false << true;
    QTest::newRow("its whole bus name") << QStringList {QString()} << false << false;
    QTest::newRow("leaving the desktop") << QStringList() << true << false;
}

void TVorleserfrageTest::orcaAusgetragenIstAus()
{
    QFETCH(QStringList, ausgetragen);
    QFETCH(bool, verlaesst);
    QFETCH(bool, ein);

    const QString bus = Anwendungsverbindung.baseService();
    Anwendung.Name = QStringLiteral("orca");
    Registraturdienst.Lauscher = {{bus, Zeigen}, {bus, QStringLiteral("Focus::")}};
    const TAnwendung anwendung {bus, QDBusObjectPath(Wurzel)};
    Registraturdienst.Anwendungen = {anwendung};
    TVorleserstatus status;
    QSignalSpy wechsel(&status, &TVorleserstatus::Geaendert);
    Starten();
    if (QTest::currentTestFailed())
        return;
    // The status must be on before anything is taken away; otherwise the wait for off below would
    // pass at once without having tested the change.
    QTRY_VERIFY(status.Ein());

    for (const QString& ereignis : ausgetragen)
        Melden(Registraturpfad, Registratur, QStringLiteral("EventListenerDeregistered"),
                {bus, ereignis});
    if (verlaesst)
        Desktopwechsel(QStringLiteral("remove"), anwendung);
    if (ein)
        QTest::qWait(300);
    else
        QTRY_VERIFY(!status.Ein());
    QCOMPARE(status.Ein(), ein);
    // Switching on at the start is the first change and switching off the second, so a status that
    // stays on has told only one.
    QCOMPARE(wechsel.size(), ein ? 1 : 2);
}

// Runs with a QCoreApplication, which supplies the event loop that D-Bus needs without requiring a
// display.
QTEST_GUILESS_MAIN(TVorleserfrageTest)
#include "tst_Vorleserfrage.moc"
