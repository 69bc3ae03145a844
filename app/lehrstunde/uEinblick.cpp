// SPDX-License-Identifier: GPL-3.0-or-later
#include "uEinblick.h"
#include "ErstesBild.h"
#include "TAnsage.h"
#include "Zugang.h"
#include "uFenster.h"
#include "uFensterplatz.h"
#include "uFschein.h"
#include "uGrafik.h"
#include "uLaufzoom.h"
#include "uLehrstunde.h"
#include "uMuenzarten.h"
#include "uMuenze.h"
#include "uMuenzer.h"
#include "uMuenzliste.h"
#include "uProtokoll.h"
#include "uProtokollzeilen.h"
#include "uSprache.h"
#include "uTextzoom.h"
#include "uVerkaufsstand.h"
#include <QAccessible>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <iterator>

namespace {
// What a list's place holds: the coin's kind and value.
QString Elementtext(const TObject* Element)
{
    if (!Element)
        return QStringLiteral("–");
    const auto* muenze = dynamic_cast<const TMuenze*>(Element);
    if (!muenze)
        return QStringLiteral("TObject");
    const TMuenzart* art = MuenzartVon(*muenze);
    return QStringLiteral("%1, %2 c")
            .arg(art ? QLatin1String(art->Klasse) : QLatin1String("TMuenze"))
            .arg(muenze->GetWert());
}

QString Cent(std::int64_t Betrag)
{
    return Uebersetzen("Einblick", "%1 Cent").arg(Betrag);
}

// Sets a text only where it changed, so that nothing is repainted for nothing.
void Setzen(QLineEdit& Anzeige, const QString& Text)
{
    if (Anzeige.text() != Text)
        Anzeige.setText(Text);
}

void Setzen(QPlainTextEdit& Anzeige, const QString& Text)
{
    if (Anzeige.toPlainText() != Text)
        Anzeige.setPlainText(Text);
}

void Setzen(QListWidget& Anzeige, const QStringList& Zeilen)
{
    const int anzahl = int(Zeilen.size());
    while (Anzeige.count() > anzahl)
        delete Anzeige.takeItem(Anzeige.count() - 1);
    while (Anzeige.count() < anzahl)
        Anzeige.addItem(QString());
    for (int zeile = 0; zeile < anzahl; ++zeile)
        if (QListWidgetItem* eintrag = Anzeige.item(zeile); eintrag->text() != Zeilen[zeile])
            eintrag->setText(Zeilen[zeile]);
}

// A field that shows a value and can be copied from; its text changes never move the layout.
void Anzeigefeld(QLineEdit& Feld)
{
    Feld.setReadOnly(true);
    Feld.setFrame(false);
    Feld.setFocusPolicy(Qt::ClickFocus);
    Feld.setStyleSheet(QStringLiteral("background: transparent"));
}

// The width the view wants, and the least it takes when the screen beside the machine is narrow.
constexpr int Breite = 440;
constexpr int Mindestbreite = 320;
constexpr int Hoehe = 840;
constexpr int Mindesthoehe = 240;
// A delay's steps bring the view up to date at most this often, about as often as a screen shows.
constexpr int Auffrischabstand = 50;
// The view's help; the front has one under the same key.
constexpr Qt::Key Hilfetaste = Qt::Key_F1;

// A field three lines high at its font's size.
void DreiZeilenHoch(QPlainTextEdit& Feld)
{
    Feld.setFixedHeight(
            3 * Feld.fontMetrics().lineSpacing() + 2 * int(Feld.document()->documentMargin()));
}

void DreiZeilenHoch(QListWidget& Liste)
{
    Liste.setFixedHeight(3 * Liste.fontMetrics().lineSpacing() + 2 * Liste.frameWidth());
}

// The handlers nest deeply at times: their chain wraps over up to three lines.
void Kettenfeld(QPlainTextEdit& Feld)
{
    Feld.setReadOnly(true);
    Feld.setFrameShape(QFrame::NoFrame);
    Feld.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Feld.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Feld.viewport()->setAutoFillBackground(false);
    DreiZeilenHoch(Feld);
}

// The widths of the frame that the window manager drew around a window.
QMargins Rahmenbreiten(const QWidget& Fenster)
{
    const QRect aussen = Fenster.frameGeometry();
    const QRect innen = Fenster.geometry();
    return QMargins(innen.left() - aussen.left(), innen.top() - aussen.top(),
            aussen.right() - innen.right(), aussen.bottom() - innen.bottom());
}

// Puts a window's frame's top left at Ecke and its size inside the frame at Groesse. A window not
// yet made keeps the frame's place until its frame is known. One that is made takes both in one
// request: a size alone goes out with the place Qt last heard of, and the window manager's word
// on where the window stood as it was made anew at a new zoom may come in after it was moved, so
// that a later size would move it back there.
void RahmenSetzen(QWidget& Fenster, QPoint Ecke, QSize Groesse)
{
    if (!Fenster.testAttribute(Qt::WA_WState_Created)) {
        Fenster.resize(Groesse);
        Fenster.move(Ecke);
        return;
    }
    const QPoint rand = Fenster.geometry().topLeft() - Fenster.pos();
    Fenster.setGeometry(QRect(Ecke + rand, Groesse));
}

QString Tastenname(QKeyCombination Taste)
{
    return QKeySequence(Taste).toString(QKeySequence::NativeText);
}
} // namespace

// A button of the view's control: its text, its key and what it does.
struct TKnopfzeile
{
    QPushButton* Knopf;
    const char* Objektname;
    const char* Text;
    QKeyCombination Taste;
    // What the key does, as the list of keys names it.
    const char* Tastentext;
    const char* Beschreibung;
    void (TEinblick::*Aktion)();
};

TEinblick::TEinblick(TFensterFrm& NeuesFenster, const TVerkaufsstand& NeuerStand,
        TProtokollzeilen& NeueZeilen, TLehrstunde* NeueLehrstunde)
    : ZeitleisteWgt(NeueZeilen)
    , Fenster(NeuesFenster)
    , Stand(NeuerStand)
    , Zeilen(NeueZeilen)
    , Lehrstunde(NeueLehrstunde)
{
    Aufgefrischt.start();
    Aufbauen();
    // The lines come first: the view listens to the log after them, so that it shows what runs
    // with the lines' nesting already up to date.
    Anmeldungen = {connect(&Zeilen, &TProtokollzeilen::Zeile, this, &TEinblick::Zeile),
            connect(&Protokoll, &TProtokoll::Begonnen, this, &TEinblick::SchrittBegonnen),
            connect(&Protokoll, &TProtokoll::Beendet, this, &TEinblick::SchrittBeendet),
            connect(&Zeit, &TZeit::Gewartet, this,
                    [this](TZeit::TWartephase Phase, std::int32_t, std::int32_t) {
                        Warten(Phase);
                    }),
            connect(&Stand, &TVerkaufsstand::Geaendert, this, &TEinblick::Auffrischen)};
    if (Lehrstunde)
        Anmeldungen.back()
                = connect(Lehrstunde, &TLehrstunde::Geaendert, this, &TEinblick::LehrstundeZeigen);
    Angemeldet = true;
    Fenster.installEventFilter(this);
    TastaturFolgen(Fenster.Tastaturbedienung());
    connect(&Fenster, &TFensterFrm::TastaturbedienungGeaendert, this, &TEinblick::TastaturFolgen);
    // A lesson that begins paused says so by the view's state, not aloud.
    Gestanden = Lehrstunde && Lehrstunde->IstAngehalten();
    Auffrischen();
}

TEinblick::~TEinblick()
{
    Abmelden();
}

void TEinblick::Aufbauen()
{
    setObjectName(QStringLiteral("EinblickFrm"));
    Beschriften([this] {
        setWindowTitle(Uebersetzen("Einblick", "Einblick"));
        setAccessibleName(windowTitle());
        setAccessibleDescription(
                Uebersetzen("Einblick", "Der Zustand des Automaten, während er läuft"));
    });
    // The machine keeps the focus, and it alone ends the program when it closes.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(Breite, Hoehe);

    // On a low screen the view's content scrolls, so that the window fits whole.
    auto* rollbereich = new QScrollArea(this);
    rollbereich->setFrameShape(QFrame::NoFrame);
    rollbereich->setWidgetResizable(true);
    auto* inhalt = new QWidget;
    auto* spalte = new QVBoxLayout(inhalt);
    (new QVBoxLayout(this))->setContentsMargins(QMargins());
    layout()->addWidget(rollbereich);
    SpracheAufbauen(*spalte);
    if (Lehrstunde)
        SteuerungAufbauen(*spalte);
    ListenAufbauen(*spalte);
    WerteAufbauen(*spalte);
    ZeitleisteAufbauen(*spalte);
    ProtokollAufbauen(*spalte);
    rollbereich->setWidget(inhalt);
    // Its text can grow alone, for the back of a class.
    Textzoom = new TTextzoom(*inhalt, *this);
    connect(Textzoom, &TTextzoom::Geaendert, this, [this] {
        DreiZeilenHoch(HandlerMmo);
        DreiZeilenHoch(WartendLst);
    });
}

void TEinblick::Beschriften(std::function<void()> Setzen)
{
    Setzen();
    Beschriftungen.push_back(std::move(Setzen));
}

// The choice of language, which the front follows at once.
void TEinblick::SpracheAufbauen(QBoxLayout& Spalte)
{
    SpracheCbx.setObjectName(QStringLiteral("SpracheCbx"));
    SpracheCbx.setFocusPolicy(Qt::TabFocus);
    for (const TSprachzeile& zeile : Sprachen)
        SpracheCbx.addItem(zeile.Eigenname.toString());
    SpracheCbx.setCurrentIndex(
            int(std::ranges::find(Sprachen, Sprache(), &TSprachzeile::Sprache) - Sprachen.begin()));
    connect(&SpracheCbx, &QComboBox::activated, this,
            [](int Index) { SpracheWaehlen(Sprachen[std::size_t(Index)].Sprache); });
    auto* beschriftung = new QLabel;
    beschriftung->setBuddy(&SpracheCbx);
    auto* reihe = new QHBoxLayout;
    reihe->addWidget(beschriftung);
    reihe->addWidget(&SpracheCbx, 1);
    Spalte.addLayout(reihe);
    Beschriften([this, beschriftung] {
        SpracheCbx.setAccessibleName(Uebersetzen("Einblick", "Sprache"));
        SpracheCbx.setAccessibleDescription(
                Uebersetzen("Einblick", "Die Sprache der Texte des Automaten und des Einblicks"));
        beschriftung->setText(SpracheCbx.accessibleName() + QLatin1Char(':'));
    });
}

void TEinblick::changeEvent(QEvent* Ereignis)
{
    if (Ereignis->type() == QEvent::LanguageChange) {
        for (const std::function<void()>& setzen : Beschriftungen)
            setzen();
        SpracheCbx.setCurrentIndex(int(
                std::ranges::find(Sprachen, Sprache(), &TSprachzeile::Sprache) - Sprachen.begin()));
        Auffrischen();
    }
    QWidget::changeEvent(Ereignis);
}

// The coin handler's two lists, place by place.
void TEinblick::ListenAufbauen(QBoxLayout& Spalte)
{
    const struct
    {
        QLineEdit* Anzahl;
        QListWidget* Liste;
        const char* Name;
    } listen[] = {
            {&EingabeAnzahlEdt, &EingabeLst, QT_TRANSLATE_NOOP("Einblick", "Eingabe")},
            {&AusgabeAnzahlEdt, &AusgabeLst, QT_TRANSLATE_NOOP("Einblick", "Ausgabe")},
    };
    for (const auto& [anzahl, liste, name] : listen) {
        const QString titel = QLatin1String(name);
        anzahl->setObjectName(titel + QStringLiteral("AnzahlEdt"));
        Anzeigefeld(*anzahl);
        liste->setObjectName(titel + QStringLiteral("Lst"));
        Beschriften([anzahl, liste, name] {
            const QString uebersetzt = Uebersetzen("Einblick", name);
            anzahl->setAccessibleName(Uebersetzen("Einblick", "Anzahl in %1").arg(uebersetzt));
            liste->setAccessibleName(uebersetzt);
            liste->setAccessibleDescription(
                    Uebersetzen("Einblick", "Die Plätze der Liste ab 0; ► steht am Cursor"));
        });
        liste->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
        liste->setSelectionMode(QAbstractItemView::NoSelection);
        liste->setFocusPolicy(Qt::NoFocus);
        Spalte.addWidget(anzahl);
        Spalte.addWidget(liste, 1);
    }
}

// The sale's values and what runs now.
void TEinblick::WerteAufbauen(QBoxLayout& Spalte)
{
    auto* werte = new QFormLayout;
    const auto zeile = [this, werte](QWidget& Anzeige, const char* Objektname, const char* Titel) {
        Anzeige.setObjectName(QLatin1String(Objektname));
        auto* beschriftung = new QLabel;
        beschriftung->setBuddy(&Anzeige);
        werte->addRow(beschriftung, &Anzeige);
        Beschriften([&Anzeige, beschriftung, Titel] {
            Anzeige.setAccessibleName(Uebersetzen("Einblick", Titel));
            beschriftung->setText(Anzeige.accessibleName() + QLatin1Char(':'));
        });
    };
    const struct
    {
        QLineEdit* Feld;
        const char* Objektname;
        const char* Titel;
    } felder[] = {
            {&RestbetragEdt, "RestbetragEdt", QT_TRANSLATE_NOOP("Einblick", "Restbetrag")},
            {&TarifGewaehltEdt, "TarifGewaehltEdt", QT_TRANSLATE_NOOP("Einblick", "TarifGewaehlt")},
            {&FahrscheinEdt, "FahrscheinEdt", QT_TRANSLATE_NOOP("Einblick", "Fahrschein")},
            {&SummeEdt, "SummeEdt", QT_TRANSLATE_NOOP("Einblick", "Eingeworfen")},
            {&ZeichenblattEdt, "ZeichenblattEdt",
                    QT_TRANSLATE_NOOP("Einblick", "Zeichenblatt auf")},
    };
    for (const auto& [feld, objektname, titel] : felder) {
        Anzeigefeld(*feld);
        zeile(*feld, objektname, titel);
    }
    Kettenfeld(HandlerMmo);
    zeile(HandlerMmo, "HandlerMmo", QT_TRANSLATE_NOOP("Einblick", "Läuft gerade"));
    Anzeigefeld(WartezeitEdt);
    zeile(WartezeitEdt, "WartezeitEdt", QT_TRANSLATE_NOOP("Einblick", "Wartet noch"));
    Spalte.addLayout(werte);
}

void TEinblick::ProtokollAufbauen(QBoxLayout& Spalte)
{
    ProtokollMmo.setObjectName(QStringLiteral("ProtokollMmo"));
    auto* titel = new QLabel;
    Beschriften([this, titel] {
        ProtokollMmo.setAccessibleName(Uebersetzen("Einblick", "Protokoll"));
        ProtokollMmo.setAccessibleDescription(Uebersetzen(
                "Einblick", "Was geschah, mit der Uhr des Automaten in Einheiten vorn"));
        titel->setText(ProtokollMmo.accessibleName() + QLatin1Char(':'));
    });
    ProtokollMmo.setReadOnly(true);
    ProtokollMmo.setLineWrapMode(QPlainTextEdit::NoWrap);
    ProtokollMmo.setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    Spalte.addWidget(titel);
    Spalte.addWidget(&ProtokollMmo, 2);
}

void TEinblick::ZeitleisteAufbauen(QBoxLayout& Spalte)
{
    auto* titel = new QLabel;
    Beschriften([titel] {
        titel->setText(Uebersetzen("Zeitleiste", "Zeitleiste") + QLatin1Char(':'));
    });
    Spalte.addWidget(titel);
    Spalte.addWidget(&ZeitleisteWgt);
}

// The clock, the session's next input and whether the machine runs.
void TEinblick::ZustandAufbauen(QBoxLayout& Spalte)
{
    const struct
    {
        QLineEdit* Feld;
        const char* Objektname;
        const char* Name;
        const char* Beschreibung;
    } zustaende[] = {
            {&UhrEdt, "UhrEdt", QT_TRANSLATE_NOOP("Einblick", "Uhr"),
                    QT_TRANSLATE_NOOP(
                            "Einblick", "Die Uhr des Automaten in Einheiten der Verzögerung")},
            {&SitzungEdt, "SitzungEdt", QT_TRANSLATE_NOOP("Einblick", "Sitzung"),
                    QT_TRANSLATE_NOOP(
                            "Einblick", "Die nächste Eingabe der Sitzung, die abgespielt wird")},
            {&GrundEdt, "GrundEdt", QT_TRANSLATE_NOOP("Einblick", "Zustand"),
                    QT_TRANSLATE_NOOP("Einblick", "Ob der Automat läuft, und warum er steht")},
    };
    for (const auto& [feld, objektname, name, beschreibung] : zustaende) {
        feld->setObjectName(QLatin1String(objektname));
        Beschriften([feld, name, beschreibung] {
            feld->setAccessibleName(Uebersetzen("Einblick", name));
            feld->setAccessibleDescription(Uebersetzen("Einblick", beschreibung));
        });
        Anzeigefeld(*feld);
        Spalte.addWidget(feld);
    }
    RolleSetzen(UhrEdt, QAccessible::StaticText);
}

// The clock, the buttons with their keys of this window, the stop points and the held input.
void TEinblick::SteuerungAufbauen(QBoxLayout& Spalte)
{
    ZustandAufbauen(Spalte);
    KnoepfeAufbauen(Spalte);
    HaltAufbauen(Spalte);
    Ansage = new TAnsage(this);
    Ansage->setObjectName(QStringLiteral("Ansage"));
    Tasten.emplace_back();
    Beschriften([this, platz = Tasten.size() - 1] {
        Tasten[platz] = {Tastenname(Hilfetaste), Uebersetzen("Einblick", "diese Hilfe")};
    });
    auto* kurz = new QShortcut(QKeySequence(Hilfetaste), this);
    kurz->setContext(Qt::WindowShortcut);
    connect(kurz, &QShortcut::activated, this, &TEinblick::TastenZeigen);
    // The clock also moves while the machine tells nothing: its text follows at the view's pace.
    Uhrwecker.setInterval(Auffrischabstand);
    connect(&Uhrwecker, &QTimer::timeout, this, &TEinblick::UhrZeigen);
    Uhrwecker.start();
}

// The buttons with their keys of this window, and the list of those keys.
void TEinblick::KnoepfeAufbauen(QBoxLayout& Spalte)
{
    const TKnopfzeile knoepfe[] = {
            {&AnhaltenBtn, "AnhaltenBtn", QT_TRANSLATE_NOOP("Einblick", "Anhalten"), Qt::Key_F5,
                    QT_TRANSLATE_NOOP("Einblick", "Anhalten/Weiter"),
                    QT_TRANSLATE_NOOP("Einblick",
                            "Hält die Uhr des Automaten an oder lässt sie weiterlaufen"),
                    &TEinblick::AnhaltenOderWeiter},
            {&EinheitBtn, "EinheitBtn", QT_TRANSLATE_NOOP("Einblick", "Eine Einheit"), Qt::Key_F10,
                    QT_TRANSLATE_NOOP("Einblick", "Eine Einheit"),
                    QT_TRANSLATE_NOOP("Einblick", "Lässt die Uhr eine Einheit weiterlaufen"),
                    &TEinblick::EineEinheit},
            {&SchrittBtn, "SchrittBtn", QT_TRANSLATE_NOOP("Einblick", "Bis zum nächsten Schritt"),
                    Qt::Key_F11, QT_TRANSLATE_NOOP("Einblick", "Bis zum nächsten Schritt"),
                    QT_TRANSLATE_NOOP("Einblick",
                            "Lässt den Automaten bis zum nächsten Eintrag im Protokoll laufen"),
                    &TEinblick::BisZumNaechstenSchritt},
            {&EinheitZurueckBtn, "EinheitZurueckBtn",
                    QT_TRANSLATE_NOOP("Einblick", "Eine Einheit zurück"), Qt::SHIFT | Qt::Key_F10,
                    QT_TRANSLATE_NOOP("Einblick", "Eine Einheit zurück"),
                    QT_TRANSLATE_NOOP(
                            "Einblick", "Bringt den Automaten in den Stand eine Einheit vorher"),
                    &TEinblick::EinheitZurueck},
            {&SchrittZurueckBtn, "SchrittZurueckBtn",
                    QT_TRANSLATE_NOOP("Einblick", "Einen Schritt zurück"), Qt::SHIFT | Qt::Key_F11,
                    QT_TRANSLATE_NOOP("Einblick", "Einen Schritt zurück"),
                    QT_TRANSLATE_NOOP("Einblick",
                            "Bringt den Automaten in den Stand beim vorigen Eintrag im Protokoll"),
                    &TEinblick::SchrittZurueck},
    };
    // The steps forward in one row, the steps back below them.
    auto* vor = new QHBoxLayout;
    auto* zurueck = new QHBoxLayout;
    for (const TKnopfzeile& zeile : knoepfe) {
        KnopfEinrichten(zeile);
        (zeile.Taste.keyboardModifiers() & Qt::ShiftModifier ? zurueck : vor)
                ->addWidget(zeile.Knopf);
    }
    zurueck->addStretch();
    Spalte.addLayout(vor);
    Spalte.addLayout(zurueck);
    TastenzeileAufbauen(Spalte, knoepfe);
}

// The view's keys in a line below its buttons.
void TEinblick::TastenzeileAufbauen(QBoxLayout& Spalte, std::span<const TKnopfzeile> Knoepfe)
{
    auto* tastenLbl = new QLabel;
    Beschriften([tastenLbl, knoepfe = std::vector(Knoepfe.begin(), Knoepfe.end())] {
        QStringList tasten;
        for (const TKnopfzeile& zeile : knoepfe)
            tasten.append(Tastenname(zeile.Taste) + QLatin1Char(' ')
                    + Uebersetzen("Einblick", zeile.Tastentext));
        tastenLbl->setText(Uebersetzen("Einblick", "Tasten: ") + tasten.join(QStringLiteral(", ")));
    });
    tastenLbl->setObjectName(QStringLiteral("TastenLbl"));
    tastenLbl->setWordWrap(true);
    Spalte.addWidget(tastenLbl);
}

// One button and its key.
void TEinblick::KnopfEinrichten(const TKnopfzeile& Zeile)
{
    QPushButton* knopf = Zeile.Knopf;
    const QKeySequence folge(Zeile.Taste);
    knopf->setObjectName(QLatin1String(Zeile.Objektname));
    Tasten.emplace_back();
    // A key's name is Qt's, in the language of its catalogue.
    Beschriften([this, knopf, Zeile, platz = Tasten.size() - 1] {
        const QString taste = Tastenname(Zeile.Taste);
        knopf->setText(Uebersetzen("Einblick", Zeile.Text));
        const QString beschreibung = Uebersetzen("Einblick", Zeile.Beschreibung);
        knopf->setAccessibleDescription(
                Uebersetzen("Einblick", "%1; Taste %2").arg(beschreibung, taste));
        Tasten[platz] = {taste, beschreibung + Uebersetzen("Einblick", ", auch im Automaten")};
    });
    // Pressed from the view only: the front keeps the focus and its own keys.
    knopf->setFocusPolicy(Qt::TabFocus);
    // The keys work from the front's window too, which takes none of them itself.
    for (QWidget* fenster : {static_cast<QWidget*>(this), static_cast<QWidget*>(&Fenster)}) {
        auto* kurz = new QShortcut(folge, fenster);
        kurz->setContext(Qt::WindowShortcut);
        connect(kurz, &QShortcut::activated, knopf, &QPushButton::click);
    }
    connect(knopf, &QPushButton::clicked, this, Zeile.Aktion);
}

// The stop points, and the input that waits for the clock.
void TEinblick::HaltAufbauen(QBoxLayout& Spalte)
{
    const struct
    {
        QCheckBox* Feld;
        const char* Objektname;
        const char* Text;
    } halte[] = {
            {&HandlerHaltChk, "HandlerHaltChk",
                    QT_TRANSLATE_NOOP("Einblick", "Halt, wenn ein Handler beginnt")},
            {&VerschachteltHaltChk, "VerschachteltHaltChk",
                    QT_TRANSLATE_NOOP(
                            "Einblick", "Halt, wenn ein Handler in einem anderen beginnt")},
    };
    for (const auto& [feld, objektname, text] : halte) {
        feld->setObjectName(QLatin1String(objektname));
        Beschriften([feld, text] { feld->setText(Uebersetzen("Einblick", text)); });
        feld->setFocusPolicy(Qt::TabFocus);
        Spalte.addWidget(feld);
    }
    auto* felder = new QFormLayout;
    for (QWidget* feld : {static_cast<QWidget*>(&MuenzerHaltEinrichten()),
                 static_cast<QWidget*>(&WartendeEinrichten())}) {
        auto* beschriftung = new QLabel;
        beschriftung->setBuddy(feld);
        felder->addRow(beschriftung, feld);
        Beschriften([feld, beschriftung] {
            beschriftung->setText(feld->accessibleName() + QLatin1Char(':'));
        });
    }
    Spalte.addLayout(felder);
}

QComboBox& TEinblick::MuenzerHaltEinrichten()
{
    MuenzerHaltCbx.setObjectName(QStringLiteral("MuenzerHaltCbx"));
    MuenzerHaltCbx.setFocusPolicy(Qt::TabFocus);
    MuenzerHaltCbx.addItem(QString());
    Beschriften([this] {
        MuenzerHaltCbx.setAccessibleName(Uebersetzen("Einblick", "Halt beim Schritt des Münzers"));
        MuenzerHaltCbx.setAccessibleDescription(Uebersetzen(
                "Einblick", "Der Automat hält, wenn der Münzer diesen Schritt beginnt"));
        MuenzerHaltCbx.setItemText(0, Uebersetzen("Einblick", "keinem"));
    });
    for (const char* schritt : Muenzerschritte)
        MuenzerHaltCbx.addItem(QLatin1String(schritt));
    return MuenzerHaltCbx;
}

QListWidget& TEinblick::WartendeEinrichten()
{
    WartendLst.setObjectName(QStringLiteral("WartendLst"));
    Beschriften([this] {
        WartendLst.setAccessibleName(Uebersetzen("Einblick", "Wartende Eingaben"));
        WartendLst.setAccessibleDescription(Uebersetzen("Einblick",
                "Die Eingaben an den Automaten, die er erhält, sobald die Uhr weiterläuft"));
    });
    WartendLst.setSelectionMode(QAbstractItemView::NoSelection);
    WartendLst.setFocusPolicy(Qt::NoFocus);
    DreiZeilenHoch(WartendLst);
    return WartendLst;
}

TEinblick::TEinstellung TEinblick::Einstellung() const
{
    return {pos(), size(), HandlerHaltChk.isChecked(), VerschachteltHaltChk.isChecked(),
            MuenzerHaltCbx.currentIndex(), Textzoom->Faktor()};
}

void TEinblick::Einstellen(const TEinstellung& Vorher)
{
    HandlerHaltChk.setChecked(Vorher.HandlerHalt);
    VerschachteltHaltChk.setChecked(Vorher.VerschachteltHalt);
    MuenzerHaltCbx.setCurrentIndex(Vorher.MuenzerHalt);
    Textzoom->SetFaktor(Vorher.Textfaktor);
    RahmenSetzen(*this, Vorher.Lage, Vorher.Groesse);
    show();
}

void TEinblick::Zeigen()
{
    const auto platzieren = [this](const QMargins& Rahmen) {
        // At a scale that is not whole, Qt rounds the frame's widths and a window's place, half a
        // pixel each, and the window manager its size to its steps: two pixels to spare on each
        // side keep each frame on the screen.
        const qreal verhaeltnis = devicePixelRatioF();
        const int frei = verhaeltnis == std::round(verhaeltnis) ? 0 : 2;
        const TFensterplatz ort = FensterPlatzieren({Fenster.screen()->availableGeometry().adjusted(
                                                             frei, frei, -frei, -frei),
                Fenster.size(), Rahmen, QSize(Breite, Hoehe), QSize(Mindestbreite, Mindesthoehe)});
        Fenster.move(ort.Front);
        RahmenSetzen(*this, ort.Einblick, ort.Einblicksgroesse);
    };
    // The view's frame is known only once it is shown; till then it is taken to be the
    // machine's. Where it is wider, as a window manager frames a window that can be resized, the
    // two are placed again with the wider frame.
    platzieren(Rahmenbreiten(Fenster));
    show();
    NachDemErstenBild(*this, [this, platzieren] {
        const QMargins rahmen = Rahmenbreiten(Fenster);
        const QMargins eigener = Rahmenbreiten(*this);
        const QMargins beide(std::max(rahmen.left(), eigener.left()),
                std::max(rahmen.top(), eigener.top()), std::max(rahmen.right(), eigener.right()),
                std::max(rahmen.bottom(), eigener.bottom()));
        if (beide != rahmen)
            platzieren(beide);
    });
}

void TEinblick::closeEvent(QCloseEvent* Schliessen)
{
    Abmelden();
    Schliessen->accept();
}

// The view closes with the machine; a minimised machine hides without closing.
bool TEinblick::eventFilter(QObject* Objekt, QEvent* Ereignis)
{
    if (Objekt == &Fenster && Ereignis->type() == QEvent::Hide && !Ereignis->spontaneous())
        close();
    return QWidget::eventFilter(Objekt, Ereignis);
}

// A machine left standing without its controls could never go on.
void TEinblick::Abmelden()
{
    if (!Angemeldet)
        return;
    Angemeldet = false;
    Fenster.removeEventFilter(this);
    for (const QMetaObject::Connection& anmeldung : Anmeldungen)
        disconnect(anmeldung);
    Uhrwecker.stop();
    if (Lehrstunde && Lehrstunde->IstAngehalten())
        Lehrstunde->Weiter();
}

void TEinblick::Zeile(std::int64_t Einheit, const QString& Text)
{
    ProtokollMmo.appendPlainText(QStringLiteral("%1  %2").arg(Einheit, 9).arg(Text));
    LetzteZeile = Text.trimmed();
    ZeileGekommen = BisZumSchritt;
}

void TEinblick::SchrittBegonnen()
{
    Auffrischen();
    Halten(HaltepunktErreicht());
}

void TEinblick::SchrittBeendet()
{
    Auffrischen();
    Halten({});
}

void TEinblick::Warten(TZeit::TWartephase Phase)
{
    switch (Phase) {
    case TZeit::TWartephase::Beginn:
        Auffrischen();
        Halten({});
        return;
    case TZeit::TWartephase::Schritt:
        if (Aufgefrischt.elapsed() < Auffrischabstand)
            return;
        // Painted at once, in the time the delay waits anyway; painted later among the events
        // the delay handles, it would count as a handler's time and lengthen the delay.
        Auffrischen();
        QCoreApplication::sendPostedEvents(this, QEvent::UpdateRequest);
        return;
    case TZeit::TWartephase::Ende:
        // What follows a delay is shown at the next step, or when the step around it ends; so
        // a loop of delays shows no flicker between them.
        return;
    }
}

// The step that has just begun is one that the teacher stops at.
TEinblick::TGrund TEinblick::HaltepunktErreicht() const
{
    const auto& ebenen = Zeilen.GetEbenen();
    if (!Lehrstunde || ebenen.empty() || Lehrstunde->IstUnterwegs())
        return {};
    const TProtokollzeilen::TEbene& schritt = ebenen.back();
    TGrund halt;
    if (schritt.Handler && HandlerHaltChk.isChecked())
        halt = [this] { return HandlerHaltChk.text(); };
    else if (schritt.Handler && VerschachteltHaltChk.isChecked() && ebenen.size() > 1)
        halt = [this] { return VerschachteltHaltChk.text(); };
    else if (MuenzerHaltCbx.currentIndex() > 0 && schritt.Name == MuenzerHaltCbx.currentText())
        halt = [this] { return MuenzerHaltCbx.accessibleName(); };
    if (!halt)
        return {};
    return [halt, name = schritt.Name] {
        return Uebersetzen("Einblick", "am Haltepunkt „%1“ in %2").arg(halt(), name);
    };
}

// Holds the machine where it tells its step, once the view shows the chain that runs: at a stop
// point, or at the entry of the log that the run to the next step waited for.
void TEinblick::Halten(TGrund Haltepunkt)
{
    if (!Haltepunkt && !ZeileGekommen)
        return;
    Halt = Haltepunkt ? THalt::Haltepunkt : THalt::Schritt;
    Grund = Haltepunkt ? std::move(Haltepunkt) : [schritt = LaufenderSchritt()] {
        return Uebersetzen("Einblick", "beim nächsten Schritt, in ") + Schrittname(schritt);
    };
    BisZumSchritt = false;
    ZeileGekommen = false;
    Lehrstunde->HaltHier();
}

QString TEinblick::LaufenderSchritt() const
{
    const auto& ebenen = Zeilen.GetEbenen();
    return ebenen.empty() ? QString() : ebenen.back().Name;
}

QString TEinblick::Protokollschritt() const
{
    return Schrittname(LaufenderSchritt());
}

QString TEinblick::Schrittname(const QString& Name)
{
    return Name.isEmpty() ? Uebersetzen("Einblick", "nichts läuft") : Name;
}

void TEinblick::AnhaltenOderWeiter()
{
    BisZumSchritt = false;
    Grund = [] { return Uebersetzen("Einblick", "mit „Anhalten“"); };
    Halt = THalt::Anhalten;
    if (Lehrstunde->IstAngehalten()) {
        Lehrstunde->Weiter();
        Ansage->Ansagen(Uebersetzen("Einblick", "läuft"));
    } else {
        Lehrstunde->Anhalten();
    }
}

void TEinblick::EineEinheit()
{
    BisZumSchritt = false;
    Grund = [] { return Uebersetzen("Einblick", "nach einer Einheit"); };
    Halt = THalt::Einheit;
    Lehrstunde->EineEinheit();
}

// While no handler runs, the clock goes straight to the session's next input, which is the next
// step that can come.
void TEinblick::BisZumNaechstenSchritt()
{
    BisZumSchritt = true;
    ZeileGekommen = false;
    Lehrstunde->ZurNaechstenEingabe();
    Lehrstunde->Weiter();
}

void TEinblick::Auffrischen()
{
    ListeZeigen(Stand.Eingabe(), EingabeLst, EingabeAnzahlEdt);
    ListeZeigen(Stand.Ausgabe(), AusgabeLst, AusgabeAnzahlEdt);
    Setzen(RestbetragEdt, Cent(Stand.Restbetrag()));
    Setzen(SummeEdt, Cent(Wert(Stand.Eingabe())));
    Setzen(TarifGewaehltEdt,
            Stand.TarifGewaehlt() ? Uebersetzen("Einblick", "ja")
                                  : Uebersetzen("Einblick", "nein"));
    const TFahrschein& fahrschein = Stand.Fahrschein();
    const QString name = fahrschein.GetBezeichnung();
    Setzen(FahrscheinEdt,
            QStringLiteral("%1, %2").arg(
                    name.isEmpty() ? Uebersetzen("Einblick", "(ohne Namen)") : Tariftext(name),
                    Cent(fahrschein.GetPreis())));
    QString blatt = Uebersetzen("Einblick", "keines");
    if (Zeichenflaeche == &Fenster.EinwurfImg)
        blatt = Uebersetzen("Einblick", "Münzeinwurf (EinwurfImg)");
    else if (Zeichenflaeche == &Fenster.AusgabeImg)
        blatt = Uebersetzen("Einblick", "Ausgabeschale (AusgabeImg)");
    Setzen(ZeichenblattEdt, blatt);
    Setzen(HandlerMmo, Handlerkette());
    Setzen(WartezeitEdt, Wartezeit());
    if (Lehrstunde)
        LehrstundeZeigen();
    Aufgefrischt.restart();
}

void TEinblick::LehrstundeZeigen()
{
    UhrZeigen();
    if (const auto naechste = Lehrstunde->Naechste())
        Setzen(SitzungEdt,
                Uebersetzen("Einblick", "als Nächstes: %1 %2")
                        .arg(naechste->Einheit)
                        .arg(naechste->Eingabe.Text()));
    else
        Setzen(SitzungEdt,
                Lehrstunde->SitzungZuEnde() ? Uebersetzen("Einblick", "Sitzung zu Ende")
                                            : Uebersetzen("Einblick", "keine Sitzung"));
    Setzen(GrundEdt,
            Lehrstunde->IstAngehalten()
                    ? Uebersetzen("Einblick", "steht, angehalten %1").arg(Grund()).trimmed()
                    : Uebersetzen("Einblick", "läuft"));
    AnhaltenBtn.setText(Lehrstunde->IstAngehalten() ? Uebersetzen("Einblick", "Weiter")
                                                    : Uebersetzen("Einblick", "Anhalten"));
    QStringList wartend;
    for (const QString& eingabe : Lehrstunde->Wartend())
        wartend.append(Uebersetzen("Einblick", "wartet: ") + eingabe);
    const int bisher = WartendLst.count();
    Setzen(WartendLst, wartend);
    StandAnsagen(bisher);
}

// Input that waits only for a moment while the machine runs is not worth a word.
void TEinblick::StandAnsagen(int BisherWartend)
{
    const bool steht = Lehrstunde->IstAngehalten();
    if (steht && !Gestanden)
        Ansage->Ansagen(Standansage());
    Gestanden = steht;
    for (int zeile = BisherWartend; steht && zeile < WartendLst.count(); ++zeile)
        Ansage->Ansagen(WartendLst.item(zeile)->text());
}

// The unit first, as the log has it, then the step it stands at.
QString TEinblick::Standansage() const
{
    const QString einheit = Uebersetzen("Einblick", "Einheit %1").arg(Lehrstunde->Stand());
    switch (Halt) {
    case THalt::Anhalten:
        return Uebersetzen("Einblick", "angehalten bei ") + einheit;
    case THalt::Einheit:
        return einheit;
    case THalt::Schritt:
        return einheit + QStringLiteral(": ") + LetzteZeile;
    case THalt::Haltepunkt:
        return einheit + Uebersetzen("Einblick", ": Haltepunkt, ") + Protokollschritt()
                + Uebersetzen("Einblick", " beginnt");
    }
    return einheit;
}

// Only the view's own displays: a dialog over it keeps its controls as they are.
void TEinblick::TastaturFolgen(bool Ein)
{
    // The view's own fields and lists, which lie in its scrolling content.
    const QWidget& inhalt = *findChild<QScrollArea*>()->widget();
    for (QLineEdit* feld : inhalt.findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly))
        feld->setFocusPolicy(Ein ? Qt::StrongFocus : Qt::ClickFocus);
    for (QListWidget* liste : inhalt.findChildren<QListWidget*>(Qt::FindDirectChildrenOnly))
        liste->setFocusPolicy(Ein ? Qt::StrongFocus : Qt::NoFocus);
}

// The view's keys first, then the front's but its help, which this one stands for.
void TEinblick::TastenZeigen()
{
    std::vector<TTastenhilfe> tasten = Tasten;
    std::ranges::copy(TLaufzoom::Tasten(), std::back_inserter(tasten));
    std::ranges::copy(TTextzoom::Tasten(), std::back_inserter(tasten));
    for (const TTastenhilfe& taste : Fronttasten())
        if (taste.Taste != Tastenname(Hilfetaste))
            tasten.push_back(
                    {taste.Taste + Uebersetzen("Einblick", " im Automaten"), taste.Wirkung});
    HilfeZeigen(*this, tasten);
}

// The clock reads as one text, "Uhr: 812 Einheiten", and a change of it is told as a new name,
// which a screen reader speaks whole where a change of the field's text came in pieces.
void TEinblick::UhrZeigen()
{
    ZeitleisteWgt.SetUhr(Lehrstunde->Stand());
    const QString text = Uebersetzen("Einblick", "Uhr: %1 Einheiten").arg(Lehrstunde->Stand());
    if (UhrEdt.text() == text)
        return;
    UhrEdt.setText(text);
    VorlesenAls(UhrEdt, text);
    QAccessibleEvent neu(&UhrEdt, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&neu);
}

void TEinblick::ListeZeigen(const TListe& Liste, QListWidget& Anzeige, QLineEdit& Anzahl)
{
    const TListe::TStand stand = Liste.Stand();
    Setzen(Anzahl,
            Uebersetzen("Einblick", "%1: %2 von %3 Plätzen, Cursor auf %4")
                    .arg(Anzeige.accessibleName())
                    .arg(stand.Anzahl)
                    .arg(TListe::Kapazitaet)
                    .arg(stand.Position));
    QStringList zeilen;
    for (int platz = 0; platz < int(stand.Plaetze.size()); ++platz) {
        const auto& element = stand.Plaetze[std::size_t(platz)];
        QString text = Elementtext(element.get());
        // Place 0 stands before the first element; it holds one only where one stays there.
        if (platz == 0)
            text = element ? text + Uebersetzen("Einblick", " (bleibt an Index 0)")
                           : Uebersetzen("Einblick", "(vor dem ersten)");
        zeilen.append(
                QStringLiteral("%1%2  %3")
                        .arg(platz == stand.Position ? QStringLiteral("►") : QStringLiteral(" "))
                        .arg(platz, 4)
                        .arg(text));
    }
    Setzen(Anzeige, zeilen);
}

QString TEinblick::Handlerkette() const
{
    const auto& ebenen = Zeilen.GetEbenen();
    if (ebenen.empty())
        return Uebersetzen("Einblick", "nichts");
    QStringList namen;
    for (const TProtokollzeilen::TEbene& ebene : ebenen)
        namen.append(ebene.Name);
    return namen.join(QStringLiteral(" › "));
}

QString TEinblick::Wartezeit() const
{
    const auto& ebenen = Zeilen.GetEbenen();
    for (auto ebene = ebenen.rbegin(); ebene != ebenen.rend(); ++ebene)
        if (ebene->Verzoegerung)
            return Uebersetzen("Einblick", "%1 von %2 Einheiten").arg(ebene->Rest).arg(ebene->n);
    return QStringLiteral("–");
}
