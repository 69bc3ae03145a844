// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QObject>
#include <QStringList>
#include <array>
#include <cstddef>

class QWidget;

// What a screen reader says of itself, whatever has the focus: notifications without size or
// picture in a status bar of the window, each shown with its message as its name. A screen reader
// reads the name when it handles the showing, which may come after the next messages were told:
// so each message has a notification of its own, taken in turn from a few, and keeps its name
// until the others have been used. The messages of one turn of the event loop are told together,
// in their order, so that none cuts off the next.
class TAnsage : public QObject
{
    Q_OBJECT

public:
    // The messages that a screen reader may still read with their own text.
    static constexpr std::size_t Ringgroesse = 8;

    explicit TAnsage(QWidget* Fenster);

    void Ansagen(const QString& Text);
    // Says it at once, with what waits, before whatever the caller does next tells a screen
    // reader.
    void SofortAnsagen(const QString& Text);

private:
    void Zeigen();

    QStringList Wartend;
    // Owned by the status bar, as this is.
    std::array<QWidget*, Ringgroesse> Meldungen {};
    std::size_t Naechste = 0;
};
