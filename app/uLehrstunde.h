// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Haken.h"
#include "uEingabe.h"
#include "uZeit.h"
#include <QElapsedTimer>
#include <QEvent>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QMouseEvent;
class QPointingDevice;
class QWidget;
class TFensterFrm;

// The lesson's hold on the machine: its clock in delay units, pause and single steps, and the
// user's input to the front, held and handed on only at whole units, so that a session given
// the same input at the same units runs the same, paused, stepped or at any tempo.
//
// The clock moves one unit for each unit that the innermost running delay waits and, while no
// handler runs, with real time times the tempo. Input reaches the front only at the beginning of
// a delay's unit or while no handler runs, each input as it came, in its order. While it lives,
// every delay of the machine waits unit by unit through it.
class TLehrstunde : public QObject
{
    Q_OBJECT

public:
    explicit TLehrstunde(TFensterFrm& NeuesFenster);

    // The machine's clock in delay units since the lesson began.
    std::int64_t Stand() const;
    bool IstAngehalten() const { return Angehalten; }

    // The clock stands and the front does not move until Weiter or a step; input to the front
    // is held meanwhile and handed on once the machine goes on.
    void Anhalten();
    void Weiter();
    // Lets the clock move one unit, then it stands again.
    void EineEinheit();
    // Holds the machine right here, inside the step that is running, until Weiter or a step:
    // a stop point. Returns at once once the machine is going out of service.
    void HaltHier();

    // The input held for the front, in its order, as TEingabe::Text names it.
    QStringList Wartend() const;

    // Plays Sitzung into the front, each input at its unit, with the real input besides.
    void Abspielen(std::vector<TSitzungsschritt> Sitzung);
    // A close request from outside the window system, as the close box makes it.
    void Schliessanfrage();

    // The name under which a session and a screen reader know a control of the front, or an
    // empty text for a part that is none.
    static QString Steuerelementname(const QWidget& Steuerelement);
    // The names of every control of the front that a session may click.
    static QStringList Klickziele(const TFensterFrm& Fenster);

signals:
    // Each input as it reaches the front, at the unit where the clock stands then.
    void Zugestellt(std::int64_t Einheit, const TEingabe& Eingabe);
    // The pause began or ended, the clock moved while the machine stands, or held input changed.
    void Geaendert();

protected:
    bool eventFilter(QObject* Empfaenger, QEvent* Ereignis) override;

private:
    // One input on its way to the front: the window system's event as it came, an action of
    // assistive technology, or an input of a session that is made when it is due.
    // A press or release of the mouse, kept as its values. In Qt 6.4 a mouse event's point
    // shares its data with the pointing device's current point, which every later event of the
    // device changes: a copy, delivered later, would arrive where the pointer went since, and a
    // release would miss its button. The event is made anew when it is handed on.
    struct TMaustaste
    {
        QEvent::Type Typ;
        QPointF Lage;
        QPointF Szene;
        QPointF Global;
        Qt::MouseButton Knopf;
        Qt::MouseButtons Knoepfe;
        Qt::KeyboardModifiers Umschalter;
        const QPointingDevice* Geraet;
    };
    struct TGehalten
    {
        std::optional<TEingabe> Eingabe;
        std::optional<TMaustaste> Maus;
        std::unique_ptr<QEvent> Taste;
        std::function<void()> Aktion;
        QPointer<QWidget> Ziel;
    };

    void Warten(std::int32_t n);
    void Punkt(std::int32_t n, std::int32_t Rest);
    void Stehen();
    void Leerlauf();
    void Zustellen(TGehalten& Eingabe);
    void Senden(QObject& Empfaenger, QEvent& Ereignis);
    void Klicken(const QString& Name);
    void Tippen(const QString& Name);
    void Halten(TGehalten Eingabe);
    std::optional<TEingabe> Klickname(const QMouseEvent& Maus);
    bool Ruht() const;
    void LeerlaufBeenden();
    void LeerlaufBeginnen();
    void Schrittbericht(std::int32_t n, std::int32_t Rest, bool Sofort);

    TFensterFrm& Fenster;
    std::deque<TGehalten> Gehalten;
    std::deque<TSitzungsschritt> Fahrplan;
    // The clock as the last unit or the last handler left it, and, while no handler runs, the
    // real time since then.
    std::int64_t Uhrstand = 0;
    QElapsedTimer Leerlaufzeit;
    QTimer Leerlaufwecker;
    // How many delays and handed-on inputs run now: while none does, real time moves the clock.
    int Verzoegerungen = 0;
    int Zustellungen = 0;
    bool Angehalten = false;
    // Units left to go before the clock stands again; 0 while it runs freely.
    std::int32_t Schritte = 0;
    // The control that the pressed mouse button went down on, for the click it may become.
    QString Gedrueckt;
    // The event being handed on now, which the filter lets pass.
    const QEvent* Durchlass = nullptr;
    // A close request has reached the front: from then on a close of the window is the
    // machine's own closing, or one that the machine going out of service ignores.
    bool Geschlossen = false;
    QElapsedTimer Schrittuhr;
    // The lesson's hold on the delay's pause. Last, so that it ends first as the lesson ends,
    // before anything that Warten uses.
    THaken<TZeit::TPause>::TWache Pausenwache;
};
