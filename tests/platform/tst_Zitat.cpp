// SPDX-License-Identifier: GPL-3.0-or-later
#include "Zitat.h"
#include <QTest>

// What a message repeats of a text: every character visible, nothing that acts on a terminal,
// and a long text cut where no character or escape is split.
class TZitatTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the slot with the suffix _data first to fill a table, then calls the slot of
    // the same name once for each row.
    void zitatZeigtJedesZeichen_data();
    void zitatZeigtJedesZeichen();
};

void TZitatTest::zitatZeigtJedesZeichen_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("zitat");

    // A character outside the basic plane takes two QChars, a surrogate pair, so a cut can fall in
    // its middle.
    const QString notenschluessel = QString::fromUtf8("\xF0\x9D\x84\x9E");
    QTest::newRow("plain text") << QStringLiteral("60 Cent") << QStringLiteral("60 Cent");
    QTest::newRow("umlauts and the dash")
            << QStringLiteral("Münze – groß") << QStringLiteral("Münze – groß");
    QTest::newRow("escape that clears the screen")
            << QStringLiteral("\x1B[2J50 Cent") << QStringLiteral("\\e[2J50 Cent");
    // The NUL comes in through arg(): in the literal, \x00 would take the b after it as one more
    // hex digit.
    QTest::newRow("NUL") << QString(QStringLiteral("a%1b")).arg(QChar(0))
                         << QStringLiteral("a\\x00b");
    QTest::newRow("tab, CR and line feed")
            << QStringLiteral("a\tb\rc\nd") << QStringLiteral("a\\tb\\rc\\nd");
    QTest::newRow("bell and DEL") << QStringLiteral("\a\x7F") << QStringLiteral("\\x07\\x7F");
    QTest::newRow("C1 control") << QString(QChar(0x9B)) + QStringLiteral("2J")
                                << QStringLiteral("\\x9B2J");
    QTest::newRow("right-to-left override") << QString(QChar(0x202E)) + QStringLiteral("tneC 05")
                                            << QStringLiteral("\\u{202E}tneC 05");
    QTest::newRow("isolates and zero width space") << QString(QChar(0x2067)) + QChar(0x200B)
                    + QChar(0x2069) << QStringLiteral("\\u{2067}\\u{200B}\\u{2069}");
    QTest::newRow("byte order mark inside")
            << QStringLiteral("a") + QChar(0xFEFF) << QStringLiteral("a\\u{FEFF}");
    QTest::newRow("line separator") << QString(QChar(0x2028)) << QStringLiteral("\\u{2028}");
    QTest::newRow("format control outside the basic plane")
            << QString::fromUcs4(U"\U000E0001") << QStringLiteral("\\u{E0001}");
    QTest::newRow("lone surrogate")
            << QString(QChar(0xD800)) + QStringLiteral("x") << QStringLiteral("\\u{D800}x");
    QTest::newRow("character outside the basic plane") << notenschluessel << notenschluessel;
    QTest::newRow("60 characters stay whole")
            << QString(60, QLatin1Char('x')) << QString(60, QLatin1Char('x'));
    // The limit is 60 with the ellipsis counted: 59 characters and the ellipsis.
    QTest::newRow("61 characters are cut")
            << QString(61, QLatin1Char('x')) << QString(59, QLatin1Char('x')) + QChar(0x2026);
    // The text has 58 + 2 * 2 = 62 QChars. Position 59 holds the first half of a pair, so the cut
    // goes back to 58.
    QTest::newRow("a cut that would split a character") << QString(58, QLatin1Char('x'))
                    + notenschluessel.repeated(2) << QString(58, QLatin1Char('x')) + QChar(0x2026);
    // Shown in full this takes 56 + 3 * 2 = 62. One escape reaches 58; a second would reach 60 and
    // leave no room for the ellipsis.
    QTest::newRow("a cut that would split an escape")
            << QString(56, QLatin1Char('x')) + QStringLiteral("\x1B\x1B\x1B")
            << QString(56, QLatin1Char('x')) + QStringLiteral("\\e") + QChar(0x2026);
    // 30 characters are under the limit, but they show as 120. 14 escapes make 56, and a fifteenth
    // would fill all 60.
    QTest::newRow("escapes count as they are shown")
            << QString(30, QChar(0)) << QStringLiteral("\\x00").repeated(14) + QChar(0x2026);
}

void TZitatTest::zitatZeigtJedesZeichen()
{
    QFETCH(QString, text);
    QFETCH(QString, zitat);
    // A failed QCOMPARE leaves the function, so the comparison below runs only for a quote that
    // matched.
    QCOMPARE(Zitat(text), zitat);
    // Below the cut the text is shown whole.
    if (!zitat.endsWith(QChar(0x2026)))
        QCOMPARE(Sichtbar(text), zitat);
}

QTEST_GUILESS_MAIN(TZitatTest)
#include "tst_Zitat.moc"
