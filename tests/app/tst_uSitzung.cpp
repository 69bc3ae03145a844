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
    // Qt Test finds the rows for a slot by its name plus "_data" and runs the slot once for each
    // row, so the two names of a pair must change together.
    void guteSitzungGibtIhreSchritte_data();
    void guteSitzungGibtIhreSchritte();
    void schlechteSitzungWirdAbgelehnt_data();
    void schlechteSitzungWirdAbgelehnt();
    void aufnahmeWirdGenauSoGelesen();
    void wiederholteAufnahmeHaeltDenGelaufenenVerlauf_data();
    void wiederholteAufnahmeHaeltDenGelaufenenVerlauf();
};

namespace {
// The session as lines: its version, its mode where it is keyboard operation, then each input.
QStringList Texte(const TSitzung& Sitzung)
{
    // The version is always the first entry, so every expected list of the good sessions starts
    // with v1 or v2. The mode adds an entry only under keyboard operation; a mouse session goes
    // straight on to its inputs.
    QStringList texte {QStringLiteral("Version %1").arg(Sitzung.Version)};
    if (Sitzung.Tastatur)
        texte << QStringLiteral("Tastatur");
    // The comparison runs on the text an input gives of itself, not on what the file held. That is
    // how the rows show that "KLICK AUSGABESCHALE" has become "Klick Ausgabeschale".
    for (const TSitzungsschritt& schritt : Sitzung.Schritte)
        texte << QString::number(schritt.Einheit) + QLatin1Char(' ') + schritt.Eingabe.Text();
    return texte;
}

// A refusal leaves here as a thrown ESitzungsfehler. Only schlechteSitzungWirdAbgelehnt() catches
// it; in the other tests it would end the test as an unexpected exception.
TSitzung Lesen(const QString& Name)
{
    return SitzungLesen(Name, Frontteile());
}

bool Schreiben(const QString& Name, const QByteArray& Inhalt)
{
    // Opened without QIODevice::Text, so CRLF, a BOM or broken UTF-8 reach the disk byte for byte
    // on every platform. The file closes, and so flushes, as the function returns; a caller can
    // read it at once.
    QFile datei(Name);
    return datei.open(QIODevice::WriteOnly) && datei.write(Inhalt) == Inhalt.size();
}
} // namespace

void TSitzungTest::guteSitzungGibtIhreSchritte_data()
{
    QTest::addColumn<QByteArray>("inhalt");
    QTest::addColumn<QStringList>("schritte");
    const QStringList v1 {QStringLiteral("Version 1")};
    const QStringList v2 {QStringLiteral("Version 2")};

    QTest::newRow("nur die Versionszeile") << QByteArray("Quendrix-Sitzung 1\n") << v1;
    // The literal is split after \xBC because a hex escape takes in every hex digit that follows,
    // and the c of "ck" is one. Joining the parts would change the byte or fail to compile. The
    // same holds for the other split literals where a hex digit comes next.
    QTest::newRow("jede Art von Eingabe")
            << QByteArray("Quendrix-Sitzung 1\n0 Klick Tarif: Einfach, 20 Cent\n"
                          "100 Klick Falsches 50-Cent-St\xC3\xBC"
                          "ck\n2400 Taste Umschalt+Tab\n2500 Taste Pfeil runter\n3000 Schliessen\n")
            << v1
                    + QStringList {"0 Klick Tarif: Einfach, 20 Cent",
                            "100 Klick Falsches 50-Cent-Stück", "2400 Taste Umschalt+Tab",
                            "2500 Taste Pfeil runter", "3000 Schliessen"};
    // Lines of blanks alone and an indented # count as empty, and they may come before the version
    // line as well as after it.
    QTest::newRow("Kommentare und Leerzeilen, auch vor der Version") << QByteArray(
            "# Eine Stunde\n\n   \nQuendrix-Sitzung 1\n# Tarif\n\n100 Klick "
            "50 Cent\n  # eingerückt\n") << v1 + QStringList {"100 Klick 50 Cent"};
    // The \r must not stay on the line: it would become part of the version or of the name "C –
    // Abbrechen".
    QTest::newRow("CRLF") << QByteArray("Quendrix-Sitzung 1\r\n100 Klick C \xE2\x80\x93 "
                                        "Abbrechen\r\n200 Schliessen\r\n")
                          << v1 + QStringList {"100 Klick C – Abbrechen", "200 Schliessen"};
    QTest::newRow("ohne Zeilenende am Schluss")
            << QByteArray("Quendrix-Sitzung 1\n7 Klick Fahrschein")
            << v1 + QStringList {"7 Klick Fahrschein"};
    QTest::newRow("Tabulatoren und Leerzeichen um die Eingabe")
            << QByteArray("Quendrix-Sitzung 1\n\t300\t Klick Ausgabeschale  \n")
            << v1 + QStringList {"300 Klick Ausgabeschale"};
    // Units may repeat but not fall. Inputs of one unit keep the order of their lines, since
    // nothing else says which comes first.
    QTest::newRow("gleiche Einheiten in ihrer Reihenfolge")
            << QByteArray("Quendrix-Sitzung 1\n5 Klick 50 Cent\n5 Klick Ausgabeschale\n5 Taste "
                          "Tab\n")
            << v1 + QStringList {"5 Klick 50 Cent", "5 Klick Ausgabeschale", "5 Taste Tab"};
    // This is 2^63 - 1, the largest value of a signed 64-bit integer. The row "Einheit über 64
    // Bit" takes the next number up and is refused.
    QTest::newRow("die größte Einheit")
            << QByteArray("Quendrix-Sitzung 1\n9223372036854775807 Schliessen\n")
            << v1 + QStringList {"9223372036854775807 Schliessen"};
    // The unit is read as decimal whatever it starts with: 0042 is 42, not the 34 that octal would
    // give.
    QTest::newRow("führende Nullen") << QByteArray("Quendrix-Sitzung 1\n0042 Taste Leertaste\n")
                                     << v1 + QStringList {"42 Taste Leertaste"};
    // The bytes EF BB BF must be dropped before the version line is compared, or the first line
    // would not match.
    QTest::newRow("UTF-8 mit BOM") << QByteArray("\xEF\xBB\xBFQuendrix-Sitzung 1\n1 Schliessen\n")
                                   << v1 + QStringList {"1 Schliessen"};
    // The mode line may follow a comment, as long as no input has come yet. Keyboard operation
    // does not rule out clicks: the last input is one.
    QTest::newRow("Version 2 unter Tastaturbedienung")
            << QByteArray("Quendrix-Sitzung 2\n# Modus\nBedienung: Tastatur\n10 Taste Tab\n"
                          "20 Taste Leertaste auf Tarif: Einfach, 20 Cent\n30 Taste Enter\n"
                          "40 Klick 50 Cent\n")
            << v2
                    + QStringList {"Tastatur", "10 Taste Tab",
                            "20 Taste Leertaste auf Tarif: Einfach, 20 Cent", "30 Taste Enter",
                            "40 Klick 50 Cent"};
    QTest::newRow("Version 2 mit der Maus")
            << QByteArray("Quendrix-Sitzung 2\n5 Klick Fahrschein\n")
            << v2 + QStringList {"5 Klick Fahrschein"};

    // As teachers write them: each name is kept as a screen reader says it.
    QTest::newRow("Groß und klein gleich")
            << QByteArray("quendrix-sitzung 2\n100 klick 50 cent\n200 KLICK AUSGABESCHALE\n"
                          "300 schliessen\n")
            << v2 + QStringList {"100 Klick 50 Cent", "200 Klick Ausgabeschale", "300 Schliessen"};
    // "Schließen" with ß counts as the word "Schliessen" and comes back in that spelling.
    QTest::newRow("ß als ss") << QByteArray("Quendrix-Sitzung 2\n100 Schlie\xC3\x9F"
                                            "en\n")
                              << v2 + QStringList {"100 Schliessen"};
    QTest::newRow("Umlaute ausgeschrieben")
            << QByteArray("Quendrix-Sitzung 2\n1 Klick Falsches 50-Cent-Stueck\n"
                          "2 Klick Tarif: Hin und zurueck, 50 Cent\n")
            << v2
                    + QStringList {"1 Klick Falsches 50-Cent-Stück",
                            "2 Klick Tarif: Hin und zurück, 50 Cent"};
    // Here ü is two code points, u and the combining U+0308, as some editors and file systems
    // store it. It must match the single ü of the name. The session is version 1, so this leniency
    // is not tied to version 2.
    QTest::newRow("ü aus u und Trema") << QByteArray("Quendrix-Sitzung 1\n1 Klick M\x75\xCC\x88"
                                                     "nzeinwurf\n")
                                       << v1 + QStringList {"1 Klick Münzeinwurf"};
    // Dashes are taken as equal in both directions: a hyphen stands for the en dash of "C –
    // Abbrechen", and an en dash and an em dash stand for the two hyphens of "Falsches
    // 50-Cent-Stück".
    QTest::newRow("Bindestrich für den Gedankenstrich") << QByteArray(
            "Quendrix-Sitzung 2\n1 Klick C - Abbrechen\n2 Klick Falsches "
            "50\xE2\x80\x93"
            "Cent\xE2\x80\x94St\xC3\xBC"
            "ck\n") << v2 + QStringList {"1 Klick C – Abbrechen", "2 Klick Falsches 50-Cent-Stück"};
    // Runs of blanks count as one blank, and a tab or the no-break space U+00A0 counts as a blank
    // too, in names of controls and of keys.
    QTest::newRow("Leerzeichen in Folge, Tabulator und geschütztes Leerzeichen")
            << QByteArray("Quendrix-Sitzung 2\n1   Klick\tC   -   Abbrechen\n2 Klick "
                          "50\xC2\xA0"
                          "Cent\n3 Taste  Pfeil   links\n")
            << v2 + QStringList {"1 Klick C – Abbrechen", "2 Klick 50 Cent", "3 Taste Pfeil links"};
    // A control can also be named by its label, in either case and with any run of blanks. The
    // step then holds the full name: "hin-rück 50 c." becomes "Tarif: Hin und zurück, 50 Cent".
    // This holds for the control after "auf" as well.
    QTest::newRow("Beschriftungen der Front")
            << QByteArray("Quendrix-Sitzung 2\n1 Klick C\n2 Klick Einfach         20  c.\n"
                          "3 Klick hin-r\xC3\xBC"
                          "ck 50 c.\n4 Klick Tourist 4 \xE2\x82\xAC.\n5 Taste Leertaste auf c\n")
            << v2
                    + QStringList {"1 Klick C – Abbrechen", "2 Klick Tarif: Einfach, 20 Cent",
                            "3 Klick Tarif: Hin und zurück, 50 Cent",
                            "4 Klick Tarif: Tourist, 4 Euro",
                            "5 Taste Leertaste auf C – Abbrechen"};
    // A # ends the line wherever it stands, even with no blank before it, so "200 Schliessen#Ende"
    // is a plain "200 Schliessen".
    QTest::newRow("Kommentare nach Version, Bedienung und Eingabe")
            << QByteArray("Quendrix-Sitzung 2 # neu\nbedienung:  TASTATUR # mit Tasten\n"
                          "100 Klick 10 Cent # die erste M\xC3\xBCnze\n200 Schliessen#Ende\n")
            << v2 + QStringList {"Tastatur", "100 Klick 10 Cent", "200 Schliessen"};
    QTest::newRow("Tasten in jeder Schreibung")
            << QByteArray("Quendrix-Sitzung 2\n10 taste umschalt+tab\n20 TASTE LEERTASTE AUF "
                          "5 cent\n30 Taste enter Auf tarif: tourist, 4 euro\n")
            << v2
                    + QStringList {"10 Taste Umschalt+Tab", "20 Taste Leertaste auf 5 Cent",
                            "30 Taste Enter auf Tarif: Tourist, 4 Euro"};
}

void TSitzungTest::guteSitzungGibtIhreSchritte()
{
    QFETCH(QByteArray, inhalt);
    QFETCH(QStringList, schritte);

    // Each row gets its own directory, removed with this object, so no row can read a file that
    // another one left.
    QTemporaryDir ordner;
    const QString name = ordner.filePath(QStringLiteral("stunde.txt"));
    QVERIFY(Schreiben(name, inhalt));
    QCOMPARE(Texte(Lesen(name)), schritte);
}

void TSitzungTest::schlechteSitzungWirdAbgelehnt_data()
{
    // "art" says what lies at the path: "Inhalt" writes the bytes of "inhalt", "fehlt" leaves the
    // path empty, and any other value goes to SonderdateiAnlegen(). The bytes matter only for
    // "Inhalt".
    QTest::addColumn<QString>("art");
    QTest::addColumn<QByteArray>("inhalt");
    QTest::addColumn<QString>("grund");

    const QByteArray kopf = "Quendrix-Sitzung 1\n";
    const QByteArray kopf2 = "Quendrix-Sitzung 2\n";
    const QString keineEingabe = QStringLiteral(
            "ist keine Eingabe: „%1“. Eine Eingabe ist eine Einheit, dann „Klick“ mit einem "
            "Steuerelement, „Taste“ mit einer Taste oder „Schliessen“.");
    // The number goes into its own string before the reason is joined on, so it can't land in the
    // %1 that is meant for the quote. Lines count from 1 and include comments and blank lines.
    const auto zeile = [&](int Nummer, const QString& Text, const QString& Zitat = QString()) {
        return QStringLiteral("Zeile %1 ").arg(Nummer) + Text.arg(Zitat);
    };

    QTest::newRow("fehlt") << "fehlt" << QByteArray() << "Sie ist nicht vorhanden.";
    QTest::newRow("Verzeichnis") << "Verzeichnis" << QByteArray()
                                 << "Sie ist keine gewöhnliche Datei.";
    // Opening a pipe for reading normally waits for a writer, and none comes here. A reader that
    // simply opened the path would hang the test instead of failing it.
    QTest::newRow("Pipe ohne Schreiber")
            << "Pipe" << QByteArray() << "Sie ist keine gewöhnliche Datei.";
    // /dev/zero never reaches an end, so reading it to the end would not return. The path itself
    // is a link, so it is the target that has to be judged.
    QTest::newRow("Link auf /dev/zero")
            << "/dev/zero" << QByteArray() << "Sie ist keine gewöhnliche Datei.";
    // The header and the newlines add up to GroessteSitzung + 1 bytes. Blank lines are allowed, so
    // the size is the only ground for refusing this file.
    QTest::newRow("ein Byte über 1 MiB")
            << "Inhalt" << kopf + QByteArray(GroessteSitzung + 1 - kopf.size(), '\n')
            << "Sie ist größer als die erlaubten 1 MiB.";
    // No line is at fault here, so the reason speaks of the file. It asks for version 2, although
    // version 1 is still read.
    QTest::newRow("leer") << "Inhalt" << QByteArray()
                          << "Ihr fehlt die Versionszeile „Quendrix-Sitzung 2“.";
    QTest::newRow("nur Kommentare") << "Inhalt" << QByteArray("# Quendrix-Sitzung 2\n\n")
                                    << "Ihr fehlt die Versionszeile „Quendrix-Sitzung 2“.";
    QTest::newRow("andere Version")
            << "Inhalt" << QByteArray("# neu\nQuendrix-Sitzung 3\n1 Schliessen\n")
            << zeile(2, "sollte die Versionszeile „Quendrix-Sitzung 2“ sein, nicht „%1“.",
                       "Quendrix-Sitzung 3");
    QTest::newRow("Eingabe vor der Version")
            << "Inhalt" << QByteArray("0 Klick 50 Cent\nQuendrix-Sitzung 1\n")
            << zeile(1, "sollte die Versionszeile „Quendrix-Sitzung 2“ sein, nicht „%1“.",
                       "0 Klick 50 Cent");
    // C3 opens a two-byte sequence, but "(" can't continue one. The line is 3 because the comment
    // before it counts.
    QTest::newRow("ungültiges UTF-8")
            << "Inhalt" << kopf + "# gut\n10 Klick Falsches 50-Cent-St\xC3(ck\n"
            << "Zeile 3 ist kein gültiger UTF-8-Text.";
    // FC is ü in Windows-1252 and occurs nowhere in valid UTF-8, so a file saved in the old
    // encoding is refused instead of giving a garbled name.
    QTest::newRow("Windows-1252") << "Inhalt"
                                  << kopf
                    + "10 Klick Falsches 50-Cent-St\xFC"
                      "ck\n"
                                  << "Zeile 2 ist kein gültiger UTF-8-Text.";
    QTest::newRow("UTF-8 am Zeilenende abgeschnitten")
            << "Inhalt" << kopf + "10 Klick St\xC3\n20 Schliessen\n"
            << "Zeile 2 ist kein gültiger UTF-8-Text.";
    // Each text is the third line, after the header and a good input. A unit is digits alone, so a
    // sign or an exponent is refused, and a blank must part it from the word. "Klick" needs a
    // control, "Schliessen" takes nothing after it, and "Taste auf" lacks its key.
    for (const char* text : {"Klick 50 Cent", "100", "100 Klick", "-5 Klick 50 Cent",
                 "+5 Klick 50 Cent", "1e3 Klick 50 Cent", "100Klick 50 Cent", "100 Drücken 50 Cent",
                 "100 Schliessen jetzt", "100 Taste auf 50 Cent"})
        QTest::addRow("keine Eingabe: %s", text)
                << "Inhalt" << kopf + "1 Klick 50 Cent\n" + QByteArray(text) + "\n"
                << zeile(3, keineEingabe, QString::fromUtf8(text));
    // What a comment leaves of a line is what the refusal repeats.
    for (const char* text : {"100 # Klick 50 Cent", "100 Klick # 50 Cent"})
        QTest::addRow("keine Eingabe vor einem Kommentar: %s", text)
                << "Inhalt" << kopf + QByteArray(text) + "\n"
                << zeile(2, keineEingabe,
                           QString::fromUtf8(text).section(QLatin1Char('#'), 0, 0).trimmed());
    QTest::newRow("Einheit zurück")
            << "Inhalt" << kopf + "400 Klick 50 Cent\n400 Klick 50 Cent\n# x\n399 Schliessen\n"
            << "Zeile 5 geht in der Zeit zurück: Einheit 399 nach Einheit 400.";
    // 2^63 is one more than a signed 64-bit integer holds. It is well-formed, so it gets a reason
    // of its own that quotes just the number.
    QTest::newRow("Einheit über 64 Bit")
            << "Inhalt" << kopf + "9223372036854775808 Schliessen\n"
            << zeile(2, "nennt eine Einheit, die zu groß ist: „%1“.", "9223372036854775808");
    const QString keinSteuerelement = QStringLiteral("nennt kein Steuerelement der Front: „%1“.");
    const QString keineTaste = QStringLiteral("nennt keine Taste der Bedienung: „%1“.");
    // Fill this %1 before joining it to a reason that still has its own. QString::arg() replaces
    // every %1 in a string at once, so after joining, the quote would also land in the suggestion.
    const QString gemeint = QStringLiteral(" Gemeint ist vielleicht %1.");
    // "60 Cent" is one changed character away from each of the three names, so all three are
    // offered. "5 Cent" is two changes away and is left out.
    QTest::newRow("unbekanntes Steuerelement, drei gleich nah")
            << "Inhalt" << kopf + "# Münzen\n100 Klick 50 Cent\n200 Klick 60 Cent\n"
            << zeile(4, keinSteuerelement + gemeint.arg("„50 Cent“, „20 Cent“ oder „10 Cent“"),
                       "60 Cent");
    // The quote keeps the teacher's lower case, while the suggestion has the spelling of the
    // front.
    QTest::newRow("ein Buchstabe vergessen")
            << "Inhalt" << kopf + "100 Klick ausgabschale\n"
            << zeile(2, keinSteuerelement + gemeint.arg("„Ausgabeschale“"), "ausgabschale");
    QTest::newRow("zwei Buchstaben vertauscht")
            << "Inhalt" << kopf + "100 Klick Fahrschien\n"
            << zeile(2, keinSteuerelement + gemeint.arg("„Fahrschein“"), "Fahrschien");
    // A mistyped label is answered with the nearest label, not with the full name of the control.
    // The quote shows the run of three blanks as one.
    QTest::newRow("vertippte Beschriftung")
            << "Inhalt"
            << kopf
                    + "100 Klick Hin-R\xC3\xBC"
                      "ck   60 c.\n"
            << zeile(2, keinSteuerelement + gemeint.arg("„Hin-Rück 50 c.“"), "Hin-Rück 60 c.");
    // With no name close enough, the reason ends after the quote and offers nothing.
    QTest::newRow("nichts Nahes") << "Inhalt" << kopf + "100 Klick Kaffee\n"
                                  << zeile(2, keinSteuerelement, "Kaffee");
    QTest::newRow("vertippte Taste")
            << "Inhalt" << kopf + "100 Taste Pfeil link\n"
            << zeile(2, keineTaste + gemeint.arg("„Pfeil links“"), "Pfeil link");
    // In version 2 the parts around "auf" are judged apart: the quote is the key alone, and the
    // reason is the one for keys. The next row turns this round, with a good key and a bad
    // control.
    QTest::newRow("Taste auf vertipptem Steuerelement")
            << "Inhalt" << kopf2 + "100 Taste Leertatse auf 5 Cent\n"
            << zeile(2, keineTaste + gemeint.arg("„Leertaste“"), "Leertatse");
    QTest::newRow("vertipptes Steuerelement einer Taste")
            << "Inhalt" << kopf2 + "100 Taste Leertaste auf 5 Cnet\n"
            << zeile(2, keinSteuerelement + gemeint.arg("„5 Cent“"), "5 Cnet");
    // Printed raw, these sequences would clear a terminal and move its cursor to the top, wiping
    // the message. The quote must therefore show the escape character as \e.
    QTest::newRow("Escape, das den Bildschirm leerte")
            << "Inhalt" << kopf + "100 Klick \x1B[2J\x1B[H\n"
            << zeile(2, keinSteuerelement, "\\e[2J\\e[H");
    // The length is passed because QByteArray would otherwise stop at the first zero byte, right
    // after "a". U+202E would turn the direction of the text after it, so it is spelled out too,
    // by its code point.
    QTest::newRow("NUL und Richtungswechsel") << "Inhalt"
                                              << kopf
                    + QByteArray("100 Klick a\0b\xE2\x80\xAE"
                                 "c\n",
                            19) << zeile(2, keinSteuerelement, "a\\x00b\\u{202E}c");
    QTest::newRow("Steuerzeichen in der Versionszeile")
            << "Inhalt" << QByteArray("Quendrix-Sitzung 2\x07\n")
            << zeile(1, "sollte die Versionszeile „Quendrix-Sitzung 2“ sein, nicht „%1“.",
                       "Quendrix-Sitzung 2\\x07");
    QTest::newRow("unbekannte Taste") << "Inhalt" << kopf + "100 Taste F5\n"
                                      << zeile(2, keineTaste, "F5");
    // A frame is refused like an unknown name. No suggestion follows, even though the names of
    // several controls begin with "Tarif".
    QTest::newRow("Version 2 klickt keinen Rahmen")
            << "Inhalt" << kopf2 + "100 Klick Tarif\n"
            << zeile(2, "nennt kein Steuerelement der Front: „%1“.", "Tarif");
    QTest::newRow("Version 2: Taste auf einem Rahmen")
            << "Inhalt" << kopf2 + "100 Taste Leertaste auf Anzeige\n"
            << zeile(2, "nennt kein Steuerelement der Front: „%1“.", "Anzeige");
    // Version 1 does not split at "auf", so everything after "Taste" is taken as one key name and
    // quoted whole.
    QTest::newRow("Version 1 kennt keine Taste auf einem Steuerelement")
            << "Inhalt" << kopf + "100 Taste Leertaste auf 50 Cent\n"
            << zeile(2, "nennt keine Taste der Bedienung: „%1“.", "Leertaste auf 50 Cent");
    QTest::newRow("Version 1 kennt keine Bedienung")
            << "Inhalt" << kopf + "Bedienung: Tastatur\n"
            << zeile(2, keineEingabe, "Bedienung: Tastatur");
    // The mode holds for the whole session, so its line is known only before the first input.
    // After one, it is refused like any other line that is no input.
    QTest::newRow("Bedienung nach der ersten Eingabe")
            << "Inhalt" << kopf2 + "1 Klick 50 Cent\nBedienung: Tastatur\n"
            << zeile(3, keineEingabe, "Bedienung: Tastatur");
    // The quote is cut to 60 characters: 59 of the name and the ellipsis U+2026.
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
    // An empty "inhalt" still creates a file here. That keeps the row "leer" apart from "fehlt",
    // where nothing is made.
    if (art == "Inhalt")
        QVERIFY(Schreiben(name, inhalt));
    else if (art != "fehlt")
        QVERIFY(SonderdateiAnlegen(art, name));

    // If the file is read after all, QFAIL lists the steps it gave and returns from the slot. An
    // exception of another type is not caught, so it can't pass for a refusal.
    try {
        const auto schritte = Lesen(name);
        QFAIL(qPrintable(QStringLiteral("read: ") + Texte(schritte).join(u'|')));
    } catch (const ESitzungsfehler& fehler) {
        // Grund() is the bare reason, while Message() wraps it with the path. Both go into one
        // arg() call, which fills them in a single pass, so a % in the path or the reason is not
        // taken for a marker.
        QCOMPARE(fehler.Grund(), grund);
        QCOMPARE(fehler.Message(),
                QStringLiteral("Die Sitzung „%1“ lässt sich nicht abspielen: %2").arg(name, grund));
    }
}

// What is recorded plays back as it was: every kind of input, the units as they came, and the
// mode it ran in.
void TSitzungTest::aufnahmeWirdGenauSoGelesen()
{
    // The units never fall, since Lesen() would refuse the recording otherwise. 100 comes twice to
    // cover equal units, and the largest unit stands last because nothing later could follow it.
    // The third member of an input is the control a key is pressed on, empty where there is none.
    const std::vector<TSitzungsschritt> schritte {
            {0, {TEingabe::TArt::Klick, QStringLiteral("Tarif: Einfach, 20 Cent"), {}}},
            {100, {TEingabe::TArt::Klick, QStringLiteral("50 Cent"), {}}},
            {100, {TEingabe::TArt::Klick, QStringLiteral("Falsches 50-Cent-Stück"), {}}},
            {420, {TEingabe::TArt::Taste, QStringLiteral("Umschalt+Tab"), {}}},
            {430, {TEingabe::TArt::Taste, QStringLiteral("Enter"), QStringLiteral("Fahrschein")}},
            {std::numeric_limits<std::int64_t>::max(), {TEingabe::TArt::Schliessen, {}, {}}},
    };
    QTemporaryDir ordner;
    for (const bool tastatur : {false, true}) {
        const QString name = ordner.filePath(QStringLiteral("aufnahme-%1.txt").arg(tastatur));
        {
            // The block keeps the recording alive while it is read, and ends it before the file is
            // opened again below.
            TAufnahme aufnahme(name, tastatur);
            for (const TSitzungsschritt& schritt : schritte)
                aufnahme.Schreiben(schritt.Einheit, schritt.Eingabe);
            // Each line is on disk as it is written, before the recording ends.
            const TSitzung gelesen = Lesen(name);
            QCOMPARE(gelesen.Schritte, schritte);
            QCOMPARE(gelesen.Tastatur, tastatur);
            // A recording is version 2 in both modes; version 1 knows neither the mode line nor a
            // key on a control such as "Enter auf Fahrschein".
            QCOMPARE(gelesen.Version, 2);
        }
        QFile datei(name);
        QVERIFY(datei.open(QIODevice::ReadOnly));
        // The checks read on line by line, so their order is the order of the file: version, mode
        // if it is the keyboard, the comment with the program, then the first input. The file is
        // opened without text mode, so a \r before the newline would show.
        QCOMPARE(datei.readLine(), QByteArray("Quendrix-Sitzung 2\n"));
        if (tastatur)
            QCOMPARE(datei.readLine(), QByteArray("Bedienung: Tastatur\n"));
        // Only the start is compared; what follows the program's name is left open.
        QVERIFY(datei.readLine().startsWith("# Aufgenommen von Quendrix "));
        QCOMPARE(datei.readLine(), QByteArray("0 Klick Tarif: Einfach, 20 Cent\n"));
    }
}

void TSitzungTest::wiederholteAufnahmeHaeltDenGelaufenenVerlauf_data()
{
    // The run's inputs recorded, then, as a step back replays the run, the inputs the replay
    // brings, with or without its arrival where it was sent, and the inputs after it: each as
    // its place in the table of inputs below; 4 is an input of the user's during the replay.
    QTest::addColumn<QList<int>>("gelaufen");
    QTest::addColumn<QList<int>>("wiederholt");
    QTest::addColumn<bool>("angekommen");
    QTest::addColumn<QList<int>>("danach");
    QTest::addColumn<QList<int>>("erwartet");
    QTest::newRow("back to an earlier unit")
            << QList {0, 1, 2, 3} << QList {0, 1} << true << QList<int>() << QList {0, 1};
    QTest::newRow("back, then a new input")
            << QList {0, 1, 2, 3} << QList {0, 1} << true << QList {4} << QList {0, 1, 4};
    // Input 4 comes at the place where the recording has 2. From there the old lines go and 4 is
    // written; 3 is then added as a new line, not kept as an old one.
    QTest::newRow("a live input during the replay")
            << QList {0, 1, 2, 3} << QList {0, 1, 4} << true << QList {3} << QList {0, 1, 4, 3};
    QTest::newRow("a live input first")
            << QList {0, 1, 2} << QList {4} << true << QList<int>() << QList {4};
    QTest::newRow("the program ends after a live input during the replay")
            << QList {0, 1, 2, 3} << QList {0, 4} << false << QList<int>() << QList {0, 4};
    // The one replayed input matches and the replay never arrives, so nothing may be cut.
    // Shortening the file when the replay starts, or when the recording ends, would lose 1 and 2
    // here.
    QTest::newRow("the program ends during the replay")
            << QList {0, 1, 2} << QList {0} << false << QList<int>() << QList {0, 1, 2};
    // The third input has no old line to match, so it is added at the end. The arrival then finds
    // nothing left over to drop.
    QTest::newRow("a replay beyond the run's inputs")
            << QList {0, 1} << QList {0, 1, 2} << true << QList<int>() << QList {0, 1, 2};
}

// The recording holds the run as it went, whatever a step back replays: the lines it has already
// stay until the replay arrives, and an input that the run did not have at its place parts the
// run from the recording there, on disk at once.
void TSitzungTest::wiederholteAufnahmeHaeltDenGelaufenenVerlauf()
{
    QFETCH(QList<int>, gelaufen);
    QFETCH(QList<int>, wiederholt);
    QFETCH(bool, angekommen);
    QFETCH(QList<int>, danach);
    QFETCH(QList<int>, erwartet);
    // Input 4 is the same click as input 1 and differs only in its unit, 120 instead of 100. A
    // recording that compared inputs without their units would miss the parting in the row that
    // replays 0 and 4. 120 also lies between 100 and 420, so the expected sessions never go back
    // in time.
    const std::vector<TSitzungsschritt> eingaben {
            {0, {TEingabe::TArt::Klick, QStringLiteral("Tarif: Einfach, 20 Cent"), {}}},
            {100, {TEingabe::TArt::Klick, QStringLiteral("50 Cent"), {}}},
            {150, {TEingabe::TArt::Klick, QStringLiteral("Falsches 50-Cent-Stück"), {}}},
            {420, {TEingabe::TArt::Taste, QStringLiteral("Umschalt+Tab"), {}}},
            {120, {TEingabe::TArt::Klick, QStringLiteral("50 Cent"), {}}},
    };
    const auto schreiben = [&eingaben](TAufnahme& Aufnahme, const QList<int>& Welche) {
        for (const int i : Welche)
            Aufnahme.Schreiben(eingaben[std::size_t(i)].Einheit, eingaben[std::size_t(i)].Eingabe);
    };
    const QTemporaryDir ordner;
    const QString name = ordner.filePath(QStringLiteral("aufnahme.txt"));
    {
        TAufnahme aufnahme(name, false);
        schreiben(aufnahme, gelaufen);
        // The order matters: Wiederholen() makes the inputs that follow count as a replay from the
        // first line on, and Fortsetzen() ends that. It is called only where the replay arrives,
        // so the other rows end the recording in the middle of one.
        aufnahme.Wiederholen();
        schreiben(aufnahme, wiederholt);
        if (angekommen)
            aufnahme.Fortsetzen();
        schreiben(aufnahme, danach);
    }
    // The file is read after the recording has ended, so what its end does to the file is tested
    // too. Lesen() also requires a well-formed session, so a half-cut line would fail here.
    std::vector<TSitzungsschritt> verlauf;
    for (const int i : erwartet)
        verlauf.push_back(eingaben[std::size_t(i)]);
    QCOMPARE(Lesen(name).Schritte, verlauf);
}

// The guiless main sets up a QCoreApplication, so the test runs without a display. The class is
// declared in this source file, so the moc output has to be included after it.
QTEST_GUILESS_MAIN(TSitzungTest)
#include "tst_uSitzung.moc"
