#include "TApplication.h"
#include "Exception.h"
#include "Schriften.h"
#include <QMessageBox>
#include <QStyle>
#include <QStyleFactory>
#include <QTimer>

TApplication* Application = nullptr;

namespace {
using Uhr = std::chrono::steady_clock;

// How often a watched sleep wakes to tell the time left: about as often as a screen can show.
constexpr std::chrono::milliseconds Schrittlaenge(50);

QString Meldungstext(const std::exception& Fehler)
{
    if (const auto* eigener = dynamic_cast<const Exception*>(&Fehler))
        return eigener->Message();
    return QString::fromLocal8Bit(Fehler.what());
}
} // namespace

TApplication::TApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
    // The machine's front looks the same on every desktop: its coin pictures are drawn on the
    // button colour of this palette.
    setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    setPalette(style()->standardPalette());
    SchriftenErsetzen();
    Application = this;
}

TApplication::~TApplication()
{
    Application = nullptr;
}

void TApplication::SetTitle(const QString& Titel)
{
    this->Titel = Titel;
}

int TApplication::Run()
{
    return exec();
}

void TApplication::ProcessMessages()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void TApplication::Ruhen(std::chrono::nanoseconds Dauer, const TSchritt& Schritt)
{
    // Events that this sleep dispatches are handled one level deeper than its caller.
    const auto ebene = std::size_t(Ebene + 1);
    auto rest = Dauer;
    // Measured on from one wake-up to the next, so that the time Schritt takes counts as sleep.
    auto beginn = Uhr::now();
    while (rest > std::chrono::nanoseconds::zero()) {
        const auto behandeltVorher = BehandlungszeitAuf(ebene);
        bool abgelaufen = false;
        QTimer wecker;
        wecker.setTimerType(Qt::PreciseTimer);
        wecker.setSingleShot(true);
        QObject::connect(&wecker, &QTimer::timeout, [&abgelaufen] { abgelaufen = true; });
        wecker.start(std::chrono::ceil<std::chrono::milliseconds>(
                Schritt ? std::min<std::chrono::nanoseconds>(rest, Schrittlaenge) : rest));
        while (!abgelaufen)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        const auto jetzt = Uhr::now();
        rest -= (jetzt - beginn) - (BehandlungszeitAuf(ebene) - behandeltVorher);
        beginn = jetzt;
        if (Schritt && rest > std::chrono::nanoseconds::zero())
            Schritt(rest);
    }
}

std::chrono::nanoseconds& TApplication::BehandlungszeitAuf(std::size_t Tiefe)
{
    if (Behandlungszeit.size() <= Tiefe)
        Behandlungszeit.resize(Tiefe + 1);
    return Behandlungszeit[Tiefe];
}

void TApplication::ShowException(const std::exception& Fehler)
{
    const QString meldung = Meldungstext(Fehler);
    if (Fehlerbericht)
        Fehlerbericht(meldung);
    else
        QMessageBox::critical(activeWindow(), Titel, meldung);
}

void TApplication::SetFehlerbericht(TFehlerbericht Bericht)
{
    Fehlerbericht = std::move(Bericht);
}

bool TApplication::notify(QObject* Empfaenger, QEvent* Ereignis)
{
    const auto ebene = std::size_t(++Ebene);
    const auto beginn = Uhr::now();
    bool ergebnis = false;
    Behandeln([&] { ergebnis = QApplication::notify(Empfaenger, Ereignis); });
    BehandlungszeitAuf(ebene) += Uhr::now() - beginn;
    --Ebene;
    return ergebnis;
}

void TApplication::SetBeobachter(TBeobachter Beobachter)
{
    this->Beobachter = std::move(Beobachter);
}

void TApplication::HandlerBeendet()
{
    if (Beobachter)
        Beobachter();
}
