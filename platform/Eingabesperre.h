// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QObject>

class QWidget;

// While it lives, no input of the user reaches one window or any of its controls, however it
// comes: the mouse, the keyboard, the wheel, touch, drops, shortcuts and input methods; and the
// actions of assistive technology find its controls taking no clicks. The window goes on
// painting.
class TEingabesperre : public QObject
{
public:
    explicit TEingabesperre(QWidget& NeuesFenster);
    ~TEingabesperre() override;
    TEingabesperre(const TEingabesperre&) = delete;
    TEingabesperre& operator=(const TEingabesperre&) = delete;

    // True while a lock holds the window of this control.
    static bool Gesperrt(const QWidget& Steuerelement);

protected:
    bool eventFilter(QObject* Empfaenger, QEvent* Ereignis) override;

private:
    QWidget& Fenster;
};
