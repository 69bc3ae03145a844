// SPDX-License-Identifier: GPL-3.0-or-later
#include "Exception.h"
#include "uSListe.h"
#include <QTest>
#include <memory>
#include <vector>

namespace {
// The smallest element a list can hold: an object that knows its name.
class TEintrag : public TObject
{
public:
    // The name is the only state, so tests can tell elements apart by one letter or follow the
    // object itself through its pointer.
    explicit TEintrag(QChar NeuerName)
        : Name(NeuerName)
    {
    }
    QChar Name;
};

// Each call makes a new object, so two entries with the same letter are still different elements
// when the pointers are compared.
std::shared_ptr<TEintrag> Eintrag(QChar Name)
{
    return std::make_shared<TEintrag>(Name);
}

// An empty pointer, or an element of another type, gives an empty string instead of a failure, so
// an empty index 0 can be compared with "".
QString NameVon(const TListe::TElement& Element)
{
    const auto eintrag = std::dynamic_pointer_cast<TEintrag>(Element);
    return eintrag ? QString(eintrag->Name) : QString();
}

// The names of the elements in list order, read as the program reads a list; the cursor ends
// on the last element.
QString Inhalt(TListe& Liste)
{
    QString namen;
    Liste.ZumAnfang();
    // The count is read once and bounds the loop, because Weiter stays on the last element and the
    // cursor alone could not end it. With a count of 0 the loop never runs and whatever lies at
    // index 0 is not listed.
    const std::uint16_t anzahl = Liste.GetAnzahl();
    for (std::uint16_t i = 0; i < anzahl; ++i) {
        namen += NameVon(Liste.GetElement());
        Liste.Weiter();
    }
    return namen;
}

// A list whose tests and store can be steered and watched, to show that the operations built
// on them call them through the virtual table.
class TGesteuerteListe : public TListe
{
public:
    // The four flags are joined by "or" with the real tests: true forces the answer, false leaves
    // the decision to TListe.
    bool Voll = false;
    bool Leer = false;
    bool Ende = false;
    bool Anfang = false;
    // Holds its own references in the order of the calls, so stored elements stay alive here even
    // after the list has dropped them.
    std::vector<TElement> Gespeichert;
    int Initialisierungen = 0;

    void SetElement(TElement Element) override
    {
        // The copy has to be taken before the move in the next line, which may leave Element
        // empty.
        Gespeichert.push_back(Element);
        TListe::SetElement(std::move(Element));
    }
    void Initialisieren() override
    {
        ++Initialisierungen;
        TListe::Initialisieren();
    }
    bool IstVoll() const override { return Voll || TListe::IstVoll(); }
    bool IstLeer() const override { return Leer || TListe::IstLeer(); }
    bool IstEnde() const override { return Ende || TListe::IstEnde(); }
    bool IstAnfang() const override { return Anfang || TListe::IstAnfang(); }
};
} // namespace

// Qt Test finds the private slots through the meta-object and feeds each slot with the rows of the
// slot of the same name ending in _data. Every test builds its own list, so none depends on the
// order in which they run.
class tst_uSListe : public QObject
{
    Q_OBJECT

private slots:
    void neueListeIstLeerMitCursorAufNull();
    void leereListeIgnoriertBewegungen_data();
    void leereListeIgnoriertBewegungen();
    void anhaengenSetztCursorAufNeuesElement();
    void cursorBleibtAnDenEnden();
    void weiterVonNullGehtZumErstenElement();
    void zurueckVonNullWirftBereichsfehler();
    void volleListeIgnoriertAnhaengen();
    void entfernenRueckt_data();
    void entfernenRueckt();
    void indexNullBehaeltEntferntesBisInitialisieren();
    void setElementAufNullMachtListeNichtNichtleer();
    void leerenGibtAlleElementeFreiAuchIndexNull();
    void anhaengenFragtUeberschriebenesIstVoll();
    void anhaengenSpeichertUeberSetElement();
    void bewegungenFragenUeberschriebeneTests();
    void leerenRuftUeberschriebenesInitialisieren();
};

void tst_uSListe::neueListeIstLeerMitCursorAufNull()
{
    TListe liste;
    QCOMPARE(liste.GetAnzahl(), 0);
    QCOMPARE(liste.GetPosition(), 0);
    QVERIFY(liste.IstLeer());
    // Cursor and count are both 0, so the list counts as being at its end, yet not at its
    // beginning: the first element has position 1.
    QVERIFY(liste.IstEnde());
    QVERIFY(!liste.IstAnfang());
    QVERIFY(!liste.IstVoll());
    QVERIFY(liste.IstElementLeer());
    QVERIFY(!liste.GetElement());
}

void tst_uSListe::leereListeIgnoriertBewegungen_data()
{
    QTest::addColumn<QString>("operation");
    // The row name is also the value that selects the operation. A new name needs its own branch
    // in the test, otherwise it falls into the last one and runs Leeren.
    for (const char* name : {"ZumAnfang", "Weiter", "Zurueck", "ZumEnde", "Entfernen", "Leeren"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void tst_uSListe::leereListeIgnoriertBewegungen()
{
    QFETCH(QString, operation);
    TListe liste;
    // A reference at index 0 shows whether the operation touched the storage at all.
    const auto marke = Eintrag(u'M');
    // With the cursor at 0 this stores at index 0 and leaves the count at 0, so the list still
    // counts as empty.
    liste.SetElement(marke);

    if (operation == u"ZumAnfang")
        liste.ZumAnfang();
    else if (operation == u"Weiter")
        liste.Weiter();
    else if (operation == u"Zurueck")
        liste.Zurueck();
    else if (operation == u"ZumEnde")
        liste.ZumEnde();
    else if (operation == u"Entfernen")
        liste.Entfernen();
    else
        liste.Leeren();

    QCOMPARE(liste.GetAnzahl(), 0);
    QCOMPARE(liste.GetPosition(), 0);
    QCOMPARE(liste.GetElement(), marke);
}

void tst_uSListe::anhaengenSetztCursorAufNeuesElement()
{
    TListe liste;
    const QString namen = QStringLiteral("ABC");
    for (qsizetype i = 0; i < namen.size(); ++i) {
        const auto eintrag = Eintrag(namen[i]);
        liste.Anhaengen(eintrag);
        QCOMPARE(liste.GetAnzahl(), i + 1);
        QCOMPARE(liste.GetPosition(), liste.GetAnzahl());
        QVERIFY(liste.IstEnde());
        QCOMPARE(liste.GetElement(), eintrag);
    }
    QCOMPARE(Inhalt(liste), namen);
}

void tst_uSListe::cursorBleibtAnDenEnden()
{
    TListe liste;
    for (QChar name : QStringLiteral("ABC"))
        liste.Anhaengen(Eintrag(name));

    // The cursor already stands on C at position 3, so this step must change nothing.
    liste.Weiter();
    QCOMPARE(liste.GetPosition(), 3);
    QCOMPARE(NameVon(liste.GetElement()), u"C");

    liste.ZumAnfang();
    QVERIFY(liste.IstAnfang());
    liste.Zurueck();
    QCOMPARE(liste.GetPosition(), 1);
    QCOMPARE(NameVon(liste.GetElement()), u"A");

    liste.Weiter();
    QCOMPARE(NameVon(liste.GetElement()), u"B");
    liste.Zurueck();
    QCOMPARE(NameVon(liste.GetElement()), u"A");
    liste.ZumEnde();
    QCOMPARE(liste.GetPosition(), 3);
}

void tst_uSListe::weiterVonNullGehtZumErstenElement()
{
    TListe liste;
    for (QChar name : QStringLiteral("ABC"))
        liste.Anhaengen(Eintrag(name));
    // Removes C, on which the last append left the cursor, and sets the cursor to 0 while A and B
    // remain.
    liste.Entfernen();
    QCOMPARE(liste.GetPosition(), 0);

    liste.Weiter();
    QCOMPARE(liste.GetPosition(), 1);
    QCOMPARE(NameVon(liste.GetElement()), u"A");
}

void tst_uSListe::zurueckVonNullWirftBereichsfehler()
{
    TListe liste;
    for (QChar name : QStringLiteral("ABC"))
        liste.Anhaengen(Eintrag(name));
    liste.Entfernen();

    // Position 0 is not the beginning, so Zurueck does not stop quietly as it does on position 1.
    // The exception must leave cursor and count as they were.
    QVERIFY_THROWS_EXCEPTION(ERangeError, liste.Zurueck());
    QCOMPARE(liste.GetPosition(), 0);
    QCOMPARE(liste.GetAnzahl(), 2);
}

void tst_uSListe::volleListeIgnoriertAnhaengen()
{
    TListe liste;
    const auto eintrag = Eintrag(u'x');
    // The same object is appended 999 times, as the list accepts duplicates. One place stays free,
    // so the next append reaches the limit of 1000 exactly.
    for (int i = 0; i < 999; ++i)
        liste.Anhaengen(eintrag);
    QVERIFY(!liste.IstVoll());
    const auto letzter = Eintrag(u'L');
    liste.Anhaengen(letzter);
    QVERIFY(liste.IstVoll());
    QCOMPARE(liste.GetAnzahl(), 1000);

    // The cursor is moved to position 2, away from the end, so that a refused append that still
    // moved it would be noticed.
    liste.ZumAnfang();
    liste.Weiter();
    const auto abgewiesen = Eintrag(u'Z');
    liste.Anhaengen(abgewiesen);

    QCOMPARE(liste.GetAnzahl(), 1000);
    QCOMPARE(liste.GetPosition(), 2);
    // Only the local pointer still owns the element, so the list kept no reference to it.
    QCOMPARE(abgewiesen.use_count(), 1);
    liste.ZumEnde();
    QCOMPARE(liste.GetElement(), letzter);
}

void tst_uSListe::entfernenRueckt_data()
{
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("rest");
    QTest::addColumn<QString>("aufIndexNull");

    QTest::newRow("cursor on middle element") << 2 << "AC"
                                              << "";
    QTest::newRow("cursor on last element") << 3 << "AB"
                                            << "";
    // Here everything moves down one place: A goes from 1 to 0, B to 1 and C to 2, which is why A
    // is still reachable at index 0.
    QTest::newRow("cursor at 0 removes the first") << 0 << "BC"
                                                   << "A";
}

void tst_uSListe::entfernenRueckt()
{
    QFETCH(int, cursor);
    QFETCH(QString, rest);
    QFETCH(QString, aufIndexNull);

    TListe liste;
    // Weak pointers watch the elements without keeping them alive. The local pointer ends with
    // each pass, so afterwards the list is the sole owner.
    std::vector<std::weak_ptr<TEintrag>> beobachtet;
    for (QChar name : QStringLiteral("ABC")) {
        const auto eintrag = Eintrag(name);
        beobachtet.push_back(eintrag);
        liste.Anhaengen(eintrag);
    }
    if (cursor == 0) {
        // Only a removal leaves the cursor at 0 on a filled list: remove a fourth element.
        liste.Anhaengen(Eintrag(u'D'));
        liste.Entfernen();
    } else {
        liste.ZumAnfang();
        while (liste.GetPosition() < cursor)
            liste.Weiter();
    }

    liste.Entfernen();

    QCOMPARE(liste.GetAnzahl(), 2);
    QCOMPARE(liste.GetPosition(), 0);
    QCOMPARE(NameVon(liste.GetElement()), aufIndexNull);
    QCOMPARE(liste.IstElementLeer(), aufIndexNull.isEmpty());
    // The list drops the removed reference unless it stays at index 0.
    const int entfernt = cursor == 0 ? 0 : cursor - 1;
    // For cursor 2 the index is 1 and B must be gone; for cursor 3 it is 2 and C must be gone; for
    // cursor 0 it is A, which must still live.
    QCOMPARE(beobachtet[std::size_t(entfernt)].expired(), aufIndexNull.isEmpty());
    // This check comes last because Inhalt moves the cursor, and the checks above need it at 0.
    QCOMPARE(Inhalt(liste), rest);
}

void tst_uSListe::indexNullBehaeltEntferntesBisInitialisieren()
{
    TListe liste;
    for (QChar name : QStringLiteral("ABC"))
        liste.Anhaengen(Eintrag(name));

    // The first call removes C and puts the cursor at 0. The second then removes from the front,
    // so A moves to index 0 and only B is left in the list.
    liste.Entfernen();
    liste.Entfernen();
    QCOMPARE(liste.GetAnzahl(), 1);
    QCOMPARE(NameVon(liste.GetElement()), u"A");
    QVERIFY(!liste.IstElementLeer());

    liste.Entfernen();
    QVERIFY(liste.IstLeer());
    QCOMPARE(NameVon(liste.GetElement()), u"B");

    // The list is already empty, so Leeren does nothing and B stays at index 0; only the direct
    // call of Initialisieren below lets go of it.
    liste.Leeren();
    QCOMPARE(NameVon(liste.GetElement()), u"B");

    liste.Initialisieren();
    QVERIFY(liste.IstElementLeer());
    QVERIFY(!liste.GetElement());
}

void tst_uSListe::setElementAufNullMachtListeNichtNichtleer()
{
    TListe liste;
    const auto eintrag = Eintrag(u'A');
    liste.SetElement(eintrag);

    QVERIFY(liste.IstLeer());
    QCOMPARE(liste.GetAnzahl(), 0);
    QCOMPARE(liste.GetPosition(), 0);
    QCOMPARE(liste.GetElement(), eintrag);
    QVERIFY(!liste.IstElementLeer());
    QCOMPARE(Inhalt(liste), QString());
}

void tst_uSListe::leerenGibtAlleElementeFreiAuchIndexNull()
{
    TListe liste;
    std::vector<std::weak_ptr<TEintrag>> beobachtet;
    for (QChar name : QStringLiteral("ABCD")) {
        const auto eintrag = Eintrag(name);
        beobachtet.push_back(eintrag);
        liste.Anhaengen(eintrag);
    }
    // After D and then A are removed, B and C are in the list and A lies at index 0, so Leeren has
    // both kinds of reference to release.
    liste.Entfernen();
    liste.Entfernen();
    QCOMPARE(NameVon(liste.GetElement()), u"A");

    liste.Leeren();

    QVERIFY(liste.IstLeer());
    QCOMPARE(liste.GetPosition(), 0);
    QVERIFY(liste.IstElementLeer());
    for (const auto& eintrag : beobachtet)
        QVERIFY(eintrag.expired());
}

void tst_uSListe::anhaengenFragtUeberschriebenesIstVoll()
{
    TGesteuerteListe liste;
    liste.Voll = true;
    const auto eintrag = Eintrag(u'A');
    liste.Anhaengen(eintrag);

    QVERIFY(liste.IstLeer());
    QCOMPARE(liste.GetPosition(), 0);
    // An empty record shows that the append was turned away before SetElement, not undone
    // afterwards.
    QVERIFY(liste.Gespeichert.empty());
    QCOMPARE(eintrag.use_count(), 1);
}

void tst_uSListe::anhaengenSpeichertUeberSetElement()
{
    TGesteuerteListe liste;
    const auto a = Eintrag(u'A');
    const auto b = Eintrag(u'B');
    liste.Anhaengen(a);
    liste.Anhaengen(b);

    const std::vector<TListe::TElement> erwartet = {a, b};
    // Compares pointers, not names: the very same objects must have arrived, once each and in
    // order.
    QVERIFY(liste.Gespeichert == erwartet);
    QCOMPARE(Inhalt(liste), u"AB");
}

void tst_uSListe::bewegungenFragenUeberschriebeneTests()
{
    TGesteuerteListe liste;
    for (QChar name : QStringLiteral("ABC"))
        liste.Anhaengen(Eintrag(name));
    // The cursor goes to the middle, position 2 of 3, where a step in either direction would be
    // possible without the forced flags.
    liste.ZumAnfang();
    liste.Weiter();

    liste.Ende = true;
    liste.Weiter();
    QCOMPARE(liste.GetPosition(), 2);
    liste.Ende = false;

    liste.Anfang = true;
    liste.Zurueck();
    QCOMPARE(liste.GetPosition(), 2);
    liste.Anfang = false;

    // The list really holds three elements, so the unchanged position and count below come from
    // the forced answer alone.
    liste.Leer = true;
    liste.ZumAnfang();
    liste.ZumEnde();
    liste.Weiter();
    liste.Zurueck();
    liste.Entfernen();
    liste.Leeren();
    QCOMPARE(liste.GetPosition(), 2);
    QCOMPARE(liste.GetAnzahl(), 3);
}

void tst_uSListe::leerenRuftUeberschriebenesInitialisieren()
{
    TGesteuerteListe liste;
    // The count after construction is the baseline, so the test does not rely on whether building
    // the list counts as an initialisation.
    const int nachBau = liste.Initialisierungen;
    liste.Leeren();
    QCOMPARE(liste.Initialisierungen, nachBau);

    liste.Anhaengen(Eintrag(u'A'));
    liste.Leeren();
    QCOMPARE(liste.Initialisierungen, nachBau + 1);
    QVERIFY(liste.IstLeer());
}

// Supplies a main function that needs no GUI. The moc include after it is required because the
// class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(tst_uSListe)
#include "tst_uSListe.moc"
