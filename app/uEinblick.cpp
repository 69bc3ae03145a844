// SPDX-License-Identifier: GPL-3.0-or-later
#include "uEinblick.h"
#include "TApplication.h"
#include "uFenster.h"
#include "uFschein.h"
#include "uGrafik.h"
#include "uMuenzarten.h"
#include "uMuenze.h"
#include "uMuenzer.h"
#include "uMuenzliste.h"
#include "uProtokoll.h"
#include <QCloseEvent>
#include <QFontDatabase>
#include <QFormLayout>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

namespace {
// What a list's place holds: the coin's kind and value.
QString Elementtext(const TObject* Element)
{
    // An empty place is a null pointer and shows as a dash.
    if (!Element)
        return QStringLiteral("–");
    // The list holds any TObject, so the cast tells coins from a plain object, which has no value
    // to show.
    const auto* muenze = dynamic_cast<const TMuenze*>(Element);
    if (!muenze)
        return QStringLiteral("TObject");
    // A coin whose kind is not found still shows its value, under the name of the base class.
    const TMuenzart* art = MuenzartVon(*muenze);
    return QStringLiteral("%1, %2 c")
            .arg(art ? QLatin1String(art->Klasse) : QLatin1String("TMuenze"))
            .arg(muenze->GetWert());
}

QString Cent(std::int64_t Betrag)
{
    return QStringLiteral("%1 Cent").arg(Betrag);
}

QString Sekunden(qint64 Millisekunden)
{
    // German format gives the decimal comma; without group separators 1234567 ms reads "1234,567"
    // and not "1.234,567".
    QLocale deutsch(QLocale::German, QLocale::Germany);
    deutsch.setNumberOptions(QLocale::OmitGroupSeparator);
    return deutsch.toString(double(Millisekunden) / 1000, 'f', 3);
}

// Sets a text only where it changed, so that nothing is repainted for nothing.
void Setzen(QLineEdit& Anzeige, const QString& Text)
{
    // Setting the text would also drop a selection, which the user may be about to copy.
    if (Anzeige.text() != Text)
        Anzeige.setText(Text);
}

void Setzen(QPlainTextEdit& Anzeige, const QString& Text)
{
    if (Anzeige.toPlainText() != Text)
        Anzeige.setPlainText(Text);
}

// A field that shows a value and can be copied from; its text changes never move the layout.
void Anzeigefeld(QLineEdit& Feld)
{
    // Focus comes by click only, so the text can be selected while the Tab key passes the field
    // by.
    Feld.setReadOnly(true);
    Feld.setFrame(false);
    Feld.setFocusPolicy(Qt::ClickFocus);
    Feld.setStyleSheet(QStringLiteral("background: transparent"));
}

// The width the view wants, and the least it takes when the screen beside the machine is narrow.
constexpr int Breite = 440;
constexpr int Mindestbreite = 320;
constexpr int Hoehe = 680;
constexpr int Abstand = 8;
} // namespace

// The clock starts first, since all times in the log count from it. The widgets are set up before
// the signals are connected, because a signal writes into them at once. The last refresh shows the
// state the machine is in already, without waiting for its next step.
TEinblick::TEinblick(TFensterFrm& NeuesFenster)
    : Fenster(NeuesFenster)
{
    Uhr.start();
    Aufbauen();
    // The connections are kept so that Abmelden can cut exactly these; the array in the class has
    // room for four, so another one needs a larger array.
    Anmeldungen = {connect(&Protokoll, &TProtokoll::Begonnen, this, &TEinblick::SchrittBegonnen),
            connect(&Protokoll, &TProtokoll::Beendet, this, &TEinblick::SchrittBeendet),
            connect(&Zeit, &TZeit::Gewartet, this, &TEinblick::Warten),
            connect(Application, &TApplication::HandlerGeendet, this, &TEinblick::Auffrischen)};
    Angemeldet = true;
    Fenster.installEventFilter(this);
    Auffrischen();
}

TEinblick::~TEinblick()
{
    // Matters where the view is destroyed without having been closed; after a close this returns
    // at once.
    Abmelden();
}

// Sets up the widgets, which are members of the view, and hands them to layouts that make the view
// their parent. Members are destroyed before the QWidget base deletes its children, so each has
// left the parent by then and none is deleted twice. Only the layouts and the labels come from new
// and belong to the view.
void TEinblick::Aufbauen()
{
    setObjectName(QStringLiteral("EinblickFrm"));
    setWindowTitle(QStringLiteral("Einblick"));
    setAccessibleName(QStringLiteral("Einblick"));
    setAccessibleDescription(QStringLiteral("Der Zustand des Automaten, während er läuft"));
    // The machine keeps the focus, and it alone ends the program when it closes.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(Breite, Hoehe);

    const QFont fest = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    auto* spalte = new QVBoxLayout(this);
    const struct
    {
        QLineEdit* Anzahl;
        QListWidget* Liste;
        const char* Name;
    } listen[] = {
            {&EingabeAnzahlEdt, &EingabeLst, "Eingabe"},
            {&AusgabeAnzahlEdt, &AusgabeLst, "Ausgabe"},
    };
    // Object names are put together from the title: "Eingabe" gives EingabeAnzahlEdt and
    // EingabeLst.
    for (const auto& [anzahl, liste, name] : listen) {
        const QString titel = QLatin1String(name);
        anzahl->setObjectName(titel + QStringLiteral("AnzahlEdt"));
        anzahl->setAccessibleName(QStringLiteral("Anzahl in %1").arg(titel));
        Anzeigefeld(*anzahl);
        liste->setObjectName(titel + QStringLiteral("Lst"));
        // ListeZeigen reads this name back as the heading of the count, so changing it changes the
        // visible text too.
        liste->setAccessibleName(titel);
        liste->setAccessibleDescription(
                QStringLiteral("Die Plätze der Liste ab 0; ► steht am Cursor"));
        liste->setFont(fest);
        liste->setSelectionMode(QAbstractItemView::NoSelection);
        liste->setFocusPolicy(Qt::NoFocus);
        spalte->addWidget(anzahl);
        // Each list has stretch 1 and the log below has 2, so the log's share of the stretch
        // equals that of both lists together.
        spalte->addWidget(liste, 1);
    }

    auto* werte = new QFormLayout;
    const auto zeile = [werte](QWidget& Anzeige, const char* Objektname, const QString& Titel) {
        Anzeige.setObjectName(QLatin1String(Objektname));
        Anzeige.setAccessibleName(Titel);
        werte->addRow(Titel + QLatin1Char(':'), &Anzeige);
    };
    const struct
    {
        QLineEdit* Feld;
        const char* Objektname;
        QString Titel;
    } felder[] = {
            {&RestbetragEdt, "RestbetragEdt", QStringLiteral("Restbetrag")},
            {&TarifGewaehltEdt, "TarifGewaehltEdt", QStringLiteral("TarifGewaehlt")},
            {&FahrscheinEdt, "FahrscheinEdt", QStringLiteral("Fahrschein")},
            {&SummeEdt, "SummeEdt", QStringLiteral("Eingeworfen")},
            {&ZeichenblattEdt, "ZeichenblattEdt", QStringLiteral("Zeichenblatt auf")},
    };
    for (const auto& [feld, objektname, titel] : felder) {
        Anzeigefeld(*feld);
        zeile(*feld, objektname, titel);
    }
    // The handlers nest deeply at times: their chain wraps over up to three lines.
    HandlerMmo.setReadOnly(true);
    HandlerMmo.setFrameShape(QFrame::NoFrame);
    HandlerMmo.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    HandlerMmo.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    HandlerMmo.viewport()->setAutoFillBackground(false);
    // Three lines of text plus the document's margin above and below: with 16 pixels a line and a
    // margin of 4 that is 56. The fixed height keeps the layout still when the chain wraps.
    HandlerMmo.setFixedHeight(3 * HandlerMmo.fontMetrics().lineSpacing()
            + 2 * int(HandlerMmo.document()->documentMargin()));
    zeile(HandlerMmo, "HandlerMmo", QStringLiteral("Läuft gerade"));
    Anzeigefeld(WartezeitEdt);
    zeile(WartezeitEdt, "WartezeitEdt", QStringLiteral("Wartet noch"));
    spalte->addLayout(werte);

    ProtokollMmo.setObjectName(QStringLiteral("ProtokollMmo"));
    ProtokollMmo.setAccessibleName(QStringLiteral("Protokoll"));
    ProtokollMmo.setAccessibleDescription(
            QStringLiteral("Was geschah, mit der Zeit seit dem Start in Sekunden"));
    ProtokollMmo.setReadOnly(true);
    // Without wrapping each entry stays on one line and the indentation stays readable.
    ProtokollMmo.setLineWrapMode(QPlainTextEdit::NoWrap);
    ProtokollMmo.setFont(fest);
    spalte->addWidget(new QLabel(QStringLiteral("Protokoll:")));
    spalte->addWidget(&ProtokollMmo, 2);
}

void TEinblick::Zeigen()
{
    const QRect maschine = Fenster.frameGeometry();
    const QRect platz = Fenster.screen()->availableGeometry();
    // The view's frame is known only once it is shown; it is taken to be the machine's.
    const QSize rahmen = maschine.size() - Fenster.size();
    // The free width on each side, less the gap and the view's own frame. On a screen whose right
    // edge is 1919, with a machine from 400 to 999 and a frame 2 wide, the right has 1919 - 999 -
    // 8 - 2 = 910 and the left 400 - 0 - 8 - 2 = 390. The right is taken, with the full width of
    // 440.
    const int rechts = platz.right() - maschine.right() - Abstand - rahmen.width();
    const int links = maschine.left() - platz.left() - Abstand - rahmen.width();
    resize(std::clamp(std::max(rechts, links), Mindestbreite, Breite),
            std::min(Hoehe, platz.height() - rahmen.height()));
    // QRect::right() is the last pixel inside, hence the 1: a machine ending at 999 puts the view
    // at 1008. On the left the view's own width counts, so resize has to come first.
    const int x = rechts >= links ? maschine.right() + 1 + Abstand
                                  : maschine.left() - Abstand - rahmen.width() - width();
    // The lowest top edge at which the whole view still fits on the screen. On a screen too low
    // for it this lies above the screen's top, so max lifts it there: std::clamp needs an upper
    // bound that is not below the lower one.
    const int unten = platz.bottom() + 1 - height() - rahmen.height();
    move(x, std::clamp(maschine.top(), platz.top(), std::max(platz.top(), unten)));
    show();
}

void TEinblick::closeEvent(QCloseEvent* Schliessen)
{
    // Only the constructor connects, so a closed view gets no more news and keeps its last state.
    Abmelden();
    Schliessen->accept();
}

// The view closes with the machine; a minimised machine hides without closing.
bool TEinblick::eventFilter(QObject* Objekt, QEvent* Ereignis)
{
    // A hide that comes from the window system is spontaneous, one made by the program is not;
    // only the latter closes the view.
    if (Objekt == &Fenster && Ereignis->type() == QEvent::Hide && !Ereignis->spontaneous())
        close();
    return QWidget::eventFilter(Objekt, Ereignis);
}

// Runs from both closeEvent and the destructor; the flag makes the second call do nothing.
void TEinblick::Abmelden()
{
    if (!Angemeldet)
        return;
    Angemeldet = false;
    Fenster.removeEventFilter(this);
    for (const QMetaObject::Connection& anmeldung : Anmeldungen)
        disconnect(anmeldung);
}

void TEinblick::SchrittBegonnen(const char* Schritt)
{
    // Has to come before the push, since it takes the waiting step from the end of Ebenen.
    BeginnSchreiben();
    Ebenen.push_back({QLatin1String(Schritt), false, 0, 0, Uhr.elapsed()});
    BeginnOffen = true;
    Auffrischen();
}

void TEinblick::SchrittBeendet(const char* Schritt, const QString& Ergebnis)
{
    // Searches from the innermost level outwards and stops one past the match. With A, B and C
    // running, the end of B leaves ebene at C and tiefe at 1.
    const QLatin1String name(Schritt);
    auto ebene = Ebenen.end();
    while (ebene != Ebenen.begin() && (ebene - 1)->Name != name)
        --ebene;
    // No running level has this name, as when the step began before the view was there; such an
    // end is ignored.
    if (ebene == Ebenen.begin())
        return;
    const auto tiefe = std::size_t(ebene - 1 - Ebenen.begin());
    // An event handler starts outermost or inside a delay; its start and its end take a line
    // each. Any other step that ends with nothing told since takes one line.
    const bool handler = tiefe == 0 || Ebenen[tiefe - 1].Verzoegerung;
    const QString ergebnis = Ergebnis.isEmpty() ? QString() : QStringLiteral(": ") + Ergebnis;
    // The single line replaces the waiting start and carries its time, so nothing is lost by
    // clearing BeginnOffen. It is only possible for the innermost level, as BeginnOffen speaks of
    // the last one.
    if (BeginnOffen && tiefe + 1 == Ebenen.size() && !handler) {
        Zeile(Ebenen.back().Beginn, tiefe, name + ergebnis);
        BeginnOffen = false;
    } else {
        // A start still waiting is written before the end, so the log keeps their order.
        BeginnSchreiben();
        Zeile(Uhr.elapsed(), tiefe, name + QStringLiteral(" endet") + ergebnis);
    }
    // Levels inside the ended step go with it, even where their own end was never told.
    Ebenen.erase(ebene - 1, Ebenen.end());
    Auffrischen();
}

void TEinblick::Warten(TZeit::TWartephase Phase, std::int32_t n, std::int32_t Rest)
{
    switch (Phase) {
    case TZeit::TWartephase::Beginn:
        // The step around the delay gets its line now. The delay gets none itself: it shows only
        // in the chain of handlers and in the remaining time.
        BeginnSchreiben();
        Ebenen.push_back({QStringLiteral("Warten(%1)").arg(n), true, n, Rest, Uhr.elapsed()});
        break;
    case TZeit::TWartephase::Schritt:
        // The check covers a view that came up in the middle of a delay and never saw it begin.
        if (!Ebenen.empty() && Ebenen.back().Verzoegerung)
            Ebenen.back().Rest = Rest;
        // Painted at once, in the time the delay waits anyway; painted later among the events
        // the delay handles, it would count as a handler's time and lengthen the delay.
        Auffrischen();
        QCoreApplication::sendPostedEvents(this, QEvent::UpdateRequest);
        return;
    case TZeit::TWartephase::Ende:
        // What follows a delay is shown at the next step, or when the step around it ends; so
        // a loop of delays shows no flicker between them.
        if (!Ebenen.empty() && Ebenen.back().Verzoegerung)
            Ebenen.pop_back();
        return;
    }
    Auffrischen();
}

// The start of the innermost step gets its line, now that something happens inside it.
void TEinblick::BeginnSchreiben()
{
    if (!BeginnOffen)
        return;
    BeginnOffen = false;
    // BeginnOffen is set only after a push, and each later push writes the waiting line first, so
    // the last level is the one meant.
    const TEbene& ebene = Ebenen.back();
    Zeile(ebene.Beginn, Ebenen.size() - 1, ebene.Name + QStringLiteral(" beginnt"));
}

void TEinblick::Zeile(qint64 Zeitpunkt, std::size_t Ebene, const QString& Text)
{
    // Indented by the steps it runs in; delays take no place of their own.
    const auto schritte = std::count_if(Ebenen.begin(), Ebenen.begin() + std::ptrdiff_t(Ebene),
            [](const TEbene& ebene) { return !ebene.Verzoegerung; });
    ProtokollMmo.appendPlainText(QStringLiteral("%1 s  %2%3")
                                         .arg(Sekunden(Zeitpunkt), 9)
                                         .arg(QString(2 * schritte, QLatin1Char(' ')), Text));
}

// Reads the whole state anew each time, without regard to what changed; Setzen and ListeZeigen
// keep unchanged texts from being set again. While there is no Muenzer or no Fahrschein, their
// fields keep the last text.
void TEinblick::Auffrischen()
{
    if (const TMuenzer* muenzer = Fenster.Muenzer.get()) {
        ListeZeigen(muenzer->Eingabe, EingabeLst, EingabeAnzahlEdt);
        ListeZeigen(muenzer->Ausgabe, AusgabeLst, AusgabeAnzahlEdt);
        Setzen(RestbetragEdt, Cent(muenzer->GetRestbetrag()));
        std::int64_t summe = 0;
        for (const TMuenze* muenze : MuenzenIn(muenzer->Eingabe))
            summe += muenze->GetWert();
        Setzen(SummeEdt, Cent(summe));
    }
    Setzen(TarifGewaehltEdt, Fenster.TarifGewaehlt ? QStringLiteral("ja") : QStringLiteral("nein"));
    if (const TFahrschein* fahrschein = Fenster.Fahrschein.get()) {
        const QString name = fahrschein->GetBezeichnung();
        Setzen(FahrscheinEdt,
                QStringLiteral("%1, %2").arg(name.isEmpty() ? QStringLiteral("(ohne Namen)") : name,
                        Cent(fahrschein->GetPreis())));
    }
    // The sheet is told by its address; bound to anything but these two pictures, or to none, it
    // shows "keines".
    QString blatt = QStringLiteral("keines");
    if (Zeichenflaeche == &Fenster.EinwurfImg)
        blatt = QStringLiteral("Münzeinwurf (EinwurfImg)");
    else if (Zeichenflaeche == &Fenster.AusgabeImg)
        blatt = QStringLiteral("Ausgabeschale (AusgabeImg)");
    Setzen(ZeichenblattEdt, blatt);
    Setzen(HandlerMmo, Handlerkette());
    Setzen(WartezeitEdt, Wartezeit());
}

void TEinblick::ListeZeigen(const TListe& Liste, QListWidget& Anzeige, QLineEdit& Anzahl)
{
    // One snapshot serves the count, the cursor and the places, so the three agree with each
    // other.
    const TListe::TStand stand = Liste.Stand();
    Setzen(Anzahl,
            QStringLiteral("%1: %2 von %3 Plätzen, Cursor auf %4")
                    .arg(Anzeige.accessibleName())
                    .arg(stand.Anzahl)
                    .arg(TListe::Kapazitaet)
                    .arg(stand.Position));
    const int zeilen = int(stand.Plaetze.size());
    // takeItem hands the item over to the caller, so it must be deleted here. Rows are only added
    // or removed at the end and the others are used again.
    while (Anzeige.count() > zeilen)
        delete Anzeige.takeItem(Anzeige.count() - 1);
    while (Anzeige.count() < zeilen)
        Anzeige.addItem(QString());
    for (int platz = 0; platz < zeilen; ++platz) {
        const auto& element = stand.Plaetze[std::size_t(platz)];
        QString text = Elementtext(element.get());
        // Place 0 stands before the first element; it holds one only where one stays there.
        if (platz == 0)
            text = element ? text + QStringLiteral(" (bleibt an Index 0)")
                           : QStringLiteral("(vor dem ersten)");
        // The number takes four columns, so the texts line up in the fixed font: place 3 under the
        // cursor starts "►   3".
        text = QStringLiteral("%1%2  %3")
                       .arg(platz == stand.Position ? QStringLiteral("►") : QStringLiteral(" "))
                       .arg(platz, 4)
                       .arg(text);
        QListWidgetItem* zeile = Anzeige.item(platz);
        if (zeile->text() != text)
            zeile->setText(text);
    }
}

QString TEinblick::Handlerkette() const
{
    if (Ebenen.empty())
        return QStringLiteral("nichts");
    QStringList namen;
    // The outermost comes first, and delays appear among the steps under their own name.
    for (const TEbene& ebene : Ebenen)
        namen.append(ebene.Name);
    return namen.join(QStringLiteral(" › "));
}

QString TEinblick::Wartezeit() const
{
    // Goes from the inside out, so the innermost delay counts even while a handler runs within it.
    // With n = 20 and a rest of 5 it reads "5 von 20 Einheiten".
    for (auto ebene = Ebenen.rbegin(); ebene != Ebenen.rend(); ++ebene)
        if (ebene->Verzoegerung)
            return QStringLiteral("%1 von %2 Einheiten").arg(ebene->Rest).arg(ebene->n);
    return QStringLiteral("–");
}
