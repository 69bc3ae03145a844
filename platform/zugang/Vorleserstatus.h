// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QObject>

// Whether the desktop's screen reader runs: the status ScreenReaderEnabled of the session's
// accessibility bus, which the desktop's switch for the screen reader sets. It is asked once
// at the start and followed as it changes; without a session bus it stays off.
class TVorleserstatus : public QObject
{
    Q_OBJECT

public:
    explicit TVorleserstatus(QObject* Eltern = nullptr);

    bool Ein() const { return An; }

signals:
    void Geaendert(bool Ein);

private:
    void Setzen(bool Ein);

    bool An = false;
};
