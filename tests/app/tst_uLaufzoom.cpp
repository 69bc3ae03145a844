// SPDX-License-Identifier: GPL-3.0-or-later
#include "Skalierung.h"
#include "uLaufzoom.h"
#include "uTextzoom.h"
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

// The zoom of all windows by its keys, on a window of the layout's size: the steps it takes, and
// the view's own text zoom first where its content holds the focus.
class TLaufzoomTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        SkalierungSetzen(1.0, [](QWidget&) {});
    }

    void tastenGehenDieStufen_data();
    void tastenGehenDieStufen();
    void textzoomGehtVorWoSeinInhaltDenFokusHat_data();
    void textzoomGehtVorWoSeinInhaltDenFokusHat();
};

namespace {
const QKeyCombination Groesser(Qt::ControlModifier, Qt::Key_Plus);
const QKeyCombination Gleich(Qt::ControlModifier, Qt::Key_Equal);
const QKeyCombination Kleiner(Qt::ControlModifier, Qt::Key_Minus);
const QKeyCombination Zurueck(Qt::ControlModifier, Qt::Key_0);

void Druecken(QWidget& Ziel, QKeyCombination Taste)
{
    QTest::keyClick(&Ziel, Taste.key(), Taste.keyboardModifiers());
}
} // namespace

void TLaufzoomTest::tastenGehenDieStufen_data()
{
    QTest::addColumn<double>("start");
    QTest::addColumn<QList<QKeyCombination>>("tasten");
    QTest::addColumn<bool>("malt");
    QTest::addColumn<double>("zoom");
    QTest::newRow("Ctrl++ from 1") << 1.0 << QList {Groesser} << true << 1.25;
    QTest::newRow("Ctrl+= from 2") << 2.0 << QList {Gleich} << true << 2.5;
    QTest::newRow("Ctrl++ from 1.3 to the next step") << 1.3 << QList {Groesser} << true << 1.5;
    QTest::newRow("Ctrl+- from 1.3 to the step below") << 1.3 << QList {Kleiner} << true << 1.25;
    QTest::newRow("Ctrl++ twice and Ctrl+0 back to the start's 1.3")
            << 1.3 << QList {Groesser, Groesser, Zurueck} << true << 1.3;
    QTest::newRow("Ctrl+- stops at 1") << 1.0 << QList {Kleiner} << true << 1.0;
    QTest::newRow("Ctrl++ stops at 3") << 2.5 << QList {Groesser, Groesser} << true << 3.0;
    QTest::newRow("a machine that paints no more, as it closes, keeps its zoom")
            << 1.0 << QList {Groesser} << false << 1.0;
}

// Each key takes the zoom a step along the steps, or back to the start's, and the window shows at
// that many device pixels to its own, its size in its own pixels kept. A window that paints no
// more stays as it is.
void TLaufzoomTest::tastenGehenDieStufen()
{
    QFETCH(double, start);
    QFETCH(QList<QKeyCombination>, tasten);
    QFETCH(bool, malt);
    QFETCH(double, zoom);
    QWidget fenster;
    fenster.resize(578, 470);
    fenster.setUpdatesEnabled(malt);
    TLaufzoom laufzoom(start, fenster);
    fenster.show();
    QVERIFY(QTest::qWaitForWindowActive(&fenster));
    // The window made anew is active again, as it was.
    for (const QKeyCombination taste : tasten) {
        Druecken(fenster, taste);
        QVERIFY(QTest::qWaitForWindowActive(&fenster));
    }
    QCOMPARE(laufzoom.Zoom(), zoom);
    // The ratio as Qt hands it to a widget, in sixty-five-thousandths.
    QVERIFY2(qAbs(fenster.devicePixelRatioF() - zoom) < 1e-4,
            qPrintable(QString::number(fenster.devicePixelRatioF())));
    QCOMPARE(fenster.size(), QSize(578, 470));
    QVERIFY(fenster.isVisible());
}

void TLaufzoomTest::textzoomGehtVorWoSeinInhaltDenFokusHat_data()
{
    QTest::addColumn<bool>("imInhalt");
    QTest::addColumn<double>("textfaktor");
    QTest::addColumn<double>("zoom");
    QTest::newRow("focus in the content, its text grows") << true << TTextzoom::Stufe << 1.0;
    QTest::newRow("focus elsewhere in the window, all windows zoom")
            << false << 1.0 << TLaufzoom::Stufen[1];
}

// In a window with a text zoom on its content, Ctrl++ grows the content's text alone while the
// content holds the focus, and zooms all windows elsewhere; never both.
void TLaufzoomTest::textzoomGehtVorWoSeinInhaltDenFokusHat()
{
    QFETCH(bool, imInhalt);
    QFETCH(double, textfaktor);
    QFETCH(double, zoom);
    QWidget front;
    TLaufzoom laufzoom(1.0, front);
    QWidget fenster;
    auto* spalte = new QVBoxLayout(&fenster);
    auto* inhalt = new QWidget;
    auto* feld = new QLineEdit(inhalt);
    auto* draussen = new QLineEdit;
    spalte->addWidget(inhalt);
    spalte->addWidget(draussen);
    const TTextzoom textzoom(*inhalt, fenster);
    laufzoom.Anmelden(fenster);
    fenster.show();
    QVERIFY(QTest::qWaitForWindowActive(&fenster));
    QWidget& fokus = imInhalt ? static_cast<QWidget&>(*feld) : *draussen;
    fokus.setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), &fokus);
    Druecken(fokus, Groesser);
    QCOMPARE(textzoom.Faktor(), textfaktor);
    QCOMPARE(laufzoom.Zoom(), zoom);
}

QTEST_MAIN(TLaufzoomTest)
#include "tst_uLaufzoom.moc"
