// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QObject>
#include <memory>

class QThread;

// Whether a screen reader runs: the status ScreenReaderEnabled of the session's accessibility
// bus, which the desktop's switch for the screen reader sets, or Orca on that bus, started by
// hand. Both are asked at the start and followed as they change, all without waiting: it is off
// until a bus has answered, and stays off without a session bus or with one that does not
// answer.
class TVorleserstatus : public QObject
{
    Q_OBJECT

public:
    explicit TVorleserstatus(QObject* Eltern = nullptr);
    ~TVorleserstatus() override;

    bool Ein() const { return An; }

signals:
    void Geaendert(bool Ein);

private:
    void Fragen();
    void Setzen();

    bool Status = false;
    bool Orca = false;
    bool An = false;
    std::unique_ptr<QThread> Faden;
};
