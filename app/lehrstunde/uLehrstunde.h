// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Eingangstuer.h"
#include "Haken.h"
#include "uEingabe.h"
#include "uZeit.h"
#include <QElapsedTimer>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>

class QWidget;
class TFensterFrm;
struct TSitzung;

// The lesson's hold on the machine: its clock in delay units, pause and single steps, and the
// user's input to the front, held at the front's door and let in only at whole units, so that a
// session given the same input at the same units runs the same, paused, stepped or at any tempo.
//
// The clock moves one unit for each unit that the innermost running delay waits and, while no
// handler runs, with real time times the tempo. Input reaches the front only at the beginning of
// a delay's unit or while no handler runs, in its order. While it lives, every delay of the
// machine waits unit by unit through it, and each input that a control of the front takes is
// told with the unit where it took it: what a session records.
class TLehrstunde : public QObject
{
    Q_OBJECT

public:
    // A lesson begun paused stands at unit 0, whatever time passes before it is let go.
    explicit TLehrstunde(TFensterFrm& NeuesFenster, bool AngehaltenBeginnen = false);

    // The machine's clock in delay units since the lesson began.
    std::int64_t Stand() const;
    bool IstAngehalten() const { return Angehalten; }

    // The clock stands and the front does not move until Weiter or a step; input to the front
    // waits meanwhile and is let in once the machine goes on. None of these stop a machine that
    // is on its way out of service.
    void Anhalten();
    void Weiter();
    // Lets the clock move one unit, then it stands again.
    void EineEinheit();
    // Stops the machine right here, inside the step that is running, until Weiter or a step:
    // a stop point.
    void HaltHier();

    // The input that waits at the front's door, in its order, as TEingabe::Text names it.
    QStringList Wartend() const;
    // The session's next input, where one is still to come.
    std::optional<TSitzungsschritt> Naechste() const;
    // True once a session has been played and handed in its last input.
    bool SitzungZuEnde() const { return Gespielt && Sitzungsrest.empty(); }
    // While no handler runs, the clock moves straight to the session's next input: nothing
    // happens in between that the session would have brought. A pause stays as it is.
    void ZurNaechstenEingabe();

    // Runs the machine at fast-forward, the same handlers at the same units, until the clock
    // reaches Einheit, and holds it there, paused, before the input due at that unit; then the
    // tempo is the one before. A unit that the clock has passed is not reached this way. A
    // pause or a step on the way ends the run where it comes; the view's stop points are passed,
    // so that a step back arrives where it was sent.
    void VorlaufenBis(std::int64_t Einheit);
    bool IstUnterwegs() const { return Vorlaufziel.has_value(); }

    // Plays the session into the front, each input at its unit, with the real input besides.
    void Abspielen(const TSitzung& Sitzung);
    // The session's inputs still to come are dropped: the input given now goes another way.
    void SitzungVerlassen();
    // The lesson lets go of a machine that is given up: no input gets in any more, a pause
    // ends, and the idle clock hands in nothing, so that what still runs can wind down.
    void Abtreten();
    // No handler of the front and no delay runs.
    bool IstAbgelaufen() const;
    // A close request from outside the window system, as the close box makes it. It ends a
    // pause and every stop point to come: the machine goes out of service as an idle one does.
    void Schliessanfrage();

    // The name under which a session knows a control of the front, as a screen reader says it
    // in German whatever the language shown, or an empty text for a part that is none.
    static QString Steuerelementname(const QWidget& Steuerelement);

signals:
    // Each input as a control of the front takes it, at the unit where the clock stands then.
    void Genommen(std::int64_t Einheit, const TEingabe& Eingabe);
    // The pause began or ended, the clock moved while the machine stands, or waiting input
    // changed.
    void Geaendert();

private:
    void Warten(std::int32_t n);
    void Punkt(std::int32_t n, std::int32_t Rest);
    void Stehen();
    void Leerlauf();
    void WartendesEinlassen();
    // The session's inputs up to where the clock may go, Einheit nanoseconds a unit.
    void SitzungseingabenEinreichen(qint64 Einheit);
    // Where a fast-forward reaches its unit, or a single step started no handler, the clock
    // stands there: true.
    bool LeerlaufStehen();
    void NaechsteEingabeWecken(qint64 Einheit);
    // Hands the session's inputs that are due where the clock stands to the door.
    void FaelligesEinreichen();
    void Einreichen(const TEingabe& Eingabe);
    void Tippen(const TEingabe& Eingabe);
    void MittigKlicken(const QWidget& Ziel);
    // Lets in what waits at the door, at the unit of the innermost delay.
    void Einlassen();
    // The lesson's rule at the door: input waits but at the start of the innermost delay's unit
    // and while no handler runs.
    bool HaeltZurueck() const;
    void Nehmen(QWidget& Steuerelement);
    std::optional<TEingabe> Eingabe(QWidget& Steuerelement) const;
    void Schlussbemerken();
    bool Endet() const;
    bool Ruht() const;
    void LeerlaufBeenden();
    void LeerlaufBeginnen();
    void Schrittbericht(std::int32_t n, std::int32_t Rest, bool Sofort);
    // Where the clock has reached the fast-forward's unit, it stands there.
    void VorlaufPruefen();
    void VorlaufBeenden();

    TFensterFrm& Fenster;
    TEingangstuer& Tuer;
    std::deque<TSitzungsschritt> Sitzungsrest;
    bool Gespielt = false;
    // The first version of a session clicked a control in its middle; later ones by its click.
    int Sitzungsversion = 2;
    // The clock as the last unit or the last handler left it, and, while no handler runs, the
    // real time since then.
    std::int64_t Uhrstand = 0;
    QElapsedTimer Leerlaufzeit;
    // Real time of the idle clock that Uhrstand does not hold yet, in nanoseconds: what a late
    // wake-up owes the session's next inputs, so that dense ones keep the pace of their units.
    qint64 Vorlauf = 0;
    QTimer Leerlaufwecker;
    // How many delays and hand-ins of a session's input run now: while none does and no handler
    // runs, real time moves the clock.
    int Verzoegerungen = 0;
    int Einreichungen = 0;
    // The depth of the delay whose unit begins now, where input is let in; -1 for none.
    int Einlasstiefe = -1;
    bool Angehalten = false;
    // Units left to go before the clock stands again; 0 while it runs freely.
    std::int32_t Schritte = 0;
    // A close request is on its way: nothing stops the machine any more.
    bool Schluss = false;
    bool Abgetreten = false;
    QElapsedTimer Schrittuhr;
    // The unit that a fast-forward runs to, and the tempo it goes back to there.
    std::optional<std::int64_t> Vorlaufziel;
    double Tempovorher = 1.0;
    // The lesson's rule at the door and its hold on the delay's pause. Last, so that they end
    // first as the lesson ends, before anything that they use.
    TEingangstuer::TBereich Rueckhalt;
    THaken<TZeit::TPause>::TWache Pausenwache;
};
