// SPDX-License-Identifier: GPL-3.0-or-later
#include "Testklicks.h"
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <thread>

// Sends clicks over an X connection of its own, flushing after each event so that it leaves at
// once. The time is noted after the press is flushed. The call blocks: 20 clicks at 37 ms take at
// least 740 ms.
std::vector<Uhr::time_point> Klicken(QPoint Punkt, int Anzahl, std::chrono::milliseconds Abstand)
{
    std::vector<Uhr::time_point> gesendet;
    Display* anzeige = XOpenDisplay(nullptr);
    if (!anzeige)
        return gesendet;
    XTestFakeMotionEvent(anzeige, -1, Punkt.x(), Punkt.y(), 0);
    XFlush(anzeige);
    for (int i = 0; i < Anzahl; ++i) {
        std::this_thread::sleep_for(Abstand);
        XTestFakeButtonEvent(anzeige, 1, True, 0);
        XFlush(anzeige);
        gesendet.push_back(Uhr::now());
        XTestFakeButtonEvent(anzeige, 1, False, 0);
        XFlush(anzeige);
    }
    XCloseDisplay(anzeige);
    return gesendet;
}
