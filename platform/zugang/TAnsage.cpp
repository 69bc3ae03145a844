// SPDX-License-Identifier: GPL-3.0-or-later
#include "TAnsage.h"

TAnsage::TAnsage(QWidget* Eltern)
    : QWidget(Eltern)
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

// A screen reader speaks a notification as it becomes showing.
void TAnsage::Zeigen()
{
    const QString text = Wartend.join(QStringLiteral(". "));
    Wartend.clear();
    hide();
    setAccessibleName(text);
    show();
}
