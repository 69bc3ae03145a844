#pragma once
#include <QMouseEvent>
#include <QRect>

// A click as the window system counts it: the left button pressed over a control and released
// over it again.
class TMausklick
{
public:
    void Druecken(const QMouseEvent& Ereignis) { Gedrueckt = Ereignis.button() == Qt::LeftButton; }

    bool Loslassen(const QMouseEvent& Ereignis, const QRect& Flaeche)
    {
        const bool klick = Gedrueckt && Ereignis.button() == Qt::LeftButton
                && Flaeche.contains(Ereignis.position().toPoint());
        Gedrueckt = false;
        return klick;
    }

private:
    bool Gedrueckt = false;
};
