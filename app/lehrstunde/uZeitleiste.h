// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "uProtokollzeilen.h"
#include <QListView>
#include <QStringListModel>
#include <cstdint>
#include <optional>
#include <vector>

// The run over the clock's units, for the class to see what just happened and how deep it goes:
// each step a bar from its first unit to its last, a handler darker than the steps it runs, each
// one row below the step it runs in, so that a handler nested in a delay lies inside its caller;
// the delays shaded on the row of the step that waits, and the clock's position marked. The axis
// spans the run from unit 0 to the clock. A click chooses the unit under it. A screen reader reads
// it as a list of the steps with their units, each item where its bar is.
class TZeitleiste : public QListView
{
    Q_OBJECT

public:
    explicit TZeitleiste(TProtokollzeilen& NeueZeilen);

    // Moves the clock's mark; the axis grows with it.
    void SetUhr(std::int64_t Einheit);
    QRect visualRect(const QModelIndex& Index) const override;
    QModelIndex indexAt(const QPoint& Punkt) const override;

signals:
    // The unit that a click on the timeline chose.
    void EinheitGewaehlt(std::int64_t Einheit);

protected:
    void paintEvent(QPaintEvent* Ereignis) override;
    void mousePressEvent(QMouseEvent* Ereignis) override;
    void changeEvent(QEvent* Ereignis) override;

private:
    // A step's bar, and a run of delays on the row of the step that waits.
    struct TBalken
    {
        QString Name;
        bool Handler = false;
        std::size_t Zeile = 0;
        std::int64_t Beginn = 0;
        std::optional<std::int64_t> Ende;
        // The step it runs in, empty for one that runs outermost.
        QString Aufrufer;
    };
    struct TWartezeit
    {
        std::size_t Zeile = 0;
        std::int64_t Beginn = 0;
        std::int64_t Ende = 0;
    };

    void Eingetreten(std::size_t Tiefe, const TProtokollzeilen::TEbene& Ebene);
    void Verlassen(std::int64_t Einheit, const TProtokollzeilen::TEbene& Ebene);
    void Bekannt(std::int64_t Einheit);
    // Its name, its description and every item, in the language chosen now.
    void Beschriften();
    // The unit at a point of the widget, on the axis as it is drawn now.
    std::int64_t EinheitBei(int X) const;
    // What a screen reader reads of a bar.
    static QString Text(const TBalken& Balken);
    QRect Flaeche(std::size_t Zeile, std::int64_t Beginn, std::int64_t Ende) const;
    int XVon(std::int64_t Einheit) const;
    std::int64_t Spanne() const;
    QRect Achse() const;
    void BalkenMalen(QPainter& Maler) const;
    void WartezeitenMalen(QPainter& Maler) const;
    void AchseMalen(QPainter& Maler) const;

    TProtokollzeilen& Zeilen;
    QStringListModel Eintraege;
    std::vector<TBalken> Balken;
    // The bars of the steps that run now, innermost last.
    std::vector<std::size_t> Offen;
    std::vector<TWartezeit> Wartezeiten;
    // The runs of delays that wait now, innermost last.
    std::vector<std::size_t> OffeneWartezeiten;
    // Where the clock stands, once told; until then the mark stands at the last unit.
    std::optional<std::int64_t> Uhr;
    // The last unit that the clock or a step reached, where the axis ends.
    std::int64_t Bis = 0;
};
