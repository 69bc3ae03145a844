// SPDX-License-Identifier: GPL-3.0-or-later
#include "TBitmap.h"
#include "Dateilesen.h"
#include "Exception.h"
#include "Feinstufen.h"
#include "Plattformtext.h"
#include <QBuffer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QScreen>
#include <QtEndian>
#include <algorithm>
#include <cstdlib>
#include <limits>

namespace {
// How many bytes an uncompressed bitmap file needs for the pixels that its header announces;
// 0 where the header cannot say, as for compressed pixels, and more than any file holds for a
// header that is itself cut short. Qt's reader fills the rows that a
// shortened file lacks with whatever memory holds.
qint64 BenoetigteGroesse(const QByteArray& Inhalt)
{
    constexpr qint64 Unmoeglich = std::numeric_limits<qint64>::max();
    const QByteArray kopf = Inhalt.first(std::min<qsizetype>(Inhalt.size(), 34));
    if (kopf.size() < 26)
        return Unmoeglich;
    const auto wort
            = [&kopf](int stelle) { return qFromLittleEndian<quint16>(kopf.constData() + stelle); };
    const auto doppelwort
            = [&kopf](int stelle) { return qFromLittleEndian<qint32>(kopf.constData() + stelle); };
    const qint64 daten = quint32(doppelwort(10));
    qint64 breite = 0, hoehe = 0, bits = 0, kompression = 0;
    if (doppelwort(14) == 12) {
        breite = wort(18);
        hoehe = wort(20);
        bits = wort(24);
    } else {
        if (kopf.size() < 34)
            return Unmoeglich;
        breite = doppelwort(18);
        hoehe = std::abs(qint64(doppelwort(22)));
        bits = wort(28);
        kompression = doppelwort(30);
    }
    // Numbers beyond every picture that the program takes ask for more data than any file
    // holds, whatever Qt's reader makes of them.
    if (breite < 0 || breite > TBitmap::GroessteSeite || hoehe > TBitmap::GroessteSeite
            || bits > 64)
        return Unmoeglich;
    constexpr qint64 Unkomprimiert = 0, Bitfelder = 3;
    if (kompression != Unkomprimiert && kompression != Bitfelder)
        return 0;
    const qint64 zeile = (bits * breite + 31) / 32 * 4;
    return daten + zeile * hoehe;
}
} // namespace

void TBitmap::SetWidth(int NeueBreite)
{
    SetGroesse(NeueBreite, Height());
}

void TBitmap::SetHeight(int NeueHoehe)
{
    SetGroesse(Width(), NeueHoehe);
}

void TBitmap::SetGroesse(int NeueBreite, int NeueHoehe)
{
    if (NeueBreite == Breite && NeueHoehe == Hoehe)
        return;
    Breite = std::max(NeueBreite, 0);
    Hoehe = std::max(NeueHoehe, 0);
    if (Breite == 0 || Hoehe == 0) {
        Bild = QImage();
        Feiner.clear();
        return;
    }
    // The area that enlarging adds is white, as a new bitmap is.
    const auto beschnitten = [](const QImage& Alt, QSize Groesse) {
        QImage neu(Groesse, QImage::Format_RGB32);
        neu.fill(Qt::white);
        if (!Alt.isNull()) {
            QPainter maler(&neu);
            maler.drawImage(0, 0, Alt);
        }
        return neu;
    };
    Bild = beschnitten(Bild, QSize(Breite, Hoehe));
    for (QImage& fein : Feiner) {
        const qreal stufe = fein.devicePixelRatio();
        fein.setDevicePixelRatio(1.0);
        fein = beschnitten(fein, Feingroesse(QSize(Breite, Hoehe), stufe));
        fein.setDevicePixelRatio(stufe);
    }
}

void TBitmap::LoadFromFile(const QString& Dateiname)
{
    const QString pfad = QString(Dateiname).replace(QLatin1Char('\\'), QLatin1Char('/'));
    LoadFromData(DateiLesen(pfad, GroessteDatei), pfad);
    // Read only where a screen has use for them, which leaves one pixel to the pixel as it was.
    const auto dicht = [](const QScreen* Bildschirm) { return Bildschirm->devicePixelRatio() > 1; };
    if (!qGuiApp || !std::ranges::any_of(QGuiApplication::screens(), dicht))
        return;
    for (const double stufe : Feinstufen) {
        const QString feindatei = Feindatei(pfad, stufe);
        if (!QFileInfo(feindatei).isFile())
            continue;
        TBitmap fein;
        fein.LoadFromData(DateiLesen(feindatei, GroessteDatei), feindatei);
        // One that does not fit this picture belongs to another.
        if (fein.Bild.size() != Feingroesse(Bild.size(), stufe))
            continue;
        fein.Bild.setDevicePixelRatio(stufe);
        Feiner << fein.Bild;
    }
}

void TBitmap::LoadFromData(const QByteArray& Inhalt, const QString& Dateiname)
{
    QBuffer puffer;
    puffer.setData(Inhalt);
    puffer.open(QIODevice::ReadOnly);
    QImageReader leser(&puffer, "bmp");
    leser.setDecideFormatFromContent(false);
    if (!leser.canRead())
        throw EInvalidGraphic(
                Dateiname, Plattformtext("Plattform", "Sie ist keine Windows-Bitmap."));
    // A picture stored top down has a negative height.
    const auto passt = [](QSize Groesse) {
        return std::abs(Groesse.width()) <= GroessteSeite
                && std::abs(Groesse.height()) <= GroessteSeite;
    };
    const auto zuGross = [&Dateiname](QSize Groesse) {
        return EInvalidGraphic(Dateiname,
                Plattformtext("Plattform",
                        "Das Bild misst %1 × %2 Pixel, erlaubt sind höchstens %3 × %3.")
                        .arg(std::abs(Groesse.width()))
                        .arg(std::abs(Groesse.height()))
                        .arg(GroessteSeite));
    };
    if (!passt(leser.size()))
        throw zuGross(leser.size());
    if (Inhalt.size() < BenoetigteGroesse(Inhalt))
        throw EInvalidGraphic(
                Dateiname, Plattformtext("Plattform", "Die Bilddaten sind unvollständig."));
    QImage gelesen = leser.read();
    if (gelesen.isNull())
        throw EInvalidGraphic(Dateiname,
                Plattformtext("Plattform", "Die Bilddaten sind beschädigt (%1).")
                        .arg(leser.errorString()));
    if (!passt(gelesen.size()))
        throw zuGross(gelesen.size());
    Bild = gelesen.convertToFormat(QImage::Format_RGB32);
    Breite = Bild.width();
    Hoehe = Bild.height();
    Feiner.clear();
}
