// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Klickregeln.h"
#include "TCanvas.h"
#include <QImage>
#include <QMetaMethod>
#include <QWidget>

// An image control: it owns a picture, made at the control's size when something first draws
// on it, and shows it. Before that it shows nothing of its own.
class TImage : public QWidget
{
    Q_OBJECT

public:
    explicit TImage(QWidget* Eltern = nullptr);

    TCanvas& Canvas() { return Leinwand; }
    QImage& Picture();
    bool HasPicture() const { return !Bild.isNull(); }

    bool Stretch() const { return Strecken; }
    void SetStretch(bool Ein);

    // True once anything listens to its click.
    bool ReagiertAufKlicks() const
    {
        return isSignalConnected(QMetaMethod::fromSignal(&TImage::Click));
    }

signals:
    void Click();

protected:
    void paintEvent(QPaintEvent* Ereignis) override;

private:
    QImage Bild;
    TCanvas Leinwand {*this};
    bool Strecken = false;
    TFlaechenklick Flaechenklick {*this, [this] { emit Click(); }};
};
