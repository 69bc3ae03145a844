// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QAbstractButton>
#include <QList>
#include <QPixmap>

// A button that shows a glyph or a caption and takes the focus only where it is given a focus
// policy; Space and Enter then click it. A flat one shows its
// edge only under the mouse; the glyph's lower-left pixel gives its transparent colour. On a
// denser screen it shows the glyph drawn for the device pixel ratio, where it has one.
class TSpeedButton : public QAbstractButton
{
    Q_OBJECT

public:
    explicit TSpeedButton(QWidget* Eltern = nullptr);

    void SetFlat(bool Ein);
    // Feiner: the same glyph drawn for larger device pixel ratios, each with its ratio set.
    void SetGlyph(const QImage& Bild, const QList<QImage>& Feiner = {});

protected:
    void paintEvent(QPaintEvent* Ereignis) override;
    void enterEvent(QEnterEvent* Ereignis) override;
    void leaveEvent(QEvent* Ereignis) override;
    void keyPressEvent(QKeyEvent* Ereignis) override;
    void keyReleaseEvent(QKeyEvent* Ereignis) override;

private:
    const QPixmap& Glyphe(QPainter& Maler) const;

    bool Flach = false;
    bool UnterMaus = false;
    QPixmap Glyph;
    // By their ratio, the smallest first.
    QList<QPixmap> Feinglyphen;
};
