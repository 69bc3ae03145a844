// SPDX-License-Identifier: GPL-3.0-or-later
#include "Klicklatenz.h"
#include "Exception.h"
#include "Messreihe.h"
#include "Messuhr.h"
#include "Probeverkauf.h"
#include "Tabelle.h"
#include "Testklicks.h"
#include "Warteprotokoll.h"
#include "uFenster.h"
#include "uMuenze.h"
#include <QApplication>
#include <QEvent>
#include <thread>

namespace {
using namespace std::chrono_literals;

// Notes when each mouse press reaches a widget; a press soon after another comes as a double
// click.
class TKlickuhr : public QObject
{
public:
    std::vector<Uhr::time_point> Ankuenfte;

protected:
    bool eventFilter(QObject* Empfaenger, QEvent* Ereignis) override
    {
        const auto art = Ereignis->type();
        if ((art == QEvent::MouseButtonPress || art == QEvent::MouseButtonDblClick)
                && Empfaenger->isWidgetType())
            Ankuenfte.push_back(Uhr::now());
        return false;
    }
};

// A point of the window where no control lies, so that a click there starts nothing.
QPoint FreierPunkt(const QWidget& Fenster)
{
    for (int y = 2; y < Fenster.height(); y += 4)
        for (int x = 2; x < Fenster.width(); x += 4)
            if (!Fenster.childAt(x, y))
                return Fenster.mapToGlobal(QPoint(x, y));
    throw Exception(QStringLiteral("Kein freier Punkt im Fenster"));
}
} // namespace

void KlicklatenzMessen(TFensterFrm& Fenster, int Laeufe)
{
    TMessreihe latenz;
    const QPoint punkt = FreierPunkt(Fenster);
    for (int lauf = 0; lauf < Laeufe; ++lauf) {
        TKlickuhr uhr;
        qApp->installEventFilter(&uhr);
        const TWarteprotokoll protokoll;
        std::vector<Uhr::time_point> gesendet;
        // Clicks out of step with the roll's units, all of them inside the roll.
        std::thread klicker([&] { gesendet = Klicken(punkt, 20, 37ms); });
        Verkaufen(Fenster);
        klicker.join();
        qApp->removeEventFilter(&uhr);
        Aufraeumen(Fenster);
        const auto [anfang, ende] = protokoll.Folge(Rolltakt, Einrollweite);
        if (uhr.Ankuenfte.size() != gesendet.size())
            throw Exception(QStringLiteral("%1 von %2 Klicks kamen an")
                                    .arg(uhr.Ankuenfte.size())
                                    .arg(gesendet.size()));
        for (std::size_t i = 0; i < gesendet.size(); ++i)
            if (gesendet[i] > anfang.Beginn && gesendet[i] < ende.Ende)
                latenz.Hinzu(Mikrosekunden(uhr.Ankuenfte[i] - gesendet[i]).count());
    }
    if (latenz.Leer())
        throw Exception(QStringLiteral("Kein Klick kam während des Rollens an"));
    Zeile(QStringLiteral("Klick bis Handler beim Rollen, p50, µs"),
            QString::number(latenz.Median(), 'f', 0));
    Zeile(QStringLiteral("Klick bis Handler beim Rollen, p99, µs"),
            QString::number(latenz.Quantil(0.99), 'f', 0));
}
