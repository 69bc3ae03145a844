// SPDX-License-Identifier: GPL-3.0-or-later
#include "uFschein.h"
#include "uGeldtext.h"
#include <QTest>
#include <limits>

namespace {
// Checks the ticket's stored name and price, the taking over of a tariff by its index, and the
// texts for amounts in cents under German, US and C regions. The table cases come in pairs: a
// _data slot fills the rows, and Qt runs the slot of the same name once for each row, where QFETCH
// reads the columns by name. Texts are compared whole, with padding and no-break spaces. The cases
// share nothing but the two constant locales, so their order does not matter.
const QLocale Deutsch(QLocale::German, QLocale::Germany);
const QLocale Amerikanisch(QLocale::English, QLocale::UnitedStates);

// The padding and the number after it make up 30 characters in each expected text: 26 + 4 for
// "0,20", 22 + 8 for "1.234,56".
QString Leer(int Anzahl)
{
    return QString(Anzahl, QLatin1Char(' '));
}
} // namespace

class tst_uFschein : public QObject
{
    Q_OBJECT

private slots:
    void neuerFahrscheinIstLeer();
    void setDatenBehaeltEigeneKopie();
    void tarifUebernehmenSetztNurBekannteTarife_data();
    void tarifUebernehmenSetztNurBekannteTarife();
    void anzeigetextRechtsbuendigAufDreissig_data();
    void anzeigetextRechtsbuendigAufDreissig();
    void preistextInEuroNachRegion_data();
    void preistextInEuroNachRegion();
    void cGebietsschemaZeigtDeutsch();
};

void tst_uFschein::neuerFahrscheinIstLeer()
{
    TFahrschein fahrschein;
    QCOMPARE(fahrschein.GetBezeichnung(), QString());
    QCOMPARE(fahrschein.GetPreis(), 0);
}

void tst_uFschein::setDatenBehaeltEigeneKopie()
{
    TFahrschein fahrschein;
    QString name = QStringLiteral("Hin u. Zurück");
    // 65535 is the largest unsigned 16-bit value; read back through a signed type of that width it
    // would be -1.
    fahrschein.SetDaten(name, 65535);
    // Changes the caller's string after the call, which the ticket must not notice.
    name.append(QStringLiteral(" geändert"));

    QCOMPARE(fahrschein.GetBezeichnung(), QStringLiteral("Hin u. Zurück"));
    QCOMPARE(fahrschein.GetPreis(), 65535);

    // The idle reset writes an empty ticket over the last tariff.
    fahrschein.SetDaten(QString(), 0);
    QCOMPARE(fahrschein.GetBezeichnung(), QString());
    QCOMPARE(fahrschein.GetPreis(), 0);
}

void tst_uFschein::tarifUebernehmenSetztNurBekannteTarife_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("bezeichnung");
    QTest::addColumn<int>("preis");

    QTest::newRow("0: single journey") << 0 << QStringLiteral("Eine Fahrt") << 20;
    QTest::newRow("1: return journey") << 1 << QStringLiteral("Hin u. Zurück") << 50;
    QTest::newRow("2: tourist") << 2 << QStringLiteral("Tourist") << 400;
    // This index and the one in the next row lie just below and just above the table. Both must
    // leave the ticket as the test filled it, with "vorher" and 77.
    QTest::newRow("-1: no item chosen") << -1 << QStringLiteral("vorher") << 77;
    QTest::newRow("beyond the table") << int(Tarife.size()) << QStringLiteral("vorher") << 77;
}

void tst_uFschein::tarifUebernehmenSetztNurBekannteTarife()
{
    QFETCH(int, index);
    QFETCH(QString, bezeichnung);
    QFETCH(int, preis);

    TFahrschein fahrschein;
    // No known tariff has this name or price, so an untouched ticket cannot be mistaken for one
    // that took a tariff over.
    fahrschein.SetDaten(QStringLiteral("vorher"), 77);

    // Choosing the same tariff twice leaves the same ticket.
    for (int wahl = 0; wahl < 2; ++wahl) {
        TarifUebernehmen(fahrschein, index);
        QCOMPARE(fahrschein.GetBezeichnung(), bezeichnung);
        QCOMPARE(fahrschein.GetPreis(), preis);
    }
}

void tst_uFschein::anzeigetextRechtsbuendigAufDreissig_data()
{
    QTest::addColumn<int>("cent");
    QTest::addColumn<QLocale>("region");
    QTest::addColumn<QString>("text");

    QTest::newRow("German 20 cents") << 20 << Deutsch << Leer(26) + "0,20";
    QTest::newRow("German 400 cents") << 400 << Deutsch << Leer(26) + "4,00";
    QTest::newRow("German 0 cents") << 0 << Deutsch << Leer(26) + "0,00";
    QTest::newRow("German -30 cents") << -30 << Deutsch << Leer(25) + "-0,30";
    // The whole-euro part of -5 cents is 0 and has no sign, so the minus must come from the amount
    // itself.
    QTest::newRow("German -5 cents") << -5 << Deutsch << Leer(25) + "-0,05";
    QTest::newRow("German 123456 cents") << 123456 << Deutsch << Leer(22) + "1.234,56";
    // C++ division splits -385 into -3 and -85, both negative, while the text may show only one
    // minus.
    QTest::newRow("German -385 cents") << -385 << Deutsch << Leer(25) + "-3,85";
    // -2147483648 has no positive counterpart in 32 bits, so negating it in that type to format
    // the digits would overflow.
    QTest::newRow("German smallest amount")
            << std::numeric_limits<std::int32_t>::min() << Deutsch << Leer(16) + "-21.474.836,48";
    QTest::newRow("US 20 cents") << 20 << Amerikanisch << Leer(26) + "0.20";
    QTest::newRow("US 123456 cents") << 123456 << Amerikanisch << Leer(22) + "1,234.56";
    QTest::newRow("US -30 cents") << -30 << Amerikanisch << Leer(25) + "-0.30";
}

void tst_uFschein::anzeigetextRechtsbuendigAufDreissig()
{
    QFETCH(int, cent);
    QFETCH(QLocale, region);
    QFETCH(QString, text);

    QCOMPARE(Anzeigetext(cent, region), text);
}

void tst_uFschein::preistextInEuroNachRegion_data()
{
    QTest::addColumn<int>("cent");
    QTest::addColumn<QLocale>("region");
    QTest::addColumn<QString>("text");

    // Qt's German currency form puts a no-break space before the euro sign.
    QTest::newRow("German 20 cents") << 20 << Deutsch << QStringLiteral("0,20\u00A0€");
    QTest::newRow("German 50 cents") << 50 << Deutsch << QStringLiteral("0,50\u00A0€");
    QTest::newRow("German 400 cents") << 400 << Deutsch << QStringLiteral("4,00\u00A0€");
    QTest::newRow("German 0 cents") << 0 << Deutsch << QStringLiteral("0,00\u00A0€");
    QTest::newRow("German 65535 cents, not cut")
            << 65535 << Deutsch << QStringLiteral("655,35\u00A0€");
    // The region decides the separators and the place of the symbol, but the currency stays the
    // euro.
    QTest::newRow("US 20 cents in euros") << 20 << Amerikanisch << QStringLiteral("€0.20");
    QTest::newRow("US 65535 cents, not cut") << 65535 << Amerikanisch << QStringLiteral("€655.35");
    QTest::newRow("C locale 0 cents, five long") << 0 << QLocale::c() << QStringLiteral("0.00€");
}

void tst_uFschein::preistextInEuroNachRegion()
{
    QFETCH(int, cent);
    QFETCH(QLocale, region);
    QFETCH(QString, text);

    // The column is an int, and the cast keeps the rows' values because none exceeds 65535; a
    // larger one would wrap round.
    QCOMPARE(Preistext(std::uint16_t(cent), region), text);
}

void tst_uFschein::cGebietsschemaZeigtDeutsch()
{
    // The expectations below hold for a process started in the C locale. Anywhere else the case is
    // skipped, not failed.
    if (QLocale::system().language() != QLocale::C)
        QSKIP("needs the C locale of the test run (LC_ALL=C.UTF-8)");

    // Under the C locale the program's region is German. QLocale::c() itself would give a decimal
    // point, as in the "0.00€" row above.
    QCOMPARE(Regionaleinstellungen(), Deutsch);
    QCOMPARE(Anzeigetext(20), Leer(26) + "0,20");
    QCOMPARE(Anzeigetext(-30), Leer(25) + "-0,30");
    QCOMPARE(Preistext(20), QStringLiteral("0,20\u00A0€"));
}

// Runs under QCoreApplication, so this test needs no display.
QTEST_GUILESS_MAIN(tst_uFschein)
#include "tst_uFschein.moc"
