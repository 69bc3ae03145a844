// SPDX-License-Identifier: GPL-3.0-or-later
#include "Xsitzung.h"
#include "uFrontplan.h"
#include <QDeadlineTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QThread>
#include <memory>
#include <utility>

// The real program with the view, each time on a private X server of a projector's or a
// desktop's size under a window manager, at several zooms given at the start or by the zoom keys
// while it runs: where the window manager puts the two windows and their frames, and the
// machine's size.
class TFensterlageTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void beideFensterLiegenGanzAufDemBildschirm_data();
    void beideFensterLiegenGanzAufDemBildschirm();
    void zoomtastenZoomenBeideFenster_data();
    void zoomtastenZoomenBeideFenster();

private:
    // A server of that size of its own, which DISPLAY then names for the helper programs.
    void ServerStarten(QSize Groesse);
    // The program with the view at that zoom on the server, under the window manager.
    void AutomatStarten(double Zoom);

    QString Programm;
    QString Fenstermanager;
    std::unique_ptr<QProcess> Server;
    std::unique_ptr<QProcess> Automat;
};

namespace {
// A window's frame on the screen, as the window manager drew it, and the size inside it.
struct TFenster
{
    QRect Rahmen;
    QSize Innen;
};

int Wert(const QString& Text, const QString& Name)
{
    const QRegularExpression muster(
            QRegularExpression::escape(Name) + QStringLiteral(":\\s*(-?\\d+)"));
    return muster.match(Text).captured(1).toInt();
}

TFenster Lage(const QString& Nummer)
{
    const QString info = Werkzeug({"xwininfo", "-id", Nummer});
    const QStringList rand
            = Werkzeug({"xprop", "-id", Nummer, "_NET_FRAME_EXTENTS"}).section(u'=', 1).split(u',');
    const QSize innen(Wert(info, QStringLiteral("Width")), Wert(info, QStringLiteral("Height")));
    const QRect flaeche(QPoint(Wert(info, QStringLiteral("Absolute upper-left X")),
                                Wert(info, QStringLiteral("Absolute upper-left Y"))),
            innen);
    if (rand.size() != 4)
        return {flaeche, innen};
    return {flaeche.adjusted(-rand[0].trimmed().toInt(), -rand[2].trimmed().toInt(),
                    rand[1].trimmed().toInt(), rand[3].trimmed().toInt()),
            innen};
}

// The two windows once the window manager has stopped moving them: the machine's and the view's.
std::pair<TFenster, TFenster> Ruhig(const QString& Front, const QString& Einblick)
{
    TFenster vorne = Lage(Front);
    TFenster daneben = Lage(Einblick);
    for (int ruhig = 0; ruhig < 3;) {
        QThread::msleep(150);
        const TFenster jetzt = Lage(Front);
        const TFenster dort = Lage(Einblick);
        ruhig = jetzt.Rahmen == vorne.Rahmen && dort.Rahmen == daneben.Rahmen
                        && jetzt.Innen == vorne.Innen
                ? ruhig + 1
                : 0;
        vorne = jetzt;
        daneben = dort;
    }
    return {vorne, daneben};
}

// The machine and the view, once still.
std::pair<TFenster, TFenster> BeideRuhig()
{
    return Ruhig(FensterSuchen(QStringLiteral("^Quendrix - V")),
            FensterSuchen(QStringLiteral("^Einblick$")));
}

QString Text(const QRect& Flaeche)
{
    return QStringLiteral("%1,%2 %3x%4")
            .arg(Flaeche.x())
            .arg(Flaeche.y())
            .arg(Flaeche.width())
            .arg(Flaeche.height());
}
// Both frames lie wholly on the screen, and the machine's client area is its layout's times the
// zoom, to the pixel.
void LagePruefen(QSize Bildschirm, const std::pair<TFenster, TFenster>& Fenster, double Zoom)
{
    const auto& [vorne, daneben] = Fenster;
    const QRect schirm(QPoint(), Bildschirm);
    QVERIFY2(schirm.contains(vorne.Rahmen), qPrintable(Text(vorne.Rahmen)));
    QVERIFY2(schirm.contains(daneben.Rahmen), qPrintable(Text(daneben.Rahmen)));
    const QSize plan = Frontplan().front().Ort.size();
    QCOMPARE(vorne.Innen, (QSizeF(plan) * Zoom).toSize());
}
} // namespace

void TFensterlageTest::initTestCase()
{
    Programm = QString::fromLocal8Bit(qgetenv("QUENDRIX_PROGRAMM"));
    Fenstermanager = QString::fromLocal8Bit(qgetenv("QUENDRIX_FENSTERMANAGER"));
    QVERIFY(QFileInfo(Programm).isExecutable());
    QVERIFY(QFileInfo::exists(Fenstermanager));
}

// The server goes last: whatever of the program and its window manager still runs ends with it.
void TFensterlageTest::cleanup()
{
    if (Server) {
        Server->kill();
        Server->waitForFinished();
    }
    if (Automat && !Automat->waitForFinished(10000)) {
        Automat->kill();
        Automat->waitForFinished();
    }
    Automat.reset();
    Server.reset();
}

void TFensterlageTest::ServerStarten(QSize Groesse)
{
    Server = std::make_unique<QProcess>();
    Server->start(QStringLiteral("Xvfb"),
            {"-displayfd", "1", "-screen", "0",
                    QStringLiteral("%1x%2x24").arg(Groesse.width()).arg(Groesse.height()),
                    "-nolisten", "tcp", "-noreset"});
    QVERIFY(Server->waitForStarted());
    const QDeadlineTimer frist(10000);
    while (!Server->canReadLine() && !frist.hasExpired())
        Server->waitForReadyRead(100);
    const QByteArray nummer = Server->readLine().trimmed();
    QVERIFY2(!nummer.isEmpty(), "the X server named no display");
    qputenv("DISPLAY", ':' + nummer);
}

void TFensterlageTest::AutomatStarten(double Zoom)
{
    Automat = std::make_unique<QProcess>();
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    umgebung.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:/nonexistent"));
    umgebung.remove(QStringLiteral("QT_SCALE_FACTOR"));
    Automat->setProcessEnvironment(umgebung);
    Automat->setWorkingDirectory(QFileInfo(Programm).absolutePath());
    Automat->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    Automat->start(QStringLiteral("bash"),
            {Fenstermanager, Programm, "--einblick", "--zoom", QString::number(Zoom)});
    QVERIFY(Automat->waitForStarted());
}

void TFensterlageTest::beideFensterLiegenGanzAufDemBildschirm_data()
{
    QTest::addColumn<QSize>("bildschirm");
    QTest::addColumn<double>("zoom");
    QTest::newRow("1024x768") << QSize(1024, 768) << 1.0;
    QTest::newRow("1024x768 at zoom 1.25") << QSize(1024, 768) << 1.25;
    QTest::newRow("1280x720") << QSize(1280, 720) << 1.0;
    QTest::newRow("1600x1000") << QSize(1600, 1000) << 1.0;
    QTest::newRow("1600x1000 at zoom 1.5") << QSize(1600, 1000) << 1.5;
    QTest::newRow("1920x1080") << QSize(1920, 1080) << 1.0;
    QTest::newRow("1920x1080 at zoom 1.5") << QSize(1920, 1080) << 1.5;
    QTest::newRow("1920x1080 at zoom 2") << QSize(1920, 1080) << 2.0;
    QTest::newRow("1920x1080 at zoom 1.75") << QSize(1920, 1080) << 1.75;
}

// Both frames lie wholly on the screen once the view shows, and the machine's client area is its
// layout's times the zoom, to the pixel.
void TFensterlageTest::beideFensterLiegenGanzAufDemBildschirm()
{
    QFETCH(QSize, bildschirm);
    QFETCH(double, zoom);
    ServerStarten(bildschirm);
    AutomatStarten(zoom);
    // The view shows after the machine's first frame, and the window manager then moves both.
    LagePruefen(bildschirm, BeideRuhig(), zoom);
}

void TFensterlageTest::zoomtastenZoomenBeideFenster_data()
{
    QTest::addColumn<double>("start");
    QTest::addColumn<QString>("fenster");
    QTest::addColumn<QStringList>("tasten");
    QTest::addColumn<QList<double>>("zooms");
    QTest::newRow("Ctrl++ in the machine up to 2, Ctrl+0 back to 1")
            << 1.0 << "^Quendrix - V"
            << QStringList {"ctrl+plus", "ctrl+plus", "ctrl+plus", "ctrl+plus", "ctrl+0"}
            << QList {1.25, 1.5, 1.75, 2.0, 1.0};
    QTest::newRow("Ctrl+= and Ctrl+- in the view, Ctrl+0 back to the start's 1.5")
            << 1.5 << "^Einblick$"
            << QStringList {"ctrl+equal", "ctrl+minus", "ctrl+minus", "ctrl+0"}
            << QList {1.75, 1.5, 1.25, 1.5};
}

// Each key zooms both windows a step, in either window, as that zoom given at the start would:
// both on the screen, the machine's client area its layout's times the zoom.
void TFensterlageTest::zoomtastenZoomenBeideFenster()
{
    QFETCH(double, start);
    QFETCH(QString, fenster);
    QFETCH(QStringList, tasten);
    QFETCH(QList<double>, zooms);
    const QSize bildschirm(1920, 1080);
    ServerStarten(bildschirm);
    AutomatStarten(start);
    LagePruefen(bildschirm, BeideRuhig(), start);
    const QSize plan = Frontplan().front().Ort.size();
    for (qsizetype i = 0; i < tasten.size(); ++i) {
        // Each window is made anew at the new zoom, with an id of its own.
        const QString ziel = FensterSuchen(fenster);
        QVERIFY(!ziel.isEmpty());
        Werkzeug({"xdotool", "windowactivate", "--sync", ziel, "key", tasten[i]});
        QTRY_COMPARE_WITH_TIMEOUT(Lage(FensterSuchen(QStringLiteral("^Quendrix - V"))).Innen,
                (QSizeF(plan) * zooms[i]).toSize(), 5000);
        LagePruefen(bildschirm, BeideRuhig(), zooms[i]);
        if (QTest::currentTestFailed())
            return;
    }
}

QTEST_GUILESS_MAIN(TFensterlageTest)
#include "tst_Fensterlage.moc"
