// SPDX-License-Identifier: GPL-3.0-or-later
#include "Testhilfe.h"
#include "uBefehlszeile.h"
#include "uDatenordner.h"
#include "uFenster.h"
#include "uMuenzarten.h"
#include "uSprache.h"
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMenu>
#include <QTemporaryDir>
#include <memory>
#include <utility>
#include <vector>

// Where the started program reads its data from, and Qt's own texts on the front in the
// user's language. CTest runs it under German settings, given by the environment alone.
class TStartTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs these slots in the order declared. A slot ending in _data is not a test itself:
    // it fills the table for the slot of the same name, which then runs once for each row.
    void datenordnerZuerstArbeitsverzeichnisDannInstallierter_data();
    void datenordnerZuerstArbeitsverzeichnisDannInstallierter();
    void befehlszeileLiestEinblickUndTempo_data();
    void befehlszeileLiestEinblickUndTempo();
    void befehlszeileLiestTastatur_data();
    void befehlszeileLiestTastatur();
    void kontextmenueDerFrontIstDeutsch_data();
    void kontextmenueDerFrontIstDeutsch();
};

// Each row gives a file to put in either folder, relative to that folder. An empty name leaves the
// folder there but without files. The program's folder is relative to the tree's root, and the
// last column names the folder that must be chosen.
void TStartTest::datenordnerZuerstArbeitsverzeichnisDannInstallierter_data()
{
    QTest::addColumn<QString>("arbeit");
    QTest::addColumn<QString>("installiert");
    QTest::addColumn<QString>("programmordner");
    QTest::addColumn<QString>("erwartet");

    // The first coin's picture, which marks a folder of the machine's data.
    const QString bild = QStringLiteral("Bilder/%1.bmp").arg(QLatin1String(Muenzarten[0].Bildname));
    const QString installiert = QStringLiteral("prefix/libexec/quendrix");
    QTest::newRow("both hold pictures") << bild << bild << installiert << "arbeit";
    QTest::newRow("only the working directory") << bild << "" << installiert << "arbeit";
    QTest::newRow("only the installed folder") << "" << bild << installiert << "installiert";
    // With no pictures in either place the working directory is still the answer, so the caller
    // gets a path even when there are no data.
    QTest::newRow("neither") << ""
                             << "" << installiert << "arbeit";
    // A German home holds a folder Bilder of the user's own pictures.
    QTest::newRow("a folder Bilder without the coins")
            << "Bilder/urlaub.png" << bild << installiert << "installiert";
    // A program outside its installed folder never reads what lies beside it.
    QTest::newRow("a program built elsewhere") << "" << bild << "prefix/bau"
                                               << "arbeit";
}

// An installed tree as the install rules lay it out: the program in libexec/quendrix, its data
// in share/quendrix.
void TStartTest::datenordnerZuerstArbeitsverzeichnisDannInstallierter()
{
    QFETCH(QString, arbeit);
    QFETCH(QString, installiert);
    QFETCH(QString, programmordner);
    QFETCH(QString, erwartet);

    QTemporaryDir wurzel;
    const QDir baum(wurzel.path());
    const QString programm = baum.filePath(programmordner);
    // The order counts: index 0 is the working directory and index 1 the installed data, as the
    // pairs and the final comparison below use them.
    const QString ordner[] {baum.filePath(QStringLiteral("arbeit")),
            baum.filePath(QStringLiteral("prefix/share/quendrix"))};
    QVERIFY(baum.mkpath(programm));
    // Each folder is made before the check for an empty name, so a row without a file tests an
    // empty folder, not a missing one.
    for (const auto& [pfad, datei] :
            {std::pair(ordner[0], arbeit), std::pair(ordner[1], installiert)}) {
        QVERIFY(baum.mkpath(pfad));
        if (datei.isEmpty())
            continue;
        // Opening a file for writing does not create its folders, so for "Bilder/urlaub.png" the
        // folder "Bilder" has to be made first.
        QVERIFY(QDir(pfad).mkpath(QFileInfo(datei).path()));
        QFile bild(QDir(pfad).filePath(datei));
        // The file stays empty: the choice has to rest on its name and place, not on a readable
        // picture.
        QVERIFY(bild.open(QIODevice::WriteOnly));
    }

    // The working directory is passed as an argument, so the test never changes that of its own
    // process.
    const QString gewaehlt = Datenordner(ordner[0], programm);
    QCOMPARE(gewaehlt, erwartet == QLatin1String("arbeit") ? ordner[0] : ordner[1]);
}

namespace {
// Reads the arguments as the program's command line, after its name.
TBefehlszeile Lesen(const QStringList& Argumente)
{
    // texte owns the bytes and zeiger only points into them, so both must last until the call
    // returns. The result is used after they are gone and must not refer to them.
    std::vector<QByteArray> texte {QByteArrayLiteral("quendrix")};
    for (const QString& argument : Argumente)
        texte.push_back(argument.toUtf8());
    std::vector<char*> zeiger;
    // The pointers are taken in a second loop, when texte no longer grows. The parser wants
    // writable text, which the non-const data() gives by detaching from shared or literal bytes.
    for (QByteArray& text : texte)
        zeiger.push_back(text.data());
    return BefehlszeileLesen(int(zeiger.size()), zeiger.data());
}
} // namespace

void TStartTest::befehlszeileLiestEinblickUndTempo_data()
{
    QTest::addColumn<QStringList>("argumente");
    // -1 stands for an empty Ende, when the program goes on to run; 2 is the status of a refused
    // command line. Rows with 2 also expect the defaults in the other columns: tempo 1.0, no view,
    // no files.
    QTest::addColumn<int>("ende");
    QTest::addColumn<bool>("einblick");
    QTest::addColumn<double>("tempo");
    QTest::addColumn<bool>("anhalten");
    // What --aufnehmen, --abspielen and --protokoll name; the command line reads a relative name
    // from the working directory.
    QTest::addColumn<QStringList>("dateien");

    QTest::newRow("no option") << QStringList {} << -1 << false << 1.0 << false
                               << QStringList {"", "", ""};
    QTest::newRow("--einblick") << QStringList {"--einblick"} << -1 << true << 1.0 << false
                                << QStringList {"", "", ""};
    QTest::newRow("--tempo 2") << QStringList {"--tempo", "2"} << -1 << false << 2.0 << false
                               << QStringList {"", "", ""};
    // Both decimal signs must be read: the comma here and the point in "0.1" below.
    QTest::newRow("--tempo=0,5 with a comma") << QStringList {"--tempo=0,5"} << -1 << false << 0.5
                                              << false << QStringList {"", "", ""};
    QTest::newRow("both") << QStringList {"--tempo", "10", "--einblick"} << -1 << true << 10.0
                          << false << QStringList {"", "", ""};
    // The limits belong to the range: 0.1 here and 10 above are accepted, while 0 and 10.5 are
    // refused.
    QTest::newRow("lowest tempo") << QStringList {"--tempo", "0.1"} << -1 << false << 0.1 << false
                                  << QStringList {"", "", ""};
    QTest::newRow("tempo 0") << QStringList {"--tempo", "0"} << 2 << false << 1.0 << false
                             << QStringList {"", "", ""};
    QTest::newRow("tempo over 10") << QStringList {"--tempo", "10.5"} << 2 << false << 1.0 << false
                                   << QStringList {"", "", ""};
    QTest::newRow("tempo not a number") << QStringList {"--tempo", "schnell"} << 2 << false << 1.0
                                        << false << QStringList {"", "", ""};
    // --anhalten alone has to set Einblick as well, though --einblick is not given.
    QTest::newRow("--anhalten opens the view")
            << QStringList {"--anhalten"} << -1 << true << 1.0 << true << QStringList {"", "", ""};
    QTest::newRow("a session recorded, played and logged")
            << QStringList {"--aufnehmen", "neu.txt", "--abspielen=alt.txt", "--protokoll",
                       "protokoll.txt", "--tempo", "5"}
            << -1 << false << 5.0 << false << QStringList {"neu.txt", "alt.txt", "protokoll.txt"};
    // An absolute name stays as it is. A relative one only gets the working directory put before
    // it, and its "." and ".." parts remain.
    QTest::newRow("names from other folders")
            << QStringList {"--aufnehmen", "/tmp/neu.txt", "--abspielen", "../alt.txt",
                       "--protokoll", "klasse/./protokoll.txt"}
            << -1 << false << 1.0 << false
            << QStringList {"/tmp/neu.txt", "../alt.txt", "klasse/./protokoll.txt"};
    // An option at the end of the line and one followed by an empty text are separate cases, and
    // both must be refused. The option in the row's name tells the six rows apart.
    for (const char* option : {"--aufnehmen", "--abspielen", "--protokoll"}) {
        QTest::addRow("%s without a file", option)
                << QStringList {option} << 2 << false << 1.0 << false << QStringList {"", "", ""};
        QTest::addRow("%s with an empty name", option) << QStringList {option, ""} << 2 << false
                                                       << 1.0 << false << QStringList {"", "", ""};
    }
    // The two names differ as text but mean one file, so comparing the arguments letter by letter
    // would miss the clash.
    QTest::newRow("a recording over the session it plays")
            << QStringList {"--abspielen", "stunde.txt", "--aufnehmen", "./stunde.txt"} << 2
            << false << 1.0 << false << QStringList {"", "", ""};
    QTest::newRow("tempo without a value")
            << QStringList {"--tempo"} << 2 << false << 1.0 << false << QStringList {"", "", ""};
}

// What a run asks for; a refused tempo ends the program before anything opens.
void TStartTest::befehlszeileLiestEinblickUndTempo()
{
    QFETCH(QStringList, argumente);
    QFETCH(int, ende);
    QFETCH(bool, einblick);
    QFETCH(double, tempo);
    QFETCH(bool, anhalten);
    QFETCH(QStringList, dateien);

    const TBefehlszeile gelesen = Lesen(argumente);

    QCOMPARE(gelesen.Ende.value_or(-1), ende);
    QCOMPARE(gelesen.Einblick, einblick);
    // QCOMPARE allows doubles a tiny relative difference, so 0.1 need not match to the last bit.
    QCOMPARE(gelesen.Tempo, tempo);
    QCOMPARE(gelesen.Anhalten, anhalten);
    // Empty names are left alone, as absoluteFilePath would turn them into the path of the working
    // directory and hide that no file was named.
    for (QString& datei : dateien)
        if (!datei.isEmpty())
            datei = QDir::current().absoluteFilePath(datei);
    // The outer parentheses keep the macro from taking the commas inside the braces as separators
    // of its arguments.
    QCOMPARE((QStringList {gelesen.Aufnehmen, gelesen.Abspielen, gelesen.Protokoll}), dateien);
}

void TStartTest::befehlszeileLiestTastatur_data()
{
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<int>("ende");
    QTest::addColumn<bool>("tastatur");

    QTest::newRow("no option") << QStringList {} << -1 << false;
    QTest::newRow("--tastatur") << QStringList {"--tastatur"} << -1 << true;
    QTest::newRow("with --einblick") << QStringList {"--einblick", "--tastatur"} << -1 << true;
    // --tastatur is a plain switch: a value, even "ja", is an error and must not turn it on.
    QTest::newRow("a value for it") << QStringList {"--tastatur=ja"} << 2 << false;
}

void TStartTest::befehlszeileLiestTastatur()
{
    QFETCH(QStringList, argumente);
    QFETCH(int, ende);
    QFETCH(bool, tastatur);

    const TBefehlszeile gelesen = Lesen(argumente);

    QCOMPARE(gelesen.Ende.value_or(-1), ende);
    QCOMPARE(gelesen.Tastatur, tastatur);
}

void TStartTest::kontextmenueDerFrontIstDeutsch_data()
{
    // The first column is the object name of a widget in the window, the second an entry's full
    // label. The & that marks the shortcut letter is part of the comparison.
    QTest::addColumn<QString>("steuerelement");
    QTest::addColumn<QString>("text");

    QTest::newRow("display: copy") << "DisplayEdt"
                                   << "&Kopieren";
    QTest::newRow("display: select all") << "DisplayEdt"
                                         << "Alles auswählen";
    QTest::newRow("slot: paste") << "MuenzEinwurfEdt"
                                 << "Einf&ügen";
    QTest::newRow("board: copy") << "BAnleitungMmo"
                                 << "&Kopieren";
}

void TStartTest::kontextmenueDerFrontIstDeutsch()
{
    QFETCH(QString, steuerelement);
    QFETCH(QString, text);
    // Checked first, so that a run under other settings fails here and not later as a seemingly
    // missing translation.
    QCOMPARE(QLocale().language(), QLocale::German);

    // This comes before the window and the menu, because Qt looks up the entries' texts while it
    // builds the menu; a translator installed later would not reach them.
    KatalogeEinsetzen();
    TFensterFrm fenster;
    auto* element = fenster.findChild<QWidget*>(steuerelement);
    QVERIFY(element);
    // The caller owns a standard context menu. Declared after the window, the pointer deletes the
    // menu first; the other way round, the window would already have deleted it with its parent
    // widget.
    std::unique_ptr<QMenu> menue;
    if (auto* zeile = qobject_cast<QLineEdit*>(element))
        menue.reset(zeile->createStandardContextMenu());
    else if (auto* feld = qobject_cast<QPlainTextEdit*>(element))
        menue.reset(feld->createStandardContextMenu());
    // Still null if the widget is neither a line edit nor a plain text edit.
    QVERIFY(menue);
    QStringList texte;
    // Qt may append the key after a tab, as in "&Kopieren\tStrg+C"; section keeps the part before
    // it, here "&Kopieren". Separators add empty texts, which do no harm to the search.
    for (const QAction* eintrag : menue->actions())
        texte << eintrag->text().section(QLatin1Char('\t'), 0, 0);
    QVERIFY2(texte.contains(text), qPrintable(texte.join(QStringLiteral(" | "))));
}

QUENDRIX_TEST_MAIN(TStartTest)
#include "tst_Start.moc"
