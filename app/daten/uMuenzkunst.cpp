// SPDX-License-Identifier: GPL-3.0-or-later
#include "uMuenzkunst.h"
#include <QColor>
#include <QFont>
#include <QLinearGradient>
#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <QString>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <stdexcept>

namespace {

QColor Mischen(const QColor& Von, const QColor& Zu, double Anteil)
{
    const auto kanal
            = [Anteil](int von, int zu) { return int(std::lround(von + (zu - von) * Anteil)); };
    return QColor(kanal(Von.red(), Zu.red()), kanal(Von.green(), Zu.green()),
            kanal(Von.blue(), Zu.blue()));
}

// A slope round the centre: a rising one is light at the top left, a falling one dark.
QLinearGradient Schraege(const TMetall& Metall, bool Steigend)
{
    QLinearGradient verlauf(-0.7, -0.7, 0.7, 0.7);
    verlauf.setColorAt(0.0, Steigend ? Metall.Hell : Metall.Dunkel);
    verlauf.setColorAt(0.5, Metall.Mittel);
    verlauf.setColorAt(1.0, Steigend ? Metall.Dunkel : Metall.Hell);
    return verlauf;
}

// A flat face, brightest towards the light.
QRadialGradient Flaeche(const TMetall& Metall)
{
    QRadialGradient verlauf(QPointF(), 1.0, QPointF(-0.35, -0.4));
    verlauf.setColorAt(0.0, Mischen(Metall.Mittel, Metall.Hell, 0.45));
    verlauf.setColorAt(0.6, Metall.Mittel);
    verlauf.setColorAt(1.0, Mischen(Metall.Mittel, Metall.Dunkel, 0.3));
    return verlauf;
}

void ScheibeFuellen(QPainter& Maler, double Radius, const QBrush& Pinsel)
{
    Maler.setBrush(Pinsel);
    Maler.drawEllipse(QPointF(), Radius, Radius);
}

// A raised shape: its lit edge to the top left, its shadow to the bottom right.
void ReliefZeichnen(QPainter& Maler, const QPainterPath& Form, const TMetall& Metall, double Tiefe)
{
    Maler.fillPath(Form.translated(Tiefe, Tiefe), Metall.Dunkel);
    Maler.fillPath(Form.translated(-Tiefe, -Tiefe), Metall.Hell);
    Maler.fillPath(Form, Mischen(Metall.Mittel, Metall.Hell, 0.3));
}

// A text fitted into a box of that centre, height and width; its outline is taken unhinted
// at a large size, so that it scales to any coin.
QPainterPath Schriftzug(const QString& Text, QPointF Mitte, double Hoehe, double Breite)
{
    QFont schrift(QStringLiteral("Liberation Sans"));
    schrift.setPixelSize(100);
    schrift.setBold(true);
    schrift.setHintingPreference(QFont::PreferNoHinting);
    QPainterPath pfad;
    pfad.addText(0, 0, schrift, Text);
    const QRectF umriss = pfad.boundingRect();
    const double massstab = std::min(Hoehe / umriss.height(), Breite / umriss.width());
    QTransform abbildung;
    abbildung.translate(Mitte.x(), Mitte.y());
    abbildung.scale(massstab, massstab);
    abbildung.translate(-umriss.center().x(), -umriss.center().y());
    return abbildung.map(pfad);
}

// A five-pointed star standing on two points, as on the European flag.
QPainterPath Stern(QPointF Mitte, double Radius)
{
    QPolygonF ecken;
    for (int i = 0; i < 10; ++i) {
        const double winkel = std::numbers::pi * i / 5.0;
        const double abstand = i % 2 == 0 ? Radius : Radius * 0.4;
        ecken << Mitte + QPointF(abstand * std::sin(winkel), -abstand * std::cos(winkel));
    }
    QPainterPath pfad;
    pfad.addPolygon(ecken);
    pfad.closeSubpath();
    return pfad;
}

// The ring's and the core's discs with their bevelled edges, in radii; an edge is Pixel wide, the
// ring's rim Rand.
void ScheibenMalen(QPainter& Maler, const TPraegung& Praegung, double Pixel, double Rand)
{
    const double kern = Praegung.Kernradius;
    ScheibeFuellen(Maler, 1.0, Mischen(Praegung.Ring.Dunkel, Praegung.Ring.Mittel, 0.3));
    ScheibeFuellen(Maler, 1.0 - 0.7 * Pixel, Schraege(Praegung.Ring, true));
    ScheibeFuellen(Maler, 1.0 - Rand * 0.55, Flaeche(Praegung.Ring));
    ScheibeFuellen(Maler, 1.0 - Rand, Schraege(Praegung.Ring, false));
    ScheibeFuellen(Maler, 1.0 - Rand - Pixel, Flaeche(Praegung.Ring));
    if (kern > 0.0) {
        ScheibeFuellen(Maler, kern + Pixel, Schraege(Praegung.Ring, false));
        ScheibeFuellen(Maler, kern, Schraege(Praegung.Kern, true));
        ScheibeFuellen(Maler, kern - Pixel, Flaeche(Praegung.Kern));
    }
}

// On a coin of two metals the stars stand on the ring, else round the numerals.
void SterneMalen(QPainter& Maler, const TPraegung& Praegung, double Rand, double Tiefe)
{
    const double kern = Praegung.Kernradius;
    const double sternbahn = kern > 0.0 ? (kern + 1.0 - Rand) / 2.0 : 0.76;
    const double sternradius = kern > 0.0 ? (1.0 - Rand - kern) * 0.42 : 0.075;
    QPainterPath sterne;
    for (int i = 0; i < 12; ++i) {
        const double winkel = std::numbers::pi * i / 6.0;
        sterne.addPath(Stern(
                QPointF(sternbahn * std::sin(winkel), -sternbahn * std::cos(winkel)), sternradius));
    }
    ReliefZeichnen(Maler, sterne, Praegung.Ring, Tiefe * 0.7);
}

// The numerals, and on a fine coin the legend below them, raised from the inner field.
void SchriftMalen(QPainter& Maler, const TPraegung& Praegung, bool Fein, double Pixel, double Tiefe)
{
    const double kern = Praegung.Kernradius;
    const double feld = kern > 0.0 ? kern : 0.68;
    const double zahlhoehe = feld * (Fein ? 0.8 : 1.05);
    const double zahlmitte = Fein ? -0.14 * feld : 0.0;
    const TMetall& zahlmetall = kern > 0.0 ? Praegung.Kern : Praegung.Ring;
    ReliefZeichnen(Maler,
            Schriftzug(Praegung.Zahl, QPointF(0.0, zahlmitte), zahlhoehe, feld * 1.35), zahlmetall,
            Tiefe);
    if (Fein) {
        const double legendenhoehe = std::max(0.12, 4.5 * Pixel);
        ReliefZeichnen(Maler,
                Schriftzug(Praegung.Legende, QPointF(0.0, feld * 0.62), legendenhoehe, feld * 1.3),
                zahlmetall, Tiefe * 0.6);
    }
}

void GlanzMalen(QPainter& Maler)
{
    QRadialGradient glanz(QPointF(-0.45, -0.5), 1.1);
    glanz.setColorAt(0.0, QColor(255, 255, 255, 110));
    glanz.setColorAt(0.5, QColor(255, 255, 255, 30));
    glanz.setColorAt(1.0, QColor(255, 255, 255, 0));
    ScheibeFuellen(Maler, 1.0, glanz);
}

// The coin of that kind round Mitte, in pixels of the painter's device. Below Fein pixels of
// radius the stars and the legend would be mere dots, and the numerals take their room.
void MuenzeMalen(QPainter& Maler, const TPraegung& Praegung, QPointF Mitte, double Radius)
{
    constexpr double Fein = 25.0;
    const bool fein = Radius >= Fein;
    // Everything below is measured in radii, the edges in pixels so that they stay visible.
    const double pixel = 1.0 / Radius;
    const double rand = std::max(0.1, 2.5 * pixel);
    const double tiefe = std::max(0.025, pixel);

    Maler.save();
    Maler.setRenderHint(QPainter::Antialiasing);
    Maler.setPen(Qt::NoPen);
    Maler.translate(Mitte);
    Maler.scale(Radius, Radius);
    ScheibenMalen(Maler, Praegung, pixel, rand);
    if (fein)
        SterneMalen(Maler, Praegung, rand, tiefe);
    SchriftMalen(Maler, Praegung, fein, pixel, tiefe);
    if (Praegung.Glanz)
        GlanzMalen(Maler);
    Maler.restore();
}

// The symbol's colours, each used by name, and the shades of the coin on it.
const QColor Schwarz(16, 16, 20);
const QColor Nachtblau(24, 38, 76);
const QColor Dunkelblau(44, 72, 124);
const QColor Blau(68, 108, 168);
const QColor Hellblau(116, 154, 206);
const QColor Schiefer(100, 102, 110);
const QColor Creme(246, 238, 204);
const QColor Rot(204, 40, 36);
const QColor Leuchtgruen(48, 224, 64);

// Index 0 is what shows through.
const QList<QRgb> Farbtafel {
        qRgba(0, 0, 0, 0),
        Schwarz.rgb(),
        Nachtblau.rgb(),
        Dunkelblau.rgb(),
        Blau.rgb(),
        Hellblau.rgb(),
        Schiefer.rgb(),
        Creme.rgb(),
        Rot.rgb(),
        Leuchtgruen.rgb(),
        Kupfernickel.Hell.rgb(),
        Kupfernickel.Mittel.rgb(),
        Messing.Hell.rgb(),
        Messing.Mittel.rgb(),
        Mischen(Messing.Mittel, Messing.Dunkel, 0.5).rgb(),
        Messing.Dunkel.rgb(),
};

int NaechsteFarbe(QRgb Farbe)
{
    int beste = 1;
    int besterAbstand = 0;
    for (int i = 1; i < Farbtafel.size(); ++i) {
        const int rot = qRed(Farbe) - qRed(Farbtafel[i]);
        const int gruen = qGreen(Farbe) - qGreen(Farbtafel[i]);
        const int blau = qBlue(Farbe) - qBlue(Farbtafel[i]);
        const int abstand = rot * rot + gruen * gruen + blau * blau;
        if (i == 1 || abstand < besterAbstand) {
            beste = i;
            besterAbstand = abstand;
        }
    }
    return beste;
}

// The display's digits in seven segments on whole units of the symbol's grid, so that they
// stay sharp at 32 pixels: top, top right, bottom right, bottom, bottom left, top left, middle.
const QRectF Segmentlagen[] {
        {0, 0, 3, 1},
        {2, 0, 1, 3},
        {2, 2, 1, 3},
        {0, 4, 3, 1},
        {0, 2, 1, 3},
        {0, 0, 1, 3},
        {0, 2, 3, 1},
};
constexpr std::uint8_t Ziffernsegmente[] {
        0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};

// Digits and commas, nothing else, from the top-left corner of the first digit; a comma hangs
// below the line.
void AnzeigeZeichnen(QPainter& Maler, QPointF Ecke, const QString& Text)
{
    for (const QChar zeichen : Text) {
        if (zeichen == u',') {
            Maler.fillRect(QRectF(Ecke + QPointF(0, 4), QSizeF(1, 2)), Leuchtgruen);
            Ecke.rx() += 2;
            continue;
        }
        const std::uint8_t segmente = Ziffernsegmente[zeichen.digitValue()];
        for (int i = 0; i < 7; ++i)
            if (segmente & (1 << i))
                Maler.fillRect(Segmentlagen[i].translated(Ecke), Leuchtgruen);
        Ecke.rx() += 4;
    }
}

} // namespace

QImage MuenzeZeichnen(const TPraegung& Praegung, QSize Groesse, int Sichtbar, QRgb Hintergrund)
{
    const double durchmesser = std::min(Groesse.width(), Sichtbar) - 2;
    QImage muenze(Groesse, QImage::Format_ARGB32_Premultiplied);
    muenze.fill(Qt::transparent);
    {
        QPainter maler(&muenze);
        MuenzeMalen(
                maler, Praegung, QPointF(Groesse.width() / 2.0, Sichtbar / 2.0), durchmesser / 2.0);
    }
    QImage bild(Groesse, QImage::Format_RGB32);
    bild.fill(Hintergrund);
    {
        QPainter maler(&bild);
        maler.drawImage(0, 0, muenze);
    }
    // The button shows the background colour as transparent, so the coin must not have it.
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (qAlpha(muenze.pixel(x, y)) > 0 && bild.pixel(x, y) == (Hintergrund | 0xFF000000))
                bild.setPixel(x, y, Hintergrund ^ 1);
    return bild.convertToFormat(QImage::Format_RGB888);
}

// The machine on the symbol's grid of 32: its housing, display, slots and the ticket.
void AutomatZeichnen(QPainter& Maler)
{
    QLinearGradient gehaeuse(3.5, 0.0, 24.5, 0.0);
    gehaeuse.setColorAt(0.0, Hellblau);
    gehaeuse.setColorAt(0.4, Blau);
    gehaeuse.setColorAt(1.0, Dunkelblau);
    Maler.setPen(QPen(Nachtblau, 1.0));
    Maler.setBrush(gehaeuse);
    Maler.drawRoundedRect(QRectF(3.5, 1.5, 21.0, 29.0), 2.5, 2.5);

    Maler.setPen(Qt::NoPen);
    Maler.fillRect(QRectF(6, 4, 17, 9), Nachtblau);
    Maler.fillRect(QRectF(7, 5, 15, 7), Schwarz);
    AnzeigeZeichnen(Maler, QPointF(8, 6), QStringLiteral("2,10"));

    for (const double x : {7.0, 10.5, 14.0})
        Maler.fillRect(QRectF(x, 15, 2.5, 2), Kupfernickel.Mittel);
    Maler.fillRect(QRectF(18, 14, 4, 6), Kupfernickel.Mittel);
    Maler.fillRect(QRectF(19.5, 15, 1, 4), Schwarz);

    // The ticket hangs out of the flap, a red band over two lines of print.
    Maler.fillRect(QRectF(6, 22, 13, 2.5), Schwarz);
    Maler.fillRect(QRectF(8, 23, 8, 8.5), Creme);
    Maler.fillRect(QRectF(8, 24.5, 8, 1), Rot);
    Maler.fillRect(QRectF(10, 27, 5, 1), Schiefer);
    Maler.fillRect(QRectF(10, 29, 4, 1), Schiefer);
}

QImage SymbolZeichnen(int Groesse)
{
    QImage bild(Groesse, Groesse, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);
    // Laid out on the small symbol's grid of 32, so that both sizes show the same machine.
    const double einheit = Groesse / 32.0;
    maler.save();
    maler.scale(einheit, einheit);
    AutomatZeichnen(maler);
    maler.restore();

    MuenzeMalen(maler, ZweiEuroPraegung, QPointF(24.5, 24) * einheit, 7.0 * einheit);
    maler.end();
    return bild.convertToFormat(QImage::Format_ARGB32);
}

QImage AufSechzehnFarben(const QImage& Bild)
{
    const QImage quelle = Bild.convertToFormat(QImage::Format_ARGB32);
    QImage ziel(quelle.size(), QImage::Format_Indexed8);
    ziel.setColorTable(Farbtafel);
    // Half-covered edge pixels fall to the nearer side: a palette has no partial cover.
    for (int y = 0; y < quelle.height(); ++y)
        for (int x = 0; x < quelle.width(); ++x) {
            const QRgb farbe = quelle.pixel(x, y);
            ziel.setPixel(x, y, qAlpha(farbe) < 128 ? 0 : NaechsteFarbe(farbe));
        }
    return ziel;
}
