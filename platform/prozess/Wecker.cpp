// SPDX-License-Identifier: GPL-3.0-or-later
#include "Wecker.h"
#include "Exception.h"
#include "Plattformtext.h"
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <sys/prctl.h>
#include <sys/timerfd.h>
#include <unistd.h>

namespace {
// The steady clock is the kernel's monotonic one, so its points are the timer's own.
static_assert(std::chrono::steady_clock::is_steady);

int TimerOeffnen()
{
    const int deskriptor = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    if (deskriptor < 0)
        throw Exception(Plattformtext(
                "Plattform", "Der Wecker der Verzögerung lässt sich nicht stellen: %1")
                                .arg(QString::fromLocal8Bit(std::strerror(errno))));
    return deskriptor;
}

// The kernel may fire a thread's timers as late as its slack, 50 µs unless it is set: a
// twentieth of the shortest delay. The thread that sleeps on the waker asks for none.
void OhneSpielraum()
{
    prctl(PR_SET_TIMERSLACK, 1UL);
}
} // namespace

TWecker::TWecker()
    : Deskriptor(TimerOeffnen())
    , Melder(Deskriptor, QSocketNotifier::Read)
{
    OhneSpielraum();
    // Reading the expiry count ends the timer's readiness, so the loop sleeps again.
    QObject::connect(&Melder, &QSocketNotifier::activated, &Melder, [this] {
        std::uint64_t abgelaufen = 0;
        [[maybe_unused]] const auto gelesen = read(Deskriptor, &abgelaufen, sizeof abgelaufen);
    });
}

TWecker::~TWecker()
{
    Melder.setEnabled(false);
    close(Deskriptor);
}

void TWecker::Stellen(Uhr::time_point Zeitpunkt)
{
    const auto seit = Zeitpunkt.time_since_epoch();
    const auto sekunden = std::chrono::floor<std::chrono::seconds>(seit);
    itimerspec zeit {};
    zeit.it_value.tv_sec = sekunden.count();
    zeit.it_value.tv_nsec = std::chrono::nanoseconds(seit - sekunden).count();
    // A point at or before the clock's start would disarm the timer; the earliest one fires.
    if (zeit.it_value.tv_sec <= 0 && zeit.it_value.tv_nsec <= 0)
        zeit.it_value.tv_nsec = 1;
    timerfd_settime(Deskriptor, TFD_TIMER_ABSTIME, &zeit, nullptr);
}
