// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Klickregeln.h"
#include "TColor.h"
#include <QFrame>
#include <QMetaMethod>

enum class TBevelCut { bvNone, bvLowered, bvRaised };
enum class TBorderStyle { bsNone, bsSingle };

// A panel: a face in its colour with raised or lowered bevels and a centred caption. Its
// children are placed relative to its client area, which a single border makes smaller.
class TPanel : public QFrame
{
    Q_OBJECT

public:
    explicit TPanel(QWidget* Eltern = nullptr);

    TColor Color() const { return Farbe; }
    void SetColor(TColor NeueFarbe);
    void SetCaption(const QString& Text);
    void SetBevelInner(TBevelCut Art);
    void SetBevelWidth(int Breite);
    void SetBorderStyle(TBorderStyle Art);

    // The offset of the client area, which the border alone takes.
    QPoint Klientenursprung() const;

    // A panel that takes no clicks passes none to its children either, which keep their look.
    bool IstKlickbar() const { return Klickbar; }
    void SetKlickbar(bool Ein);

    // True once anything listens to its click.
    bool ReagiertAufKlicks() const
    {
        return isSignalConnected(QMetaMethod::fromSignal(&TPanel::Click));
    }

signals:
    void Click();

protected:
    void paintEvent(QPaintEvent* Ereignis) override;

private:
    TColor Farbe = clBtnFace;
    QString Beschriftung;
    TBevelCut AussenKante = TBevelCut::bvRaised;
    TBevelCut InnenKante = TBevelCut::bvNone;
    int Kantenbreite = 1;
    TBorderStyle Rand = TBorderStyle::bsNone;
    bool Klickbar = true;
    TFlaechenklick Flaechenklick {*this, [this] { emit Click(); }};
};
