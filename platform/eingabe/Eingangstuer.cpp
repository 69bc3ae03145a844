// SPDX-License-Identifier: GPL-3.0-or-later
#include "Eingangstuer.h"
#include "TApplication.h"
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <optional>

namespace {
std::vector<const TEingangstuer*> Tueren;

// What the user gives a control; a drop and an input method's text are no input events to Qt.
bool IstEingabe(const QEvent& Ereignis)
{
    switch (Ereignis.type()) {
    case QEvent::Shortcut:
    case QEvent::InputMethod:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return true;
    default:
        return Ereignis.isInputEvent();
    }
}

bool IstMaustaste(QEvent::Type Typ)
{
    return Typ == QEvent::MouseButtonPress || Typ == QEvent::MouseButtonRelease
            || Typ == QEvent::MouseButtonDblClick;
}

// The keys that click what has the focus, once, as they are released.
bool IstKlicktaste(int Taste)
{
    return Taste == Qt::Key_Space || Taste == Qt::Key_Return || Taste == Qt::Key_Enter;
}

// The input of one of the kinds that the door holds, as the window system gives it.
std::optional<TEingang> Erfassen(QEvent& Ereignis)
{
    const QEvent::Type typ = Ereignis.type();
    if (IstMaustaste(typ)) {
        const auto& maus = static_cast<const QMouseEvent&>(Ereignis);
        return TMaustaste {typ, maus.position(), maus.scenePosition(), maus.globalPosition(),
                maus.button(), maus.buttons(), maus.modifiers(), maus.pointingDevice()};
    }
    if (typ == QEvent::KeyPress || typ == QEvent::KeyRelease) {
        const auto& taste = static_cast<const QKeyEvent&>(Ereignis);
        return TTastendruck {typ, taste.key(), taste.modifiers(), taste.text()};
    }
    if (typ == QEvent::Close)
        return TSchliessanfrage {};
    return std::nullopt;
}

// A press that is handed on later is no longer the window system's own, and Qt gives the focus
// by a click only for those: it is given here as Qt gives it, to the first control under the
// pointer, from the innermost out, that takes the focus by a click.
void FokusGeben(QWidget& Fenster, const QMouseEvent& Druck)
{
    if (Druck.type() == QEvent::MouseButtonRelease)
        return;
    for (QWidget* w = Fenster.childAt(Druck.position().toPoint()); w && w != &Fenster;
            w = w->parentWidget())
        if (w->isEnabled() && (w->focusPolicy() & Qt::ClickFocus) == Qt::ClickFocus) {
            w->setFocus(Qt::MouseFocusReason);
            return;
        }
}
} // namespace

TEingangstuer::TBereich::TBereich(std::function<void()> NeuerAbschluss)
    : Abschluss(std::move(NeuerAbschluss))
{
}

TEingangstuer::TBereich::TBereich(TBereich&& Anderer) noexcept
    : Abschluss(std::exchange(Anderer.Abschluss, {}))
{
}

TEingangstuer::TBereich::~TBereich()
{
    if (Abschluss)
        Abschluss();
}

TEingangstuer::TEingangstuer(QWidget& NeuesFenster, int NeuerBoden)
    : Fenster(NeuesFenster)
    , Boden(NeuerBoden)
{
    Tueren.push_back(this);
    QCoreApplication::instance()->installEventFilter(this);
}

TEingangstuer::~TEingangstuer()
{
    Tueren.erase(std::find(Tueren.begin(), Tueren.end(), this));
}

TEingangstuer::TUrteil TEingangstuer::Urteil(const TEingang& Eingang) const
{
    const bool schluss = std::holds_alternative<TSchliessanfrage>(Eingang);
    if (Riegel > 0)
        return schluss ? TUrteil::Einlassen : TUrteil::Verwerfen;
    for (const auto& [nummer, rueckhalt] : Rueckhalte)
        if (rueckhalt(Eingang))
            return TUrteil::Zurueckhalten;
    // The end comes through however deep the handlers are nested.
    if (Handlertiefen >= Boden && !schluss)
        return TUrteil::Zurueckhalten;
    return TUrteil::Einlassen;
}

TEingangstuer::TBereich TEingangstuer::Verschliessen()
{
    ++Riegel;
    // What waited is dropped with the rest: a locked window takes nothing more.
    if (!Gehalten.empty()) {
        Gehalten.clear();
        emit Geaendert();
    }
    return TBereich([this] { --Riegel; });
}

const TEingangstuer* TEingangstuer::Von(const QWidget& Steuerelement)
{
    const QWidget* fenster = Steuerelement.window();
    const auto tuer = std::find_if(Tueren.begin(), Tueren.end(),
            [fenster](const TEingangstuer* t) { return &t->Fenster == fenster; });
    return tuer == Tueren.end() ? nullptr : *tuer;
}

TEingangstuer::TBereich TEingangstuer::Zurueckhalten(TRueckhalt NeuerRueckhalt)
{
    const int nummer = ++Rueckhaltnummern;
    Rueckhalte.emplace_back(nummer, std::move(NeuerRueckhalt));
    return TBereich([this, nummer] {
        std::erase_if(
                Rueckhalte, [nummer](const auto& rueckhalt) { return rueckhalt.first == nummer; });
        Nachreichen();
    });
}

TEingangstuer::TBereich TEingangstuer::Handler(QWidget& Steuerelement)
{
    emit Genommen(Steuerelement);
    ++Handlertiefen;
    return TBereich([this] {
        --Handlertiefen;
        emit HandlerZurueck();
        Nachreichen();
    });
}

void TEingangstuer::Nehmen(QWidget& Steuerelement)
{
    emit Genommen(Steuerelement);
}

void TEingangstuer::Einreichen(TEingang Eingang)
{
    if (Urteil(Eingang) == TUrteil::Verwerfen)
        return;
    Gehalten.push_back(std::move(Eingang));
    emit Geaendert();
    Weiterreichen();
}

void TEingangstuer::Weiterreichen()
{
    while (!Gehalten.empty()) {
        auto naechste = Gehalten.begin();
        TUrteil urteil = Urteil(*naechste);
        // The end does not wait behind what the floor holds back.
        if (urteil == TUrteil::Zurueckhalten) {
            naechste = std::find_if(Gehalten.begin(), Gehalten.end(), [this](const TEingang& e) {
                return std::holds_alternative<TSchliessanfrage>(e)
                        && Urteil(e) == TUrteil::Einlassen;
            });
            if (naechste == Gehalten.end())
                return;
            urteil = TUrteil::Einlassen;
        }
        TEingang eingang = std::move(*naechste);
        Gehalten.erase(naechste);
        emit Geaendert();
        if (urteil == TUrteil::Einlassen)
            Zustellen(eingang);
    }
}

// Once a handler has returned or a hold has gone, what waits is looked at again from the event
// loop, not from inside the handler's own return.
void TEingangstuer::Nachreichen()
{
    if (Gehalten.empty() || Nachschauen)
        return;
    Nachschauen = true;
    QMetaObject::invokeMethod(
            this,
            [this] {
                Nachschauen = false;
                Weiterreichen();
            },
            Qt::QueuedConnection);
}

bool TEingangstuer::eventFilter(QObject* Empfaenger, QEvent* Ereignis)
{
    if (Ereignis == Durchlass) {
        Durchlass = nullptr;
        return false;
    }
    std::optional<TEingang> eingang;
    if (Empfaenger == Application && Ereignis->type() == TBenutzeraktion::Typ()) {
        auto& aktion = static_cast<TBenutzeraktion&>(*Ereignis);
        if (!aktion.Ziel || aktion.Ziel->window() != &Fenster)
            return false;
        eingang = TAktion {aktion.Aktion, aktion.Ziel};
    } else if (Empfaenger == Fenster.windowHandle()) {
        if (Wiederholung(*Ereignis))
            return true;
        eingang = Erfassen(*Ereignis);
    }
    if (!eingang) {
        // Whatever else the user gives a locked window or its controls does not reach them.
        return Riegel > 0 && IstEingabe(*Ereignis) && GehoertDazu(*Empfaenger);
    }
    const TUrteil urteil = Urteil(*eingang);
    if (urteil == TUrteil::Verwerfen)
        return true;
    // Handed on as it came where nothing waits before it; the end goes before what waits.
    if (urteil == TUrteil::Einlassen
            && (Gehalten.empty() || std::holds_alternative<TSchliessanfrage>(*eingang)))
        return false;
    Ereignis->ignore();
    Gehalten.push_back(std::move(*eingang));
    emit Geaendert();
    return true;
}

// Space and Enter click once: a repeat of a key that is down is no new input, whether the
// window system says so or not.
bool TEingangstuer::Wiederholung(const QEvent& Ereignis)
{
    if (Ereignis.type() != QEvent::KeyPress && Ereignis.type() != QEvent::KeyRelease)
        return false;
    const auto& taste = static_cast<const QKeyEvent&>(Ereignis);
    if (!IstKlicktaste(taste.key()))
        return false;
    if (taste.isAutoRepeat())
        return true;
    if (Ereignis.type() == QEvent::KeyRelease) {
        Unten.removeAll(taste.key());
        return false;
    }
    if (Unten.contains(taste.key()))
        return true;
    Unten.append(taste.key());
    return false;
}

void TEingangstuer::Zustellen(TEingang& Eingang)
{
    QWindow* fenster = Fenster.windowHandle();
    std::visit(TFaelle {
                       [&](const TMaustaste& m) {
                           QMouseEvent maus(m.Typ, m.Lage, m.Szene, m.Global, m.Knopf, m.Knoepfe,
                                   m.Umschalter, m.Geraet);
                           FokusGeben(Fenster, maus);
                           if (fenster)
                               Senden(*fenster, maus);
                       },
                       [&](const TTastendruck& t) {
                           QKeyEvent taste(t.Typ, t.Taste, t.Umschalter, t.Text);
                           if (fenster)
                               Senden(*fenster, taste);
                       },
                       [&](const TSchliessanfrage&) {
                           QCloseEvent schliessen;
                           if (fenster)
                               Senden(*fenster, schliessen);
                       },
                       [&](TAktion& a) {
                           TBenutzeraktion aktion(std::move(a.Ausfuehren), a.Ziel);
                           Senden(*Application, aktion);
                       },
               },
            Eingang);
}

void TEingangstuer::Senden(QObject& Empfaenger, QEvent& Ereignis)
{
    Durchlass = &Ereignis;
    QCoreApplication::sendEvent(&Empfaenger, &Ereignis);
    Durchlass = nullptr;
}

bool TEingangstuer::GehoertDazu(const QObject& Empfaenger) const
{
    if (&Empfaenger == Fenster.windowHandle())
        return true;
    if (!Empfaenger.isWidgetType())
        return false;
    const auto& steuerelement = static_cast<const QWidget&>(Empfaenger);
    return &steuerelement == &Fenster || Fenster.isAncestorOf(&steuerelement);
}
