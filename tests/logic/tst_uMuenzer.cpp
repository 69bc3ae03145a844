// SPDX-License-Identifier: GPL-3.0-or-later
#include "Exception.h"
#include "Klangaufzeichnung.h"
#include "Muenzhilfe.h"
#include "TImage.h"
#include "Testhilfe.h"
#include "uEinEuro.h"
#include "uFalscherFuffziger.h"
#include "uFuenfer.h"
#include "uFuenfziger.h"
#include "uGrafik.h"
#include "uMuenzarten.h"
#include "uMuenzer.h"
#include "uOhneVerzoegerung.h"
#include "uZehner.h"
#include "uZwanziger.h"
#include "uZweiEuro.h"
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <algorithm>
#include <limits>
#include <map>
#include <memory>
#include <vector>

namespace {
// Worth 2 euros and exactly as large, but of no good kind.
class TZweiEuroAttrappe : public TMuenze
{
public:
    // Value and diameter are the same as in the 2-euro rows, and only the class differs. A check
    // that went by size and value alone would therefore take this coin.
    TZweiEuroAttrappe()
        : TMuenze(200, 25.75, QStringLiteral(".\\Bilder\\2-eu.bmp"))
    {
    }
};

// The seven kinds, the plain coin and the stand-in, by class name.
const std::map<QString, TMuenzfabrik> Arten = [] {
    // The map is built before main, but the two lambdas added here make no coin until a test calls
    // them. emplace leaves an entry that already has the same name as it is.
    std::map<QString, TMuenzfabrik> arten = Muenzfabriken();
    arten.emplace(QStringLiteral("TMuenze"), [] { return std::make_shared<TMuenze>(); });
    arten.emplace(QStringLiteral("TZweiEuroAttrappe"),
            [] { return std::make_shared<TZweiEuroAttrappe>(); });
    return arten;
}();

// Makes a new coin for each name, so a name given twice yields two distinct objects. A name
// missing from Arten makes at() throw std::out_of_range.
TMuenzen Neu(const QStringList& Namen)
{
    TMuenzen muenzen;
    for (const QString& name : Namen)
        muenzen.push_back(Arten.at(name)());
    return muenzen;
}

// Turns the class of a coin into a name that a test can compare with its expected row. A coin that
// is none of the six change kinds comes out as "?", which matches no expected name.
QString ArtVon(const TObject* Muenze)
{
    if (IstEin<TZweiEuro>(Muenze))
        return QStringLiteral("TZweiEuro");
    if (IstEin<TEinEuro>(Muenze))
        return QStringLiteral("TEinEuro");
    if (IstEin<TFuenfziger>(Muenze))
        return QStringLiteral("TFuenfziger");
    if (IstEin<TZwanziger>(Muenze))
        return QStringLiteral("TZwanziger");
    if (IstEin<TZehner>(Muenze))
        return QStringLiteral("TZehner");
    if (IstEin<TFuenfer>(Muenze))
        return QStringLiteral("TFuenfer");
    return QStringLiteral("?");
}

// The prototypes of the six kinds in which change is paid, the 5-cent coin's first.
TMuenzen Vorbilder()
{
    // The order matters: the first test compares it with a fixed list from 5 cents up to 2 euros.
    return {Vorbild(Muenzart<TFuenfer>()), Vorbild(Muenzart<TZehner>()),
            Vorbild(Muenzart<TZwanziger>()), Vorbild(Muenzart<TFuenfziger>()),
            Vorbild(Muenzart<TEinEuro>()), Vorbild(Muenzart<TZweiEuro>())};
}

QStringList ArtenIn(TListe& Liste)
{
    QStringList arten;
    for (const auto& muenze : Inhalt(Liste))
        arten << ArtVon(muenze.get());
    return arten;
}

// Appends straight to the list and so bypasses Annehmen and its tone. Tests use it when the sounds
// of throwing coins in must not show up in the recording.
void Fuellen(TListe& Liste, const TMuenzen& Muenzen)
{
    for (const auto& muenze : Muenzen)
        Liste.Anhaengen(muenze);
}

// Where the coin's picture lies and how large it is.
QRect Lage(TMuenze& Muenze)
{
    // The size comes from the bitmap, not from the coin's diameter, so the rectangle covers the
    // pixels that drawing the coin can touch. It may reach beyond the tray.
    TBild& bild = Muenze.GetBild();
    return {QPoint(bild.GetX(), bild.GetY()), bild.GetBitmap().Image().size()};
}

QList<QRect> Lagen(const TMuenzen& Muenzen)
{
    QList<QRect> lagen;
    for (const auto& muenze : Muenzen)
        lagen << Lage(*muenze);
    return lagen;
}

QStringList Klaenge(const TKlangaufzeichnung& Aufzeichnung)
{
    // A tone becomes text with its frequency and duration, such as "Ton 800/100", and the default
    // sound becomes a fixed word. The order of the recording is kept, so comparing the lists
    // checks the sequence as well.
    QStringList klaenge;
    for (const TKlang& klang : Aufzeichnung.Klaenge)
        klaenge << (klang.Art == TKlangart::Standardklang
                        ? QStringLiteral("Standardklang")
                        : QStringLiteral("Ton %1/%2").arg(klang.Frequenz).arg(klang.Dauer));
    return klaenge;
}

QList<int> Wartezeiten(const TOhneVerzoegerung& Verzoegerung)
{
    return QList<int>(Verzoegerung.Wartezeiten.begin(), Verzoegerung.Wartezeiten.end());
}

QStringList Standardklaenge(int Anzahl)
{
    return QStringList(Anzahl, QStringLiteral("Standardklang"));
}

// Must be the colour that clCream paints, because Leer() is compared with the tray's picture pixel
// by pixel.
const QRgb Schalenfarbe = qRgb(0xFF, 0xFB, 0xF0);

// The tray as the sale leaves it before change is laid out: its image bound to the sheet and
// painted cream, no delay, sounds recorded.
struct TSchale
{
    TSchale()
    {
        // The image gets its size before the sheet is bound to it and painted. Fill and line are
        // both cream, so the border does not stand out from the area and the whole picture equals
        // Leer().
        Bild.resize(393, 121);
        Blatt.SetFuellfarbe(clCream);
        Blatt.SetLinienfarbe(clCream);
        Blatt.Zuordnen(Bild);
        Blatt.Zeichnen();
    }

    QImage Leer() const
    {
        // Comparing two QImages also compares their formats, so this has to be the format in which
        // the tray's picture is kept.
        QImage leer(Bild.size(), QImage::Format_RGB32);
        leer.fill(Schalenfarbe);
        return leer;
    }

    // The empty tray with only this coin drawn at its place.
    QImage Mit(TMuenze& Muenze) const
    {
        QImage bild = Leer();
        QPainter maler(&bild);
        maler.drawImage(Lage(Muenze).topLeft(), Muenze.GetBild().GetBitmap().Image());
        return bild;
    }

    // Whether the visible part of the coin's area shows its bitmap.
    bool Zeigt(TMuenze& Muenze)
    {
        // A coin may hang over the edge, so only the part inside the tray is compared. With x =
        // 365 and a tray 393 wide, 28 columns are visible, and shifting by the coin's corner turns
        // them into columns 0 to 27 of its bitmap. A coin wholly outside must be caught first,
        // because copy() with a null rectangle returns the entire image.
        const QRect lage = Lage(Muenze);
        const QRect sichtbar = lage & Bild.Picture().rect();
        return !sichtbar.isEmpty()
                && Bild.Picture().copy(sichtbar)
                == Muenze.GetBild().GetBitmap().Image().copy(sichtbar.translated(-lage.topLeft()));
    }

    // Members are built from top to bottom and destroyed in reverse. The image thus outlives the
    // sheet bound to it, and the delay and sound recorders exist before Muenzer and are still
    // there when it goes.
    TImage Bild;
    TZeichenblatt Blatt;
    TOhneVerzoegerung Verzoegerung;
    TKlangaufzeichnung Klang;
    TMuenzer Muenzer;
};
} // namespace

class tst_uMuenzer : public QObject
{
    Q_OBJECT

private slots:
    void neuerMuenzerHatLeereListenUndVorbilder();
    // Qt Test calls a slot ending in _data first and then runs the slot of the same name once for
    // each row it added. Renaming one of the two means renaming the other.
    void pruefenNimmtNurGuteArtenMitNennmass_data();
    void pruefenNimmtNurGuteArtenMitNennmass();
    void summeAddiertDieWerteDerEingabe_data();
    void summeAddiertDieWerteDerEingabe();
    void summeUeber65535WirftBereichsfehler_data();
    void summeUeber65535WirftBereichsfehler();
    void annehmenToentUndHaengtAn();
    void annehmenToentAuchBeiVollerEingabe();
    void rueckgeldIstNurDerUeberschuss_data();
    void rueckgeldIstNurDerUeberschuss();
    void rueckgeldDerKleinstenZahlLaeuftUeber();
    void wechselnGibtGroessteMuenzenZuerst_data();
    void wechselnGibtGroessteMuenzenZuerst();
    void wechselnMachtBeiJedemAufrufNeueMuenzen();
    void wechselnBehaeltBeiFehlendemBildDieSchonGemachten();
    void eingabeLeerenLaesstAusgabeStehen();
    void leerenLeertBeideListen();

    // From here on the tests look at the tray, so they work on a TSchale instead of a bare
    // TMuenzer.
    void auslegenOhneAusgabeZeichnetUndToentNichts();
    void auslegenLegtWechselgeldNebeneinander();
    void auslegenReihtZweiEuroStueckeAn();
    void auslegenLaesstMuenzeOhneSchalenplatzWoSieIst();
    void abbrechenOhneEingabeLegtAusgabeAus();
    void abbrechenGibtDieEingeworfenenMuenzenZurueck();
    void abbrechenHaengtAnDieFruehereAusgabeAn();
    void zurueckweisenLaesstMuenzeDurchDieSchaleFallen_data();
    void zurueckweisenLaesstMuenzeDurchDieSchaleFallen();
    void ausgabeLeerenOhneAusgabeLeertDennochEingabe();
    void ausgabeLeerenLoeschtDieMuenzenUndGibtSieFrei();
    void auslegenHaeltAnWennAusgabeImWartenGeleertWird_data();
    void auslegenHaeltAnWennAusgabeImWartenGeleertWird();
    void auslegenZeichnetNachNeuaufbauImWartenNichtWeiter();
};

void tst_uMuenzer::neuerMuenzerHatLeereListenUndVorbilder()
{
    TMuenzer muenzer;
    QVERIFY(muenzer.Eingabe.IstLeer());
    QVERIFY(muenzer.Ausgabe.IstLeer());
    QCOMPARE(muenzer.GetRestbetrag(), 0);

    QStringList vorbilder;
    for (const auto& vorbild : Vorbilder())
        vorbilder << ArtVon(vorbild.get());
    const QStringList erwartet = {QStringLiteral("TFuenfer"), QStringLiteral("TZehner"),
            QStringLiteral("TZwanziger"), QStringLiteral("TFuenfziger"), QStringLiteral("TEinEuro"),
            QStringLiteral("TZweiEuro")};
    QCOMPARE(vorbilder, erwartet);
    // The counterfeit has no prototype, which sets it apart from the six kinds used for change.
    QVERIFY(!Vorbild(Muenzart<TFalscherFuffziger>()));
}

void tst_uMuenzer::pruefenNimmtNurGuteArtenMitNennmass_data()
{
    QTest::addColumn<QString>("art");
    QTest::addColumn<bool>("gut");

    QTest::newRow("5 cents") << "TFuenfer" << true;
    QTest::newRow("10 cents") << "TZehner" << true;
    QTest::newRow("20 cents") << "TZwanziger" << true;
    QTest::newRow("50 cents") << "TFuenfziger" << true;
    QTest::newRow("1 euro") << "TEinEuro" << true;
    QTest::newRow("2 euros") << "TZweiEuro" << true;
    // The counterfeit is worth 50 cents like the real coin, as the sum test below shows, so its
    // value cannot be what gives it away.
    QTest::newRow("counterfeit 50 cents, 24.0 mm") << "TFalscherFuffziger" << false;
    QTest::newRow("plain coin, 0 mm") << "TMuenze" << false;
    QTest::newRow("2-euro size and value, no good kind") << "TZweiEuroAttrappe" << false;
}

void tst_uMuenzer::pruefenNimmtNurGuteArtenMitNennmass()
{
    QFETCH(QString, art);
    QFETCH(bool, gut);

    // The machine is const here, so the test compiles only while Pruefen is a const method. The
    // coin is a temporary that lives until the comparison is done.
    const TMuenzer muenzer;
    QCOMPARE(muenzer.Pruefen(*Arten.at(art)()), gut);
}

void tst_uMuenzer::summeAddiertDieWerteDerEingabe_data()
{
    QTest::addColumn<QStringList>("arten");
    QTest::addColumn<int>("summe");

    QTest::newRow("empty") << QStringList() << 0;
    QTest::newRow("2 euros + 50 cents + 5 cents")
            << QStringList {"TZweiEuro", "TFuenfziger", "TFuenfer"} << 255;
    // Summe does not ask whether a coin is good: 50 for the counterfeit plus 10 gives 60.
    QTest::newRow("a counterfeit counts its value")
            << QStringList {"TFalscherFuffziger", "TZehner"} << 60;
    // The largest sum that still passes: 327 x 200 = 65400, and 100 + 20 + 10 + 5 = 135 bring it
    // to 65535.
    QTest::newRow("exactly 65535 cents") << QStringList(327, QStringLiteral("TZweiEuro"))
                    + QStringList {"TEinEuro", "TZwanziger", "TZehner", "TFuenfer"}
                                         << 65535;
}

void tst_uMuenzer::summeAddiertDieWerteDerEingabe()
{
    QFETCH(QStringList, arten);
    QFETCH(int, summe);

    TMuenzer muenzer;
    // One coin per kind, appended as often as the row names it: the list holds references.
    std::map<QString, std::shared_ptr<TMuenze>> je;
    for (const QString& art : arten) {
        if (!je.count(art))
            je[art] = Arten.at(art)();
        muenzer.Eingabe.Anhaengen(je[art]);
    }

    QCOMPARE(muenzer.Summe(), summe);
    QCOMPARE(muenzer.Eingabe.GetAnzahl(), arten.size());
    // After summing, the list stands at its last coin, or at 0 when it is empty. Code that reads
    // the position after Summe sees this value.
    QCOMPARE(muenzer.Eingabe.GetPosition(), muenzer.Eingabe.GetAnzahl());
}

void tst_uMuenzer::summeUeber65535WirftBereichsfehler_data()
{
    QTest::addColumn<int>("zweiEuro");
    QTest::addColumn<QStringList>("dazu");

    // The first row passes the limit with a 2-euro coin, from 65400 to 65600. The second reaches
    // exactly 65535 and goes over it only with the last 5 cents, to 65540.
    QTest::newRow("328 x 2 euros = 65600 cents") << 328 << QStringList();
    QTest::newRow("65535 + 5 cents")
            << 327 << QStringList {"TEinEuro", "TZwanziger", "TZehner", "TFuenfer", "TFuenfer"};
}

void tst_uMuenzer::summeUeber65535WirftBereichsfehler()
{
    QFETCH(int, zweiEuro);
    QFETCH(QStringList, dazu);

    TMuenzer muenzer;
    const auto zweier = std::make_shared<TZweiEuro>();
    for (int i = 0; i < zweiEuro; ++i)
        muenzer.Eingabe.Anhaengen(zweier);
    Fuellen(muenzer.Eingabe, Neu(dazu));

    QVERIFY_THROWS_EXCEPTION(ERangeError, muenzer.Summe());
}

void tst_uMuenzer::annehmenToentUndHaengtAn()
{
    TKlangaufzeichnung klang;
    TMuenzer muenzer;
    const TMuenzen muenzen = Neu({"TFuenfziger", "TZehner"});

    // Annehmen is called once per coin, and each call must give one tone of its own and append the
    // coin to Eingabe.
    for (const auto& muenze : muenzen)
        muenzer.Annehmen(muenze);

    QCOMPARE(Klaenge(klang), QStringList(2, QStringLiteral("Ton 800/100")));
    // This compares the pointers, so Eingabe must hold the very coins handed in, in the same
    // order, and not copies of them.
    QVERIFY(Inhalt(muenzer.Eingabe) == muenzen);
    QVERIFY(muenzer.Ausgabe.IstLeer());
}

void tst_uMuenzer::annehmenToentAuchBeiVollerEingabe()
{
    TKlangaufzeichnung klang;
    TMuenzer muenzer;
    const auto fuenfer = std::make_shared<TFuenfer>();
    // One coin appended again and again is enough to fill the list, since it stores references.
    for (int i = 0; i < TListe::Kapazitaet; ++i)
        muenzer.Eingabe.Anhaengen(fuenfer);
    const auto zehner = std::make_shared<TZehner>();

    muenzer.Annehmen(zehner);

    QCOMPARE(Klaenge(klang), QStringList {QStringLiteral("Ton 800/100")});
    QCOMPARE(muenzer.Eingabe.GetAnzahl(), TListe::Kapazitaet);
    // A count of 1 means that the full list took no reference to the coin. The tone has still
    // sounded, and the call must return without an exception.
    QCOMPARE(zehner.use_count(), 1);
    // Only the 5-cent coins count, so 5000 cents stand for 1000 entries. Changing Kapazitaet means
    // changing this number too.
    QCOMPARE(muenzer.Summe(), 5000);
}

void tst_uMuenzer::rueckgeldIstNurDerUeberschuss_data()
{
    QTest::addColumn<int>("restbetrag");
    QTest::addColumn<int>("rueckgeld");

    // A positive remainder is money still owed by the customer and gives no change. Only a
    // negative one does, with its sign turned: -35 becomes 35.
    QTest::newRow("30 cents due") << 30 << 0;
    QTest::newRow("nothing due") << 0 << 0;
    QTest::newRow("35 cents overpaid") << -35 << 35;
    QTest::newRow("largest overpayment") << -std::numeric_limits<std::int32_t>::max()
                                         << std::numeric_limits<std::int32_t>::max();
}

void tst_uMuenzer::rueckgeldIstNurDerUeberschuss()
{
    QFETCH(int, restbetrag);
    QFETCH(int, rueckgeld);

    TMuenzer muenzer;
    muenzer.SetRestbetrag(restbetrag);
    QCOMPARE(muenzer.Rueckgeld(), rueckgeld);
    // Rueckgeld only reads the remainder, so asking for the change does not use it up.
    QCOMPARE(muenzer.GetRestbetrag(), restbetrag);
}

void tst_uMuenzer::rueckgeldDerKleinstenZahlLaeuftUeber()
{
    TMuenzer muenzer;
    // The smallest 32-bit number has no positive counterpart: its negation would be 2147483648,
    // one more than the type can hold. The call must throw instead of wrapping round.
    muenzer.SetRestbetrag(std::numeric_limits<std::int32_t>::min());
    QVERIFY_THROWS_EXCEPTION(EIntOverflow, muenzer.Rueckgeld());
}

void tst_uMuenzer::wechselnGibtGroessteMuenzenZuerst_data()
{
    QTest::addColumn<int>("restbetrag");
    QTest::addColumn<QStringList>("arten");

    // This amount needs each kind exactly once: 200 + 100 + 50 + 20 + 10 + 5 = 385. Later tests
    // use it again to get six different coins.
    QTest::newRow("-385 cents") << -385
                                << QStringList {"TZweiEuro", "TEinEuro", "TFuenfziger",
                                           "TZwanziger", "TZehner", "TFuenfer"};
    QTest::newRow("-400 cents") << -400 << QStringList {"TZweiEuro", "TZweiEuro"};
    // The largest coin that fits is taken again for as long as it fits: 50 leaves 40, and 40 takes
    // two coins of 20.
    QTest::newRow("-90 cents") << -90 << QStringList {"TFuenfziger", "TZwanziger", "TZwanziger"};
    QTest::newRow("-15 cents") << -15 << QStringList {"TZehner", "TFuenfer"};
    // What is left below 5 cents is not paid out: 7 gives one 5-cent coin and 2 cents stay over.
    // With 4 cents not a single coin fits.
    QTest::newRow("-7 cents pays 5") << -7 << QStringList {"TFuenfer"};
    QTest::newRow("-4 cents pays nothing") << -4 << QStringList();
    QTest::newRow("0 cents") << 0 << QStringList();
    QTest::newRow("20 cents still due") << 20 << QStringList();
}

void tst_uMuenzer::wechselnGibtGroessteMuenzenZuerst()
{
    QFETCH(int, restbetrag);
    QFETCH(QStringList, arten);

    TMuenzer muenzer;
    // A coin from an earlier payout already lies in Ausgabe. Wechseln must replace the contents of
    // the list and not add to them.
    const auto frueher = std::make_shared<TEinEuro>();
    muenzer.Ausgabe.Anhaengen(frueher);
    muenzer.SetRestbetrag(restbetrag);

    muenzer.Wechseln();

    QCOMPARE(muenzer.Ausgabe.GetPosition(), muenzer.Ausgabe.GetAnzahl());
    QCOMPARE(ArtenIn(muenzer.Ausgabe), arten);
    const TMuenzen gezahlt = Inhalt(muenzer.Ausgabe);
    // Each coin paid must be an object of its own: not a prototype, not the earlier coin and not
    // one already paid in the same run. A shared object would be moved twice when the coins are
    // laid out.
    for (std::size_t i = 0; i < gezahlt.size(); ++i) {
        TMuenzen alte = Vorbilder();
        alte.push_back(frueher);
        for (const auto& alt : alte)
            QVERIFY(gezahlt[i] != alt);
        for (std::size_t j = 0; j < i; ++j)
            QVERIFY(gezahlt[i] != gezahlt[j]);
    }
    // The copies in alte are gone with each pass of the loop, so a count of 1 proves that the list
    // has let go of the earlier coin.
    QCOMPARE(frueher.use_count(), 1);
}

void tst_uMuenzer::wechselnMachtBeiJedemAufrufNeueMuenzen()
{
    TMuenzer muenzer;
    muenzer.SetRestbetrag(-385);
    muenzer.Wechseln();
    // Keeping the first coins alive is what makes the comparison sound. Were they freed, a new
    // coin could get the address of an old one and look like the same object.
    const TMuenzen erste = Inhalt(muenzer.Ausgabe);

    muenzer.Wechseln();
    const TMuenzen zweite = Inhalt(muenzer.Ausgabe);

    QCOMPARE(zweite.size(), erste.size());
    for (const auto& muenze : zweite)
        QVERIFY(std::find(erste.begin(), erste.end(), muenze) == erste.end());
}

void tst_uMuenzer::wechselnBehaeltBeiFehlendemBildDieSchonGemachten()
{
    TMuenzer muenzer;
    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    QVERIFY(QDir(ordner.path()).mkdir(QStringLiteral("Bilder")));
    // The copy uses a relative path, so it has to come before the working directory changes. Only
    // the 2-euro picture is put in the new folder.
    QVERIFY(QFile::copy(QStringLiteral("Bilder/2-eu.bmp"), ordner.filePath("Bilder/2-eu.bmp")));
    const TArbeitsverzeichnis arbeitsverzeichnis(ordner.path());
    // 205 cents need a 2-euro coin, whose picture is there, and then a 5-cent coin, whose picture
    // is missing. The failure thus comes after the first coin has been made.
    muenzer.SetRestbetrag(-205);

    bool gescheitert = false;
    try {
        muenzer.Wechseln();
    } catch (const EFOpenError& fehler) {
        gescheitert = fehler.Message().contains(QStringLiteral("Bilder/5-cent.bmp"));
    }

    QVERIFY(gescheitert);
    // The exception does not undo the payout: the coin made before it stays in Ausgabe.
    QCOMPARE(ArtenIn(muenzer.Ausgabe), QStringList {"TZweiEuro"});
}

void tst_uMuenzer::eingabeLeerenLaesstAusgabeStehen()
{
    TMuenzer muenzer;
    const TMuenzen ausgabe = Neu({"TZehner", "TFuenfer"});
    Fuellen(muenzer.Eingabe, Neu({"TFuenfziger"}));
    Fuellen(muenzer.Ausgabe, ausgabe);
    muenzer.SetRestbetrag(-15);

    muenzer.EingabeLeeren();

    QVERIFY(muenzer.Eingabe.IstLeer());
    QVERIFY(Inhalt(muenzer.Ausgabe) == ausgabe);
    // Emptying a list leaves the remainder alone, so a caller who wants it reset has to do that
    // separately.
    QCOMPARE(muenzer.GetRestbetrag(), -15);
}

void tst_uMuenzer::leerenLeertBeideListen()
{
    TMuenzer muenzer;
    Fuellen(muenzer.Eingabe, Neu({"TFuenfziger"}));
    Fuellen(muenzer.Ausgabe, Neu({"TZehner", "TFuenfer"}));
    muenzer.SetRestbetrag(-15);

    muenzer.Leeren();

    QVERIFY(muenzer.Eingabe.IstLeer());
    QVERIFY(muenzer.Ausgabe.IstLeer());
    QCOMPARE(muenzer.GetRestbetrag(), -15);
}

void tst_uMuenzer::auslegenOhneAusgabeZeichnetUndToentNichts()
{
    TSchale schale;
    schale.Muenzer.Auslegen();

    QCOMPARE(schale.Bild.Picture(), schale.Leer());
    QCOMPARE(Klaenge(schale.Klang), QStringList());
    QCOMPARE(Wartezeiten(schale.Verzoegerung), QList<int>());
}

void tst_uMuenzer::auslegenLegtWechselgeldNebeneinander()
{
    TSchale schale;
    schale.Muenzer.SetRestbetrag(-385);
    schale.Muenzer.Wechseln();
    const TMuenzen muenzen = Inhalt(schale.Muenzer.Ausgabe);
    // Each coin shows and has sounded by the time the pause after it begins.
    QList<int> falsch;
    schale.Verzoegerung.BeimWarten = [&](std::int32_t) {
        // The pause is recorded before this hook runs, so the first call already sees a size of 1.
        // The coin just laid is therefore at index gelegt - 1, and as many sounds as coins must
        // have been played.
        const std::size_t gelegt = schale.Verzoegerung.Wartezeiten.size();
        if (!schale.Zeigt(*muenzen[gelegt - 1]) || schale.Klang.Klaenge.size() != gelegt)
            falsch << int(gelegt);
    };

    schale.Muenzer.Auslegen();

    // Each x is the sum of the widths given to the coins before it, and these differ from the
    // bitmap widths: the 2-euro picture is 75 wide, but the next coin starts at 73. Neighbouring
    // pictures may therefore overlap by a few pixels.
    const QList<QRect> erwartet = {{0, 48, 75, 123}, {73, 52, 69, 70}, {141, 52, 72, 70},
            {209, 58, 66, 66}, {274, 63, 60, 60}, {334, 57, 63, 66}};
    QCOMPARE(Lagen(muenzen), erwartet);
    QCOMPARE(Klaenge(schale.Klang), Standardklaenge(6));
    QCOMPARE(Wartezeiten(schale.Verzoegerung), QList<int>(6, Auslegepause));
    QCOMPARE(falsch, QList<int>());
    QCOMPARE(schale.Muenzer.Ausgabe.GetPosition(), 6);
}

void tst_uMuenzer::auslegenReihtZweiEuroStueckeAn()
{
    TSchale schale;
    const TMuenzen muenzen = Neu(QStringList(6, QStringLiteral("TZweiEuro")));
    Fuellen(schale.Muenzer.Ausgabe, muenzen);

    schale.Muenzer.Auslegen();

    QList<int> xe;
    for (const QRect& lage : Lagen(muenzen))
        xe << lage.x();
    // Each 2-euro coin moves the next one on by 73, so the sixth starts at 5 x 73 = 365. The tray
    // is 393 wide, which leaves 28 columns of it visible.
    QCOMPARE(xe, (QList<int> {0, 73, 146, 219, 292, 365}));
    QVERIFY(schale.Zeigt(*muenzen.back()));
    QCOMPARE((Lage(*muenzen.back()) & schale.Bild.Picture().rect()).width(), 28);
}

void tst_uMuenzer::auslegenLaesstMuenzeOhneSchalenplatzWoSieIst()
{
    TSchale schale;
    const TMuenzen muenzen = Neu({"TZehner", "TFalscherFuffziger", "TZehner"});
    // The counterfeit gets a place of its own beforehand, so the test can tell a coin left alone
    // from one moved to the start of the row.
    muenzen[1]->Verschieben(200, 30);
    const QSize falschGross = Lage(*muenzen[1]).size();
    Fuellen(schale.Muenzer.Ausgabe, muenzen);

    schale.Muenzer.Auslegen();

    // The counterfeit takes up no room in the row: the second 10-cent coin starts at 60, right
    // after the first. It is still drawn where it is, with its sound and its pause.
    const QList<QRect> erwartet
            = {{0, 63, 60, 60}, {QPoint(200, 30), falschGross}, {60, 63, 60, 60}};
    QCOMPARE(Lagen(muenzen), erwartet);
    QVERIFY(schale.Zeigt(*muenzen[1]));
    QCOMPARE(Klaenge(schale.Klang), Standardklaenge(3));
    QCOMPARE(Wartezeiten(schale.Verzoegerung), QList<int>(3, Auslegepause));
}

void tst_uMuenzer::abbrechenOhneEingabeLegtAusgabeAus()
{
    TSchale schale;
    const TMuenzen muenzen = Neu({"TEinEuro", "TZehner"});
    Fuellen(schale.Muenzer.Ausgabe, muenzen);

    schale.Muenzer.Abbrechen();

    QCOMPARE(Lagen(muenzen), (QList<QRect> {{0, 52, 69, 70}, {68, 63, 60, 60}}));
    QCOMPARE(Klaenge(schale.Klang), Standardklaenge(2));
    QVERIFY(Inhalt(schale.Muenzer.Ausgabe) == muenzen);
}

void tst_uMuenzer::abbrechenGibtDieEingeworfenenMuenzenZurueck()
{
    TSchale schale;
    const TMuenzen eingeworfen = Neu({"TFuenfziger", "TZehner"});
    for (const auto& muenze : eingeworfen)
        schale.Muenzer.Annehmen(muenze);
    // Were Abbrechen to pay change, these 40 cents would put other coins into Ausgabe. The amount
    // must also remain as it was.
    schale.Muenzer.SetRestbetrag(-40);
    // Annehmen has left two tones in the recording. They are removed so that only the sounds of
    // laying out are counted.
    schale.Klang.Klaenge.clear();

    schale.Muenzer.Abbrechen();

    QVERIFY(Inhalt(schale.Muenzer.Ausgabe) == eingeworfen);
    QCOMPARE(Lagen(eingeworfen), (QList<QRect> {{0, 52, 72, 70}, {68, 63, 60, 60}}));
    QVERIFY(schale.Zeigt(*eingeworfen[1]));
    QVERIFY(schale.Muenzer.Eingabe.IstLeer());
    QCOMPARE(Klaenge(schale.Klang), Standardklaenge(2));
    QCOMPARE(schale.Muenzer.GetRestbetrag(), -40);
}

void tst_uMuenzer::abbrechenHaengtAnDieFruehereAusgabeAn()
{
    TSchale schale;
    const TMuenzen frueher = Neu({"TZwanziger"});
    const TMuenzen eingeworfen = Neu({"TFuenfziger"});
    Fuellen(schale.Muenzer.Ausgabe, frueher);
    Fuellen(schale.Muenzer.Eingabe, eingeworfen);

    schale.Muenzer.Abbrechen();

    QVERIFY(Inhalt(schale.Muenzer.Ausgabe) == (TMuenzen {frueher[0], eingeworfen[0]}));
    // The earlier 20-cent coin keeps its place at the left, and the returned coin follows at x =
    // 65. Both are laid out, which makes two sounds.
    QCOMPARE(Lage(*eingeworfen[0]).x(), 65);
    QCOMPARE(Klaenge(schale.Klang), Standardklaenge(2));
    QVERIFY(schale.Muenzer.Eingabe.IstLeer());
}

void tst_uMuenzer::zurueckweisenLaesstMuenzeDurchDieSchaleFallen_data()
{
    QTest::addColumn<QString>("art");
    QTest::addColumn<QPoint>("ersterOrt");

    // Starting from (150, 20), the counterfeit first jumps by 100 to the right and 50 up, to (250,
    // -30). Any other coin starts its fall without the jump.
    QTest::newRow("counterfeit jumps right and up first")
            << "TFalscherFuffziger" << QPoint(250, -30);
    QTest::newRow("other coin falls from where it is") << "TFuenfziger" << QPoint(150, 20);
}

void tst_uMuenzer::zurueckweisenLaesstMuenzeDurchDieSchaleFallen()
{
    QFETCH(QString, art);
    QFETCH(QPoint, ersterOrt);

    TSchale schale;
    const auto muenze = Arten.at(art)();
    muenze->Verschieben(150, 20);
    // Every frame shows the coin alone, one pixel further down to the left, after both sounds.
    QList<int> falscheBilder;
    // Stays -1 if there is no pause at all, which the check for exactly one sound then reports.
    int klaengeBeimErstenWarten = -1;
    schale.Verzoegerung.BeimWarten = [&](std::int32_t n) {
        const int aufruf = int(schale.Verzoegerung.Wartezeiten.size());
        if (aufruf == 1) {
            klaengeBeimErstenWarten = int(schale.Klang.Klaenge.size());
            return;
        }
        // The first call is the pause between the two sounds, so call 2 shows frame 0 at the
        // starting point and call 111 shows frame 109.
        const int bild = aufruf - 2;
        const QRect lage = Lage(*muenze);
        // Comparing the whole tray with the coin drawn alone also proves that the previous frame
        // has been wiped. A trace left behind would make the pictures differ.
        if (n != 5 || lage.topLeft() != ersterOrt + QPoint(-bild, bild)
                || schale.Bild.Picture() != schale.Mit(*muenze) || schale.Klang.Klaenge.size() != 2)
            falscheBilder << bild;
    };

    schale.Muenzer.Zurueckweisen(*muenze);

    QCOMPARE(klaengeBeimErstenWarten, 1);
    QCOMPARE(Klaenge(schale.Klang), Standardklaenge(2));
    QCOMPARE(Wartezeiten(schale.Verzoegerung), QList<int> {120} + QList<int>(110, 5));
    QCOMPARE(falscheBilder, QList<int>());
    // The coin moves once more after the last frame, so it ends 110 pixels from its start although
    // the last frame showed it at 109. The counterfeit ends at (140, 80).
    QCOMPARE(Lage(*muenze).topLeft(), ersterOrt + QPoint(-110, 110));
    // At (140, 80) the counterfeit would still lie within the 121 rows of the tray, so it has to
    // be erased at the end and does not just fall out of sight.
    QCOMPARE(schale.Bild.Picture(), schale.Leer());
    QVERIFY(schale.Muenzer.Eingabe.IstLeer());
    QVERIFY(schale.Muenzer.Ausgabe.IstLeer());
}

void tst_uMuenzer::ausgabeLeerenOhneAusgabeLeertDennochEingabe()
{
    TSchale schale;
    // Coins lie only in Eingabe here. An early return for an empty Ausgabe would leave them there.
    Fuellen(schale.Muenzer.Eingabe, Neu({"TFuenfziger", "TZehner"}));

    schale.Muenzer.AusgabeLeeren();

    QVERIFY(schale.Muenzer.Eingabe.IstLeer());
    QVERIFY(schale.Muenzer.Ausgabe.IstLeer());
    QCOMPARE(schale.Bild.Picture(), schale.Leer());
}

void tst_uMuenzer::ausgabeLeerenLoeschtDieMuenzenUndGibtSieFrei()
{
    TSchale schale;
    schale.Muenzer.SetRestbetrag(-385);
    schale.Muenzer.Wechseln();
    schale.Muenzer.Auslegen();
    Fuellen(schale.Muenzer.Eingabe, Neu({"TFuenfziger"}));
    // Weak pointers watch the coins without keeping them alive. The temporary lists from Inhalt
    // end with their loops, so only the machine still holds the coins when it is emptied.
    std::vector<std::weak_ptr<TMuenze>> beobachtet;
    for (const auto& muenze : Inhalt(schale.Muenzer.Ausgabe))
        beobachtet.push_back(muenze);
    for (const auto& muenze : Inhalt(schale.Muenzer.Eingabe))
        beobachtet.push_back(muenze);
    // Makes sure that something has been drawn, since otherwise the check for an empty tray after
    // the call would prove nothing.
    QVERIFY(schale.Bild.Picture() != schale.Leer());

    schale.Muenzer.AusgabeLeeren();

    QCOMPARE(schale.Bild.Picture(), schale.Leer());
    QVERIFY(schale.Muenzer.Eingabe.IstLeer());
    QVERIFY(schale.Muenzer.Ausgabe.IstLeer());
    // Memory stays flat: nothing holds a coin that has left both lists.
    for (const auto& muenze : beobachtet)
        QVERIFY(muenze.expired());
}

void tst_uMuenzer::auslegenHaeltAnWennAusgabeImWartenGeleertWird_data()
{
    QTest::addColumn<QString>("leeren");

    QTest::newRow("tray emptied with AusgabeLeeren") << "AusgabeLeeren";
    QTest::newRow("Ausgabe.Leeren") << "Leeren";
    QTest::newRow("Ausgabe.Entfernen until empty") << "Entfernen";
}

void tst_uMuenzer::auslegenHaeltAnWennAusgabeImWartenGeleertWird()
{
    QFETCH(QString, leeren);

    TSchale schale;
    schale.Muenzer.SetRestbetrag(-385);
    schale.Muenzer.Wechseln();
    std::vector<std::weak_ptr<TMuenze>> beobachtet;
    for (const auto& muenze : Inhalt(schale.Muenzer.Ausgabe))
        beobachtet.push_back(muenze);
    QImage nachDemLeeren;
    schale.Verzoegerung.BeimWarten = [&](std::int32_t) {
        // Acts only in the first pause, when one coin has been laid and five are still to come.
        // Auslegen is in the middle of its loop at that moment and must cope with the list being
        // emptied under it.
        if (schale.Verzoegerung.Wartezeiten.size() != 1)
            return;
        if (leeren == u"AusgabeLeeren")
            schale.Muenzer.AusgabeLeeren();
        else if (leeren == u"Leeren")
            schale.Muenzer.Ausgabe.Leeren();
        else
            while (!schale.Muenzer.Ausgabe.IstLeer())
                schale.Muenzer.Ausgabe.Entfernen();
        // The tray is kept as it looks right after the emptying. If Auslegen drew another coin
        // afterwards, the final picture would differ from it.
        nachDemLeeren = schale.Bild.Picture();
    };

    schale.Muenzer.Auslegen();

    QCOMPARE(Klaenge(schale.Klang), Standardklaenge(1));
    // One pause means that Auslegen stopped after the first coin. The value is written out here,
    // so it has to follow when Auslegepause changes.
    QCOMPARE(Wartezeiten(schale.Verzoegerung), QList<int> {500});
    QCOMPARE(schale.Bild.Picture(), nachDemLeeren);
    QVERIFY(schale.Muenzer.Ausgabe.IstLeer());
    // Removing one by one leaves the last coin at index 0, where the list keeps it by design.
    const std::size_t behalten = leeren == u"Entfernen" ? 1 : 0;
    QCOMPARE(std::size_t(std::count_if(beobachtet.begin(), beobachtet.end(),
                     [](const std::weak_ptr<TMuenze>& muenze) { return !muenze.expired(); })),
            behalten);
}

void tst_uMuenzer::auslegenZeichnetNachNeuaufbauImWartenNichtWeiter()
{
    TSchale schale;
    schale.Muenzer.SetRestbetrag(-385);
    schale.Muenzer.Wechseln();
    // Holding the old coins keeps them alive after AusgabeLeeren, so their positions can still be
    // read at the end.
    const TMuenzen alte = Inhalt(schale.Muenzer.Ausgabe);
    // A tariff choice and a new sale inside the first pause leave one new coin in Ausgabe.
    schale.Verzoegerung.BeimWarten = [&](std::int32_t) {
        if (schale.Verzoegerung.Wartezeiten.size() != 1)
            return;
        schale.Muenzer.AusgabeLeeren();
        // 5 cents make exactly one new coin. Ausgabe is thus not empty when the pause ends, and
        // asking only whether it is empty would let Auslegen carry on.
        schale.Muenzer.SetRestbetrag(-5);
        schale.Muenzer.Wechseln();
    };

    schale.Muenzer.Auslegen();

    // The first coin was laid before the pause, so the check starts at index 1. A coin that was
    // never placed still stands at (0, 0), whereas laying it out would have changed its y.
    for (std::size_t i = 1; i < alte.size(); ++i)
        QCOMPARE(Lage(*alte[i]).topLeft(), QPoint(0, 0));
    QCOMPARE(ArtenIn(schale.Muenzer.Ausgabe), QStringList {"TFuenfer"});
    QCOMPARE(Klaenge(schale.Klang), Standardklaenge(1));
    // The new coin is in Ausgabe but must not appear in the tray: the interrupted call does not
    // draw it, and a further call to Auslegen would be needed for that.
    QCOMPARE(schale.Bild.Picture(), schale.Leer());
}

QUENDRIX_TEST_MAIN(tst_uMuenzer)
#include "tst_uMuenzer.moc"
