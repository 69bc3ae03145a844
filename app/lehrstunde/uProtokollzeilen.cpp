// SPDX-License-Identifier: GPL-3.0-or-later
#include "uProtokollzeilen.h"
#include "uProtokoll.h"
#include <algorithm>

// Turns the begin and end signals of steps and delays into indented log lines, using a stack of
// what runs now. A step's begin pushes an entry but holds its line back. The next event either
// writes that line first or, if it is the step's own end, folds both into one. Ends pop the stack
// and tell listeners, who get the entries as well as the text.
TProtokollzeilen::TProtokollzeilen(TUhr NeueUhr)
    : Uhr(std::move(NeueUhr))
{
    connect(&Protokoll, &TProtokoll::Begonnen, this, &TProtokollzeilen::SchrittBegonnen);
    connect(&Protokoll, &TProtokoll::Beendet, this, &TProtokollzeilen::SchrittBeendet);
    connect(&Zeit, &TZeit::Gewartet, this, &TProtokollzeilen::Warten);
}

void TProtokollzeilen::SchrittBegonnen(const char* Schritt)
{
    BeginnSchreiben();
    // Judged before the push, while the back of the stack is still what surrounds the new step.
    const bool handler = Ebenen.empty() || Ebenen.back().Verzoegerung;
    Ebenen.push_back({QLatin1String(Schritt), false, handler, 0, 0, Uhr()});
    BeginnOffen = true;
    emit Eingetreten(Ebenen.size() - 1, Ebenen.back());
}

void TProtokollzeilen::SchrittBeendet(const char* Schritt, const QString& Ergebnis)
{
    const QLatin1String name(Schritt);
    auto ebene = Ebenen.end();
    // Searches from the innermost entry outwards, so of two entries with one name the inner one
    // ends; ebene stops one past the match. An end without a match is ignored.
    while (ebene != Ebenen.begin() && (ebene - 1)->Name != name)
        --ebene;
    if (ebene == Ebenen.begin())
        return;
    const auto tiefe = std::size_t(ebene - 1 - Ebenen.begin());
    const QString ergebnis = Ergebnis.isEmpty() ? QString() : QStringLiteral(": ") + Ergebnis;
    // A step begun at unit 40 that ends with "ok" gives one line at unit 40, "Name: ok".
    if (BeginnOffen && tiefe + 1 == Ebenen.size() && !Ebenen.back().Handler) {
        BeginnOffen = false;
        Schreiben(Ebenen.back().Beginn, tiefe, name + ergebnis);
    } else {
        BeginnSchreiben();
        Schreiben(Uhr(), tiefe, name + QStringLiteral(" endet") + ergebnis);
    }
    EbenenBeenden(tiefe, Ergebnis);
}

void TProtokollzeilen::Warten(TZeit::TWartephase Phase, std::int32_t n, std::int32_t Rest)
{
    switch (Phase) {
    case TZeit::TWartephase::Beginn:
        // Must precede the push, since BeginnSchreiben takes the last entry for the waiting step.
        BeginnSchreiben();
        Ebenen.push_back({QStringLiteral("Warten(%1)").arg(n), true, false, n, Rest, Uhr()});
        emit Eingetreten(Ebenen.size() - 1, Ebenen.back());
        return;
    case TZeit::TWartephase::Schritt:
        if (!Ebenen.empty() && Ebenen.back().Verzoegerung)
            Ebenen.back().Rest = Rest;
        return;
    case TZeit::TWartephase::Ende:
        if (!Ebenen.empty() && Ebenen.back().Verzoegerung)
            EbenenBeenden(Ebenen.size() - 1, {});
        return;
    }
}

// Ends the entries from Tiefe inwards, innermost first, as their ends are told.
void TProtokollzeilen::EbenenBeenden(std::size_t Tiefe, const QString& Ergebnis)
{
    const std::int64_t einheit = Uhr();
    while (Ebenen.size() > Tiefe) {
        // Taken off before the signal, so that the stack's size is the ended entry's depth; only
        // the outermost one ended carries the result.
        const TEbene ebene = std::move(Ebenen.back());
        Ebenen.pop_back();
        emit Verlassen(
                einheit, Ebenen.size(), ebene, Ebenen.size() == Tiefe ? Ergebnis : QString());
    }
}

// The start of the innermost step gets its line, now that something happens inside it.
void TProtokollzeilen::BeginnSchreiben()
{
    if (!BeginnOffen)
        return;
    BeginnOffen = false;
    const TEbene& ebene = Ebenen.back();
    Schreiben(ebene.Beginn, Ebenen.size() - 1, ebene.Name + QStringLiteral(" beginnt"));
}

void TProtokollzeilen::Schreiben(std::int64_t Einheit, std::size_t Ebene, const QString& Text)
{
    // Indented by the steps it runs in; delays take no place of their own.
    const auto schritte = std::count_if(Ebenen.begin(), Ebenen.begin() + std::ptrdiff_t(Ebene),
            [](const TEbene& ebene) { return !ebene.Verzoegerung; });
    // Inside a step, a delay and a handler, the count is 2: four blanks.
    emit Zeile(Einheit, QString(2 * schritte, QLatin1Char(' ')) + Text);
}
