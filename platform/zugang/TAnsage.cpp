// SPDX-License-Identifier: GPL-3.0-or-later
#include "TAnsage.h"
#include "Zugang.h"

namespace {
// Orca speaks a notification inside a status bar as its bare text, without the name of its role
// before it; the bar has no size either and stays shown.
QWidget* Statusleiste(QWidget* Fenster)
{
    auto* leiste = new QWidget(Fenster);
    leiste->setObjectName(QStringLiteral("Ansageleiste"));
    leiste->setGeometry(0, 0, 0, 0);
    leiste->setFocusPolicy(Qt::NoFocus);
    leiste->setAttribute(Qt::WA_TransparentForMouseEvents);
    RolleSetzen(*leiste, QAccessible::StatusBar);
    leiste->show();
    return leiste;
}
} // namespace

TAnsage::TAnsage(QWidget* Fenster)
    : QWidget(Statusleiste(Fenster))
{
    setGeometry(0, 0, 0, 0);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Until its first message it says nothing, not even when the window first shows.
    hide();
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

// A screen reader speaks a notification as it becomes showing.
void TAnsage::Zeigen()
{
    // What waited may have been said at once meanwhile.
    if (Wartend.isEmpty())
        return;
    const QString text = Wartend.join(QStringLiteral(". "));
    Wartend.clear();
    hide();
    setAccessibleName(text);
    show();
}
