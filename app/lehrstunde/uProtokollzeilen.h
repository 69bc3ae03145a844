// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "uZeit.h"
#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

// The machine's log as lines: it listens to the steps and the delays and words each entry as one
// line, with the unit on the machine's clock at which the entry happened. A step that ends with
// nothing told inside it takes one line, an event handler's start and end a line each, and a
// line is indented by the steps it runs in. It keeps what runs now, innermost last, for whoever
// shows it.
class TProtokollzeilen : public QObject
{
    Q_OBJECT

public:
    // The machine's clock in delay units.
    using TUhr = std::function<std::int64_t()>;

    explicit TProtokollzeilen(TUhr NeueUhr);

    // A step or a delay that runs now.
    struct TEbene
    {
        QString Name;
        bool Verzoegerung = false;
        // An event handler: it starts outermost or inside a delay.
        bool Handler = false;
        std::int32_t n = 0;
        std::int32_t Rest = 0;
        std::int64_t Beginn = 0;
    };
    const std::vector<TEbene>& GetEbenen() const { return Ebenen; }

signals:
    // A finished line, indented by two blanks for each step it runs in.
    void Zeile(std::int64_t Einheit, const QString& Text);
    // A step or a delay begins or ends, at Tiefe among those that run (0 outermost); whoever
    // draws the run over its units follows these. A step's end carries its result.
    void Eingetreten(std::size_t Tiefe, const TProtokollzeilen::TEbene& Ebene);
    void Verlassen(std::int64_t Einheit, std::size_t Tiefe, const TProtokollzeilen::TEbene& Ebene,
            const QString& Ergebnis);

private:
    void SchrittBegonnen(const char* Schritt);
    void SchrittBeendet(const char* Schritt, const QString& Ergebnis);
    void Warten(TZeit::TWartephase Phase, std::int32_t n, std::int32_t Rest);
    void EbenenBeenden(std::size_t Tiefe, const QString& Ergebnis);
    void BeginnSchreiben();
    void Schreiben(std::int64_t Einheit, std::size_t Ebene, const QString& Text);

    TUhr Uhr;
    std::vector<TEbene> Ebenen;
    // The innermost step has begun with nothing told since: its line waits, so that a step that
    // ends at once takes one line.
    bool BeginnOffen = false;
};
