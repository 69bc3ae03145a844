// SPDX-License-Identifier: GPL-3.0-or-later
#include "uFensterplatz.h"
#include <algorithm>

namespace {
// Places two framed windows within a free screen area and sizes the second. FensterPlatzieren
// first adds the frame to every size, so that comparisons and positions work on outer sizes, and
// takes it off again only for the size returned. Its branches try beside, below and overlapping in
// that order, and the first with room for the minimum wins.
QSize MitRahmen(QSize Groesse, const QMargins& Rahmen)
{
    return Groesse.grownBy(Rahmen);
}

// The start of a length placed within a free stretch, centred where it fits, else at its start.
int Mittig(int Anfang, int Frei, int Laenge)
{
    return Anfang + std::max(0, (Frei - Laenge) / 2);
}

// Moves a start so that the length lies within the stretch, the stretch's start first.
int Hinein(int Anfang, int Frei, int Start, int Laenge)
{
    return std::max(Anfang, std::min(Start, Anfang + Frei - Laenge));
}
} // namespace

TFensterplatz FensterPlatzieren(const TFensterlage& Lage)
{
    const QRect& platz = Lage.Platz;
    const QSize front = MitRahmen(Lage.Front, Lage.Rahmen);
    const QSize rahmen = MitRahmen(QSize(0, 0), Lage.Rahmen);
    const QSize wunsch = MitRahmen(Lage.Wunsch, Lage.Rahmen);
    const QSize mindestens = MitRahmen(Lage.Mindestens, Lage.Rahmen);
    // The minimum outranks the screen: 500 wanted, 300 at least and 200 free give 300.
    const int hoehe = std::max(mindestens.height(), std::min(wunsch.height(), platz.height()));

    TFensterplatz ort;
    QSize einblick;
    // With 1000 free and a front of 600, this leaves 392.
    const int daneben = platz.width() - front.width() - Fensterabstand;
    const int darunter = platz.height() - front.height() - Fensterabstand;
    if (daneben >= mindestens.width()) {
        einblick = QSize(std::min(wunsch.width(), daneben), hoehe);
        const int links = Mittig(
                platz.left(), platz.width(), front.width() + Fensterabstand + einblick.width());
        const int oben = Mittig(platz.top(), platz.height(), front.height());
        ort.Front = QPoint(links, oben);
        // The tops align unless the view would then end below the screen, which moves it up.
        ort.Einblick = QPoint(links + front.width() + Fensterabstand,
                Hinein(platz.top(), platz.height(), oben, einblick.height()));
    } else if (darunter >= mindestens.height()) {
        einblick = QSize(std::max(mindestens.width(), std::min(wunsch.width(), platz.width())),
                std::min(hoehe, darunter));
        ort.Front = QPoint(Mittig(platz.left(), platz.width(), front.width()), platz.top());
        ort.Einblick = QPoint(Mittig(platz.left(), platz.width(), einblick.width()),
                platz.top() + front.height() + Fensterabstand);
    } else {
        einblick = QSize(mindestens.width(), hoehe);
        ort.Front = QPoint(Mittig(platz.left(), platz.width(), front.width()),
                Mittig(platz.top(), platz.height(), front.height()));
        // Starting from the right edge lets Hinein pull the view back by its width: 1000 free from
        // 0 and 300 wide give 700.
        ort.Einblick = QPoint(Hinein(platz.left(), platz.width(), platz.right(), einblick.width()),
                Hinein(platz.top(), platz.height(), ort.Front.y(), einblick.height()));
    }
    ort.Einblicksgroesse = einblick - rahmen;
    return ort;
}
