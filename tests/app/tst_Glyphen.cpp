// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fensterhilfe.h"
#include "TImage.h"
#include "TSpeedButton.h"
#include "uGrafik.h"
#include "uLaufzoom.h"
#include "uMuenzarten.h"
#include <QTest>
#include <memory>
#include <vector>

// The coin buttons' glyphs and the coins in the slot and the tray as the window paints them, on a
// screen of one device pixel to the layout's pixel and, with Qt's scale, of 1.5 and of two, set
// at the start or, by the zoom keys' zoom, while the window shows.
class TGlyphenTest : public QObject, public TFensterpruefung
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void glyphenFolgenDerDichte_data();
    void glyphenFolgenDerDichte();
    void muenzenFolgenDerDichte_data();
    void muenzenFolgenDerDichte();

private:
    TSpeedButton& Knopf(const QString& Bildname) const;

    std::unique_ptr<TLaufzoom> Laufzoom;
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

// The counterfeit falls through the tray.
void TGlyphenTest::muenzenFolgenDerDichte_data()
{
    QTest::addColumn<QString>("bildname");
    QTest::addColumn<bool>("liegtInDerSchale");
    for (const TMuenzart& art : Muenzarten)
        QTest::newRow(art.Bildname) << QString::fromLatin1(art.Bildname) << art.Ablage.has_value();
}

// QUENDRIX_LAUFZOOM zooms the window once it shows, from 1 to that zoom.
void TGlyphenTest::init()
{
    Aufbauen();
    const double zoom = qEnvironmentVariable("QUENDRIX_LAUFZOOM").toDouble();
    if (zoom <= 0)
        return;
    Laufzoom = std::make_unique<TLaufzoom>(1.0, *Fenster);
    Laufzoom->SetZoom(zoom);
    QCOMPARE(Fenster->devicePixelRatioF(), zoom);
}

void TGlyphenTest::cleanup()
{
    if (Laufzoom)
        Laufzoom->SetZoom(1.0);
    Laufzoom.reset();
    Abbauen();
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

// A coin of each kind rolls into the slot and, handed back, into the tray. At ratio 1 each shows
// its picture as it is; on a denser screen its coin is drawn anew, not its picture with each
// pixel repeated, as large and without traces of the roll: about as many of the device's pixels
// differ from the background as in the picture enlarged. The slot is seen halfway through the
// roll on it, the tray once the coin lies.
void TGlyphenTest::muenzenFolgenDerDichte()
{
    QFETCH(QString, bildname);
    QFETCH(bool, liegtInDerSchale);
    struct TAnblick
    {
        QImage Gezeigt;
        QImage Eigen;
    };
    const auto anblick = [](TImage& Bild) {
        return TAnblick {
                Bild.grab().toImage().convertToFormat(QImage::Format_RGB32), Bild.Picture().copy()};
    };
    std::vector<TAnblick> rollen;
    Pause->BeimWarten = [&](std::int32_t) {
        if (Zeichenflaeche == &Fenster->EinwurfImg)
            rollen.push_back(anblick(Fenster->EinwurfImg));
    };
    Klicken(Knopf(bildname));
    Pause->BeimWarten = nullptr;
    QVERIFY(!rollen.empty());
    const auto pruefen = [this](const TAnblick& Anblick) {
        const QImage& gezeigt = Anblick.Gezeigt;
        const QImage& eigen = Anblick.Eigen;
        const qreal verhaeltnis = Fenster->devicePixelRatioF();
        QCOMPARE(gezeigt.size(), (QSizeF(eigen.size()) * verhaeltnis).toSize());
        if (verhaeltnis == 1.0) {
            QCOMPARE(gezeigt, eigen);
            return;
        }
        const QImage vergroessert
                = eigen.scaled(gezeigt.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
        QVERIFY(gezeigt != vergroessert);
        const QRgb hintergrund = eigen.pixel(eigen.width() - 1, eigen.height() - 1);
        const int erwartet = Muenzpunkte(vergroessert, hintergrund);
        QVERIFY(erwartet > 0);
        const double anteil = double(Muenzpunkte(gezeigt, hintergrund)) / erwartet;
        QVERIFY2(anteil > 0.9 && anteil < 1.1, qPrintable(QString::number(anteil)));
    };
    pruefen(rollen[rollen.size() / 2]);
    if (QTest::currentTestFailed() || !liegtInDerSchale)
        return;
    Klicken(Fenster->CancelSpBtn);
    pruefen(anblick(Fenster->AusgabeImg));
}

QUENDRIX_TEST_MAIN(TGlyphenTest)
#include "tst_Glyphen.moc"
