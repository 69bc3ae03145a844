// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class QSocketNotifier;

// The session bus's address as the bus library finds it: the environment's, else the socket
// "bus" in the runtime folder; empty where neither names one.
QString Sitzungsbusadresse();

// The Unix socket that the first of a bus's addresses names: a path, or an abstract name that
// begins with a NUL; empty where it names another transport.
QByteArray Busort(const QString& Adresse);

// Calls Antwort once the bus at the address answers a knock on its socket, at once for a bus of
// another transport than a Unix socket, never for no address; the knock belongs to Eltern.
void Anklopfen(const QString& Adresse, QObject& Eltern, const std::function<void()>& Antwort);

// Knocks once on a bus's socket, without waiting, and tells whether the bus answers. Qt's D-Bus
// connects without a time limit: a bus that takes the connection and never answers would hold
// every later use of D-Bus in the program, and its end.
class TBusprobe : public QObject
{
    Q_OBJECT

public:
    TBusprobe(const QByteArray& Ort, QObject* Eltern);
    ~TBusprobe() override;
    TBusprobe(const TBusprobe&) = delete;
    TBusprobe& operator=(const TBusprobe&) = delete;

signals:
    // The bus has answered the first word of a connection.
    void Antwortet();

private:
    void Lesen();
    void Schliessen();

    int Datei = -1;
    std::unique_ptr<QSocketNotifier> Melder;
};
