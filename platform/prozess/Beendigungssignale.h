// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QObject>
#include <array>
#include <csignal>
#include <functional>
#include <memory>

class QSocketNotifier;

// While it lives, the signals with which a session that logs out, a terminal's Ctrl+C or a
// process manager ask the program to end (SIGHUP, SIGINT, SIGTERM) no longer end it at once:
// Beenden runs from the event loop instead. The handler itself only counts up an eventfd that
// the loop watches, the one thing a signal handler may safely do here. Where the loop has not
// taken the request within Frist (the window system holds it), the program ends at once with
// Status, the one that Beenden leads to; where no file is left for the loop to watch, it ends so
// at once. One lives at a time.
class TBeendigungssignale : public QObject
{
public:
    explicit TBeendigungssignale(std::function<void()> Beendigung, int Status = 0);
    ~TBeendigungssignale() override;
    TBeendigungssignale(const TBeendigungssignale&) = delete;
    TBeendigungssignale& operator=(const TBeendigungssignale&) = delete;

    static constexpr std::array<int, 3> Signale = {SIGHUP, SIGINT, SIGTERM};
    static constexpr unsigned Frist = 3;

private:
    void Empfangen();

    std::function<void()> Beenden;
    std::unique_ptr<QSocketNotifier> Melder;
    std::array<struct sigaction, Signale.size()> Vorher {};
    struct sigaction VorherWecker
    {
    };
};
