// SPDX-License-Identifier: GPL-3.0-or-later
#include "Exception.h"
#include "Muenzhilfe.h"
#include "TImage.h"
#include "Testhilfe.h"
#include "uEinEuro.h"
#include "uFalscherFuffziger.h"
#include "uFuenfer.h"
#include "uFuenfziger.h"
#include "uGrafik.h"
#include "uMuenze.h"
#include "uOhneVerzoegerung.h"
#include "uZehner.h"
#include "uZwanziger.h"
#include "uZweiEuro.h"
#include <QDir>
#include <QPainter>
#include <QTemporaryDir>
#include <memory>

namespace {
// Every kind class the coin belongs to, by is-a tests.
QStringList ArtenVon(const TObject* Muenze)
{
    QStringList arten;
    // The kinds are tested independently, so a coin class derived from another kind would give two
    // names and fail the comparison with a list of one.
    const std::pair<const char*, bool> tests[] = {
            {"TFuenfer", IstEin<TFuenfer>(Muenze)},
            {"TZehner", IstEin<TZehner>(Muenze)},
            {"TZwanziger", IstEin<TZwanziger>(Muenze)},
            {"TFuenfziger", IstEin<TFuenfziger>(Muenze)},
            {"TEinEuro", IstEin<TEinEuro>(Muenze)},
            {"TZweiEuro", IstEin<TZweiEuro>(Muenze)},
            {"TFalscherFuffziger", IstEin<TFalscherFuffziger>(Muenze)},
    };
    for (const auto& [name, ist] : tests)
        if (ist)
            arten << QString::fromLatin1(name);
    return arten;
}

QPoint Ort(TMuenze& Muenze)
{
    TBild& bild = Muenze.GetBild();
    return {bild.GetX(), bild.GetY()};
}

// Red tells the column and green the row, so a picture that is shifted, cropped or scaled no
// longer matches. Muster(7, 3, 10) has reds from 10 to 82 and greens 40, 60 and 80. Rows stay
// distinct up to a height of 10 without green passing 255. RGB32 survives saving as BMP and
// loading again unchanged.
QImage Muster(int Breite, int Hoehe, int Ton)
{
    QImage bild(Breite, Hoehe, QImage::Format_RGB32);
    for (int y = 0; y < Hoehe; ++y)
        for (int x = 0; x < Breite; ++x)
            bild.setPixel(x, y, qRgb((Ton + 12 * x) % 256, 40 + 20 * y, 200));
    return bild;
}

// Must stay the same colour as clNavy, with which TBlatt fills the sheet, or no comparison with
// Mit can succeed.
const QRgb Blattfarbe = qRgb(0, 0, 128);

// A sheet of the erase colour navy over an image of that size.
struct TBlatt
{
    explicit TBlatt(QSize Groesse)
    {
        Bild.resize(Groesse);
        Blatt.SetFuellfarbe(clNavy);
        Blatt.SetLinienfarbe(clNavy);
        Blatt.Zuordnen(Bild);
        // Painted only once the colours and the image are set, so the image starts out as the
        // plain navy that Mit assumes.
        Blatt.Zeichnen();
    }

    // The sheet with only this bitmap drawn on it at Ort.
    QImage Mit(const QImage& Bitmap, QPoint Ort) const
    {
        // QImage's comparison also looks at the format, so the expected picture must have the one
        // that Picture returns.
        QImage erwartet(Bild.size(), QImage::Format_RGB32);
        erwartet.fill(Blattfarbe);
        QPainter maler(&erwartet);
        maler.drawImage(Ort, Bitmap);
        return erwartet;
    }

    TImage Bild;
    TZeichenblatt Blatt;
};
} // namespace

// Qt Test runs each private slot as a test and fills its table from the slot of the same name with
// _data added. Three tests share the table of kinds in artenData, and each fetches only the
// columns it needs.
class tst_uMuenze : public QObject
{
    Q_OBJECT

private:
    static void artenData();

private slots:
    void artTraegtWertDurchmesserUndKlasse_data() { artenData(); }
    void artTraegtWertDurchmesserUndKlasse();
    void artLaedtBeimBauIhreBilddatei_data() { artenData(); }
    void artLaedtBeimBauIhreBilddatei();
    void fehlendeBilddateiWirftMitDateinamen_data() { artenData(); }
    void fehlendeBilddateiWirftMitDateinamen();
    void einfacheMuenzeIstWertlosOhneBild();
    void zweiMuenzenEinerArtHabenGetrennteBilder();
    void setKoordinatenNimmtVorzeichenloseWerte_data();
    void setKoordinatenNimmtVorzeichenloseWerte();
    void rollenSchiebtPixelweiseBisZumZiel();
    void rollenAmZielZeichnetNichts_data();
    void rollenAmZielZeichnetNichts();
};

// The diameters are all multiples of 0.25, which a double holds exactly, so they can be compared
// with == without a tolerance.
void tst_uMuenze::artenData()
{
    QTest::addColumn<QString>("art");
    QTest::addColumn<int>("wert");
    QTest::addColumn<double>("durchmesser");
    QTest::addColumn<QString>("datei");

    QTest::newRow("5 cents") << "TFuenfer" << 5 << 21.25 << "5-cent.bmp";
    QTest::newRow("10 cents") << "TZehner" << 10 << 19.75 << "10-cent.bmp";
    QTest::newRow("20 cents") << "TZwanziger" << 20 << 22.25 << "20-cent.bmp";
    QTest::newRow("50 cents") << "TFuenfziger" << 50 << 24.25 << "50-cent.bmp";
    QTest::newRow("1 euro") << "TEinEuro" << 100 << 23.25 << "1-eu.bmp";
    QTest::newRow("2 euros") << "TZweiEuro" << 200 << 25.75 << "2-eu.bmp";
    // Shares its value of 50 with the genuine coin; the diameter, 24.0 against 24.25, and the
    // picture file set it apart.
    QTest::newRow("counterfeit 50 cents")
            << "TFalscherFuffziger" << 50 << 24.0 << "50-cent-falsch.bmp";
}

void tst_uMuenze::artTraegtWertDurchmesserUndKlasse()
{
    QFETCH(QString, art);
    QFETCH(int, wert);
    QFETCH(double, durchmesser);

    const auto muenze = Muenzfabriken().at(art)();
    QCOMPARE(muenze->GetWert(), wert);
    // The check compares diameters exactly, so they must be exact here too.
    QVERIFY(muenze->GetDurchmesser() == durchmesser);
    QVERIFY(IstEin<TMuenze>(muenze));
    QCOMPARE(ArtenVon(muenze.get()), QStringList {art});
    QCOMPARE(Ort(*muenze), QPoint(0, 0));
}

void tst_uMuenze::artLaedtBeimBauIhreBilddatei()
{
    QFETCH(QString, art);
    QFETCH(QString, datei);

    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    QVERIFY(QDir(ordner.path()).mkdir(QStringLiteral("Bilder")));
    const QString pfad = ordner.filePath(QStringLiteral("Bilder/") + datei);
    // Declared after ordner and so destroyed before it: the old working directory is back when the
    // temporary folder is removed.
    const TArbeitsverzeichnis arbeitsverzeichnis(ordner.path());

    const QImage erstes = Muster(7, 3, 10);
    QVERIFY(erstes.save(pfad, "BMP"));
    const auto alt = Muenzfabriken().at(art)();
    // Differs from the first pattern in size and tone and overwrites the same file. The older coin
    // must keep 7 by 3 pixels while the new one gets 4 by 5, which shows that the file is read at
    // each construction and neither cached nor read again later.
    const QImage zweites = Muster(4, 5, 90);
    QVERIFY(zweites.save(pfad, "BMP"));
    const auto neu = Muenzfabriken().at(art)();

    QCOMPARE(alt->GetBild().GetBitmap().Image(), erstes);
    QCOMPARE(neu->GetBild().GetBitmap().Image(), zweites);
}

void tst_uMuenze::fehlendeBilddateiWirftMitDateinamen()
{
    QFETCH(QString, art);
    QFETCH(QString, datei);

    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    // The folder is left empty, without even Bilder, so opening the picture fails for every kind.
    const TArbeitsverzeichnis arbeitsverzeichnis(ordner.path());
    try {
        Muenzfabriken().at(art)();
        // Reached only if no exception came; an exception of another type is not caught here and
        // also fails the test.
        QFAIL("a coin was made without its picture file");
    } catch (const EFOpenError& fehler) {
        QVERIFY2(fehler.Message().contains(QStringLiteral("Bilder/") + datei),
                qPrintable(fehler.Message()));
    }
}

void tst_uMuenze::einfacheMuenzeIstWertlosOhneBild()
{
    // The base class itself, which belongs to no kind, so ArtenVon must give an empty list.
    TMuenze muenze;
    QCOMPARE(muenze.GetWert(), 0);
    QVERIFY(muenze.GetDurchmesser() == 0.0);
    QVERIFY(muenze.GetBild().GetBitmap().Image().isNull());
    QCOMPARE(ArtenVon(&muenze), QStringList());
}

void tst_uMuenze::zweiMuenzenEinerArtHabenGetrennteBilder()
{
    TZehner erste;
    TZehner zweite;
    // Read from the working directory, so this test must start where the Bilder folder lies.
    const QImage datei = QImage(QStringLiteral("Bilder/10-cent.bmp"), "BMP");
    QVERIFY(!datei.isNull());

    // Changes the first coin only; with a shared bitmap the second would take on 30 by 20 as well.
    erste.SetKoordinaten(5, 6, 30, 20);

    QCOMPARE(erste.GetBild().GetBitmap().Image().size(), QSize(30, 20));
    QCOMPARE(zweite.GetBild().GetBitmap().Image().size(), datei.size());
    QCOMPARE(Ort(zweite), QPoint(0, 0));
}

void tst_uMuenze::setKoordinatenNimmtVorzeichenloseWerte_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("breite");
    QTest::addColumn<int>("hoehe");

    // As a signed 16-bit number 65535 would be -1. The columns are int, so the expected value
    // keeps its full range and is narrowed only in the call.
    QTest::newRow("x and y 65535 stay positive") << 65535 << 65535 << 60 << 60;
    QTest::newRow("tray size of a 2-euro coin") << 0 << 48 << 75 << 123;
}

void tst_uMuenze::setKoordinatenNimmtVorzeichenloseWerte()
{
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(int, breite);
    QFETCH(int, hoehe);

    TZehner muenze;
    muenze.SetKoordinaten(
            std::uint16_t(x), std::uint16_t(y), std::uint16_t(breite), std::uint16_t(hoehe));

    QCOMPARE(Ort(muenze), QPoint(x, y));
    QCOMPARE(muenze.GetBild().GetBitmap().Image().size(), QSize(breite, hoehe));
}

void tst_uMuenze::rollenSchiebtPixelweiseBisZumZiel()
{
    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    const QImage muster = Muster(20, 10, 0);
    QVERIFY(muster.save(ordner.filePath(QStringLiteral("muster.bmp")), "BMP"));
    TMuenze muenze;
    muenze.LadeBild(ordner.filePath(QStringLiteral("muster.bmp")));
    // Puts the coin at y 11, away from the 0 that Rollen is given below, so that a change of y
    // during the roll would be noticed.
    muenze.Verschieben(0, 11);

    // The coin is never handed a sheet, yet its drawing is expected on this one, so the sheet must
    // exist before Zeichnen.
    TBlatt blatt({200, 100});
    // Drawn at its start, so that the first step has something to erase.
    muenze.Zeichnen();
    TOhneVerzoegerung verzoegerung;
    QList<int> falschGezeigt;
    // Runs at each wait, when a step should be complete. The count includes the present wait: at
    // the first the coin must stand at x 1, at the last at x 80. The picture must show it there
    // and nowhere else, so the old place has been erased. Failing steps are collected because a
    // QCOMPARE in here would leave only the lambda, not the test.
    verzoegerung.BeimWarten = [&](std::int32_t) {
        const QPoint ort = Ort(muenze);
        if (ort != QPoint(int(verzoegerung.Wartezeiten.size()), 11)
                || blatt.Bild.Picture() != blatt.Mit(muster, ort))
            falschGezeigt << int(verzoegerung.Wartezeiten.size());
    };

    muenze.Rollen(80, 0);

    // From x 0 to 80 in steps of one pixel makes 80 waits, each of Rolltakt.
    QCOMPARE(verzoegerung.Wartezeiten, std::vector<std::int32_t>(80, Rolltakt));
    QCOMPARE(falschGezeigt, QList<int>());
    QCOMPARE(Ort(muenze), QPoint(80, 11));
    QCOMPARE(blatt.Bild.Picture(), blatt.Mit(muster, {80, 11}));
}

void tst_uMuenze::rollenAmZielZeichnetNichts_data()
{
    QTest::addColumn<QPoint>("start");

    QTest::newRow("at the target") << QPoint(80, 0);
    // A coin at 95 must not roll back to 80, and its y of 3 must not start a roll towards 0
    // either.
    QTest::newRow("beyond the target") << QPoint(95, 3);
}

void tst_uMuenze::rollenAmZielZeichnetNichts()
{
    QFETCH(QPoint, start);

    TMuenze muenze;
    muenze.SetKoordinaten(std::uint16_t(start.x()), std::uint16_t(start.y()), 20, 10);
    TBlatt blatt({200, 100});
    muenze.Zeichnen();
    // Taken after the coin is drawn, so the later comparison covers Rollen alone.
    const QImage vorher = blatt.Bild.Picture();
    TOhneVerzoegerung verzoegerung;

    muenze.Rollen(80, 0);

    QCOMPARE(Ort(muenze), start);
    QVERIFY(verzoegerung.Wartezeiten.empty());
    QCOMPARE(blatt.Bild.Picture(), vorher);
}

// The moc file is included at the end because the class with Q_OBJECT is defined in this source
// file and must be known before it.
QUENDRIX_TEST_MAIN(tst_uMuenze)
#include "tst_uMuenze.moc"
