// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLehrstunde.h"
#include "TApplication.h"
#include "TRadioGroup.h"
#include "Zugang.h"
#include "uFenster.h"
#include "uFrontplan.h"
#include "uSitzung.h"
#include "uZeit.h"
#include <QGroupBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QRadioButton>
#include <QWindow>
#include <algorithm>
#include <limits>

namespace {
// How often a running delay tells its units left: about as often as a screen can show.
constexpr qint64 Berichtsabstand = 50;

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

QWidget* SteuerelementNamens(const TFensterFrm& Fenster, const QString& Name)
{
    const QList<QWidget*> teile = Fenster.findChildren<QWidget*>();
    const auto ziel = std::find_if(teile.begin(), teile.end(),
            [&Name](const QWidget* w) { return TLehrstunde::Steuerelementname(*w) == Name; });
    return ziel == teile.end() ? nullptr : *ziel;
}

// The control with a click of its own that a click at Stelle of the window would reach first.
QString KlickzielBei(const TFensterFrm& Fenster, QPoint Stelle)
{
    for (const QWidget* w = Fenster.childAt(Stelle); w && w != &Fenster; w = w->parentWidget())
        if (HatKlick(*w))
            return TLehrstunde::Steuerelementname(*w);
    return {};
}

// The control that a key waiting at the door would reach, as a session names it: the one with
// the focus now, unless the window walks the focus on with the key.
QString Tastenziel(const TFensterFrm& Fenster, const QString& Taste)
{
    const QWidget* fokus = Fenster.focusWidget();
    if (!fokus || Taste == QLatin1String("Tab") || Taste == QLatin1String("Umschalt+Tab"))
        return {};
    return TLehrstunde::Steuerelementname(*fokus);
}
} // namespace

TLehrstunde::TLehrstunde(TFensterFrm& NeuesFenster, bool AngehaltenBeginnen)
    : Fenster(NeuesFenster)
    , Tuer(NeuesFenster.Tuer)
    , Rueckhalt(Tuer.Zurueckhalten([this](const TEingang&) { return HaeltZurueck(); }))
    , Pausenwache(Zeit.SetPause([this](std::int32_t n) { Warten(n); }))
{
    Angehalten = AngehaltenBeginnen;
    Leerlaufzeit.start();
    Leerlaufwecker.setSingleShot(true);
    Leerlaufwecker.setTimerType(Qt::PreciseTimer);
    connect(&Leerlaufwecker, &QTimer::timeout, this, &TLehrstunde::Leerlauf);
    connect(&Tuer, &TEingangstuer::Genommen, this, &TLehrstunde::Nehmen);
    connect(&Tuer, &TEingangstuer::HandlerZurueck, this, &TLehrstunde::LeerlaufBeginnen);
    connect(&Tuer, &TEingangstuer::Geaendert, this, [this] {
        Schlussbemerken();
        emit Geaendert();
    });
}

std::int64_t TLehrstunde::Stand() const
{
    if (!Ruht())
        return Uhrstand;
    // At fast-forward the idle clock goes straight to the session's next input, or stands, and
    // never past the unit it runs to.
    if (Zeit.IstVorlauf()) {
        const std::int64_t naechste = Sitzungsrest.empty()
                ? Vorlaufziel.value_or(Uhrstand)
                : std::min(Sitzungsrest.front().Einheit,
                        Vorlaufziel.value_or(std::numeric_limits<std::int64_t>::max()));
        return std::max(Uhrstand, naechste);
    }
    const std::int64_t stand = Uhrstand
            + (Leerlaufzeit.nsecsElapsed() + Vorlauf)
                    / std::max<qint64>(1, Zeit.GetEinheit().count());
    // While no handler runs, the clock waits for a session's next input at its unit.
    if (!Sitzungsrest.empty() && Sitzungsrest.front().Einheit >= Uhrstand)
        return std::min(stand, Sitzungsrest.front().Einheit);
    return stand;
}

void TLehrstunde::Anhalten()
{
    if (Angehalten || Endet())
        return;
    LeerlaufBeenden();
    VorlaufBeenden();
    Angehalten = true;
    Schritte = 0;
    emit Geaendert();
}

void TLehrstunde::Weiter()
{
    VorlaufBeenden();
    Angehalten = false;
    Schritte = 0;
    LeerlaufBeginnen();
    emit Geaendert();
}

void TLehrstunde::EineEinheit()
{
    if (Endet())
        return;
    VorlaufBeenden();
    // While no delay runs, nothing fills the unit: it passes at once, unless a session's input is
    // due where the clock stands, which comes first.
    const bool faellig = !Sitzungsrest.empty() && Sitzungsrest.front().Einheit <= Uhrstand;
    if (Angehalten && Verzoegerungen == 0 && Tuer.Handlertiefe() == 0 && !faellig)
        ++Uhrstand;
    Angehalten = false;
    Schritte = 1;
    LeerlaufBeginnen();
    emit Geaendert();
}

void TLehrstunde::HaltHier()
{
    if (Application->IstRuhenBeendet() || Endet())
        return;
    LeerlaufBeenden();
    Angehalten = true;
    Schritte = 0;
    Stehen();
}

QStringList TLehrstunde::Wartend() const
{
    QStringList texte;
    const auto klick = [&texte](const QString& Name) {
        if (!Name.isEmpty())
            texte.append(TEingabe {TEingabe::TArt::Klick, Name, {}}.Text());
    };
    for (const TEingang& eingang : Tuer.Wartend())
        std::visit(TFaelle {
                           [&](const TMaustaste& m) {
                               if (m.Typ == QEvent::MouseButtonRelease)
                                   klick(KlickzielBei(Fenster, m.Lage.toPoint()));
                           },
                           [&](const TTastendruck& t) {
                               const QKeyEvent taste(t.Typ, t.Taste, t.Umschalter);
                               if (const auto name = Tastenname(taste);
                                       name && t.Typ == QEvent::KeyPress)
                                   texte.append(TEingabe {
                                           TEingabe::TArt::Taste, *name, Tastenziel(Fenster, *name)}
                                                        .Text());
                           },
                           [&](const TSchliessanfrage&) { texte.append(TEingabe {}.Text()); },
                           [&](const TAktion& a) {
                               if (a.Ziel && HatKlick(*a.Ziel))
                                   klick(Steuerelementname(*a.Ziel));
                           },
                   },
                eingang);
    return texte;
}

std::optional<TSitzungsschritt> TLehrstunde::Naechste() const
{
    if (Sitzungsrest.empty())
        return std::nullopt;
    return Sitzungsrest.front();
}

void TLehrstunde::ZurNaechstenEingabe()
{
    if (Sitzungsrest.empty() || !IstAbgelaufen())
        return;
    if (Ruht())
        LeerlaufBeenden();
    Uhrstand = std::max(Uhrstand, Sitzungsrest.front().Einheit);
    LeerlaufBeginnen();
}

void TLehrstunde::VorlaufenBis(std::int64_t Einheit)
{
    if (Endet() || Einheit <= Stand())
        return;
    LeerlaufBeenden();
    if (!Vorlaufziel)
        Tempovorher = Zeit.GetTempo();
    Vorlaufziel = Einheit;
    Zeit.SetTempo(Vorlaufstempo);
    Angehalten = false;
    Schritte = 0;
    LeerlaufBeginnen();
    emit Geaendert();
}

void TLehrstunde::VorlaufPruefen()
{
    if (!Vorlaufziel || Uhrstand < *Vorlaufziel)
        return;
    VorlaufBeenden();
    Angehalten = true;
    Schritte = 0;
}

// The idle clock keeps what it ran at fast-forward.
void TLehrstunde::VorlaufBeenden()
{
    if (!Vorlaufziel)
        return;
    LeerlaufBeenden();
    Leerlaufzeit.start();
    Vorlauf = 0;
    Zeit.SetTempo(Tempovorher);
    Vorlaufziel.reset();
}

void TLehrstunde::Abspielen(const TSitzung& Sitzung)
{
    Gespielt = true;
    Sitzungsversion = Sitzung.Version;
    Sitzungsrest.assign(Sitzung.Schritte.begin(), Sitzung.Schritte.end());
    LeerlaufBeginnen();
    emit Geaendert();
}

void TLehrstunde::SitzungVerlassen()
{
    Sitzungsrest.clear();
    Leerlaufwecker.stop();
    emit Geaendert();
}

void TLehrstunde::Abtreten()
{
    VorlaufBeenden();
    Abgetreten = true;
    Sitzungsrest.clear();
    Leerlaufwecker.stop();
    Angehalten = false;
    Schritte = 0;
}

bool TLehrstunde::IstAbgelaufen() const
{
    return Verzoegerungen == 0 && Einreichungen == 0 && Tuer.Handlertiefe() == 0;
}

void TLehrstunde::Schliessanfrage()
{
    Tuer.Einreichen(TSchliessanfrage {});
    Schlussbemerken();
}

QString TLehrstunde::Steuerelementname(const QWidget& Steuerelement)
{
    // A control of the front is named in German, the one form that replays in any language.
    const auto istEs = [&Steuerelement](const TFrontzeile& Zeile) {
        if (Zeile.Item < 0)
            return Zeile.Name == Steuerelement.objectName();
        const auto* gruppe = qobject_cast<const TRadioGroup*>(Steuerelement.parentWidget());
        return gruppe && gruppe->objectName() == Zeile.Eltern
                && gruppe->Item(Zeile.Item) == &Steuerelement;
    };
    const std::vector<TFrontzeile>& plan = Frontplan(TSprache::Deutsch);
    if (Steuerelement.window()->objectName() == plan.front().Name)
        for (const TFrontzeile& zeile : plan)
            if (!zeile.Sprechname.isEmpty() && istEs(zeile))
                return zeile.Item < 0 ? zeile.Sprechname
                                      : Frontzeile(zeile.Eltern, TSprache::Deutsch).Sprechname
                                + QStringLiteral(": ") + zeile.Sprechname;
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

bool TLehrstunde::HaeltZurueck() const
{
    return Abgetreten || (!Ruht() && Einlasstiefe != Verzoegerungen);
}

// What a control of the front took is what a session holds: the key that reached it, with the
// control that had the focus, the close request, or else a click on the control itself.
void TLehrstunde::Nehmen(QWidget& Steuerelement)
{
    // The handler about to run keeps the clock where it stands.
    if (Ruht()) {
        Uhrstand = Stand();
        Leerlaufzeit.start();
        Vorlauf = 0;
    }
    if (const std::optional<TEingabe> eingabe = Eingabe(Steuerelement))
        emit Genommen(Uhrstand, *eingabe);
}

std::optional<TEingabe> TLehrstunde::Eingabe(QWidget& Steuerelement) const
{
    const QEvent* ereignis = Application->LaufendeEingabe();
    const QEvent::Type typ = ereignis ? ereignis->type() : QEvent::None;
    const bool taste = typ == QEvent::KeyPress || typ == QEvent::KeyRelease;
    const std::optional<QString> name
            = taste ? Tastenname(static_cast<const QKeyEvent&>(*ereignis)) : std::nullopt;
    if (&Steuerelement == &Fenster) {
        // The window itself takes the close request, and Tab as it walks the focus on.
        if (typ == QEvent::Close)
            return TEingabe {};
        if (name && (*name == QLatin1String("Tab") || *name == QLatin1String("Umschalt+Tab")))
            return TEingabe {TEingabe::TArt::Taste, *name, {}};
        return std::nullopt;
    }
    if (!taste)
        return TEingabe {TEingabe::TArt::Klick, Steuerelementname(Steuerelement), {}};
    if (!name)
        return std::nullopt;
    const auto* fokus = qobject_cast<const QWidget*>(Application->EingabeEmpfaenger());
    return TEingabe {TEingabe::TArt::Taste, *name, fokus ? Steuerelementname(*fokus) : QString()};
}

// A session's input goes in as the user's would: a click by the control's own click, a key to
// the control it acted on, the close request as the close box makes it. The first version
// clicked a control in its middle, as the mouse does.
void TLehrstunde::Einreichen(const TEingabe& Eingabe)
{
    switch (Eingabe.Art) {
    case TEingabe::TArt::Klick:
        if (QWidget* ziel = SteuerelementNamens(Fenster, Eingabe.Ziel); ziel && Sitzungsversion < 2)
            MittigKlicken(*ziel);
        else if (ziel)
            Tuer.Einreichen(TAktion {[z = QPointer<QWidget>(ziel)] {
                                         if (z)
                                             Anklicken(*z);
                                     },
                    ziel});
        break;
    case TEingabe::TArt::Taste:
        Tippen(Eingabe);
        break;
    case TEingabe::TArt::Schliessen:
        Tuer.Einreichen(TSchliessanfrage {});
        break;
    }
}

void TLehrstunde::Tippen(const TEingabe& Eingabe)
{
    const auto taste = TasteMitNamen(Eingabe.Ziel);
    if (!taste)
        return;
    if (QWidget* ziel = SteuerelementNamens(Fenster, Eingabe.Auf); ziel && !Eingabe.Auf.isEmpty())
        Tuer.Einreichen(TAktion {[z = QPointer<QWidget>(ziel)] {
                                     if (z)
                                         z->setFocus(Qt::TabFocusReason);
                                 },
                ziel});
    const QString text = Tastentext(taste->key());
    for (const QEvent::Type typ : {QEvent::KeyPress, QEvent::KeyRelease})
        Tuer.Einreichen(TTastendruck {typ, taste->key(), taste->keyboardModifiers(), text});
}

// The pointer moved to the middle of the control, and the left button pressed and released
// there, as the window system hands a click to the window.
void TLehrstunde::MittigKlicken(const QWidget& Ziel)
{
    QWindow* fenster = Fenster.windowHandle();
    if (!fenster || !Ziel.isVisible())
        return;
    const QPointF stelle = Ziel.mapTo(&Fenster, Ziel.rect().center());
    const QPointF global = Fenster.mapToGlobal(stelle);
    QMouseEvent hin(
            QEvent::MouseMove, stelle, stelle, global, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(fenster, &hin);
    const QPointingDevice* maus = QPointingDevice::primaryPointingDevice();
    Tuer.Einreichen(TMaustaste {QEvent::MouseButtonPress, stelle, stelle, global, Qt::LeftButton,
            Qt::LeftButton, Qt::NoModifier, maus});
    Tuer.Einreichen(TMaustaste {QEvent::MouseButtonRelease, stelle, stelle, global, Qt::LeftButton,
            Qt::NoButton, Qt::NoModifier, maus});
}

// A close request that waits at the door ends the pause and every stop point to come.
void TLehrstunde::Schlussbemerken()
{
    if (Schluss)
        return;
    const auto& wartend = Tuer.Wartend();
    if (std::none_of(wartend.begin(), wartend.end(),
                [](const TEingang& e) { return std::holds_alternative<TSchliessanfrage>(e); }))
        return;
    Schluss = true;
    Schritte = 0;
    if (Angehalten)
        Weiter();
}

bool TLehrstunde::Endet() const
{
    return Schluss || Tuer.IstVerschlossen();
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
        // At fast-forward the unit passes at once: nothing but the due input is handled in it.
        if (!Zeit.IstVorlauf())
            Application->Ruhen(einheit, Zeit.GetAnschluss());
        if (Application->IstRuhenBeendet())
            break;
        ++Uhrstand;
        if (Schritte > 0 && --Schritte == 0)
            Angehalten = true;
        VorlaufPruefen();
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
        FaelligesEinreichen();
        if (Tuer.Wartend().empty())
            return;
        Einlassen();
        // A pause that began meanwhile stands first, and what the session has due since comes
        // at this unit too; what still waits waits for the floor.
        const bool faellig = !Sitzungsrest.empty() && Sitzungsrest.front().Einheit <= Uhrstand;
        if (!Angehalten && !faellig)
            return;
    }
}

void TLehrstunde::FaelligesEinreichen()
{
    while (!Sitzungsrest.empty() && Sitzungsrest.front().Einheit <= Uhrstand) {
        const TEingabe eingabe = Sitzungsrest.front().Eingabe;
        Sitzungsrest.pop_front();
        Einreichen(eingabe);
    }
}

void TLehrstunde::Einlassen()
{
    const int vorher = std::exchange(Einlasstiefe, Verzoegerungen);
    Tuer.Weiterreichen();
    Einlasstiefe = vorher;
}

void TLehrstunde::Stehen()
{
    VorlaufBeenden();
    emit Geaendert();
    while (Angehalten && !Application->IstRuhenBeendet())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    emit Geaendert();
}

// While no handler runs, what waits is let in at once, and a session's input at its unit.
void TLehrstunde::Leerlauf()
{
    WartendesEinlassen();
    const qint64 einheit = Zeit.GetEinheit().count();
    SitzungseingabenEinreichen(einheit);
    if (!Ruht() || LeerlaufStehen())
        return;
    if (!Sitzungsrest.empty())
        NaechsteEingabeWecken(einheit);
}

void TLehrstunde::WartendesEinlassen()
{
    if (!Ruht() || Tuer.Wartend().empty())
        return;
    LeerlaufBeenden();
    ++Einreichungen;
    Einlassen();
    --Einreichungen;
    LeerlaufBeginnen();
}

void TLehrstunde::SitzungseingabenEinreichen(qint64 Einheit)
{
    // A single step hands in what is due where the clock stands, and real time does not move it;
    // a fast-forward stops before what is due at its unit.
    const auto faelligBis = [this] {
        return Schritte > 0   ? Uhrstand
                : Vorlaufziel ? std::min(Stand(), *Vorlaufziel - 1)
                              : Stand();
    };
    while (Ruht() && !Sitzungsrest.empty() && Sitzungsrest.front().Einheit <= faelligBis()) {
        // At its unit exactly, however late the timer woke; what it woke late stays owed to the
        // inputs after it, unless a delay ran meanwhile, which kept its own pace.
        const std::int64_t vorher = Uhrstand;
        const std::int64_t faellig = std::max(Uhrstand, Sitzungsrest.front().Einheit);
        Uhrstand = faellig;
        ++Einreichungen;
        FaelligesEinreichen();
        Einlassen();
        --Einreichungen;
        if (Uhrstand == faellig)
            Vorlauf -= (faellig - vorher) * Einheit;
        else
            LeerlaufBeginnen();
    }
}

bool TLehrstunde::LeerlaufStehen()
{
    if (Vorlaufziel && Stand() >= *Vorlaufziel) {
        Uhrstand = *Vorlaufziel;
        VorlaufPruefen();
        emit Geaendert();
        return true;
    }
    // A step that started no handler ends here, with the clock on its unit.
    if (Schritte > 0) {
        Schritte = 0;
        Angehalten = true;
        emit Geaendert();
        return true;
    }
    return false;
}

// Wakes the idle loop at the unit of the session's next input, Einheit nanoseconds a unit.
void TLehrstunde::NaechsteEingabeWecken(qint64 Einheit)
{
    const qint64 rest = (Sitzungsrest.front().Einheit - Uhrstand) * Einheit
            - Leerlaufzeit.nsecsElapsed() - Vorlauf;
    Leerlaufwecker.start(int(std::clamp<qint64>((rest + 999999) / 1000000, 0, 1 << 30)));
}

bool TLehrstunde::Ruht() const
{
    return IstAbgelaufen() && !Angehalten;
}

void TLehrstunde::LeerlaufBeenden()
{
    if (Ruht())
        Uhrstand = Stand();
}

void TLehrstunde::LeerlaufBeginnen()
{
    if (!Ruht() || Abgetreten)
        return;
    Leerlaufzeit.start();
    Vorlauf = 0;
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
