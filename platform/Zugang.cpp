// SPDX-License-Identifier: GPL-3.0-or-later
#include "Zugang.h"
#include "Eingabesperre.h"
#include "TApplication.h"
#include "TImage.h"
#include "TMausklick.h"
#include "TPanel.h"
#include "TRadioGroup.h"
#include "TSpeedButton.h"
#include "TSplitter.h"
#include <QAccessibleWidget>
#include <QApplication>
#include <QPointer>

namespace {
// A control whose action does what a click does, offered only while a click would work.
class TDrueckbarZugang : public QAccessibleWidget
{
public:
    using TReaktion = bool (*)(const QWidget& Steuerelement);
    using TKlick = void (*)(QWidget& Steuerelement);

    TDrueckbarZugang(QWidget* Steuerelement, QAccessible::Role Rolle, const QString& Aktion,
            TReaktion Reagiert, TKlick Klick)
        : QAccessibleWidget(Steuerelement, Rolle)
        , Aktion(Aktion)
        , Reagiert(Reagiert)
        , Klick(Klick)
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
        Application->Ausloesen([steuerelement = QPointer<QWidget>(widget()), klick = Klick] {
            if (steuerelement && NimmtKlicksAn(*steuerelement))
                klick(*steuerelement);
        });
    }

    // The front binds no keys.
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    bool Drueckbar() const { return Reagiert(*widget()) && NimmtKlicksAn(*widget()); }

    QString Aktion;
    TReaktion Reagiert;
    TKlick Klick;
};

// A button of the platform; a click on it gives it the focus first, where a mouse click would.
class TKnopfZugang : public TDrueckbarZugang
{
public:
    TKnopfZugang(QAbstractButton* Knopf, QAccessible::Role Rolle, const QString& Aktion)
        : TDrueckbarZugang(
                Knopf, Rolle, Aktion, [](const QWidget&) { return true; },
                [](QWidget& knopf) {
                    if (knopf.focusPolicy() & Qt::ClickFocus)
                        knopf.setFocus(Qt::MouseFocusReason);
                    static_cast<QAbstractButton&>(knopf).click();
                })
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
    return new TDrueckbarZugang(
            Steuerelement, Rolle, QAccessibleActionInterface::pressAction(),
            [](const QWidget& flaeche) {
                return static_cast<const Flaeche&>(flaeche).ReagiertAufKlicks();
            },
            [](QWidget& flaeche) { emit static_cast<Flaeche&>(flaeche).Click(); });
}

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
    if (Ist<TSpeedButton>(Klasse))
        return new TKnopfZugang(static_cast<TSpeedButton*>(steuerelement), QAccessible::Button,
                QAccessibleActionInterface::pressAction());
    // Qt's own toggle action checks a radio button without clicking it, so the group would
    // never hear of the choice.
    if (Ist<TRadioItem>(Klasse))
        return new TKnopfZugang(static_cast<TRadioItem*>(steuerelement), QAccessible::RadioButton,
                QAccessibleActionInterface::toggleAction());
    if (Ist<TPanel>(Klasse))
        return Klickflaeche<TPanel>(steuerelement, QAccessible::Pane);
    if (Ist<TImage>(Klasse))
        return Klickflaeche<TImage>(steuerelement, QAccessible::Graphic);
    if (Ist<TSplitter>(Klasse))
        return new QAccessibleWidget(steuerelement, QAccessible::Separator);
    // Qt reads a window of a class of its own, built directly on QWidget, as a client area.
    const QMetaObject* art = Objekt->metaObject();
    if (steuerelement->isWindow() && Klasse == QLatin1String(art->className())
            && art->superClass() == &QWidget::staticMetaObject)
        return new QAccessibleWidget(steuerelement, QAccessible::Window);
    return nullptr;
}
} // namespace

void ZugangAnmelden()
{
    QAccessible::installFactory(Fabrik);
}

bool NimmtKlicksAn(const QWidget& Steuerelement)
{
    const QWidget* modal = QApplication::activeModalWidget();
    return Steuerelement.isVisible() && Steuerelement.isEnabled()
            && LaesstKlicksDurch(Steuerelement) && (!modal || modal == Steuerelement.window())
            && !TEingabesperre::Gesperrt(Steuerelement);
}
