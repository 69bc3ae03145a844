// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QStringList>
#include <QWidget>

// What a screen reader says of itself, whatever has the focus: a notification without size or
// picture in a status bar of the window, which shows anew for each message with the message as
// its name. The messages of one turn of the event loop are told together, in their order, so
// that none cuts off the next.
class TAnsage : public QWidget
{
    Q_OBJECT

public:
    explicit TAnsage(QWidget* Fenster);

    void Ansagen(const QString& Text);
    // Says it at once, with what waits, before whatever the caller does next tells a screen
    // reader.
    void SofortAnsagen(const QString& Text);

private:
    void Zeigen();

    QStringList Wartend;
};
