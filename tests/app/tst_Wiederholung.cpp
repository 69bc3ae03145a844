// SPDX-License-Identifier: GPL-3.0-or-later
#include "Testhilfe.h"
#include "Xsitzung.h"
#include "uFenster.h"
#include "uZeit.h"
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <memory>

// A session with the real program under a private X server, clicked as a user clicks: a coin
// nested in a roll, one in the ticket's slide, "C" in a lay-out and a close request in a roll,
// recorded with its log; played again at three tempos, at fast-forward, and with the view open,
// paused and stepped from its keys, forward and back, it gives the same log, byte for byte, the
// same sounds, each as many units long, and none at fast-forward, and ends by its close request.
class TWiederholungTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void gespielteSitzungGleichtDerAufgenommenen();

private:
    // The program started beside the sound module that writes the sounds down.
    std::unique_ptr<QProcess> Starten(const QString& Name, const QStringList& Argumente);
    // How many lines of the log tell Text.
    int Zaehlen(const QString& Name, const QString& Text) const;
    // Waits until the log holds Anzahl lines that tell Text.
    bool Abwarten(const QString& Name, const QString& Text, int Anzahl);
    void Klicken(const QString& Fenster, QPoint Stelle);
    // The program's end by itself, with status 0.
    void EndeAbwarten(QProcess& Lauf);
    QByteArray Inhalt(const QString& Datei) const;
    // The sounds of a run at Tempo, each tone's duration as it lasts at tempo 1.
    QByteArray Klaenge(const QString& Name, double Tempo) const;

    QTemporaryDir Ordner;
    QString Programm;
    // Where the front's controls lie in its window.
    QPoint Tarif;
    QPoint Zwanzig;
    QPoint Fuenfzig;
    QPoint Zehn;
    QPoint ZweiEuro;
    QPoint Abbrechen;
};

namespace {
constexpr int Zeitgrenze = 60000;
const QString Fenstertitel = QStringLiteral("^Quendrix - V. 4.1 ");

QPoint Mitte(const TFensterFrm& Fenster, const QWidget& Steuerelement)
{
    return Steuerelement.mapTo(&Fenster, Steuerelement.rect().center());
}
} // namespace

void TWiederholungTest::initTestCase()
{
    QVERIFY(Ordner.isValid());
    // The sound module is looked for beside the program, the pictures in the working folder.
    Programm = Ordner.filePath(QStringLiteral("quendrix"));
    QVERIFY(QFile::copy(QStringLiteral(QUENDRIX_PROGRAMM), Programm));
    QVERIFY(QFile::copy(QStringLiteral(KLANGSCHREIBER), Ordner.filePath("quendrix-klang.so")));
    const TFensterFrm fenster;
    const QRadioButton& tarif = *fenster.TarifwaehlerRGrp.Item(1);
    Tarif = tarif.mapTo(&fenster, QPoint(10, tarif.height() / 2));
    Zwanzig = Mitte(fenster, fenster.ZwanzigerBtn);
    Fuenfzig = Mitte(fenster, fenster.FuenfzigerBtn);
    Zehn = Mitte(fenster, fenster.ZehnerBtn);
    ZweiEuro = Mitte(fenster, fenster.ZweiEuBtn);
    Abbrechen = Mitte(fenster, fenster.CancelSpBtn);
}

std::unique_ptr<QProcess> TWiederholungTest::Starten(
        const QString& Name, const QStringList& Argumente)
{
    auto programm = std::make_unique<QProcess>();
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    umgebung.insert(QStringLiteral("QUENDRIX_KLAENGE"), Ordner.filePath(Name + ".klaenge"));
    programm->setProcessEnvironment(umgebung);
    programm->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    programm->start(Programm,
            QStringList({"--protokoll", Ordner.filePath(Name + ".protokoll")}) + Argumente);
    return programm;
}

int TWiederholungTest::Zaehlen(const QString& Name, const QString& Text) const
{
    const QRegularExpression zeile(
            QStringLiteral("^\\d+\\t *%1$").arg(QRegularExpression::escape(Text)),
            QRegularExpression::MultilineOption);
    return int(QString::fromUtf8(Inhalt(Ordner.filePath(Name + ".protokoll"))).count(zeile));
}

bool TWiederholungTest::Abwarten(const QString& Name, const QString& Text, int Anzahl)
{
    QElapsedTimer uhr;
    uhr.start();
    while (!uhr.hasExpired(Zeitgrenze)) {
        if (Zaehlen(Name, Text) >= Anzahl)
            return true;
        QTest::qWait(5);
    }
    return false;
}

void TWiederholungTest::Klicken(const QString& Fenster, QPoint Stelle)
{
    Werkzeug({"xdotool", "mousemove", "--window", Fenster, QString::number(Stelle.x()),
            QString::number(Stelle.y()), "click", "1"});
}

void TWiederholungTest::EndeAbwarten(QProcess& Lauf)
{
    const bool geendet = Lauf.waitForFinished(Zeitgrenze);
    if (!geendet) {
        Lauf.kill();
        Lauf.waitForFinished();
    }
    QVERIFY2(geendet, "the program does not end by itself");
    QCOMPARE(Lauf.exitStatus(), QProcess::NormalExit);
    QCOMPARE(Lauf.exitCode(), 0);
}

QByteArray TWiederholungTest::Inhalt(const QString& Datei) const
{
    QFile datei(Datei);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

QByteArray TWiederholungTest::Klaenge(const QString& Name, double Tempo) const
{
    QString text = QString::fromUtf8(Inhalt(Ordner.filePath(Name + ".klaenge")));
    const QRegularExpression ton(QStringLiteral("(\\d+) ms$"), QRegularExpression::MultilineOption);
    for (auto treffer = ton.match(text); treffer.hasMatch();
            treffer = ton.match(text, treffer.capturedStart() + 1)) {
        const auto dauer = std::lround(treffer.captured(1).toDouble() * Tempo);
        text.replace(treffer.capturedStart(1), treffer.capturedLength(1), QString::number(dauer));
    }
    return text.toUtf8();
}

void TWiederholungTest::gespielteSitzungGleichtDerAufgenommenen()
{
    const QString sitzung = Ordner.filePath(QStringLiteral("sitzung.txt"));
    {
        const auto aufnahme = Starten("aufnahme", {"--tempo", "0.5", "--aufnehmen", sitzung});
        const QString fenster = FensterSuchen(Fenstertitel, Zeitgrenze);
        QVERIFY(!fenster.isEmpty());
        // Clicks Stelle, and once the log tells Text once more, Danach.
        const auto klickenBis = [&](QPoint Stelle, const QString& Text) {
            const int bisher = Zaehlen("aufnahme", Text);
            Klicken(fenster, Stelle);
            return Abwarten("aufnahme", Text, bisher + 1);
        };
        QVERIFY(klickenBis(Tarif, "TarifwaehlerRGrpClick endet"));
        QVERIFY(klickenBis(Zwanzig, "Rollen beginnt"));
        QVERIFY(klickenBis(Fuenfzig, "FahrscheinAusgeben beginnt"));
        QVERIFY(klickenBis(Zehn, "ZwanzigerBtnClick endet"));
        // Coins without a tariff, given back by "C", and "C" again while they are laid out.
        QVERIFY(klickenBis(ZweiEuro, "ZweiEuBtnClick endet"));
        QVERIFY(klickenBis(Abbrechen, "Auslegen beginnt"));
        QVERIFY(klickenBis(Abbrechen, "CancelSpBtnClick endet"));
        QVERIFY(Abwarten("aufnahme", "CancelSpBtnClick endet", 2));
        QVERIFY(klickenBis(Zwanzig, "Rollen beginnt"));
        QVERIFY(Schliessanfrage(fenster.toULong()));
        EndeAbwarten(*aufnahme);
    }
    const QByteArray protokoll = Inhalt(Ordner.filePath("aufnahme.protokoll"));
    const QByteArray klaenge = Klaenge("aufnahme", 0.5);
    const QString text = QString::fromUtf8(protokoll);
    qInfo("The session:\n%s", Inhalt(sitzung).constData());
    // Each click came where it was meant: inside the step that ran when it was made.
    for (const char* verschachtelt : {"FuenfzigerBtnClick beginnt", "ZehnerBtnClick beginnt",
                 "CancelSpBtnClick beginnt", "FormClose beginnt"})
        QVERIFY2(text.contains(QRegularExpression(
                         QStringLiteral("^\\d+\\t {2,}%1$").arg(QLatin1String(verschachtelt)),
                         QRegularExpression::MultilineOption)),
                verschachtelt);
    QVERIFY(!klaenge.isEmpty());

    // Started paused, the view's keys: ten single units, or six steps and one back, each run
    // again from a fresh machine, whose sounds are heard again; then, in the view built anew
    // where one was, on to the end.
    const QStringList einheiten = QStringList(10, QStringLiteral("F10")) << QStringLiteral("F5");
    const QStringList zurueck = QStringList(6, QStringLiteral("F11"))
            << QStringLiteral("shift+F11");
    const QStringList weiter {QStringLiteral("F5")};
    const struct
    {
        const char* Name;
        QStringList Argumente;
        QStringList Tasten;
        QStringList Danach;
        double Tempo;
        bool GleicheKlaenge;
    } laeufe[] = {
            {"langsam", {"--tempo", "0.5"}, {}, {}, 0.5, true},
            {"normal", {}, {}, {}, 1, true},
            {"schnell", {"--tempo", "5"}, {}, {}, 5, true},
            {"angehalten", {"--tempo", "5", "--anhalten"}, einheiten, {}, 5, true},
            {"zurueck", {"--tempo", "5", "--anhalten"}, zurueck, weiter, 5, false},
            {"vorlauf", {"--tempo", "vorlauf"}, {}, {}, Vorlaufstempo, true},
    };
    qInfo("%s  aufnahme.protokoll",
            QCryptographicHash::hash(protokoll, QCryptographicHash::Sha256).toHex().constData());
    for (const auto& [name, argumente, tasten, danach, tempo, gleicheKlaenge] : laeufe) {
        const auto lauf = Starten(name, QStringList({"--abspielen", sitzung}) + argumente);
        if (!tasten.isEmpty()) {
            const QString sicht = FensterSuchen(QStringLiteral("^Einblick$"), Zeitgrenze);
            QVERIFY(!sicht.isEmpty());
            // The view's keys are its own: they reach it where it has the keyboard's focus, and
            // a view built anew by a step back takes it over, without a window manager too.
            Werkzeug({"xdotool", "windowfocus", "--sync", sicht});
            for (const QString& taste : tasten)
                Werkzeug({"xdotool", "key", taste});
            // A key while the view is built anew has no window to go to, as for any user.
            if (!danach.isEmpty()) {
                QDeadlineTimer frist(Zeitgrenze);
                QString neu;
                while (!frist.hasExpired() && (neu.isEmpty() || neu == sicht)) {
                    QTest::qWait(50);
                    neu = FensterSuchen(QStringLiteral("^Einblick$"), Zeitgrenze);
                }
                QVERIFY2(!neu.isEmpty() && neu != sicht, "the view is not built anew");
                for (const QString& taste : danach)
                    Werkzeug({"xdotool", "key", taste});
            }
        }
        EndeAbwarten(*lauf);
        const QByteArray gespielt = Inhalt(Ordner.filePath(QLatin1String(name) + ".protokoll"));
        qInfo("%s  %s.protokoll",
                QCryptographicHash::hash(gespielt, QCryptographicHash::Sha256).toHex().constData(),
                name);
        QVERIFY2(gespielt == protokoll, name);
        // The fast-forward sounds nothing; every other tempo the same tones, each as many units.
        const QByteArray gehoert = Klaenge(name, tempo);
        if (gleicheKlaenge)
            QVERIFY2(std::isinf(tempo) ? gehoert.isEmpty() : gehoert == klaenge, name);
    }
}

QUENDRIX_TEST_MAIN(TWiederholungTest)
#include "tst_Wiederholung.moc"
