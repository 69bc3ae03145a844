// SPDX-License-Identifier: GPL-3.0-or-later
#include "Dateiort.h"
#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>

namespace {
// As many links as the kernel follows before it calls the chain a loop.
constexpr int Linkgrenze = 40;

std::optional<TDateiort> Kennung(const QString& Pfad, const QString& Name)
{
    struct stat angaben
    {
    };
    if (::stat(QFile::encodeName(Pfad).constData(), &angaben) != 0)
        return std::nullopt;
    return TDateiort {angaben.st_dev, angaben.st_ino, Name};
}
} // namespace

std::optional<TDateiort> Dateiort(const QString& Dateiname)
{
    QString pfad = Dateiname;
    for (int links = 0; links <= Linkgrenze; ++links) {
        if (auto datei = Kennung(pfad, QString()))
            return datei;
        // A link to a file not there yet leads to where that file will be made.
        const QFileInfo angaben(pfad);
        if (!angaben.isSymLink())
            return Kennung(angaben.absolutePath(), angaben.fileName());
        pfad = angaben.symLinkTarget();
    }
    return std::nullopt;
}

bool DieselbeDatei(const QString& Erste, const QString& Zweite)
{
    const auto erste = Dateiort(Erste);
    return erste && erste == Dateiort(Zweite);
}
