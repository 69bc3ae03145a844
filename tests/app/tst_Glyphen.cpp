// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fensterhilfe.h"
#include "TSpeedButton.h"
#include "uMuenzarten.h"
#include <QTest>

// The coin buttons' glyphs as the window paints them, on a screen of one device pixel to the
// layout's pixel and, with Qt's scale 2, of two.
class TGlyphenTest : public QObject, public TFensterpruefung
{
    Q_OBJECT

private slots:
    void init() { Aufbauen(); }
    void cleanup() { Abbauen(); }

    void glyphenFolgenDerDichte_data();
    void glyphenFolgenDerDichte();

private:
    TSpeedButton& Knopf(const QString& Bildname) const;
};

namespace {
// The pixels that are not the button's face: the coin's.
int Muenzpunkte(const QImage& Bild, QRgb Flaeche)
{
    int anzahl = 0;
    for (int y = 0; y < Bild.height(); ++y)
        for (int x = 0; x < Bild.width(); ++x)
            anzahl += Bild.pixel(x, y) != Flaeche ? 1 : 0;
    return anzahl;
}
} // namespace

void TGlyphenTest::glyphenFolgenDerDichte_data()
{
    QTest::addColumn<QString>("bildname");
    for (const TMuenzart& art : Muenzarten)
        QTest::newRow(art.Bildname) << QString::fromLatin1(art.Bildname);
}

TSpeedButton& TGlyphenTest::Knopf(const QString& Bildname) const
{
    for (const auto& knopf : Fenster->Muenzknoepfe)
        if (Bildname == QLatin1String(knopf.Art.Bildname))
            return knopf.Knopf;
    qFatal("no button shows %s", qPrintable(Bildname));
}

// Beside a button that has the 1x glyph alone, which a denser screen shows with each pixel
// repeated: at ratio 1 the coin button is the same to the pixel; at 2 its coin is drawn anew,
// as large, with four times the pixels of the 1x coin within the few at its rim.
void TGlyphenTest::glyphenFolgenDerDichte()
{
    QFETCH(QString, bildname);
    TSpeedButton& knopf = Knopf(bildname);
    TSpeedButton schlicht(knopf.parentWidget());
    schlicht.SetFlat(true);
    schlicht.resize(knopf.size());
    schlicht.SetGlyph(QImage(QStringLiteral(":/glyphen/%1.png").arg(bildname)));
    const QImage bild = knopf.grab().toImage();
    const QImage vergroessert = schlicht.grab().toImage();
    const qreal verhaeltnis = knopf.devicePixelRatioF();
    QCOMPARE(bild.size(), (QSizeF(knopf.size()) * verhaeltnis).toSize());
    if (verhaeltnis == 1.0) {
        QCOMPARE(bild, vergroessert);
        return;
    }
    QVERIFY(bild != vergroessert);
    const QRgb flaeche = knopf.palette().color(QPalette::Button).rgb();
    const double anteil = double(Muenzpunkte(bild, flaeche)) / Muenzpunkte(vergroessert, flaeche);
    QVERIFY2(anteil > 0.85 && anteil < 1.15, qPrintable(QString::number(anteil)));
}

QUENDRIX_TEST_MAIN(TGlyphenTest)
#include "tst_Glyphen.moc"
