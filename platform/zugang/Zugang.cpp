// SPDX-License-Identifier: GPL-3.0-or-later
#include "Zugang.h"
#include "Eingangstuer.h"
#include "Klickregeln.h"
#include "TApplication.h"
#include "TImage.h"
#include "TMemo.h"
#include "TPanel.h"
#include "TRadioGroup.h"
#include "TSpeedButton.h"
#include "TSplitter.h"
#include <QAccessibleWidget>
#include <QApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QPointer>
#include <QRegularExpression>
#include <QTextBlock>
#include <algorithm>

namespace {
const char* const Rollenname = "quendrixZugangsrolle";
const char* const Vorlesename = "quendrixVorlesetext";

// What a screen reader reads of a control: the text it is read as, in place of its name.
template<typename Zugang>
class TVorgelesen : public Zugang
{
public:
    using Zugang::Zugang;

    QString text(QAccessible::Text Art) const override
    {
        if (Art == QAccessible::Name)
            if (const QString text = this->widget()->property(Vorlesename).toString();
                    !text.isEmpty())
                return text;
        return Zugang::text(Art);
    }
};

// The role of a control: the one it was given, or else that of its class.
QAccessible::Role Rolle(const QWidget& Steuerelement, QAccessible::Role Sonst)
{
    const QVariant rolle = Steuerelement.property(Rollenname);
    return rolle.isValid() ? rolle.value<QAccessible::Role>() : Sonst;
}

// A control whose action does what a click does, offered only while a click would work.
class TDrueckbarZugang : public QAccessibleWidget
{
public:
    using TReaktion = bool (*)(const QWidget& Steuerelement);
    using TKlick = void (*)(QWidget& Steuerelement);

    TDrueckbarZugang(QWidget* Steuerelement, QAccessible::Role Rolle, const QString& NeueAktion,
            TReaktion Reaktion, TKlick NeuerKlick)
        : QAccessibleWidget(Steuerelement, Rolle)
        , Aktion(NeueAktion)
        , Reagiert(Reaktion)
        , Klick(NeuerKlick)
    {
    }

    QStringList actionNames() const override
    {
        QStringList namen = QAccessibleWidget::actionNames();
        if (Drueckbar())
            namen.prepend(Aktion);
        return namen;
    }

    // The click runs later from the event loop, as a mouse click would: it may run a whole sale
    // with its delays, which the screen reader's call must not wait for. By then the control
    // may have stopped taking clicks, so it is asked again.
    void doAction(const QString& Name) override
    {
        if (Name != Aktion) {
            QAccessibleWidget::doAction(Name);
            return;
        }
        if (!Drueckbar())
            return;
        Application->Ausloesen(
                [steuerelement = QPointer<QWidget>(widget()), klick = Klick] {
                    if (steuerelement && NimmtKlicksAn(*steuerelement))
                        klick(*steuerelement);
                },
                widget());
    }

    // The front binds no keys.
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    bool Drueckbar() const { return Reagiert(*widget()) && NimmtKlicksAn(*widget()); }

    QString Aktion;
    TReaktion Reagiert;
    TKlick Klick;
};

// A button of the platform.
class TKnopfZugang : public TDrueckbarZugang
{
public:
    TKnopfZugang(QAbstractButton* Knopf, QAccessible::Role Rolle, const QString& NeueAktion)
        : TDrueckbarZugang(
                Knopf, Rolle, NeueAktion, [](const QWidget&) { return true; }, Anklicken)
    {
    }

    QString text(QAccessible::Text Art) const override
    {
        const QString text = TDrueckbarZugang::text(Art);
        if (Art == QAccessible::Name && text.isEmpty())
            return Knopf().text();
        return text;
    }

    QAccessible::State state() const override
    {
        QAccessible::State zustand = TDrueckbarZugang::state();
        zustand.pressed = Knopf().isDown();
        zustand.checkable = Knopf().isCheckable();
        zustand.checked = Knopf().isChecked();
        return zustand;
    }

private:
    const QAbstractButton& Knopf() const { return *static_cast<const QAbstractButton*>(widget()); }
};

// A panel or a picture: only the one whose click does something offers it.
template<typename Flaeche>
QAccessibleInterface* Klickflaeche(QWidget* Steuerelement, QAccessible::Role Rolle)
{
    return new TVorgelesen<TDrueckbarZugang>(
            Steuerelement, Rolle, QAccessibleActionInterface::pressAction(),
            [](const QWidget& flaeche) {
                return static_cast<const Flaeche&>(flaeche).ReagiertAufKlicks();
            },
            Anklicken);
}

// A line set in spaced capitals, as a title is, reads as its word, not letter by letter; blanks
// after it keep the line's length, so that every place of the text stays where it is shown.
QString Gelesen(const QString& Zeile)
{
    static const QRegularExpression sperrsatz(QStringLiteral("^(\\s*)(\\p{Lu}(?: \\p{Lu})+)\\s*$"));
    const QRegularExpressionMatch treffer = sperrsatz.match(Zeile);
    if (!treffer.hasMatch())
        return Zeile;
    const QString wort = treffer.captured(2).remove(QLatin1Char(' ')).toLower();
    return (treffer.captured(1) + wort.left(1).toUpper() + wort.mid(1))
            .leftJustified(Zeile.size(), QLatin1Char(' '));
}

// The board as text: its lines each with its own place, read at the cursor that the arrow keys
// move. A line's text leaves out its line break: a screen reader takes the place of a line from
// its text's length, and with the break it would reach into the next line.
class TTafelZugang : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit TTafelZugang(TMemo* Tafel)
        : QAccessibleWidget(Tafel, QAccessible::EditableText)
    {
    }

    void* interface_cast(QAccessible::InterfaceType Art) override
    {
        if (Art == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(Art);
    }

    QAccessible::State state() const override
    {
        QAccessible::State zustand = QAccessibleWidget::state();
        zustand.readOnly = true;
        zustand.multiLine = true;
        zustand.selectableText = true;
        return zustand;
    }

    QString text(QAccessible::Text Art) const override
    {
        if (Art == QAccessible::Value)
            return Vorlesetext();
        return QAccessibleWidget::text(Art);
    }

    void selection(int, int* Anfang, int* Ende) const override
    {
        const QTextCursor zeiger = Tafel().textCursor();
        *Anfang = zeiger.selectionStart();
        *Ende = zeiger.selectionEnd();
    }
    int selectionCount() const override { return Tafel().textCursor().hasSelection() ? 1 : 0; }
    void addSelection(int Anfang, int Ende) override { setSelection(0, Anfang, Ende); }
    void removeSelection(int) override { setCursorPosition(cursorPosition()); }
    void setSelection(int, int Anfang, int Ende) override
    {
        QTextCursor zeiger = Tafel().textCursor();
        zeiger.setPosition(Anfang);
        zeiger.setPosition(Ende, QTextCursor::KeepAnchor);
        Tafel().setTextCursor(zeiger);
    }
    int cursorPosition() const override { return Tafel().textCursor().position(); }
    void setCursorPosition(int Stelle) override { setSelection(0, Stelle, Stelle); }

    QString text(int Anfang, int Ende) const override
    {
        return Vorlesetext().mid(Anfang, Ende - Anfang);
    }
    int characterCount() const override { return int(Tafel().toPlainText().size()); }

    QString textAtOffset(
            int Stelle, QAccessible::TextBoundaryType Grenze, int* Anfang, int* Ende) const override
    {
        if (Grenze != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textAtOffset(Stelle, Grenze, Anfang, Ende);
        const QTextBlock zeile = Tafel().document()->findBlock(Stelle);
        *Anfang = zeile.position();
        *Ende = std::min(zeile.position() + zeile.length(), characterCount());
        return Gelesen(zeile.text());
    }

    QRect characterRect(int Stelle) const override
    {
        QTextCursor zeiger(Tafel().document());
        zeiger.setPosition(std::clamp(Stelle, 0, characterCount()));
        QRect ort = Tafel().cursorRect(zeiger);
        const QString zeichen = text(Stelle, Stelle + 1);
        ort.setWidth(zeichen.isEmpty() || zeichen == QLatin1String("\n")
                        ? 1
                        : Tafel().fontMetrics().horizontalAdvance(zeichen));
        return QRect(Tafel().viewport()->mapToGlobal(ort.topLeft()), ort.size());
    }
    int offsetAtPoint(const QPoint& Punkt) const override
    {
        return Tafel().cursorForPosition(Tafel().viewport()->mapFromGlobal(Punkt)).position();
    }
    void scrollToSubstring(int, int) override { }
    // The board has one font throughout: the whole text is one run without attributes.
    QString attributes(int, int* Anfang, int* Ende) const override
    {
        *Anfang = 0;
        *Ende = characterCount();
        return {};
    }

private:
    TMemo& Tafel() const { return *static_cast<TMemo*>(widget()); }

    // The board's text as a screen reader reads it, line by line, of the same length as shown.
    QString Vorlesetext() const
    {
        QStringList zeilen;
        for (QTextBlock zeile = Tafel().document()->begin(); zeile.isValid(); zeile = zeile.next())
            zeilen << Gelesen(zeile.text());
        return zeilen.join(QLatin1Char('\n'));
    }
};

template<typename Klasse>
bool Ist(const QString& Name)
{
    return Name == QLatin1String(Klasse::staticMetaObject.className());
}

// Asked with the object's own class name first, then with those of its bases; Qt's own factory
// answers for its classes, this one for the platform's.
QAccessibleInterface* Fabrik(const QString& Klasse, QObject* Objekt)
{
    if (!Objekt || !Objekt->isWidgetType())
        return nullptr;
    auto* steuerelement = static_cast<QWidget*>(Objekt);
    // A panel or a picture keeps its click under a role of its own.
    if (Ist<TPanel>(Klasse))
        return Klickflaeche<TPanel>(steuerelement, Rolle(*steuerelement, QAccessible::Pane));
    if (Ist<TImage>(Klasse))
        return Klickflaeche<TImage>(steuerelement, Rolle(*steuerelement, QAccessible::Graphic));
    if (const QVariant rolle = steuerelement->property(Rollenname); rolle.isValid())
        return new TVorgelesen<QAccessibleWidget>(steuerelement, rolle.value<QAccessible::Role>());
    if (Ist<TSpeedButton>(Klasse))
        return new TKnopfZugang(static_cast<TSpeedButton*>(steuerelement), QAccessible::Button,
                QAccessibleActionInterface::pressAction());
    // Qt's own toggle action checks a radio button without clicking it, so the group would
    // never hear of the choice.
    if (Ist<TRadioItem>(Klasse))
        return new TKnopfZugang(static_cast<TRadioItem*>(steuerelement), QAccessible::RadioButton,
                QAccessibleActionInterface::toggleAction());
    if (Ist<TMemo>(Klasse))
        return new TTafelZugang(static_cast<TMemo*>(steuerelement));
    if (Ist<TSplitter>(Klasse))
        return new QAccessibleWidget(steuerelement, QAccessible::Separator);
    // Qt reads a window of a class of its own, built directly on QWidget, as a client area. Qt's
    // own classes begin with a Q and have their interfaces from Qt: one of them without a parent
    // is a control not placed yet, whose interface would stay a window once it is.
    const QMetaObject* art = Objekt->metaObject();
    if (steuerelement->isWindow() && Klasse == QLatin1String(art->className())
            && art->superClass() == &QWidget::staticMetaObject && !Klasse.startsWith(u'Q'))
        return new QAccessibleWidget(steuerelement, QAccessible::Window);
    return nullptr;
}
// The application's own end of an AT-SPI event: its name on the bus and the root's path.
struct TAnwendungsbezug
{
    QString Dienst;
    QDBusObjectPath Wurzel;
};

QDBusArgument& operator<<(QDBusArgument& Argument, const TAnwendungsbezug& Bezug)
{
    Argument.beginStructure();
    Argument << Bezug.Dienst << Bezug.Wurzel;
    Argument.endStructure();
    return Argument;
}

const QDBusArgument& operator>>(const QDBusArgument& Argument, TAnwendungsbezug& Bezug)
{
    Argument.beginStructure();
    Argument >> Bezug.Dienst >> Bezug.Wurzel;
    Argument.endStructure();
    return Argument;
}
} // namespace

Q_DECLARE_METATYPE(TAnwendungsbezug)

void ZugangAnmelden()
{
    QAccessible::installFactory(Fabrik);
}

bool NimmtKlicksAn(const QWidget& Steuerelement)
{
    const QWidget* modal = QApplication::activeModalWidget();
    const TEingangstuer* tuer = TEingangstuer::Von(Steuerelement);
    return Steuerelement.isVisible() && Steuerelement.isEnabled()
            && LaesstKlicksDurch(Steuerelement) && (!modal || modal == Steuerelement.window())
            && !(tuer && tuer->IstVerschlossen());
}

bool HatKlick(const QWidget& Steuerelement)
{
    if (qobject_cast<const QAbstractButton*>(&Steuerelement))
        return true;
    if (const auto* panel = qobject_cast<const TPanel*>(&Steuerelement))
        return panel->ReagiertAufKlicks();
    const auto* bild = qobject_cast<const TImage*>(&Steuerelement);
    return bild && bild->ReagiertAufKlicks();
}

void Anklicken(QWidget& Steuerelement)
{
    if (!NimmtKlicksAn(Steuerelement))
        return;
    if (auto* knopf = qobject_cast<QAbstractButton*>(&Steuerelement)) {
        if (knopf->focusPolicy() & Qt::ClickFocus)
            knopf->setFocus(Qt::MouseFocusReason);
        knopf->click();
    } else if (auto* panel = qobject_cast<TPanel*>(&Steuerelement)) {
        emit panel->Click();
    } else if (auto* bild = qobject_cast<TImage*>(&Steuerelement)) {
        emit bild->Click();
    }
}

void RolleSetzen(QWidget& Steuerelement, QAccessible::Role Rolle)
{
    Steuerelement.setProperty(Rollenname, QVariant::fromValue(Rolle));
    if (QAccessibleInterface* bisher = QAccessible::queryAccessibleInterface(&Steuerelement))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(bisher));
}

void VorlesenAls(QWidget& Steuerelement, const QString& Text)
{
    Steuerelement.setProperty(Vorlesename, Text);
}

// Sent as Qt's bridge sends its own events: on its connection to the accessibility bus, from
// the object's path there.
void SichtbarkeitMelden(const QWidget& Steuerelement)
{
    if (!QAccessible::isActive())
        return;
    QDBusConnection bus(QStringLiteral("a11y"));
    QAccessibleInterface* zugang
            = QAccessible::queryAccessibleInterface(const_cast<QWidget*>(&Steuerelement));
    if (!bus.isConnected() || !zugang)
        return;
    static const QMetaType bezugstyp = qDBusRegisterMetaType<TAnwendungsbezug>();
    Q_UNUSED(bezugstyp);
    QDBusMessage ereignis = QDBusMessage::createSignal(
            QStringLiteral("/org/a11y/atspi/accessible/%1").arg(QAccessible::uniqueId(zugang)),
            QStringLiteral("org.a11y.atspi.Event.Object"), QStringLiteral("StateChanged"));
    ereignis.setArguments({QStringLiteral("visible"), int(Steuerelement.isVisible()), 0,
            QVariant::fromValue(QDBusVariant(0)),
            QVariant::fromValue(TAnwendungsbezug {bus.baseService(),
                    QDBusObjectPath(QStringLiteral("/org/a11y/atspi/accessible/root"))})});
    bus.send(ereignis);
}
