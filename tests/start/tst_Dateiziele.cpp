// SPDX-License-Identifier: GPL-3.0-or-later
#include "Xsitzung.h"
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>
#include <unistd.h>

// The files a teacher names, through the quendrix command of an installed tree, from the folder
// the teacher works in: names mean what they mean there, one file is known however links name
// it, the machine's own data are never written, an old file is kept as NAME~, and a disk that
// fills during a lesson leaves whole lines, is reported and ends the program with status 1.
class TDateizieleTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void falschesZielEndetVorDemFenster_data();
    void falschesZielEndetVorDemFenster();
    void alteDateiBleibtAlsTilde_data();
    void alteDateiBleibtAlsTilde();
    void vollerDatentraegerEndetNachDerMeldung_data();
    void vollerDatentraegerEndetNachDerMeldung();

private:
    // Starts the command in Ordner on Plattform, with a private run-time folder and no sound
    // server.
    void Starten(QProcess& Prozess, const QString& Ordner, const QStringList& Argumente,
            const QString& Plattform);

    QTemporaryDir Baum;
    QTemporaryDir Laufzeit;
    QString Befehl;
    QString Programmordner;
    QString Datenordner;
};

namespace {
// A sanitized build needs more time to start and to close.
constexpr int Zeitgrenze = 30000;

const QByteArray Sitzung = "Quendrix-Sitzung 2\n"
                           "0 Klick Tarif: Einfach, 20 Cent\n"
                           "300 Klick Tarif: Tourist, 4 Euro\n"
                           "600 Schliessen\n";

QByteArray Inhalt(const QString& Name)
{
    QFile datei(Name);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray("(nicht lesbar)");
}

bool Schreiben(const QString& Name, const QByteArray& Text)
{
    QFile datei(Name);
    return datei.open(QIODevice::WriteOnly) && datei.write(Text) == Text.size();
}

bool Kopieren(const QString& Quelle, const QString& Ziel, bool Ausfuehrbar)
{
    const auto rechte = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
    const auto ausfuehren = QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
    return QFile::copy(Quelle, Ziel)
            && QFile::setPermissions(Ziel, Ausfuehrbar ? rechte | ausfuehren : rechte);
}

// The inputs of a session or a recording: its lines without the version and the comments.
QList<QByteArray> Eingaben(const QByteArray& Text)
{
    QList<QByteArray> eingaben;
    for (const QByteArray& zeile : Text.split('\n'))
        if (!zeile.isEmpty() && !zeile.startsWith('#') && !zeile.startsWith("Quendrix-Sitzung"))
            eingaben << zeile;
    return eingaben;
}

// Every file below the folders with its content's digest: what must stay as it was.
QMap<QString, QByteArray> Bestand(const QStringList& Ordner)
{
    QMap<QString, QByteArray> bestand;
    for (const QString& ordner : Ordner)
        for (QDirIterator dateien(ordner, QDir::Files | QDir::System | QDir::Hidden,
                     QDirIterator::Subdirectories);
                dateien.hasNext();) {
            const QString name = dateien.next();
            bestand[name] = QCryptographicHash::hash(Inhalt(name), QCryptographicHash::Sha256);
        }
    return bestand;
}

// Makes each link of Links in Ordner: "NAME=ZIEL" a hard link, "NAME->ZIEL" a symbolic one.
bool LinksAnlegen(const QDir& Ordner, const QStringList& Links)
{
    for (const QString& link : Links) {
        const bool symbolisch = link.contains(QLatin1String("->"));
        const QStringList teile
                = link.split(symbolisch ? QStringLiteral("->") : QStringLiteral("="));
        const QByteArray name = QFile::encodeName(Ordner.filePath(teile[0]));
        const QByteArray ziel = QFile::encodeName(teile[1]);
        const int ergebnis = symbolisch
                ? ::symlink(ziel.constData(), name.constData())
                : ::link(
                        QFile::encodeName(Ordner.filePath(teile[1])).constData(), name.constData());
        if (ergebnis != 0)
            return false;
    }
    return true;
}
} // namespace

// An installed tree with its data folder and sound module, as the installation lays it out.
void TDateizieleTest::initTestCase()
{
    QVERIFY(Baum.isValid() && Laufzeit.isValid());
    QVERIFY(::chmod(QFile::encodeName(Laufzeit.path()).constData(), 0700) == 0);
    const QDir baum(Baum.path());
    Befehl = baum.filePath(QStringLiteral(BEFEHLSORDNER "/quendrix"));
    Programmordner = baum.filePath(QStringLiteral(PROGRAMMORDNER));
    Datenordner = baum.filePath(QStringLiteral(DATENORDNER));
    for (const QString& ordner : {QStringLiteral(BEFEHLSORDNER), QStringLiteral(PROGRAMMORDNER),
                 QStringLiteral(DATENORDNER "/Bilder")})
        QVERIFY(baum.mkpath(ordner));
    QVERIFY(Kopieren(QStringLiteral(QUENDRIX_BEFEHL), Befehl, true));
    QVERIFY(Kopieren(QStringLiteral(QUENDRIX_PROGRAMM), Programmordner + "/quendrix", true));
    QVERIFY(Kopieren(
            QStringLiteral(QUENDRIX_KLANGMODUL), Programmordner + "/quendrix-klang.so", false));
    const QDir daten(QStringLiteral(QUENDRIX_DATEN));
    for (const char* wartung : {"/wartung.txt", "/wartung-en.txt"})
        QVERIFY(Kopieren(daten.path() + wartung, Datenordner + wartung, false));
    const QDir bilder(daten.filePath(QStringLiteral("Bilder")));
    const QStringList bmp = bilder.entryList({QStringLiteral("*.bmp")}, QDir::Files);
    QVERIFY(!bmp.isEmpty());
    for (const QString& bild : bmp)
        QVERIFY(Kopieren(bilder.filePath(bild), Datenordner + "/Bilder/" + bild, false));
}

void TDateizieleTest::Starten(QProcess& Prozess, const QString& Ordner,
        const QStringList& Argumente, const QString& Plattform)
{
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), Plattform);
    umgebung.insert(QStringLiteral("XDG_RUNTIME_DIR"), Laufzeit.path());
    umgebung.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:/nonexistent"));
    Prozess.setProcessEnvironment(umgebung);
    Prozess.setWorkingDirectory(Ordner);
    Prozess.start(Befehl, Argumente);
}

void TDateizieleTest::falschesZielEndetVorDemFenster_data()
{
    // Links to make in the teacher's folder, as LinksAnlegen reads them. In the links, the
    // arguments and the message, DATEN stands for the data folder, PROGRAMM for the program's
    // folder, HIER for the teacher's folder, and VONHIER for the data folder named from there.
    QTest::addColumn<QStringList>("links");
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<QString>("meldung");

    const QString verweis = QStringLiteral("\n„quendrix --help“ zeigt, welche Optionen es gibt.");
    const QString eigen = QStringLiteral(
            "Die Datei „%1“ kann nicht geschrieben werden: Sie gehört zu den Daten des Automaten.");
    QTest::newRow("a hard link to the session as the log")
            << QStringList {"h.txt=stunde.txt"}
            << QStringList {"--abspielen", "stunde.txt", "--protokoll", "h.txt"}
            << "--abspielen und --protokoll nennen dieselbe Datei „h.txt“" + verweis;
    QTest::newRow("a symbolic link to the session as the recording")
            << QStringList {"l.txt->stunde.txt"}
            << QStringList {"--aufnehmen", "l.txt", "--abspielen", "stunde.txt"}
            << "--aufnehmen und --abspielen nennen dieselbe Datei „stunde.txt“" + verweis;
    QTest::newRow("a hard link between the recording and the log")
            << QStringList {"h.txt=stunde.txt"}
            << QStringList {"--protokoll", "h.txt", "--aufnehmen", "stunde.txt"}
            << "--aufnehmen und --protokoll nennen dieselbe Datei „h.txt“" + verweis;
    QTest::newRow("a link to a file not made yet")
            << QStringList {"l.txt->neu.txt"}
            << QStringList {"--aufnehmen", "neu.txt", "--protokoll", "l.txt"}
            << "--aufnehmen und --protokoll nennen dieselbe Datei „l.txt“" + verweis;
    QTest::newRow("the notice as the log")
            << QStringList() << QStringList {"--protokoll", "DATEN/wartung.txt"}
            << eigen.arg("DATEN/wartung.txt");
    QTest::newRow("the English notice as the log")
            << QStringList() << QStringList {"--protokoll", "DATEN/wartung-en.txt"}
            << eigen.arg("DATEN/wartung-en.txt");
    QTest::newRow("the notice named from the teacher's folder")
            << QStringList() << QStringList {"--aufnehmen", "VONHIER/wartung.txt"}
            << eigen.arg("HIER/VONHIER/wartung.txt");
    QTest::newRow("a link to the notice as the recording")
            << QStringList {"w.txt->DATEN/wartung.txt"} << QStringList {"--aufnehmen", "w.txt"}
            << eigen.arg("HIER/w.txt");
    QTest::newRow("a coin picture as the recording")
            << QStringList() << QStringList {"--aufnehmen", "DATEN/Bilder/5-cent.bmp"}
            << eigen.arg("DATEN/Bilder/5-cent.bmp");
    QTest::newRow("the sound module as the log, with a session")
            << QStringList()
            << QStringList {"--abspielen", "stunde.txt", "--protokoll",
                       "PROGRAMM/quendrix-klang.so"}
            << eigen.arg("PROGRAMM/quendrix-klang.so");
}

// A target that is the session played, the other file written, or the machine's own data is
// refused with status 2 and its German message alone, before the window shows, and no file
// anywhere changes or is made.
void TDateizieleTest::falschesZielEndetVorDemFenster()
{
    QFETCH(QStringList, links);
    QFETCH(QStringList, argumente);
    QFETCH(QString, meldung);

    QTemporaryDir hier;
    const auto einsetzen = [&](QString Text) {
        return Text
                .replace(QLatin1String("VONHIER"), QDir(hier.path()).relativeFilePath(Datenordner))
                .replace(QLatin1String("HIER"), hier.path())
                .replace(QLatin1String("DATEN"), Datenordner)
                .replace(QLatin1String("PROGRAMM"), Programmordner);
    };
    QVERIFY(Schreiben(hier.filePath(QStringLiteral("stunde.txt")), Sitzung));
    for (QString& link : links)
        link = einsetzen(link);
    QVERIFY(LinksAnlegen(QDir(hier.path()), links));
    for (QString& argument : argumente)
        argument = einsetzen(argument);
    const QStringList ordner {hier.path(), Baum.path()};
    const auto vorher = Bestand(ordner);

    QProcess programm;
    Starten(programm, hier.path(), argumente, QStringLiteral("offscreen"));
    QVERIFY(programm.waitForFinished(Zeitgrenze));
    QCOMPARE(programm.exitStatus(), QProcess::NormalExit);
    QCOMPARE(QString::fromUtf8(programm.readAllStandardError()),
            QStringLiteral("quendrix: ") + einsetzen(meldung) + u'\n');
    QCOMPARE(programm.readAllStandardOutput(), QByteArray());
    QCOMPARE(programm.exitCode(), 2);
    QCOMPARE(Bestand(ordner), vorher);
}

void TDateizieleTest::alteDateiBleibtAlsTilde_data()
{
    QTest::addColumn<QString>("option");
    // The name the file is written under, from the teacher's folder, and the file it is.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("datei");

    QTest::newRow("a recording over an old one") << "--aufnehmen"
                                                 << "alt.txt"
                                                 << "alt.txt";
    QTest::newRow("a log over an old session") << "--protokoll"
                                               << "alt.txt"
                                               << "alt.txt";
    QTest::newRow("a recording in a folder below") << "--aufnehmen"
                                                   << "klasse/alt.txt"
                                                   << "klasse/alt.txt";
    QTest::newRow("a recording through a symbolic link") << "--aufnehmen"
                                                         << "link.txt"
                                                         << "klasse/alt.txt";
}

// A session played through the command from the teacher's folder writes the file named from
// there; what the file held before is kept as NAME~ beside it, in place of an older NAME~, and a
// link to it stays a link.
void TDateizieleTest::alteDateiBleibtAlsTilde()
{
    QFETCH(QString, option);
    QFETCH(QString, name);
    QFETCH(QString, datei);

    QTemporaryDir hier;
    const QDir ordner(hier.path());
    const QByteArray alt = "Quendrix-Sitzung 2\n100 Klick 50 Cent\n";
    QVERIFY(ordner.mkdir(QStringLiteral("klasse")));
    QVERIFY(Schreiben(ordner.filePath(QStringLiteral("stunde.txt")), Sitzung));
    QVERIFY(Schreiben(ordner.filePath(datei), alt));
    QVERIFY(Schreiben(ordner.filePath(datei + u'~'), "älter\n"));
    QVERIFY(QFile::link(
            QStringLiteral("klasse/alt.txt"), ordner.filePath(QStringLiteral("link.txt"))));
    const auto daten = Bestand({Baum.path()});

    QProcess programm;
    Starten(programm, hier.path(),
            {QStringLiteral("--abspielen"), QStringLiteral("stunde.txt"), option, name,
                    QStringLiteral("--tempo"), QStringLiteral("10")},
            QStringLiteral("offscreen"));
    QVERIFY(programm.waitForFinished(Zeitgrenze));
    const QString gemeldet = QString::fromUtf8(programm.readAllStandardError());
    QCOMPARE(programm.exitStatus(), QProcess::NormalExit);
    QVERIFY2(programm.exitCode() == 0, qPrintable(gemeldet));
    QVERIFY2(!gemeldet.contains(QStringLiteral("quendrix:")), qPrintable(gemeldet));

    QCOMPARE(Inhalt(ordner.filePath(datei + u'~')), alt);
    const QByteArray neu = Inhalt(ordner.filePath(datei));
    if (option == QLatin1String("--aufnehmen"))
        QCOMPARE(Eingaben(neu), Eingaben(Sitzung));
    else
        QVERIFY2(neu.startsWith("0\t") && neu.endsWith('\n'), neu.constData());
    QCOMPARE(QFileInfo(ordner.filePath(QStringLiteral("link.txt"))).symLinkTarget(),
            ordner.filePath(QStringLiteral("klasse/alt.txt")));
    QVERIFY(!QFileInfo::exists(ordner.filePath(QStringLiteral("link.txt~"))));
    QCOMPARE(Bestand({Baum.path()}), daten);
}

void TDateizieleTest::vollerDatentraegerEndetNachDerMeldung_data()
{
    QTest::addColumn<QString>("option");
    // What every line of the file is.
    QTest::addColumn<QString>("zeile");
    // The language's option, and the message of the window and standard error; %1 is the
    // test's folder.
    QTest::addColumn<QStringList>("sprache");
    QTest::addColumn<QString>("meldung");

    const QString deutsch = QStringLiteral("quendrix: Die Datei „%1/platte/datei.txt“ kann nicht "
                                           "weiter geschrieben werden: Der Datenträger ist voll. "
                                           "Weitere Zeilen gehen verloren.\n");
    QTest::newRow("a recording") << "--aufnehmen"
                                 << "Quendrix-Sitzung 2|# .*|\\d+ Klick Tarif: .*" << QStringList()
                                 << deutsch;
    QTest::newRow("a log") << "--protokoll"
                           << "\\d+\\t.*" << QStringList() << deutsch;
    QTest::newRow("a log, in English")
            << "--protokoll"
            << "\\d+\\t.*" << QStringList {"--sprache", "en"}
            << QStringLiteral("quendrix: The file “%1/platte/datei.txt” cannot be written any "
                              "further: The disk is full. Further lines are lost.\n");
}

// A file on a file system of 64 KiB that fills during the lesson ends with its last whole line;
// the window names it, and once that report is closed, the machine goes out of service and the
// program ends with status 1, with the message on standard error too. The file system is
// mounted in a user and mount namespace of the program's own, which needs no privileges.
void TDateizieleTest::vollerDatentraegerEndetNachDerMeldung()
{
    QFETCH(QString, option);
    QFETCH(QString, zeile);
    QFETCH(QStringList, sprache);
    QFETCH(QString, meldung);

    QVERIFY2(qEnvironmentVariableIsSet("DISPLAY"), "no X server: run the test under xvfb-run");
    QProcess probe;
    probe.start(QStringLiteral("unshare"), {"--user", "--map-root-user", "--mount", "true"});
    if (!probe.waitForFinished(Zeitgrenze) || probe.exitStatus() != QProcess::NormalExit
            || probe.exitCode() != 0)
        QSKIP("unshare cannot make a user and mount namespace here, so no file system can be "
              "mounted");

    QTemporaryDir hier;
    const QDir ordner(hier.path());
    const QString platte = ordner.filePath(QStringLiteral("platte"));
    QVERIFY(ordner.mkdir(QStringLiteral("platte")));
    // Clicks on the tariffs, a unit apart, far more than the disk takes.
    QByteArray sitzung = "Quendrix-Sitzung 2\n";
    constexpr int klicks = 2000;
    for (int i = 0; i < klicks; ++i)
        sitzung += QByteArray::number(i)
                + (i % 2 ? " Klick Tarif: Tourist, 4 Euro\n" : " Klick Tarif: Einfach, 20 Cent\n");
    QVERIFY(Schreiben(ordner.filePath(QStringLiteral("stunde.txt")), sitzung));

    // All but one page of the file system is taken before the program starts; the program
    // replaces the shell, so that ending the process ends the program.
    QProcess programm;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    umgebung.insert(QStringLiteral("XDG_RUNTIME_DIR"), Laufzeit.path());
    umgebung.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:/nonexistent"));
    programm.setProcessEnvironment(umgebung);
    programm.setWorkingDirectory(hier.path());
    programm.start(QStringLiteral("unshare"),
            QStringList {"--user", "--map-root-user", "--mount", "sh", "-c",
                    "mount -t tmpfs -o size=64k quendrix \"$1\" && head -c 61440 /dev/zero "
                    ">\"$1/fueller\" && shift && exec \"$@\"",
                    "sh", platte, Befehl, "--abspielen", "stunde.txt", option, "platte/datei.txt",
                    "--tempo", "10"}
                    + sprache);
    QVERIFY(programm.waitForStarted());
    const auto beenden = qScopeGuard([&programm] {
        if (programm.state() != QProcess::NotRunning) {
            programm.kill();
            programm.waitForFinished();
        }
    });

    const QString bericht = FensterSuchen(QStringLiteral("^Quendrix V. 4.1$"), Zeitgrenze);
    QVERIFY2(!bericht.isEmpty(), programm.readAllStandardError().constData());
    // The file system lives as long as the program, and is seen through its root.
    const QByteArray text = Inhalt(
            QStringLiteral("/proc/%1/root%2/datei.txt").arg(programm.processId()).arg(platte));
    QVERIFY(BerichtSchliessen(Zeitgrenze));
    QVERIFY2(programm.waitForFinished(Zeitgrenze), "the program does not end");
    QCOMPARE(programm.exitStatus(), QProcess::NormalExit);
    QCOMPARE(programm.exitCode(), 1);
    QVERIFY(QString::fromUtf8(programm.readAllStandardError()).contains(meldung.arg(hier.path())));

    QVERIFY2(text.size() > 0 && text.size() <= 4096, text.constData());
    QVERIFY(text.endsWith('\n'));
    const QRegularExpression ganz(QRegularExpression::anchoredPattern(zeile));
    for (const QByteArray& gelesen : text.chopped(1).split('\n'))
        QVERIFY2(ganz.match(QString::fromUtf8(gelesen)).hasMatch(), gelesen.constData());
    if (option == QLatin1String("--aufnehmen")) {
        const QList<QByteArray> eingaben = Eingaben(text);
        QVERIFY(!eingaben.isEmpty() && eingaben.size() < klicks);
        QCOMPARE(eingaben, Eingaben(sitzung).mid(0, eingaben.size()));
    }
}

QTEST_GUILESS_MAIN(TDateizieleTest)
#include "tst_Dateiziele.moc"
