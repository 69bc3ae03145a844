// SPDX-License-Identifier: GPL-3.0-or-later
#include "Testhilfe.h"
#include "uAufnahme.h"
#include "uSitzung.h"
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <limits>

// A session file as a teacher writes or edits it: what it plays, and every way it is refused
// with the file and the line named.
class TSitzungTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs each slot with the one of the same name plus _data and runs it once per row
    // added there, so the two names must change together.
    void guteSitzungGibtIhreSchritte_data();
    void guteSitzungGibtIhreSchritte();
    void schlechteSitzungWirdAbgelehnt_data();
    void schlechteSitzungWirdAbgelehnt();
    void aufnahmeWirdGenauSoGelesen();
};

namespace {
// The names that SitzungLesen accepts after "Klick" in these tests. Some hold spaces, commas or a
// dash, so the rows show that a name runs to the end of its line rather than to the next blank.
const QStringList Klickziele {QStringLiteral("50 Cent"), QStringLiteral("Falsches 50-Cent-Stück"),
        QStringLiteral("C – Abbrechen"), QStringLiteral("Tarif: Einfach, 20 Cent"),
        QStringLiteral("Ausgabeschale"), QStringLiteral("Fahrschein")};

// Flattens the steps into strings such as "42 Taste Leertaste", so that a row can state its
// expectation as a plain list. The unit is printed from the parsed number, not from the file's
// spelling.
QStringList Texte(const std::vector<TSitzungsschritt>& Schritte)
{
    QStringList texte;
    for (const TSitzungsschritt& schritt : Schritte)
        texte << QString::number(schritt.Einheit) + QLatin1Char(' ') + schritt.Eingabe.Text();
    return texte;
}

// Opens without the text flag, so that CRLF and broken UTF-8 reach the disk byte for byte on every
// platform. The file closes when the function returns, before the caller reads it.
bool Schreiben(const QString& Name, const QByteArray& Inhalt)
{
    QFile datei(Name);
    return datei.open(QIODevice::WriteOnly) && datei.write(Inhalt) == Inhalt.size();
}
} // namespace

void TSitzungTest::guteSitzungGibtIhreSchritte_data()
{
    QTest::addColumn<QByteArray>("inhalt");
    QTest::addColumn<QStringList>("schritte");

    // The version line alone is a valid session without steps; an empty file is refused below.
    QTest::newRow("nur die Versionszeile") << QByteArray("Quendrix-Sitzung 1\n") << QStringList();
    // The literal breaks off after \xBC because a hex escape swallows every hex digit that
    // follows: the "c" of "ck" would become part of it.
    QTest::newRow("jede Art von Eingabe")
            << QByteArray("Quendrix-Sitzung 1\n0 Klick Tarif: Einfach, 20 Cent\n"
                          "100 Klick Falsches 50-Cent-St\xC3\xBC"
                          "ck\n2400 Taste Umschalt+Tab\n2500 Taste Pfeil runter\n3000 Schliessen\n")
            << QStringList {"0 Klick Tarif: Einfach, 20 Cent", "100 Klick Falsches 50-Cent-Stück",
                       "2400 Taste Umschalt+Tab", "2500 Taste Pfeil runter", "3000 Schliessen"};
    // Blank lines, lines of mere spaces and indented comments are skipped on both sides of the
    // version line.
    QTest::newRow("Kommentare und Leerzeilen, auch vor der Version") << QByteArray(
            "# Eine Stunde\n\n   \nQuendrix-Sitzung 1\n# Tarif\n\n100 Klick "
            "50 Cent\n  # eingerückt\n") << QStringList {"100 Klick 50 Cent"};
    // The carriage return has to go before the name is looked up, since the name with it would
    // match no entry of Klickziele.
    QTest::newRow("CRLF") << QByteArray("Quendrix-Sitzung 1\r\n100 Klick C \xE2\x80\x93 "
                                        "Abbrechen\r\n200 Schliessen\r\n")
                          << QStringList {"100 Klick C – Abbrechen", "200 Schliessen"};
    QTest::newRow("ohne Zeilenende am Schluss")
            << QByteArray("Quendrix-Sitzung 1\n7 Klick Fahrschein")
            << QStringList {"7 Klick Fahrschein"};
    QTest::newRow("Tabulatoren und Leerzeichen um die Eingabe")
            << QByteArray("Quendrix-Sitzung 1\n\t300\t Klick Ausgabeschale  \n")
            << QStringList {"300 Klick Ausgabeschale"};
    // Units may stand still but not fall, and steps of the same unit keep the order of the file.
    QTest::newRow("gleiche Einheiten in ihrer Reihenfolge") << QByteArray(
            "Quendrix-Sitzung 1\n5 Klick 50 Cent\n5 Klick Ausgabeschale\n5 Taste "
            "Tab\n") << QStringList {"5 Klick 50 Cent", "5 Klick Ausgabeschale", "5 Taste Tab"};
    // This is 2^63 - 1, the largest signed 64-bit value; one more is refused in the table below.
    QTest::newRow("die größte Einheit")
            << QByteArray("Quendrix-Sitzung 1\n9223372036854775807 Schliessen\n")
            << QStringList {"9223372036854775807 Schliessen"};
    // The digits are read as decimal in spite of the leading zeros: 0042 gives 42, not the octal
    // 34.
    QTest::newRow("führende Nullen") << QByteArray("Quendrix-Sitzung 1\n0042 Taste Leertaste\n")
                                     << QStringList {"42 Taste Leertaste"};
    // The three bytes of the byte order mark must not count as part of the version line.
    QTest::newRow("UTF-8 mit BOM") << QByteArray("\xEF\xBB\xBFQuendrix-Sitzung 1\n1 Schliessen\n")
                                   << QStringList {"1 Schliessen"};
}

void TSitzungTest::guteSitzungGibtIhreSchritte()
{
    QFETCH(QByteArray, inhalt);
    QFETCH(QStringList, schritte);

    QTemporaryDir ordner;
    const QString name = ordner.filePath(QStringLiteral("stunde.txt"));
    QVERIFY(Schreiben(name, inhalt));
    QCOMPARE(Texte(SitzungLesen(name, Klickziele)), schritte);
}

void TSitzungTest::schlechteSitzungWirdAbgelehnt_data()
{
    // How the file comes about: "Inhalt" writes the bytes of the next column, "fehlt" creates
    // nothing, and any other value is handed to SonderdateiAnlegen as the kind of special file.
    QTest::addColumn<QString>("art");
    QTest::addColumn<QByteArray>("inhalt");
    QTest::addColumn<QString>("grund");

    const QByteArray kopf = "Quendrix-Sitzung 1\n";
    const QString keineEingabe = QStringLiteral(
            "ist keine Eingabe: „%1“. Eine Eingabe ist eine Einheit, dann „Klick“ mit einem "
            "Steuerelement, „Taste“ mit einer Taste oder „Schliessen“.");
    // Builds the expected reason. The number and the quotation are filled in separately and then
    // joined: 4 and "60 Cent" give "Zeile 4 nennt kein Steuerelement der Front: „60 Cent“."
    const auto zeile = [&](int Nummer, const QString& Text, const QString& Zitat = QString()) {
        return QStringLiteral("Zeile %1 ").arg(Nummer) + Text.arg(Zitat);
    };

    QTest::newRow("fehlt") << "fehlt" << QByteArray() << "Sie ist nicht vorhanden.";
    QTest::newRow("Verzeichnis") << "Verzeichnis" << QByteArray()
                                 << "Sie ist keine gewöhnliche Datei.";
    // Opening a pipe for reading normally waits for a writer, so the kind of file has to be known
    // before any such open; otherwise the test would hang here.
    QTest::newRow("Pipe ohne Schreiber")
            << "Pipe" << QByteArray() << "Sie ist keine gewöhnliche Datei.";
    // The device behind the link never reaches an end, so the check has to look at the link's
    // target and not at its name.
    QTest::newRow("Link auf /dev/zero")
            << "/dev/zero" << QByteArray() << "Sie ist keine gewöhnliche Datei.";
    // The header and the line breaks add up to exactly GroessteSitzung + 1 bytes. Blank lines are
    // valid, so the size is the only reason to refuse.
    QTest::newRow("ein Byte über 1 MiB")
            << "Inhalt" << kopf + QByteArray(GroessteSitzung + 1 - kopf.size(), '\n')
            << "Sie ist größer als die erlaubten 1 MiB.";
    QTest::newRow("leer") << "Inhalt" << QByteArray()
                          << "Ihr fehlt die Versionszeile „Quendrix-Sitzung 1“.";
    QTest::newRow("nur Kommentare") << "Inhalt" << QByteArray("# Quendrix-Sitzung 1\n\n")
                                    << "Ihr fehlt die Versionszeile „Quendrix-Sitzung 1“.";
    QTest::newRow("andere Version")
            << "Inhalt" << QByteArray("# neu\nQuendrix-Sitzung 2\n1 Schliessen\n")
            << zeile(2, "sollte die Versionszeile „Quendrix-Sitzung 1“ sein, nicht „%1“.",
                       "Quendrix-Sitzung 2");
    QTest::newRow("Eingabe vor der Version")
            << "Inhalt" << QByteArray("0 Klick 50 Cent\nQuendrix-Sitzung 1\n")
            << zeile(1, "sollte die Versionszeile „Quendrix-Sitzung 1“ sein, nicht „%1“.",
                       "0 Klick 50 Cent");
    QTest::newRow("ungültiges UTF-8")
            << "Inhalt" << kopf + "# gut\n10 Klick Falsches 50-Cent-St\xC3(ck\n"
            << "Zeile 3 ist kein gültiger UTF-8-Text.";
    // A lone \xFC is "ü" in Windows-1252 but never occurs in valid UTF-8.
    QTest::newRow("Windows-1252") << "Inhalt"
                                  << kopf
                    + "10 Klick Falsches 50-Cent-St\xFC"
                      "ck\n"
                                  << "Zeile 2 ist kein gültiger UTF-8-Text.";
    QTest::newRow("UTF-8 am Zeilenende abgeschnitten")
            << "Inhalt" << kopf + "10 Klick St\xC3\n20 Schliessen\n"
            << "Zeile 2 ist kein gültiger UTF-8-Text.";
    for (const char* text : {"Klick 50 Cent", "100", "100 Klick", "-5 Klick 50 Cent",
                 "+5 Klick 50 Cent", "1e3 Klick 50 Cent", "100Klick 50 Cent", "100 Drücken 50 Cent",
                 "100 Schliessen jetzt", "100 klick 50 Cent"})
        QTest::addRow("keine Eingabe: %s", text)
                << "Inhalt" << kopf + "1 Klick 50 Cent\n" + QByteArray(text) + "\n"
                << zeile(3, keineEingabe, QString::fromUtf8(text));
    QTest::newRow("Einheit zurück")
            << "Inhalt" << kopf + "400 Klick 50 Cent\n400 Klick 50 Cent\n# x\n399 Schliessen\n"
            << "Zeile 5 geht in der Zeit zurück: Einheit 399 nach Einheit 400.";
    QTest::newRow("Einheit über 64 Bit")
            << "Inhalt" << kopf + "9223372036854775808 Schliessen\n"
            << zeile(2, "nennt eine Einheit, die zu groß ist: „%1“.", "9223372036854775808");
    QTest::newRow("unbekanntes Steuerelement")
            << "Inhalt" << kopf + "# Münzen\n100 Klick 50 Cent\n200 Klick 60 Cent\n"
            << zeile(4, "nennt kein Steuerelement der Front: „%1“.", "60 Cent");
    QTest::newRow("Steuerelement in anderer Schreibung")
            << "Inhalt" << kopf + "100 Klick ausgabeschale\n"
            << zeile(2, "nennt kein Steuerelement der Front: „%1“.", "ausgabeschale");
    QTest::newRow("unbekannte Taste") << "Inhalt" << kopf + "100 Taste F5\n"
                                      << zeile(2, "nennt keine Taste der Bedienung: „%1“.", "F5");
    // The quotation is cut to 60 characters: 59 of the name and the ellipsis.
    QTest::newRow("lange Zeile wird gekürzt")
            << "Inhalt" << kopf + "100 Klick " + QByteArray(1000, 'x') + "\n"
            << zeile(2, "nennt kein Steuerelement der Front: „%1“.",
                       QString(59, QLatin1Char('x')) + QChar(0x2026));
}

// Each refusal names the file and, where there is one, the line; a pipe must not block.
void TSitzungTest::schlechteSitzungWirdAbgelehnt()
{
    QFETCH(QString, art);
    QFETCH(QByteArray, inhalt);
    QFETCH(QString, grund);

    QTemporaryDir ordner;
    const QString name = ordner.filePath(QStringLiteral("stunde.txt"));
    if (art == "Inhalt")
        QVERIFY(Schreiben(name, inhalt));
    else if (art != "fehlt")
        QVERIFY(SonderdateiAnlegen(art, name));

    // Reading must throw. If it returns instead, the failure message lists the steps that were
    // wrongly accepted.
    try {
        const auto schritte = SitzungLesen(name, Klickziele);
        QFAIL(qPrintable(QStringLiteral("read: ") + Texte(schritte).join(u'|')));
    } catch (const ESitzungsfehler& fehler) {
        QCOMPARE(fehler.Grund(), grund);
        // Grund holds the reason alone, Message puts it into a sentence with the path. Both values
        // go into one arg call, so a percent sign in the path cannot be taken for a placeholder.
        QCOMPARE(fehler.Message(),
                QStringLiteral("Die Sitzung „%1“ lässt sich nicht abspielen: %2").arg(name, grund));
    }
}

// What is recorded plays back as it was: every kind of input, the units as they came.
void TSitzungTest::aufnahmeWirdGenauSoGelesen()
{
    // Covers each kind of input, a repeated unit and the largest one. The closing step carries no
    // text.
    const std::vector<TSitzungsschritt> schritte {
            {0, {TEingabe::TArt::Klick, QStringLiteral("Tarif: Einfach, 20 Cent")}},
            {100, {TEingabe::TArt::Klick, QStringLiteral("50 Cent")}},
            {100, {TEingabe::TArt::Klick, QStringLiteral("Falsches 50-Cent-Stück")}},
            {420, {TEingabe::TArt::Taste, QStringLiteral("Umschalt+Tab")}},
            {430, {TEingabe::TArt::Taste, QStringLiteral("Enter")}},
            {std::numeric_limits<std::int64_t>::max(), {TEingabe::TArt::Schliessen, {}}},
    };
    QTemporaryDir ordner;
    const QString name = ordner.filePath(QStringLiteral("aufnahme.txt"));
    {
        // The block ends the recording before the file is opened again below; the comparison
        // inside it reads while the recorder still exists.
        TAufnahme aufnahme(name);
        for (const TSitzungsschritt& schritt : schritte)
            aufnahme.Schreiben(schritt.Einheit, schritt.Eingabe);
        // Each line is on disk as it is written, before the recording ends.
        QCOMPARE(SitzungLesen(name, Klickziele), schritte);
    }
    QFile datei(name);
    QVERIFY(datei.open(QIODevice::ReadOnly));
    QCOMPARE(datei.readLine(), QByteArray("Quendrix-Sitzung 1\n"));
    QVERIFY(datei.readLine().startsWith("# Aufgenommen von Quendrix "));
    QCOMPARE(datei.readLine(), QByteArray("0 Klick Tarif: Einfach, 20 Cent\n"));
}

// Runs with a QCoreApplication only, so these tests need no display.
QTEST_GUILESS_MAIN(TSitzungTest)
#include "tst_uSitzung.moc"
