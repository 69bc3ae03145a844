// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLehrstunde.h"
#include "TApplication.h"
#include "uFenster.h"
#include "uZeit.h"
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRadioButton>
#include <QWindow>
#include <algorithm>

namespace {
// How often a running delay tells its units left: about as often as a screen can show.
constexpr qint64 Berichtsabstand = 50;

bool IstMaustaste(QEvent::Type Typ)
{
    return Typ == QEvent::MouseButtonPress || Typ == QEvent::MouseButtonRelease
            || Typ == QEvent::MouseButtonDblClick;
}

// A press that is handed on is no longer the window system's own, and Qt gives the focus by a
// click only for those: it is given here as Qt gives it, to the first control under the pointer,
// from the innermost out, that takes the focus by a click.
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

// The text that a key types, for those controls that read it rather than the key.
QString Tastentext(Qt::Key Taste)
{
    switch (Taste) {
    case Qt::Key_Tab:
        return QStringLiteral("\t");
    case Qt::Key_Space:
        return QStringLiteral(" ");
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QStringLiteral("\r");
    default:
        return {};
    }
}
} // namespace

TLehrstunde::TLehrstunde(TFensterFrm& NeuesFenster)
    : Fenster(NeuesFenster)
    , Pausenwache(Zeit.SetPause([this](std::int32_t n) { Warten(n); }))
{
    Leerlaufzeit.start();
    Leerlaufwecker.setSingleShot(true);
    Leerlaufwecker.setTimerType(Qt::PreciseTimer);
    connect(&Leerlaufwecker, &QTimer::timeout, this, &TLehrstunde::Leerlauf);
    QCoreApplication::instance()->installEventFilter(this);
}

std::int64_t TLehrstunde::Stand() const
{
    if (!Ruht())
        return Uhrstand;
    const std::int64_t stand = Uhrstand
            + Leerlaufzeit.nsecsElapsed() / std::max<qint64>(1, Zeit.GetEinheit().count());
    // While no handler runs, the clock waits for a session's next input at its unit.
    if (!Fahrplan.empty() && Fahrplan.front().Einheit >= Uhrstand)
        return std::min(stand, Fahrplan.front().Einheit);
    return stand;
}

void TLehrstunde::Anhalten()
{
    if (Angehalten)
        return;
    LeerlaufBeenden();
    Angehalten = true;
    Schritte = 0;
    emit Geaendert();
}

void TLehrstunde::Weiter()
{
    Angehalten = false;
    Schritte = 0;
    LeerlaufBeginnen();
    emit Geaendert();
}

void TLehrstunde::EineEinheit()
{
    // While no delay runs, nothing fills the unit: it passes at once, unless a session's input is
    // due where the clock stands, which comes first.
    const bool faellig = !Fahrplan.empty() && Fahrplan.front().Einheit <= Uhrstand;
    if (Angehalten && Verzoegerungen == 0 && Zustellungen == 0 && !faellig)
        ++Uhrstand;
    Angehalten = false;
    Schritte = 1;
    LeerlaufBeginnen();
    emit Geaendert();
}

void TLehrstunde::HaltHier()
{
    if (Application->IstRuhenBeendet())
        return;
    LeerlaufBeenden();
    Angehalten = true;
    Schritte = 0;
    Stehen();
}

QStringList TLehrstunde::Wartend() const
{
    QStringList texte;
    for (const TGehalten& eingabe : Gehalten)
        if (eingabe.Eingabe)
            texte.append(eingabe.Eingabe->Text());
    return texte;
}

void TLehrstunde::Abspielen(std::vector<TSitzungsschritt> Sitzung)
{
    Fahrplan.assign(
            std::make_move_iterator(Sitzung.begin()), std::make_move_iterator(Sitzung.end()));
    LeerlaufBeginnen();
}

void TLehrstunde::Schliessanfrage()
{
    Halten({TEingabe {TEingabe::TArt::Schliessen, {}}, {}, {}, {}, {}});
    // Out of service ends a pause: the machine must not stand between the user and the end.
    if (Angehalten)
        Weiter();
}

QString TLehrstunde::Steuerelementname(const QWidget& Steuerelement)
{
    const QString name = Steuerelement.accessibleName();
    if (name.isEmpty() || !qobject_cast<const QRadioButton*>(&Steuerelement))
        return name;
    // A tariff is read with the group it belongs to, as a screen reader reads it.
    for (const QWidget* w = Steuerelement.parentWidget(); w; w = w->parentWidget())
        if (const auto* gruppe = qobject_cast<const QGroupBox*>(w);
                gruppe && !gruppe->accessibleName().isEmpty())
            return gruppe->accessibleName() + QStringLiteral(": ") + name;
    return name;
}

QStringList TLehrstunde::Klickziele(const TFensterFrm& Fenster)
{
    QStringList namen;
    for (const QWidget* steuerelement : Fenster.findChildren<QWidget*>())
        if (const QString name = Steuerelementname(*steuerelement);
                !name.isEmpty() && !namen.contains(name))
            namen.append(name);
    return namen;
}

bool TLehrstunde::eventFilter(QObject* Empfaenger, QEvent* Ereignis)
{
    if (Ereignis == Durchlass) {
        Durchlass = nullptr;
        return false;
    }
    const QEvent::Type typ = Ereignis->type();
    if (Empfaenger == Application && typ == TBenutzeraktion::Typ()) {
        auto& aktion = static_cast<TBenutzeraktion&>(*Ereignis);
        if (!aktion.Ziel || aktion.Ziel->window() != &Fenster)
            return false;
        std::optional<TEingabe> eingabe;
        if (const QString name = Steuerelementname(*aktion.Ziel); !name.isEmpty())
            eingabe = TEingabe {TEingabe::TArt::Klick, name};
        Halten({eingabe, {}, {}, std::move(aktion.Aktion), aktion.Ziel});
        return true;
    }
    const QWindow* fenster = Fenster.windowHandle();
    if (!fenster || Empfaenger != fenster)
        return false;
    if (typ == QEvent::Close && !Geschlossen) {
        Schliessanfrage();
        Ereignis->ignore();
        return true;
    }
    if (IstMaustaste(typ)) {
        const auto& maus = static_cast<const QMouseEvent&>(*Ereignis);
        Halten({Klickname(maus),
                TMaustaste {typ, maus.position(), maus.scenePosition(), maus.globalPosition(),
                        maus.button(), maus.buttons(), maus.modifiers(), maus.pointingDevice()},
                {}, {}, {}});
        return true;
    }
    if (typ == QEvent::KeyPress || typ == QEvent::KeyRelease) {
        std::optional<TEingabe> eingabe;
        if (typ == QEvent::KeyPress)
            if (const auto name = Tastenname(static_cast<const QKeyEvent&>(*Ereignis)))
                eingabe = TEingabe {TEingabe::TArt::Taste, *name};
        Halten({eingabe, {}, std::unique_ptr<QEvent>(Ereignis->clone()), {}, {}});
        return true;
    }
    return false;
}

// A click as the window system counts it: the left button pressed over a control and released
// over the same one.
std::optional<TEingabe> TLehrstunde::Klickname(const QMouseEvent& Maus)
{
    if (Maus.button() != Qt::LeftButton)
        return std::nullopt;
    QString name;
    for (const QWidget* w = Fenster.childAt(Maus.position().toPoint());
            w && w != &Fenster && name.isEmpty(); w = w->parentWidget())
        name = Steuerelementname(*w);
    if (Maus.type() != QEvent::MouseButtonRelease) {
        Gedrueckt = name;
        return std::nullopt;
    }
    const bool klick = !name.isEmpty() && name == Gedrueckt;
    Gedrueckt.clear();
    if (!klick)
        return std::nullopt;
    return TEingabe {TEingabe::TArt::Klick, name};
}

void TLehrstunde::Halten(TGehalten Eingabe)
{
    const bool benannt = Eingabe.Eingabe.has_value();
    Gehalten.push_back(std::move(Eingabe));
    if (benannt)
        emit Geaendert();
    if (Ruht())
        Leerlaufwecker.start(0);
}

// Each unit begins with the input that is due, and the machine stands here while it is paused.
void TLehrstunde::Warten(std::int32_t n)
{
    LeerlaufBeenden();
    ++Verzoegerungen;
    const auto einheit = Zeit.GetEinheit();
    for (std::int32_t k = 0; k < n; ++k) {
        Punkt(n, n - k);
        if (Application->IstRuhenBeendet())
            break;
        Application->Ruhen(einheit, einheit);
        if (Application->IstRuhenBeendet())
            break;
        ++Uhrstand;
        if (Schritte > 0 && --Schritte == 0)
            Angehalten = true;
        Schrittbericht(n, n - k - 1, false);
    }
    --Verzoegerungen;
    LeerlaufBeginnen();
}

void TLehrstunde::Punkt(std::int32_t n, std::int32_t Rest)
{
    for (;;) {
        if (Angehalten) {
            Schrittbericht(n, Rest, true);
            Stehen();
        }
        if (Application->IstRuhenBeendet())
            return;
        while (!Fahrplan.empty() && Fahrplan.front().Einheit <= Uhrstand) {
            Halten({Fahrplan.front().Eingabe, {}, {}, {}, {}});
            Fahrplan.pop_front();
        }
        if (Gehalten.empty())
            return;
        TGehalten eingabe = std::move(Gehalten.front());
        Gehalten.pop_front();
        Zustellen(eingabe);
    }
}

void TLehrstunde::Stehen()
{
    emit Geaendert();
    while (Angehalten && !Application->IstRuhenBeendet())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    emit Geaendert();
}

// While no handler runs, what is due is handed on at once; a session's input waits for its unit.
void TLehrstunde::Leerlauf()
{
    // Only what is held as this turn begins: what handing it on holds anew waits for the next
    // turn of the event loop, so that no input keeps the program from its other events.
    std::size_t bisher = Gehalten.size();
    while (Ruht()) {
        if (!Fahrplan.empty() && Fahrplan.front().Einheit <= Stand()) {
            // At its unit exactly, however late the timer woke.
            Uhrstand = std::max(Uhrstand, Fahrplan.front().Einheit);
            Leerlaufzeit.start();
            Gehalten.push_back({Fahrplan.front().Eingabe, {}, {}, {}, {}});
            Fahrplan.pop_front();
            ++bisher;
        }
        if (Gehalten.empty() || bisher == 0)
            break;
        --bisher;
        TGehalten eingabe = std::move(Gehalten.front());
        Gehalten.pop_front();
        Zustellen(eingabe);
    }
    if (!Ruht())
        return;
    if (!Gehalten.empty()) {
        Leerlaufwecker.start(0);
        return;
    }
    // A step that started no handler ends here, with the clock on its unit.
    if (Schritte > 0) {
        LeerlaufBeenden();
        Schritte = 0;
        Angehalten = true;
        emit Geaendert();
        return;
    }
    if (!Fahrplan.empty()) {
        const qint64 einheit = std::max<qint64>(1, Zeit.GetEinheit().count());
        const qint64 rest
                = (Fahrplan.front().Einheit - Uhrstand) * einheit - Leerlaufzeit.nsecsElapsed();
        Leerlaufwecker.start(int(std::clamp<qint64>((rest + 999999) / 1000000, 0, 1 << 30)));
    }
}

void TLehrstunde::Zustellen(TGehalten& Eingabe)
{
    LeerlaufBeenden();
    ++Zustellungen;
    if (Eingabe.Eingabe) {
        emit Geaendert();
        emit Zugestellt(Uhrstand, *Eingabe.Eingabe);
    }
    QWindow* fenster = Fenster.windowHandle();
    if (Eingabe.Maus) {
        const TMaustaste& m = *Eingabe.Maus;
        QMouseEvent maus(
                m.Typ, m.Lage, m.Szene, m.Global, m.Knopf, m.Knoepfe, m.Umschalter, m.Geraet);
        FokusGeben(Fenster, maus);
        if (fenster)
            Senden(*fenster, maus);
    } else if (Eingabe.Taste) {
        if (fenster)
            Senden(*fenster, *Eingabe.Taste);
    } else if (Eingabe.Aktion) {
        TBenutzeraktion aktion(std::move(Eingabe.Aktion), Eingabe.Ziel);
        Senden(*Application, aktion);
    } else if (Eingabe.Eingabe) {
        switch (Eingabe.Eingabe->Art) {
        case TEingabe::TArt::Klick:
            Klicken(Eingabe.Eingabe->Ziel);
            break;
        case TEingabe::TArt::Taste:
            Tippen(Eingabe.Eingabe->Ziel);
            break;
        case TEingabe::TArt::Schliessen:
            Geschlossen = true;
            Fenster.close();
            break;
        }
    }
    --Zustellungen;
    LeerlaufBeginnen();
}

void TLehrstunde::Senden(QObject& Empfaenger, QEvent& Ereignis)
{
    Durchlass = &Ereignis;
    QCoreApplication::sendEvent(&Empfaenger, &Ereignis);
    Durchlass = nullptr;
}

// A session's click: the pointer moved to the middle of the control, and the left button pressed
// and released there, as the window system hands a click to the window.
void TLehrstunde::Klicken(const QString& Name)
{
    QWindow* fenster = Fenster.windowHandle();
    const QList<QWidget*> teile = Fenster.findChildren<QWidget*>();
    const auto ziel = std::find_if(teile.begin(), teile.end(),
            [&Name](const QWidget* w) { return Steuerelementname(*w) == Name; });
    if (!fenster || ziel == teile.end() || !(*ziel)->isVisible())
        return;
    const QPointF stelle = (*ziel)->mapTo(&Fenster, (*ziel)->rect().center());
    const QPointF global = Fenster.mapToGlobal(stelle);
    QMouseEvent hin(
            QEvent::MouseMove, stelle, stelle, global, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    Senden(*fenster, hin);
    QMouseEvent druck(QEvent::MouseButtonPress, stelle, stelle, global, Qt::LeftButton,
            Qt::LeftButton, Qt::NoModifier);
    FokusGeben(Fenster, druck);
    Senden(*fenster, druck);
    QMouseEvent loslassen(QEvent::MouseButtonRelease, stelle, stelle, global, Qt::LeftButton,
            Qt::NoButton, Qt::NoModifier);
    Senden(*fenster, loslassen);
}

void TLehrstunde::Tippen(const QString& Name)
{
    QWindow* fenster = Fenster.windowHandle();
    const auto taste = TasteMitNamen(Name);
    if (!fenster || !taste)
        return;
    const QString text = Tastentext(taste->key());
    QKeyEvent druck(QEvent::KeyPress, taste->key(), taste->keyboardModifiers(), text);
    Senden(*fenster, druck);
    QKeyEvent loslassen(QEvent::KeyRelease, taste->key(), taste->keyboardModifiers(), text);
    Senden(*fenster, loslassen);
}

bool TLehrstunde::Ruht() const
{
    return Verzoegerungen == 0 && Zustellungen == 0 && !Angehalten;
}

void TLehrstunde::LeerlaufBeenden()
{
    if (Ruht())
        Uhrstand = Stand();
}

void TLehrstunde::LeerlaufBeginnen()
{
    if (!Ruht())
        return;
    Leerlaufzeit.start();
    Leerlaufwecker.start(0);
}

void TLehrstunde::Schrittbericht(std::int32_t n, std::int32_t Rest, bool Sofort)
{
    if (!Zeit.Beobachtet())
        return;
    if (!Sofort && Schritte == 0 && Schrittuhr.isValid() && Schrittuhr.elapsed() < Berichtsabstand)
        return;
    Schrittuhr.start();
    emit Zeit.Gewartet(TZeit::TWartephase::Schritt, n, Rest);
}
