#include "TApplication.h"
#include "Exception.h"
#include "Schriften.h"
#include "Zugang.h"
#include <QMessageBox>
#include <QTimer>

TApplication* Application = nullptr;

namespace {
using Uhr = std::chrono::steady_clock;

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
    SchriftenErsetzen();
    // Before any control exists: Qt keeps the accessible interface it made first for each.
    ZugangAnmelden();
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

void TApplication::Ruhen(std::chrono::nanoseconds Dauer)
{
    // Events that this sleep dispatches are handled one level deeper than its caller.
    const auto ebene = std::size_t(Ebene + 1);
    auto rest = Dauer;
    while (rest > std::chrono::nanoseconds::zero()) {
        const auto beginn = Uhr::now();
        const auto behandeltVorher = BehandlungszeitAuf(ebene);
        bool abgelaufen = false;
        QTimer wecker;
        wecker.setTimerType(Qt::PreciseTimer);
        wecker.setSingleShot(true);
        QObject::connect(&wecker, &QTimer::timeout, [&abgelaufen] { abgelaufen = true; });
        wecker.start(std::chrono::ceil<std::chrono::milliseconds>(rest));
        while (!abgelaufen)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        rest -= (Uhr::now() - beginn) - (BehandlungszeitAuf(ebene) - behandeltVorher);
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
