// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

// Where the machine tells what it does, for whoever watches it: each step as it begins and as
// it ends, with what it found or made. The machine runs the same whether anyone listens or not.
class TProtokoll
{
public:
    virtual ~TProtokoll() = default;
    virtual void Beginnen(const char* Schritt) = 0;
    virtual void Beenden(const char* Schritt, const QString& Ergebnis) = 0;
};

// The one listener, or none; none by default.
extern TProtokoll* Protokoll;

// Tells the listener of one step for as long as it lives, so that its end is told also when an
// error ends it early. Without a listener it costs a test of the pointer.
class TProtokollschritt
{
public:
    explicit TProtokollschritt(const char* Schritt);
    ~TProtokollschritt();
    TProtokollschritt(const TProtokollschritt&) = delete;
    TProtokollschritt& operator=(const TProtokollschritt&) = delete;

    void SetErgebnis(const QString& Ergebnis) { this->Ergebnis = Ergebnis; }
    // The answer of a check, told as the step's result and passed on.
    bool Antwort(bool Ja);

private:
    const char* Schritt;
    QString Ergebnis;
};
