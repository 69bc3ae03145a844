#include "uDatenordner.h"
#include "Installation.h"
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {
bool HaeltBilder(const QString& Ordner)
{
    return QFileInfo(QDir(Ordner).filePath(QStringLiteral("Bilder"))).isDir();
}
} // namespace

QString Datenordner(const QString& Arbeitsordner, const QString& Programmordner)
{
    if (HaeltBilder(Arbeitsordner))
        return Arbeitsordner;
    const QString installiert
            = QDir::cleanPath(QDir(Programmordner).filePath(QLatin1String(DatenVomProgramm)));
    return HaeltBilder(installiert) ? installiert : Arbeitsordner;
}

void DatenordnerWaehlen()
{
    // Qt finds the program's folder from the running executable, not from its first argument.
    QDir::setCurrent(Datenordner(QDir::currentPath(), QCoreApplication::applicationDirPath()));
}
