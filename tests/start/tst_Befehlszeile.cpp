// SPDX-License-Identifier: GPL-3.0-or-later
#include <QProcess>
#include <QTest>

// The program's command line, as a user types it: what it prints where, and its exit status.
class TBefehlszeileTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void aufrufGibtTextUndStatus_data();
    void aufrufGibtTextUndStatus();
    void hilfeNenntJedeOption();
    void unschreibbareAusgabeEndetMitFehler_data();
    void unschreibbareAusgabeEndetMitFehler();

private:
    QString Programm;
};

void TBefehlszeileTest::initTestCase()
{
    Programm = QString::fromLocal8Bit(qgetenv("QUENDRIX_PROGRAMM"));
    QVERIFY(QFileInfo(Programm).isExecutable());
}

void TBefehlszeileTest::aufrufGibtTextUndStatus_data()
{
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("ausgabe");
    QTest::addColumn<QString>("fehler");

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
    QTest::newRow("help with an unknown option")
            << QStringList {"--help", "-x"} << 2 << QString()
            << QStringLiteral("quendrix: unbekannte Option „x“\n") + verweis;
    QTest::newRow("a word") << QStringList {"Bilder"} << 2 << QString()
                            << QStringLiteral("quendrix: unerwartetes Argument „Bilder“\n")
                    + verweis;
    QTest::newRow("a value for help")
            << QStringList {"--help=1"} << 2 << QString()
            << QStringLiteral("quendrix: Aufruf „--help=1“ nicht verstanden\n") + verweis;
    for (const char* option : {"--aufnehmen", "--abspielen", "--protokoll"}) {
        QTest::addRow("%s without a file", option)
                << QStringList {option} << 2 << QString()
                << QStringLiteral("quendrix: Aufruf „%1“ nicht verstanden\n").arg(option) + verweis;
        QTest::addRow("%s with an empty name", option)
                << QStringList {"--einblick", option, "", "--help"} << 2 << QString()
                << QStringLiteral("quendrix: %1 braucht den Namen einer Datei\n").arg(option)
                        + verweis;
    }
    QTest::newRow("the log over the session it plays")
            << QStringList {"--abspielen", "stunde.txt", "--protokoll", "./stunde.txt"} << 2
            << QString()
            << QStringLiteral("quendrix: --abspielen und --protokoll nennen dieselbe Datei "
                              "„./stunde.txt“\n")
                    + verweis;
    QTest::newRow("session options with help") << QStringList {"--anhalten", "--aufnehmen", "a.txt",
            "--abspielen", "b.txt", "--protokoll", "c.txt", "--help"}
                                               << 0 << hilfe << QString();
    QTest::newRow("Qt's own option")
            << QStringList {"-platform", "offscreen"} << 2 << QString()
            << QStringLiteral("quendrix: unbekannte Option „platform“\n") + verweis;

    // A tempo with a decimal comma has any number of decimals; none of the two readings takes
    // a separator of thousands.
    for (const char* tempo : {"0,1", "0,100", "1,000", "1.000", "10,0000", "0.1000"})
        QTest::addRow("tempo %s", tempo)
                << QStringList {"--tempo", tempo, "--help"} << 0 << hilfe << QString();
    for (const char* tempo : {"0,09", "10,001", "1 000", "1.000,5"})
        QTest::addRow("tempo %s", tempo)
                << QStringList {"--tempo", tempo} << 2 << QString()
                << QStringLiteral(
                           "quendrix: --tempo braucht eine Zahl von 0,1 bis 10, nicht „%1“\n")
                                .arg(QLatin1String(tempo))
                        + verweis;

    // What a refusal repeats is cut to 59 characters and an ellipsis; a character outside the
    // basic plane is not split.
    const QString lang(100000, QLatin1Char('x'));
    const QString gekuerzt = QString(59, QLatin1Char('x')) + QChar(0x2026);
    QTest::newRow("a long word")
            << QStringList {lang} << 2 << QString()
            << QStringLiteral("quendrix: unerwartetes Argument „%1“\n").arg(gekuerzt) + verweis;
    QTest::newRow("a long option")
            << QStringList {QStringLiteral("--") + lang} << 2 << QString()
            << QStringLiteral("quendrix: unbekannte Option „%1“\n").arg(gekuerzt) + verweis;
    QTest::newRow("a long tempo")
            << QStringList {"--tempo", lang} << 2 << QString()
            << QStringLiteral("quendrix: --tempo braucht eine Zahl von 0,1 bis 10, nicht „%1“\n")
                            .arg(gekuerzt)
                    + verweis;
    QTest::newRow("a long value for help")
            << QStringList {QStringLiteral("--help=") + lang} << 2 << QString()
            << QStringLiteral("quendrix: Aufruf „--help=%1“ nicht verstanden\n")
                            .arg(QString(52, QLatin1Char('x')) + QChar(0x2026))
                    + verweis;
    const QString notenschluessel = QString::fromUtf8("\xF0\x9D\x84\x9E");
    QTest::newRow("a long word that the cut would split")
            << QStringList {QString(58, QLatin1Char('x')) + notenschluessel.repeated(10)} << 2
            << QString()
            << QStringLiteral("quendrix: unerwartetes Argument „%1“\n")
                            .arg(QString(58, QLatin1Char('x')) + QChar(0x2026))
                    + verweis;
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
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    umgebung.remove(QStringLiteral("DISPLAY"));
    umgebung.remove(QStringLiteral("WAYLAND_DISPLAY"));
    programm.setProcessEnvironment(umgebung);
    programm.start(Programm, argumente);
    QVERIFY(programm.waitForFinished(10000));
    const QString gelesen = QString::fromUtf8(programm.readAllStandardOutput());
    const QString gemeldet = QString::fromUtf8(programm.readAllStandardError());

    QCOMPARE(programm.exitStatus(), QProcess::NormalExit);
    QCOMPARE(programm.exitCode(), status);
    if (ausgabe.isEmpty())
        QCOMPARE(gelesen, QString());
    else
        QVERIFY2(gelesen.startsWith(ausgabe), qPrintable(gelesen));
    QCOMPARE(gemeldet, fehler);
}

void TBefehlszeileTest::hilfeNenntJedeOption()
{
    QProcess programm;
    programm.start(Programm, {QStringLiteral("--help")});
    QVERIFY(programm.waitForFinished(10000));
    const QString hilfe = QString::fromUtf8(programm.readAllStandardOutput());
    for (const char* zeile : {"\n  -h, --help         zeigt diese Hilfe\n",
                 "\n  -v, --version      zeigt die Version und die Lizenz\n",
                 "\n  --einblick         öffnet neben dem Automaten das Fenster „Einblick“",
                 "\n  --tastatur         bedient den Automaten mit der Tastatur",
                 "\n  --tempo F          eine Einheit der Verzögerungen dauert 1/F ms",
                 "\n  --anhalten         startet den Automaten angehalten und öffnet „Einblick“",
                 "\n  --aufnehmen DATEI  schreibt jede Eingabe an der Front mit ihrer Einheit",
                 "\n  --abspielen DATEI  spielt die Sitzung aus DATEI in die Front",
                 "\n  --protokoll DATEI  schreibt jeden Eintrag des Protokolls mit seiner Einheit"})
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
    programm.setStandardOutputFile(QStringLiteral("/dev/full"));
    programm.start(Programm, {option});
    QVERIFY(programm.waitForFinished(10000));
    QCOMPARE(programm.exitStatus(), QProcess::NormalExit);
    QCOMPARE(programm.exitCode(), 1);
    QCOMPARE(QString::fromUtf8(programm.readAllStandardError()),
            QStringLiteral("quendrix: Die Ausgabe lässt sich nicht schreiben: Auf dem Gerät ist "
                           "kein Platz mehr.\n"));
}

QTEST_GUILESS_MAIN(TBefehlszeileTest)
#include "tst_Befehlszeile.moc"
