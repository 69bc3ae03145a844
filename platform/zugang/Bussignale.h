// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDBusAbstractInterface>
#include <QString>
#include <QStringList>
#include <QVariantMap>

class QDBusConnection;
class QDBusVariant;

// The signals of the accessibility buses that the screen-reader status follows. Qt passes a
// bus's signal on to a declared signal of the same name and all of its arguments, for the one
// object and interface that an instance is made for; being no introspecting proxy, it asks the
// bus only for the name's owner.
class TBussignale : public QDBusAbstractInterface
{
    Q_OBJECT

public:
    TBussignale(const QString& Dienst, const QString& Pfad, const char* Schnittstelle,
            const QDBusConnection& Verbindung);

signals:
    void PropertiesChanged(const QString& Schnittstelle, const QVariantMap& Geaendert,
            const QStringList& Ungueltig);
    void EventListenerRegistered(
            const QString& Bus, const QString& Ereignis, const QStringList& Eigenschaften);
    void EventListenerDeregistered(const QString& Bus, const QString& Ereignis);
    void ChildrenChanged(const QString& Art, int Stelle, int Wert, const QDBusVariant& Kind,
            const QVariantMap& Eigenschaften);
};
