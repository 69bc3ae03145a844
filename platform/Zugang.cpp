#include "Zugang.h"
#include "TImage.h"
#include "TMausklick.h"
#include "TPanel.h"
#include "TSpeedButton.h"
#include "TSplitter.h"
#include <QAccessibleWidget>
#include <QApplication>

namespace {
// A control whose press action does what a click does, offered only while a click would work.
class TDrueckbarZugang : public QAccessibleWidget
{
public:
    using TReaktion = bool (*)(const QWidget& Steuerelement);
    using TKlick = void (*)(QWidget& Steuerelement);

    TDrueckbarZugang(
            QWidget* Steuerelement, QAccessible::Role Rolle, TReaktion Reagiert, TKlick Klick)
        : QAccessibleWidget(Steuerelement, Rolle)
        , Reagiert(Reagiert)
        , Klick(Klick)
    {
    }

    QStringList actionNames() const override
    {
        QStringList namen = QAccessibleWidget::actionNames();
        if (Drueckbar())
            namen.prepend(pressAction());
        return namen;
    }

    // The click runs later from the event loop, as a mouse click would: it may run a whole sale
    // with its delays, which the screen reader's call must not wait for. By then the control
    // may have stopped taking clicks, so it is asked again.
    void doAction(const QString& Aktion) override
    {
        if (Aktion != pressAction()) {
            QAccessibleWidget::doAction(Aktion);
            return;
        }
        if (!Drueckbar())
            return;
        QWidget* steuerelement = widget();
        QMetaObject::invokeMethod(
                steuerelement,
                [steuerelement, klick = Klick] {
                    if (NimmtKlicksAn(*steuerelement))
                        klick(*steuerelement);
                },
                Qt::QueuedConnection);
    }

    // The front binds no keys.
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    bool Drueckbar() const { return Reagiert(*widget()) && NimmtKlicksAn(*widget()); }

    TReaktion Reagiert;
    TKlick Klick;
};

class TKnopfZugang : public TDrueckbarZugang
{
public:
    explicit TKnopfZugang(TSpeedButton* Knopf)
        : TDrueckbarZugang(
                Knopf, QAccessible::Button, [](const QWidget&) { return true; },
                [](QWidget& knopf) { static_cast<TSpeedButton&>(knopf).click(); })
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
        return zustand;
    }

private:
    const TSpeedButton& Knopf() const { return *static_cast<const TSpeedButton*>(widget()); }
};

// A panel or a picture: only the one whose click does something offers it.
template<typename Flaeche>
QAccessibleInterface* Klickflaeche(QWidget* Steuerelement, QAccessible::Role Rolle)
{
    return new TDrueckbarZugang(
            Steuerelement, Rolle,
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
        return new TKnopfZugang(static_cast<TSpeedButton*>(steuerelement));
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
            && LaesstKlicksDurch(Steuerelement) && (!modal || modal == Steuerelement.window());
}
