// SPDX-License-Identifier: GPL-3.0-or-later
#include "uDatenordner.h"
#include "Dateiort.h"
#include "Exception.h"
#include "Feinstufen.h"
#include "Installation.h"
#include "Klangmodul.h"
#include "uMuenzarten.h"
#include "uSprache.h"
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace {
// A folder of the machine's data holds the first coin's picture; a folder named Bilder alone,
// as in a German user's home, is not one.
bool HaeltDaten(const QString& Ordner)
{
    const QString bild = QStringLiteral("Bilder/%1.bmp").arg(QLatin1String(Muenzarten[0].Bildname));
    return QFileInfo(QDir(Ordner).filePath(bild)).isFile();
}

// Only a program in its installed folder looks for the installed data beside it: a program
// built elsewhere would otherwise read whatever lies at that place.
bool IstInstalliert(const QString& Ordner)
{
    return QDir::cleanPath(Ordner).endsWith(
            QLatin1Char('/') + QLatin1String(ProgrammordnerImPrefix));
}
} // namespace

QString Datenordner(const QString& Arbeitsordner, const QString& Programmordner)
{
    if (HaeltDaten(Arbeitsordner) || !IstInstalliert(Programmordner))
        return Arbeitsordner;
    const QString installiert
            = QDir::cleanPath(QDir(Programmordner).filePath(QLatin1String(DatenVomProgramm)));
    return HaeltDaten(installiert) ? installiert : Arbeitsordner;
}

void DatenordnerWaehlen()
{
    // Qt finds the program's folder from the running executable, not from its first argument.
    QDir::setCurrent(Datenordner(QDir::currentPath(), QCoreApplication::applicationDirPath()));
}

void EigeneDatenSchuetzen(const QString& Dateiname)
{
    QStringList eigene {
            QDir(QCoreApplication::applicationDirPath()).filePath(QLatin1String(KlangmodulDatei))};
    for (const TSprachzeile& sprache : Sprachen)
        eigene << sprache.Wartungstext.toString();
    for (const TMuenzart& art : Muenzarten) {
        const QString bild = QStringLiteral("Bilder/%1.bmp").arg(QLatin1String(art.Bildname));
        eigene << bild;
        for (const double stufe : Feinstufen)
            eigene << Feindatei(bild, stufe);
    }
    for (const QString& eigen : eigene)
        if (DieselbeDatei(QFileInfo(eigen).absoluteFilePath(), Dateiname))
            throw EFCreateError(Dateiname,
                    Uebersetzen("Befehlszeile", "Sie gehört zu den Daten des Automaten."));
}
