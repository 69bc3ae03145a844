// SPDX-License-Identifier: GPL-3.0-or-later
#include "Beendigungssignale.h"
#include "Exception.h"
#include <QSocketNotifier>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <sys/eventfd.h>
#include <unistd.h>

namespace {
// Read by the handler, so set before it is installed and cleared after it is removed.
volatile std::sig_atomic_t Ereignisdatei = -1;

extern "C" void SignalEmpfangen(int)
{
    const int fehler = errno;
    const std::uint64_t eins = 1;
    // A full counter still wakes the loop; nothing else can fail here.
    if (write(Ereignisdatei, &eins, sizeof eins) < 0) { }
    errno = fehler;
}
} // namespace

TBeendigungssignale::TBeendigungssignale(std::function<void()> Beendigung)
    : Beenden(std::move(Beendigung))
{
    if (Ereignisdatei >= 0)
        throw Exception(QStringLiteral("Die Beendigungssignale sind schon abgefangen."));
    const int datei = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (datei < 0)
        throw Exception(QStringLiteral("Die Beendigungssignale lassen sich nicht abfangen: %1")
                                .arg(QString::fromLocal8Bit(std::strerror(errno))));
    Ereignisdatei = datei;
    Melder = std::make_unique<QSocketNotifier>(datei, QSocketNotifier::Read);
    connect(Melder.get(), &QSocketNotifier::activated, this, &TBeendigungssignale::Empfangen);
    struct sigaction aktion
    {
    };
    aktion.sa_handler = SignalEmpfangen;
    sigemptyset(&aktion.sa_mask);
    aktion.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < Signale.size(); ++i)
        sigaction(Signale[i], &aktion, &Vorher[i]);
}

TBeendigungssignale::~TBeendigungssignale()
{
    for (std::size_t i = 0; i < Signale.size(); ++i)
        sigaction(Signale[i], &Vorher[i], nullptr);
    Melder.reset();
    const int datei = Ereignisdatei;
    Ereignisdatei = -1;
    close(datei);
}

void TBeendigungssignale::Empfangen()
{
    std::uint64_t anzahl = 0;
    if (read(Ereignisdatei, &anzahl, sizeof anzahl) == sizeof anzahl && anzahl > 0)
        Beenden();
}
