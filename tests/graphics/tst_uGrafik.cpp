// SPDX-License-Identifier: GPL-3.0-or-later
#include "Exception.h"
#include "TBitmap.h"
#include "TColor.h"
#include "TImage.h"
#include "Testhilfe.h"
#include "uGrafik.h"
#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <limits>
#include <memory>

namespace {
// Checks figures that have four edges, the sheet and images they are painted on, and the bitmap
// that a picture figure carries. Painting goes through two shared globals: Zuordnen sets
// Zeichenflaeche to the image and AktuellesBlatt to the sheet, so a test binds a sheet before it
// expects pixels. TBlattAufBild does this binding and paints a known ground. The expected result
// is a function from pixel position to colour, and ersteAbweichung holds it against the real
// image. The picture files come from a temporary folder that initTestCase fills before the other
// tests run.
constexpr std::int32_t Groesste = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t Kleinste = std::numeric_limits<std::int32_t>::min();

// X1, Y1, X2, Y2.
using TKanten = QList<std::int32_t>;

// Opens the edges that have no getters.
class TOffenesRechteck : public TRechteck
{
public:
    // The list must hold four values, because the constructor reads the indexes 0 to 3 without
    // asking for the size.
    explicit TOffenesRechteck(const TKanten& kanten = {0, 0, 0, 0})
    {
        SetKoordinaten(kanten[0], kanten[1], kanten[2], kanten[3]);
    }
    TKanten Kanten() const { return {X1, Y1, X2, Y2}; }
};

// In a picture the fields X2 and Y2 take the width and height given to SetKoordinaten, not a right
// and a lower edge. After SetKoordinaten(10, 20, 60, 40) the tests expect {10, 20, 60, 40} and a
// bitmap of 60 x 40.
class TOffenesBild : public TBild
{
public:
    TKanten Kanten() const { return {X1, Y1, X2, Y2}; }
};

// QColor::rgb() sets alpha to opaque, as QImage::pixel() does for an RGB32 image, so both sides
// can be compared as whole numbers.
QRgb rgb(TColor farbe)
{
    return AlsQColor(farbe).rgb();
}

// The colour that each pixel of a picture should have.
using TFarbkarte = std::function<QRgb(QPoint)>;

// The first pixel that differs from the map, as text; empty if there is none.
QString ersteAbweichung(const QImage& bild, const TFarbkarte& erwartet)
{
    // The scan runs row by row over the pixels that exist. An image without pixels therefore gives
    // no difference, so a test that could meet one must compare the size as well.
    for (int y = 0; y < bild.height(); ++y) {
        for (int x = 0; x < bild.width(); ++x) {
            const QRgb ist = bild.pixel(x, y);
            const QRgb soll = erwartet(QPoint(x, y));
            // The comparison includes alpha, but the text shows just red, green and blue. Two
            // equal names in a report mean that the alpha values differ.
            if (ist != soll)
                return QStringLiteral("(%1, %2) ist %3, erwartet %4")
                        .arg(x)
                        .arg(y)
                        .arg(QColor(ist).name(), QColor(soll).name());
        }
    }
    return {};
}

// A rectangle over the columns l to r - 1 and the rows t to b - 1 on a ground of one colour.
TFarbkarte rechteckAuf(const TKanten& k, TColor rand, TColor innen, TColor grund)
{
    // The map is called after this function has returned, so edges and colours are captured by
    // copy. With k[0] == k[2] each column fails one of the two tests, and the whole picture is
    // ground.
    return [=](QPoint p) {
        if (p.x() < k[0] || p.x() >= k[2] || p.y() < k[1] || p.y() >= k[3])
            return rgb(grund);
        // For {2, 1, 8, 6} the border lies in columns 2 and 7 and rows 1 and 5, which leaves
        // columns 3 to 6 and rows 2 to 4 for the inside. A rectangle one or two pixels wide is all
        // border.
        const bool amRand
                = p.x() == k[0] || p.x() == k[2] - 1 || p.y() == k[1] || p.y() == k[3] - 1;
        return rgb(amRand ? rand : innen);
    };
}

TFarbkarte einfarbig(TColor farbe)
{
    return [=](QPoint) { return rgb(farbe); };
}

// The pixels of the test files: white and black first, so that a transparent colour would show.
QRgb muster(QPoint p)
{
    if (p == QPoint(0, 0))
        return qRgb(255, 255, 255);
    if (p == QPoint(1, 0))
        return qRgb(0, 0, 0);
    // Red grows with the column and green with the row, so a shifted or scaled picture shows up.
    // The values stay within 255 up to column 71 and row 43; beyond that qRgb cuts them to eight
    // bits and colours repeat. The largest picture compared is 60 x 40, reaching 217 and 235.
    return qRgb(40 + 3 * p.x(), 40 + 5 * p.y(), 200);
}

// A file's pattern of the given size with its top-left corner at ecke, on a ground of one colour.
TFarbkarte musterAuf(QPoint ecke, QSize groesse, TColor grund)
{
    // A corner outside the image needs no special case: with ecke (-1, -1) the image pixel (0, 0)
    // is compared with the pattern pixel (1, 1).
    return [=](QPoint p) {
        const QPoint imMuster = p - ecke;
        return QRect(QPoint(0, 0), groesse).contains(imMuster) ? muster(imMuster) : rgb(grund);
    };
}

QImage musterbild(int breite, int hoehe)
{
    // RGB32 carries no alpha, and the pixels of a new QImage are uninitialised, so the loops have
    // to set every one.
    QImage bild(breite, hoehe, QImage::Format_RGB32);
    for (int y = 0; y < hoehe; ++y)
        for (int x = 0; x < breite; ++x)
            bild.setPixel(x, y, muster(QPoint(x, y)));
    return bild;
}

// The two headers of a 24-bit BMP file without its pixel data.
QByteArray bmpKopf(qint32 breite, qint32 hoehe)
{
    QByteArray kopf;
    QDataStream strom(&kopf, QIODevice::WriteOnly);
    // BMP numbers are little-endian, while QDataStream writes big-endian by default.
    strom.setByteOrder(QDataStream::LittleEndian);
    // Row padding is not counted. For 5000 x 5000 none is due, as 5000 * 3 = 15000 is a multiple
    // of four, and the result of 75,000,000 fits into 32 bits.
    const quint32 daten = quint32(breite) * quint32(hoehe) * 3;
    // The file header takes 14 bytes and the one after it 40, hence 54 as the offset of the
    // pixels. The file size is stated as if the pixels followed.
    strom << quint8('B') << quint8('M') << quint32(54 + daten) << quint16(0) << quint16(0)
          << quint32(54);
    strom << quint32(40) << breite << hoehe << quint16(1) << quint16(24) << quint32(0) << daten
          << qint32(2835) << qint32(2835) << quint32(0) << quint32(0);
    return kopf;
}

bool schreiben(const QString& pfad, const QByteArray& inhalt)
{
    QFile datei(pfad);
    // The file is closed when datei goes out of scope, so a caller can load it straight after the
    // return. Empty content counts as success, since 0 bytes are written and 0 expected.
    return datei.open(QIODevice::WriteOnly) && datei.write(inhalt) == inhalt.size();
}

// A sheet bound to a fresh image and painted all over in one colour.
struct TBlattAufBild
{
    // Declared before the sheet and so destroyed after it: the sheet is still bound to a living
    // image when its destructor runs.
    TImage Bild;
    TZeichenblatt Blatt;

    TBlattAufBild(int breite, int hoehe, TColor grund)
    {
        // The size has to be set before Zuordnen, because the sheet takes its edges from the image
        // at that moment.
        Bild.resize(breite, hoehe);
        Blatt.Zuordnen(Bild);
        // Line and fill get the same colour, so that the sheet's border does not stand out from
        // the ground.
        Blatt.SetLinienfarbe(grund);
        Blatt.SetFuellfarbe(grund);
        Blatt.Zeichnen();
    }

    // Later painting changes this picture, so tests that need an earlier state keep a copy() of
    // it.
    const QImage& Pixel() { return Bild.Picture(); }
};
} // namespace

// Qt Test runs initTestCase first and then the private slots in the order of their declaration. A
// slot whose name ends in _data is not a test itself but supplies the rows for the slot of the
// same name without the ending, so the two must be renamed together.
class TGrafikTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void enthaeltSchliesstAlleVierKantenEin_data();
    void enthaeltSchliesstAlleVierKantenEin();
    void zentrierenBehaeltDieGroesse_data();
    void zentrierenBehaeltDieGroesse();
    void verschiebenBewegtAlleVierKanten();
    void breiteUndHoeheOhnePlusEins_data();
    void breiteUndHoeheOhnePlusEins();
    void ueberlaufWirftUndBehaeltZuvorGesetzteFelder_data();
    void ueberlaufWirftUndBehaeltZuvorGesetzteFelder();

    void zuordnenDecktDasGanzeBildAb_data();
    void zuordnenDecktDasGanzeBildAb();
    void rechteckMaltRandUndInnenOhneRechteUndUntereKante_data();
    void rechteckMaltRandUndInnenOhneRechteUndUntereKante();
    void einfacheFigurGibtNurIhreFarbenWeiter();
    void loeschenMaltInFuellfarbeDesBlatts();
    void ziehenVerschiebtRechteckAuchVonAussen_data();
    void ziehenVerschiebtRechteckAuchVonAussen();
    void zuordnenLenktZeichnenAufDasNeueBild();
    void zerstoertesBildNimmtNichtsMehrAn();
    void zerstoertesBlattLeertAktuellesBlatt();

    void neuesBildBekommtSeineGroesseAusSetKoordinaten();
    void bildEnthaeltPunkteMitRandLinksUndOben_data();
    void bildEnthaeltPunkteMitRandLinksUndOben();
    void bildLoeschenMaltSeineFlaecheInLoeschfarbe();
    void bildZeichnetDateiDeckendAnSeinerEcke_data();
    void bildZeichnetDateiDeckendAnSeinerEcke();
    void bildZiehtNurBeiTreffer_data();
    void bildZiehtNurBeiTreffer();
    void verschiebenNimmtBitmapUnveraendertMit();
    void ladeBildNachSetKoordinatenGibtDieGroesseDerDatei();

    void ladenMeldetUnbrauchbareDatei_data();
    void ladenMeldetUnbrauchbareDatei();
    void rueckstrichImNamenWirdZuSchraegstrich();
    void groesseAendernSchneidetOderErweitertOhneSkalieren_data();
    void groesseAendernSchneidetOderErweitertOhneSkalieren();
    void leeresBitmapNimmtBreiteUndHoeheAn_data();
    void leeresBitmapNimmtBreiteUndHoeheAn();

private:
    QString Klein() const { return Ordner.filePath(QStringLiteral("klein.bmp")); }
    // Loaded before SetKoordinaten, so that every pixel of the picture is known.
    void SechzigMalVierzigEinrichten(TBild& bild) const;

    // The folder and all files in it are removed when the test object is destroyed.
    QTemporaryDir Ordner;
};

void TGrafikTest::initTestCase()
{
    // If one of these checks fails, Qt Test runs none of the test functions, so the others can
    // rely on both files.
    QVERIFY(Ordner.isValid());
    QVERIFY(musterbild(3, 2).save(Klein(), "BMP"));
    QVERIFY(musterbild(60, 40).save(Ordner.filePath(QStringLiteral("gross.bmp")), "BMP"));
}

void TGrafikTest::SechzigMalVierzigEinrichten(TBild& bild) const
{
    bild.LadeBild(Ordner.filePath(QStringLiteral("gross.bmp")));
    // Width and height equal those of the file, so no pixel is cut or added. The picture then
    // covers columns 10 to 69 and rows 20 to 59.
    bild.SetKoordinaten(10, 20, 60, 40);
}

void TGrafikTest::enthaeltSchliesstAlleVierKantenEin_data()
{
    QTest::addColumn<TKanten>("kanten");
    QTest::addColumn<QPoint>("punkt");
    QTest::addColumn<bool>("enthalten");

    // Hit testing includes the edges 20 and 30, whereas painting stops one pixel before them. Each
    // outside point below misses by exactly one pixel on one side.
    const TKanten k = {10, 10, 20, 30};
    QTest::newRow("linke obere Ecke") << k << QPoint(10, 10) << true;
    QTest::newRow("rechte obere Ecke") << k << QPoint(20, 10) << true;
    QTest::newRow("linke untere Ecke") << k << QPoint(10, 30) << true;
    QTest::newRow("rechte untere Ecke") << k << QPoint(20, 30) << true;
    QTest::newRow("Mitte") << k << QPoint(15, 20) << true;
    QTest::newRow("links daneben") << k << QPoint(9, 10) << false;
    QTest::newRow("rechts daneben") << k << QPoint(21, 30) << false;
    QTest::newRow("oben daneben") << k << QPoint(15, 9) << false;
    QTest::newRow("unten daneben") << k << QPoint(15, 31) << false;
    QTest::newRow("negative Kanten, innen") << TKanten {-10, -10, -1, -1} << QPoint(-5, -5) << true;
    QTest::newRow("negative Kanten, Ursprung")
            << TKanten {-10, -10, -1, -1} << QPoint(0, 0) << false;

    // With X1 = 20 and X2 = 10 no x is both at least 20 and at most 10, so even the corners are
    // outside. The rows fail if the edges are ever sorted first.
    const TKanten verkehrt = {20, 0, 10, 5};
    QTest::newRow("verkehrt, Mitte") << verkehrt << QPoint(15, 2) << false;
    QTest::newRow("verkehrt, (X1, Y1)") << verkehrt << QPoint(20, 0) << false;
    QTest::newRow("verkehrt, (X2, Y2)") << verkehrt << QPoint(10, 5) << false;
    QTest::newRow("verkehrt, (X2, Y1)") << verkehrt << QPoint(10, 0) << false;
    QTest::newRow("verkehrt, (X1, Y2)") << verkehrt << QPoint(20, 5) << false;
}

void TGrafikTest::enthaeltSchliesstAlleVierKantenEin()
{
    QFETCH(TKanten, kanten);
    QFETCH(QPoint, punkt);
    QFETCH(bool, enthalten);

    TFigur figur;
    figur.SetKoordinaten(kanten[0], kanten[1], kanten[2], kanten[3]);
    QCOMPARE(figur.Enthaelt(punkt.x(), punkt.y()), enthalten);
}

void TGrafikTest::zentrierenBehaeltDieGroesse_data()
{
    QTest::addColumn<TKanten>("vorher");
    QTest::addColumn<QPoint>("punkt");
    QTest::addColumn<TKanten>("nachher");

    // Width 5 and height 7 are halved to 2 and 3, so the corner goes to (98, 97). The far edges
    // are the corner plus the full size, 103 and 104, which puts the odd pixel at the right and
    // bottom.
    QTest::newRow("ungerade Groesse, Rest rechts unten")
            << TKanten {0, 0, 5, 7} << QPoint(100, 100) << TKanten {98, 97, 103, 104};
    // The width is -5 and half of it -2, so X1 = 0 + 2 = 2 and X2 = 2 - 5 = -3. Rounding down
    // instead would give -3 as the half and 3 for X1.
    QTest::newRow("negative Breite, Division zur Null hin")
            << TKanten {10, 0, 5, 0} << QPoint(0, 0) << TKanten {2, 0, -3, 0};
    QTest::newRow("gerade Groesse")
            << TKanten {0, 0, 4, 6} << QPoint(10, 10) << TKanten {8, 7, 12, 13};
}

void TGrafikTest::zentrierenBehaeltDieGroesse()
{
    QFETCH(TKanten, vorher);
    QFETCH(QPoint, punkt);
    QFETCH(TKanten, nachher);

    TOffenesRechteck rechteck(vorher);
    rechteck.Zentrieren(punkt.x(), punkt.y());
    QCOMPARE(rechteck.Kanten(), nachher);
}

void TGrafikTest::verschiebenBewegtAlleVierKanten()
{
    TOffenesRechteck rechteck({1, 2, 3, 4});
    rechteck.Verschieben(3, -4);
    QCOMPARE(rechteck.Kanten(), TKanten({4, -2, 6, 0}));
    QCOMPARE(rechteck.GetX(), 4);
    QCOMPARE(rechteck.GetY(), -2);
}

void TGrafikTest::breiteUndHoeheOhnePlusEins_data()
{
    QTest::addColumn<TKanten>("kanten");
    QTest::addColumn<int>("breite");
    QTest::addColumn<int>("hoehe");

    // The width is X2 - X1, here 10, although Enthaelt accepts the eleven columns 10 to 20.
    // Swapped edges keep their sign: 10 - 20 = -10.
    QTest::newRow("(10, 10, 20, 30)") << TKanten {10, 10, 20, 30} << 10 << 20;
    QTest::newRow("verkehrt (20, 0, 10, 5)") << TKanten {20, 0, 10, 5} << -10 << 5;
}

void TGrafikTest::breiteUndHoeheOhnePlusEins()
{
    QFETCH(TKanten, kanten);
    QFETCH(int, breite);
    QFETCH(int, hoehe);

    TOffenesRechteck rechteck(kanten);
    QCOMPARE(rechteck.GetBreite(), breite);
    QCOMPARE(rechteck.GetHoehe(), hoehe);
}

// The rows fix the order X1, Y1, X2, Y2 in which the fields are written. An overflow throws at the
// field it hits; fields written before keep their new value and the rest the old one. Changing
// that order, or calculating everything first, breaks these rows.
void TGrafikTest::ueberlaufWirftUndBehaeltZuvorGesetzteFelder_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<TKanten>("vorher");
    QTest::addColumn<QPoint>("argument");
    QTest::addColumn<TKanten>("nachher");

    QTest::newRow("Verschieben, X1 laeuft unter") << "Verschieben" << TKanten {Kleinste, 0, 0, 0}
                                                  << QPoint(-1, 5) << TKanten {Kleinste, 0, 0, 0};
    QTest::newRow("Verschieben, X2 laeuft ueber nach X1 und Y1")
            << "Verschieben" << TKanten {0, 0, Groesste, 0} << QPoint(1, 1)
            << TKanten {1, 1, Groesste, 0};
    QTest::newRow("Verschieben, Y2 laeuft ueber nach drei Feldern")
            << "Verschieben" << TKanten {0, 0, 0, Groesste} << QPoint(1, 1)
            << TKanten {1, 1, 1, Groesste};
    // Groesste - (-1) is one too large. The size is calculated before the first field is written,
    // so all four edges stay as they were.
    QTest::newRow("Zentrieren, Breite laeuft ueber")
            << "Zentrieren" << TKanten {-1, 0, Groesste, 0} << QPoint(0, 0)
            << TKanten {-1, 0, Groesste, 0};
    // X1 = 5 - 0 is written first. Then Y1 = Kleinste - 10 / 2 underflows, so 5 is the one new
    // value.
    QTest::newRow("Zentrieren, Y1 laeuft unter nach X1")
            << "Zentrieren" << TKanten {0, 0, 0, 10} << QPoint(5, Kleinste)
            << TKanten {5, 0, 0, 10};
    // Half of the width 10 is 5, so X1 = Groesste - 5 still fits and Y1 stays 0. X2 = X1 + 10
    // passes the maximum by 5 and keeps its old value 10.
    QTest::newRow("Zentrieren, X2 laeuft ueber nach X1 und Y1")
            << "Zentrieren" << TKanten {0, 0, 10, 0} << QPoint(Groesste, 0)
            << TKanten {Groesste - 5, 0, 10, 0};
    QTest::newRow("GetBreite") << "GetBreite" << TKanten {-1, 0, Groesste, 0} << QPoint()
                               << TKanten {-1, 0, Groesste, 0};
    QTest::newRow("GetHoehe") << "GetHoehe" << TKanten {0, Kleinste, 0, 1} << QPoint()
                              << TKanten {0, Kleinste, 0, 1};
}

void TGrafikTest::ueberlaufWirftUndBehaeltZuvorGesetzteFelder()
{
    QFETCH(QString, operation);
    QFETCH(TKanten, vorher);
    QFETCH(QPoint, argument);
    QFETCH(TKanten, nachher);

    TOffenesRechteck rechteck(vorher);
    // Any name without a branch of its own ends up at GetHoehe, so a row with a new operation
    // needs a new branch too.
    if (operation == "Verschieben")
        QVERIFY_THROWS_EXCEPTION(EIntOverflow, rechteck.Verschieben(argument.x(), argument.y()));
    else if (operation == "Zentrieren")
        QVERIFY_THROWS_EXCEPTION(EIntOverflow, rechteck.Zentrieren(argument.x(), argument.y()));
    else if (operation == "GetBreite")
        QVERIFY_THROWS_EXCEPTION(EIntOverflow, rechteck.GetBreite());
    else
        QVERIFY_THROWS_EXCEPTION(EIntOverflow, rechteck.GetHoehe());
    // Checked for the getters as well: a failed query must leave the edges alone.
    QCOMPARE(rechteck.Kanten(), nachher);
}

void TGrafikTest::zuordnenDecktDasGanzeBildAb_data()
{
    QTest::addColumn<int>("breite");
    QTest::addColumn<int>("hoehe");

    QTest::newRow("20 x 10") << 20 << 10;
    QTest::newRow("Ausgabeschale 393 x 121") << 393 << 121;
}

void TGrafikTest::zuordnenDecktDasGanzeBildAb()
{
    QFETCH(int, breite);
    QFETCH(int, hoehe);

    TImage bild;
    bild.resize(breite, hoehe);
    TZeichenblatt blatt;
    // The colours are set before Zuordnen, to show that binding replaces the edges but not the
    // colours.
    blatt.SetLinienfarbe(clRed);
    blatt.SetFuellfarbe(clYellow);
    blatt.Zuordnen(bild);

    QVERIFY(bild.Stretch());
    QCOMPARE(Zeichenflaeche.data(), &bild);
    QCOMPARE(AktuellesBlatt, &blatt);
    QCOMPARE(blatt.GetX(), 0);
    QCOMPARE(blatt.GetY(), 0);
    QCOMPARE(blatt.GetBreite(), breite);
    QCOMPARE(blatt.GetHoehe(), hoehe);
    QCOMPARE(blatt.GetLinienfarbe(), clRed);
    QCOMPARE(blatt.GetFuellfarbe(), clYellow);
    // Has to come before Zeichnen, which gives the image its picture.
    QVERIFY2(!bild.HasPicture(), "Zuordnen malt nichts");

    blatt.Zeichnen();
    // The size is compared first, since ersteAbweichung would find nothing wrong with an empty
    // picture.
    QCOMPARE(bild.Picture().size(), QSize(breite, hoehe));
    QCOMPARE(ersteAbweichung(
                     bild.Picture(), rechteckAuf({0, 0, breite, hoehe}, clRed, clYellow, clBlack)),
            QString());
}

void TGrafikTest::rechteckMaltRandUndInnenOhneRechteUndUntereKante_data()
{
    QTest::addColumn<TKanten>("kanten");

    QTest::newRow("ganz im Bild") << TKanten {2, 1, 8, 6};
    // Columns 3 and 4 are the left and the right border, so no column is left for the fill colour.
    QTest::newRow("zwei Pixel breit, nur Rand") << TKanten {3, 2, 5, 8};
    QTest::newRow("ein Pixel breit, nur Rand") << TKanten {4, 0, 5, 10};
    QTest::newRow("ein Pixel hoch, nur Rand") << TKanten {1, 4, 12, 5};
    // The left and upper borders fall outside the image. Column 3 and row 4 still show the right
    // and lower border; clipping the edges to the image before painting would draw a false border
    // at its rim.
    QTest::newRow("ragt links oben hinaus") << TKanten {-3, -2, 4, 5};
    QTest::newRow("ragt rechts unten hinaus") << TKanten {15, 6, 25, 14};
    QTest::newRow("ohne Breite, malt nichts") << TKanten {5, 2, 5, 9};
}

void TGrafikTest::rechteckMaltRandUndInnenOhneRechteUndUntereKante()
{
    QFETCH(TKanten, kanten);

    TBlattAufBild blatt(20, 10, clNavy);
    TOffenesRechteck rechteck(kanten);
    rechteck.SetLinienfarbe(clRed);
    rechteck.SetFuellfarbe(clYellow);
    rechteck.Zeichnen();

    QCOMPARE(ersteAbweichung(blatt.Pixel(), rechteckAuf(kanten, clRed, clYellow, clNavy)),
            QString());
    // Also holds for the row without width: pen and brush take the figure's colours even when no
    // pixel is painted.
    QCOMPARE(blatt.Bild.Canvas().Pen.Color, clRed);
    QCOMPARE(blatt.Bild.Canvas().Brush.Color, clYellow);
}

void TGrafikTest::einfacheFigurGibtNurIhreFarbenWeiter()
{
    TBlattAufBild blatt(20, 10, clNavy);
    // The sheet's line colour stays clNavy, so the check after Loeschen shows that the pen, too,
    // gets the sheet's fill colour.
    blatt.Blatt.SetFuellfarbe(clLime);
    TFigur figur;
    figur.SetKoordinaten(2, 1, 8, 6);
    figur.SetLinienfarbe(clRed);
    figur.SetFuellfarbe(clYellow);
    const QImage vorher = blatt.Pixel().copy();

    figur.Zeichnen();
    QCOMPARE(blatt.Bild.Canvas().Pen.Color, clRed);
    QCOMPARE(blatt.Bild.Canvas().Brush.Color, clYellow);

    // Erasing hands the sheet's fill colour to the canvas, but the figure must have its own two
    // colours afterwards. A plain TFigur changes no pixel in either call.
    figur.Loeschen();
    QCOMPARE(blatt.Bild.Canvas().Pen.Color, clLime);
    QCOMPARE(blatt.Bild.Canvas().Brush.Color, clLime);
    QCOMPARE(figur.GetLinienfarbe(), clRed);
    QCOMPARE(figur.GetFuellfarbe(), clYellow);
    QCOMPARE(blatt.Pixel(), vorher);
}

void TGrafikTest::loeschenMaltInFuellfarbeDesBlatts()
{
    TBlattAufBild blatt(20, 10, clNavy);
    TOffenesRechteck rechteck({2, 1, 8, 6});
    rechteck.SetLinienfarbe(clRed);
    rechteck.SetFuellfarbe(clYellow);
    rechteck.Zeichnen();
    // The sheet's colours as they are now count, not those it was painted with.
    blatt.Blatt.SetLinienfarbe(clWhite);
    blatt.Blatt.SetFuellfarbe(clLime);

    rechteck.Loeschen();

    // Erasing fills the area, border included, with the sheet's present fill colour and does not
    // bring back what was there before, so lime remains on the navy ground.
    QCOMPARE(ersteAbweichung(blatt.Pixel(), rechteckAuf({2, 1, 8, 6}, clLime, clLime, clNavy)),
            QString());
    QCOMPARE(rechteck.GetLinienfarbe(), clRed);
    QCOMPARE(rechteck.GetFuellfarbe(), clYellow);
    QCOMPARE(blatt.Bild.Canvas().Pen.Color, clLime);
    QCOMPARE(blatt.Bild.Canvas().Brush.Color, clLime);
}

void TGrafikTest::ziehenVerschiebtRechteckAuchVonAussen_data()
{
    QTest::addColumn<TKanten>("vorher");
    QTest::addColumn<QPoint>("punkt");
    QTest::addColumn<TKanten>("nachher");

    QTest::newRow("gerade Groesse")
            << TKanten {2, 2, 6, 6} << QPoint(15, 5) << TKanten {13, 3, 17, 7};
    // The size 5 x 3 is halved to 2 and 1, so the corner goes to (13, 4) and the far edges to 18
    // and 7.
    QTest::newRow("ungerade Groesse")
            << TKanten {2, 2, 7, 5} << QPoint(15, 5) << TKanten {13, 4, 18, 7};
}

void TGrafikTest::ziehenVerschiebtRechteckAuchVonAussen()
{
    QFETCH(TKanten, vorher);
    QFETCH(QPoint, punkt);
    QFETCH(TKanten, nachher);

    TBlattAufBild blatt(20, 10, clNavy);
    TOffenesRechteck rechteck(vorher);
    rechteck.SetLinienfarbe(clRed);
    rechteck.SetFuellfarbe(clYellow);
    rechteck.Zeichnen();
    // Makes sure the point misses the rectangle: it is dragged all the same, unlike a picture,
    // which bildZiehtNurBeiTreffer moves just when it is hit.
    QVERIFY(!rechteck.Enthaelt(punkt.x(), punkt.y()));

    rechteck.Ziehen(punkt.x(), punkt.y());

    QCOMPARE(rechteck.Kanten(), nachher);
    // The old place must be ground again. That works because the sheet's fill colour is still the
    // clNavy it was painted with.
    QCOMPARE(ersteAbweichung(blatt.Pixel(), rechteckAuf(nachher, clRed, clYellow, clNavy)),
            QString());
}

void TGrafikTest::zuordnenLenktZeichnenAufDasNeueBild()
{
    TBlattAufBild blatt(20, 10, clNavy);
    TImage zweites;
    zweites.resize(20, 10);
    blatt.Blatt.Zuordnen(zweites);
    // The second image gets a ground of its own, so that painting or erasing on the wrong image
    // would show.
    blatt.Blatt.SetLinienfarbe(clLime);
    blatt.Blatt.SetFuellfarbe(clLime);
    blatt.Blatt.Zeichnen();

    TOffenesRechteck rechteck({2, 1, 8, 6});
    rechteck.SetLinienfarbe(clRed);
    rechteck.SetFuellfarbe(clYellow);
    rechteck.Zeichnen();
    QCOMPARE(ersteAbweichung(zweites.Picture(), rechteckAuf({2, 1, 8, 6}, clRed, clYellow, clLime)),
            QString());

    rechteck.Loeschen();
    QCOMPARE(ersteAbweichung(zweites.Picture(), einfarbig(clLime)), QString());
    QCOMPARE(ersteAbweichung(blatt.Pixel(), einfarbig(clNavy)), QString());
}

void TGrafikTest::zerstoertesBildNimmtNichtsMehrAn()
{
    TBlattAufBild blatt(20, 10, clNavy);
    const QImage vorher = blatt.Pixel().copy();
    auto weg = std::make_unique<TImage>();
    weg->resize(20, 10);
    blatt.Blatt.Zuordnen(*weg);
    weg.reset();
    // The sheet is still alive and current here; just the image is gone. Each call below must
    // notice that by Zeichenflaeche and do nothing.
    QVERIFY(Zeichenflaeche.isNull());

    TOffenesRechteck rechteck({2, 1, 8, 6});
    rechteck.Zeichnen();
    rechteck.Loeschen();
    rechteck.Ziehen(15, 5);
    blatt.Blatt.Zeichnen();
    TBild bild;
    bild.LadeBild(Klein());
    bild.Zeichnen();
    bild.Loeschen();
    bild.Ziehen(1, 1);

    // The first image was bound before the destroyed one and must not become the target again.
    QCOMPARE(blatt.Pixel(), vorher);
}

void TGrafikTest::zerstoertesBlattLeertAktuellesBlatt()
{
    TImage bild;
    bild.resize(20, 10);
    auto blatt = std::make_unique<TZeichenblatt>();
    {
        // Bound first and destroyed at the end of the block, when the other sheet is already
        // current. A dying sheet may clear AktuellesBlatt only if it is the current one itself.
        TZeichenblatt frueheres;
        frueheres.Zuordnen(bild);
        blatt->Zuordnen(bild);
    }
    QCOMPARE(AktuellesBlatt, blatt.get());

    blatt->SetLinienfarbe(clNavy);
    blatt->SetFuellfarbe(clNavy);
    blatt->Zeichnen();
    TOffenesRechteck rechteck({2, 1, 8, 6});
    rechteck.SetLinienfarbe(clRed);
    rechteck.SetFuellfarbe(clYellow);
    rechteck.Zeichnen();
    TBild kleines;
    kleines.LadeBild(Klein());
    // Columns 12 to 14 lie clear of the rectangle, which ends at column 7, so both figures are
    // fully visible in the copy.
    kleines.SetKoordinaten(12, 4, 3, 2);
    kleines.Zeichnen();
    const QImage vorher = bild.Picture().copy();

    blatt.reset();
    QCOMPARE(AktuellesBlatt, nullptr);
    // Without a sheet there is no fill colour to erase with, so both figures must leave the image
    // and their own colours as they are, although the image still exists.
    rechteck.Loeschen();
    kleines.Loeschen();

    QCOMPARE(bild.Picture(), vorher);
    QCOMPARE(rechteck.GetLinienfarbe(), clRed);
    QCOMPARE(rechteck.GetFuellfarbe(), clYellow);
}

void TGrafikTest::neuesBildBekommtSeineGroesseAusSetKoordinaten()
{
    TBlattAufBild blatt(80, 70, clNavy);
    const QImage vorher = blatt.Pixel().copy();
    TOffenesBild bild;
    QCOMPARE(bild.GetBitmap().Width(), 0);
    QCOMPARE(bild.GetBitmap().Height(), 0);

    bild.SetKoordinaten(10, 20, 60, 40);

    QCOMPARE(bild.Kanten(), TKanten({10, 20, 60, 40}));
    QCOMPARE(bild.GetBitmap().Width(), 60);
    QCOMPARE(bild.GetBitmap().Height(), 40);
    // SetKoordinaten gives the bitmap its size but paints nothing on the sheet.
    QCOMPARE(blatt.Pixel(), vorher);
}

void TGrafikTest::bildEnthaeltPunkteMitRandLinksUndOben_data()
{
    QTest::addColumn<QPoint>("punkt");
    QTest::addColumn<bool>("enthalten");

    // For the corner (10, 20) and the size 60 x 40, hits reach from 10 - 5 = 5 to 10 + 60 = 70
    // across and from 15 to 60 down. The picture itself ends at column 69 and row 59. The rows
    // marked false step over one of these limits at a time.
    QTest::newRow("5 Pixel links ueber der Ecke") << QPoint(5, 15) << true;
    QTest::newRow("eine Spalte und Zeile hinter dem Bild") << QPoint(70, 60) << true;
    QTest::newRow("innen") << QPoint(40, 40) << true;
    QTest::newRow("6 Pixel links") << QPoint(4, 15) << false;
    QTest::newRow("6 Pixel ueber") << QPoint(5, 14) << false;
    QTest::newRow("zwei Spalten hinter dem Bild") << QPoint(71, 60) << false;
    QTest::newRow("zwei Zeilen unter dem Bild") << QPoint(70, 61) << false;
}

void TGrafikTest::bildEnthaeltPunkteMitRandLinksUndOben()
{
    QFETCH(QPoint, punkt);
    QFETCH(bool, enthalten);

    TBild bild;
    SechzigMalVierzigEinrichten(bild);
    QCOMPARE(bild.Enthaelt(punkt.x(), punkt.y()), enthalten);
}

void TGrafikTest::bildLoeschenMaltSeineFlaecheInLoeschfarbe()
{
    TBlattAufBild blatt(80, 70, clNavy);
    TBild bild;
    SechzigMalVierzigEinrichten(bild);
    bild.SetLinienfarbe(clRed);
    bild.SetFuellfarbe(clYellow);
    bild.Zeichnen();
    blatt.Blatt.SetFuellfarbe(clLime);

    bild.Loeschen();

    // The erased area is the painted one, columns 10 to 69 and rows 20 to 59, without the margin
    // that hit testing adds.
    QCOMPARE(ersteAbweichung(blatt.Pixel(), rechteckAuf({10, 20, 70, 60}, clLime, clLime, clNavy)),
            QString());
    QCOMPARE(blatt.Bild.Canvas().CopyMode, TCopyMode::SRCCOPY);
    QCOMPARE(blatt.Bild.Canvas().Pen.Color, clLime);
    QCOMPARE(blatt.Bild.Canvas().Brush.Color, clLime);
    QCOMPARE(bild.GetLinienfarbe(), clRed);
    QCOMPARE(bild.GetFuellfarbe(), clYellow);
}

void TGrafikTest::bildZeichnetDateiDeckendAnSeinerEcke_data()
{
    QTest::addColumn<QPoint>("ecke");

    QTest::newRow("ganz im Bild") << QPoint(4, 3);
    // Just the pattern pixels (1, 1) and (2, 1) remain visible, at (0, 0) and (1, 0).
    QTest::newRow("ragt links oben hinaus") << QPoint(-1, -1);
    // Columns 18 and 19 of the last row show the white and the black pixel, the two that a
    // transparent colour would affect.
    QTest::newRow("ragt rechts unten hinaus") << QPoint(18, 9);
}

void TGrafikTest::bildZeichnetDateiDeckendAnSeinerEcke()
{
    QFETCH(QPoint, ecke);

    TBlattAufBild blatt(20, 10, clNavy);
    TBild bild;
    bild.LadeBild(Klein());
    bild.SetKoordinaten(ecke.x(), ecke.y(), 3, 2);
    TCanvas& leinwand = blatt.Bild.Canvas();
    leinwand.Pen.Color = clRed;
    leinwand.Brush.Color = clYellow;
    // Whatever mode the shared canvas was left in, a picture is drawn opaquely.
    leinwand.CopyMode = TCopyMode::WHITENESS;

    bild.Zeichnen();

    QCOMPARE(ersteAbweichung(blatt.Pixel(), musterAuf(ecke, QSize(3, 2), clNavy)), QString());
    // Drawing a picture leaves pen and brush alone, whereas a rectangle sets both. Only the copy
    // mode changes, and it stays at SRCCOPY afterwards.
    QCOMPARE(leinwand.Pen.Color, clRed);
    QCOMPARE(leinwand.Brush.Color, clYellow);
    QCOMPARE(leinwand.CopyMode, TCopyMode::SRCCOPY);
}

void TGrafikTest::bildZiehtNurBeiTreffer_data()
{
    QTest::addColumn<QPoint>("punkt");
    QTest::addColumn<QPoint>("ecke");

    QTest::newRow("links daneben") << QPoint(4, 15) << QPoint(10, 20);
    QTest::newRow("rechts daneben") << QPoint(71, 60) << QPoint(10, 20);
    QTest::newRow("unten daneben") << QPoint(70, 61) << QPoint(10, 20);
    // Centring puts the corner at 45 - 60 / 2 = 15 and 45 - 40 / 2 = 25.
    QTest::newRow("getroffen, zentriert") << QPoint(45, 45) << QPoint(15, 25);
}

void TGrafikTest::bildZiehtNurBeiTreffer()
{
    QFETCH(QPoint, punkt);
    QFETCH(QPoint, ecke);

    TBlattAufBild blatt(80, 70, clNavy);
    TOffenesBild bild;
    SechzigMalVierzigEinrichten(bild);
    bild.Zeichnen();

    bild.Ziehen(punkt.x(), punkt.y());

    QCOMPARE(bild.Kanten(), TKanten({ecke.x(), ecke.y(), 60, 40}));
    // Old and new place overlap in the row that hits, so the picture must be erased before it is
    // drawn again; the other way round would wipe part of the new one.
    QCOMPARE(ersteAbweichung(blatt.Pixel(), musterAuf(ecke, QSize(60, 40), clNavy)), QString());
}

void TGrafikTest::verschiebenNimmtBitmapUnveraendertMit()
{
    TBlattAufBild blatt(80, 70, clNavy);
    TOffenesBild bild;
    SechzigMalVierzigEinrichten(bild);

    bild.Verschieben(5, 5);
    // Verschieben adds to all four fields, so 60 and 40 become 65 and 45 though they hold a size.
    // The bitmap keeps 60 x 40, and that is the size drawn below.
    QCOMPARE(bild.Kanten(), TKanten({15, 25, 65, 45}));
    QCOMPARE(bild.GetBitmap().Width(), 60);
    QCOMPARE(bild.GetBitmap().Height(), 40);
    QCOMPARE(ersteAbweichung(blatt.Pixel(), einfarbig(clNavy)), QString());

    bild.Zeichnen();
    QCOMPARE(ersteAbweichung(blatt.Pixel(), musterAuf({15, 25}, QSize(60, 40), clNavy)), QString());
}

void TGrafikTest::ladeBildNachSetKoordinatenGibtDieGroesseDerDatei()
{
    TBlattAufBild blatt(20, 10, clNavy);
    TOffenesBild bild;
    bild.SetKoordinaten(4, 3, 60, 40);
    // Loading replaces the 60 x 40 bitmap by the file's 3 x 2 but leaves the four fields
    // untouched. Hit testing, drawing and erasing must follow the bitmap.
    bild.LadeBild(Klein());

    QCOMPARE(bild.GetBitmap().Width(), 3);
    QCOMPARE(bild.GetBitmap().Height(), 2);
    QCOMPARE(bild.Kanten(), TKanten({4, 3, 60, 40}));
    // The last hit is at 4 + 3 = 7 and 3 + 2 = 5. Going by the fields 60 and 40 instead, the two
    // points after it would be hits too.
    QVERIFY(bild.Enthaelt(7, 5));
    QVERIFY(!bild.Enthaelt(8, 5));
    QVERIFY(!bild.Enthaelt(7, 6));

    bild.Zeichnen();
    QCOMPARE(ersteAbweichung(blatt.Pixel(), musterAuf({4, 3}, QSize(3, 2), clNavy)), QString());
    blatt.Blatt.SetFuellfarbe(clLime);
    bild.Loeschen();
    QCOMPARE(ersteAbweichung(blatt.Pixel(), rechteckAuf({4, 3, 7, 5}, clLime, clLime, clNavy)),
            QString());
}

void TGrafikTest::ladenMeldetUnbrauchbareDatei_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("fehler");

    QByteArray png;
    {
        QBuffer puffer(&png);
        QVERIFY(puffer.open(QIODevice::WriteOnly));
        QVERIFY(musterbild(3, 2).save(&puffer, "PNG"));
    }
    QByteArray abgeschnitten;
    {
        QFile datei(Klein());
        QVERIFY(datei.open(QIODevice::ReadOnly));
        // A row of three 24-bit pixels has 9 bytes and 3 of padding. Cutting 5 bytes goes past the
        // padding into the pixels of the last row stored.
        abgeschnitten = datei.readAll().chopped(5);
    }
    QVERIFY(schreiben(Ordner.filePath("leer.bmp"), {}));
    QVERIFY(schreiben(Ordner.filePath("text.bmp"), "Das ist kein Bild, nur ein Satz."));
    QVERIFY(schreiben(Ordner.filePath("png.bmp"), png));
    QVERIFY(schreiben(Ordner.filePath("bild.png"), png));
    QVERIFY(schreiben(Ordner.filePath("riesig.bmp"), bmpKopf(5000, 5000)));
    QVERIFY(schreiben(Ordner.filePath("abgeschnitten.bmp"), abgeschnitten));
    // Found by the fuzzer: a header cut short, from which Qt's reader makes a picture of
    // 1536 x 14458 pixels stored top down.
    QVERIFY(schreiben(Ordner.filePath("kurzer_kopf.bmp"),
            QByteArray::fromHex("424d0000003c36000000280000003f000000000686c70100180000")));
    // Found by the fuzzer: sides whose product overflows 64 bits.
    QVERIFY(schreiben(Ordner.filePath("ueberlauf.bmp"),
            QByteArray::fromHex(
                    "424d60c006b6310000000000010018000000000080310000c40e0010c40e00000000")));
    QVERIFY(QDir(Ordner.path()).mkpath("ordner.bmp"));
    // One pixel over the limit and otherwise complete, so nothing but the limit can refuse it.
    QVERIFY(musterbild(TBitmap::GroessteSeite + 1, 1).save(Ordner.filePath("zu_breit.bmp"), "BMP"));

    QTest::newRow("fehlt") << "fehlt.bmp"
                           << "EFOpenError";
    QTest::newRow("Verzeichnis") << "ordner.bmp"
                                 << "EFOpenError";
    QTest::newRow("leer") << "leer.bmp"
                          << "EInvalidGraphic";
    QTest::newRow("Text") << "text.bmp"
                          << "EInvalidGraphic";
    // The same PNG bytes are tried under both endings, so neither the name nor a decoder that can
    // read them may let them through.
    QTest::newRow("PNG unter BMP-Namen") << "png.bmp"
                                         << "EInvalidGraphic";
    QTest::newRow("PNG") << "bild.png"
                         << "EInvalidGraphic";
    QTest::newRow("Kopf mit 5000 x 5000 ohne Daten") << "riesig.bmp"
                                                     << "EInvalidGraphic";
    QTest::newRow("eine Spalte zu breit, Daten vollstaendig") << "zu_breit.bmp"
                                                              << "EInvalidGraphic";
    QTest::newRow("Kopf abgeschnitten, Bild von oben nach unten") << "kurzer_kopf.bmp"
                                                                  << "EInvalidGraphic";
    QTest::newRow("Kopf mit Seiten jenseits jeder Grenze") << "ueberlauf.bmp"
                                                           << "EInvalidGraphic";
    QTest::newRow("Bilddaten abgeschnitten") << "abgeschnitten.bmp"
                                             << "EInvalidGraphic";
}

void TGrafikTest::ladenMeldetUnbrauchbareDatei()
{
    QFETCH(QString, name);
    QFETCH(QString, fehler);

    const QString pfad = Ordner.filePath(name);
    TBitmap bitmap;
    // Stays empty if nothing is thrown, and then the comparison with the expected name fails.
    QString art;
    QString meldung;
    try {
        bitmap.LoadFromFile(pfad);
    } catch (const EFOpenError& f) {
        art = "EFOpenError";
        meldung = f.Message();
    } catch (const EInvalidGraphic& f) {
        art = "EInvalidGraphic";
        meldung = f.Message();
    }
    QCOMPARE(art, fehler);
    // The message has to name the path just as it was passed in.
    QVERIFY2(meldung.contains(pfad), qPrintable(meldung));
}

void TGrafikTest::rueckstrichImNamenWirdZuSchraegstrich()
{
    QVERIFY(QDir(Ordner.path()).mkpath("Bilder"));
    QVERIFY(musterbild(3, 2).save(Ordner.filePath("Bilder/muster.bmp"), "BMP"));

    TBitmap bitmap;
    // Outside Windows a backslash is an ordinary character in a file name, so without the
    // conversion this file would not be found.
    QVERIFY_THROWS_NO_EXCEPTION(bitmap.LoadFromFile(Ordner.path() + "\\Bilder\\muster.bmp"));

    QCOMPARE(bitmap.Image().size(), QSize(3, 2));
    QCOMPARE(ersteAbweichung(bitmap.Image(), musterAuf({}, QSize(3, 2), clBlack)), QString());
}

void TGrafikTest::groesseAendernSchneidetOderErweitertOhneSkalieren_data()
{
    QTest::addColumn<int>("breite");
    QTest::addColumn<int>("hoehe");

    QTest::newRow("schmaler") << 2 << 2;
    QTest::newRow("breiter") << 5 << 2;
    QTest::newRow("niedriger") << 3 << 1;
    QTest::newRow("hoeher") << 3 << 4;
    QTest::newRow("breiter und niedriger") << 6 << 1;
    QTest::newRow("schmaler und hoeher") << 1 << 5;
}

void TGrafikTest::groesseAendernSchneidetOderErweitertOhneSkalieren()
{
    QFETCH(int, breite);
    QFETCH(int, hoehe);

    TBitmap bitmap;
    bitmap.LoadFromFile(Klein());
    bitmap.SetWidth(breite);
    bitmap.SetHeight(hoehe);

    QCOMPARE(bitmap.Width(), breite);
    QCOMPARE(bitmap.Height(), hoehe);
    // The part that old and new size share: 3 x 1 for a change to 6 x 1, and 1 x 2 for 1 x 5. Only
    // this part must keep its pixels; the colour of added ones is not checked.
    const QRect bleibt = QRect(0, 0, 3, 2).intersected(QRect(0, 0, breite, hoehe));
    QCOMPARE(ersteAbweichung(bitmap.Image().copy(bleibt), musterAuf({}, bleibt.size(), clBlack)),
            QString());
}

void TGrafikTest::leeresBitmapNimmtBreiteUndHoeheAn_data()
{
    QTest::addColumn<bool>("breiteZuerst");

    QTest::newRow("erst Breite, dann Hoehe") << true;
    QTest::newRow("erst Hoehe, dann Breite") << false;
}

void TGrafikTest::leeresBitmapNimmtBreiteUndHoeheAn()
{
    QFETCH(bool, breiteZuerst);

    TBitmap bitmap;
    // A QImage with one side of zero is null and reports 0 for both. The side that is set first
    // must therefore be remembered until the other arrives, in either order.
    if (breiteZuerst) {
        bitmap.SetWidth(60);
        bitmap.SetHeight(40);
    } else {
        bitmap.SetHeight(40);
        bitmap.SetWidth(60);
    }
    QCOMPARE(bitmap.Width(), 60);
    QCOMPARE(bitmap.Height(), 40);
}

// The include after this line is needed because a class with Q_OBJECT is defined in a .cpp file,
// so moc's output has to be compiled together with it.
QUENDRIX_TEST_MAIN(TGrafikTest)
#include "tst_uGrafik.moc"
