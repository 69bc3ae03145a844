// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QImage>
#include <QList>
#include <QString>

// A picture in memory, loaded from Windows bitmap files only. Changing its size crops or
// extends it without scaling. Beside the file it reads the same picture drawn for the larger
// device pixel ratios, where such files lie there (see Feinstufen.h); they follow its size.
class TBitmap
{
public:
    // Large enough for any picture of the machine, small enough that a forged header cannot
    // make the program allocate gigabytes.
    static constexpr int GroessteSeite = 4096;
    // A picture of the largest sides at 32 bits per pixel, with room for its headers and
    // colour table; no file beyond it is read.
    static constexpr qint64 GroessteDatei = qint64(GroessteSeite) * GroessteSeite * 4 + 1024 * 1024;

    int Width() const { return Breite; }
    int Height() const { return Hoehe; }
    void SetWidth(int NeueBreite);
    void SetHeight(int NeueHoehe);

    // Names may use `\` as the separator; they are read relative to the working directory.
    // The finer ones are read where a screen has more than one device pixel to the pixel; one
    // that is missing is no error: the picture is then enlarged.
    void LoadFromFile(const QString& Dateiname);
    // The same for the content of a file that has been read; Dateiname names it in reports.
    void LoadFromData(const QByteArray& Inhalt, const QString& Dateiname);

    const QImage& Image() const { return Bild; }
    // The finer pictures, each with its device pixel ratio set, the smallest ratio first.
    const QList<QImage>& FeinereBilder() const { return Feiner; }

private:
    void SetGroesse(int NeueBreite, int NeueHoehe);

    // A bitmap may have one side before the other; it holds pixels once both are set.
    int Breite = 0;
    int Hoehe = 0;
    QImage Bild;
    QList<QImage> Feiner;
};
