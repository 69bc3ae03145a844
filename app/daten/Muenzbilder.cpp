// SPDX-License-Identifier: GPL-3.0-or-later
#include "uFeinstufen.h"
#include "uMuenzarten.h"
#include "uMuenzkunst.h"
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QSaveFile>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

// The tray and the slot draw the coin pictures opaquely on the Fusion palette's button colour.
constexpr QRgb Schalenfarbe = qRgb(239, 239, 239);
constexpr QRgb Weiss = qRgb(255, 255, 255);
constexpr QRgb Grau = qRgb(128, 128, 128);
constexpr QRgb Hellgrau = qRgb(206, 206, 206);

// How the pictures of one kind are drawn. The file names and the sizes at which the tray shows a
// kind come from the machine's table of kinds.
struct TZeichnung
{
    const char* Bildname;
    TPraegung Praegung;
    // The rows that the tray shows, where its lower edge hides the rest; 0 for all of them.
    int Sichtbar;
    // The size of a picture that the tray never lays out.
    QSize Bild;
    QSize Glyphe;
    QRgb Glyphenhintergrund;
};

// The coin buttons' glyphs, each on the colour its button makes transparent. The tray's lower
// edge hides all of the 2-euro picture below its first 73 rows; the counterfeit, which falls
// through the tray, is as large as the coin it imitates.
const QString Cent = QStringLiteral("EURO CENT");
const QString Euro = QStringLiteral("EURO");
const TZeichnung Zeichnungen[] {
        {"5-cent", {Kupfer, Kupfer, 0.0, QStringLiteral("5"), Cent, true}, 0, {}, {32, 32}, Weiss},
        {"10-cent", {NordischesGold, NordischesGold, 0.0, QStringLiteral("10"), Cent, true}, 0, {},
                {30, 30}, Grau},
        {"20-cent", {NordischesGold, NordischesGold, 0.0, QStringLiteral("20"), Cent, true}, 0, {},
                {35, 36}, Grau},
        {"50-cent-falsch", {Falschmetall, Falschmetall, 0.0, QStringLiteral("50"), Cent, false}, 0,
                {72, 70}, {40, 40}, Hellgrau},
        {"50-cent", {NordischesGold, NordischesGold, 0.0, QStringLiteral("50"), Cent, true}, 0, {},
                {40, 41}, Grau},
        {"1-eu", {Messing, Kupfernickel, 0.70, QStringLiteral("1"), Euro, true}, 0, {}, {40, 40},
                Grau},
        {"2-eu", ZweiEuroPraegung, 73, {}, {45, 46}, Grau},
};

const TZeichnung& ZeichnungVon(const TMuenzart& Art)
{
    for (const TZeichnung& zeichnung : Zeichnungen)
        if (std::string_view(zeichnung.Bildname) == Art.Bildname)
            return zeichnung;
    throw std::runtime_error(std::string("keine Zeichnung der Münzart ") + Art.Klasse);
}

void Speichern(const QImage& Bild, const QDir& Ordner, const QString& Datei)
{
    const QString pfad = Ordner.filePath(Datei);
    if (!Bild.save(pfad))
        throw std::runtime_error("kann " + pfad.toStdString() + " nicht schreiben");
}

// Each kind's picture at the size at which the tray shows it, on the tray's colour, and drawn
// anew at the finer ratios' sizes for a denser screen.
void BilderSchreiben(const QDir& Ordner)
{
    for (const TMuenzart& art : Muenzarten) {
        const TZeichnung& zeichnung = ZeichnungVon(art);
        const QSize groesse
                = art.Ablage ? QSize(art.Ablage->Breite, art.Ablage->Hoehe) : zeichnung.Bild;
        const int sichtbar = zeichnung.Sichtbar ? zeichnung.Sichtbar : groesse.height();
        const QString datei = QLatin1String(art.Bildname) + QStringLiteral(".bmp");
        Speichern(
                MuenzeZeichnen(zeichnung.Praegung, groesse, sichtbar, Schalenfarbe), Ordner, datei);
        for (const double stufe : Feinstufen)
            Speichern(MuenzeZeichnen(zeichnung.Praegung, Feingroesse(groesse, stufe),
                              qRound(sichtbar * stufe), Schalenfarbe),
                    Ordner, Feindatei(datei, stufe));
    }
}

// Each kind's glyph, and the symbol for the window and the board; returns the files' names.
QStringList GlyphenSchreiben(const QDir& Ordner)
{
    QStringList dateien;
    const auto schreiben = [&](const QImage& Bild, const QString& Datei) {
        Speichern(Bild, Ordner, Datei);
        dateien << Datei;
    };
    for (const TMuenzart& art : Muenzarten) {
        const TZeichnung& zeichnung = ZeichnungVon(art);
        schreiben(MuenzeZeichnen(zeichnung.Praegung, zeichnung.Glyphe, zeichnung.Glyphe.height(),
                          zeichnung.Glyphenhintergrund),
                Glyphendatei(art.Bildname, 1.0));
        // Drawn anew for a denser screen, not enlarged.
        for (const double stufe : Feinstufen) {
            const QSize groesse = Feingroesse(zeichnung.Glyphe, stufe);
            schreiben(MuenzeZeichnen(zeichnung.Praegung, groesse, groesse.height(),
                              zeichnung.Glyphenhintergrund),
                    Glyphendatei(art.Bildname, stufe));
        }
    }
    schreiben(AufSechzehnFarben(SymbolZeichnen(32)), QStringLiteral("quendrix-32.png"));
    schreiben(SymbolZeichnen(128), QStringLiteral("quendrix-128.png"));
    return dateien;
}

// The list from which Qt's resource compiler builds the glyphs in as :/<folder>/<file>: beside
// the folder, under its name.
void RessourcenlisteSchreiben(const QDir& Ordner, const QStringList& Dateien)
{
    QString liste = QStringLiteral("<RCC>\n<qresource prefix=\"/\">\n");
    for (const QString& datei : Dateien)
        liste += QStringLiteral("<file>%1/%2</file>\n").arg(Ordner.dirName(), datei);
    liste += QStringLiteral("</qresource>\n</RCC>\n");
    const QString pfad = Ordner.absolutePath() + QStringLiteral(".qrc");
    QSaveFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly) || datei.write(liste.toUtf8()) < 0 || !datei.commit())
        throw std::runtime_error("kann " + pfad.toStdString() + " nicht schreiben");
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

// Draws the coin pictures into the first folder, the glyphs and the symbols into the second
// with their resource list beside it, and the symbol at each of the sizes that follow into the icon
// theme's folder third.
int main(int argc, char** argv)
{
    QGuiApplication anwendung(argc, argv);
    if (argc < 4) {
        std::fputs(
                "Aufruf: muenzbilder BILDERORDNER GLYPHENORDNER THEMAORDNER GROESSE...\n", stderr);
        return 2;
    }
    try {
        BilderSchreiben(Ordner(argv[1]));
        const QDir glyphen = Ordner(argv[2]);
        RessourcenlisteSchreiben(glyphen, GlyphenSchreiben(glyphen));
        SymboleSchreiben(Ordner(argv[3]), std::span(argv + 4, argv + argc));
    } catch (const std::exception& fehler) {
        std::fprintf(stderr, "muenzbilder: %s\n", fehler.what());
        return 1;
    }
    return 0;
}
