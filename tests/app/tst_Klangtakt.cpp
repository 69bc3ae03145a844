// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fensterhilfe.h"
#include "Klang.h"
#include "uZeit.h"
#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>
#include <algorithm>
#include <chrono>
#include <numeric>
#include <vector>

namespace {
using Uhr = std::chrono::steady_clock;

// How long each call of the sound module holds its thread beyond a tone's time: more than a slow
// sound server takes.
constexpr int Verzug = 20;
constexpr int Verkaeufe = 3;
// The fastest sale may differ from its units by this share: a busy machine only makes a sale
// slower, and a sale that waits on its sounds is slower every time. The sanitized build's own
// checks make each step a little late, so there a sale may be late by up to one call's hold,
// still less than a sale that waits on its sounds, which is late by a hold for each of them.
constexpr double Spielraum = 0.002;
#ifdef __SANITIZE_ADDRESS__
constexpr double Verspaetung = Verzug;
#else
constexpr double Verspaetung = 0.0;
#endif

// Collects the n of every delay that begins while it lives.
class TWartefolge
{
public:
    TWartefolge()
    {
        Verbindung = QObject::connect(&Zeit, &TZeit::Gewartet,
                [this](TZeit::TWartephase Phase, std::int32_t n, std::int32_t) {
                    if (Phase == TZeit::TWartephase::Beginn)
                        Wartezeiten.push_back(n);
                });
    }
    ~TWartefolge() { QObject::disconnect(Verbindung); }
    TWartefolge(const TWartefolge&) = delete;
    TWartefolge& operator=(const TWartefolge&) = delete;

    std::vector<std::int32_t> Wartezeiten;

private:
    QMetaObject::Connection Verbindung;
};
} // namespace

// The sale at the real pace, with the sound module beside this test that writes the sounds down
// and holds each call longer, as a slow sound server does: the machine keeps its units and its
// time.
class TKlangtaktTest : public QObject, TFensterpruefung
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init() { Aufbauen(); }
    void cleanup() { Abbauen(); }

    void langsameKlangausgabeHaeltDenVerkaufNichtAuf();

private:
    void Verkaufen();
    // The lines that the module has written so far, one for each sound it heard.
    qsizetype Geschrieben() const;

    QTemporaryDir Ordner;
};

void TKlangtaktTest::initTestCase()
{
    QVERIFY(Ordner.isValid());
    qputenv("QUENDRIX_KLANGVERZUG", QByteArray::number(Verzug));
    qputenv("QUENDRIX_KLAENGE", QFile::encodeName(Ordner.filePath("klaenge")));
}

qsizetype TKlangtaktTest::Geschrieben() const
{
    QFile klaenge(Ordner.filePath("klaenge"));
    return klaenge.open(QIODevice::ReadOnly) ? klaenge.readAll().count('\n') : 0;
}

void TKlangtaktTest::Verkaufen()
{
    TarifWaehlen(0);
    Klicken(Fenster->FuenfzigerBtn);
    Fenster->AusgabeImgClick();
    Fenster->FscheinPnlClick();
}

void TKlangtaktTest::langsameKlangausgabeHaeltDenVerkaufNichtAuf()
{
    // What the sale asks for, at zero delay and with the sounds recorded.
    Verkaufen();
    const std::vector<std::int32_t> soll = Pause->Wartezeiten;
    const auto einheiten = std::accumulate(Klaenge->Klaenge.begin(), Klaenge->Klaenge.end(),
            std::accumulate(soll.begin(), soll.end(), 0LL),
            [](long long Summe, const TKlang& Klang) { return Summe + Klang.Dauer; });
    const auto klaenge = qsizetype(Klaenge->Klaenge.size());
    QVERIFY(klaenge >= 2);
    Pause.reset();
    Klaenge.reset();
    // Loads the module before the sales are timed.
    SysUtils::Beep();

    std::vector<double> dauern;
    for (int verkauf = 0; verkauf < Verkaeufe; ++verkauf) {
        const TWartefolge folge;
        const auto beginn = Uhr::now();
        Verkaufen();
        dauern.push_back(std::chrono::duration<double, std::milli>(Uhr::now() - beginn).count());
        QCOMPARE(folge.Wartezeiten, soll);
    }
    // The module heard every sound, which it may still be writing.
    QTRY_COMPARE(Geschrieben(), 1 + Verkaeufe * klaenge);
    const auto [schnellster, langsamster] = std::ranges::minmax(dauern);
    qInfo("Verkauf %.1f bis %.1f ms gegen %lld Einheiten", schnellster, langsamster, einheiten);
    QVERIFY2(std::abs(schnellster - double(einheiten))
                    <= std::max(Spielraum * double(einheiten), Verspaetung),
            qPrintable(QStringLiteral("%1 ms gegen %2 Einheiten").arg(schnellster).arg(einheiten)));
}

QUENDRIX_TEST_MAIN(TKlangtaktTest)
#include "tst_Klangtakt.moc"
