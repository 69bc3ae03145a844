// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QEvent>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <deque>
#include <functional>
#include <utility>
#include <variant>
#include <vector>

class QPointingDevice;
class QWidget;

// A press or release of a mouse button, kept as its values. In Qt 6.4 a mouse event's point
// shares its data with the pointing device's current point, which every later event of the
// device changes: a copy, handed on later, would arrive where the pointer went since, and a
// release would miss its button. The event is made anew when it is handed on.
struct TMaustaste
{
    QEvent::Type Typ = QEvent::MouseButtonPress;
    QPointF Lage;
    QPointF Szene;
    QPointF Global;
    Qt::MouseButton Knopf = Qt::NoButton;
    Qt::MouseButtons Knoepfe;
    Qt::KeyboardModifiers Umschalter;
    const QPointingDevice* Geraet = nullptr;
};

// A key pressed or released, kept as its values.
struct TTastendruck
{
    QEvent::Type Typ = QEvent::KeyPress;
    int Taste = 0;
    Qt::KeyboardModifiers Umschalter;
    QString Text;
};

// The request to close the window that its close box sends.
struct TSchliessanfrage
{
};

// An action on a control by other means than the mouse or the keyboard: a screen reader's press
// action, or what the program does in the user's place.
struct TAktion
{
    std::function<void()> Ausfuehren;
    QPointer<QWidget> Ziel;
};

// One input to a window, of one of the kinds that its door holds.
using TEingang = std::variant<TMaustaste, TTastendruck, TSchliessanfrage, TAktion>;

// The cases of a std::visit on an input, one callable for each kind.
template<typename... Faelle>
struct TFaelle : Faelle...
{
    using Faelle::operator()...;
};

// The one place where input to a window is handed on, held or dropped: its mouse buttons and
// keys, its close request, the actions of assistive technology on its controls, and what the
// program hands in itself. Each input is judged by three rules, always in this order:
//  1. a locked door drops every input of any kind, but lets the window's own closing through;
//  2. a hold, where one is set, keeps an input back until it says otherwise;
//  3. the floor keeps input back while Boden handlers run at once, until one of them returns.
// What is kept back is handed on in its order as soon as the rules let it pass, however much
// of it comes meanwhile: nothing is lost. Input that passes while nothing is kept back goes on
// as it came.
class TEingangstuer : public QObject
{
    Q_OBJECT

public:
    // Deeper than the machine nests in use, shallow enough that no stack can overflow.
    static constexpr int Nestungsboden = 64;

    TEingangstuer(QWidget& NeuesFenster, int NeuerBoden = Nestungsboden);
    ~TEingangstuer() override;
    TEingangstuer(const TEingangstuer&) = delete;
    TEingangstuer& operator=(const TEingangstuer&) = delete;

    enum class TUrteil { Einlassen, Zurueckhalten, Verwerfen };
    // The rules' verdict on an input as things stand now.
    TUrteil Urteil(const TEingang& Eingang) const;

    // A scope that a rule or a handler holds on the door; it ends with the scope, in whatever
    // order scopes end.
    class [[nodiscard]] TBereich
    {
    public:
        explicit TBereich(std::function<void()> NeuerAbschluss);
        TBereich(TBereich&& Anderer) noexcept;
        TBereich& operator=(TBereich&&) = delete;
        ~TBereich();

    private:
        std::function<void()> Abschluss;
    };

    // The first rule: while the scope lives, the door is locked.
    TBereich Verschliessen();
    bool IstVerschlossen() const { return Riegel > 0; }
    // The door of the window that holds this control, where it has one.
    static const TEingangstuer* Von(const QWidget& Steuerelement);

    // The second rule: while the scope lives, every input for which the rule is true waits.
    using TRueckhalt = std::function<bool(const TEingang& Eingang)>;
    TBereich Zurueckhalten(TRueckhalt NeuerRueckhalt);

    // A handler of the window runs for a click, key or action on Steuerelement while the scope
    // lives; the floor counts these. Tells Genommen as it begins, before it counts.
    TBereich Handler(QWidget& Steuerelement);
    int Handlertiefe() const { return Handlertiefen; }
    // Steuerelement has taken the input that reaches it now, without a handler of its own.
    void Nehmen(QWidget& Steuerelement);

    // An input that the program hands in, judged as the user's.
    void Einreichen(TEingang Eingang);
    // Hands on what waits, in its order, while the rules let it pass.
    void Weiterreichen();
    const std::deque<TEingang>& Wartend() const { return Gehalten; }

signals:
    // Steuerelement took the input that reaches it now.
    void Genommen(QWidget& Steuerelement);
    // A handler has returned.
    void HandlerZurueck();
    // Input began or ended waiting.
    void Geaendert();

protected:
    bool eventFilter(QObject* Empfaenger, QEvent* Ereignis) override;

private:
    void Nachreichen();
    bool Wiederholung(const QEvent& Ereignis);
    void Zustellen(TEingang& Eingang);
    void Senden(QObject& Empfaenger, QEvent& Ereignis);
    bool GehoertDazu(const QObject& Empfaenger) const;

    QWidget& Fenster;
    const int Boden;
    int Riegel = 0;
    int Handlertiefen = 0;
    // The holds that are set, each under its number.
    std::vector<std::pair<int, TRueckhalt>> Rueckhalte;
    int Rueckhaltnummern = 0;
    std::deque<TEingang> Gehalten;
    // The event being handed on now, which the filter lets pass.
    const QEvent* Durchlass = nullptr;
    // Keys that the door let down, so that a key's repeat, flagged or not, clicks nothing.
    QList<int> Unten;
    bool Nachschauen = false;
};
