// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Haken.h"
#include <QApplication>
#include <QPointer>
#include <QString>
#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class TWecker;

// An action that the user started by other means than the mouse or the keyboard, on a control
// of a window where it has one.
class TBenutzeraktion : public QEvent
{
public:
    explicit TBenutzeraktion(std::function<void()> NeueAktion, QWidget* NeuesZiel = nullptr);
    static QEvent::Type Typ();

    std::function<void()> Aktion;
    QPointer<QWidget> Ziel;
};

// The application object. It reports every error that an event handler lets out, nested
// inside a delay or not, and the program goes on; and it gives the delay a sleep that handles
// every event meanwhile.
class TApplication : public QApplication
{
    Q_OBJECT

public:
    TApplication(int& argc, char** argv);
    ~TApplication() override;

    QString Title() const { return Titel; }
    void SetTitle(const QString& NeuerTitel);

    int Run();
    // Handles every event that is waiting and returns when none is left, without waiting.
    static void ProcessMessages();
    // Handles every event that arrives until Dauer has passed, sleeping in between, and those
    // waiting at least once. The time that the handlers of the user's input take meanwhile
    // does not count, so that a nested handler does not shorten the delay it interrupted;
    // repainting does.
    // A sleep that follows the one before it at the same depth as Anschluss allows ends Dauer
    // after that one's deadline (see Frist), so that a run of sleeps lasts their sum however
    // long the work between them takes and however late each wakes within the bound; another, or
    // the first in a handler, starts anew. Schritt, when given, hears the time left each time the
    // sleep wakes, at least every 50 ms.
    using TSchritt = std::function<void(std::chrono::nanoseconds Rest)>;
    // How a sleep may go on from the one before it: that one woke at most Verspaetung after its
    // deadline, and this one begins at most Luecke after that one woke.
    struct TAnschluss
    {
        std::chrono::nanoseconds Luecke {};
        std::chrono::nanoseconds Verspaetung {};
    };
    void Ruhen(std::chrono::nanoseconds Dauer, const TAnschluss& Anschluss,
            const TSchritt& Schritt = {});
    // How the sleep before ended: its deadline, and when it woke to see it had passed.
    struct TSchluss
    {
        std::chrono::steady_clock::time_point Frist;
        std::chrono::steady_clock::time_point Erwacht;
    };
    // The deadline of a sleep of Dauer that begins at Beginn after Vorige, the sleep before it at
    // the same depth, if any.
    static std::chrono::steady_clock::time_point Frist(const std::optional<TSchluss>& Vorige,
            std::chrono::steady_clock::time_point Beginn, std::chrono::nanoseconds Dauer,
            const TAnschluss& Anschluss);
    // While true is in force, every sleep ends at once, the one running included, and handles no
    // more events: what still runs once the machine is out of service winds down.
    [[nodiscard]] THaken<bool>::TWache SetRuhenBeendet(bool Beendet);
    bool IstRuhenBeendet() const { return RuhenBeendet.Wert(); }

    // The standard report of an unhandled error: a message box with the error's text.
    void ShowException(const std::exception& Fehler);
    // Runs an event handler and reports what error it lets out, before that error could unwind
    // through Qt's event delivery, which is not built for exceptions.
    template<typename Handler>
    void Behandeln(Handler&& Behandlung)
    {
        try {
            Behandlung();
        } catch (const std::exception& fehler) {
            ShowException(fehler);
        }
    }
    using TFehlerbericht = std::function<void(const QString& Meldung)>;
    // Tests record the reports instead of opening a modal box while the guard lives; an empty
    // one is the box.
    [[nodiscard]] THaken<TFehlerbericht>::TWache SetFehlerbericht(TFehlerbericht Bericht);

    bool notify(QObject* Empfaenger, QEvent* Ereignis) override;

    // Runs Aktion later from the event loop as the user's input, as a click would run: its time
    // does not count against a delay it comes in. An action of assistive technology uses this,
    // naming the control it acts on.
    void Ausloesen(std::function<void()> Aktion, QWidget* Ziel = nullptr);

    // Tells the end of an event handler to those who watch the program.
    void HandlerEndeMelden();

    // The user's input that is being handled now, the innermost where handlers nest, and the
    // object it was sent to; null outside any.
    const QEvent* LaufendeEingabe() const { return Laufend.Ereignis; }
    const QObject* EingabeEmpfaenger() const { return Laufend.Empfaenger; }

signals:
    // Every event handler that reports its end with HandlerEndeMelden, for any number of listeners.
    void HandlerGeendet();

protected:
    void customEvent(QEvent* Ereignis) override;

private:
    // What each depth of nested event handling keeps: the time that its handlers of the user's
    // input took, how its last sleep ended, which the next one may go on from, and the
    // waker of its sleep, kept from one sleep to the next, since opening a kernel timer and
    // giving it to the loop cost the shortest delay more than its sleeping.
    struct TTiefe
    {
        std::chrono::nanoseconds Behandlungszeit {};
        std::optional<TSchluss> Schluss;
        std::unique_ptr<TWecker> Wecker;
    };
    // The vector grows with the nesting; a reference to an entry lasts only until events are
    // handled again.
    TTiefe& TiefeAuf(std::size_t Tiefe);

    struct TLaufend
    {
        const QEvent* Ereignis = nullptr;
        const QObject* Empfaenger = nullptr;
    };

    QString Titel;
    THaken<TFehlerbericht> Fehlerbericht;
    TLaufend Laufend;
    // How deep event handling is nested.
    int Ebene = 0;
    THaken<bool> RuhenBeendet;
    std::vector<TTiefe> Tiefen;
};

// The one application object, while it exists.
extern TApplication* Application;
