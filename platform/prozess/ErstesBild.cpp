// SPDX-License-Identifier: GPL-3.0-or-later
#include "ErstesBild.h"
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {
// Watches the window until its first paint, then hands the work to the event loop and goes.
class TErstesBild : public QObject
{
public:
    TErstesBild(QWidget& Fenster, std::function<void()> Aufgabe)
        : QObject(&Fenster)
        , Tun(std::move(Aufgabe))
    {
        Fenster.installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* Ereignis) override
    {
        // The window paints and shows the whole frame before the event loop runs the timer.
        if (Ereignis->type() == QEvent::Paint && Tun) {
            QTimer::singleShot(0, parent(), std::exchange(Tun, nullptr));
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> Tun;
};
} // namespace

void NachDemErstenBild(QWidget& Fenster, std::function<void()> Tun)
{
    new TErstesBild(Fenster, std::move(Tun));
}
