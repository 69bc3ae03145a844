// SPDX-License-Identifier: GPL-3.0-or-later
#include "Exception.h"
#include "Testhilfe.h"
#include "Zeilendatei.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <fcntl.h>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

// A file written line by line: every line reaches the kernel at once, and a target that is no
// ordinary file is refused before anything is written.
class TZeilendateiTest : public QObject
{
    Q_OBJECT

private slots:
    void jedeZeileStehtSofortInDerDatei();
    void neueDateiHatIhreRechteUndBleibtDemKindZu();
    void nurEineGewoehnlicheDateiWirdGeoeffnet_data();
    void nurEineGewoehnlicheDateiWirdGeoeffnet();
    void schreibfehlerWirdEinmalGemeldet();
};

namespace {
// A file that cannot be opened gives a text of its own, so a comparison with an empty file fails
// when the file is missing.
QByteArray Inhalt(const QString& Name)
{
    QFile datei(Name);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray("(nicht lesbar)");
}

// While it lives, standard error goes into a pipe, whose content it gives afterwards: a pipe,
// since a limit of the file size would cut a file short.
class TFehlerkanal
{
public:
    TFehlerkanal()
    {
        // O_NONBLOCK keeps the test from hanging: nothing reads until Beenden, so a writer that
        // filled the pipe would otherwise wait for ever.
        if (::pipe2(Enden, O_CLOEXEC | O_NONBLOCK) == 0) {
            Vorher = ::dup(STDERR_FILENO);
            ::dup2(Enden[1], STDERR_FILENO);
        }
    }
    ~TFehlerkanal()
    {
        Beenden();
        ::close(Enden[0]);
    }
    TFehlerkanal(const TFehlerkanal&) = delete;
    TFehlerkanal& operator=(const TFehlerkanal&) = delete;

    // Standard error is put back first, which also closes the pipe's write end there; then the
    // spare write end is closed, so the reading loop meets the end of the pipe. A second call, as
    // from the destructor, finds the pipe drained and returns an empty text.
    QByteArray Beenden()
    {
        if (Vorher >= 0) {
            ::dup2(Vorher, STDERR_FILENO);
            ::close(Vorher);
            ::close(Enden[1]);
            // Marks the redirection as undone, so that a further call does not close descriptor
            // numbers that may belong to something else by then.
            Vorher = -1;
        }
        QByteArray text;
        char stueck[4096];
        ssize_t anzahl = 0;
        while ((anzahl = ::read(Enden[0], stueck, sizeof stueck)) > 0)
            text.append(stueck, anzahl);
        return text;
    }

private:
    int Enden[2] = {-1, -1};
    int Vorher = -1;
};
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

// A full disk must not stop the machine: the cause is told once, the lines after it are dropped.
void TZeilendateiTest::schreibfehlerWirdEinmalGemeldet()
{
    QTemporaryDir ordner;
    const QString name = ordner.filePath(QStringLiteral("voll.txt"));
    TZeilendatei datei(name);
    rlimit vorher {};
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &vorher), 0);
    // By default SIGXFSZ ends the process; ignored, it lets the write fail with an error instead.
    const auto signal = std::signal(SIGXFSZ, SIG_IGN);
    QByteArray fehlertext;
    {
        TFehlerkanal kanal;
        rlimit eng = vorher;
        // Only the soft limit is lowered, since an ordinary process may raise it again up to the
        // hard one.
        eng.rlim_cur = 10;
        ::setrlimit(RLIMIT_FSIZE, &eng);
        datei.Schreiben(QStringLiteral("12345678"));
        // The first line took 9 of the 10 bytes with its line end, so of these 7 bytes only the
        // "a" fits.
        datei.Schreiben(QStringLiteral("abcdef"));
        datei.Schreiben(QStringLiteral("ghi"));
        ::setrlimit(RLIMIT_FSIZE, &vorher);
        // The limit is lifted again, yet this line must be dropped too: after a failure the file
        // is not continued, which would leave a gap in it.
        datei.Schreiben(QStringLiteral("jkl"));
        fehlertext = kanal.Beenden();
    }
    std::signal(SIGXFSZ, signal);
    QCOMPARE(Inhalt(name), QByteArray("12345678\na"));
    QCOMPARE(QString::fromUtf8(fehlertext),
            QStringLiteral("Die Datei „%1“ kann nicht weiter geschrieben werden: Sie ist größer "
                           "geworden, als erlaubt ist. Weitere Zeilen gehen verloren.\n")
                    .arg(name));
}

QTEST_GUILESS_MAIN(TZeilendateiTest)
#include "tst_Zeilendatei.moc"
