// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fensterhilfe.h"
#include "uProtokollzeilen.h"
#include "uZugang.h"
#include <QRadioButton>

// Sets up a window under test, clicks in it and takes it down again. Aufbauen comes first, since
// the clicks and Abbauen use the objects it makes.
void TFensterpruefung::Aufbauen()
{
    Pause = std::make_unique<TOhneVerzoegerung>();
    Klaenge = std::make_unique<TKlangaufzeichnung>();
    Fehler = std::make_unique<TFehlerprotokoll>();
    Fenster = std::make_unique<TFensterFrm>();
    ZugangEinrichten(*Fenster);
    Fenster->show();
    QVERIFY(QTest::qWaitForWindowExposed(Fenster.get()));
    // Drops the waits recorded while the window was built, so a test sees only its own.
    Pause->Wartezeiten.clear();
}

void TFensterpruefung::Abbauen()
{
    const QStringList meldungen = Fehler->Meldungen;
    Fenster.reset();
    Fehler.reset();
    Klaenge.reset();
    Pause.reset();
    // Checked last, on a copy, because a failing QVERIFY2 returns at once and would skip the
    // resets.
    QVERIFY2(meldungen.isEmpty(), qPrintable(meldungen.join(QLatin1Char('\n'))));
}

void TFensterpruefung::Klicken(QWidget& Ziel, QPoint Stelle)
{
    QWidget* fenster = Ziel.window();
    QTest::mouseClick(fenster->windowHandle(), Qt::LeftButton, {}, Ziel.mapTo(fenster, Stelle));
}

void TFensterpruefung::TarifWaehlen(int Index)
{
    QRadioButton* knopf = Fenster->TarifwaehlerRGrp.Item(Index);
    // A radio button reacts only on its indicator and text, which may end before the centre.
    Klicken(*knopf, QPoint(10, knopf->height() / 2));
}

TZeilenhoerer::TZeilenhoerer(TProtokollzeilen& Zeilen)
{
    QObject::connect(&Zeilen, &TProtokollzeilen::Zeile, &Empfaenger,
            [this](std::int64_t Einheit, const QString& Text) {
                Gehoert.append(QString::number(Einheit) + QLatin1Char('\t') + Text);
            });
}
