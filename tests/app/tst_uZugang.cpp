// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fensterhilfe.h"
#include "TAnsage.h"
#include "TApplication.h"
#include "TPanel.h"
#include "TRadioGroup.h"
#include "Testhilfe.h"
#include "uFenster.h"
#include "uFschein.h"
#include "uGeldtext.h"
#include "uLaufzoom.h"
#include <QAccessible>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <memory>
#include <tuple>
#include <vector>

// The front as a screen reader reads it through QAccessible: names, roles, actions, and the
// events that the sale sends. It runs on a desktop with the accessibility bus
// (zugangsumgebung.sh), since Qt sends accessibility events only while a bridge listens; the
// events are recorded here instead of reaching the bridge.
class TZugangTest : public QObject, protected TFensterpruefung
{
    Q_OBJECT

private slots:
    // Qt Test calls initTestCase() once before the first test, and init() and cleanup() around
    // each test function and each of its data rows. So the recording handler is installed a single
    // time, while the window and the list of messages start afresh for each row.
    void initTestCase();
    void init();
    void cleanup();

    void steuerelementeHabenDeutscheNamenUndRollen_data();
    void steuerelementeHabenDeutscheNamenUndRollen();
    void fensterIstEinFensterMitSeinemTitel();
    void tarifeLesenSichMitPreis_data();
    void tarifeLesenSichMitPreis();
    void anzeigeLiestSichAlsEineZeileMitEinheit();
    void verkaufAlleinUeberAktionen();
    void aktionKlicktErstAusDerEreignisschleife();
    void druckVerfaelltWennDerKnopfInzwischenGesperrtIst();
    void modalesFensterSperrtAlleAktionen();
    void gesperrteKlappeBietetSchaleUndFahrscheinNichtAn();
    void abbrechenLegtMuenzenSichtbarInDieSchale();
    void falschgeldVerdecktDieSchale();
    void ausserBetriebWirdGemeldet();
    void nachAusserBetriebWirdNichtsMehrGesagt();
    void ansagenSagenWasDerVerkaufTut_data();
    void ansagenSagenWasDerVerkaufTut();
    void ansagenBehaltenIhrenTextAuchBeiVielen();
    void einwurfIstKeinTextfeld();
    void betraegeWieManSieSagt_data();
    void betraegeWieManSieSagt();
    void tastaturSagtHilfeUndStand();
    void tafelLiestZeileFuerZeile_data();
    void tafelLiestZeileFuerZeile();

private:
    // Looks a control up by object name and type together, so a name of the wrong type counts as
    // missing. qFatal ends the whole run then, which is why callers may use the reference without
    // a check.
    template<typename Art = QWidget>
    Art& Steuerelement(const char* Name)
    {
        auto* steuerelement = Fenster->findChild<Art*>(QLatin1String(Name));
        if (!steuerelement)
            qFatal("no control %s", Name);
        return *steuerelement;
    }
    // Meant for controls with an action interface; it ends the run for one without. Tests that
    // only want a role, name or description ask QAccessible directly instead.
    QAccessibleInterface& Zugang(const char* Name);
    // An empty list means that the control offers nothing at the moment. The action interface
    // itself is still there, as Zugang() insists on it.
    QStringList Aktionen(const char* Name) { return Zugang(Name).actionInterface()->actionNames(); }
    // Presses through the accessibility interface, then lets the event loop run the click.
    void Ausfuehren(const char* Name, const QString& Aktion);
    // Hides the TarifWaehlen() of TFensterpruefung. This one goes through the accessibility
    // action; a test that wants the other has to write TFensterpruefung::TarifWaehlen().
    void TarifWaehlen(int Index);
    QStringList Anzeigemeldungen() const;
    // What the front says of itself whatever has the focus: each notification as it shows.
    QStringList Ansagen() const;
    // The same as a slow bridge reads them: each notification's name only now, after all the
    // messages told since it showed.
    QStringList SpaetGelesen() const;
    // Looks at everything recorded since Meldungen was last cleared and tells neither how often
    // nor in which order an event came. Where that matters a test searches Meldungen itself.
    bool Gemeldet(QAccessible::Event Art, const char* Name) const;
};

namespace {
// One recorded event. The name and the text are copies from the moment of the event, while Quelle
// leads back to the object for a second, later reading.
struct TMeldung
{
    QAccessible::Event Art;
    // Empty for an event without an object.
    QString Objekt;
    // The new text for the two text events, the name for a notification and the description for
    // other objects. It stays empty when the event has no accessible interface.
    QString Text;
    // Turns null when the object is destroyed, so a late reader has to check it first.
    QPointer<QObject> Quelle;
};

// Lies outside the class because Qt takes a plain function as update handler, which has no test
// object to write to. It grows until a test or init() clears it.
std::vector<TMeldung> Meldungen;

// The event's type decides which subclass it may be cast to, so the type is checked before each
// cast. Text events carry the inserted text themselves; for the others the text is asked of the
// interface.
void Aufzeichnen(QAccessibleEvent* Ereignis)
{
    QString text;
    if (Ereignis->type() == QAccessible::TextUpdated)
        text = static_cast<QAccessibleTextUpdateEvent*>(Ereignis)->textInserted();
    else if (Ereignis->type() == QAccessible::TextInserted)
        text = static_cast<QAccessibleTextInsertEvent*>(Ereignis)->textInserted();
    else if (QAccessibleInterface* zugang = Ereignis->accessibleInterface())
        text = zugang->text(zugang->role() == QAccessible::Notification ? QAccessible::Name
                                                                        : QAccessible::Description);
    // The text is stored by value, since the event is valid only during this call and the control
    // may say something else a moment later. Ansagen() rests on this copy, SpaetGelesen() on the
    // object pointer.
    Meldungen.push_back(
            {Ereignis->type(), Ereignis->object() ? Ereignis->object()->objectName() : QString(),
                    text, Ereignis->object()});
}

// The display's raw text, with a blank on either side. The accessible name carries the same words
// without these blanks, so the two are compared with different strings.
const QString Aufforderung = QStringLiteral(" Bitte Tarif wählen ");
} // namespace

void TZugangTest::initTestCase()
{
    // The bridge switches itself on once it has found the accessibility bus.
    QTRY_VERIFY2_WITH_TIMEOUT(QAccessible::isActive(),
            "no accessibility bridge: run under zugangsumgebung.sh", 20000);
    // Stays installed for all tests of the run. It comes after the wait, so that a run without a
    // bridge stops with the message above and not later with empty recordings.
    QAccessible::installUpdateHandler(Aufzeichnen);
}

void TZugangTest::init()
{
    Aufbauen();
    Fenster->activateWindow();
    // Keyboard focus belongs to the active window, and several tests compare
    // QApplication::focusWidget() or the focused state. Without this wait they would depend on how
    // fast the desktop activates the window.
    QVERIFY(QTest::qWaitForWindowActive(Fenster.get()));
    // Drops what building, showing and activating the window reported. Tests that compare complete
    // lists, such as the single display message after a tariff, need to start from nothing.
    Meldungen.clear();
}

void TZugangTest::cleanup()
{
    Abbauen();
}

// Stops with qFatal and not with QVERIFY, since QVERIFY returns without a value and cannot stand
// in a function that returns a reference.
QAccessibleInterface& TZugangTest::Zugang(const char* Name)
{
    QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(&Steuerelement(Name));
    if (!zugang || !zugang->actionInterface())
        qFatal("no accessible interface with actions for %s", Name);
    return *zugang;
}

void TZugangTest::Ausfuehren(const char* Name, const QString& Aktion)
{
    // A failure here leaves only this helper; the test function goes on, but is marked as failed.
    // Asking for the action first also proves that the control offers it at this point of the
    // sale.
    QVERIFY2(Aktionen(Name).contains(Aktion), Name);
    Zugang(Name).actionInterface()->doAction(Aktion);
    // doAction() merely queues the click, as aktionKlicktErstAusDerEreignisschleife() shows.
    // Without this turn of the event loop the callers would look at the state before the press.
    QCoreApplication::processEvents();
}

void TZugangTest::TarifWaehlen(int Index)
{
    // The radio button is reached through its group and index, not through an object name.
    QAccessibleInterface* item = QAccessible::queryAccessibleInterface(
            Steuerelement<TRadioGroup>("TarifwaehlerRGrp").Item(Index));
    QVERIFY(item && item->actionInterface());
    // value(0) gives an empty string for an empty list, so an item without actions fails the
    // comparison instead of reading past the end. A radio item is toggled where the other controls
    // are pressed.
    QCOMPARE(item->actionInterface()->actionNames().value(0),
            QAccessibleActionInterface::toggleAction());
    item->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QCoreApplication::processEvents();
}

// Collects the display's texts in the order they were reported, blanks included. Both event types
// count, since a change may be reported as a replacement or as an insertion.
QStringList TZugangTest::Anzeigemeldungen() const
{
    QStringList texte;
    for (const TMeldung& meldung : Meldungen)
        if (meldung.Objekt == QLatin1String("DisplayEdt")
                && (meldung.Art == QAccessible::TextUpdated
                        || meldung.Art == QAccessible::TextInserted))
            texte << meldung.Text;
    return texte;
}

bool TZugangTest::Gemeldet(QAccessible::Event Art, const char* Name) const
{
    return std::any_of(Meldungen.begin(), Meldungen.end(), [&](const TMeldung& meldung) {
        return meldung.Art == Art && meldung.Objekt == QLatin1String(Name);
    });
}

// The expected values hold for a freshly built window: no tariff, an empty tray and no ticket.
// Descriptions that follow the sale therefore show their starting value here.
void TZugangTest::steuerelementeHabenDeutscheNamenUndRollen_data()
{
    QTest::addColumn<QString>("steuerelement");
    QTest::addColumn<QAccessible::Role>("rolle");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("beschreibung");
    // The coin buttons differ only in control and name: each has the role of a button and no
    // description. The accessible name serves as the row's name too.
    const auto knopf = [](const char* steuerelement, const char* name) {
        QTest::newRow(name) << steuerelement << QAccessible::Button << name << QString();
    };
    knopf("FuenferBtn", "5 Cent");
    knopf("ZehnerBtn", "10 Cent");
    knopf("ZwanzigerBtn", "20 Cent");
    knopf("FuenfzigerBtn", "50 Cent");
    knopf("EinEuBtn", "1 Euro");
    knopf("ZweiEuBtn", "2 Euro");
    knopf("FFuffzigBtn", "Falsches 50-Cent-Stück");
    // The name says more than the letter on the button, and the description tells what a press
    // does with the coins.
    QTest::newRow("C") << "CancelSpBtn" << QAccessible::Button << "C – Abbrechen"
                       << "Gibt die eingeworfenen Münzen zurück";
    // The role is that of a plain part of the window and not of an input field. The name carries
    // the current text, so it changes with the sale.
    QTest::newRow("Anzeige") << "DisplayEdt" << QAccessible::Client << "Anzeige: Bitte Tarif wählen"
                             << QString();
    QTest::newRow("Einwurf") << "MuenzEinwurfEdt" << QAccessible::Client << "Münzeinwurf"
                             << "Schlitz für die Münzen, die die Münzknöpfe unten einwerfen";
    QTest::newRow("Tarif") << "TarifwaehlerRGrp" << QAccessible::Grouping << "Tarif" << QString();
    QTest::newRow("Klappe") << "AusgabeklappePnl" << QAccessible::Pane << "Ausgabeklappe"
                            << QString();
    // The name tells what a press does, the description what lies in the tray. "Leer" is the
    // description without visible coins.
    QTest::newRow("Schale") << "AusgabeImg" << QAccessible::Button << "Rückgeld nehmen"
                            << "Leer";
    // The ticket is hidden at the start, yet it can be queried. Its description stays empty until
    // a ticket has been sold.
    QTest::newRow("Fahrschein") << "FscheinPnl" << QAccessible::Button << "Fahrschein nehmen"
                                << QString();
    QTest::newRow("Anleitung") << "BAnleitungMmo" << QAccessible::EditableText << "Anleitung"
                               << QString();
    // A purely visual line: it has the role of a separator and nothing to read out.
    QTest::newRow("Linie") << "Splitter1" << QAccessible::Separator << QString() << QString();
}

void TZugangTest::steuerelementeHabenDeutscheNamenUndRollen()
{
    QFETCH(QString, steuerelement);
    QFETCH(QAccessible::Role, rolle);
    QFETCH(QString, name);
    QFETCH(QString, beschreibung);
    // Asked directly and not through Zugang(), which would end the run for a control without an
    // action interface.
    QAccessibleInterface* zugang
            = QAccessible::queryAccessibleInterface(&Steuerelement(qPrintable(steuerelement)));
    QVERIFY(zugang);
    QCOMPARE(zugang->role(), rolle);
    QCOMPARE(zugang->text(QAccessible::Name), name);
    QCOMPARE(zugang->text(QAccessible::Description), beschreibung);
}

void TZugangTest::fensterIstEinFensterMitSeinemTitel()
{
    QAccessibleInterface* fenster = QAccessible::queryAccessibleInterface(Fenster.get());
    QCOMPARE(fenster->role(), QAccessible::Window);
    QCOMPARE(fenster->text(QAccessible::Name), Fenster->windowTitle());
}

void TZugangTest::tarifeLesenSichMitPreis_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    // The prices are spoken as amounts: 20 and 50 stay cents, while the 400 cents of the third
    // tariff become "4 Euro".
    QTest::newRow("Einfach") << 0 << "Einfach, 20 Cent";
    QTest::newRow("Hin und zurück") << 1 << "Hin und zurück, 50 Cent";
    QTest::newRow("Tourist") << 2 << "Tourist, 4 Euro";
}

void TZugangTest::tarifeLesenSichMitPreis()
{
    QFETCH(int, index);
    QFETCH(QString, name);
    QRadioButton* knopf = Steuerelement<TRadioGroup>("TarifwaehlerRGrp").Item(index);
    QAccessibleInterface* item = QAccessible::queryAccessibleInterface(knopf);
    QCOMPARE(item->role(), QAccessible::RadioButton);
    QCOMPARE(item->text(QAccessible::Name), name);
    QVERIFY(item->state().checkable);
    // No tariff is chosen at the start, so each item can be checked but none is.
    QVERIFY(!item->state().checked);
    // The visible text holds two blanks in a row, which the expected names do not. This shows that
    // the spoken name is made separately and is not the button's own text.
    QVERIFY(knopf->text().contains(QStringLiteral("  ")));
}

// The display reads as one line with its unit, never as a text whose digits a screen reader
// might cut: the prompt, what is due after the tariff and after a coin, the prompt again.
void TZugangTest::anzeigeLiestSichAlsEineZeileMitEinheit()
{
    // The one interface is kept through the whole sale. Each later query has to give the current
    // text, so a name fixed when the interface was made would fail here.
    QAccessibleInterface* anzeige
            = QAccessible::queryAccessibleInterface(&Steuerelement("DisplayEdt"));
    QVERIFY(!anzeige->textInterface());
    QCOMPARE(anzeige->text(QAccessible::Name), QStringLiteral("Anzeige: Bitte Tarif wählen"));
    TarifWaehlen(2);
    QCOMPARE(anzeige->text(QAccessible::Name), QStringLiteral("Anzeige: noch 4 Euro zu zahlen"));
    // 400 cents are due, 50 go in, 350 remain: "3 Euro 50".
    Klicken(Steuerelement("FuenfzigerBtn"));
    QCOMPARE(anzeige->text(QAccessible::Name), QStringLiteral("Anzeige: noch 3 Euro 50 zu zahlen"));
    Klicken(Steuerelement("CancelSpBtn"));
    QCOMPARE(anzeige->text(QAccessible::Name), QStringLiteral("Anzeige: Bitte Tarif wählen"));
}

// One sale, as a screen reader drives it: the focus follows the layout, every change of the
// display is reported while the focus is elsewhere, and the ticket reports its appearance.
void TZugangTest::verkaufAlleinUeberAktionen()
{
    QRadioButton* einfach = Steuerelement<TRadioGroup>("TarifwaehlerRGrp").Item(0);
    QCOMPARE(QApplication::focusWidget(), einfach);
    QVERIFY(QAccessible::queryAccessibleInterface(einfach)->state().focused);
    // Before the sale there is no coin to give back, nothing to take from the tray and no ticket,
    // so none of the three offers a press.
    QCOMPARE(Aktionen("CancelSpBtn"), QStringList());
    QCOMPARE(Aktionen("AusgabeImg"), QStringList());
    QCOMPARE(Aktionen("FscheinPnl"), QStringList());

    TarifWaehlen(0);
    QCOMPARE(Steuerelement<TRadioGroup>("TarifwaehlerRGrp").ItemIndex(), 0);
    // Choosing a tariff moves the focus on to the slot. The next line checks that this was also
    // reported as an event, as a screen reader follows the event and not the widget.
    QCOMPARE(QApplication::focusWidget(), &Steuerelement("MuenzEinwurfEdt"));
    QVERIFY(Gemeldet(QAccessible::Focus, "MuenzEinwurfEdt"));
    QCOMPARE(Anzeigemeldungen(), QStringList {Anzeigetext(20)});

    Meldungen.clear();
    Ausfuehren("FuenfzigerBtn", QAccessibleActionInterface::pressAction());
    // 20 cents less the 50-cent coin gives -30. The display shows this intermediate amount first
    // and then returns to the prompt, and both changes have to be reported in this order.
    QCOMPARE(Anzeigemeldungen(), (QStringList {Anzeigetext(-30), Aufforderung}));
    QVERIFY(Gemeldet(QAccessible::ObjectShow, "FscheinPnl"));
    QCOMPARE(Zugang("FscheinPnl").text(QAccessible::Description),
            QStringLiteral("Eine Fahrt, 20 Cent"));
    // The 30 cents of change come as 20 and 10. The description is waited for, as it need not be
    // up to date when the press returns.
    QTRY_COMPARE(Zugang("AusgabeImg").text(QAccessible::Description),
            QStringLiteral("20 Cent, 10 Cent"));
    // Each description is reported once it differs, before the ticket's appearance.
    const auto beschreibung = std::find_if(Meldungen.begin(), Meldungen.end(),
            [](const TMeldung& m) { return m.Art == QAccessible::DescriptionChanged; });
    const auto erscheinen = std::find_if(Meldungen.begin(), Meldungen.end(), [](const TMeldung& m) {
        return m.Art == QAccessible::ObjectShow && m.Objekt == QLatin1String("FscheinPnl");
    });
    // If no description event was recorded, beschreibung is the end of the list and this fails,
    // which also protects the access in the next line. The ticket's appearance is known to exist
    // from the check further up.
    QVERIFY(beschreibung < erscheinen);
    QCOMPARE(beschreibung->Objekt, QStringLiteral("FscheinPnl"));
    // Exactly one report with the finished text: zero would leave the change unheard, and a second
    // would read the same coins twice.
    QCOMPARE(std::count_if(Meldungen.begin(), Meldungen.end(),
                     [](const TMeldung& m) {
                         return m.Art == QAccessible::DescriptionChanged
                                 && m.Objekt == QLatin1String("AusgabeImg")
                                 && m.Text == QLatin1String("20 Cent, 10 Cent");
                     }),
            1);
    QCOMPARE(Aktionen("CancelSpBtn"), QStringList());

    // Tray and ticket are taken separately. Emptying the tray leaves the ticket visible, and only
    // its own press hides it.
    Ausfuehren("AusgabeImg", QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(Zugang("AusgabeImg").text(QAccessible::Description), QStringLiteral("Leer"));
    QVERIFY(Steuerelement("FscheinPnl").isVisible());
    Ausfuehren("FscheinPnl", QAccessibleActionInterface::pressAction());
    QVERIFY(!Steuerelement("FscheinPnl").isVisible());
    QVERIFY(Gemeldet(QAccessible::ObjectHide, "FscheinPnl"));
    QCOMPARE(Aktionen("FscheinPnl"), QStringList());
    // The flap itself does nothing on a click, so it offers none.
    QCOMPARE(Aktionen("AusgabeklappePnl"), QStringList());
}

void TZugangTest::aktionKlicktErstAusDerEreignisschleife()
{
    QSignalSpy klicks(&Steuerelement<QAbstractButton>("ZehnerBtn"), &QAbstractButton::clicked);
    Zugang("ZehnerBtn").actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // The count is still zero because doAction() returns before the click is carried out; the
    // press waits in the event loop. A caller must not expect the sale to have changed at this
    // point.
    QCOMPARE(klicks.size(), 0);
    QCoreApplication::processEvents();
    QCOMPARE(klicks.size(), 1);
    // A coin without a tariff can be given back, so "C" is now enabled and at the same time offers
    // its press.
    QVERIFY(Steuerelement("CancelSpBtn").isEnabled());
    QCOMPARE(Aktionen("CancelSpBtn"), QStringList {QAccessibleActionInterface::pressAction()});
}

void TZugangTest::druckVerfaelltWennDerKnopfInzwischenGesperrtIst()
{
    Ausfuehren("ZehnerBtn", QAccessibleActionInterface::pressAction());
    auto& abbrechen = Steuerelement<QAbstractButton>("CancelSpBtn");
    QSignalSpy klicks(&abbrechen, &QAbstractButton::clicked);
    Zugang("CancelSpBtn").actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // The button is disabled after the press was queued and before the event loop runs it. The
    // queued press has to look at the button again when its turn comes, or it would click a
    // disabled control.
    abbrechen.setEnabled(false);
    QCoreApplication::processEvents();
    QCOMPARE(klicks.size(), 0);
}

void TZugangTest::modalesFensterSperrtAlleAktionen()
{
    QDialog meldung(Fenster.get());
    meldung.setModal(true);
    // Shown with show() and not with exec(), which would block here until the dialog closes.
    // setModal() before it makes the dialog block the front all the same.
    meldung.show();
    QVERIFY(QTest::qWaitForWindowExposed(&meldung));
    QCOMPARE(Aktionen("ZehnerBtn"), QStringList());
    QSignalSpy klicks(&Steuerelement<QAbstractButton>("ZehnerBtn"), &QAbstractButton::clicked);
    // The action is called although it is not offered, for a screen reader may still hold an older
    // list. It has to be without effect as well, not merely absent from the list.
    Zugang("ZehnerBtn").actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCoreApplication::processEvents();
    QCOMPARE(klicks.size(), 0);
    meldung.close();
    // The block ends with the dialog, without any further step on the button.
    QCOMPARE(Aktionen("ZehnerBtn"), QStringList {QAccessibleActionInterface::pressAction()});
}

// A coin without a tariff locks the flap: neither the tray nor the ticket reacts, so neither
// offers its action, until "C" opens the flap again.
void TZugangTest::gesperrteKlappeBietetSchaleUndFahrscheinNichtAn()
{
    TarifWaehlen(1);
    Ausfuehren("FuenfzigerBtn", QAccessibleActionInterface::pressAction());
    // The 50-cent coin pays the second tariff exactly, so there is no change. The tray still
    // offers its press: this depends on the flap being open to clicks and not on coins lying in
    // it.
    QCOMPARE(Aktionen("AusgabeImg"), QStringList {QAccessibleActionInterface::pressAction()});
    QCOMPARE(Aktionen("FscheinPnl"), QStringList {QAccessibleActionInterface::pressAction()});
    Ausfuehren("ZehnerBtn", QAccessibleActionInterface::pressAction());
    QVERIFY(!Steuerelement<TPanel>("AusgabeklappePnl").IstKlickbar());
    QCOMPARE(Aktionen("AusgabeImg"), QStringList());
    QCOMPARE(Aktionen("FscheinPnl"), QStringList());
    Ausfuehren("CancelSpBtn", QAccessibleActionInterface::pressAction());
    // The ticket of the earlier sale is still there. The lock only withheld its action, and giving
    // back the coin restores it.
    QCOMPARE(Aktionen("FscheinPnl"), QStringList {QAccessibleActionInterface::pressAction()});
}

void TZugangTest::abbrechenLegtMuenzenSichtbarInDieSchale()
{
    TarifWaehlen(2);
    Ausfuehren("ZweiEuBtn", QAccessibleActionInterface::pressAction());
    Ausfuehren("FuenferBtn", QAccessibleActionInterface::pressAction());
    // 400 less 200 less 5 leaves 195. Both sides are trimmed, so only the amount is compared and
    // not the blanks around it.
    QCOMPARE(Anzeigemeldungen().last().trimmed(), Anzeigetext(195).trimmed());
    // Coins paid in during a sale lie in the machine and not in the tray, so the tray still reads
    // as empty. They show up there after "C", in the order they were inserted.
    QTRY_COMPARE(Zugang("AusgabeImg").text(QAccessible::Description), QStringLiteral("Leer"));
    Ausfuehren("CancelSpBtn", QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(
            Zugang("AusgabeImg").text(QAccessible::Description), QStringLiteral("2 Euro, 5 Cent"));
    QCOMPARE(Anzeigemeldungen().last(), Aufforderung);
}

// The counterfeit's fall closes the flap over the tray: its coins can no longer be seen.
void TZugangTest::falschgeldVerdecktDieSchale()
{
    // A coin without a tariff, given back with "C", is the short way to get a visible coin into
    // the tray.
    Ausfuehren("ZehnerBtn", QAccessibleActionInterface::pressAction());
    Ausfuehren("CancelSpBtn", QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(Zugang("AusgabeImg").text(QAccessible::Description), QStringLiteral("10 Cent"));
    Meldungen.clear();
    Ausfuehren("FFuffzigBtn", QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(Zugang("AusgabeImg").text(QAccessible::Description), QStringLiteral("Leer"));
    QVERIFY(Gemeldet(QAccessible::DescriptionChanged, "AusgabeImg"));
    // The counterfeit leaves the display alone, so no display text may be reported while it is
    // refused.
    QCOMPARE(Anzeigemeldungen(), QStringList());
}

void TZugangTest::ausserBetriebWirdGemeldet()
{
    Fenster->close();
    QCOMPARE(Anzeigemeldungen(), QStringList {QStringLiteral(" Ausser Betrieb ")});
    // The announcement has the display's words without the blanks around them, and it comes
    // exactly once.
    QCOMPARE(Ansagen(), QStringList {QStringLiteral("Ausser Betrieb")});
}

// The sale that the closing interrupted completes unseen; a screen reader hears nothing of it.
void TZugangTest::nachAusserBetriebWirdNichtsMehrGesagt()
{
    // The tariff is chosen through the base class, as this test clicks and does not use the
    // accessibility actions. Its announcement is dropped by the clear() below.
    TFensterpruefung::TarifWaehlen(0);
    int schritte = 0;
    Pause->BeimWarten = [&](std::int32_t n) {
        // Only pauses of 10 are counted, and the fifth closes the window while the coin is still
        // on its way. The comparison with 5 holds once, so later pauses do not close it again.
        if (n == 10 && ++schritte == 5)
            Fenster->close();
    };
    Meldungen.clear();
    Klicken(Fenster->FuenfzigerBtn);
    QCoreApplication::processEvents();
    QVERIFY(!Fenster->isVisible());
    // The coin was counted after the window had closed: 20 less 50 gives -30. So the sale did go
    // on, and the silence checked in the next line is not just due to a sale broken off.
    QCOMPARE(Fenster->Verkaufsstand().Restbetrag(), -30);
    QCOMPARE(Ansagen(), QStringList {QStringLiteral("Ausser Betrieb")});
}

namespace {
// An announcement is recognised by a notification that becomes visible under this object name. The
// same name has to be set on a TAnsage made by hand, or its messages are not found.
bool IstAnsage(const TMeldung& Meldung)
{
    return Meldung.Art == QAccessible::ObjectShow && Meldung.Objekt == QLatin1String("Ansage");
}
} // namespace

// Returns the text as recorded when each notification appeared, whatever the same notification
// says by now.
QStringList TZugangTest::Ansagen() const
{
    QStringList texte;
    for (const TMeldung& meldung : Meldungen)
        if (IstAnsage(meldung))
            texte << meldung.Text;
    return texte;
}

// Asks each notification's object again at the time of the call. If the object has been destroyed,
// an empty string takes its place, so the list keeps one entry per announcement and can be
// compared position by position.
QStringList TZugangTest::SpaetGelesen() const
{
    QStringList texte;
    for (const TMeldung& meldung : Meldungen)
        if (IstAnsage(meldung))
            texte << (meldung.Quelle ? QAccessible::queryAccessibleInterface(meldung.Quelle)
                                               ->text(QAccessible::Name)
                                     : QString());
    return texte;
}

void TZugangTest::ansagenSagenWasDerVerkaufTut_data()
{
    // A step is either "Tarif " with an index or the object name of a control to click. The second
    // column lists all announcements of the row in order, so an extra one fails as well as a
    // missing one.
    QTest::addColumn<QStringList>("schritte");
    QTest::addColumn<QStringList>("ansagen");
    // What is still due after each coin: 400 - 200 = 200, then 150, then 145 cents.
    QTest::newRow("der Preis und jede Münze, die ihn nicht erreicht")
            << QStringList {"Tarif 2", "ZweiEuBtn", "FuenfzigerBtn", "FuenferBtn"}
            << QStringList {"Tourist, noch 4 Euro", "2 Euro eingeworfen, noch 2 Euro",
                       "50 Cent eingeworfen, noch 1 Euro 50", "5 Cent eingeworfen, noch 1 Euro 45"};
    // The ticket is announced first, then the change of 50 - 20 = 30 cents together with the
    // prompt for the next sale.
    QTest::newRow("Verkauf mit Rückgeld")
            << QStringList {"Tarif 0", "FuenfzigerBtn"}
            << QStringList {"Einfach, noch 20 Cent", "Fahrschein Eine Fahrt, 20 Cent",
                       "Rückgeld: 20 Cent, 10 Cent. Bitte Tarif wählen"};
    QTest::newRow("genau bezahlt")
            << QStringList {"Tarif 1", "FuenfzigerBtn"}
            << QStringList {"Hin und zurück, noch 50 Cent", "Fahrschein Hin u. Zurück, 50 Cent",
                       "Kein Rückgeld. Bitte Tarif wählen"};
    // The refused coin is named, but no new amount follows, since what is due has not changed.
    QTest::newRow("Falschgeld") << QStringList {"Tarif 0", "FFuffzigBtn"}
                                << QStringList {"Einfach, noch 20 Cent",
                                           "Falsches 50-Cent-Stück zurückgewiesen"};
    QTest::newRow("C während des Verkaufs")
            << QStringList {"Tarif 0", "ZehnerBtn", "CancelSpBtn"}
            << QStringList {"Einfach, noch 20 Cent", "10 Cent eingeworfen, noch 10 Cent",
                       "Abbruch, zurückgegeben: 10 Cent. Bitte Tarif wählen"};
    // Shared ending of the messages for coins inserted before a tariff; the rows put the coin's
    // name in front.
    const QString ohneTarif
            = QStringLiteral(" eingeworfen – bitte zuerst Tarif wählen, C gibt zurück");
    // Without a tariff the display showed the prompt all along. "C" therefore names just the
    // returned coins and does not add the prompt, unlike in the row before.
    QTest::newRow("C ohne Tarif, die Anzeige bleibt")
            << QStringList {"ZwanzigerBtn", "EinEuBtn", "CancelSpBtn"}
            << QStringList {"20 Cent" + ohneTarif, "1 Euro" + ohneTarif,
                       "Abbruch, zurückgegeben: 20 Cent, 1 Euro"};
    // The 20 and 10 cents inserted earlier do not count towards the tariff: the full 50 cents
    // remain due, and the message says that the 30 cents are kept.
    QTest::newRow("Münzen vor dem Tarif behält der Automat")
            << QStringList {"ZwanzigerBtn", "ZehnerBtn", "Tarif 1"}
            << QStringList {"20 Cent" + ohneTarif, "10 Cent" + ohneTarif,
                       "Hin und zurück, noch 50 Cent. Die 30 Cent von vorher behält der Automat"};
    // There is nothing to take, so "Rückgeld genommen" is not said. The prompt is announced
    // because the click ends the wait for the remaining 10 cents on the display.
    QTest::newRow("leere Schale genommen")
            << QStringList {"Tarif 0", "ZehnerBtn", "AusgabeImg"}
            << QStringList {"Einfach, noch 20 Cent", "10 Cent eingeworfen, noch 10 Cent",
                       "Bitte Tarif wählen"};
    QTest::newRow("Rückgeld und Fahrschein genommen")
            << QStringList {"Tarif 0", "FuenfzigerBtn", "AusgabeImg", "FscheinPnl"}
            << QStringList {"Einfach, noch 20 Cent", "Fahrschein Eine Fahrt, 20 Cent",
                       "Rückgeld: 20 Cent, 10 Cent. Bitte Tarif wählen", "Rückgeld genommen",
                       "Fahrschein genommen"};
}

// Clicked with the mouse, at zero delay: what the front says does not depend on the focus.
void TZugangTest::ansagenSagenWasDerVerkaufTut()
{
    QFETCH(QStringList, schritte);
    QFETCH(QStringList, ansagen);
    for (const QString& schritt : schritte) {
        if (schritt.startsWith(QLatin1String("Tarif ")))
            TFensterpruefung::TarifWaehlen(schritt.section(QLatin1Char(' '), 1).toInt());
        else
            Klicken(Steuerelement(qPrintable(schritt)));
        // Runs after each step, so that what one step has queued is announced before the next step
        // speaks.
        QCoreApplication::processEvents();
    }
    QCOMPARE(Ansagen(), ansagen);
    // Holds only while no notification is used twice within a row. The longest row makes five
    // announcements, so the ring needs room for at least five.
    QCOMPARE(SpaetGelesen(), ansagen);
}

// A storm of messages, each in a turn of its own: as many of the last as there are notifications
// still read late with their own text, the window never holds more notifications, and only the
// newest shows.
void TZugangTest::ansagenBehaltenIhrenTextAuchBeiVielen()
{
    QWidget fenster;
    // Belongs to the window, which deletes it at the end of the test. This test uses a bare
    // window, so no sale can add messages of its own.
    auto* ansage = new TAnsage(&fenster);
    ansage->setObjectName(QStringLiteral("Ansage"));
    fenster.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenster));
    Meldungen.clear();
    // Three full rounds, so that each notification has to be reused. With a ring of 8, for
    // example, this would be 24 messages.
    const auto anzahl = qsizetype(3 * TAnsage::Ringgroesse);
    QStringList gesagt;
    for (qsizetype i = 0; i < anzahl; ++i) {
        gesagt << QStringLiteral("Meldung %1").arg(i + 1);
        ansage->Ansagen(gesagt.back());
        QCoreApplication::processEvents();
    }
    // Read at the moment of showing, every message has its own text, even those whose notification
    // was used again later.
    QCOMPARE(Ansagen(), gesagt);
    // Index of the first message that must still read correctly late: with a ring of 8 and 24
    // messages it is 16. Earlier ones are left out, as their notifications have been given newer
    // texts by now.
    const qsizetype erste = anzahl - qsizetype(TAnsage::Ringgroesse);
    QCOMPARE(SpaetGelesen().mid(erste), gesagt.mid(erste));
    QList<QWidget*> meldungen;
    for (QWidget* kind : fenster.findChildren<QWidget*>())
        if (QAccessible::queryAccessibleInterface(kind)->role() == QAccessible::Notification)
            meldungen << kind;
    // The number stays at the size of the ring however many messages there were, so a long sale
    // does not fill the window with widgets.
    QCOMPARE(meldungen.size(), qsizetype(TAnsage::Ringgroesse));
    QCOMPARE(std::ranges::count_if(meldungen, &QWidget::isVisible), 1);
}

// The slot reads as the part of the front it is, with its purpose, not as a field to type into.
void TZugangTest::einwurfIstKeinTextfeld()
{
    QAccessibleInterface* einwurf
            = QAccessible::queryAccessibleInterface(&Steuerelement("MuenzEinwurfEdt"));
    // Without a text interface and without the editable state a screen reader has no reason to
    // announce an input field or to offer typing.
    QVERIFY(!einwurf->textInterface());
    QVERIFY(!einwurf->state().editable);
    QVERIFY(einwurf->text(QAccessible::Description).contains(QStringLiteral("Münzen")));
}

// Below 100 the amount is spoken in cents, from 100 on in euros. The remaining cents follow
// without a unit and without a leading zero: 205 is 2 euros and 5 cents, hence "2 Euro 5", and a
// remainder of zero is left out.
void TZugangTest::betraegeWieManSieSagt_data()
{
    QTest::addColumn<int>("cent");
    QTest::addColumn<QString>("gesagt");
    QTest::newRow("Cent") << 5 << "5 Cent";
    QTest::newRow("knapp unter einem Euro") << 95 << "95 Cent";
    QTest::newRow("ein Euro") << 100 << "1 Euro";
    QTest::newRow("Euro und Cent") << 350 << "3 Euro 50";
    QTest::newRow("Euro und wenige Cent") << 205 << "2 Euro 5";
    QTest::newRow("ganze Euro") << 400 << "4 Euro";
}

void TZugangTest::betraegeWieManSieSagt()
{
    QFETCH(int, cent);
    QFETCH(QString, gesagt);
    QCOMPARE(Sprechbetrag(cent), gesagt);
}

// Under keyboard operation the front says once how it is worked, F2 says where the sale stands
// and F1 shows the keys in a dialog that Escape closes.
void TZugangTest::tastaturSagtHilfeUndStand()
{
    // Switched on, off and on again: the hint must come a single time, not with each switching on.
    Fenster->SetTastaturbedienung(true);
    Fenster->SetTastaturbedienung(false);
    Fenster->SetTastaturbedienung(true);
    QCoreApplication::processEvents();
    QCOMPARE(Ansagen(), QStringList {"Tab wählt, Leertaste drückt, F1 Hilfe"});

    Meldungen.clear();
    // Sent to the window itself and not to the focused control, so the key has to work wherever
    // the focus is.
    QTest::keyClick(Fenster.get(), Qt::Key_F2);
    QCoreApplication::processEvents();
    QCOMPARE(Ansagen(), QStringList {"Bitte Tarif wählen; keine Münzen eingeworfen; Schale leer"});
    TarifWaehlen(0);
    Klicken(Steuerelement("ZehnerBtn"));
    QCoreApplication::processEvents();
    Meldungen.clear();
    QTest::keyClick(Fenster.get(), Qt::Key_F2);
    QCoreApplication::processEvents();
    // 20 cents less the 10-cent coin leaves 10 due. The coin counts as inserted and not as lying
    // in the tray, until "C" moves it there.
    QCOMPARE(Ansagen(), QStringList {"noch 10 Cent zu zahlen; eingeworfen: 10 Cent; Schale leer"});
    Klicken(Steuerelement("CancelSpBtn"));
    // The state message names the tray's contents, so F2 is pressed only after the returned coin
    // has arrived there.
    QTRY_COMPARE(Zugang("AusgabeImg").text(QAccessible::Description), QStringLiteral("10 Cent"));
    Meldungen.clear();
    QTest::keyClick(Fenster.get(), Qt::Key_F2);
    QCoreApplication::processEvents();
    QCOMPARE(Ansagen(),
            QStringList {"Bitte Tarif wählen; keine Münzen eingeworfen; in der Schale: 10 Cent"});

    QTest::keyClick(Fenster.get(), Qt::Key_F1);
    // The dialog can be looked up right after the key, so opening it does not block the key's
    // handling. It is a child of the front and is found by its object name.
    auto* hilfe = Fenster->findChild<QDialog*>(QStringLiteral("HilfeDlg"));
    QVERIFY(hilfe);
    QTRY_VERIFY(hilfe->isVisible());
    auto* tasten = hilfe->findChild<QListWidget*>(QStringLiteral("TastenLst"));
    QVERIFY(tasten);
    QCOMPARE(tasten->item(0)->text(), QStringLiteral("Tab: zum nächsten Teil des Automaten"));
    QVERIFY(tasten->findItems(QStringLiteral("F2: "), Qt::MatchStartsWith).size() == 1);
    // The zoom of both windows closes the list.
    const TTastenhilfe zurueck = TLaufzoom::Tasten().back();
    // The expected line is built from the zoom's own table, so the help has to follow that table
    // when its last key changes.
    QCOMPARE(tasten->item(tasten->count() - 1)->text(),
            zurueck.Taste + QStringLiteral(": ") + zurueck.Wirkung);
    // The list takes the focus when the dialog opens, so that its lines can be read with the arrow
    // keys at once; Escape sent to it still has to reach the dialog.
    QTRY_COMPARE(QApplication::focusWidget(), tasten);
    QTest::keyClick(tasten, Qt::Key_Escape);
    // Waits until the dialog is no longer among the front's children. Hiding it would not be
    // enough, since the check at the end of this test needs to find none.
    QTRY_VERIFY(!Fenster->findChild<QDialog*>(QStringLiteral("HilfeDlg")));

    // Without keyboard operation the keys are the front's as it was built.
    Fenster->SetTastaturbedienung(false);
    Meldungen.clear();
    QTest::keyClick(Fenster.get(), Qt::Key_F2);
    QTest::keyClick(Fenster.get(), Qt::Key_F1);
    QCoreApplication::processEvents();
    QCOMPARE(Ansagen(), QStringList());
    QVERIFY(!Fenster->findChild<QDialog*>(QStringLiteral("HilfeDlg")));
}

void TZugangTest::tafelLiestZeileFuerZeile_data()
{
    QTest::addColumn<int>("zeile");
    QTest::addColumn<QString>("text");
    // What a screen reader reads of it: the title in spaced capitals as its word.
    QTest::addColumn<QString>("gelesen");
    // The spoken line is as long as the written one: 6 blanks, 11 letters and 10 blanks in place
    // of the gaps make 27 characters. Offsets into the text therefore stay valid although the word
    // is read differently.
    QTest::newRow("first") << 0 << "      F A H R S C H E I N E"
                           << "      Fahrscheine          ";
    // These lines are read as they are written. They cover the special cases: a line without
    // characters, one ending in a blank, and the last one, which has no break after it.
    for (const auto& [zeile, name, text] :
            {std::tuple {1, "empty", ""}, {2, "third", "1. Jede Person soll ein Billet"},
                    {7, "with a blank at the end", "3. Sonntags braucht "},
                    {13, "last", "Quendrixen"}})
        QTest::newRow(name) << zeile << text << text;
}

// Each line of the board is read by itself, without its break, and its place lies above the
// next line's, so that a screen reader's review does not run the lines into one.
void TZugangTest::tafelLiestZeileFuerZeile()
{
    QFETCH(int, zeile);
    QFETCH(QString, text);
    QFETCH(QString, gelesen);
    QAccessibleTextInterface* tafel
            = QAccessible::queryAccessibleInterface(&Steuerelement("BAnleitungMmo"))
                      ->textInterface();
    QVERIFY(tafel);
    const QString alles = tafel->text(0, tafel->characterCount());
    int anfang = 0;
    for (int i = 0; i < zeile; ++i)
        anfang = int(alles.indexOf(QLatin1Char('\n'), anfang)) + 1;
    // Both start at a value that no valid range has, so a call that leaves them unset fails below.
    int von = -1;
    int bis = -1;
    QCOMPARE(tafel->textAtOffset(anfang, QAccessible::LineBoundary, &von, &bis), gelesen);
    QCOMPARE(von, anfang);
    // The range includes the break although the returned text does not. For the first line, 27
    // characters long, it runs from 0 to 28. The last line has no break, so its end is capped at
    // the length of the text.
    QCOMPARE(bis, std::min(anfang + int(text.size()) + 1, tafel->characterCount()));
    // An empty line has no characters of its own to measure, and after the last line there is no
    // next one to compare with.
    if (text.isEmpty() || bis >= tafel->characterCount())
        return;
    // The range that a bridge measures for the line: its characters and the one after it.
    QRect ort;
    // The upper bound is included on purpose: position von + size is the break, whose rectangle
    // must not reach into the next line either.
    for (int i = von; i <= von + int(text.size()); ++i)
        ort |= tafel->characterRect(i);
    // bis is the first character of the next line. The comparison is strict, so even a shared row
    // of pixels would count as overlapping.
    QVERIFY(ort.bottom() < tafel->characterRect(bis).top());
}

QUENDRIX_TEST_MAIN(TZugangTest)
#include "tst_uZugang.moc"
