// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>
#include <unistd.h>

// The files a teacher names, through the quendrix command of an installed tree, from the folder
// the teacher works in: names mean what they mean there, one file is known however links name
// it, and the machine's own data are never written.
class TDateizieleTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void falschesZielEndetVorDemFenster_data();
    void falschesZielEndetVorDemFenster();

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
    QVERIFY(Kopieren(daten.filePath("wartung.txt"), Datenordner + "/wartung.txt", false));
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

QTEST_GUILESS_MAIN(TDateizieleTest)
#include "tst_Dateiziele.moc"
