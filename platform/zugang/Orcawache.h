// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDBusVariant>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QVariantMap>
#include <functional>
#include <memory>

class QDBusMessage;
class TBussignale;

// Whether Orca runs, as the accessibility bus at the address shows it: a desktop application
// named "orca" that listens for what becomes showing or takes the focus, as a screen reader
// does. Orca started by hand leaves ScreenReaderEnabled off, and IsEnabled stays on once any
// client set it, so only the bus's registry tells. Followed as listeners and applications come
// and go; it asks without waiting and stays off on a bus that does not answer.
class TOrcawache : public QObject
{
    Q_OBJECT

public:
    explicit TOrcawache(const QString& Adresse, QObject* Eltern = nullptr);
    ~TOrcawache() override;
    TOrcawache(const TOrcawache&) = delete;
    TOrcawache& operator=(const TOrcawache&) = delete;

    bool Ein() const { return An; }

signals:
    void Geaendert(bool Ein);

private:
    void Verbinden(const QString& Adresse);
    void KinderGeaendert(
            const QString& Art, int, int, const QDBusVariant& Kind, const QVariantMap&);
    void Fragen(const QDBusMessage& Frage, const std::function<void(const QDBusMessage&)>& Antwort);
    void Eingetragen(const QString& Bus, const QString& Ereignis);
    void Ausgetragen(const QString& Bus, const QString& Ereignis);
    void Aufgenommen(const QString& Bus, const QString& Pfad);
    void Entlassen(const QString& Bus);
    void NameFragen(const QString& Bus);
    void Pruefen();

    QString Verbindungsname;
    std::unique_ptr<TBussignale> Registratur;
    std::unique_ptr<TBussignale> Desktop;
    // The events of a screen reader that each bus name listens for.
    QHash<QString, QSet<QString>> Lauscher;
    // The desktop's applications: the path of each one's root by its bus name.
    QHash<QString, QString> Anwendungen;
    QSet<QString> Gefragt;
    QSet<QString> Orcas;
    bool An = false;
};
