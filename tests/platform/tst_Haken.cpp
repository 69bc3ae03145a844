// SPDX-License-Identifier: GPL-3.0-or-later
#include "Haken.h"
#include <QList>
#include <QTest>
#include <array>
#include <optional>
#include <utility>

// A hook's guards end in any order, and each takes away its own value and no other.
class THakenTest : public QObject
{
    Q_OBJECT

private slots:
    void wacheNimmtNurIhrenEigenenWertWeg_data();
    void wacheNimmtNurIhrenEigenenWertWeg();
    void zugewieseneWacheGibtIhrenWertAufUndUebernimmtDenAnderen();
};

namespace {
using TWache = THaken<int>::TWache;

// Unlike int's default, so that a hook that forgets its base shows.
constexpr int Grundwert = -1;
} // namespace

void THakenTest::wacheNimmtNurIhrenEigenenWertWeg_data()
{
    // Three guards set 1, 2 and 3 in turn. Reihenfolge names them by their values in the order
    // they end, danach gives the value in force after each.
    QTest::addColumn<QList<int>>("reihenfolge");
    QTest::addColumn<QList<int>>("danach");
    // The guard of 2 moves into another before any ends, and the one moved from ends at once.
    QTest::addColumn<bool>("verschoben");

    QTest::newRow("in Reihenfolge") << QList {1, 2, 3} << QList {3, 3, Grundwert} << false;
    QTest::newRow("umgekehrt") << QList {3, 2, 1} << QList {2, 1, Grundwert} << false;
    QTest::newRow("mittlere zuerst") << QList {2, 3, 1} << QList {3, 1, Grundwert} << false;
    QTest::newRow("mittlere zuletzt") << QList {3, 1, 2} << QList {2, 2, Grundwert} << false;
    QTest::newRow("verschoben, mittlere zuerst")
            << QList {2, 1, 3} << QList {3, 3, Grundwert} << true;
    QTest::newRow("verschoben, umgekehrt") << QList {3, 2, 1} << QList {2, 1, Grundwert} << true;
}

void THakenTest::wacheNimmtNurIhrenEigenenWertWeg()
{
    QFETCH(QList<int>, reihenfolge);
    QFETCH(QList<int>, danach);
    QFETCH(bool, verschoben);

    THaken<int> haken(Grundwert);
    QCOMPARE(haken.Wert(), Grundwert);
    std::array<std::optional<TWache>, 3> wachen;
    for (int wert = 1; wert <= 3; ++wert)
        wachen[wert - 1].emplace(haken.Setzen(wert));
    if (verschoben) {
        std::optional<TWache> neu(std::move(wachen[1]));
        wachen[1].reset();
        wachen[1] = std::move(neu);
    }
    QCOMPARE(haken.Wert(), 3);

    for (qsizetype i = 0; i < reihenfolge.size(); ++i) {
        wachen[reihenfolge[i] - 1].reset();
        QCOMPARE(haken.Wert(), danach[i]);
    }
}

void THakenTest::zugewieseneWacheGibtIhrenWertAufUndUebernimmtDenAnderen()
{
    THaken<int> haken(Grundwert);
    std::optional<TWache> erste(haken.Setzen(1));
    std::optional<TWache> zweite(haken.Setzen(2));

    *erste = std::move(*zweite);
    zweite.reset();
    QCOMPARE(haken.Wert(), 2);
    erste.reset();
    QCOMPARE(haken.Wert(), Grundwert);
}

QTEST_GUILESS_MAIN(THakenTest)
#include "tst_Haken.moc"
