// SPDX-License-Identifier: GPL-3.0-or-later
#include "uTextzoom.h"
#include "uZoom.h"
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <cmath>

// A window's text grown alone by its keys: a label with a font in pixels and a list with one in
// points, inside a content widget.
class TTextzoomTest : public QObject
{
    Q_OBJECT

private slots:
    void tastenVergroessernDieSchriftenAllein_data();
    void tastenVergroessernDieSchriftenAllein();
    void hilfeNenntJedeTaste();
};

void TTextzoomTest::tastenVergroessernDieSchriftenAllein_data()
{
    QTest::addColumn<QList<QKeyCombination>>("tasten");
    QTest::addColumn<bool>("imInhalt");
    QTest::addColumn<double>("faktor");
    const QKeyCombination groesser(Qt::ControlModifier, Qt::Key_Plus);
    const QKeyCombination gleich(Qt::ControlModifier, Qt::Key_Equal);
    const QKeyCombination kleiner(Qt::ControlModifier, Qt::Key_Minus);
    const QKeyCombination zurueck(Qt::ControlModifier, Qt::Key_0);
    QTest::newRow("Ctrl++") << QList {groesser} << true << TTextzoom::Stufe;
    QTest::newRow("Ctrl++ and Ctrl+=")
            << QList {groesser, gleich} << true << TTextzoom::Stufe * TTextzoom::Stufe;
    QTest::newRow("Ctrl++ twice and Ctrl+-")
            << QList {groesser, groesser, kleiner} << true << TTextzoom::Stufe;
    QTest::newRow("Ctrl++ and Ctrl+0") << QList {groesser, zurueck} << true << 1.0;
    QTest::newRow("Ctrl+- stops at the least") << QList {kleiner} << true << KleinsterZoom;
    QTest::newRow("Ctrl++ stops at the largest")
            << QList<QKeyCombination>(12, groesser) << true << GroessterZoom;
    QTest::newRow("Ctrl++ with the focus outside the content") << QList {groesser} << false << 1.0;
}

// While the content holds the focus the keys set the factor, and each widget's font is its own at
// that many times its size, the window's frame and size left alone; elsewhere in the window they
// leave the text as it is.
void TTextzoomTest::tastenVergroessernDieSchriftenAllein()
{
    QFETCH(QList<QKeyCombination>, tasten);
    QFETCH(bool, imInhalt);
    QFETCH(double, faktor);
    QWidget fenster;
    auto* draussen = new QLineEdit(&fenster);
    auto* inhalt = new QWidget(&fenster);
    auto* spalte = new QVBoxLayout(inhalt);
    auto* text = new QLabel(QStringLiteral("Läuft gerade"));
    QFont pixel = text->font();
    pixel.setPixelSize(12);
    text->setFont(pixel);
    auto* liste = new QListWidget;
    QFont punkte = liste->font();
    punkte.setPointSizeF(9);
    liste->setFont(punkte);
    (new QVBoxLayout(&fenster))->addWidget(inhalt);
    fenster.layout()->addWidget(draussen);
    spalte->addWidget(text);
    spalte->addWidget(liste);
    const TTextzoom zoom(*inhalt, fenster);
    const QSignalSpy geaendert(&zoom, &TTextzoom::Geaendert);
    fenster.resize(300, 200);
    fenster.show();
    QVERIFY(QTest::qWaitForWindowActive(&fenster));
    QWidget& fokus = imInhalt ? static_cast<QWidget&>(*liste) : *draussen;
    fokus.setFocus();
    for (const QKeyCombination taste : tasten)
        QTest::keyClick(&fokus, taste.key(), taste.keyboardModifiers());
    QCOMPARE(zoom.Faktor(), faktor);
    QCOMPARE(text->font().pixelSize(), qRound(12 * faktor));
    QCOMPARE(liste->font().pointSizeF(), 9 * faktor);
    QCOMPARE(fenster.size(), QSize(300, 200));
    QVERIFY(geaendert.count() <= tasten.size());
    QCOMPARE(geaendert.isEmpty(), faktor == 1.0 && tasten.size() == 1);
}

// The help names each key that the zoom takes, as a key sequence reads it back, and what it does.
void TTextzoomTest::hilfeNenntJedeTaste()
{
    QList<QKeySequence> genannt;
    for (const TTastenhilfe& taste : TTextzoom::Tasten()) {
        QVERIFY2(!taste.Wirkung.isEmpty(), qPrintable(taste.Taste));
        for (const QString& name : taste.Taste.split(QStringLiteral(" oder ")))
            genannt << QKeySequence::fromString(name, QKeySequence::NativeText);
    }
    const QList<QKeySequence> erwartet {QKeySequence(Qt::CTRL | Qt::Key_Plus),
            QKeySequence(Qt::CTRL | Qt::Key_Equal), QKeySequence(Qt::CTRL | Qt::Key_Minus),
            QKeySequence(Qt::CTRL | Qt::Key_0)};
    QCOMPARE(genannt, erwartet);
}

QTEST_MAIN(TTextzoomTest)
#include "tst_uTextzoom.moc"
