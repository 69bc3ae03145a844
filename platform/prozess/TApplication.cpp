// SPDX-License-Identifier: GPL-3.0-or-later
#include "TApplication.h"
#include "Exception.h"
#include "Plattformtext.h"
#include "Schriften.h"
#include "Wecker.h"
#include "Zugang.h"
#include <QMessageBox>

TApplication* Application = nullptr;

namespace {
using Uhr = std::chrono::steady_clock;

// How often a watched sleep wakes to tell the time left: about as often as a screen can show.
constexpr std::chrono::milliseconds Schrittlaenge(50);

QString Meldungstext(const std::exception& Fehler)
{
    if (const auto* eigener = dynamic_cast<const Exception*>(&Fehler))
        return eigener->Message();
    // Errors of the libraries below speak their own language; the report says in the language
    // chosen what happened and gives their text as it stands.
    return Plattformtext("Plattform", "Ein unerwarteter Fehler ist aufgetreten: %1")
            .arg(QString::fromLocal8Bit(Fehler.what()));
}

// The user's input, and all that its handlers run: a delay does not count its time. Painting,
// timers and the window system's housekeeping are part of the delay.
bool VomBenutzer(const QEvent& Ereignis)
{
    return Ereignis.isInputEvent() || Ereignis.type() == QEvent::Close
            || Ereignis.type() == TBenutzeraktion::Typ();
}
} // namespace

TApplication::TApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
    SchriftenErsetzen();
    // Before any control exists: Qt keeps the accessible interface it made first for each.
    ZugangAnmelden();
    Application = this;
}

TApplication::~TApplication()
{
    Application = nullptr;
}

void TApplication::SetTitle(const QString& NeuerTitel)
{
    Titel = NeuerTitel;
}

int TApplication::Run()
{
    return exec();
}

void TApplication::ProcessMessages()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

Uhr::time_point TApplication::Frist(const std::optional<TSchluss>& Vorige, Uhr::time_point Beginn,
        std::chrono::nanoseconds Dauer, const TAnschluss& Anschluss)
{
    // A wake-up late by a little, on a busy machine, is caught up by the sleeps after it; a
    // longer stall, a stopped process or a debugger, starts anew, so that the steps after it
    // are not squeezed together.
    const bool weiter = Vorige && Vorige->Erwacht <= Vorige->Frist + Anschluss.Verspaetung
            && Beginn <= Vorige->Erwacht + Anschluss.Luecke;
    return (weiter ? Vorige->Frist : Beginn) + Dauer;
}

void TApplication::Ruhen(
        std::chrono::nanoseconds Dauer, const TAnschluss& Anschluss, const TSchritt& Schritt)
{
    // Events that this sleep dispatches are handled one level deeper than its caller.
    const auto ebene = std::size_t(Ebene + 1);
    auto& weckerplatz = TiefeAuf(ebene).Wecker;
    if (!weckerplatz)
        weckerplatz = std::make_unique<TWecker>();
    // The waker itself stays where it is while deeper handlers let the vector grow.
    TWecker& wecker = *weckerplatz;
    const auto beginn = Uhr::now();
    // Going on from the last deadline, the work between two steps of an animation and the
    // lateness of each wake-up do not add up over the steps.
    auto frist = Frist(TiefeAuf(ebene).Schluss, beginn, Dauer, Anschluss);
    auto behandelt = TiefeAuf(ebene).Behandlungszeit;
    // Even a deadline that has passed already handles what is waiting once: the waker rings at
    // once.
    do {
        wecker.Stellen(Schritt ? std::min(frist, Uhr::now() + Schrittlaenge) : frist);
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // The time of the user's handlers that ran meanwhile moves the deadline on.
        const auto bisher = TiefeAuf(ebene).Behandlungszeit;
        frist += bisher - behandelt;
        behandelt = bisher;
        if (const auto jetzt = Uhr::now(); Schritt && jetzt < frist)
            Schritt(frist - jetzt);
    } while (!IstRuhenBeendet() && Uhr::now() < frist);
    // A sleep that out of service ended early leaves no deadline to go on from.
    if (IstRuhenBeendet())
        TiefeAuf(ebene).Schluss.reset();
    else
        TiefeAuf(ebene).Schluss = TSchluss {frist, Uhr::now()};
}

THaken<bool>::TWache TApplication::SetRuhenBeendet(bool Beendet)
{
    return RuhenBeendet.Setzen(Beendet);
}

TApplication::TTiefe& TApplication::TiefeAuf(std::size_t Tiefe)
{
    if (Tiefen.size() <= Tiefe)
        Tiefen.resize(Tiefe + 1);
    return Tiefen[Tiefe];
}

void TApplication::ShowException(const std::exception& Fehler)
{
    const QString meldung = Meldungstext(Fehler);
    if (const TFehlerbericht& bericht = Fehlerbericht.Wert())
        bericht(meldung);
    else
        QMessageBox::critical(activeWindow(), Titel, meldung);
}

THaken<TApplication::TFehlerbericht>::TWache TApplication::SetFehlerbericht(TFehlerbericht Bericht)
{
    return Fehlerbericht.Setzen(std::move(Bericht));
}

bool TApplication::notify(QObject* Empfaenger, QEvent* Ereignis)
{
    const auto ebene = std::size_t(++Ebene);
    // The sleeps of a handler that begins here start their own schedule.
    if (ebene + 1 < Tiefen.size())
        Tiefen[ebene + 1].Schluss.reset();
    const bool vomBenutzer = VomBenutzer(*Ereignis);
    const auto beginn = vomBenutzer ? Uhr::now() : Uhr::time_point();
    const TLaufend vorher = Laufend;
    if (vomBenutzer)
        Laufend = {Ereignis, Empfaenger};
    bool ergebnis = false;
    Behandeln([&] { ergebnis = QApplication::notify(Empfaenger, Ereignis); });
    Laufend = vorher;
    if (vomBenutzer)
        TiefeAuf(ebene).Behandlungszeit += Uhr::now() - beginn;
    --Ebene;
    return ergebnis;
}

TBenutzeraktion::TBenutzeraktion(std::function<void()> NeueAktion, QWidget* NeuesZiel)
    : QEvent(Typ())
    , Aktion(std::move(NeueAktion))
    , Ziel(NeuesZiel)
{
}

QEvent::Type TBenutzeraktion::Typ()
{
    static const auto typ = QEvent::Type(QEvent::registerEventType());
    return typ;
}

void TApplication::Ausloesen(std::function<void()> Aktion, QWidget* Ziel)
{
    QCoreApplication::postEvent(this, new TBenutzeraktion(std::move(Aktion), Ziel));
}

void TApplication::customEvent(QEvent* Ereignis)
{
    if (Ereignis->type() == TBenutzeraktion::Typ())
        static_cast<TBenutzeraktion*>(Ereignis)->Aktion();
    else
        QApplication::customEvent(Ereignis);
}

void TApplication::HandlerEndeMelden()
{
    emit HandlerGeendet();
}
