// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QObject>
#include <QString>

// Where the machine tells what it does, for whoever watches it: each step as it begins and as
// it ends, with what it found or made. Any number may listen, each without knowing the others;
// the machine runs the same whether anyone listens or not.
class TProtokoll : public QObject
{
    Q_OBJECT

public:
    // Whether anyone listens to the ends of steps, so that a result is worded only for a listener.
    bool Gehoert() const;

signals:
    void Begonnen(const char* Schritt);
    void Beendet(const char* Schritt, const QString& Ergebnis);
};

// The machine's one log. Its coins and its coin handler tell it their steps wherever they run.
extern TProtokoll Protokoll;

// Tells the log of one step for as long as it lives, so that its end is told also when an error
// ends it early. Without a listener it costs a test of the connections.
class TProtokollschritt
{
public:
    explicit TProtokollschritt(const char* NeuerSchritt);
    ~TProtokollschritt();
    TProtokollschritt(const TProtokollschritt&) = delete;
    TProtokollschritt& operator=(const TProtokollschritt&) = delete;

    void SetErgebnis(const QString& NeuesErgebnis) { Ergebnis = NeuesErgebnis; }
    // The answer of a check, told as the step's result and passed on.
    bool Antwort(bool Ja);

private:
    const char* Schritt;
    QString Ergebnis;
};
