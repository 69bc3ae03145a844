// SPDX-License-Identifier: GPL-3.0-or-later
#include "TAnsage.h"
#include "Zugang.h"
#include <QWidget>

namespace {
// Nothing of it shows, and it takes no click or focus.
QWidget* Unsichtbar(QWidget* Eltern, const QString& Name, QAccessible::Role Rolle)
{
    auto* steuerelement = new QWidget(Eltern);
    steuerelement->setObjectName(Name);
    steuerelement->setGeometry(0, 0, 0, 0);
    steuerelement->setFocusPolicy(Qt::NoFocus);
    steuerelement->setAttribute(Qt::WA_TransparentForMouseEvents);
    RolleSetzen(*steuerelement, Rolle);
    return steuerelement;
}

// Orca speaks a notification inside a status bar as its bare text, without the name of its role
// before it; the bar has no size either and stays shown.
QWidget* Statusleiste(QWidget* Fenster)
{
    QWidget* leiste = Unsichtbar(Fenster, QStringLiteral("Ansageleiste"), QAccessible::StatusBar);
    leiste->show();
    return leiste;
}
} // namespace

TAnsage::TAnsage(QWidget* Fenster)
    : QObject(Statusleiste(Fenster))
{
    // Until its first message it says nothing, not even when the window first shows.
    auto* leiste = static_cast<QWidget*>(parent());
    for (QWidget*& meldung : Meldungen) {
        meldung = Unsichtbar(leiste, QStringLiteral("Ansage"), QAccessible::Notification);
        meldung->hide();
    }
}

void TAnsage::Ansagen(const QString& Text)
{
    if (Wartend.isEmpty())
        QMetaObject::invokeMethod(this, &TAnsage::Zeigen, Qt::QueuedConnection);
    Wartend << Text;
}

void TAnsage::SofortAnsagen(const QString& Text)
{
    Wartend << Text;
    Zeigen();
}

// A screen reader speaks a notification as it becomes showing. Only the newest stays shown, so
// that the bar reads as the one message it says now; the one it takes next has been hidden since
// its successor showed.
void TAnsage::Zeigen()
{
    // What waited may have been said at once meanwhile.
    if (Wartend.isEmpty())
        return;
    const QString text = Wartend.join(QStringLiteral(". "));
    Wartend.clear();
    Meldungen[(Naechste + Ringgroesse - 1) % Ringgroesse]->hide();
    QWidget& meldung = *Meldungen[Naechste];
    Naechste = (Naechste + 1) % Ringgroesse;
    meldung.setAccessibleName(text);
    meldung.show();
}
