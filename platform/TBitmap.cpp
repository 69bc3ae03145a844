/*
 * Keeps a picture in Bild as 32-bit RGB and either resizes it or replaces it with a BMP file.
 * Changing one side goes through SetGroesse with the other side unchanged. Loading checks the
 * path, the format and the size in turn and assigns Bild last, so a load that throws leaves the
 * old picture in place.
 */
#include "TBitmap.h"
#include "Exception.h"
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

void TBitmap::SetWidth(int Breite)
{
    SetGroesse(Breite, Height());
}

void TBitmap::SetHeight(int Hoehe)
{
    SetGroesse(Width(), Hoehe);
}

void TBitmap::SetGroesse(int Breite, int Hoehe)
{
    if (Breite == Width() && Hoehe == Height())
        return;
    if (Breite <= 0 || Hoehe <= 0) {
        Bild = QImage();
        return;
    }
    // The area that enlarging adds is white, as a new bitmap is.
    QImage neu(Breite, Hoehe, QImage::Format_RGB32);
    neu.fill(Qt::white);
    if (!Bild.isNull()) {
        // The old picture keeps its scale at the top left; a smaller size cuts it off at the right
        // and bottom. The painter must end with this block, before its image is moved.
        QPainter maler(&neu);
        maler.drawImage(0, 0, Bild);
    }
    Bild = std::move(neu);
}

void TBitmap::LoadFromFile(const QString& Dateiname)
{
    const QString pfad = QString(Dateiname).replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QFileInfo datei(pfad);
    if (!datei.exists())
        throw EFOpenError(pfad, QStringLiteral("Sie ist nicht vorhanden."));
    if (!datei.isFile())
        throw EFOpenError(pfad, QStringLiteral("Sie ist keine gewöhnliche Datei."));
    if (!datei.isReadable())
        throw EFOpenError(pfad, QStringLiteral("Das Lesen ist nicht erlaubt."));

    QImageReader leser(pfad, "bmp");
    leser.setDecideFormatFromContent(false);
    if (!leser.canRead())
        throw EInvalidGraphic(pfad, QStringLiteral("Sie ist keine Windows-Bitmap."));
    // The size is read ahead of the pixels, so an oversized picture is refused before its data is
    // decoded.
    const QSize groesse = leser.size();
    if (groesse.width() > GroessteSeite || groesse.height() > GroessteSeite)
        throw EInvalidGraphic(pfad,
                QStringLiteral("Das Bild misst %1 × %2 Pixel, erlaubt sind höchstens %3 × %3.")
                        .arg(groesse.width())
                        .arg(groesse.height())
                        .arg(GroessteSeite));
    QImage gelesen = leser.read();
    if (gelesen.isNull())
        throw EInvalidGraphic(pfad, QStringLiteral("Die Bilddaten sind beschädigt (%1).")
                                            .arg(leser.errorString()));
    Bild = gelesen.convertToFormat(QImage::Format_RGB32);
}
