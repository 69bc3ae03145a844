// SPDX-License-Identifier: GPL-3.0-or-later
#include "Exception.h"
#include "Testhilfe.h"
#include "Zeilendatei.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <fcntl.h>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// A file written line by line: every line reaches the kernel at once and whole or not at all, a
// target that is no ordinary file is refused before anything is written, and an old content is
// kept as NAME~.
class TZeilendateiTest : public QObject
{
    Q_OBJECT

private slots:
    void jedeZeileStehtSofortInDerDatei();
    void neueDateiHatIhreRechteUndBleibtDemKindZu();
    void nurEineGewoehnlicheDateiWirdGeoeffnet_data();
    void nurEineGewoehnlicheDateiWirdGeoeffnet();
    void nurGanzeZeilenWerdenGeschrieben_data();
    void nurGanzeZeilenWerdenGeschrieben();
    void alterInhaltBleibtAlsTilde_data();
    void alterInhaltBleibtAlsTilde();
};

namespace {
// A file that cannot be opened gives a text of its own, so a comparison with an empty file fails
// when the file is missing.
QByteArray Inhalt(const QString& Name)
{
    QFile datei(Name);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray("(nicht lesbar)");
}

bool Schreiben(const QString& Name, const QByteArray& Inhalt)
{
    QFile datei(Name);
    return datei.open(QIODevice::WriteOnly) && datei.write(Inhalt) == Inhalt.size();
}

// What a child process saw that wrote Zeilen to Name under a limit of Grenze bytes on the size
// of its files, as a full disk would cut them: the message of the line that threw and its
// index, or -1. Then it writes one more line with the limit lifted.
struct TBegrenzt
{
    int Fehlzeile = -1;
    QString Meldung;
};

std::optional<TBegrenzt> BegrenztSchreiben(
        const QString& Name, const QStringList& Zeilen, rlim_t Grenze)
{
    int enden[2];
    if (::pipe2(enden, O_CLOEXEC) != 0)
        return std::nullopt;
    const pid_t kind = ::fork();
    if (kind == 0) {
        // Without this the kernel would end the child at the limit.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit grenze {};
        ::getrlimit(RLIMIT_FSIZE, &grenze);
        const rlimit weit = grenze;
        grenze.rlim_cur = Grenze;
        ::setrlimit(RLIMIT_FSIZE, &grenze);
        QByteArray bericht = "-1\n";
        try {
            TZeilendatei datei(Name);
            for (qsizetype i = 0; i < Zeilen.size(); ++i) {
                try {
                    datei.Schreiben(Zeilen[i]);
                } catch (const EDateifehler& fehler) {
                    bericht = QByteArray::number(i) + '\n' + fehler.Message().toUtf8();
                    break;
                }
            }
            ::setrlimit(RLIMIT_FSIZE, &weit);
            datei.Schreiben(QStringLiteral("danach"));
        } catch (const EDateifehler& fehler) {
            bericht = "unerwartet\n" + fehler.Message().toUtf8();
        }
        const bool gesagt = ::write(enden[1], bericht.constData(), std::size_t(bericht.size()))
                == bericht.size();
        ::_exit(gesagt ? 0 : 1);
    }
    ::close(enden[1]);
    // However the test goes on, the child does not outlive it.
    const auto warten = qScopeGuard([kind, &enden] {
        ::close(enden[0]);
        if (kind > 0) {
            ::kill(kind, SIGKILL);
            ::waitpid(kind, nullptr, 0);
        }
    });
    if (kind < 0)
        return std::nullopt;
    QByteArray text;
    char stueck[4096];
    ssize_t anzahl = 0;
    while ((anzahl = ::read(enden[0], stueck, sizeof stueck)) > 0)
        text.append(stueck, anzahl);
    bool zahl = false;
    const int fehlzeile = text.left(text.indexOf('\n')).toInt(&zahl);
    if (!zahl)
        return std::nullopt;
    return TBegrenzt {fehlzeile, QString::fromUtf8(text.mid(text.indexOf('\n') + 1))};
}
} // namespace

void TZeilendateiTest::jedeZeileStehtSofortInDerDatei()
{
    QTemporaryDir ordner;
    const QString name = ordner.filePath(QStringLiteral("sitzung.txt"));
    {
        // The old text is longer than the first new line, so a file opened without being emptied
        // would show its remains.
        QFile alt(name);
        QVERIFY(alt.open(QIODevice::WriteOnly));
        alt.write("eine alte, längere Zeile, die verschwinden muss\n");
    }
    TZeilendatei datei(name);
    QCOMPARE(datei.Name(), name);
    QCOMPARE(Inhalt(name), QByteArray());
    datei.Schreiben(QStringLiteral("Quendrix-Sitzung 1"));
    // Read through a second descriptor while datei is still open: text waiting in a buffer of the
    // process would be missing here.
    QCOMPARE(Inhalt(name), QByteArray("Quendrix-Sitzung 1\n"));
    datei.Schreiben(QStringLiteral("100 Klick Falsches 50-Cent-Stück"));
    datei.Schreiben(QString());
    // The literal is split after \xBC because a hex escape takes in every hex digit that follows,
    // and the "c" of "ck" is one. The null string has added a bare line end.
    QCOMPARE(Inhalt(name),
            QByteArray("Quendrix-Sitzung 1\n100 Klick Falsches 50-Cent-St\xC3\xBC"
                       "ck\n\n"));
}

void TZeilendateiTest::neueDateiHatIhreRechteUndBleibtDemKindZu()
{
    QTemporaryDir ordner;
    const QString name = ordner.filePath(QStringLiteral("neu.txt"));
    // With the usual mask 022, a file created with 0666 would also come out as 0644; only a mask
    // of 0 shows the mode that was asked for.
    const mode_t maske = ::umask(0);
    std::optional<TZeilendatei> datei;
    try {
        datei.emplace(name);
    } catch (...) {
        ::umask(maske);
        throw;
    }
    ::umask(maske);
    struct stat angaben
    {
    };
    QCOMPARE(::stat(QFile::encodeName(name).constData(), &angaben), 0);
    QCOMPARE(angaben.st_mode & 07777, mode_t(0644));

    // A program started from the machine must not inherit the open file.
    bool gefunden = false;
    const QDir offene(QStringLiteral("/proc/self/fd"));
    for (const QString& nummer : offene.entryList(QDir::Files | QDir::System)) {
        // The kernel gives the resolved path, so the name is made canonical in case the temporary
        // folder is reached through a link.
        if (QFile::symLinkTarget(offene.filePath(nummer)) != QFileInfo(name).canonicalFilePath())
            continue;
        gefunden = true;
        QVERIFY(::fcntl(nummer.toInt(), F_GETFD) & FD_CLOEXEC);
    }
    // Without this the test would pass if no descriptor matched and the flag was never looked at.
    QVERIFY(gefunden);
}

void TZeilendateiTest::nurEineGewoehnlicheDateiWirdGeoeffnet_data()
{
    QTest::addColumn<QString>("art");
    QTest::addColumn<QString>("grund");

    QTest::newRow("Verzeichnis") << "Verzeichnis"
                                 << "Sie ist keine gewöhnliche Datei.";
    QTest::newRow("Pipe ohne Leser") << "Pipe"
                                     << "Sie ist keine gewöhnliche Datei.";
    // With a reader present, opening the pipe for writing succeeds at once, so only a look at the
    // file's type can refuse it.
    QTest::newRow("Pipe mit Leser") << "Pipe mit Leser"
                                    << "Sie ist keine gewöhnliche Datei.";
    QTest::newRow("Link auf /dev/null") << "/dev/null"
                                        << "Sie ist keine gewöhnliche Datei.";
    QTest::newRow("Link-Schleife") << "Schleife"
                                   << "Sie ist keine gewöhnliche Datei.";
    QTest::newRow("Ordner fehlt") << "Ordner fehlt"
                                  << "Ihr Ordner ist nicht vorhanden.";
}

// A pipe must not block the start, and nothing that is no ordinary file is emptied or written.
void TZeilendateiTest::nurEineGewoehnlicheDateiWirdGeoeffnet()
{
    QFETCH(QString, art);
    QFETCH(QString, grund);

    QTemporaryDir ordner;
    QString name = ordner.filePath(QStringLiteral("protokoll.txt"));
    int leser = -1;
    if (art == "Ordner fehlt")
        name = ordner.filePath(QStringLiteral("fehlt/protokoll.txt"));
    else
        QVERIFY(SonderdateiAnlegen(art == "Pipe mit Leser" ? QStringLiteral("Pipe") : art, name));
    if (art == "Pipe mit Leser")
        QVERIFY((leser = ::open(QFile::encodeName(name).constData(), O_RDONLY | O_NONBLOCK)) >= 0);

    // Stays empty if nothing is thrown, and the comparison at the end then fails.
    QString meldung;
    try {
        TZeilendatei datei(name);
        datei.Schreiben(QStringLiteral("darf nirgends ankommen"));
    } catch (const EDateifehler& fehler) {
        meldung = fehler.Message();
        QCOMPARE(fehler.Grund(), grund);
    }
    if (leser >= 0) {
        char puffer[64];
        // A positive count would mean that the line reached the pipe; 0 is the end without a
        // writer, and -1 that nothing is there.
        const ssize_t gelesen = ::read(leser, puffer, sizeof puffer);
        ::close(leser);
        QVERIFY(gelesen <= 0);
    }
    QCOMPARE(meldung,
            QStringLiteral("Die Datei „%1“ kann nicht geschrieben werden: %2").arg(name, grund));
}

void TZeilendateiTest::nurGanzeZeilenWerdenGeschrieben_data()
{
    QTest::addColumn<QStringList>("zeilen");
    QTest::addColumn<int>("grenze");

    const QStringList zeilen {"12345678", "abcdef", "Stück"};
    QTest::newRow("limit inside the second line") << zeilen << 12;
    QTest::newRow("limit at the end of the first line") << zeilen << 9;
    QTest::newRow("limit inside the first line") << zeilen << 4;
    QTest::newRow("limit inside a character of the last line") << zeilen << 19;
    QTest::newRow("room for every line") << zeilen << 100;
}

// A line that the file cannot take whole leaves no part of it behind: the file ends with the last
// whole line, the failing line throws once, naming the file and the cause, and no line after it
// is written, even where there is room again.
void TZeilendateiTest::nurGanzeZeilenWerdenGeschrieben()
{
    QFETCH(QStringList, zeilen);
    QFETCH(int, grenze);

    QByteArray ganz;
    int fehlzeile = -1;
    for (qsizetype i = 0; i < zeilen.size() && fehlzeile < 0; ++i) {
        const QByteArray zeile = zeilen[i].toUtf8() + '\n';
        if (ganz.size() + zeile.size() > grenze)
            fehlzeile = int(i);
        else
            ganz += zeile;
    }
    QTemporaryDir ordner;
    const QString name = ordner.filePath(QStringLiteral("voll.txt"));
    const auto gesehen = BegrenztSchreiben(name, zeilen, rlim_t(grenze));
    QVERIFY(gesehen);
    QCOMPARE(gesehen->Fehlzeile, fehlzeile);
    QCOMPARE(gesehen->Meldung,
            fehlzeile < 0
                    ? QString()
                    : QStringLiteral("Die Datei „%1“ kann nicht weiter geschrieben werden: Sie "
                                     "ist größer geworden, als erlaubt ist. Weitere Zeilen "
                                     "gehen verloren.")
                              .arg(name));
    QCOMPARE(Inhalt(name), fehlzeile < 0 ? ganz + "danach\n" : ganz);
}

void TZeilendateiTest::alterInhaltBleibtAlsTilde_data()
{
    // What stands at NAME~ before: nothing, an older keeping, a hard or a symbolic link to
    // another file, or a folder.
    QTest::addColumn<QString>("tilde");
    QTest::addColumn<QByteArray>("alt");
    // The file is written through a symbolic link to it.
    QTest::addColumn<bool>("ueberLink");
    // What NAME~ holds afterwards, and the cause of a refusal.
    QTest::addColumn<QByteArray>("gesichert");
    QTest::addColumn<QString>("grund");

    const QByteArray alt = "Quendrix-Sitzung 2\n100 Klick 50 Cent\n";
    QTest::newRow("a file") << "" << alt << false << alt << QString();
    QTest::newRow("an older keeping replaced") << "älter" << alt << false << alt << QString();
    QTest::newRow("an empty file keeps the older keeping")
            << "älter" << QByteArray() << false << QByteArray("älter") << QString();
    QTest::newRow("through a symbolic link") << "" << alt << true << alt << QString();
    QTest::newRow("a hard link at NAME~") << "harter Link" << alt << false << alt << QString();
    QTest::newRow("a symbolic link at NAME~") << "Link" << alt << false << alt << QString();
    QTest::newRow("a folder at NAME~")
            << "Verzeichnis" << alt << false << QByteArray()
            << "Ihr alter Inhalt lässt sich nicht als „TILDE“ aufheben: Sie ist keine gewöhnliche "
               "Datei.";
}

// The old content is kept beside the file itself before it is emptied, with its rights; what
// stood at NAME~ is replaced, never written through, and a link to the file stays a link. Where
// the keeping fails, the file is refused and stays as it was.
void TZeilendateiTest::alterInhaltBleibtAlsTilde()
{
    QFETCH(QString, tilde);
    QFETCH(QByteArray, alt);
    QFETCH(bool, ueberLink);
    QFETCH(QByteArray, gesichert);
    QFETCH(QString, grund);

    QTemporaryDir ordner;
    const QString ziel = ordner.filePath(QStringLiteral("stunde.txt"));
    const QString sicherung = ziel + u'~';
    const QString link = ordner.filePath(QStringLiteral("link.txt"));
    const QString andere = ordner.filePath(QStringLiteral("andere.txt"));
    const QByteArray fremd = "gehört einem anderen\n";
    QVERIFY(Schreiben(ziel, alt));
    QVERIFY(QFile::setPermissions(ziel, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    QVERIFY(Schreiben(andere, fremd));
    QVERIFY(QFile::link(ziel, link));
    if (tilde == "älter")
        QVERIFY(Schreiben(sicherung, tilde.toUtf8()));
    else if (tilde == "harter Link")
        QCOMPARE(::link(QFile::encodeName(andere).constData(),
                         QFile::encodeName(sicherung).constData()),
                0);
    else if (tilde == "Link")
        QVERIFY(QFile::link(andere, sicherung));
    else if (tilde == "Verzeichnis")
        QVERIFY(QDir().mkdir(sicherung));

    const QString name = ueberLink ? link : ziel;
    QString gemeldet;
    try {
        TZeilendatei datei(name);
        datei.Schreiben(QStringLiteral("neu"));
    } catch (const EFCreateError& fehler) {
        gemeldet = fehler.Grund();
    }
    QCOMPARE(gemeldet, QString(grund).replace(QLatin1String("TILDE"), sicherung));
    QCOMPARE(Inhalt(ziel), grund.isEmpty() ? QByteArray("neu\n") : alt);
    QCOMPARE(Inhalt(andere), fremd);
    QCOMPARE(QFileInfo(link).symLinkTarget(), ziel);
    QVERIFY(!QFileInfo::exists(link + u'~'));
    if (grund.isEmpty()) {
        QCOMPARE(Inhalt(sicherung), gesichert);
        QVERIFY(!QFileInfo(sicherung).isSymLink());
        if (!alt.isEmpty())
            QCOMPARE(QFileInfo(sicherung).permissions(), QFileInfo(ziel).permissions());
    }
}

QTEST_GUILESS_MAIN(TZeilendateiTest)
#include "tst_Zeilendatei.moc"
