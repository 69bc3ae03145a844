// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// The program's command line, as a user types it: what it prints where, and its exit status.
class TBefehlszeileTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once before the first test; if it fails, the tests are not run.
    void initTestCase();
    void aufrufGibtTextUndStatus_data();
    void aufrufGibtTextUndStatus();
    void hilfeNenntJedeOption();
    void unschreibbareAusgabeEndetMitFehler_data();
    void unschreibbareAusgabeEndetMitFehler();
    void unbrauchbareSitzungEndetVorDemFenster_data();
    void unbrauchbareSitzungEndetVorDemFenster();
    void sitzungSpieltBisZumSchliessen_data();
    void sitzungSpieltBisZumSchliessen();
    void pruefenBrauchtKeinenBildschirm_data();
    void pruefenBrauchtKeinenBildschirm();

private:
    // Starts the program on the offscreen platform in its own folder, where it finds its
    // pictures, with Ordner as its private run-time folder and no sound server.
    void OhneBildschirmStarten(
            QProcess& Prozess, const QTemporaryDir& Ordner, const QStringList& Argumente) const;
    // Starts the program on X11 with no server named, so that reaching one fails.
    void OhneServerStarten(QProcess& Prozess, const QStringList& Argumente) const;

    // Path of the program under test. initTestCase sets it, and the tests only read it.
    QString Programm;
};

void TBefehlszeileTest::initTestCase()
{
    // An unset variable gives an empty path, which the next check refuses, so the run stops here
    // and not with a failed start in each test.
    Programm = QString::fromLocal8Bit(qgetenv("QUENDRIX_PROGRAMM"));
    QVERIFY(QFileInfo(Programm).isExecutable());
}

// The start does not block: the caller waits for the end. Ordner must live until then, because its
// destructor deletes the folder that the program was given.
void TBefehlszeileTest::OhneBildschirmStarten(
        QProcess& Prozess, const QTemporaryDir& Ordner, const QStringList& Argumente) const
{
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Else Qt's warning about a missing run-time folder would stand beside the messages.
    umgebung.insert(QStringLiteral("XDG_RUNTIME_DIR"), Ordner.path());
    // The socket path lies in the test's own folder, and nothing here creates a file of that name,
    // so a connection to it fails whatever sound server the machine runs.
    umgebung.insert(QStringLiteral("PULSE_SERVER"),
            QStringLiteral("unix:") + Ordner.filePath(QStringLiteral("kein-server")));
    Prozess.setProcessEnvironment(umgebung);
    // Relative file names in the arguments now count from the program's folder. The tests that
    // start it this way therefore pass full paths into their temporary folder.
    Prozess.setWorkingDirectory(QFileInfo(Programm).absolutePath());
    Prozess.start(Programm, Argumente);
}

void TBefehlszeileTest::OhneServerStarten(QProcess& Prozess, const QStringList& Argumente) const
{
    // Unlike the offscreen start, this one leaves the working directory as the test has it. The
    // rest of the environment is inherited, and only the way to a display is taken out.
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    umgebung.remove(QStringLiteral("DISPLAY"));
    umgebung.remove(QStringLiteral("WAYLAND_DISPLAY"));
    Prozess.setProcessEnvironment(umgebung);
    Prozess.start(Programm, Argumente);
}

void TBefehlszeileTest::aufrufGibtTextUndStatus_data()
{
    // The column ausgabe holds the beginning of standard output, or nothing where it must stay
    // empty; fehler holds the whole of standard error.
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("ausgabe");
    QTest::addColumn<QString>("fehler");

    // Only the first line of the help stands here, since the output is compared by its beginning.
    // hilfeNenntJedeOption looks at the lines for the options.
    const QString hilfe = QStringLiteral("Aufruf: quendrix [OPTION]\n");
    const QString version = QStringLiteral("Quendrix 1.1.0\nLizenz GPL-3.0-or-later");
    const QString verweis = QStringLiteral("„quendrix --help“ zeigt, welche Optionen es gibt.\n");
    QTest::newRow("--help") << QStringList {"--help"} << 0 << hilfe << QString();
    QTest::newRow("-h") << QStringList {"-h"} << 0 << hilfe << QString();
    QTest::newRow("--version") << QStringList {"--version"} << 0 << version << QString();
    QTest::newRow("-v") << QStringList {"-v"} << 0 << version << QString();
    QTest::newRow("unknown option")
            << QStringList {"--tarif"} << 2 << QString()
            << QStringLiteral("quendrix: unbekannte Option „tarif“\n") + verweis;
    // A wrong option wins over --help: status 2 and no help, though --help comes first. The
    // message names the option without its dashes.
    QTest::newRow("help with an unknown option")
            << QStringList {"--help", "-x"} << 2 << QString()
            << QStringLiteral("quendrix: unbekannte Option „x“\n") + verweis;
    QTest::newRow("a word") << QStringList {"Bilder"} << 2 << QString()
                            << QStringLiteral("quendrix: unerwartetes Argument „Bilder“\n")
                    + verweis;
    QTest::newRow("a value for help")
            << QStringList {"--help=1"} << 2 << QString()
            << QStringLiteral("quendrix: Aufruf „--help=1“ nicht verstanden\n") + verweis;
    // Each of these options needs a file name. As the last argument it has no value and is not
    // understood; with an empty value it is understood and refused by a message of its own.
    for (const char* option :
            {"--aufnehmen", "--abspielen", "--protokoll", "--spur", "--pruefen"}) {
        QTest::addRow("%s without a file", option)
                << QStringList {option} << 2 << QString()
                << QStringLiteral("quendrix: Aufruf „%1“ nicht verstanden\n").arg(option) + verweis;
        // The empty string is the value of the option, so --help stays an option of its own. The
        // refusal still comes first, which shows that values are checked before the help is
        // printed.
        QTest::addRow("%s with an empty name", option)
                << QStringList {"--einblick", option, "", "--help"} << 2 << QString()
                << QStringLiteral("quendrix: %1 braucht den Namen einer Datei\n").arg(option)
                        + verweis;
    }
    // The two names differ as text but mean one file, so comparing the strings would not find the
    // clash. The message repeats the second spelling.
    QTest::newRow("the log over the session it plays")
            << QStringList {"--abspielen", "stunde.txt", "--protokoll", "./stunde.txt"} << 2
            << QString()
            << QStringLiteral("quendrix: --abspielen und --protokoll nennen dieselbe Datei "
                              "„./stunde.txt“\n")
                    + verweis;
    // These options fit together and have their values, so --help decides: the help is printed
    // with status 0, and no session is played, though b.txt is named.
    QTest::newRow("session options with help") << QStringList {"--anhalten", "--aufnehmen", "a.txt",
            "--abspielen", "b.txt", "--protokoll", "c.txt", "--help"}
                                               << 0 << hilfe << QString();
    QTest::newRow("a check with an option that runs the machine")
            << QStringList {"--pruefen", "stunde.txt", "--tempo", "2"} << 2 << QString()
            << QStringLiteral("quendrix: --pruefen steht allein: es prüft nur die Sitzung\n")
                    + verweis;
    // A Qt GUI application takes -platform out of the arguments for itself. Here it is refused
    // like any unknown option, and the single dash is read as one long name, not as a row of
    // letters.
    QTest::newRow("Qt's own option")
            << QStringList {"-platform", "offscreen"} << 2 << QString()
            << QStringLiteral("quendrix: unbekannte Option „platform“\n") + verweis;

    // A tempo with a decimal comma has any number of decimals; none of the two readings takes
    // a separator of thousands.
    for (const char* tempo :
            {"0,1", "0,100", "1,000", "1.000", "10,0000", "0.1000", "vorlauf", "Vorlauf"})
        QTest::addRow("tempo %s", tempo)
                << QStringList {"--tempo", tempo, "--help"} << 0 << hilfe << QString();
    // 0,09 and 10,001 lie just outside the range; the other two use a separator of thousands.
    // --help is left out, as the refusal itself is expected here.
    for (const char* tempo : {"0,09", "10,001", "1 000", "1.000,5"})
        QTest::addRow("tempo %s", tempo)
                << QStringList {"--tempo", tempo} << 2 << QString()
                << QStringLiteral("quendrix: --tempo braucht eine Zahl von 0,1 bis 10 oder "
                                  "„vorlauf“, nicht „%1“\n")
                                .arg(QLatin1String(tempo))
                        + verweis;

    // The zoom is read as the tempo is, from 1 to 3.
    for (const char* zoom : {"1", "1,5", "1.5", "3,000"})
        QTest::addRow("zoom %s", zoom)
                << QStringList {"--zoom", zoom, "--help"} << 0 << hilfe << QString();
    // 0,99 and 3,001 lie just outside the range. An empty value is refused too and leaves the
    // quotation marks in the message empty; the quotes in the row's name keep that row readable.
    for (const char* zoom : {"0,99", "3,001", "zwei", ""})
        QTest::addRow("zoom '%s'", zoom)
                << QStringList {"--zoom", zoom} << 2 << QString()
                << QStringLiteral("quendrix: --zoom braucht eine Zahl von 1 bis 3, nicht „%1“\n")
                                .arg(QLatin1String(zoom))
                        + verweis;

    // What a refusal repeats is cut to 59 characters and an ellipsis; a character outside the
    // basic plane is not split.
    const QString lang(100000, QLatin1Char('x'));
    // 59 characters and the ellipsis make 60, the same limit that the test of Zitat checks with
    // its rows of 60 and 61 characters.
    const QString gekuerzt = QString(59, QLatin1Char('x')) + QChar(0x2026);
    QTest::newRow("a long word")
            << QStringList {lang} << 2 << QString()
            << QStringLiteral("quendrix: unerwartetes Argument „%1“\n").arg(gekuerzt) + verweis;
    QTest::newRow("a long option")
            << QStringList {QStringLiteral("--") + lang} << 2 << QString()
            << QStringLiteral("quendrix: unbekannte Option „%1“\n").arg(gekuerzt) + verweis;
    QTest::newRow("a long tempo") << QStringList {"--tempo", lang} << 2 << QString()
                                  << QStringLiteral("quendrix: --tempo braucht eine Zahl von 0,1 "
                                                    "bis 10 oder „vorlauf“, nicht „%1“\n")
                                             .arg(gekuerzt)
                    + verweis;
    // The quote covers the whole argument, not only its value: „--help=“ takes 7 of the 59
    // characters, which leaves 52 for the x.
    QTest::newRow("a long value for help")
            << QStringList {QStringLiteral("--help=") + lang} << 2 << QString()
            << QStringLiteral("quendrix: Aufruf „--help=%1“ nicht verstanden\n")
                            .arg(QString(52, QLatin1Char('x')) + QChar(0x2026))
                    + verweis;
    const QString notenschluessel = QString::fromUtf8("\xF0\x9D\x84\x9E");
    // The word has 58 + 10 * 2 = 78 QChars. A cut after 59 would keep half of the first clef, so
    // only the 58 x remain before the ellipsis.
    QTest::newRow("a long word that the cut would split")
            << QStringList {QString(58, QLatin1Char('x')) + notenschluessel.repeated(10)} << 2
            << QString()
            << QStringLiteral("quendrix: unerwartetes Argument „%1“\n")
                            .arg(QString(58, QLatin1Char('x')) + QChar(0x2026))
                    + verweis;
    // This is the longest word shown whole: 60 characters, with no ellipsis.
    QTest::newRow("a word of 60 characters")
            << QStringList {QString(60, QLatin1Char('x'))} << 2 << QString()
            << QStringLiteral("quendrix: unerwartetes Argument „%1“\n")
                            .arg(QString(60, QLatin1Char('x')))
                    + verweis;
}

// The help, the version and every refusal come before any window system is reached: the test
// gives the program a platform with no server to reach.
void TBefehlszeileTest::aufrufGibtTextUndStatus()
{
    QFETCH(QStringList, argumente);
    QFETCH(int, status);
    QFETCH(QString, ausgabe);
    QFETCH(QString, fehler);

    QProcess programm;
    OhneServerStarten(programm, argumente);
    // If the program hangs, the check fails after ten seconds and leaves the function; the
    // destructor of QProcess then kills the program.
    QVERIFY(programm.waitForFinished(10000));
    const QString gelesen = QString::fromUtf8(programm.readAllStandardOutput());
    const QString gemeldet = QString::fromUtf8(programm.readAllStandardError());

    // This comes before the exit code, which means nothing after a crash.
    QCOMPARE(programm.exitStatus(), QProcess::NormalExit);
    QCOMPARE(programm.exitCode(), status);
    // The empty case needs its own comparison: a text starts with the empty string whatever it
    // holds, so startsWith would let unexpected output pass.
    if (ausgabe.isEmpty())
        QCOMPARE(gelesen, QString());
    else
        QVERIFY2(gelesen.startsWith(ausgabe), qPrintable(gelesen));
    // Standard error is compared whole, so a stray warning beside the message fails the row as
    // well.
    QCOMPARE(gemeldet, fehler);
}

void TBefehlszeileTest::hilfeNenntJedeOption()
{
    QProcess programm;
    programm.start(Programm, {QStringLiteral("--help")});
    QVERIFY(programm.waitForFinished(10000));
    const QString hilfe = QString::fromUtf8(programm.readAllStandardOutput());
    // The leading line feed ties each text to the start of a line. The first two also end with one
    // and so fix the whole line; the others fix only its beginning, and the description may go on
    // after it.
    for (const char* zeile : {"\n  -h, --help         zeigt diese Hilfe\n",
                 "\n  -v, --version      zeigt die Version und die Lizenz\n",
                 "\n  --einblick         öffnet neben dem Automaten das Fenster „Einblick“",
                 "\n  --tastatur         bedient den Automaten mit der Tastatur",
                 "\n  --tempo F          eine Einheit der Verzögerungen dauert 1/F ms",
                 "\n  --zoom F           vergrößert den Automaten und „Einblick“ um F",
                 "\n  --anhalten         startet den Automaten angehalten und öffnet „Einblick“",
                 "\n  --aufnehmen DATEI  schreibt jede Eingabe an der Front mit ihrer Einheit",
                 "\n  --abspielen DATEI  spielt die Sitzung aus DATEI in die Front",
                 "\n  --protokoll DATEI  schreibt jeden Eintrag des Protokolls mit seiner Einheit",
                 "\n  --spur DATEI       schreibt den Lauf als Spur für einen Trace-Betrachter",
                 "\n  --pruefen DATEI    prüft die Sitzung in DATEI ohne Bildschirm"})
        QVERIFY2(hilfe.contains(QString::fromUtf8(zeile)), qPrintable(hilfe));
}

void TBefehlszeileTest::unschreibbareAusgabeEndetMitFehler_data()
{
    QTest::addColumn<QString>("option");
    QTest::newRow("--help") << QStringLiteral("--help");
    QTest::newRow("--version") << QStringLiteral("--version");
}

// As the standard tools do: a help that is lost on a full disk is an error, not a success.
void TBefehlszeileTest::unschreibbareAusgabeEndetMitFehler()
{
    QFETCH(QString, option);
    QProcess programm;
    // On Linux a write to /dev/full fails with "no space left on device". The redirection must be
    // set before the start; after it the test can read only standard error.
    programm.setStandardOutputFile(QStringLiteral("/dev/full"));
    programm.start(Programm, {option});
    QVERIFY(programm.waitForFinished(10000));
    QCOMPARE(programm.exitStatus(), QProcess::NormalExit);
    // Status 1 marks a failure while running; the refused command lines above end with 2.
    QCOMPARE(programm.exitCode(), 1);
    QCOMPARE(QString::fromUtf8(programm.readAllStandardError()),
            QStringLiteral("quendrix: Die Ausgabe lässt sich nicht schreiben: Auf dem Gerät ist "
                           "kein Platz mehr.\n"));
}

void TBefehlszeileTest::unbrauchbareSitzungEndetVorDemFenster_data()
{
    // In the arguments, SITZUNG and AUFNAHME stand for files in the test's folder and FEHLT for
    // a folder that is not there; each file holds its column's text, is a folder where that
    // says "Verzeichnis", and is not there where it is empty.
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<QString>("sitzung");
    QTest::addColumn<QString>("aufnahme");
    QTest::addColumn<QString>("meldung");

    const QString kopf = QStringLiteral("Quendrix-Sitzung 1\n");
    const QString abspielen = QStringLiteral("Die Sitzung „SITZUNG“ lässt sich nicht abspielen: ");
    // The session is read and the recording written in one run, so the rows can show which of the
    // two is refused and what happens to the other file.
    const QStringList beide {"--abspielen", "SITZUNG", "--aufnehmen", "AUFNAHME"};
    QTest::newRow("session missing") << QStringList {"--abspielen", "SITZUNG"} << ""
                                     << "" << abspielen + "Sie ist nicht vorhanden.";
    QTest::newRow("session a folder")
            << QStringList {"--abspielen", "SITZUNG", "--einblick"} << "Verzeichnis"
            << "" << abspielen + "Sie ist keine gewöhnliche Datei.";
    QTest::newRow("a control the front lacks, a recording kept")
            << beide
            << kopf + "0 Klick Tarif: Einfach, 20 Cent\n100 Klick 10 Cent\n200 Klick 60 Cent\n"
            << "bleibt\n"
            << abspielen
                    + "Zeile 4 nennt kein Steuerelement der Front: „60 Cent“. Gemeint ist "
                      "vielleicht „50 Cent“, „20 Cent“ oder „10 Cent“.";
    QTest::newRow("a unit back, paused")
            << QStringList {"--anhalten", "--abspielen", "SITZUNG", "--tempo", "5"}
            << kopf + "100 Klick 50 Cent\n# x\n99 Schliessen\n"
            << "" << abspielen + "Zeile 4 geht in der Zeit zurück: Einheit 99 nach Einheit 100.";
    // The session holds only its header and is usable, so the refusal can come only from the
    // recording's name, which is a folder here.
    QTest::newRow("a recording into a folder") << beide << kopf << "Verzeichnis"
                                               << "Die Datei „AUFNAHME“ kann nicht geschrieben "
                                                  "werden: Sie ist keine gewöhnliche Datei.";
    // Nothing creates the folder behind FEHLT, so the recording's own folder is missing. No
    // session is named in this row.
    QTest::newRow("a recording into a folder that is missing")
            << QStringList {"--aufnehmen", "FEHLT/aufnahme.txt"} << ""
            << ""
            << "Die Datei „FEHLT/aufnahme.txt“ kann nicht geschrieben werden: Ihr Ordner ist nicht "
               "vorhanden.";
}

// A session or a recording that cannot be used ends the program with status 2 and its German
// message alone, before the window opens, and leaves a recording's file as it was.
void TBefehlszeileTest::unbrauchbareSitzungEndetVorDemFenster()
{
    // QFETCH copies the value out of the table, so the loop below may change argumente without
    // touching the row.
    QFETCH(QStringList, argumente);
    QFETCH(QString, sitzung);
    QFETCH(QString, aufnahme);
    QFETCH(QString, meldung);

    QTemporaryDir ordner;
    // Text is taken by value because replace works in place. The expected message goes through the
    // same function as the arguments, since the program names files by the paths it was given.
    const auto pfade = [&](QString Text) {
        return Text
                .replace(QStringLiteral("SITZUNG"), ordner.filePath(QStringLiteral("stunde.txt")))
                .replace(
                        QStringLiteral("AUFNAHME"), ordner.filePath(QStringLiteral("aufnahme.txt")))
                .replace(QStringLiteral("FEHLT"), ordner.filePath(QStringLiteral("fehlt")));
    };
    // Returns whether the file is as the row wants it. An empty text creates nothing and counts as
    // success. The file is closed when the function returns, so its text is on disk before the
    // program starts.
    const auto anlegen = [](const QString& Name, const QString& Inhalt) {
        if (Inhalt == QLatin1String("Verzeichnis"))
            return QDir().mkdir(Name);
        QFile datei(Name);
        return Inhalt.isEmpty()
                || (datei.open(QIODevice::WriteOnly) && datei.write(Inhalt.toUtf8()) >= 0);
    };
    QVERIFY(anlegen(pfade(QStringLiteral("SITZUNG")), sitzung));
    QVERIFY(anlegen(pfade(QStringLiteral("AUFNAHME")), aufnahme));
    for (QString& argument : argumente)
        argument = pfade(argument);

    QProcess programm;
    // The offscreen platform would let a window open, so a refusal here is not owed to a missing
    // screen.
    OhneBildschirmStarten(programm, ordner, argumente);
    QVERIFY(programm.waitForFinished(20000));
    QCOMPARE(programm.exitStatus(), QProcess::NormalExit);
    QCOMPARE(QString::fromUtf8(programm.readAllStandardError()),
            QStringLiteral("quendrix: ") + pfade(meldung) + u'\n');
    QCOMPARE(programm.readAllStandardOutput(), QByteArray());
    QCOMPARE(programm.exitCode(), 2);
    // This row had a recording from earlier. Its bytes must still be there, so the program may not
    // empty the file before it has accepted the session.
    if (aufnahme == QLatin1String("bleibt\n")) {
        QFile datei(pfade(QStringLiteral("AUFNAHME")));
        QVERIFY(datei.open(QIODevice::ReadOnly));
        QCOMPARE(datei.readAll(), QByteArray("bleibt\n"));
    }
}

void TBefehlszeileTest::sitzungSpieltBisZumSchliessen_data()
{
    // A unit lasts 1/F ms, so the session of 1200 units takes about 240 ms at tempo 5, 600 ms at
    // tempo 2 and 120 ms at tempo 10.
    QTest::addColumn<QStringList>("optionen");
    QTest::newRow("tempo 5") << QStringList {"--tempo", "5"};
    QTest::newRow("tempo 10 with the view") << QStringList {"--tempo", "10", "--einblick"};
    QTest::newRow("tempo 2 by the keys") << QStringList {"--tempo", "2", "--tastatur"};
    QTest::newRow("tempo 10 with a trace") << QStringList {"--tempo", "10", "--spur", "spur.json"};
}

// A session names the real front's controls and keys, plays into it at its units, and ends the
// program with status 0 at its close request; recorded meanwhile, it comes out as it went in,
// with the mode it ran in. A trace written meanwhile is closed, with both clicks of a coin at
// their units and the close request's handler.
void TBefehlszeileTest::sitzungSpieltBisZumSchliessen()
{
    QFETCH(QStringList, optionen);
    QTemporaryDir ordner;
    // indexOf gives -1 for a missing option, so spur is 0 when no trace is asked for. Otherwise it
    // is the index of the file name: in the last row --spur is at 2 and its file at 3.
    const qsizetype spur = optionen.indexOf(QStringLiteral("--spur")) + 1;
    if (spur > 0)
        optionen[spur] = ordner.filePath(optionen[spur]);

    // These lines are written just as the recorder writes them, because the recording is compared
    // with them byte for byte below. A different spelling that the player also accepts would fail
    // there.
    const QByteArray eingaben = "0 Klick Tarif: Einfach, 20 Cent\n"
                                "100 Klick 10 Cent\n"
                                "400 Klick 10 Cent\n"
                                "1000 Taste Umschalt+Tab\n"
                                "1010 Klick Ausgabeschale\n"
                                "1200 Schliessen\n";
    const QString sitzung = ordner.filePath(QStringLiteral("stunde.txt"));
    const QString aufnahme = ordner.filePath(QStringLiteral("aufnahme.txt"));
    {
        // The block ends the life of the file object, which flushes and closes it before the
        // program reads the session.
        QFile datei(sitzung);
        QVERIFY(datei.open(QIODevice::WriteOnly));
        datei.write(
                "Quendrix-Sitzung 1\n# zwei Münzen, die zweite im Rollen der ersten\n" + eingaben);
    }

    QProcess programm;
    // optionen is appended behind the two file options. spur stays an index into optionen, not
    // into this longer list.
    OhneBildschirmStarten(programm, ordner,
            QStringList {"--abspielen", sitzung, "--aufnehmen", aufnahme} + optionen);
    QVERIFY(programm.waitForFinished(30000));
    const QString gemeldet = QString::fromUtf8(programm.readAllStandardError());
    QCOMPARE(programm.exitStatus(), QProcess::NormalExit);
    QVERIFY2(programm.exitCode() == 0, qPrintable(gemeldet));
    // Other text on standard error, such as a warning of the platform, is let pass; only the
    // program's own messages carry this prefix.
    QVERIFY2(!gemeldet.contains(QStringLiteral("quendrix:")), qPrintable(gemeldet));

    QFile datei(aufnahme);
    QVERIFY(datei.open(QIODevice::ReadOnly));
    // The recording is written as version 2 although the session played is version 1. The reads go
    // down the file in order: header, the mode where the keys were used, one comment line, and
    // then readAll takes the inputs that are left.
    QCOMPARE(datei.readLine(), QByteArray("Quendrix-Sitzung 2\n"));
    if (optionen.contains(QStringLiteral("--tastatur")))
        QCOMPARE(datei.readLine(), QByteArray("Bedienung: Tastatur\n"));
    QVERIFY(datei.readLine().startsWith("# "));
    QCOMPARE(datei.readAll(), eingaben);
    if (spur == 0)
        return;
    QFile spurdatei(optionen[spur]);
    QVERIFY(spurdatei.open(QIODevice::ReadOnly));
    // A file cut short is not valid JSON. fromJson then gives a null document, the chain ends in
    // an empty array, and the next check fails.
    const QJsonArray ereignisse = QJsonDocument::fromJson(spurdatei.readAll())
                                          .object()
                                          .value(QStringLiteral("traceEvents"))
                                          .toArray();
    QVERIFY(!ereignisse.isEmpty());
    // The units are those of the inputs: the two clicks on „10 Cent“ at 100 and 400 and the close
    // request at 1200.
    const struct
    {
        const char* Handler;
        qint64 Einheit;
    } beginne[] = {{"ZehnerBtnClick", 100}, {"ZehnerBtnClick", 400}, {"FormClose", 1200}};
    for (const auto& [handler, einheit] : beginne) {
        // contains compares whole objects, so an event with a missing, changed or additional field
        // would not match. „B“ marks a beginning. A unit counts as 1000 in ts, so the click at 400
        // is looked for at 400000.
        const QJsonObject beginn {{QStringLiteral("name"), QLatin1String(handler)},
                {QStringLiteral("cat"), QStringLiteral("Handler")},
                {QStringLiteral("ph"), QStringLiteral("B")}, {QStringLiteral("pid"), 1},
                {QStringLiteral("tid"), 1}, {QStringLiteral("ts"), einheit * 1000}};
        QVERIFY2(ereignisse.contains(beginn), handler);
    }
    // The close request ran nested; the handler it interrupted ends last.
    const QJsonObject letztes = ereignisse.last().toObject();
    // „E“ marks an end, so the trace stops with a handler that was closed and not with an open
    // one.
    QCOMPARE(letztes.value(QStringLiteral("cat")).toString(), QStringLiteral("Handler"));
    QCOMPARE(letztes.value(QStringLiteral("ph")).toString(), QStringLiteral("E"));
}

void TBefehlszeileTest::pruefenBrauchtKeinenBildschirm_data()
{
    // In the arguments and the texts, SITZUNG stands for the file in the test's folder, which
    // holds the column's text and is not there where the text is null.
    QTest::addColumn<QStringList>("argumente");
    // A QByteArray can tell null from empty: QByteArray() means that no file is created, while a
    // text of no length would still create one.
    QTest::addColumn<QByteArray>("inhalt");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("ausgabe");
    QTest::addColumn<QString>("fehler");

    const QStringList pruefen {"--pruefen", "SITZUNG"};
    const QString abspielen
            = QStringLiteral("quendrix: Die Sitzung „SITZUNG“ lässt sich nicht abspielen: ");
    // The tariff, the coin, „C“ and the close request make 4 inputs, so closing counts as one. The
    // small letters in „klick“ and „cent“ are accepted, and the comment behind an input is
    // skipped.
    QTest::newRow("a session of the mouse")
            << pruefen
            << QByteArray("Quendrix-Sitzung 2\n0 Klick Tarif: Einfach, 20 Cent\n100 klick 10 cent "
                          "# die erste\n400 Klick C\n5100 Schliessen\n")
            << 0 << "SITZUNG: 4 Eingaben, letzte bei Einheit 5100, Bedienung mit der Maus.\n"
            << QString();
    // The line for the mode is not an input. With a single input the summary uses the singular and
    // leaves out „letzte“. A session without a close request passes the check.
    QTest::newRow("a session of the keys with one input")
            << pruefen << QByteArray("Quendrix-Sitzung 2\nBedienung: Tastatur\n1480 Taste Tab\n")
            << 0 << "SITZUNG: 1 Eingabe bei Einheit 1480, Bedienung mit der Tastatur.\n"
            << QString();
    // A session with no input is valid, and the summary then names no unit. Without a line for the
    // mode it is the mouse.
    QTest::newRow("a session of the first version without input")
            << pruefen << QByteArray("Quendrix-Sitzung 1\n# leer\n") << 0
            << "SITZUNG: keine Eingabe, Bedienung mit der Maus.\n"
            << QString();
    QTest::newRow("a missing session") << pruefen << QByteArray() << 2 << QString()
                                       << abspielen + "Sie ist nicht vorhanden.\n";
    QTest::newRow("a control the front lacks")
            << pruefen << QByteArray("Quendrix-Sitzung 2\n100 Klick Fahrschien\n") << 2 << QString()
            << abspielen
                    + "Zeile 2 nennt kein Steuerelement der Front: „Fahrschien“. Gemeint ist "
                      "vielleicht „Fahrschein“.\n";
    // The escape character comes back as the two visible characters \e, so the message cannot act
    // on the terminal that shows it. No control is suggested for this name.
    QTest::newRow("a line that would clear the terminal")
            << pruefen << QByteArray("Quendrix-Sitzung 2\n100 Klick \x1B[2J\n") << 2 << QString()
            << abspielen + "Zeile 2 nennt kein Steuerelement der Front: „\\e[2J“.\n";
    QTest::newRow("a missing session to play")
            << QStringList {"--abspielen", "SITZUNG"} << QByteArray() << 2 << QString()
            << abspielen + "Sie ist nicht vorhanden.\n";
    // The language is in force before the session is read, so the refusal is already in English;
    // the prefix and the status stay the same.
    QTest::newRow("a missing session to play, in English")
            << QStringList {"--sprache", "en", "--abspielen", "SITZUNG"} << QByteArray() << 2
            << QString()
            << QStringLiteral("quendrix: The session “SITZUNG” cannot be played: It does not "
                              "exist.\n");
}

// A check reads the session as a replay does, with no screen to reach and no machine started:
// its summary on standard output and status 0, or its refusal on standard error and status 2.
// A session to play is read as soon, so that its refusal comes before a missing screen's.
void TBefehlszeileTest::pruefenBrauchtKeinenBildschirm()
{
    QFETCH(QStringList, argumente);
    QFETCH(QByteArray, inhalt);
    QFETCH(int, status);
    QFETCH(QString, ausgabe);
    QFETCH(QString, fehler);

    QTemporaryDir ordner;
    const QString name = ordner.filePath(QStringLiteral("stunde.txt"));
    // The file object ends with this block, so the session is flushed and closed before the
    // program starts.
    if (!inhalt.isNull()) {
        QFile datei(name);
        QVERIFY(datei.open(QIODevice::WriteOnly) && datei.write(inhalt) == inhalt.size());
    }
    for (QString& argument : argumente)
        argument.replace(QStringLiteral("SITZUNG"), name);

    QProcess programm;
    OhneServerStarten(programm, argumente);
    QVERIFY(programm.waitForFinished(10000));
    QCOMPARE(programm.exitStatus(), QProcess::NormalExit);
    // replace changes the fetched copies. The texts get the same full path as the arguments, since
    // the program repeats the name it was given.
    QCOMPARE(QString::fromUtf8(programm.readAllStandardOutput()),
            ausgabe.replace(QStringLiteral("SITZUNG"), name));
    QCOMPARE(QString::fromUtf8(programm.readAllStandardError()),
            fehler.replace(QStringLiteral("SITZUNG"), name));
    // The status is compared last: a failed comparison ends the test, so a wrong message is
    // reported before a wrong number.
    QCOMPARE(programm.exitCode(), status);
}

// The test itself runs without a GUI application and needs no display; what the started program
// may reach is set by the two start methods.
QTEST_GUILESS_MAIN(TBefehlszeileTest)
#include "tst_Befehlszeile.moc"
