// SPDX-License-Identifier: GPL-3.0-or-later
#include "Testhilfe.h"
#include "Xsitzung.h"
#include "uEinblick.h"
#include "uFenster.h"
#include "uLehrstunde.h"
#include "uProtokollzeilen.h"
#include "uZugang.h"
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <functional>
#include <memory>

// What a test does to the window named by its id.
using TBedienung = std::function<void(const QString& Fenster)>;
Q_DECLARE_METATYPE(TBedienung)

// The real program under a private X server with a window manager, used with the mouse and the
// keys as a user uses it: clicks on frames, beside a tariff's text, off the middle of a control,
// a press released over another coin, keys held down, and input nested in a roll. What the
// session holds plays again without options to the same log, byte for byte. A machine stopped at
// a stop point ends at a close request or a terminating signal as an idle one does.
class TEingabetreueTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void gespielteSitzungTutWasDieAufgenommeneTat_data();
    void gespielteSitzungTutWasDieAufgenommeneTat();
    void haltepunktHaeltDasEndeNichtAuf_data();
    void haltepunktHaeltDasEndeNichtAuf();

private:
    std::unique_ptr<QProcess> Starten(const QString& Name, const QStringList& Argumente);
    QByteArray Protokoll(const QString& Name) const;
    // The program's end by itself within Frist milliseconds, with status 0.
    static bool EndeAbwarten(QProcess& Lauf, int Frist);

    QTemporaryDir Ordner;
    // Where the front's controls lie in its window, and the stop point's box in the view's.
    QRect Tarifgruppe;
    QList<QRect> Tarife;
    QHash<QString, QPoint> Mitte;
    QPoint Haltepunkt;
};

namespace {
constexpr int Zeitgrenze = 20000;
const QString Fenstertitel = QStringLiteral("^Quendrix - V. 4.1 ");

void Werkzeuge(const QList<QStringList>& Aufrufe)
{
    for (const QStringList& aufruf : Aufrufe)
        Werkzeug(aufruf);
}

QStringList Maus(const QString& Fenster, QPoint Stelle, const QString& Knopf = "click")
{
    return {"xdotool", "mousemove", "--window", Fenster, QString::number(Stelle.x()),
            QString::number(Stelle.y()), Knopf, "1"};
}

QStringList Taste(const QString& Art, const QString& Name)
{
    return {"xdotool", Art, Name};
}

QStringList Warten(double Sekunden)
{
    return {"sleep", QString::number(Sekunden)};
}
} // namespace

void TEingabetreueTest::initTestCase()
{
    QVERIFY(Ordner.isValid());
    TFensterFrm fenster;
    ZugangEinrichten(fenster);
    TLehrstunde lehrstunde(fenster);
    TProtokollzeilen zeilen([&lehrstunde] { return lehrstunde.Stand(); });
    TEinblick einblick(fenster, fenster.Verkaufsstand(), zeilen, &lehrstunde);
    einblick.Zeigen();
    QVERIFY(QTest::qWaitForWindowExposed(&einblick));
    Tarifgruppe = fenster.TarifwaehlerRGrp.geometry();
    for (int i = 0; const QRadioButton* tarif = fenster.TarifwaehlerRGrp.Item(i); ++i)
        Tarife.append(QRect(tarif->mapTo(&fenster, QPoint()), tarif->size()));
    for (const TFensterFrm::TMuenzknopf& knopf : fenster.Muenzknoepfe)
        Mitte.insert(TLehrstunde::Steuerelementname(knopf.Knopf), knopf.Knopf.geometry().center());
    Mitte.insert(QStringLiteral("C"), fenster.CancelSpBtn.geometry().center());
    const QCheckBox& halt = einblick.HandlerHaltChk;
    Haltepunkt = halt.mapTo(&einblick, QPoint(8, halt.height() / 2));
}

std::unique_ptr<QProcess> TEingabetreueTest::Starten(
        const QString& Name, const QStringList& Argumente)
{
    auto programm = std::make_unique<QProcess>();
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    programm->setProcessEnvironment(umgebung);
    programm->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    programm->start(QStringLiteral(QUENDRIX_PROGRAMM),
            QStringList({"--protokoll", Ordner.filePath(Name + ".protokoll")}) + Argumente);
    return programm;
}

QByteArray TEingabetreueTest::Protokoll(const QString& Name) const
{
    QFile datei(Ordner.filePath(Name + ".protokoll"));
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

bool TEingabetreueTest::EndeAbwarten(QProcess& Lauf, int Frist)
{
    const bool geendet = Lauf.waitForFinished(Frist);
    if (!geendet) {
        Lauf.kill();
        Lauf.waitForFinished();
    }
    return geendet && Lauf.exitStatus() == QProcess::NormalExit && Lauf.exitCode() == 0;
}

void TEingabetreueTest::gespielteSitzungTutWasDieAufgenommeneTat_data()
{
    QTest::addColumn<QStringList>("optionen");
    QTest::addColumn<TBedienung>("bedienung");

    // The places as values, which the rows keep.
    const QRect gruppe = Tarifgruppe;
    const QList<QRect> tarife = Tarife;
    const QHash<QString, QPoint> mitte = Mitte;
    const QPoint einfach = tarife.value(0).center();
    const QPoint tourist(tarife.value(2).left() + 10, tarife.value(2).center().y());
    const QPoint zweiEuro = mitte.value("2 Euro");
    const QPoint zehn = mitte.value("10 Cent");
    QTest::newRow("Rahmen und neben dem Text eines Tarifs")
            << QStringList() << TBedienung([=](const QString& w) {
                   Werkzeuge({Maus(w, {gruppe.right() - 8, einfach.y()}), Warten(0.3),
                           Maus(w, {gruppe.center().x(), gruppe.top() + 4}), Warten(0.3),
                           Maus(w, {gruppe.left() + 1, gruppe.center().y()}), Warten(0.3),
                           Maus(w, tourist), Warten(0.3), Maus(w, zweiEuro), Warten(1.2)});
               });
    QTest::newRow("abseits der Mitte") << QStringList() << TBedienung([=](const QString& w) {
        Werkzeuge({Maus(w, {tarife.value(1).left() + 4, tarife.value(1).top() + 3}), Warten(0.3),
                Maus(w, zweiEuro + QPoint(-20, 20)), Warten(1.2),
                Maus(w, mitte.value("C") + QPoint(18, -14)), Warten(1.5)});
    });
    QTest::newRow("über einer anderen Münze losgelassen")
            << QStringList() << TBedienung([=](const QString& w) {
                   Werkzeuge({Maus(w, tourist), Warten(0.3), Maus(w, zehn, "mousedown"),
                           Maus(w, mitte.value("20 Cent"), "mouseup"), Warten(0.3),
                           Maus(w, zweiEuro), Warten(1.2)});
               });
    QTest::newRow("verschachtelt im Rollen, im Schieben und im Auslegen")
            << QStringList() << TBedienung([=](const QString& w) {
                   Werkzeuge({Maus(w, einfach), Warten(0.3), Maus(w, mitte.value("50 Cent")),
                           Warten(0.3), Maus(w, zehn), Warten(0.65), Maus(w, zehn), Warten(0.2),
                           Maus(w, mitte.value("C")), Maus(w, zweiEuro), Warten(0.4), Maus(w, zehn),
                           Warten(3)});
               });
    // Under keyboard operation the first tariff has the focus; Tab walks the tariffs and the
    // coins that a click works on.
    QTest::newRow("gehaltene Leertaste") << QStringList(
            "--tastatur") << TBedienung([](const QString&) {
        Werkzeuge({Taste("key", "Tab"), Taste("key", "Tab"), Taste("key", "space"), Warten(0.3),
                Taste("key", "Tab"), Taste("key", "Tab"), Taste("keydown", "space"), Warten(1.3),
                Taste("keyup", "space"), Warten(1.2)});
    });
    QTest::newRow("Eingabetaste, Tab und Umschalt+Tab") << QStringList(
            "--tastatur") << TBedienung([](const QString&) {
        Werkzeuge({Taste("key", "Tab"), Taste("keydown", "Return"), Warten(0.5),
                Taste("keyup", "Return"), Warten(0.3), Taste("key", "Tab"), Taste("key", "Tab"),
                Taste("key", "Tab"), Taste("key", "Return"), Warten(1.2), Taste("key", "shift+Tab"),
                Taste("key", "space"), Warten(1.5)});
    });
    QTest::newRow("Taste im Rollen") << QStringList("--tastatur") << TBedienung([](const QString&) {
        Werkzeuge({Taste("key", "Tab"), Taste("key", "Tab"), Taste("key", "space"), Warten(0.3),
                Taste("key", "Tab"), Taste("key", "space"), Warten(0.3), Taste("key", "Tab"),
                Taste("key", "space"), Warten(2)});
    });
}

// Recorded from what the user did, with its live log; played again without any option, also
// without keyboard operation, whose mode the session carries.
void TEingabetreueTest::gespielteSitzungTutWasDieAufgenommeneTat()
{
    QFETCH(QStringList, optionen);
    QFETCH(TBedienung, bedienung);
    const QString sitzung = Ordner.filePath(QString::fromUtf8(QTest::currentDataTag()) + ".txt");
    {
        const auto live
                = Starten(QStringLiteral("live"), QStringList({"--aufnehmen", sitzung}) + optionen);
        const QString fenster = FensterSuchen(Fenstertitel, Zeitgrenze);
        QVERIFY(!fenster.isEmpty());
        Werkzeug({"xdotool", "windowactivate", "--sync", fenster});
        bedienung(fenster);
        QVERIFY(Schliessanfrage(fenster.toULong()));
        QVERIFY(EndeAbwarten(*live, Zeitgrenze));
    }
    QFile datei(sitzung);
    QVERIFY(datei.open(QIODevice::ReadOnly));
    qInfo("The session:\n%s", datei.readAll().constData());
    const QByteArray live = Protokoll(QStringLiteral("live"));
    QVERIFY(live.contains("FormClose beginnt"));
    const auto gespielt = Starten(QStringLiteral("gespielt"), {"--abspielen", sitzung});
    QVERIFY(EndeAbwarten(*gespielt, 3 * Zeitgrenze));
    const QByteArray nochmal = Protokoll(QStringLiteral("gespielt"));
    QCOMPARE(nochmal.split('\n'), live.split('\n'));
}

void TEingabetreueTest::haltepunktHaeltDasEndeNichtAuf_data()
{
    QTest::addColumn<bool>("signal");
    QTest::newRow("SIGTERM") << true;
    QTest::newRow("Schliessfeld") << false;
}

// Halted where a handler begins, the machine goes out of service, shows its notice for its
// delay and ends with status 0, and no stop point holds it on the way.
void TEingabetreueTest::haltepunktHaeltDasEndeNichtAuf()
{
    QFETCH(bool, signal);
    const auto lauf = Starten(QStringLiteral("halt"), {"--einblick", "--anhalten"});
    const QString fenster = FensterSuchen(Fenstertitel, Zeitgrenze);
    const QString sicht = FensterSuchen(QStringLiteral("^Einblick$"), Zeitgrenze);
    QVERIFY(!fenster.isEmpty() && !sicht.isEmpty());
    Werkzeuge({{"xdotool", "windowactivate", "--sync", sicht}, Maus(sicht, Haltepunkt),
            Taste("key", "F5"), Maus(fenster, Tarife.value(2).topLeft() + QPoint(10, 10))});
    // The log tells a step once it has ended or another began inside it: the tariff's handler
    // stands where it began.
    QTest::qWait(500);
    QVERIFY(Protokoll(QStringLiteral("halt")).isEmpty());
    QElapsedTimer uhr;
    uhr.start();
    if (signal)
        ::kill(pid_t(lauf->processId()), SIGTERM);
    else
        QVERIFY(Schliessanfrage(fenster.toULong()));
    QVERIFY(EndeAbwarten(*lauf, 2000));
    qInfo("Ended %lld ms after the request.", uhr.elapsed());
    const QByteArray protokoll = Protokoll(QStringLiteral("halt"));
    QVERIFY(protokoll.contains("TarifwaehlerRGrpClick endet"));
    QVERIFY(protokoll.contains("FormClose endet"));
}

QUENDRIX_TEST_MAIN(TEingabetreueTest)
#include "tst_Eingabetreue.moc"
