// SPDX-License-Identifier: GPL-3.0-or-later
#include "uZeitleiste.h"
#include "uSprache.h"
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace {
// Draws the steps of a run as nested bars over the clock's units and offers the same steps as list
// items. The log's signals reach Eingetreten and Verlassen, which fill Balken and Wartezeiten and
// keep what still runs on the stacks Offen and OffeneWartezeiten. Balken and the rows of Eintraege
// grow together, so that a bar's index is also its model row; the texts, the painting and the hit
// test rely on it. XVon and EinheitBei turn units into pixels and back, on a scale that tightens
// as Bis grows.
constexpr int Zeilenhoehe = 13;
// In pixels, to fit into a bar, which is Zeilenhoehe - 2 = 11 high.
constexpr int Schrifthoehe = 10;
// The rows that show, enough for three handlers nested in each other's rolls; deeper steps are
// not drawn, their items still read.
constexpr int Sichtzeilen = 8;
constexpr int Rand = 4;
// The axis spans at least a coin's roll, so that the first steps are not drawn across it all.
constexpr std::int64_t Mindestspanne = 1000;

const QColor Handlerfarbe(52, 101, 164);
const QColor Schrittfarbe(160, 190, 225);
const QColor Wartefarbe(60, 60, 60);
const QColor Uhrfarbe(204, 0, 0);
} // namespace

TZeitleiste::TZeitleiste(TProtokollzeilen& NeueZeilen)
    : Zeilen(NeueZeilen)
{
    setObjectName(QStringLiteral("ZeitleisteWgt"));
    setModel(&Eintraege);
    Beschriften();
    setFrameShape(QFrame::NoFrame);
    // visualRect counts no scroll offset: the axis is fitted to the width, and the rows that show
    // to the fixed height.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Reached by Tab but not by a click, so that choosing a unit leaves the focus where it was.
    setFocusPolicy(Qt::TabFocus);
    QFont schrift = font();
    schrift.setPixelSize(Schrifthoehe);
    setFont(schrift);
    // Read after setFont, since the last line is as high as the small font: 8 + 104 + 4 = 116
    // pixels and the height of the labels.
    setFixedHeight(2 * Rand + Sichtzeilen * Zeilenhoehe + fontMetrics().height() + Rand);
    connect(&Zeilen, &TProtokollzeilen::Eingetreten, this, &TZeitleiste::Eingetreten);
    connect(&Zeilen, &TProtokollzeilen::Verlassen, this,
            [this](std::int64_t Einheit, std::size_t, const TProtokollzeilen::TEbene& Ebene,
                    const QString&) { Verlassen(Einheit, Ebene); });
}

// A clock set back moves only the mark, because Bekannt never lowers the end of the axis.
void TZeitleiste::SetUhr(std::int64_t Einheit)
{
    if (Einheit == Uhr)
        return;
    Uhr = Einheit;
    Bekannt(Einheit);
    viewport()->update();
}

void TZeitleiste::Bekannt(std::int64_t Einheit)
{
    Bis = std::max(Bis, Einheit);
}

// A delay that begins where the one before it on the same row ended goes on its run, so that a
// roll of 80 delays is one shaded span.
void TZeitleiste::Eingetreten(std::size_t, const TProtokollzeilen::TEbene& Ebene)
{
    Bekannt(Ebene.Beginn);
    if (Ebene.Verzoegerung) {
        // A delay waits on the row of the innermost open step, or on row 0 where no step is open.
        const std::size_t zeile = Offen.empty() ? 0 : Balken[Offen.back()].Zeile;
        // Delays from 0 to 10 and from 10 to 20 on one row become one run from 0 to 20. A run that
        // still waits must not be taken up again: its Ende is out of date and can equal the new
        // beginning, as when an outermost handler on row 0 delays at the very unit where the delay
        // it interrupted began.
        if (Wartezeiten.empty() || Wartezeiten.back().Zeile != zeile
                || Wartezeiten.back().Ende != Ebene.Beginn
                || (!OffeneWartezeiten.empty()
                        && OffeneWartezeiten.back() == Wartezeiten.size() - 1))
            Wartezeiten.push_back({zeile, Ebene.Beginn, Ebene.Beginn});
        // Whether the run is new or goes on, it is the last one.
        OffeneWartezeiten.push_back(Wartezeiten.size() - 1);
    } else {
        // The number of open steps, taken before this one is pushed, is its row: 0 for the
        // outermost, 1 for a step inside it.
        Balken.push_back({Ebene.Name, Ebene.Handler, Offen.size(), Ebene.Beginn, std::nullopt,
                Offen.empty() ? QString() : Balken[Offen.back()].Name});
        Offen.push_back(Balken.size() - 1);
        const int zeile = Eintraege.rowCount();
        // The bar is in Balken already, so visualRect finds it when the view reacts to the new
        // row.
        Eintraege.insertRows(zeile, 1);
        Eintraege.setData(Eintraege.index(zeile), Text(Balken.back()));
    }
    viewport()->update();
}

// Ends the innermost open entry of its kind; the level tells only which stack to take it from, so
// ends must come in the reverse order of their beginnings.
void TZeitleiste::Verlassen(std::int64_t Einheit, const TProtokollzeilen::TEbene& Ebene)
{
    Bekannt(Einheit);
    auto& offen = Ebene.Verzoegerung ? OffeneWartezeiten : Offen;
    // An end without a known beginning moves the axis but changes no bar.
    if (offen.empty())
        return;
    const std::size_t nummer = offen.back();
    offen.pop_back();
    if (Ebene.Verzoegerung) {
        Wartezeiten[nummer].Ende = Einheit;
    } else {
        Balken[nummer].Ende = Einheit;
        // The item's text now names the last unit instead of saying that the step runs.
        Eintraege.setData(Eintraege.index(int(nummer)), Text(Balken[nummer]));
    }
    viewport()->update();
}

void TZeitleiste::Beschriften()
{
    setAccessibleName(Uebersetzen("Zeitleiste", "Zeitleiste"));
    setAccessibleDescription(Uebersetzen("Zeitleiste",
            "Die Handler und ihre Schritte über den Einheiten der Uhr, jeder verschachtelte in "
            "seinem Aufrufer; ein Klick wählt die Einheit"));
    // The items hold finished sentences, so each is composed again from its bar in the new
    // language.
    for (std::size_t nummer = 0; nummer < Balken.size(); ++nummer)
        Eintraege.setData(Eintraege.index(int(nummer)), Text(Balken[nummer]));
}

void TZeitleiste::changeEvent(QEvent* Ereignis)
{
    if (Ereignis->type() == QEvent::LanguageChange) {
        Beschriften();
        viewport()->update();
    }
    QListView::changeEvent(Ereignis);
}

QString TZeitleiste::Text(const TBalken& Balken)
{
    const QString art = Balken.Handler ? Uebersetzen("Zeitleiste", "Handler")
                                       : Uebersetzen("Zeitleiste", "Schritt");
    QString text = Balken.Ende ? Uebersetzen("Zeitleiste", "%1 %2 von Einheit %3 bis %4")
                                         .arg(art, Balken.Name)
                                         .arg(Balken.Beginn)
                                         .arg(*Balken.Ende)
                               : Uebersetzen("Zeitleiste", "%1 %2 ab Einheit %3, läuft")
                                         .arg(art, Balken.Name)
                                         .arg(Balken.Beginn);
    if (!Balken.Aufrufer.isEmpty())
        text += Uebersetzen("Zeitleiste", ", in %1").arg(Balken.Aufrufer);
    return text;
}

QRect TZeitleiste::Achse() const
{
    return viewport()->rect().adjusted(Rand, Rand, -Rand, -Rand);
}

// Never below Mindestspanne, which also keeps XVon from dividing by zero.
std::int64_t TZeitleiste::Spanne() const
{
    return std::max(Bis, Mindestspanne);
}

// Unit 0 falls on the axis's left pixel and the span's end on its right one. With an axis 501
// pixels wide and a span of 1000, unit 250 lies 125 pixels from the left. The product is formed in
// 64 bits before the division.
int TZeitleiste::XVon(std::int64_t Einheit) const
{
    const QRect achse = Achse();
    return achse.left() + int(Einheit * (achse.width() - 1) / Spanne());
}

// The inverse of XVon, rounded to the nearest unit by adding half the width: 125 pixels from the
// left on that same axis give (125000 + 250) / 500 = 250. Points in the margins count as the
// nearest end. While the run is shorter than Mindestspanne, the result can lie beyond Bis.
std::int64_t TZeitleiste::EinheitBei(int X) const
{
    const QRect achse = Achse();
    const std::int64_t breite = std::max(1, achse.width() - 1);
    const std::int64_t einheit = (std::int64_t(X - achse.left()) * Spanne() + breite / 2) / breite;
    return std::clamp<std::int64_t>(einheit, 0, Spanne());
}

// Up to the pixel after its last unit's, so that a step of no units still shows, two pixels wide,
// and a step at the end of its caller stays inside it.
QRect TZeitleiste::Flaeche(std::size_t Zeile, std::int64_t Beginn, std::int64_t Ende) const
{
    const int links = XVon(Beginn);
    const int rechts = XVon(Ende) + 1;
    // Two pixels of each row stay free, as the gap to the next.
    return {links, Achse().top() + int(Zeile) * Zeilenhoehe, rechts - links + 1, Zeilenhoehe - 2};
}

QRect TZeitleiste::visualRect(const QModelIndex& Index) const
{
    if (!Index.isValid() || std::size_t(Index.row()) >= Balken.size())
        return {};
    const TBalken& balken = Balken[std::size_t(Index.row())];
    // A step that still runs reaches to the last known unit and so grows with the axis.
    return Flaeche(balken.Zeile, balken.Beginn, balken.Ende.value_or(Bis));
}

// The innermost bar at the point, which is drawn over those it runs in.
QModelIndex TZeitleiste::indexAt(const QPoint& Punkt) const
{
    // Later bars are painted over earlier ones, so the search from the end meets the topmost
    // first.
    for (int zeile = int(Balken.size()) - 1; zeile >= 0; --zeile)
        if (const QModelIndex index = Eintraege.index(zeile); visualRect(index).contains(Punkt))
            return index;
    return {};
}

void TZeitleiste::mousePressEvent(QMouseEvent* Ereignis)
{
    if (Ereignis->button() != Qt::LeftButton)
        return;
    // A click beside the bars keeps the current item, yet still chooses a unit below.
    if (const QModelIndex index = indexAt(Ereignis->position().toPoint()); index.isValid())
        setCurrentIndex(index);
    emit EinheitGewaehlt(EinheitBei(Ereignis->position().toPoint().x()));
}

void TZeitleiste::paintEvent(QPaintEvent*)
{
    QPainter maler(viewport());
    maler.fillRect(viewport()->rect(), palette().base());
    // The order matters: the hatching lies over the bars, and the clock's line over both.
    BalkenMalen(maler);
    WartezeitenMalen(maler);
    AchseMalen(maler);
}

void TZeitleiste::BalkenMalen(QPainter& Maler) const
{
    const QModelIndex aktuell = currentIndex();
    for (std::size_t nummer = 0; nummer < Balken.size(); ++nummer) {
        const TBalken& balken = Balken[nummer];
        if (balken.Zeile >= std::size_t(Sichtzeilen))
            continue;
        const QRect flaeche = visualRect(Eintraege.index(int(nummer)));
        const QColor farbe = balken.Handler ? Handlerfarbe : Schrittfarbe;
        Maler.fillRect(flaeche, farbe);
        Maler.setPen(farbe.darker(150));
        // A one-pixel pen draws the right and bottom edges just outside the rectangle given, hence
        // the -1.
        Maler.drawRect(flaeche.adjusted(0, 0, -1, -1));
        const QString name = Maler.fontMetrics().elidedText(
                balken.Name, Qt::ElideRight, flaeche.width() - 4, Qt::TextSingleLine);
        // In a narrow bar only the ellipsis may be left, which is not worth drawing.
        if (name.size() > 1) {
            Maler.setPen(balken.Handler ? Qt::white : Qt::black);
            Maler.drawText(flaeche.adjusted(2, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft, name);
        }
        if (hasFocus() && aktuell.row() == int(nummer)) {
            Maler.setPen(QPen(palette().highlight(), 2));
            // Drawn one pixel further in, so that the two-pixel frame stays within the bar.
            Maler.drawRect(flaeche.adjusted(1, 1, -1, -1));
        }
    }
}

void TZeitleiste::WartezeitenMalen(QPainter& Maler) const
{
    for (const TWartezeit& warten : Wartezeiten) {
        if (warten.Zeile >= std::size_t(Sichtzeilen))
            continue;
        // The run's index is its distance from the vector's first element. An open run is drawn up
        // to Bis, as its own Ende is set only when the delay ends.
        const bool offen = std::find(OffeneWartezeiten.begin(), OffeneWartezeiten.end(),
                                   std::size_t(&warten - Wartezeiten.data()))
                != OffeneWartezeiten.end();
        Maler.fillRect(Flaeche(warten.Zeile, warten.Beginn, offen ? Bis : warten.Ende),
                QBrush(Wartefarbe, Qt::BDiagPattern));
    }
}

// The axis below the rows, from unit 0 to the span, and the clock's red line across the rows.
void TZeitleiste::AchseMalen(QPainter& Maler) const
{
    const QRect achse = Achse();
    const int unten = achse.top() + Sichtzeilen * Zeilenhoehe;
    Maler.setPen(palette().text().color());
    Maler.drawLine(achse.left(), unten, achse.right(), unten);
    const QRect beschriftung(achse.left(), unten + 1, achse.width(), achse.bottom() - unten);
    Maler.drawText(beschriftung, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("0"));
    Maler.drawText(beschriftung, Qt::AlignRight | Qt::AlignVCenter,
            Uebersetzen("Zeitleiste", "%1 Einheiten").arg(Spanne()));
    // SetUhr has raised Bis to at least the clock's unit, so the line never leaves the axis.
    const int uhr = XVon(Uhr.value_or(Bis));
    Maler.setPen(QPen(Uhrfarbe, 2));
    Maler.drawLine(uhr, achse.top(), uhr, unten);
}
