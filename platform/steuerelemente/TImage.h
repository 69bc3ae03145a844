// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Klickregeln.h"
#include "TCanvas.h"
#include <QImage>
#include <QMetaMethod>
#include <QWidget>

// An image control: it owns a picture, made at the control's size when something first draws
// on it, and shows it. Before that it shows nothing of its own. On a denser screen it owns the
// same picture in the screen's device pixels as well, which its canvas draws alike with the
// bitmaps' finer pictures, and shows that while the ratio holds.
class TImage : public QWidget
{
    Q_OBJECT

public:
    explicit TImage(QWidget* Eltern = nullptr);

    TCanvas& Canvas() { return Leinwand; }
    QImage& Picture();
    // The picture in device pixels, its ratio set; null at ratio 1. Made with the picture, and
    // made again from it once the ratio has changed, as the zoom changes it: what is drawn from
    // then on is fine again.
    QImage& Feinbild();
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
    void FeinbildMachen();

    QImage Bild;
    QImage Fein;
    TCanvas Leinwand {*this};
    bool Strecken = false;
    TFlaechenklick Flaechenklick {*this, [this] { emit Click(); }};
};
