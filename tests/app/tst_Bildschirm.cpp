// SPDX-License-Identifier: GPL-3.0-or-later
#include "Xsitzung.h"
#include <QColor>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <X11/Xlib.h>
#include <csignal>
#include <memory>

// The real program on a real X server, seen as a user sees it: screenshots of its window,
// clicks of the mouse and the window system's close request. CTest runs it under xvfb-run.
class TBildschirmTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void frontZeigtAnzeigeKlappeLinieUndMuenzen();
    void verkaufZeigtFahrscheinUndWechselgeld();
    void schliessenNimmtAutomatAusserBetrieb();
    void ohneMuenzbilderMeldetFehlerUndEndet();
    void gesperrterSchlitzZeigtKeinenFokusrahmen();
    void ausserBetriebNimmtKeineKlicksMehrUndEndetBald_data();
    void ausserBetriebNimmtKeineKlicksMehrUndEndetBald();
    void beendigungssignalNimmtAutomatAusserBetrieb_data();
    void beendigungssignalNimmtAutomatAusserBetrieb();
    void taskleisteZeigtDenTitelDerAnwendung();

private:
    void Starten(const QString& Ordner);
    QImage Bildschirmfoto();
    void Klicken(int X, int Y);
    // Lets the program end, clicking meanwhile where Klicks are given, and checks that it ends
    // with status 0 no later than Frist after Beginn; Foto, when given, is taken at Fotozeit.
    void EndeAbwarten(const QElapsedTimer& Beginn, int Frist, const QList<QPoint>& Klicks,
            int Fotozeit = -1, QImage* Foto = nullptr);
    // A sale begun and interrupted in its coin's roll, or coins laid out in the tray by "C".
    void Unterbrechen(const QString& Wobei);

    QString Programm;
    QString Laufzeitordner;
    std::unique_ptr<QProcess> Automat;
    QString Fensternummer;
};

namespace {
int Anzahl(const QImage& Bild, const QRect& Bereich, const std::function<bool(QColor)>& Passt)
{
    int anzahl = 0;
    for (int y = Bereich.top(); y <= Bereich.bottom(); ++y)
        for (int x = Bereich.left(); x <= Bereich.right(); ++x)
            anzahl += Passt(Bild.pixelColor(x, y)) ? 1 : 0;
    return anzahl;
}

bool Gruen(QColor Farbe)
{
    return Farbe.green() > 150 && Farbe.red() < 100 && Farbe.blue() < 100;
}

bool Rot(QColor Farbe)
{
    return Farbe.red() > 150 && Farbe.green() < 100 && Farbe.blue() < 100;
}

bool Dunkel(QColor Farbe)
{
    return Farbe.lightness() < 80;
}

const QColor Knopffarbe(239, 239, 239);
const QColor MittelGrau(160, 160, 164);
const QColor Creme(255, 251, 240);

// A server that resets whenever its last client leaves refuses a program that connects at
// that moment. The reset forgets every atom that a client named, so a name that outlives its
// client shows a server that never resets.
bool ServerBleibtBestehen()
{
    Display* erste = XOpenDisplay(nullptr);
    if (!erste)
        return false;
    XInternAtom(erste, "QUENDRIX_BLEIBT", False);
    XCloseDisplay(erste);
    QThread::msleep(200);
    Display* zweite = nullptr;
    for (int versuch = 0; versuch < 50 && !zweite; ++versuch) {
        zweite = XOpenDisplay(nullptr);
        if (!zweite)
            QThread::msleep(100);
    }
    if (!zweite)
        return false;
    const bool bleibt = XInternAtom(zweite, "QUENDRIX_BLEIBT", True) != None;
    XCloseDisplay(zweite);
    return bleibt;
}
} // namespace

void TBildschirmTest::initTestCase()
{
    QVERIFY2(qEnvironmentVariableIsSet("DISPLAY"), "no X server: run the test under xvfb-run");
    QVERIFY2(ServerBleibtBestehen(),
            "the X server resets when its last client leaves: start it "
            "with -noreset");
    Programm = QString::fromLocal8Bit(qgetenv("QUENDRIX_PROGRAMM"));
    Laufzeitordner = QFileInfo(Programm).absolutePath();
    QVERIFY(QFileInfo(Programm).isExecutable());
}

void TBildschirmTest::cleanup()
{
    if (Automat && Automat->state() != QProcess::NotRunning) {
        Automat->kill();
        Automat->waitForFinished();
    }
    Automat.reset();
}

void TBildschirmTest::Starten(const QString& Ordner)
{
    Automat = std::make_unique<QProcess>();
    Automat->setWorkingDirectory(Ordner);
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // No sound reaches a desktop from a test.
    umgebung.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:/nonexistent"));
    Automat->setProcessEnvironment(umgebung);
    Automat->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    Automat->start(Programm, {});
    QVERIFY(Automat->waitForStarted());
}

QImage TBildschirmTest::Bildschirmfoto()
{
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("foto.png"));
    Werkzeug({"import", "-window", Fensternummer, datei});
    return QImage(datei).convertToFormat(QImage::Format_RGB32);
}

void TBildschirmTest::Klicken(int X, int Y)
{
    Werkzeug({"xdotool", "mousemove", "--window", Fensternummer, QString::number(X),
            QString::number(Y), "click", "1"});
}

void TBildschirmTest::frontZeigtAnzeigeKlappeLinieUndMuenzen()
{
    Starten(Laufzeitordner);
    Fensternummer = FensterSuchen(QStringLiteral("^Quendrix - V. 4.1 "));
    QVERIFY(!Fensternummer.isEmpty());
    QTest::qWait(1000);
    const QImage foto = Bildschirmfoto();
    QCOMPARE(foto.size(), QSize(578, 470));

    const QRect anzeige(352, 29, 190, 24);
    QVERIFY(Anzahl(foto, anzeige, [](QColor f) { return f == Qt::black; }) > anzeige.width() * 10);
    QVERIFY(Anzahl(foto, anzeige, Gruen) > 30);
    QCOMPARE(foto.pixelColor(100, 245), Knopffarbe);
    QCOMPARE(foto.pixelColor(200, 300), MittelGrau);
    QCOMPARE(foto.pixelColor(300, 408), QColor(0, 0, 128));
    for (const QPoint mitte : {QPoint(272, 448), QPoint(312, 448), QPoint(352, 448),
                 QPoint(396, 444), QPoint(444, 444), QPoint(492, 444), QPoint(544, 440)})
        QVERIFY2(Anzahl(foto, QRect(mitte - QPoint(8, 8), QSize(16, 16)),
                         [](QColor f) { return f != Knopffarbe; })
                        > 200,
                qPrintable(QStringLiteral("no coin glyph at %1,%2").arg(mitte.x()).arg(mitte.y())));
    foto.save(QStringLiteral("quendrix-front.png"));
    // Pixel for pixel the picture of the README, which the front's own look was taken from.
    const QImage vorlage = QImage(QString::fromLocal8Bit(qgetenv("QUENDRIX_FRONTBILD")))
                                   .convertToFormat(QImage::Format_RGB32);
    QVERIFY(!vorlage.isNull());
    QCOMPARE(foto.convertToFormat(QImage::Format_RGB32), vorlage);
}

void TBildschirmTest::verkaufZeigtFahrscheinUndWechselgeld()
{
    Starten(Laufzeitordner);
    Fensternummer = FensterSuchen(QStringLiteral("^Quendrix - V. 4.1 "));
    QVERIFY(!Fensternummer.isEmpty());
    QTest::qWait(500);
    Klicken(370, 110);
    QTest::qWait(300);
    Klicken(444, 444);
    QTest::qWait(3500);
    const QImage foto = Bildschirmfoto();

    // The ticket with its dark labels on cream, the change on the open tray.
    const QRect fahrschein(430, 276, 120, 100);
    QVERIFY(Anzahl(foto, fahrschein, [](QColor f) { return f == Creme; }) > 5000);
    QVERIFY(Anzahl(foto, QRect(430, 276, 120, 30), Dunkel) > 40);
    QVERIFY(Anzahl(foto, QRect(430, 306, 120, 30), Dunkel) > 40);
    QVERIFY(Anzahl(foto, QRect(430, 340, 120, 25), Dunkel) > 20);
    QCOMPARE(foto.pixelColor(24 + 300, 264 + 20), Knopffarbe);
    QVERIFY(Anzahl(foto, QRect(24 + 20, 264 + 75, 26, 26), [](QColor f) { return f != Knopffarbe; })
            > 500);
    QVERIFY(Anzahl(foto, QRect(24 + 83, 264 + 80, 26, 26), [](QColor f) { return f != Knopffarbe; })
            > 500);
    foto.save(QStringLiteral("quendrix-verkauf.png"));
}

void TBildschirmTest::schliessenNimmtAutomatAusserBetrieb()
{
    Starten(Laufzeitordner);
    Fensternummer = FensterSuchen(QStringLiteral("^Quendrix - V. 4.1 "));
    QVERIFY(!Fensternummer.isEmpty());
    QTest::qWait(500);
    QVERIFY(Schliessanfrage(Fensternummer.toULong()));
    QTest::qWait(700);
    const QImage foto = Bildschirmfoto();
    QVERIFY(Anzahl(foto, QRect(352, 29, 190, 24), Rot) > 30);
    QVERIFY(Automat->state() == QProcess::Running);
    QVERIFY(Automat->waitForFinished(5000));
    QCOMPARE(Automat->exitStatus(), QProcess::NormalExit);
    QCOMPARE(Automat->exitCode(), 0);
}

void TBildschirmTest::ohneMuenzbilderMeldetFehlerUndEndet()
{
    QTemporaryDir leer;
    Starten(leer.path());
    Fensternummer = FensterSuchen(QStringLiteral("^Quendrix V. 4.1$"));
    QVERIFY(!Fensternummer.isEmpty());
    Werkzeug({"xdotool", "key", "--window", Fensternummer, "Return"});
    QVERIFY(Automat->waitForFinished(5000));
    QCOMPARE(Automat->exitCode(), 1);
}

void TBildschirmTest::gesperrterSchlitzZeigtKeinenFokusrahmen()
{
    Starten(Laufzeitordner);
    Fensternummer = FensterSuchen(QStringLiteral("^Quendrix - V. 4.1 "));
    QVERIFY(!Fensternummer.isEmpty());
    QTest::qWait(500);
    const QImage vorher = Bildschirmfoto();
    // "Tourist", 10 cents into the slot that has the focus, then "C", which disables the slot.
    Klicken(370, 150);
    QTest::qWait(300);
    Klicken(312, 448);
    QTest::qWait(1500);
    Klicken(292, 208);
    QTest::qWait(1500);
    const QImage nachher = Bildschirmfoto();

    // The display's frame looks as before: no control shows a focus frame.
    const QRect rahmen(346, 23, 4, 32);
    for (int y = rahmen.top(); y <= rahmen.bottom(); ++y)
        for (int x = rahmen.left(); x <= rahmen.right(); ++x)
            QVERIFY2(nachher.pixelColor(x, y) == vorher.pixelColor(x, y),
                    qPrintable(QStringLiteral("focus frame at %1,%2").arg(x).arg(y)));
    QVERIFY(Anzahl(nachher, QRect(24 + 10, 264 + 75, 30, 30), [](QColor f) {
        return f != Knopffarbe;
    }) > 500);
}

void TBildschirmTest::EndeAbwarten(const QElapsedTimer& Beginn, int Frist,
        const QList<QPoint>& Klicks, int Fotozeit, QImage* Foto)
{
    for (int klick = 0; Automat->state() != QProcess::NotRunning && Beginn.elapsed() < 2 * Frist;
            ++klick) {
        if (Foto && Foto->isNull() && Beginn.elapsed() >= Fotozeit)
            *Foto = Bildschirmfoto();
        if (!Klicks.isEmpty())
            Klicken(Klicks[klick % Klicks.size()].x(), Klicks[klick % Klicks.size()].y());
        Automat->waitForFinished(Klicks.isEmpty() ? 50 : 5);
    }
    const qint64 ende = Beginn.elapsed();
    QVERIFY2(Automat->state() == QProcess::NotRunning || Automat->waitForFinished(5000),
            "the program does not end");
    QVERIFY2(ende <= Frist, qPrintable(QStringLiteral("ended after %1 ms").arg(ende)));
    QCOMPARE(Automat->exitStatus(), QProcess::NormalExit);
    QCOMPARE(Automat->exitCode(), 0);
}

void TBildschirmTest::Unterbrechen(const QString& Wobei)
{
    if (Wobei == QStringLiteral("Rollen")) {
        // "Einfach" and 50 cents, which would complete the sale.
        Klicken(370, 110);
        QTest::qWait(300);
        Klicken(444, 444);
    } else {
        // Five coins without a tariff, each rolled in before the next; "C" lays them out in 2.5 s.
        for (int muenze = 0; muenze < 5; ++muenze) {
            Klicken(272, 448);
            QTest::qWait(1100);
        }
        Klicken(292, 208);
    }
    QTest::qWait(300);
}

void TBildschirmTest::ausserBetriebNimmtKeineKlicksMehrUndEndetBald_data()
{
    QTest::addColumn<QString>("wobei");
    QTest::newRow("beim Rollen") << "Rollen";
    QTest::newRow("beim Auslegen") << "Auslegen";
}

// The close request interrupts a handler; then the user goes on clicking coins, tariffs, "C"
// and the tray. The machine shows the notice for its 1.5 s and takes no click; the interrupted
// handler ends without a pause, and the program ends, with the window in the out-of-service
// state until it goes.
void TBildschirmTest::ausserBetriebNimmtKeineKlicksMehrUndEndetBald()
{
    QFETCH(QString, wobei);
    Starten(Laufzeitordner);
    Fensternummer = FensterSuchen(QStringLiteral("^Quendrix - V. 4.1 "));
    QVERIFY(!Fensternummer.isEmpty());
    QTest::qWait(500);
    Unterbrechen(wobei);
    const QImage vorher = Bildschirmfoto();
    QElapsedTimer anfrage;
    anfrage.start();
    QVERIFY(Schliessanfrage(Fensternummer.toULong()));
    QImage foto;
    // The notice lasts 1.5 s; a generous bound for the rest on a loaded machine.
    EndeAbwarten(anfrage, 1500 + 1000,
            {{544, 440}, {370, 135}, {444, 444}, {292, 208}, {220, 320}, {370, 160}}, 1200, &foto);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(!foto.isNull());
    const QRect anzeige(352, 29, 190, 24);
    QVERIFY(Anzahl(foto, anzeige, Rot) > 30);
    QCOMPARE(Anzahl(foto, anzeige, Gruen), 0);
    // The tariffs and the ticket's compartment are as before the request.
    for (const QRect& bereich : {QRect(352, 80, 193, 97), QRect(424, 264, 137, 121)})
        QCOMPARE(foto.copy(bereich), vorher.copy(bereich));
}

void TBildschirmTest::beendigungssignalNimmtAutomatAusserBetrieb_data()
{
    QTest::addColumn<int>("signal");
    QTest::addColumn<QString>("wobei");
    for (const auto& [name, signal] : {std::pair("SIGHUP", SIGHUP), std::pair("SIGINT", SIGINT),
                 std::pair("SIGTERM", SIGTERM)}) {
        QTest::addRow("%s im Leerlauf", name) << signal << QString();
        QTest::addRow("%s beim Rollen", name) << signal << "Rollen";
    }
}

// A session that logs out, Ctrl+C and a process manager: as a close request, the machine goes
// out of service, shows its notice and ends with status 0.
void TBildschirmTest::beendigungssignalNimmtAutomatAusserBetrieb()
{
    QFETCH(int, signal);
    QFETCH(QString, wobei);
    Starten(Laufzeitordner);
    Fensternummer = FensterSuchen(QStringLiteral("^Quendrix - V. 4.1 "));
    QVERIFY(!Fensternummer.isEmpty());
    QTest::qWait(500);
    if (!wobei.isEmpty())
        Unterbrechen(wobei);
    QElapsedTimer gesendet;
    gesendet.start();
    QCOMPARE(::kill(pid_t(Automat->processId()), signal), 0);
    QImage foto;
    EndeAbwarten(gesendet, 1500 + 1000, {}, 700, &foto);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(!foto.isNull());
    QVERIFY(Anzahl(foto, QRect(352, 29, 190, 24), Rot) > 30);
}

// The task bar's text is the application's title, in both of the window system's names for it;
// the caption stays the window's own.
void TBildschirmTest::taskleisteZeigtDenTitelDerAnwendung()
{
    Starten(Laufzeitordner);
    Fensternummer = FensterSuchen(QStringLiteral("^Quendrix - V. 4.1 "));
    QVERIFY(!Fensternummer.isEmpty());
    const QStringList namen = Werkzeug(
            {"xprop", "-id", Fensternummer, "_NET_WM_ICON_NAME", "WM_ICON_NAME", "_NET_WM_NAME"})
                                      .split(QLatin1Char('\n'));
    QCOMPARE(namen.size(), 3);
    QCOMPARE(namen[0], QStringLiteral("_NET_WM_ICON_NAME(UTF8_STRING) = \"Quendrix V. 4.1\""));
    QCOMPARE(namen[1], QStringLiteral("WM_ICON_NAME(STRING) = \"Quendrix V. 4.1\""));
    QVERIFY2(
            namen[2].startsWith(QStringLiteral("_NET_WM_NAME(UTF8_STRING) = \"Quendrix - V. 4.1 ")),
            qPrintable(namen[2]));
}

QTEST_GUILESS_MAIN(TBildschirmTest)
#include "tst_Bildschirm.moc"
