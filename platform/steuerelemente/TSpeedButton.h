// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QAbstractButton>
#include <QPixmap>

// A button that shows a glyph or a caption and takes the focus only where it is given a focus
// policy; Space and Enter then click it. A flat one shows its
// edge only under the mouse; the glyph's lower-left pixel gives its transparent colour.
class TSpeedButton : public QAbstractButton
{
    Q_OBJECT

public:
    explicit TSpeedButton(QWidget* Eltern = nullptr);

    void SetFlat(bool Ein);
    void SetGlyph(const QImage& Bild);

protected:
    void paintEvent(QPaintEvent* Ereignis) override;
    void enterEvent(QEnterEvent* Ereignis) override;
    void leaveEvent(QEvent* Ereignis) override;
    void keyPressEvent(QKeyEvent* Ereignis) override;
    void keyReleaseEvent(QKeyEvent* Ereignis) override;

private:
    bool Flach = false;
    bool UnterMaus = false;
    QPixmap Glyph;
};
