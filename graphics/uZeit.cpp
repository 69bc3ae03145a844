// SPDX-License-Identifier: GPL-3.0-or-later
#include "uZeit.h"
#include "Geprueft.h"
#include "Klang.h"
#include "TApplication.h"
#include <QDateTime>
#include <QLocale>
#include <QMetaMethod>
#include <chrono>
#include <ctime>

TZeit Zeit;

namespace {
// The cast keeps the low 32 bits of the milliseconds, so the count starts again at 0 after 2^32
// ms, about 49.7 days.
std::uint32_t SystemTakt()
{
    timespec jetzt {};
    clock_gettime(CLOCK_MONOTONIC, &jetzt);
    return std::uint32_t(
            std::uint64_t(jetzt.tv_sec) * 1000 + std::uint64_t(jetzt.tv_nsec) / 1000000);
}

void EchtePause(TZeit& Uhr, std::int32_t n)
{
    // Events can be handled only once the application object exists.
    if (!Application)
        throw Exception(QStringLiteral("Zeit.Warten braucht das Anwendungsobjekt."));
    // At fast-forward input waits until the handler returns, and no frame is drawn on the way.
    if (Uhr.IstVorlauf())
        return;
    // The unit is read once, so a handler that changes the tempo during this delay does not change
    // the delay's length.
    const auto einheit = Uhr.GetEinheit();
    TApplication::TSchritt schritt;
    if (Uhr.Beobachtet())
        schritt = [&](std::chrono::nanoseconds Rest) {
            // Part of a unit counts as a whole one: with a unit of 1 ms, 2.3 ms left are reported
            // as 3 and exactly 2 ms as 2. The return at fast-forward above keeps the divisor from
            // being zero.
            const auto einheiten = (Rest + einheit - std::chrono::nanoseconds(1)) / einheit;
            emit Uhr.Gewartet(TZeit::TWartephase::Schritt, n, std::int32_t(einheiten));
        };
    Application->Ruhen(n * einheit, Uhr.GetAnschluss(), schritt);
}

// Tells the listeners of one delay as it begins and, also when an error ends it, as it ends.
class TWartebericht
{
public:
    TWartebericht(TZeit& NeueUhr, std::int32_t Einheiten)
        : Uhr(NeueUhr)
        , n(Einheiten)
    {
        emit Uhr.Gewartet(TZeit::TWartephase::Beginn, n, n);
    }
    ~TWartebericht() { emit Uhr.Gewartet(TZeit::TWartephase::Ende, n, 0); }
    TWartebericht(const TWartebericht&) = delete;
    TWartebericht& operator=(const TWartebericht&) = delete;

private:
    TZeit& Uhr;
    std::int32_t n;
};
} // namespace

QString TZeit::Datum() const
{
    return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
}

QString TZeit::Uhrzeit() const
{
    return QLocale::system().toString(QTime::currentTime(), QLocale::LongFormat);
}

std::int32_t TZeit::GetStartzeit() const
{
    return Startzeit;
}

std::int32_t TZeit::GetStoppzeit() const
{
    return Stoppzeit;
}

std::int32_t TZeit::GetDauer() const
{
    return Dauer;
}

QString TZeit::DauerAlsText() const
{
    if (Dauer < 1000)
        return QStringLiteral("0:") + QString::number(Dauer);
    return QString::number(Dauer / 1000) + QLatin1Char(':') + QString::number(Dauer % 1000);
}

void TZeit::Warten(std::int32_t n)
{
    // The product is needed only for its sign and its overflow test: 95869 is the largest n whose
    // product fits in 32 bits. An n of 0 or less ends here, unheard by the listeners.
    if (Multiplizieren(n, AufrufeJeEinheit) <= 0)
        return;
    // Once the machine is out of service, what still runs ends without waiting, whatever the pause.
    if (Application && Application->IstRuhenBeendet())
        return;
    // Created after the early returns, so a skipped delay is not reported. At fast-forward
    // EchtePause returns at once, yet Beginn and Ende are still sent with the full n.
    const TWartebericht bericht(*this, n);
    if (const TPause& pause = Pause.Wert())
        pause(n);
    else
        EchtePause(*this, n);
}

std::int32_t TZeit::LiesTakt()
{
    return Bereichsgeprueft<std::int32_t>(Taktgeber ? Taktgeber() : SystemTakt());
}

// Startzeit is cleared first, so a clock reading that throws leaves 0 and not the start of an
// earlier measurement.
void TZeit::Starten()
{
    Startzeit = 0;
    Startzeit = LiesTakt();
}

// Dauer relies on an earlier Starten; without one Startzeit is 0 and Dauer becomes the whole tick
// count. A start at 5000 and a stop at 7500 give 2500, which DauerAlsText shows as "2:500".
void TZeit::Stoppen()
{
    Stoppzeit = 0;
    Stoppzeit = LiesTakt();
    Dauer = Subtrahieren(Stoppzeit, Startzeit);
}

void TZeit::SetTaktgeber(TTaktgeber NeuerTaktgeber)
{
    Taktgeber = std::move(NeuerTaktgeber);
}

THaken<TZeit::TPause>::TWache TZeit::SetPause(TPause NeuePause)
{
    return Pause.Setzen(std::move(NeuePause));
}

void TZeit::SetTempo(double Faktor)
{
    Tempo = Faktor;
    // A Faktor of 4 gives 250000 ns. Vorlaufstempo is infinite, so 1.0 / Faktor is 0, the zero
    // unit by which IstVorlauf recognises the fast-forward.
    Einheit = std::chrono::round<std::chrono::nanoseconds>(
            std::chrono::duration<double, std::milli>(1.0 / Faktor));
    SetTontempo(Faktor);
}

// QObject keeps isSignalConnected protected, so EchtePause, a free function, has to ask through
// this method.
bool TZeit::Beobachtet() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&TZeit::Gewartet));
}
