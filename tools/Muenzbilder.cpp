#include "uMuenzkunst.h"
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <cstdio>
#include <span>
#include <stdexcept>
#include <string>

namespace {

// The tray and the slot draw the coin pictures opaquely on the Fusion palette's button colour.
constexpr QRgb Schalenfarbe = qRgb(239, 239, 239);
constexpr QRgb Weiss = qRgb(255, 255, 255);
constexpr QRgb Grau = qRgb(128, 128, 128);
constexpr QRgb Hellgrau = qRgb(206, 206, 206);

// One picture: the coin lies within its top Sichtbar rows.
struct TMuenzbild
{
    TMuenzsorte Sorte;
    int Breite;
    int Hoehe;
    int Sichtbar;
    QRgb Hintergrund;
    const char* Datei;
};

// Each picture has the size at which the tray shows its kind; the tray's lower edge hides all
// of the 2-euro picture below its first 73 rows.
constexpr TMuenzbild Bilder[] {
        {TMuenzsorte::Fuenfer, 63, 66, 66, Schalenfarbe, "5-cent.bmp"},
        {TMuenzsorte::Zehner, 60, 60, 60, Schalenfarbe, "10-cent.bmp"},
        {TMuenzsorte::Zwanziger, 66, 66, 66, Schalenfarbe, "20-cent.bmp"},
        {TMuenzsorte::Fuenfziger, 72, 70, 70, Schalenfarbe, "50-cent.bmp"},
        {TMuenzsorte::EinEuro, 69, 70, 70, Schalenfarbe, "1-eu.bmp"},
        {TMuenzsorte::ZweiEuro, 75, 123, 73, Schalenfarbe, "2-eu.bmp"},
        {TMuenzsorte::Falschgeld, 72, 70, 70, Schalenfarbe, "50-cent-falsch.bmp"},
};

// The coin buttons' glyphs, each on the colour its button makes transparent.
constexpr TMuenzbild Glyphen[] {
        {TMuenzsorte::Fuenfer, 32, 32, 32, Weiss, "5-cent.png"},
        {TMuenzsorte::Zehner, 30, 30, 30, Grau, "10-cent.png"},
        {TMuenzsorte::Zwanziger, 35, 36, 36, Grau, "20-cent.png"},
        {TMuenzsorte::Falschgeld, 40, 40, 40, Hellgrau, "50-cent-falsch.png"},
        {TMuenzsorte::Fuenfziger, 40, 41, 41, Grau, "50-cent.png"},
        {TMuenzsorte::EinEuro, 40, 40, 40, Grau, "1-eu.png"},
        {TMuenzsorte::ZweiEuro, 45, 46, 46, Grau, "2-eu.png"},
};

void Speichern(const QImage& Bild, const QDir& Ordner, const QString& Datei)
{
    const QString pfad = Ordner.filePath(Datei);
    if (!Bild.save(pfad))
        throw std::runtime_error("kann " + pfad.toStdString() + " nicht schreiben");
}

void MuenzenSchreiben(std::span<const TMuenzbild> Liste, const QDir& Ordner)
{
    for (const TMuenzbild& bild : Liste)
        Speichern(MuenzeZeichnen(bild.Sorte, QSize(bild.Breite, bild.Hoehe), bild.Sichtbar,
                          bild.Hintergrund),
                Ordner, QString::fromLatin1(bild.Datei));
}

QDir Ordner(const char* Pfad)
{
    const QDir ordner(QString::fromLocal8Bit(Pfad));
    if (!ordner.mkpath(QStringLiteral(".")))
        throw std::runtime_error(std::string("kann den Ordner ") + Pfad + " nicht anlegen");
    return ordner;
}

// The symbol at each size into an icon theme's folder for that size.
void SymboleSchreiben(const QDir& Thema, std::span<char*> Groessen)
{
    for (const char* text : Groessen) {
        bool zahl = false;
        const int groesse = QString::fromLatin1(text).toInt(&zahl);
        if (!zahl || groesse <= 0)
            throw std::runtime_error(std::string("keine Symbolgroesse: ") + text);
        const QString ordner = QStringLiteral("%1/%2x%2/apps").arg(Thema.path()).arg(groesse);
        Speichern(SymbolZeichnen(groesse), Ordner(ordner.toLocal8Bit().constData()),
                QStringLiteral("org.quendrix.Quendrix.png"));
    }
}

} // namespace

// Draws the coin pictures into the first folder, the glyphs and the symbols into the second,
// and the symbol at each of the sizes that follow into the icon theme's folder third.
int main(int argc, char** argv)
{
    QGuiApplication anwendung(argc, argv);
    if (argc < 4) {
        std::fputs(
                "Aufruf: muenzbilder BILDERORDNER GLYPHENORDNER THEMAORDNER GROESSE...\n", stderr);
        return 2;
    }
    try {
        MuenzenSchreiben(Bilder, Ordner(argv[1]));
        const QDir glyphen = Ordner(argv[2]);
        MuenzenSchreiben(Glyphen, glyphen);
        Speichern(
                AufSechzehnFarben(SymbolZeichnen(32)), glyphen, QStringLiteral("quendrix-32.png"));
        Speichern(SymbolZeichnen(128), glyphen, QStringLiteral("quendrix-128.png"));
        SymboleSchreiben(Ordner(argv[3]), std::span(argv + 4, argv + argc));
    } catch (const std::exception& fehler) {
        std::fprintf(stderr, "muenzbilder: %s\n", fehler.what());
        return 1;
    }
    return 0;
}
