// SPDX-License-Identifier: GPL-3.0-or-later
#include "Busprobe.h"
#include <QFileInfo>
#include <QSocketNotifier>
#include <QStringList>
#include <cstddef>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

// Finds the session bus's address, reduces it to a Unix socket's name and tests without blocking
// whether a bus answers there. Anklopfen hands the name from Busort to a TBusprobe, whose
// constructor connects and sends; its notifier later calls Lesen, and Antwortet leads to the
// caller's Antwort. A failed connect or send stays silent, so Antwort is then not called.
QString Sitzungsbusadresse()
{
    if (const QString adresse = qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS");
            !adresse.isEmpty())
        return adresse;
    const QString laufzeit = qEnvironmentVariable("XDG_RUNTIME_DIR");
    const QString sockel = laufzeit + QStringLiteral("/bus");
    if (laufzeit.isEmpty() || !QFileInfo::exists(sockel))
        return QString();
    return QStringLiteral("unix:path=") + sockel;
}

QByteArray Busort(const QString& Adresse)
{
    const QString erste = Adresse.section(QLatin1Char(';'), 0, 0);
    if (!erste.startsWith(QLatin1String("unix:")))
        return QByteArray();
    // For unix:path=/tmp/a%20b,guid=1f the pairs are path=/tmp/a%20b and guid=1f, and the first
    // returns /tmp/a b.
    for (const QString& paar : erste.mid(5).split(QLatin1Char(','))) {
        const QByteArray wert = QByteArray::fromPercentEncoding(
                paar.mid(paar.indexOf(QLatin1Char('=')) + 1).toUtf8());
        if (paar.startsWith(QLatin1String("path=")))
            return wert;
        if (paar.startsWith(QLatin1String("abstract=")))
            return '\0' + wert;
    }
    return QByteArray();
}

void Anklopfen(const QString& Adresse, QObject& Eltern, const std::function<void()>& Antwort)
{
    const QByteArray ort = Busort(Adresse);
    // An empty address passes this test and makes a probe that its constructor leaves idle.
    if (ort.isEmpty() && !Adresse.isEmpty()) {
        Antwort();
        return;
    }
    auto* probe = new TBusprobe(ort, &Eltern);
    QObject::connect(probe, &TBusprobe::Antwortet, &Eltern, [probe, Antwort] {
        // The probe is still inside Lesen here, so it must outlive this call.
        probe->deleteLater();
        Antwort();
    });
}

TBusprobe::TBusprobe(const QByteArray& Ort, QObject* Eltern)
    : QObject(Eltern)
{
    sockaddr_un ziel {};
    ziel.sun_family = AF_UNIX;
    // At least one byte of the zeroed array stays free to end a path.
    if (Ort.isEmpty() || std::size_t(Ort.size()) >= sizeof ziel.sun_path)
        return;
    std::memcpy(ziel.sun_path, Ort.constData(), std::size_t(Ort.size()));
    Datei = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    // A Unix socket connects at once or not at all; the bus's first word is its answer to a
    // request for the mechanisms it accepts, after the NUL byte that every client sends first.
    static constexpr char anfrage[] = "\0AUTH\r\n";
    // An abstract name ends by this length, not at a NUL; counting the spare zeros would name
    // another socket.
    const auto laenge = socklen_t(offsetof(sockaddr_un, sun_path) + std::size_t(Ort.size()));
    // Sends 7 bytes: the leading NUL counts, the literal's closing one does not. MSG_NOSIGNAL
    // turns a closed peer into an error instead of SIGPIPE.
    if (Datei < 0 || ::connect(Datei, reinterpret_cast<const sockaddr*>(&ziel), laenge) != 0
            || ::send(Datei, anfrage, sizeof anfrage - 1, MSG_NOSIGNAL) != sizeof anfrage - 1) {
        Schliessen();
        return;
    }
    Melder = std::make_unique<QSocketNotifier>(Datei, QSocketNotifier::Read);
    connect(Melder.get(), &QSocketNotifier::activated, this, &TBusprobe::Lesen);
}

TBusprobe::~TBusprobe()
{
    Schliessen();
}

// One answer is enough; a bus that closes the connection instead has not answered.
void TBusprobe::Lesen()
{
    // The socket stays readable while bytes or a hangup are pending, which would call this again
    // and again.
    Melder->setEnabled(false);
    char wort[64];
    if (::recv(Datei, wort, sizeof wort, 0) > 0)
        emit Antwortet();
}

void TBusprobe::Schliessen()
{
    // The notifier must go before the descriptor it watches is closed.
    Melder.reset();
    if (Datei >= 0)
        ::close(Datei);
    Datei = -1;
}
