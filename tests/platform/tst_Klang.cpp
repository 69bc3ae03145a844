// SPDX-License-Identifier: GPL-3.0-or-later
#include "Klangaufzeichnung.h"
#include <QTest>
#include <chrono>

namespace {
// Turns the recorded sounds into one line of text for each sound, in their order, so that a failed
// comparison prints readable lists. A tone of 800 Hz for 100 ms becomes "Ton 800 Hz 100 ms"; a
// sound of another kind becomes "Standardklang".
QStringList Beschreibung(const std::vector<TKlang>& Klaenge)
{
    QStringList zeilen;
    for (const auto& klang : Klaenge)
        zeilen.append(klang.Art == TKlangart::Ton
                        ? QStringLiteral("Ton %1 Hz %2 ms").arg(klang.Frequenz).arg(klang.Dauer)
                        : QStringLiteral("Standardklang"));
    return zeilen;
}
} // namespace

// The recorder in place of the desktop's output, as every test of the machine uses it.
class TKlangTest : public QObject
{
    Q_OBJECT

private slots:
    void aufzeichnungHaeltJedenKlangInFolge();
    void nachDerAufzeichnungKlingtWiederDerDesktop();
    void innereAufzeichnungGibtDieAeussereZurueck();
};

void TKlangTest::aufzeichnungHaeltJedenKlangInFolge()
{
    TKlangaufzeichnung aufzeichnung;
    Beep(800, 100);
    SysUtils::Beep();
    Beep(440, 250);
    SysUtils::Beep();
    QCOMPARE(Beschreibung(aufzeichnung.Klaenge),
            QStringList(
                    {"Ton 800 Hz 100 ms", "Standardklang", "Ton 440 Hz 250 ms", "Standardklang"}));
}

void TKlangTest::nachDerAufzeichnungKlingtWiederDerDesktop()
{
    {
        // The block ends this recorder's life before the timed tone; were it still in place, the
        // tone would be recorded and the wait below would fail.
        TKlangaufzeichnung aufzeichnung;
        Beep(800, 100);
    }
    // The desktop's output holds the thread for the tone; the recorder would return at once.
    const auto beginn = std::chrono::steady_clock::now();
    Beep(800, 60);
    QVERIFY(std::chrono::steady_clock::now() - beginn >= std::chrono::milliseconds(60));

    // A recorder made later starts empty: the tones of 100 ms and 60 ms from before must not show
    // up in its list.
    TKlangaufzeichnung spaeter;
    SysUtils::Beep();
    QCOMPARE(Beschreibung(spaeter.Klaenge), QStringList({"Standardklang"}));
}

void TKlangTest::innereAufzeichnungGibtDieAeussereZurueck()
{
    TKlangaufzeichnung aussen;
    {
        // While both recorders exist, the inner one alone takes the tone. The last check proves
        // it, as the outer list then holds nothing but the sound made after the block.
        TKlangaufzeichnung innen;
        Beep(440, 10);
        QCOMPARE(Beschreibung(innen.Klaenge), QStringList({"Ton 440 Hz 10 ms"}));
    }
    SysUtils::Beep();
    QCOMPARE(Beschreibung(aussen.Klaenge), QStringList({"Standardklang"}));
}

QTEST_GUILESS_MAIN(TKlangTest)
#include "tst_Klang.moc"
