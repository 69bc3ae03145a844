// SPDX-License-Identifier: GPL-3.0-or-later
#include "Beendigungssignale.h"
#include "Exception.h"
#include "Plattformtext.h"
#include <QSocketNotifier>
#include <cerrno>
#include <cstdint>
#include <sys/eventfd.h>
#include <unistd.h>

namespace {
// Read by the handler, so set before it is installed and cleared after it is removed.
volatile std::sig_atomic_t Ereignisdatei = -1;
volatile std::sig_atomic_t Notstatus = 0;
bool Abgefangen = false;

extern "C" void SignalEmpfangen(int)
{
    // Without a file for the loop to watch there is no other way to end as asked.
    if (Ereignisdatei < 0)
        _exit(Notstatus);
    const int fehler = errno;
    const std::uint64_t eins = 1;
    // A full counter still wakes the loop; nothing else can fail here.
    if (write(Ereignisdatei, &eins, sizeof eins) < 0) { }
    alarm(TBeendigungssignale::Frist);
    errno = fehler;
}

extern "C" void FristAbgelaufen(int)
{
    _exit(Notstatus);
}
} // namespace

TBeendigungssignale::TBeendigungssignale(std::function<void()> Beendigung, int Status)
    : Beenden(std::move(Beendigung))
{
    if (Abgefangen)
        throw Exception(
                Plattformtext("Plattform", "Die Beendigungssignale sind schon abgefangen."));
    Abgefangen = true;
    Notstatus = Status;
    // Where no file is left to open (a low limit of open files), a signal ends the program at
    // once.
    const int datei = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (datei >= 0) {
        Ereignisdatei = datei;
        Melder = std::make_unique<QSocketNotifier>(datei, QSocketNotifier::Read);
        connect(Melder.get(), &QSocketNotifier::activated, this, &TBeendigungssignale::Empfangen);
    }
    struct sigaction aktion
    {
    };
    aktion.sa_handler = SignalEmpfangen;
    sigemptyset(&aktion.sa_mask);
    aktion.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < Signale.size(); ++i)
        sigaction(Signale[i], &aktion, &Vorher[i]);
    aktion.sa_handler = FristAbgelaufen;
    sigaction(SIGALRM, &aktion, &VorherWecker);
}

TBeendigungssignale::~TBeendigungssignale()
{
    for (std::size_t i = 0; i < Signale.size(); ++i)
        sigaction(Signale[i], &Vorher[i], nullptr);
    alarm(0);
    sigaction(SIGALRM, &VorherWecker, nullptr);
    Melder.reset();
    const int datei = Ereignisdatei;
    Ereignisdatei = -1;
    if (datei >= 0)
        close(datei);
    Abgefangen = false;
}

void TBeendigungssignale::Empfangen()
{
    // The loop is alive and takes the request as a close request, however long that lasts.
    alarm(0);
    std::uint64_t anzahl = 0;
    if (read(Ereignisdatei, &anzahl, sizeof anzahl) == sizeof anzahl && anzahl > 0)
        Beenden();
}
