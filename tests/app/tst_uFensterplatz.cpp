// SPDX-License-Identifier: GPL-3.0-or-later
#include "uFensterplatz.h"
#include <QTest>

// Where the machine and the view stand, for screens from a projector's to a desktop's, at
// several zooms: the screen's free area is given in the units that the windows are laid out
// in, so a zoom shrinks it.
class TFensterplatzTest : public QObject
{
    Q_OBJECT

private slots:
    void beideFensterLiegenGanzAufDemBildschirm_data();
    void beideFensterLiegenGanzAufDemBildschirm();
};

namespace {
const QSize Front(578, 470);
const QMargins Rahmen(1, 20, 1, 5);
const QSize Wunsch(440, 840);
const QSize Mindestens(320, 240);

QRect Aussen(QPoint Ort, QSize Innen)
{
    return QRect(Ort, Innen.grownBy(Rahmen));
}
} // namespace

void TFensterplatzTest::beideFensterLiegenGanzAufDemBildschirm_data()
{
    QTest::addColumn<QRect>("platz");
    for (const QSize bildschirm :
            {QSize(1024, 768), QSize(1280, 720), QSize(1600, 1000), QSize(1920, 1080)})
        for (const double zoom : {1.0, 1.25, 1.5, 2.0}) {
            const QSize logisch = (QSizeF(bildschirm) / zoom).toSize();
            if (Front.grownBy(Rahmen).boundedTo(logisch) != Front.grownBy(Rahmen))
                continue;
            QTest::addRow("%dx%d at zoom %.2f", bildschirm.width(), bildschirm.height(), zoom)
                    << QRect(QPoint(), logisch);
        }
    // A panel above and one to the left leave the free area off the screen's corner.
    QTest::newRow("below and beside panels") << QRect(40, 28, 984, 740);
}

// Each window lies wholly in the free area, the view no smaller than it takes and no larger than
// it wants; where there is room beside or below the machine, the two do not overlap.
void TFensterplatzTest::beideFensterLiegenGanzAufDemBildschirm()
{
    QFETCH(QRect, platz);
    const TFensterplatz ort = FensterPlatzieren({platz, Front, Rahmen, Wunsch, Mindestens});
    const QRect front = Aussen(ort.Front, Front);
    const QRect einblick = Aussen(ort.Einblick, ort.Einblicksgroesse);
    for (const QRect& fenster : {front, einblick})
        QVERIFY2(platz.contains(fenster),
                qPrintable(QStringLiteral("%1,%2 %3x%4")
                                   .arg(fenster.x())
                                   .arg(fenster.y())
                                   .arg(fenster.width())
                                   .arg(fenster.height())));
    QVERIFY(ort.Einblicksgroesse.expandedTo(Mindestens) == ort.Einblicksgroesse);
    QVERIFY(ort.Einblicksgroesse.boundedTo(Wunsch) == ort.Einblicksgroesse);
    const QSize aussen = Front.grownBy(Rahmen);
    const QSize wenigstens = Mindestens.grownBy(Rahmen);
    const bool daneben = aussen.width() + Fensterabstand + wenigstens.width() <= platz.width();
    const bool darunter = aussen.height() + Fensterabstand + wenigstens.height() <= platz.height();
    if (daneben || darunter)
        QVERIFY(!front.adjusted(0, 0, Fensterabstand, Fensterabstand).intersects(einblick));
    // Beside the machine the view is as wide as the room there allows.
    if (daneben)
        QCOMPARE(einblick.width(),
                std::min(Wunsch.grownBy(Rahmen).width(),
                        platz.width() - aussen.width() - Fensterabstand));
}

QTEST_GUILESS_MAIN(TFensterplatzTest)
#include "tst_uFensterplatz.moc"
